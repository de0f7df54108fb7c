#pragma once

#include "KXProperty.h"
#include "TQDObject.h"
#include "TKXCurrency.h"

class TKXEnumObject;
class TKXWBBuildingCalculation;
class TKXWBBuildingRoofs;
class TKXWBBuildingWalls;
class TKXWBHousePlan;
class TKXWBHousePosition;
class TKXWBHouseType;
class TKXWBRoof;
class TQDGlazing;
class TQDOrientations;

// The simple description of a residential house that stands in for entered construction elements: house
// type and position, ground plan, roof, orientation, area, storeys and heights, basement and heated roof.
// From it the calculation object derives the walls, roof faces and windows (children of the two lists),
// the gross volume and the usable area.
//
// The setters store without the change report: the page writes the object when the user saves. Outside
// reading some of them mark the geometry as changed or rebuild the parts that depend on them.
class TKXWBGeometry : public TQDObject
{
    Q_OBJECT
    Q_PROPERTY(quint16 eHouseType READ GeteHouseType WRITE SeteHouseType)
    Q_PROPERTY(quint16 eRoof READ GeteRoof WRITE SeteRoof)
    Q_PROPERTY(quint16 eHousePlan READ GeteHousePlan WRITE SeteHousePlan)
    Q_PROPERTY(quint16 eHousePosition READ GeteHousePosition WRITE SeteHousePosition)
    Q_PROPERTY(quint16 eOrientation READ GeteOrientation WRITE SeteOrientation)
    Q_PROPERTY(quint16 eGlazingWindows READ GeteGlazingWindows WRITE SeteGlazingWindows)
    Q_PROPERTY(quint16 eGlazingRoofWindow READ GeteGlazingRoofWindow WRITE SeteGlazingRoofWindow)
    KX_PROPERTY_SETTER_DEFAULT(quint16, iYearOfConstruction, 1800)
    KX_PROPERTY_SETTER_DEFAULT(quint16, iAccommodationUnit, 1)
    KX_PROPERTY_SETTER_DEFAULT(quint16, iFloors, 1)
    KX_PROPERTY_SETTER(TKXCurrency, nBuildingArea)
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nRoomHeight, TKXCurrency(2.3))
    KX_PROPERTY_SETTER_DEFAULT(TKXCurrency, nRoomHeightGroundFloor, TKXCurrency(2.3))
    KX_PROPERTY_SETTER(TKXCurrency, nBasementInGround)
    KX_PROPERTY_SETTER(TKXCurrency, nRoomHeightBasement)
    KX_PROPERTY_SETTER(bool, bBasement)
    KX_PROPERTY_SETTER(bool, bBasementHeated)
    KX_PROPERTY_SETTER(bool, bRoofHeated)
    KX_PROPERTY_SETTER(bool, bRoofHeatedComplete)
    KX_PROPERTY_SETTER(TKXCurrency, nRoofHeatedHeight)
    KX_PROPERTY_SETTER(TKXCurrency, nRoofInclination)
    KX_PROPERTY_SETTER(TKXCurrency, nGableHeight)
    KX_PROPERTY_SETTER(TKXCurrency, nSillHeight)
    KX_PROPERTY_SETTER(TKXCurrency, nRoofHipInclination)
    KX_PROPERTY_SETTER(TKXCurrency, nRoofHip)
    KX_PROPERTY_SETTER(TKXCurrency, nH1)
    KX_PROPERTY_SETTER(TKXCurrency, nH2)
    KX_PROPERTY_SETTER(TKXCurrency, nS1)
public:
    Q_INVOKABLE explicit TKXWBGeometry(QObject *owner = nullptr);

    quint16 GeteHouseType() const;
    void SeteHouseType(quint16 value);
    quint16 GeteRoof() const;
    void SeteRoof(quint16 value);
    quint16 GeteHousePlan() const;
    void SeteHousePlan(quint16 value);
    quint16 GeteHousePosition() const;
    void SeteHousePosition(quint16 value);
    quint16 GeteOrientation() const;
    void SeteOrientation(quint16 value);
    quint16 GeteGlazingWindows() const;
    void SeteGlazingWindows(quint16 value);
    quint16 GeteGlazingRoofWindow() const;
    void SeteGlazingRoofWindow(quint16 value);

    // Wall height (storeys above the ground floor times the room height, plus the ground floor), gross
    // volume (a heated basement adds its storey) and usable area (0.32 of the volume).
    TKXCurrency nGetWallHeight() const;
    TKXCurrency nGetVe() const;
    TKXCurrency nGetAN() const;

    bool bAutoRebuild() const { return m_autoRebuild; }
    bool bChanged() const { return m_changed; }
    void pSetAutoRebuild(bool value);
    // Walls, orientations and windows made again from the description, when the automatic rebuild is on
    // and there is a ground area.
    void pRecalculate();
    void pAssignOrientations();
    void pApplyGlazingWindows();

    // The wall and roof lists, made when missing.
    void pEnsureLists();
    TKXWBBuildingWalls *oGetWalls() const;
    TKXWBBuildingRoofs *oGetRoofs() const;
    TKXWBBuildingCalculation *oGetCalculation() const { return m_calculation; }
    // The enumeration objects, for the page's lists and texts.
    TKXWBHouseType *oHouseType() const { return m_houseType; }
    TKXWBRoof *oRoof() const { return m_roof; }
    TKXWBHousePlan *oHousePlan() const { return m_housePlan; }
    TKXWBHousePosition *oHousePosition() const { return m_housePosition; }
    TQDOrientations *oOrientation() const { return m_orientation; }
    TQDGlazing *oGlazingWindows() const { return m_glazingWindows; }
    TQDGlazing *oGlazingRoofWindow() const { return m_glazingRoofWindow; }

    // Writes the geometry with its lists, walls, roof faces and windows.
    void pSave() override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

private:
    friend class TKXWBBuildingPart;
    friend class TKXWBBuildingWindow;

    // Not while the object is made or read from the project document.
    bool bEditing() const { return !bCreating() && !bLoading() && !bReading(); }
    template <class T> void pStore(T &member, const T &value) { member = value; }
    template <class T> void pStoreChanged(T &member, const T &value);
    void pSetEnum(TKXEnumObject *object, quint16 value);
    // The wall whose length the gable height and roof pitch refer to: the second wall of plans 0 and 4,
    // else the first; nil when it does not exist or the roof has no gable.
    class TKXWBBuildingWall *oGableWall() const;

    TKXWBHouseType *m_houseType = nullptr;
    TKXWBRoof *m_roof = nullptr;
    TKXWBHousePlan *m_housePlan = nullptr;
    TKXWBHousePosition *m_housePosition = nullptr;
    TQDOrientations *m_orientation = nullptr;
    TQDGlazing *m_glazingWindows = nullptr;
    TQDGlazing *m_glazingRoofWindow = nullptr;
    TKXWBBuildingCalculation *m_calculation = nullptr;
    bool m_autoRebuild = true;
    bool m_changed = false;
};
