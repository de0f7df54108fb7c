#pragma once

#include "AssistantProject.h"
#include "KXProperty.h"
#include "TQDObject.h"

#include <QPointer>

class TQDBuildingConstructor;
class TVLBuildingPart;
class TVLBuildingParts;

// The navigation object of a variant's modelling assistant; it holds the assistant project.
class TVLProjectWizard : public TQDObject, public AssistantProject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLProjectWizard(QObject *owner = nullptr);
    class TVLProject *oGetProject() const;
    void pSetDefaultName() override;
    // "Neuer Gebäudeteil" unless the project is locked.
    void pFillPopupMenu(KXPopupMenu &menu) override;

    // The project's lock; false without a project.
    bool bIsLocked() const override;
    void SetbLocked(bool locked) override;
    // Changes not yet taken over (a changed part or type), never while locked.
    bool bIsModified() const override;
    // Takes the parts over into the variant's own building.
    void pTransferToModel() override;

    // The main window's geometry-assistant buttons follow the current variant's wizard again. The model
    // calls it after a lock, a change mark and a translation, the assistant's pages on leave; the object is
    // any object of the project. Nothing without a desktop (headless).
    static void pUpdateGeoAssistantButtons(const TKXBusinessObject *object);
};

// The assistant model of one variant: its building parts and the settings they share.
class TVLProject : public TQDObject
{
    Q_OBJECT
    // The parts' living area follows the house's type: every part is rebuilt.
    KX_PROPERTY_SETTER(qint32, eBuildingType)
    KX_PROPERTY(qint32, eSurroundings)
    // A new naming rebuilds every part before it is saved.
    KX_PROPERTY_SETTER(qint32, eSurfaceNameType)
    KX_PROPERTY(qint32, eLastSurfaceNameType)
    // The lock reloads the assistant's pages and the main window's assistant buttons.
    KX_PROPERTY_SETTER(bool, bLocked)
    KX_PROPERTY(QString, aXML)
public:
    Q_INVOKABLE explicit TVLProject(QObject *owner = nullptr);

    TVLBuildingParts *oGetParts() const;
    QList<TVLBuildingPart *> parts() const;
    TQDBuildingConstructor *oGetBuildingConstructor() const;

    bool bIsChanged() const;
    bool bIsTypeChanged() const;
    // Carries the changed parts (from the first changed one on, all parts after a type change) into the
    // building: the first zone's areas, volumes, dwellings and storey height, the construction elements and
    // project constructions; then all variants are calculated. The building defaults to the project's own;
    // nothing happens without parts or for a project entered without the assistant.
    void TransferToModel(class TQDBuilding *target = nullptr);
    // A new part in the list, attached to the constructor; nullptr without object factory.
    TVLBuildingPart *oAddBuildingPart();
    // The part at the index; -2 the selected one; nullptr for any invalid index.
    TVLBuildingPart *oGetBuildingPart(int index) const;
    void pSelectBuildingPart(TVLBuildingPart *part);
    void pRemoveSelectedPart();
    int iSelectedIndex() const { return m_selected; }
    bool bRebuildAll() const { return m_bRebuildAll; }
    void SetbRebuildAll(bool value) { m_bRebuildAll = value; }

protected:
    void pAfterCreate() override;
    void pAfterWrite(bool rewrite) override;

private:
    int m_selected = 0;
    bool m_bRebuildAll = false;
};

// The ordered building parts of a project; part 0 is the main part.
class TVLBuildingParts : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TVLBuildingParts(QObject *owner = nullptr);
    // A new part that takes the main part's constructions, attached and selected in the navigation.
    void OnAddChild(QObject *sender) override;
};
