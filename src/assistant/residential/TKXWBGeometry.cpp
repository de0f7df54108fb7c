/*
 * Keeps the description of a residential building and drives the calculation that derives its
 * surfaces. Plain setters store a value and may mark the geometry as changed; the setters for
 * plan, roof, orientation and glazing act on the walls, roof faces or windows at once. A rebuild
 * runs only while the automatic flag is set and the building area is not 0, and goes from walls
 * through orientations to windows. Roof height and pitch are partner values, each computed from
 * the other when one is edited. Values being read from the document are stored without these
 * edit-time derivations.
 */
#include "TKXWBGeometry.h"

#include "TKXLanguageObject.h"
#include "TKXWBBuildingCalculation.h"
#include "TKXWBBuildingParts.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "enums/KXEnumClassesResidential.h"

#include <QtMath>

#include <cmath>

TKXWBGeometry::TKXWBGeometry(QObject *owner) : TQDObject(owner) {}

void TKXWBGeometry::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TKXWBBAGeometry"));
    SetiImageIndex(1);
    // The defaults go straight into the fields, not through the setters, so that a new geometry is
    // not marked as changed.
    m_iYearOfConstruction = 1800;
    m_iAccommodationUnit = 1;
    m_iFloors = 1;
    m_nRoomHeight = TKXCurrency(2.3);
    m_nRoomHeightGroundFloor = TKXCurrency(2.3);
    m_autoRebuild = true;
    m_changed = false;
    // The enumerations hold the stored ordinals; they are made with the geometry, so that values read before
    // a language is set are kept, and get their texts when the language is set.
    m_houseType = kxCreate<TKXWBHouseType>(this);
    m_roof = kxCreate<TKXWBRoof>(this);
    m_housePlan = kxCreate<TKXWBHousePlan>(this);
    m_housePosition = kxCreate<TKXWBHousePosition>(this);
    // The same value that GeteHousePosition answers when there is no enumeration.
    m_housePosition->SeteValue(2);
    m_orientation = kxCreate<TQDOrientations>(this);
    m_glazingWindows = kxCreate<TQDGlazing>(this);
    m_glazingRoofWindow = kxCreate<TQDGlazing>(this);
    // Takes the geometry both as its model and as its owner; SeteRoof and pRecalculate test the
    // pointer before they use it.
    m_calculation = kxCreate<TKXWBBuildingCalculation>(this, this);
}

void TKXWBGeometry::pDone()
{
    // The helpers go before the base class is done. With the pointers null, the getters fall back
    // to their fixed answers and the enumeration setters have no effect.
    kxFree(m_houseType);
    kxFree(m_roof);
    kxFree(m_housePlan);
    kxFree(m_housePosition);
    kxFree(m_orientation);
    kxFree(m_glazingWindows);
    kxFree(m_glazingRoofWindow);
    m_houseType = nullptr;
    m_roof = nullptr;
    m_housePlan = nullptr;
    m_housePosition = nullptr;
    m_orientation = nullptr;
    m_glazingWindows = nullptr;
    m_glazingRoofWindow = nullptr;
    kxFree(m_calculation);
    m_calculation = nullptr;
    TQDObject::pDone();
}

void TKXWBGeometry::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    // Covers the geometry's own enumerations only; those held by walls, roof faces and windows are
    // not reached from here.
    for (TKXEnumObject *object : std::initializer_list<TKXEnumObject *>{
             m_houseType, m_roof, m_housePlan, m_housePosition, m_orientation, m_glazingWindows, m_glazingRoofWindow})
        if (object)
            object->pSetLanguage(language);
}

void TKXWBGeometry::pEnsureLists()
{
    // Made when first needed rather than with the geometry: a geometry read from the project or copied
    // with its children brings its lists along.
    if (!oGetWalls())
        if (TKXBusinessObject *walls = oCreateChild<TKXWBBuildingWalls>())
            walls->SetaName(QStringLiteral("Außenwände"));
    if (!oGetRoofs())
        if (TKXBusinessObject *roofs = oCreateChild<TKXWBBuildingRoofs>())
            roofs->SetaName(QStringLiteral("Dachflächen"));
}

// ---- enumerations -----------------------------------------------------------------------------------------

void TKXWBGeometry::pSetEnum(TKXEnumObject *object, quint16 value)
{
    if (object)
        object->SeteValue(value);
}

quint16 TKXWBGeometry::GeteHouseType() const { return m_houseType ? m_houseType->GeteValue() : 0; }
quint16 TKXWBGeometry::GeteRoof() const { return m_roof ? m_roof->GeteValue() : 0; }
quint16 TKXWBGeometry::GeteHousePlan() const { return m_housePlan ? m_housePlan->GeteValue() : 0; }
quint16 TKXWBGeometry::GeteHousePosition() const { return m_housePosition ? m_housePosition->GeteValue() : 2; }
quint16 TKXWBGeometry::GeteOrientation() const { return m_orientation ? m_orientation->GeteValue() : 0; }
quint16 TKXWBGeometry::GeteGlazingWindows() const { return m_glazingWindows ? m_glazingWindows->GeteValue() : 0; }
quint16 TKXWBGeometry::GeteGlazingRoofWindow() const
{
    return m_glazingRoofWindow ? m_glazingRoofWindow->GeteValue() : 0;
}

void TKXWBGeometry::SeteHouseType(quint16 value) { pSetEnum(m_houseType, value); }
void TKXWBGeometry::SeteHousePosition(quint16 value) { pSetEnum(m_housePosition, value); }
void TKXWBGeometry::SeteGlazingRoofWindow(quint16 value) { pSetEnum(m_glazingRoofWindow, value); }

void TKXWBGeometry::SeteRoof(quint16 value)
{
    pSetEnum(m_roof, value);
    // Also while the geometry is made: without its lists then, nothing is built.
    if (bEditing())
        pEnsureLists();
    // Runs even when the same roof is assigned again, so corrected roof faces are replaced by
    // newly derived ones.
    if (m_calculation)
        m_calculation->pBuildRoofs();
}

void TKXWBGeometry::SeteHousePlan(quint16 value)
{
    pSetEnum(m_housePlan, value);
    // Choosing a plan switches the automatic rebuild on again and starts it at once, which
    // discards corrected lengths and window areas. With a building area of 0 the flag stays set,
    // and a later pRecalculate does the work.
    if (bEditing())
        pSetAutoRebuild(true);
}

void TKXWBGeometry::SeteOrientation(quint16 value)
{
    // Turns the walls that exist; their lengths and the areas of their windows are not computed
    // again.
    pSetEnum(m_orientation, value);
    if (bEditing())
        pAssignOrientations();
}

void TKXWBGeometry::SeteGlazingWindows(quint16 value)
{
    pSetEnum(m_glazingWindows, value);
    if (bEditing())
        pApplyGlazingWindows();
}

// ---- plain values -----------------------------------------------------------------------------------------

template <class T> void TKXWBGeometry::pStoreChanged(T &member, const T &value)
{
    // Marks the geometry as changed even when the value is the same, but starts no rebuild.
    // pRecalculate clears the mark once it has rebuilt.
    member = value;
    if (bEditing())
        m_changed = true;
}

// Both macros paste the name into the setter and the m_ field, so type and name must match the
// declarations. Which of the two a value uses decides whether an edit raises m_changed.
#define KX_WB_STORE(Type, Name)                                                                             \
    void TKXWBGeometry::Set##Name(const Type &value) { pStore(m_##Name, value); }
#define KX_WB_CHANGES(Type, Name)                                                                           \
    void TKXWBGeometry::Set##Name(const Type &value) { pStoreChanged(m_##Name, value); }

KX_WB_STORE(quint16, iYearOfConstruction)
KX_WB_STORE(quint16, iAccommodationUnit)
KX_WB_STORE(bool, bBasement)
KX_WB_STORE(bool, bBasementHeated)
KX_WB_STORE(bool, bRoofHeated)
KX_WB_STORE(bool, bRoofHeatedComplete)
KX_WB_CHANGES(quint16, iFloors)
KX_WB_CHANGES(TKXCurrency, nBasementInGround)
KX_WB_CHANGES(TKXCurrency, nBuildingArea)
KX_WB_CHANGES(TKXCurrency, nH1)
KX_WB_CHANGES(TKXCurrency, nH2)
KX_WB_CHANGES(TKXCurrency, nRoofHeatedHeight)
KX_WB_CHANGES(TKXCurrency, nRoomHeight)
KX_WB_CHANGES(TKXCurrency, nRoomHeightBasement)
KX_WB_CHANGES(TKXCurrency, nRoomHeightGroundFloor)
KX_WB_CHANGES(TKXCurrency, nS1)
KX_WB_CHANGES(TKXCurrency, nSillHeight)

#undef KX_WB_STORE
#undef KX_WB_CHANGES

// ---- partner values ---------------------------------------------------------------------------------------

TKXWBBuildingWall *TKXWBGeometry::oGableWall() const
{
    // Only roof ordinals 0 and 1 tie height and pitch to a wall; for the others the partner value
    // stays as it is.
    if (GeteRoof() > 1 || !oGetWalls())
        return nullptr;
    const QList<TKXWBBuildingWall *> walls = oGetWalls()->walls();
    const int plan = GeteHousePlan();
    // Plans 0 and 4 measure across the second wall, the others across the first. On plan 0 that is
    // side B, 0.75 of side A.
    const int index = (plan == 0 || plan == 4) ? 1 : 0;
    return index < walls.size() ? walls.at(index) : nullptr;
}

void TKXWBGeometry::SetnGableHeight(const TKXCurrency &value)
{
    pStoreChanged(m_nGableHeight, value);
    if (!bEditing())
        return;
    // The pitch rises over half the wall: height 4 on a wall of 8 gives atan(4 / 4) = 45 degrees.
    // It is written to the field directly, since the setters calling each other would never end. A
    // wall of length 0 has no pitch to give.
    if (TKXWBBuildingWall *wall = oGableWall(); wall && wall->GetnLength() != TKXCurrency(0.0))
        m_nRoofInclination = R(qRadiansToDegrees(std::atan(value.toDouble() / (wall->GetnLength().toDouble() / 2))));
}

void TKXWBGeometry::SetnRoofInclination(const TKXCurrency &value)
{
    pStoreChanged(m_nRoofInclination, value);
    if (!bEditing())
        return;
    // The reverse step: 45 degrees on a wall of 8 gives tan(45°) × 8 / 2 = 4.
    if (TKXWBBuildingWall *wall = oGableWall())
        m_nGableHeight = R(std::tan(qDegreesToRadians(value.toDouble())) * wall->GetnLength().toDouble() / 2);
}

void TKXWBGeometry::SetnRoofHip(const TKXCurrency &value)
{
    pStoreChanged(m_nRoofHip, value);
    // A base measure of 0 has no pitch to give: the pitch stays.
    if (!bEditing() || value == TKXCurrency(0.0))
        return;
    // Height over base: a gable height of 3 with a hip base of 3 gives 45 degrees. As above, the
    // partner field is written without its setter.
    m_nRoofHipInclination = R(qRadiansToDegrees(std::atan(m_nGableHeight.toDouble() / value.toDouble())));
}

void TKXWBGeometry::SetnRoofHipInclination(const TKXCurrency &value)
{
    pStoreChanged(m_nRoofHipInclination, value);
    // A pitch of 0 has the tangent 0 and would divide by zero below, so the base measure stays.
    if (!bEditing() || value == TKXCurrency(0.0))
        return;
    m_nRoofHip = R(m_nGableHeight.toDouble() / std::tan(qDegreesToRadians(value.toDouble())));
}

// ---- derived values and rebuilding ------------------------------------------------------------------------

TKXCurrency TKXWBGeometry::nGetWallHeight() const
{
    // The ground floor has a height of its own: three floors with 2.5 above and 2.8 at the bottom
    // give 2 × 2.5 + 2.8 = 7.8.
    return R((int(m_iFloors) - 1) * m_nRoomHeight.toDouble() + m_nRoomHeightGroundFloor.toDouble());
}

TKXCurrency TKXWBGeometry::nGetVe() const
{
    // A wall height of 2.3 over an area of 100 gives 230. A heated basement 2.2 high adds 220, its
    // full height counting whether or not it lies in the ground.
    const TKXCurrency v0 = R(nGetWallHeight().toDouble() * m_nBuildingArea.toDouble());
    if (m_bBasement && m_bBasementHeated)
        return R(v0.toDouble() + m_nBuildingArea.toDouble() * m_nRoomHeightBasement.toDouble());
    return v0;
}

TKXCurrency TKXWBGeometry::nGetAN() const
{
    // Computed from the rounded volume on each call: 450 gives 144.
    return R(nGetVe().toDouble() * 0.32);
}

void TKXWBGeometry::pSetAutoRebuild(bool value)
{
    // Switching it off leaves the present walls as they are, because pRecalculate then returns at
    // once.
    m_autoRebuild = value;
    pRecalculate();
}

void TKXWBGeometry::pRecalculate()
{
    if (!m_autoRebuild || m_nBuildingArea == TKXCurrency(0.0) || !m_calculation)
        return;
    // The order matters: the walls need their list, and the windows need the orientations to find
    // their share. Adding the windows clears the automatic flag again, so a second call does
    // nothing until pSetAutoRebuild(true). The roof list is left alone; SeteRoof builds it.
    pEnsureLists();
    m_calculation->pBuildWalls();
    pAssignOrientations();
    m_calculation->pAddWindows();
    m_changed = false;
}

void TKXWBGeometry::pAssignOrientations()
{
    if (!oGetWalls())
        return;
    const int o = GeteOrientation();
    // Steps of 90 degrees against the clock: o, o - 90, o - 180, o - 270.
    const auto turned = [o](int quarter) { return TQDOrientations::iRotate(o, -2 * quarter); };
    // Quarter turns for each wall of plans 1 to 4, in the order of the plan's side factors; both
    // tables must change together. The empty first entry keeps the index equal to the plan, as
    // plan 0 is handled by a rule.
    static const QList<int> patterns[] = {
        {},
        {0, 1, 0, 1, 2, 3},
        {0, 1, 2, 2, 3, 0, 3},
        {0, 1, 2, 1, 2, 3, 2, 3},
        {0, 1, 1, 2, 3, 2, 1, 2, 3, 3},
    };
    const QList<TKXWBBuildingWall *> walls = oGetWalls()->walls();
    const int plan = GeteHousePlan();
    for (int i = 0; i < walls.size(); ++i) {
        if (plan == 0) {
            // The remainder repeats the four sides for basement walls: the basement wall at index
            // 5 faces the same way as wall B at index 1.
            walls.at(i)->SeteOrientation(quint16(turned(i % 4)));
        } else if (plan < 5 && i < patterns[plan].size()) {
            // Walls beyond the pattern, and those of an unknown plan, keep the orientation they
            // have.
            walls.at(i)->SeteOrientation(quint16(turned(patterns[plan].at(i))));
        }
    }
}

void TKXWBGeometry::pApplyGlazingWindows()
{
    if (!oGetWalls())
        return;
    // Books the stored areas anew, so corrected window areas survive and the automatic rebuild is
    // not affected. Windows in roof faces are not touched.
    for (TKXWBBuildingWall *wall : oGetWalls()->walls())
        for (TKXWBBuildingWindow *window : windowsOf(wall))
            window->pRebook(GeteGlazingWindows());
}

TKXWBBuildingWalls *TKXWBGeometry::oGetWalls() const
{
    // Searched on each call instead of kept in a field, so no pointer can outlive a list that was
    // replaced. The first match counts.
    for (TKXDBObject *child : children())
        if (auto *walls = qobject_cast<TKXWBBuildingWalls *>(child))
            return walls;
    return nullptr;
}

TKXWBBuildingRoofs *TKXWBGeometry::oGetRoofs() const
{
    for (TKXDBObject *child : children())
        if (auto *roofs = qobject_cast<TKXWBBuildingRoofs *>(child))
            return roofs;
    return nullptr;
}

namespace {
// Saves a parent before its children and goes down only to children whose parent is this object,
// leaving out entries that belong elsewhere.
void saveTree(TKXDBObject *object)
{
    object->pSave();
    for (TKXDBObject *child : object->children())
        if (child->oParent() == object)
            saveTree(child);
}
} // namespace

void TKXWBGeometry::pSave()
{
    // The geometry's own values are saved before its lists, and those before the walls, roof faces
    // and windows below them.
    TQDObject::pSave();
    for (TKXDBObject *child : children())
        if (child->oParent() == this)
            saveTree(child);
}

#include "moc_TKXWBGeometry.cpp"
