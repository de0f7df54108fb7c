#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

class QObject;
class StandardProfileSource;
class TKXBusinessObject;
class TKXDatabase;
class TKXLanguageObject;
class TQDObjectFactory;
class TXMLProjectDB18599;

namespace din18599 {
class BuildingModel;
}

// What the project context needs of the world outside the model. The desktop hands real services over;
// tests and the command line hand fakes or nothing, so a whole project runs without a main window.

// The kernel factory as the project context uses it: one transfer object per calculable model object, the
// calculation of one building, the diagnostic export.
class ProjectKernelFactory
{
public:
    virtual ~ProjectKernelFactory() = default;
    // Binds the factory to a project context; nil unbinds it when the project closes.
    virtual void pSetProject(TQDObjectFactory *context) = 0;
    // Creates the kernel counterpart of a completed model object (nothing for classes without one).
    virtual void CreateKernelObject(TKXBusinessObject *object) = 0;
    // Transfers the building's pending objects, runs the kernel and reads the results; raises on failure,
    // and then the building keeps its calculation flag.
    virtual void CalculateBuilding(TKXBusinessObject *building) = 0;
    virtual void ExportKernelModel(const QString &basePath) = 0;
    // True once a run reached its end.
    virtual bool bCalculated() const = 0;
    // False when the last run had to leave something out (the kernel posted an error): its results are
    // shown, but the calculation did not succeed.
    virtual bool bLastRunValid() const { return true; }
    virtual QString strGetKernelVersion() const = 0;
    // Frees every transfer object when the project closes (the program's factory outlives the project).
    virtual void pClearKernelObjects() {}
    // The kernel's model of the current building; nil without one (or without a kernel).
    virtual din18599::BuildingModel *oGetKernelBuilding() const { return nullptr; }
};

// Raised by a kernel factory that cannot start its kernel (not installed, wrong version): the project
// context tells the user that the kernel is not installed correctly.
class KernelStartError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The navigation trees of the variants, one on each variant's tab. The project context decides which
// objects get a node, under which parent and in which order (TQDObjectFactory::pBuildVariantNavigation);
// a tree only shows the nodes it is given and the page of the node in focus. A tree is named by its variant.
class ProjectNavigation
{
public:
    virtual ~ProjectNavigation() = default;
    // The tree of a new variant; the navigation removes it when the variant goes.
    virtual void pAddVariantNavigation(TKXBusinessObject *variant) {}
    // The variant's tree and its page go when the variant is deleted.
    virtual void pRemoveVariantNavigation(TKXBusinessObject *variant) {}
    // Empties the variant's tree.
    virtual void pClearNavigation(TKXBusinessObject *variant) = 0;
    // Adds a node for the object to the variant's tree: below the node of the parent object, or of its
    // nearest ancestor that has one; without a parent below the nearest ancestor of the object itself that
    // has a node; at top level when none has. The flag goes with the node.
    virtual void pAddNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object,
                                    TKXBusinessObject *parent, bool flag) = 0;
    // Selects the object's node in the variant's tree and shows its page again; nothing when it has none.
    virtual void pSelectNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object) = 0;
    // Hands a point to the page of the object in focus in the variant's tree (context help).
    virtual void pShowInfoAt(TKXBusinessObject *variant, int x, int y) {}
    virtual void pSetStyle(quint8 style) {}
    // Shows again (or hides) the page of the node focused in the variant's tree; nothing without a tree.
    virtual void pShowFocusedPage(TKXBusinessObject *variant, bool show) {}
    // The object whose page the variant's tree shows now; nil for none.
    virtual TKXBusinessObject *oGetShownObject(TKXBusinessObject *variant) { return nullptr; }
};

// The docked result views that a calculation refreshes and a change marks outdated.
class ResultViews
{
public:
    virtual ~ResultViews() = default;
    virtual void pRefreshResultInspector() = 0;
    virtual void pRefreshVariantResults() = 0;
    virtual void pRefreshResultDiagram() = 0;
    // True after any model change, false after a calculation.
    virtual void pSetResultViewsOutdated(bool outdated) = 0;
    // The result inspector lists the result objects of the variant that became current.
    virtual void pShowResultObjects(const QList<TKXBusinessObject *> &objects) {}
    // Binds the views to a project context once its adapters exist; nil unbinds them when it closes.
    virtual void pSetProject(TQDObjectFactory *context) {}
};

// The docked message view: one message at a time, or emptied.
class MessageView
{
public:
    virtual ~MessageView() = default;
    virtual void pClearEvents() = 0;
    virtual void pShowEvent(QObject *event) = 0;
};

// The docked info box: shows an info text (nil: none).
class InfoBoxView
{
public:
    virtual ~InfoBoxView() = default;
    virtual void pShowInfo(QObject *info) = 0;
};

// The main window's areas in which the page adapters live; nil areas leave adapters without a host.
class DesktopHost
{
public:
    virtual ~DesktopHost() = default;
    virtual QObject *oGetMainWindow() = 0;
    // "AdvPanel_Main", "AdvPanel_Navigation", "AdvOfficePage_Status", ... by component name.
    virtual QObject *oGetArea(const QString &componentName) = 0;
    // Registers the page adapters of the program in their areas (the widget libraries know them).
    virtual void pRegisterAdapters(TQDObjectFactory *context) {}
    // Hides what projects of kinds 3 to 5 do not use: the tool bars "AdvToolBar_Import" and
    // "AdvToolBar_ReportsQueltoVerbrauch" and the menu items "BMVBS" and "HilfeAnleitung1".
    virtual void pHideImportAndReportCommands() {}
    // The geometry-assistant bar follows the current variant's assistant project again: its lock and
    // whether it holds changes not yet taken over.
    virtual void pUpdateGeoAssistantButtons() {}
    // The hourglass on (true) and back to normal (false), always in pairs; see DesktopBusy.
    virtual void pSetBusy(bool busy) {}
};

// The desktop's hourglass for as long as it lives, the normal cursor again however the step ends; nothing
// without a desktop.
class DesktopBusy
{
public:
    explicit DesktopBusy(DesktopHost *desktop) : m_desktop(desktop)
    {
        if (m_desktop)
            m_desktop->pSetBusy(true);
    }
    ~DesktopBusy()
    {
        if (m_desktop)
            m_desktop->pSetBusy(false);
    }
    DesktopBusy(const DesktopBusy &) = delete;
    DesktopBusy &operator=(const DesktopBusy &) = delete;

private:
    DesktopHost *m_desktop;
};

// The kinds a new project is created with; 0 keeps what the document holds. Named, because callers have
// given them in different orders.
struct NewProjectKinds
{
    quint8 projectType = 0;
    quint8 assistantType = 0;
    quint8 zoneCountType = 0;
};

// Everything a project context is created with. Only the project database is required.
class CatalogueFactory;

struct ProjectContextOptions
{
    TXMLProjectDB18599 *projectDatabase = nullptr;
    NewProjectKinds newProject;
    TKXDatabase *masterDatabase = nullptr;
    TKXLanguageObject *language = nullptr;
    // The calculation kernel's data folder (standard usage profiles, climate); empty: no standard profiles.
    QString dataFolder;
    // Reads the standard usage profiles of the data folder and raises when they cannot be read (a folder
    // that was named but does not hold them is a broken installation). The bridge library offers
    // StandardProfiles::pLoadFrom; without it the context has no standard profiles.
    std::function<std::unique_ptr<StandardProfileSource>(const QString &dataFolder)> loadStandardProfiles;
    // A kernel factory handed over by the program (not owned) ...
    ProjectKernelFactory *kernelFactory = nullptr;
    // ... or made here when none is handed over (owned by the context).
    std::function<std::unique_ptr<ProjectKernelFactory>(const QString &dataFolder, TQDObjectFactory *context)>
        makeKernelFactory;
    DesktopHost *desktop = nullptr;
    ProjectNavigation *navigation = nullptr;
    ResultViews *resultViews = nullptr;
    MessageView *messageView = nullptr;
    InfoBoxView *infoBox = nullptr;
    // The running program's version (four numbers separated by dots, the last the build), as
    // TQDObjectFactory::SetaProgramVersion would set it; empty: projects are neither upgraded nor stamped.
    QString programVersion;
    // The program's name (title of its own dialogs) and the support address named to the user.
    QString applicationName = QStringLiteral("Kaltrex18599");
    QString supportAddress = QStringLiteral("support@kaltrex18599.de");
    // Makes the catalogue factory for one chooser request (nil or empty: no catalogue, nothing is chosen).
    std::function<std::unique_ptr<CatalogueFactory>(TQDObjectFactory *context)> makeCatalogueFactory;
};
