#pragma once

#include "ProgramHooks.h"
#include "ProgramSettings.h"
#include "ProjectServices.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <initializer_list>
#include <memory>

class DesktopConventions;
class EnergyCertificateCommands;
class ForeignWindowDestruction;
class IdleQueue;
class IniFile;
class MasterDatabaseCommands;
class OnlineImportCommands;
class PageView;
class ProjectFileCommands;
class ProjectAnalysisCommands;
class ProjectReportCommands;
class QActionGroup;
class QDockWidget;
class QLabel;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QToolButton;
enum class CommandId;
enum class ReportId;
class SupportToolCommands;
class TFormQDGuiBasicSplash;
class TFrameWelcome;
class TmSysTas;
class TQDProjectContainer;
class TQDProjects;
class TQDVariant;
class TXMLProjectDB18599;
class VariantCommands;

// The program's only main window and the owner of every program-wide object. bCreate sets them up in a
// fixed order; closing saves the settings and frees them in a fixed order, the kernel factory last.
// One project is open at a time (container, project document, object factory); the window is its desktop:
// the pages of the project live in the window's areas.
class TFormmZuzAre : public QMainWindow, public DesktopHost
{
    Q_OBJECT
public:
    static constexpr int MinimumWidth = 1000;
    static constexpr int MinimumHeight = 705;

    explicit TFormmZuzAre(const ProgramFolders &folders, MainWindowHooks hooks = {},
                          const QStringList &arguments = {}, QWidget *parent = nullptr);
    ~TFormmZuzAre() override;

    // The program-wide set-up. False when start-up must end (missing language file, master database
    // unreachable); the dialogs saying why have been shown then.
    bool bCreate();
    // The splash shown by start-up; the window refreshes it while it works and frees it when first shown.
    void pTakeOverSplash(TFormQDGuiBasicSplash *splash);

    static QString GetProgramVersion();
    QString GetKernelVersion() const;
    QString GetMasterDBPath() const;
    void LoadDockLayout();
    void SaveDockLayout();

    void pEnableSave();
    bool bSaveEnabled() const;
    // Asks whether to save unsaved changes (Yes saves); false exactly when Cancel was chosen.
    bool QuerySaveChanges(bool withCancel);
    void AddRecentFile(const QString &caption, const QString &fullPath);
    QStringList recentFiles() const;
    // An argument from the command line or forwarded by a second start.
    void ProcessCommandLine(const QString &argument);
    // An argument a later start handed over: the window comes to the front, and the argument is processed
    // once no dialog, menu or long operation is open, in the order the arguments came.
    void pTakeHandedOver(const QString &argument);
    // Handed-over arguments and desktop requests that wait for such a moment.
    int iWaitingRequests() const;
    void pLockUpdate(bool lock);
    // Brings the window to the front, restored when it was minimised.
    void pActivate();
    // Ends the program as "Beenden" does, but asks nothing and saves no project: the desktop or a terminal
    // asked it to end (SIGTERM, SIGINT). Settings and the dock layout are written, the master database is
    // detached. A dialog open at that moment is closed, and the window closes in its destructor, once the
    // dialog's caller has returned.
    void pEndWithoutQuestion();
    // The end on a signal (SIGTERM, SIGINT) with a project of any size open, or while the start is given up:
    // the settings and the dock layout are written (as far as a start given up has read them), the open
    // project's file and lock are let go (the file stays as last saved, nothing is asked) and the master
    // database is detached; nothing else is freed, as the process ends right after
    // (TerminationSignals::pEndProcessNow), in whatever dialog it is.
    void pLetGoOnSignal();
    // A request to end while bCreate runs: a dialog open now is closed and bCreate answers false.
    void pAbortCreation();
    // Closes the dialog (or menu) open now, answered as by its close box; false when none is open.
    static bool bCloseOpenDialog();
    // The "Über..." box: the splash with its close button.
    void pShowAbout();

    // The style command: applies style 0..6 and remembers it; other numbers are ignored.
    void pSetStyle(int style);
    int iStyle() const { return m_style; }
    // The language command: remembered for the next start, nothing changes now.
    void pSetLanguage(int index);
    const QString &languageCode() const { return m_context.languageCode; }
    int iLanguageIndex() const { return m_context.languageIndex; }

    const ProgramFolders &folders() const { return m_context.folders; }
    const QString &projectFolder() const { return m_projectFolder; }
    QWidget *pageHost() const;   // AdvPanel_Main
    QString strTempProjectFile() const { return folders().tempProjectFile(); }

    // The project life cycle. An empty file name opens a new project (the temporary project file); the
    // kinds are stored in a new project's general settings when not 0.
    void pOpenProject(const QString &fileName, int projectType, QObject *storedProject, int zoneCountType,
                      int assistantType);
    void pLoadProjectFile(const QString &fileName);
    // Opens a project stored in the master database from its record (read with its project text).
    void pLoadProjectDB(QObject *storedProject);
    void CloseProjectData();
    void EnableProjectCommands(bool enabled);
    void UpdateProjectCaption();
    void ShowWelcome();
    void OnWelcomeNewProject(QObject *sender, int projectKind, int zoneCountKind, int assistantKind);
    void OnWelcomeOpenProject(QObject *sender, const QString &fileName);
    void OnVariantChanged(TQDVariant *variant);
    void pUpdateGeoAssistantButtons() override;
    // "Speichern" and "Speichern als"; each answers whether the project file was written.
    bool pSaveProject();
    bool pSaveProjectAs();
    // The list of stored projects; nil when the program has none.
    TQDProjects *oGetProjectList() const;
    // "Projekt schließen" and "Neu": false when the user cancelled.
    bool pCloseProject();
    // Ctrl+N: an open project is closed for the start page; on the start page the new project is made.
    void pNewProjectByKey();
    void pOpenProjectFromDialog();
    // A path that is no file (nothing, a folder, a pipe, a device) is named in a message: true then.
    bool bRefusedAsNoFile(const QString &fileName);
    // "-CREATE:" on the command line: a new project from the data file, saved under the file it names
    // (TFormmZuzAreDatabase.cpp). True when the argument asked for it.
    bool bCreateProjectFromCommandLine(const QString &argument);

    // The open project; nil without one.
    TQDObjectFactory *oGetObjectFactory() const { return m_factory; }
    TQDProjectContainer *oGetContainer() const { return m_container; }
    TXMLProjectDB18599 *oGetProjectDatabase() const { return m_projectDB; }
    TFrameWelcome *oGetWelcome() const { return m_welcome; }
    const QString &strDialogFolder() const { return m_dialogFolder; }

    // DesktopHost.
    QObject *oGetMainWindow() override { return this; }
    QObject *oGetArea(const QString &componentName) override;
    void pRegisterAdapters(TQDObjectFactory *context) override;
    void pHideImportAndReportCommands() override;
    void pSetBusy(bool busy) override;
    QAction *command(const QString &name) const;
    // The item of the command's row in the command table (CommandKinds); nil before it is added.
    QAction *command(CommandId id) const;
    // Start-up has ended early; the message loop must not run.
    bool bTerminating() const { return m_terminating; }

    // The commands that hand their work to the project, the catalogues, the desktop and the modelling
    // assistant live in TFormmZuzAreCommands.cpp.
    // "LumoraAssistent" shows the modelling assistant's page, made by the registered maker in the given
    // window for the open project (its adapter reference); the command stays disabled while none is
    // registered.
    using AssistantPageMaker = std::function<PageView *(QWidget *window, TQDObjectFactory *context)>;
    static void pRegisterAssistantPage(AssistantPageMaker maker);
    // The keyboard state read when "Allgemein" opens (the desktop's own by default).
    void SetKeyboardState(std::function<Qt::KeyboardModifiers()> state);
    // Ctrl+M: the zone values of the current building as a ";"-separated text file.
    void pWriteZoneTable();

    // The key navigation of the input pages; nil before creation and after close.
    TmSysTas *oGetKeyNavigation() const { return m_keys; }

signals:
    // The window has been shown for the first time: forwarded arguments may now be processed.
    void firstShown();
    // The master database is attached: its client has put handlers of its own on the termination signals.
    void masterDatabaseAttached();
    void commandLineArrived(const QString &argument);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Layout of the window (TFormmZuzAreLayout.cpp).
    void pBuildLayout();
    void pBuildRibbon();
    // A page of the ribbon, its groups in a row.
    QWidget *oAddRibbonPage(const QString &caption);
    void pBuildProjectRibbonPage(QWidget *project);
    // The project group with its general menu.
    void pAddProjectGroup(QWidget *project);
    void pAddViewAndHelpGroups(QWidget *project);
    void pAddVariantAndCalculationGroups(QWidget *project);
    void pAddImportAndReportGroups(QWidget *project);
    void pBuildSettingsRibbonPage(QWidget *settings);
    void pBuildDocks();
    QToolBar *oAddToolBar(QWidget *page, const QString &caption, const QString &name = {});
    // The item of the command's row placed on the tool bar, in the menu (the window carrying its key) or
    // on the window itself (a key of its own). The layout places ids alone: the row gives the item all it
    // holds (oPlaceCommand).
    QAction *oAddCommand(QToolBar *bar, CommandId id);
    QAction *oAddCommandItem(QMenu *menu, CommandId id);
    QAction *oAddWindowCommand(CommandId id);
    // Gives the item what the command's row holds (caption, object name, icon, check mark, key, tool tip)
    // and lists it among the items enabled while a project is open, or while none is, as the row says.
    QAction *oPlaceCommand(QAction *item, CommandId id);
    // A menu of the commands' items, in that order.
    QMenu *oCommandMenu(const QString &title, QWidget *parent, std::initializer_list<CommandId> items);
    // The one way a command gets what it does: the handler runs when the command's item is triggered. Each
    // command has one handler, registered once its item is placed; a handler for an item that is not there
    // is logged as a fault ("kx.shell.command"), as is a second one.
    void pOnCommand(CommandId id, std::function<void()> handler);
    // Logs every row of the command table that no menu, bar or key of the window places, or whose item has
    // no handler ("kx.shell.command"): the tests fail on each.
    void pCheckCommands() const;
    QToolButton *oAddDropDown(QToolBar *bar, const QString &caption, QMenu *menu, const QString &name = {},
                              int icon = -1);
    // The menu item of a report, captioned and named by its row of the report table, running the report.
    QAction *oAddReportItem(QMenu *menu, ReportId report);

    void pRefreshSplash();
    void pApplyStyle(int style);
    void pApplyGeometry(const IniFile &ini);
    // The window as the start placed it, made to lie inside its screen's free area with the real frame.
    void pFitFrameIntoScreen();
    void pApplyDockLayout();
    // The info area's width that shows its tab captions whole where the window has room for it, else 0.
    int iRightWidthForTabs() const;
    // The navigation's width that shows the entries of its tree whole, within a share of the window; 0
    // without a tree.
    int iNavigationWidthForTree() const;
    void pSetRightVisible(bool visible);
    void pSetBottomVisible(bool visible);
    void pToggleMode();
    // A shown window of the program was destroyed from outside: the main window's loss counts as the
    // request to close it, a dialog's as its cancel.
    void pOnWindowDestroyed(QWidget *window);
    void pCloseLostWindow();
    bool bOpenMasterDatabase();
    void pCreateStep(ProgramObjectHook &hook, bool &created);
    void pCloseProgram(bool writeSettings);
    void pWriteSettingsOnClose();
    static void pFreeStep(ProgramObjectHook &hook, bool &created);
    void pFreeSplash();
    void pAddRecentItem(const QString &caption, const QString &fullPath, QAction *before);
    void pOpenRecentFile(QAction *item);
    void pSetModeButton(bool certificate);
    void pShowWorkingArea(bool show);
    void pFreeProjectObjects();
    TQDVariant *oCurrentVariant() const;
    // TFormmZuzAreCommands.cpp.
    void pConnectCommands();
    void pOpenDocument(const QString &relativePath);
    void pShowCatalogue(int catalogue);
    void pShowEnergySources();
    void pSetInfoBoxEditable();
    void pShowAssistant();
    void pTransferAssistant();
    void pToggleAssistantLock();
    void pUpdateSupportMenus();
    // The command groups below wired to their items (TFormmZuzAreSupport.cpp, TFormmZuzAreCertificate.cpp).
    void pConnectProjectCommands();
    void pConnectSupportCommands();
    void pConnectCertificateCommands();

    MainWindowHooks m_hooks;
    ProgramContext m_context;
    QStringList m_arguments;
    QString m_projectFolder;
    QPointer<TFormQDGuiBasicSplash> m_splash;
    int m_style = 0;
    DockLayout m_dock;
    int m_autoRight = 0;   // the info area's width fitted to its tabs at this start (0: none)
    int m_autoNavigation = 0;   // the navigation's width fitted to its tree at this start (0: none)
    static constexpr int NavigationShare = 5;   // the navigation takes at most this part of the window
    bool m_shownOnce = false;
    // The bottom area's height as the user or the start last chose it; a smaller window squeezes the area,
    // a larger one gives it back up to this height.
    int m_bottomWanted = 0;
    QSize m_laidOutSize;   // the window's size when its areas were last laid out for it
    bool m_bottomRefitting = false;
    QSize m_placedSize;   // the size the start gave the window, fitted into the screen
    QSize m_assistantSize;   // the modelling assistant's window as the user last left it (none: not opened yet)
    // Milliseconds after the first show by which a window manager has framed the window.
    static constexpr int FrameArrives = 500;
    bool m_closed = false;
    bool m_terminating = false;
    bool m_settingsRead = false;   // bCreate has read the settings that the close writes back
    bool m_ending = false;   // pEndWithoutQuestion: closes without a question
    IdleQueue *m_fromOutside = nullptr;
    ForeignWindowDestruction *m_destroyWatch = nullptr;

    struct Created
    {
        bool errorReporter = false, language = false, undoStacks = false, masterDatabase = false,
             resultTemplates = false, catalogueFactory = false, kernelFactory = false;
    } m_created;

    // Widgets named as the window's components.
    QTabWidget *m_ribbon = nullptr;
    QStackedWidget *m_central = nullptr;
    QWidget *m_panelMain = nullptr;
    QDockWidget *m_navigation = nullptr;
    QDockWidget *m_rightDock = nullptr;
    QDockWidget *m_bottomDock = nullptr;
    QTabWidget *m_rightPager = nullptr;
    QTabWidget *m_bottomPager = nullptr;
    QLabel *m_statusProject = nullptr;
    QMenu *m_recentMenu = nullptr;
    QMenu *m_styleMenu = nullptr;
    QToolButton *m_styleButton = nullptr;
    QActionGroup *m_styleGroup = nullptr;
    QActionGroup *m_languageGroup = nullptr;
    QAction *m_save = nullptr;
    QAction *m_rightVisible = nullptr;
    QAction *m_bottomVisible = nullptr;
    QAction *m_mode = nullptr;
    QAction *m_helpNonResidential = nullptr;
    QAction *m_helpResidential = nullptr;
    QAction *m_variantDelete = nullptr;
    QAction *m_mainVariant = nullptr;
    QToolBar *m_geoBar = nullptr;
    QList<CommandId> m_handledCommands;   // the commands whose handler is registered
    std::function<Qt::KeyboardModifiers()> m_keyboardState;
    // Enabled with an open project / only without one.
    QList<QObject *> m_projectCommands;
    QList<QObject *> m_noProjectCommands;
    // Hidden again when a project closes (the consumption edition's bars and help items).
    QList<QToolBar *> m_hiddenAtClose;
    QList<QAction *> m_hiddenItemsAtClose;
    QList<QToolBar *> m_hiddenAtShow;
    QList<QAction *> m_hiddenItemsAtShow;

    // The open project.
    TQDProjectContainer *m_container = nullptr;
    TXMLProjectDB18599 *m_projectDB = nullptr;
    TQDObjectFactory *m_factory = nullptr;
    ProjectKernelFactory *m_kernelFactory = nullptr;
    TFrameWelcome *m_welcome = nullptr;
    QString m_dialogFolder;
    TmSysTas *m_keys = nullptr;
    DesktopConventions *m_conventions = nullptr;
    // The command groups, made with the window; each reads the open project from the members above when
    // one of its commands runs.
    MasterDatabaseCommands *m_databaseCommands = nullptr;
    ProjectReportCommands *m_reportCommands = nullptr;
    OnlineImportCommands *m_onlineImport = nullptr;
    SupportToolCommands *m_supportTools = nullptr;
    ProjectAnalysisCommands *m_analyses = nullptr;
    EnergyCertificateCommands *m_certificateCommands = nullptr;
    VariantCommands *m_variantCommands = nullptr;
    ProjectFileCommands *m_fileCommands = nullptr;
};
