#include "TQDEERenewal.h"

#include "EKXException.h"
#include "ProjectContext.h"
#include "TKXLanguageObject.h"
#include "TKXObjectFactory.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDRefBuilding.h"
#include "TQDVariant.h"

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

void TQDEERenewal::pCollectAncestors(QList<TQDEERenewal *> &list) const
{
    for (TQDEERenewal *package = oParentRenewal(); package; package = package->oParentRenewal())
        list.append(package);
}

void TQDEERenewal::pCollectDescendants(QList<TQDEERenewal *> &list) const
{
    for (TQDEERenewal *member : members()) {
        list.append(member);
        member->pCollectDescendants(list);
    }
}

void TQDEERenewal::pCollectMeasures(QList<TQDEERenewal *> &list)
{
    const QList<TQDEERenewal *> own = members();
    if (own.isEmpty()) {
        list.append(this);
        return;
    }
    for (TQDEERenewal *member : own)
        member->pCollectMeasures(list);
}

bool TQDEERenewal::bIsBelow(const QString &guid) const
{
    for (const TQDEERenewal *package = oParentRenewal(); package; package = package->oParentRenewal())
        if (package->GetaGUID() == guid)
            return true;
    return false;
}

TQDEERenewal *TQDEERenewal::oFindByGUID(const QString &guid)
{
    if (GetaGUID() == guid)
        return this;
    for (TQDEERenewal *member : members())
        if (TQDEERenewal *found = member->oFindByGUID(guid))
            return found;
    return nullptr;
}

int TQDEERenewal::iGetOfferState(const RenewalChoice *offer) const
{
    if (!offer)
        return 0;
    if (offer->bHasChosen(GetaGUID()))
        return 1;
    for (const TQDEERenewal *package = oParentRenewal(); package; package = package->oParentRenewal())
        if (offer->bHasChosen(package->GetaGUID()))
            return 1;
    const QList<TQDEERenewal *> own = members();
    if (own.isEmpty())
        return 0;
    const int first = own.first()->iGetOfferState(offer);
    for (const TQDEERenewal *member : own)
        if (member->iGetOfferState(offer) != first)
            return 2;
    return first;
}

namespace {

// Net areas of the elements of one construction type below an object, child elements included.
TKXCurrency netAreaOfType(const TKXDBObject *object, qint32 type)
{
    TKXCurrency sum;
    for (const TKXDBObject *child : object->children()) {
        // The reference building's elements are not the variant's.
        if (qobject_cast<const TQDRefBuilding *>(child))
            continue;
        if (const auto *element = qobject_cast<const TQDConstructionElement *>(child))
            if (static_cast<qint32>(element->GeteConstructionType()) == type)
                sum += element->GetnAreaNetto();
        sum += netAreaOfType(child, type);
    }
    return sum;
}

} // namespace

TKXCurrency TQDEERenewal::nGetAreaFromVariant(const RenewalChoice *offer) const
{
    const qint32 area = GeteEEUpgradingArea();
    const TQDVariant *variant = offer ? offer->oGetVariant() : nullptr;
    const TQDBuilding *building = variant ? variant->oGetBuilding() : nullptr;
    if (area > kLastConstructionTypeArea || !building)
        return {};
    return netAreaOfType(building, area);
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
