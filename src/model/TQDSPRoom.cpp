#include "TQDSPRoom.h"

#include "TKXBPWindow.h"
#include "TKXObjectFactory.h"
#include "TQDSPWindow.h"
#include "TQDSolarProtectionSystem.h"

namespace {

// Every step of the two values is rounded to the nearest unit of four decimals, ties to the even unit. The
// quotients are taken from the exact integers, so a tie is a real tie and not a floating-point accident.
qint64 roundedQuotient(__int128 numerator, __int128 denominator)
{
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 quotient = numerator / denominator;
    __int128 remainder = numerator % denominator;
    if (remainder < 0) {
        remainder += denominator;
        quotient -= 1;
    }
    const __int128 twice = remainder * 2;
    if (twice > denominator || (twice == denominator && (quotient % 2 != 0)))
        quotient += 1;
    return qint64(quotient);
}

// s + numerator / denominator (in units of four decimals) as one rounded step: the steps round the new sum,
// not the term before it is added, so a term that lies halfway goes with the sum to the even unit.
TKXCurrency roundedSum(TKXCurrency s, __int128 numerator, __int128 denominator)
{
    return TKXCurrency::fromRaw(roundedQuotient(__int128(s.raw()) * denominator + numerator, denominator));
}

// s + a × b, rounded.
TKXCurrency plusProduct(TKXCurrency s, TKXCurrency a, TKXCurrency b)
{
    return roundedSum(s, __int128(a.raw()) * b.raw(), TKXCurrency::Scale);
}

// s + factor × a / b, rounded.
TKXCurrency plusShare(TKXCurrency s, TKXCurrency factor, TKXCurrency a, TKXCurrency b)
{
    return roundedSum(s, __int128(factor.raw()) * a.raw(), b.raw());
}

TKXCurrency divided(TKXCurrency a, TKXCurrency b)
{
    return TKXCurrency::fromRaw(roundedQuotient(__int128(a.raw()) * TKXCurrency::Scale, b.raw()));
}

} // namespace

TQDSPRoom::TQDSPRoom(QObject *owner) : TQDBuildingPart(owner) {}

SPCoefficients &TQDSPRoom::coefficients()
{
    static SPCoefficients figures;
    return figures;
}

void TQDSPRoom::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBASPRoom"));
    SetiImageIndex(1);
}

void TQDSPRoom::pDone()
{
    m_enumerations.pFree();
    TQDBuildingPart::pDone();
}

void TQDSPRoom::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    m_enumerations.pCreate<TQDSPConstructionType>(this, oGetLanguage());
}

void TQDSPRoom::SeteSPConstructionType(const quint16 &value)
{
    pSetValue(m_eSPConstructionType, value);
}

TQDSPConstructionType *TQDSPRoom::oGetConstructionType() const
{
    return m_enumerations.oShow<TQDSPConstructionType>(m_eSPConstructionType);
}

TKXDBObject *TQDSPRoom::oGetWindowList() const
{
    return oGetChildOfClass(&TQDSPWindows::staticMetaObject, true);
}

TQDSPWindow *TQDSPRoom::oAddWindow()
{
    auto *list = static_cast<TQDSPWindows *>(oGetWindowList());
    if (!list) {
        TKXObjectFactory *factory = oGetFactory();
        if (!factory)
            return nullptr;
        const QString path = strDBPath().isEmpty() ? QString() : strDBPath() + QStringLiteral(",SPWindows");
        list = qobject_cast<TQDSPWindows *>(factory->oCreateObject(&TQDSPWindows::staticMetaObject, path, this));
        if (!list)
            return nullptr;
    }
    return list->oCreateChild<TQDSPWindow>();
}

QList<TQDSPWindow *> TQDSPRoom::windows() const
{
    QList<TQDSPWindow *> list;
    if (TKXDBObject *windowList = oGetWindowList())
        for (TKXDBObject *child : windowList->children())
            if (child->metaObject() == &TQDSPWindow::staticMetaObject)
                list.append(static_cast<TQDSPWindow *>(child));
    return list;
}

TKXCurrency TQDSPRoom::nGetS_vorh() const
{
    if (!oGetWindowList() || m_nGroungFloorArea <= TKXCurrency())
        return TKXCurrency();
    TKXCurrency sum;
    for (const TQDSPWindow *window : windows())
        sum = plusProduct(sum, window->GetnG_tot(), window->nGetWindowArea());
    return divided(sum, m_nGroungFloorArea);
}

TKXCurrency TQDSPRoom::nGetS_zul() const
{
    const SPCoefficients &c = coefficients();
    const TKXCurrency zero;
    const TKXCurrency floorArea = m_nGroungFloorArea;

    // 1. The window sums.
    TKXCurrency allWindows, inclined, north, solarControl;
    if (oGetWindowList() && floorArea > zero) {
        for (const TQDSPWindow *window : windows()) {
            const TKXCurrency area = window->nGetWindowArea();
            allWindows += area;
            if (window->GetbAngleLessThan60())
                inclined += area;
            const quint16 orientation = window->GeteOrientation();
            if ((orientation == 1 || orientation == 2 || orientation == 8) && !window->GetbAngleLessThan60())
                north += area;
            // A window without a construction of the project never counts as solar-control glazing.
            const TKXBPTransparentConstruction *construction = window->oGetTransparentConstruction();
            if (construction && construction->GetnG_Perpendicular() <= c.solarControlGMax)
                solarControl += area;
        }
    }

    // 2. The base value of the region.
    TKXCurrency s;
    const auto *system = qobject_cast<const TQDSolarProtectionSystem *>(oGetOwnerOfExactly<TQDSolarProtectionSystem>());
    const int region = system ? system->iGetRegion() : -1;
    if (region >= 0 && region <= 2)
        s = c.regionBase[region];

    // 3. The window-to-floor share weighted by the construction type.
    const int construction = m_eSPConstructionType;
    if (floorArea > zero) {
        const __int128 weighted = __int128(c.wallShare.raw()) * m_nOutsideWallArea.raw()
                                  + __int128(allWindows.raw()) * TKXCurrency::Scale
                                  + __int128(c.roofShare.raw()) * m_nOutsideRoofArea.raw();
        const TKXCurrency fWG = TKXCurrency::fromRaw(roundedQuotient(weighted, floorArea.raw()));
        if (construction >= 0 && construction <= 2)
            s = plusProduct(s, c.constructionFactor[construction], fWG);
    }

    // 4. Increased night ventilation.
    if (m_bNightAirConditioning && construction >= 0 && construction <= 2)
        s += c.nightVentilation[construction];

    // 5. Solar-control glazing, 6. inclined windows, 7. north-facing windows.
    if (allWindows > zero)
        s = plusShare(s, c.solarControl, solarControl, allWindows);
    if (floorArea > zero)
        s = plusShare(s, -c.inclined, inclined, floorArea);
    if (allWindows > zero)
        s = plusShare(s, c.north, north, allWindows);
    return s;
}

#include "moc_TQDSPRoom.cpp"
