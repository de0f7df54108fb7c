#pragma once

#include "KXProperty.h"
#include "TQDBuildingContainer.h"
#include "TQDObject.h"
#include "VariantRoles.h"

class TQDBuilding;
class TQDEventhandling;
class TQDObjectFactory;

// The building side of a variant for a building class that does not play the role itself: calculation
// flag and pending transfers of the building container; no year results.
class ContainerBuildingRole : public BuildingRole
{
public:
    void pBind(TQDBuildingContainer *building) { m_building = building; }
    TKXBusinessObject *oBuildingObject() override;
    TQDBuilding *oAsBuilding() override;
    bool bCalculate() const override;
    void SetbCalculate(bool value) override;
    void pMarkChanged(TKXDBObject *object) override;
    void pRemovePending(TKXDBObject *object) override;
    void pClearResults() override;
    void pReadKernelResults() override;
    TKXBusinessObject *oGetYearResult(const char *) override { return nullptr; }

private:
    QPointer<TQDBuildingContainer> m_building;
};

// One variant of a project: its building, its message list, its result objects and whether it is worked
// on for an energy certificate or as a consulting study.
class TQDVariant : public TQDObject, public VariantRole
{
    Q_OBJECT
    KX_PROPERTY_SETTER(bool, bCertificationMode)   // the page shown reacts at once
public:
    Q_INVOKABLE explicit TQDVariant(QObject *owner = nullptr);

    TQDVariant *oGetVariant() const override { return const_cast<TQDVariant *>(this); }
    TQDBuilding *oGetBuilding() const;
    // The modelling assistant's navigation object (its library's wizard class); nil when the variant has none.
    TKXBusinessObject *oGetAssistantProject() const;
    TQDEventhandling *oGetEventhandling() const;
    bool bIsCurrent() const;

    void pAddEvent(quint8 kind, const QString &header, const QString &message, const QString &code,
                   const QString &objectName, TQDObject *object);
    // A kernel message about the element with this identifier; the number is not used.
    void RouteKernelMessage(quint8 kind, const QString &header, const QString &message, const QString &code,
                            const QString &objectName, const QString &elementID, int number);

    // The pages of the variant's navigation come back (or go) when the variant becomes (or stops being)
    // current; activating also shows the variant's messages again.
    void pActivate();
    void pDeactivate();
    QList<TKXBusinessObject *> resultObjects() const;
    // Prepares the new variant as a copy of this one: the project-wide objects join its navigation, it gets
    // its node path, and the document copies this variant's node contents below its node.
    void pPrepareCopy(TQDVariant *newVariant);
    // "Variant" and the iID: the element name of the variant's node.
    QString strElementName() const;

    void pSetDefaultName() override;

    // VariantRole.
    TKXBusinessObject *oVariantObject() override { return this; }
    TQDVariant *oAsVariant() override { return this; }
    BuildingRole *oGetBuildingRole() override;
    bool bCheckInput() override;
    void pShowEvents() override;
    // GetbCertificationMode comes with the property and serves the role too.
    void pAddEvent(int kind, const QString &header, const QString &message) override;
    void pAddResultObject(TKXBusinessObject *object) override;

protected:
    void pInit() override;
    void pAfterCreate() override;
    void OnNameChanged() override;

private:
    TQDObjectFactory *oGetContext() const;

    QList<QPointer<TKXBusinessObject>> m_resultObjects;
    ContainerBuildingRole m_buildingRole;
};
