#include "TQDEERenewal.h"

#include "EKXException.h"
#include "ProjectContext.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"

namespace {

// a × b at the fixed-point unit, halves to even.
TKXCurrency product(TKXCurrency a, TKXCurrency b)
{
    const __int128 raw = static_cast<__int128>(a.raw()) * b.raw();
    __int128 quotient = raw / TKXCurrency::Scale;
    const __int128 remainder = raw % TKXCurrency::Scale;
    const __int128 twice = 2 * (remainder < 0 ? -remainder : remainder);
    if (twice > TKXCurrency::Scale || (twice == TKXCurrency::Scale && quotient % 2 != 0))
        quotient += raw < 0 ? -1 : 1;
    return TKXCurrency::fromRaw(static_cast<qint64>(quotient));
}

} // namespace

TQDEERenewal::TQDEERenewal(QObject *owner) : TQDObject(owner) {}

void TQDEERenewal::pInit()
{
    TQDObject::pInit();
    m_nQuantity = TKXCurrency(1.0);
    m_iCalcServiceLife = 35;
    m_iCatalogID = 1;
}

void TQDEERenewal::pDone()
{
    if (m_upgradingArea) {
        m_upgradingArea->Free();
        m_upgradingArea = nullptr;
    }
    TQDObject::pDone();
}

void TQDEERenewal::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || m_upgradingArea)
        return;
    m_upgradingArea = kxCreate<TQDEEUpgradingArea>(this);
    m_upgradingArea->pSetLanguage(language);
}

void TQDEERenewal::OnFactorySet()
{
    TQDObject::OnFactorySet();
    // The project shows its renewals on its own pages; any other factory is the renewal catalogue's.
    SetAdapterClass(ProjectContext::of(this) ? QStringLiteral("TBAEERenewal") : QStringLiteral("TKXBPBARenewal"));
}

TQDEERenewal *TQDEERenewal::oParentRenewal() const { return qobject_cast<TQDEERenewal *>(oParent()); }

QList<TQDEERenewal *> TQDEERenewal::members() const
{
    QList<TQDEERenewal *> result;
    for (TKXDBObject *child : children())
        if (auto *member = qobject_cast<TQDEERenewal *>(child))
            result.append(member);
    return result;
}

qint32 TQDEERenewal::GetiParentID() const
{
    const TQDEERenewal *package = oParentRenewal();
    return package ? package->GetiID() : 0;
}

qint32 TQDEERenewal::GeteEEUpgradingArea() const
{
    const TQDEERenewal *package = oParentRenewal();
    return package ? package->GeteEEUpgradingArea() : m_eEEUpgradingArea;
}

QString TQDEERenewal::GetaEEUpgradingArea() const
{
    const TQDEERenewal *package = oParentRenewal();
    return package ? package->GetaEEUpgradingArea() : m_aEEUpgradingArea;
}

qint32 TQDEERenewal::GetiCatalogID() const
{
    const TQDEERenewal *package = oParentRenewal();
    return package ? package->GetiCatalogID() : m_iCatalogID;
}

TQDEEUpgradingArea *TQDEERenewal::GetoEEUpgradingArea() const
{
    if (m_upgradingArea)
        m_upgradingArea->SeteValue(GeteEEUpgradingArea());
    return m_upgradingArea;
}

TKXCurrency TQDEERenewal::GetnSum() const
{
    if (!m_bGroup)
        return product(m_nQuantity, m_nPrice);
    TKXCurrency sum;
    for (const TQDEERenewal *member : members())
        sum += product(member->GetnSum(), m_nQuantity);
    return sum;
}

TKXCurrency TQDEERenewal::GetnSumPureEnergy() const
{
    if (!m_bGroup)
        return product(m_nQuantity, m_nPricePureEnergy);
    TKXCurrency sum;
    for (const TQDEERenewal *member : members())
        sum += product(member->GetnSumPureEnergy(), m_nQuantity);
    return sum;
}

TKXCurrency TQDEERenewal::GetnEffectiveQuantity() const
{
    const TQDEERenewal *package = oParentRenewal();
    return package ? product(m_nQuantity, package->GetnEffectiveQuantity()) : m_nQuantity;
}

void TQDEERenewal::SetnCoverThickness(const TKXCurrency &value)
{
    if (value == m_nCoverThickness)
        return;
    // Values read from a row or a file are stored as they are: their prices hold the thickness already.
    if (!bReading()) {
        const TKXCurrency change = product(value - m_nCoverThickness, m_nPriceUnitThickness);
        pSetValue(m_nPrice, m_nPrice + change);
        pSetValue(m_nPricePureEnergy, m_nPricePureEnergy + change);
    }
    pSetValue(m_nCoverThickness, value);
}

void TQDEERenewal::pLoadChildList(const QString &, const NameValueList &list)
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return;
    auto *member = qobject_cast<TQDEERenewal *>(factory->oCreateObject(&TQDEERenewal::staticMetaObject, QString(), this));
    if (!member)
        return;
    member->pLoadFromStrings(list);
    member->pLoad();
}

#include "moc_TQDEERenewal.cpp"
