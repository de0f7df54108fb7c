#pragma once

#include "TQDObject.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>

class QIODevice;
class TQDObjectFactory;
class TXMLProjectDB18599;
struct ProjectContextOptions;

// Turns the project document into the tree of model objects: for each node path it knows which class to
// create below which parent and in which order, and which objects resolve their GUID links afterwards. A
// short-lived worker: made on the project interface, bound to the project context, used once and freed.
//
// Classes are named by text and found in the class registry, so the classes of libraries registered later
// are created as soon as they register; until then their steps are skipped and their nodes stay untouched
// in the document.
class TQDProjectTree : public TQDObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDProjectTree(QObject *owner = nullptr);

    // Binds the tree to the context whose objects it makes and whose project interface it reads.
    void pBind(TQDObjectFactory *context);

    // The whole project (residential flag for the buildings read).
    void pLoadVariants(bool residential);
    // The assistant part, the building and the reference building of a variant whose node exists.
    void pLoadVariantContents(TKXBusinessObject *variant, const QString &elementName);

    // Inherited, then "ZonesInterrelation" and "aMainVariant": values of the parent element, not children.
    void pRemoveIdentityValues(NameValueList &lines) const override;

    // The child names of a node: element names only, without the node's own values.
    QStringList strChildNames(const QString &path) const;

    // The status view's messages about objects left out on reading ("%1" the element's or circuit's name).
    static const QString kLeftOutHeader;
    static const QString kLeftOutElement;
    static const QString kLeftOutUnitLink;

    // Container path of a list class ("%1" variant, "%2" building, "%3" element name); empty for others.
    static QString strGetContainerPath(const QString &className);
    // Child class and child path of a list class; both left unchanged for other classes.
    static void pGetChildClassAndPath(const QString &listClass, QString &childClass, QString &childPath);
    // The generator-type class of a generation type (taken modulo 128); empty above 16.
    static QString strGeneratorTypeClass(int generationType);

    // The steps.
    void pLoadVariant(const QString &elementName);
    void pLoadProjectGeneral();
    void pLoadConsumptionSurvey(TKXDBObject *parent);
    void pLoadAssistant(TKXBusinessObject *variant, const QString &elementName);
    void pLoadBuilding(TKXBusinessObject *variant, const QString &elementName, bool reference);
    void pLoadProjectCatalogues(TKXBusinessObject *building);
    void pLoadConstructionLayers(TKXDBObject *owner, const QString &path);
    void pLoadProfileLists(TKXBusinessObject *building);
    void pLoadProfiles(const QString &path, TKXDBObject *list);
    void pLoadEnergySources(TKXBusinessObject *building);
    void pLoadConstructionElements(TKXBusinessObject *building);
    // Takes out the building's construction elements that no zone bounds and no zone's list holds (left by
    // a deleted zone or element), each with a message in its variant's status view.
    void pLeaveOutOwnerlessElements(TKXBusinessObject *building);
    // Takes out the links of the building's circuits to units no longer in it (left by a deleted unit).
    void pLeaveOutLinksToDeletedUnits(TKXBusinessObject *building);
    void pLoadZones(TKXBusinessObject *building);
    void pLoadZone(TKXDBObject *zones, const QString &zonePath);
    void pLoadZoneLinks(TKXBusinessObject *zone, const QString &conditionPath);
    void pLoadLighteningDomains(TKXBusinessObject *holder);
    void pLoadTechnicHelper(TKXBusinessObject *building);
    void pLoadTechnics(TKXBusinessObject *building);
    // Residential projects: the simple geometry and the summarised elements of each zone, the technic
    // configuration of the building (nothing for other kinds, or while those classes are not registered).
    void pLoadResidentialZone(TKXBusinessObject *zone, const QString &zonePath);
    void pLoadResidentialTechnics(TKXBusinessObject *technic, const QString &technicsPath);
    // One object of the class for each child element at the path (or each of the names given), in
    // document order; each object made is handed to the step, when there is one.
    void pCreateEach(const char *className, const QString &path, TKXDBObject *list);
    void pCreateEach(const QString &className, const QString &path, TKXDBObject *list, const QStringList &names,
                     const std::function<void(TKXBusinessObject *)> &step = {});
    // The list of the class at its container path, below the container, with one object of its child class
    // for each child element (each handed to the step); a list without entries is not made.
    void pLoadListOf(TKXBusinessObject *container, const QString &listClass,
                     const std::function<void(TKXBusinessObject *)> &step);
    void pLoadCircuitList(TKXBusinessObject *container, const QString &listClass);
    void pLoadDistributions(TKXBusinessObject *circuit);
    void pLoadPipes(TKXBusinessObject *distribution);
    void pLoadPumps(TKXBusinessObject *distribution);
    void pLoadEmissions(TKXBusinessObject *circuit);
    void pLoadCircuitLinks(TKXBusinessObject *circuit);
    void pLoadGUList(TKXBusinessObject *container, const QString &listClass);
    void pLoadGU(TKXBusinessObject *unit);
    void pLoadResults(TKXBusinessObject *building);
    void pLoadSummerProtection(TKXBusinessObject *building);
    void pLoadEconomicEfficiency(TKXBusinessObject *variant);
    void pLoadChildElements(TKXBusinessObject *list);

    // Reads the whole project of the context through a tree, freed afterwards also on error; for
    // TQDObjectFactory::pLoadProject. A document without a variant raises kNoVariant.
    static void pReadProject(TQDObjectFactory &context);
    static const QString kNoVariant;
    // Reads a new variant's copied node through a tree; for TQDObjectFactory::pNewVariant.
    static void pReadVariantContents(TQDObjectFactory &context, TQDVariant *variant, const QString &elementName);
    // Reads a project construction's layers again from the document (after an editing session that saved
    // nothing): the construction's layers are freed and read through a tree of its project context.
    static void pReloadConstructionLayers(TKXBusinessObject *construction);

protected:
    void pInit() override;

private:
    // An object of class T (a class the model links) through the context. An object that cannot be made
    // raises the reason (EKXException): the document is damaged.
    template <class T>
    T *oCreate(const QString &path, TKXDBObject *parent)
    {
        return qobject_cast<T *>(oCreateOf(&T::staticMetaObject, path, parent));
    }
    TKXBusinessObject *oCreateOf(const QMetaObject *meta, const QString &path, TKXDBObject *parent);
    // An object of the named class, for classes of the libraries above the model and the classes a table
    // of the document names; nil when the class is not registered. Raises as oCreate<T>.
    TKXBusinessObject *oCreate(const char *className, const QString &path, TKXDBObject *parent);
    TKXBusinessObject *oCreate(const QString &className, const QString &path, TKXDBObject *parent);
    TKXBusinessObject *oCreated(TKXDataObject *object) const;
    // The child of exactly the named class; nil when none.
    static TKXBusinessObject *oChildOfClass(const TKXDBObject *parent, const char *className);
    void pAddUnresolved(TKXBusinessObject *object);
    // The list child of exactly the class, given its path and read; nil when the object has none.
    TKXBusinessObject *oReadChildList(TKXBusinessObject *owner, const char *className, const QString &path);
    // Area and volume calculators of an owner: the list at the path (old and current names; no old name when
    // empty) and its rows.
    void pLoadCalculator(TKXBusinessObject *owner, const char *listClass, const char *rowClass,
                         const QString &path, const QString &oldPath);
    void pLoadConstructionElement(TKXDBObject *parent, const QString &path);
    void pLoadEconomicChildren(TKXBusinessObject *list, const QString &childClass);
    QString strBuildingName() const { return m_reference ? QStringLiteral("RefBuilding") : QStringLiteral("Building"); }
    QString strBuildingPath() const;
    QString strContainerPath(const QString &className, const QString &element = QString()) const;
    bool bOldProfileLocations() const;

    QPointer<TQDObjectFactory> m_context;
    QString m_text;
    bool m_residential = false;
    // The project general this tree created (nil when it existed already).
    QPointer<TKXBusinessObject> m_createdGeneral;
    // Decided once when the project general is read: the document keeps its profile lists at the old
    // project-wide places.
    bool m_oldProfiles = false;
    // The variant read now: its element name and whether the reference building is read.
    QString m_variantName;
    bool m_reference = false;
    // The classes named by the reading steps, looked up once per binding to a context (a tree reads once):
    // the names are the steps' own texts.
    QHash<const char *, const QMetaObject *> m_classes;
};

// A project opened headless from its document's stream: the document parsed, the project context made on
// it, the object tree read and its links resolved. Frees what it made, the context first.
class OpenedProject
{
public:
    OpenedProject() = default;
    OpenedProject(const OpenedProject &) = delete;
    OpenedProject &operator=(const OpenedProject &) = delete;
    ~OpenedProject();

    // Throws EKXException with "Das Projekt kann nicht geöffnet werden: <cause>" when the document cannot be
    // parsed or read; nothing made on the way is left behind then.
    static std::unique_ptr<OpenedProject> open(QIODevice *stream, ProjectContextOptions options);

    static const QString kOpenFailed;

    TXMLProjectDB18599 *document = nullptr;
    TQDObjectFactory *context = nullptr;
};
