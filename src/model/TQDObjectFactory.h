#pragma once

#include "ProjectConsistency.h"
#include "ProjectContext.h"
#include "ProjectEnergySources.h"
#include "ProjectGuidIndex.h"
#include "ProjectServices.h"
#include "TQDDBInterfaceStammdaten.h"
#include "TKXBusinessObject.h"
#include "TKXObjectFactory.h"
#include "TKXUndo.h"
#include "TQDInfos.h"
#include "TQDVariants.h"

#include <QDateTime>
#include <QHash>

#include <functional>
#include <memory>

class BuildingRole;
class FormulaEvaluator;
class StandardProfileSource;
class TQDInfoBox;
class TQDStatus;
#include "TQDProfileAdministration.h"
class VariantRole;
class VariantsRole;

// The working context of one open project: every model object of the project is created, registered and
// owned here, and so is one page adapter per adapter class. On top of the object factory it keeps the GUID
// registries of each building, the objects whose links wait for resolution, the single project-wide objects,
// receives every change of a model object (calculation flag, pending transfer, outdated result views) and
// runs the calculation requests. The kernel factory, the desktop, the navigation and the views are injected
// (ProjectContextOptions), so a project runs headless in tests and from the command line. Its services
// (the GUID index of each building, the energy sources of the current one, the consistency rules) are bases
// with headers of their own, so a caller includes the service it uses.
class TQDObjectFactory : public TKXObjectFactory,
                         public ProjectContext,
                         public ProjectGuidIndex,
                         public ProjectEnergySources,
                         public ProjectConsistency
{
    Q_OBJECT
public:
    // Create with kxCreate<TQDObjectFactory>(options); afterwards ask bSetupFailed().
    explicit TQDObjectFactory(ProjectContextOptions options, QObject *owner = nullptr);
    ~TQDObjectFactory() override;

    bool bSetupFailed() const { return m_setupFailed; }
    const ProjectContextOptions &options() const { return m_options; }
    const FormulaEvaluator *oGetFormulaEvaluator() const override { return m_formulaEvaluator.get(); }

    // The program version (four numbers separated by dots), handed on to the project general.
    void SetaProgramVersion(const QString &version);
    QString GetaProgramVersion() const { return m_programVersion; }

    // Reads the whole object tree through the reader (the project tree), applies the kinds of a new project
    // and builds the navigation. Nothing saves while the tree is read.
    using TreeReader = std::function<void(TQDObjectFactory &context)>;
    void pLoadProject(const TreeReader &readTree);
    // After the tree is read: a project of an older build (or without one) runs the upgrade steps, then
    // the project general is stamped with the running version and saved. Without a program version the
    // project stays as stored. Throws when the stored version has a fourth part that is not a number.
    void pUpgradeProject();
    // The upgrade steps the last load ran, in their order (empty when none ran).
    const QList<int> &upgradeSteps() const { return m_upgradeSteps; }
    // Runs a reader (a new variant's copied node) with the building flag set, cleared again on error.
    void pReadTree(const TreeReader &readTree);
    // Saves every variant, the project data, then the project document; false when the document failed.
    bool pSaveAll();

    // The main window's handler, called with each variant that becomes current.
    void SetOnVariantChanged(VariantChangedHandler handler);
    // Reads a new variant's contents from its copied node (the variant and its element name "Variant<n>").
    using VariantReader = std::function<void(TQDObjectFactory &context, TQDVariant *variant, const QString &elementName)>;
    // A copy of the current variant, read through the reader from the copied node; it becomes current.
    // Nil without a current variant.
    TQDVariant *pNewVariant(const VariantReader &readContents);
    // Deletes the current variant once the user confirms; the only variant of a project is kept (a project
    // without variants would reopen without its project data). True when it was deleted.
    bool pDeleteVariant();
    TQDVariants *oGetVariantsObject() const;

    // Every adapter gets its own info-text collection when it joins the context.
    void pAddAdapter(TKXBAObject *adapter) override;
    // The info texts of an adapter of this context; nil for others.
    TQDInfos *oGetAdapterInfos(const TKXBAObject *adapter) const { return m_adapterInfos.value(adapter).data(); }

    void SetoUndo(TKXToolUnRedoObject *undo) { m_undo = undo; }
    TKXToolUnRedoObject *oGetUndo() const { return m_undo.data(); }

    // What the domain objects ask of their project (ProjectContext).
    TKXObjectFactory *oGetObjectFactory() override { return this; }
    bool bBuildingTree() const override { return m_buildingTree; }
    void OnObjectModified(TKXObject *object) override;
    TQDVariant *oGetCurrentVariant() const override;
    TQDBuilding *oGetCurrentBuilding() const override;
    int iGetProjectType() const override { return GeteProjectType(0); }
    bool bCheckConsistency(TQDObject *object) override;
    void pCreateKernelObject(TQDObject *object) override;
    void pShowEvent(TQDEvent *event) override;
    void pClearEventView() override { pClearStatus(); }
    void pSelectNavigationNode(TQDObject *object) override;
    void pShowInfo(TQDInfo *info) override;

    // The navigation trees of the variants: which objects get a node, under which parent, in which order.
    // A variant's index is its place among the variants; -1 stands for the object's own variant.
    // Offers the object to the variant's tree; only objects of the navigable classes get a node, and
    // nothing happens without a tree or when the object belongs to no variant and none is named.
    void pAddToNavigation(TKXBusinessObject *object, TKXBusinessObject *parent = nullptr, int variantIndex = -1,
                          bool flag = true);
    // Fills the tree of every variant anew, in variant order.
    void pBuildNavigation();
    // Fills the tree of the variant (nil: the current one) anew, by project kind.
    void pBuildVariantNavigation(TKXBusinessObject *variant = nullptr);
    // Each zone of the list with its parts; the list's own node only with the folder.
    void pAddZonesToNavigation(TKXBusinessObject *zones, int variantIndex, bool withFolder);
    // The building's technics: generation units and circuits by their lists.
    void pAddTechnicsToNavigation(TKXBusinessObject *variant, int variantIndex);
    // The technic helper, each of its lists and the list's entries.
    void pAddTechnicHelperToNavigation(TKXBusinessObject *helper, int variantIndex);
    // The project's economic efficiency with its offers, renewals and results.
    void pAddEconomicEfficiencyToNavigation(int variantIndex);
    // The list and each of its entries; nothing for a list without entries.
    void pAddListToNavigation(TKXBusinessObject *list, int variantIndex);
    // Selects the object's node in the current variant's tree; objects without a node of their own select
    // the node of the object they belong to (a construction element its zone's folder, a generator its
    // unit, a pipe its circuit, ...).
    void pSelectNavigationNode(TKXBusinessObject *object);
    // The node of the results and of the reference building of the current variant.
    void pSelectResults();
    void pSelectRefBuilding();
    // Context help at a point of the page of the current variant's focused node.
    void pShowNavigationInfoAt(int x, int y);
    // The place of the object's own variant among the variants; -1 for an object of no variant.
    int iVariantIndexOf(const TKXDBObject *object) const;

    bool bRestoreObject(TKXUndoRecord *record) override;
    // Creates the kernel counterpart of a completed object; objects below the reference building get none
    // (the reference building itself does).
    void pCreateKernelObject(TKXBusinessObject *object);
    // The display style of every adapter and of the navigation.
    void SetiStyle(quint8 style);

    // Project-wide objects and look-ups.
    VariantsRole *oGetVariants() const;
    VariantRole *oGetCurrentVariantRole() const;
    // The building of the current variant; nil without variants or current variant.
    BuildingRole *oGetBuilding() const override;
    TKXBusinessObject *oGetProjectGeneral() const { return m_projectGeneral.data(); }
    TKXBusinessObject *oGetProjectData() const { return m_projectData.data(); }
    TKXBusinessObject *oGetEconomicEfficiency() const { return m_economicEfficiency.data(); }
    TKXBusinessObject *oGetCertificateData() const { return m_certificateData.data(); }
    // Shows the page of the project's certificate data; nothing without it.
    void pShowEnEVDialog();
    // Calculates the current variant when its calculation is due and answers whether its results may be
    // printed: always for a residential project, otherwise when the kernel's calculation ran to its end,
    // now or before. A failing calculation answers false (its messages are in the variant's list).
    bool bCalculateCurrentResults();
    // The building constructor of the modelling assistant (made at set-up, freed with the context); nil
    // when the program does not register it.
    TKXBusinessObject *oGetBuildingConstructor() const { return m_buildingConstructor.data(); }
    int GeteProjectType(int defaultValue = 0) const;
    int GeteAssistentType(int defaultValue = 0) const;
    bool bIsResidentalProject() const;
    bool bIsKernelCalculated(bool defaultValue = false) const;
    // Whether the building's last calculation ran to its end; false before its first one and after one
    // that failed (its results are then none to show, whatever the result objects still hold).
    bool bHasValidResults(const QObject *building) const;
    QString strGetKernelVersion() const;
    ProjectKernelFactory *oGetKernelFactory() const { return m_kernelFactory; }
    const StandardProfileSource &standardProfiles() const { return *m_standardProfiles; }

    // A zone joins (leaves) the GUID index of its own building.
    void pRegisterZone(TKXBusinessObject *zone) override;
    void pUnregisterZone(TKXBusinessObject *zone) override;

    // Links resolved after loading.
    void pAddUnresolvedObject(TKXBusinessObject *object) override;
    int iUnresolvedCount() const { return int(m_unresolved.size()); }
    void pResolveLinks();

    // Consistency rules (the service's check of any object beside the domain objects' one), messages,
    // results.
    using ProjectConsistency::bCheckConsistency;
    void pClearStatus();
    void pShowEvent(QObject *event);
    // The status view the context made for the project (nil when the program handed a message view over).
    TQDStatus *oGetStatus() const;
    void pRegisterResultObject(TKXBusinessObject *object);
    void pExportKernelModel(const QString &fileName);

    // The interface of the master database (nil without one); the context owns it.
    TQDDBInterfaceStammdaten *oGetMasterDataInterface() const { return m_masterData.data(); }
    TQDProfileAdministration *oGetProfileAdministration() const override { return m_profileAdministration.data(); }

    // Calculation requests.
    bool bCalculateCurrentVariant();
    bool bCalculateVariant(VariantRole *variant);
    void pCalculateAllVariants();
    void pClearResults(VariantRole *variant);
    void pCollectVariantYearResults();
    void pBeginCalculation() { m_calculating = true; }
    void pEndCalculation() { m_calculating = false; }
    bool bCalculating() const { return m_calculating; }

    // The classes whose year results the variant comparison collects, in order.
    static const char *const kYearResultClasses[3];
    // The information posted when a dwelling is asked to be calculated.
    static const QString kDwellingNotCalculatedHeader;
    static const QString kDwellingNotCalculatedMessage;
    // The information shown when a certificate is asked for without printable results.
    static const QString kResultsInvalidInstruction;
    static const QString kResultsInvalidContent;

protected:
    void pInit() override;
    void pDone() override;
    void pObjectCreated(TKXDataObject *object) override;

private:
    void pSetUp();
    void pSetUpProfileAdministration();
    void pRegisterCreated(TKXBusinessObject *object);
    // An integer property of the project general; the default without one or for a non-number.
    int iGeneralValue(const char *propertyName, int defaultValue) const;
    void pApplyNewProjectKinds();
    // The message view handed over, else the context's own status view; nil for none.
    MessageView *oMessageView() const;
    void pRefreshResultViews();
    void pSetViewsOutdated(bool outdated);
    // The upgrading offers of the economic efficiency (nil without them) and their entries per variant.
    TKXDBObject *oGetUpgradingOffers() const;
    void pAddUpgradingOffer(const QString &variantGUID);
    void pRemoveUpgradingOffer(const QString &variantGUID);
    // The variant at the index among the variants when its tree exists; nil otherwise.
    TKXBusinessObject *oNavigationVariant(int variantIndex) const;
    // The object a selection of the object selects: itself, its owner's node, or nil for none.
    TKXBusinessObject *oNavigationTarget(TKXBusinessObject *object) const;
    // The first object of exactly the class that belongs to the current variant, else the first of none.
    TKXBusinessObject *oFirstOfClassForCurrentVariant(const char *className) const;

    ProjectContextOptions m_options;
    bool m_buildingTree = false;
    bool m_calculating = false;
    bool m_setupFailed = true;
    QString m_programVersion;
    // The buildings whose last calculation ran to its end.
    QList<QPointer<QObject>> m_validResults;
    QList<int> m_upgradeSteps;
    VariantChangedHandler m_onVariantChanged;
    QHash<const TKXBAObject *, QPointer<TQDInfos>> m_adapterInfos;
    ProjectKernelFactory *m_kernelFactory = nullptr;
    std::unique_ptr<ProjectKernelFactory> m_ownKernelFactory;
    std::unique_ptr<StandardProfileSource> m_standardProfiles;
    std::unique_ptr<FormulaEvaluator> m_formulaEvaluator;
    QPointer<TQDDBInterfaceStammdaten> m_masterData;
    QPointer<TQDProfileAdministration> m_profileAdministration;
    QPointer<TKXToolUnRedoObject> m_undo;
    QPointer<TKXBusinessObject> m_variants;
    QPointer<TKXBusinessObject> m_projectGeneral;
    QPointer<TKXBusinessObject> m_projectData;
    QPointer<TKXBusinessObject> m_economicEfficiency;
    QPointer<TKXBusinessObject> m_certificateData;
    QPointer<TKXBusinessObject> m_buildingConstructor;
    QPointer<TQDStatus> m_status;
    QPointer<TQDInfoBox> m_infoBox;
    QList<QPointer<TKXBusinessObject>> m_unresolved;
    // Place of each object in m_unresolved, so that adding one is a keyed look-up.
    QHash<const TKXBusinessObject *, qsizetype> m_unresolvedIndex;
    // The variants whose tree exists, in order of creation.
    QList<QPointer<TKXBusinessObject>> m_navigationVariants;
    // The desktop hid the commands that projects of kinds 3 to 5 do not use.
    bool m_kindCommandsHidden = false;
};
