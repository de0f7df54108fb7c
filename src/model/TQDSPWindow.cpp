/*
 * Supplies the figures of one window that TQDSPRoom sums up. Its g_tot comes from the project
 * construction named by the GUID if one is found, otherwise from the window's own field.
 */
#include "TQDSPWindow.h"

#include "TKXBPWindow.h"
#include "TQDBuilding.h"
#include "TQDBuildingContainer.h"

TQDSPWindow::TQDSPWindow(QObject *owner) : TQDBuildingPart(owner) {}

void TQDSPWindow::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBASPWindow"));
    SetiImageIndex(1);
    SetiQuantity(1);
}

void TQDSPWindow::pDone()
{
    m_enumerations.pFree();
    TQDBuildingPart::pDone();
}

void TQDSPWindow::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    m_enumerations.pCreate<TQDBCOrientations>(this, oGetLanguage());
    SeteOrientation(1);
}

TQDBCOrientations *TQDSPWindow::oGetOrientation() const
{
    return m_enumerations.oShow<TQDBCOrientations>(m_eOrientation);
}

TKXBPTransparentConstruction *TQDSPWindow::oGetTransparentConstruction() const
{
    if (m_aBPTransparentConstructionGUID.isEmpty())
        return nullptr;
    auto *building = qobject_cast<TQDBuildingContainer *>(oGetOwnerOfExactly<TQDBuilding>());
    // Only an owner of exactly TQDBuilding will do; without one the result is null and GetnG_tot
    // falls back to m_nG_tot.
    return building ? building->oFindProjectTransparentConstruction(m_aBPTransparentConstructionGUID) : nullptr;
}

TKXCurrency TQDSPWindow::GetnG_tot() const
{
    // A currency value already has four decimals: taking it over is the rounding.
    if (TKXBPTransparentConstruction *construction = oGetTransparentConstruction())
        return construction->GetnG_tot();
    return m_nG_tot;
}

TKXCurrency TQDSPWindow::nGetWindowArea() const
{
    // The raw value counts units of four decimals, so a whole-number factor needs no rounding: 3
    // windows of 1.25 give 3 × 12500 = 37500, which is 3.75.
    return TKXCurrency::fromRaw(qint64(m_iQuantity) * m_nArea.raw());
}

#include "moc_TQDSPWindow.cpp"
