// The window's layout: the ribbon with its commands, the page area, the dock areas and the status bar.
// Every component carries its name as objectName, which captions, info texts and tests find it by.
#include "CommandKinds.h"
#include "DisplayStyles.h"
#include "ProjectReportCommands.h"
#include "ReportKinds.h"
#include "TFormmZuzAre.h"
#include "TabCaptions.h"

#include <QActionGroup>
#include <QDockWidget>
#include <QFrame>
#include <QStyle>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QLoggingCategory>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// Where a command that is not whole is logged: an id without its row, a row no menu, bar or key of the
// window places, a row without its handler or with two, a handler for an item that is not there.
Q_LOGGING_CATEGORY(lcCommand, "kx.shell.command")

QWidget *oNamedWidget(const QString &name, QWidget *parent)
{
    // The parent owns the widget, so callers may drop the returned pointer, as pBuildLayout does
    // with "AdvPanelMainFrame". The name is what other code finds the bare widget by.
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

// The submenu and its item in the menu above carry the same name.
QMenu *oNamed(QMenu *menu, const QString &name)
{
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
}

// The menu belongs to its parent but is not shown in it yet: the caller still has to insert it
// with addMenu, or hang it on a drop-down button.
QMenu *oNamedMenu(const QString &title, QWidget *parent, const QString &name)
{
    return oNamed(new QMenu(title, parent), name);
}

} // namespace

// Meant to run once per window, before handlers are connected: pOnCommand looks up items that
// exist only after pBuildRibbon. A second run would create the widgets anew and append to the
// lists of project commands and hidden bars again.
void TFormmZuzAre::pBuildLayout()
{
    pBuildRibbon();

    // The page area: the object factory places the desktop pages into AdvPanel_Main; the start page takes
    // the same place while no project is open.
    m_central = new QStackedWidget(this);
    m_central->setObjectName(QStringLiteral("CentralArea"));
    m_panelMain = oNamedWidget(QStringLiteral("AdvPanel_Main"), m_central);
    auto *mainLayout = new QHBoxLayout(m_panelMain);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(oNamedWidget(QStringLiteral("AdvPanelMainFrame"), m_panelMain));
    // The first page added to a stacked widget becomes its current one, so the window starts with
    // AdvPanel_Main in front until another page is added and selected.
    m_central->addWidget(m_panelMain);
    setCentralWidget(m_central);

    pBuildDocks();

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("AdvOfficeStatusBarBottom"));
    m_statusProject = new QLabel(status);
    m_statusProject->setObjectName(QStringLiteral("StatusPanel0"));
    status->addWidget(m_statusProject, 1);
    setStatusBar(status);
}

// The page must already have a layout, as oAddRibbonPage gives it, because the new group is
// appended there. The returned bar is only the upper part of the group: caption and separating
// line are its siblings under bar->parentWidget(), so hiding the bar alone leaves them standing.
QToolBar *TFormmZuzAre::oAddToolBar(QWidget *page, const QString &caption, const QString &name)
{
    // A ribbon group: the tool bar above its caption, a line to the next group.
    auto *group = new QWidget(page);
    // Created without a parent on purpose: a widget takes one top-level layout, and for the group
    // that is the row below. The row takes over this column, and with it its ownership, in
    // addLayout.
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QToolBar(caption, group);
    // Without a name of its own the bar is called after its caption, "Projekt" giving
    // "AdvToolBar_Projekt". Where a caption occurs twice, one of the groups has to pass a name: of
    // the two "Ausdruck" groups one becomes "AdvToolBar_ConsumptionPrint", the other
    // "AdvToolBar_Ausdruck".
    bar->setObjectName(name.isEmpty() ? QStringLiteral("AdvToolBar_") + caption : name);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    bar->setMovable(false);
    // The stretch gives spare height to the bar, so the captions of neighbouring groups stay on
    // one line at the bottom.
    column->addWidget(bar, 1);
    auto *label = new QLabel(caption, group);
    label->setAlignment(Qt::AlignHCenter);
    // Disabled merely for the greyed text; the label takes no input anyway.
    label->setEnabled(false);
    column->addWidget(label);
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->addLayout(column);
    auto *line = new QFrame(group);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    row->addWidget(line);
    page->layout()->addWidget(group);
    return bar;
}

// The bar creates and owns an empty action, which oPlaceCommand then fills from the command table.
// To show the same command in a menu as well, add the returned action there, as pAddProjectGroup
// does with open and save, instead of placing the id a second time.
QAction *TFormmZuzAre::oAddCommand(QToolBar *bar, CommandId id)
{
    return oPlaceCommand(bar->addAction(QString()), id);
}

// The menu owns the item; adding it to the window too creates no second action. The key is tested
// after oPlaceCommand because it is set there; before that the shortcut would be empty.
QAction *TFormmZuzAre::oAddCommandItem(QMenu *menu, CommandId id)
{
    QAction *item = oPlaceCommand(menu->addAction(QString()), id);
    // The menu is closed while the keys are pressed: the window itself carries the item's key.
    if (!item->shortcut().isEmpty())
        addAction(item);
    return item;
}

// For commands that have a key but no place in a bar or menu. An action's shortcut works only
// through a widget the action was added to, hence addAction on the window; setting the key
// afterwards is fine, since the widget follows changes of its actions.
QAction *TFormmZuzAre::oAddWindowCommand(CommandId id)
{
    auto *item = new QAction(this);
    addAction(item);
    return oPlaceCommand(item, id);
}

// The one place where a table row becomes an action, shared by bars, menus and window keys. The
// item is returned even when the id has no row, so callers can go on using it without a null
// check; it then has no text, no name and no key, and command(id) returns null for it.
QAction *TFormmZuzAre::oPlaceCommand(QAction *item, CommandId id)
{
    const CommandKind *kind = CommandKinds::find(id);
    if (!kind) {
        qCWarning(lcCommand, "the command id %d has no row in the command table", int(id));
        return item;
    }
    item->setText(kind->caption);
    item->setObjectName(kind->itemName);
    // Zero is a valid standard pixmap, so a row without an icon must carry a negative number.
    if (kind->icon >= 0)
        item->setIcon(style()->standardIcon(QStyle::StandardPixmap(kind->icon)));
    item->setCheckable(kind->checkable);
    item->setShortcut(CommandKinds::shortcutOf(*kind));
    // With an empty tip nothing is set, and Qt goes on deriving the tool tip from the item's text.
    if (const QString tip = CommandKinds::tipOf(*kind); !tip.isEmpty())
        item->setToolTip(tip);
    // This files the item in a list but does not change its state: a new action is enabled until
    // something switches it. WithItsMenu items go into no list, because the drop-down that opens
    // their menu is switched instead. There is no default branch, so a compiler can warn when a
    // new kind of CommandEnabled is not handled.
    switch (kind->enabled) {
    case CommandEnabled::WithItsMenu:
        break;
    case CommandEnabled::OpenProject:
        m_projectCommands.append(item);
        break;
    case CommandEnabled::NoProject:
        m_noProjectCommands.append(item);
        break;
    }
    return item;
}

// The items appear in the order of the list. The menu itself gets no object name; where one is
// needed the caller passes the result through oNamed, as for "mnProjectAnalyses" and
// "mnSurveyForms".
QMenu *TFormmZuzAre::oCommandMenu(const QString &title, QWidget *parent, std::initializer_list<CommandId> items)
{
    auto *menu = new QMenu(title, parent);
    for (CommandId id : items)
        oAddCommandItem(menu, id);
    return menu;
}

// Goes from the id to the row and from there to the action by its object name, so item names in
// the command table have to be unique. The result is null both for an id without a row and for a
// command not placed so far; callers have to ask after the placing.
QAction *TFormmZuzAre::command(CommandId id) const
{
    const CommandKind *kind = CommandKinds::find(id);
    return kind ? command(kind->itemName) : nullptr;
}

// Call it after the layout is built. If the row or the item is missing, nothing is connected and
// the id is not recorded as handled. A second handler for the same id is logged but still
// connected, so both then run, in the order they were connected.
void TFormmZuzAre::pOnCommand(CommandId id, std::function<void()> handler)
{
    const CommandKind *kind = CommandKinds::find(id);
    QAction *item = command(id);
    if (!kind || !item) {
        qCWarning(lcCommand, "a handler for the command id %d, whose item %s", int(id),
                  kind ? "no menu, bar or key of the window places" : "has no row in the command table");
        return;
    }
    if (m_handledCommands.contains(id))
        qCWarning(lcCommand, "a second handler for the command \"%s\" (%s)", qUtf8Printable(kind->caption),
                  qUtf8Printable(kind->itemName));
    m_handledCommands.append(id);
    // The checked state that triggered carries is not passed on; the handler of a checkable
    // command has to read it from the item. With the window as context object the connection ends
    // when the window is destroyed.
    connect(item, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
}

// Useful only once the last pOnCommand call is done, since commands still waiting for their
// handler would be logged as lacking one. A row that is placed nowhere is reported for that alone.
// The entries made by oAddReportItem connect themselves without pOnCommand and are not recorded as
// handled.
void TFormmZuzAre::pCheckCommands() const
{
    for (const CommandKind &kind : CommandKinds::all()) {
        if (!command(kind.id))
            qCWarning(lcCommand, "the command \"%s\" (%s) is placed by no menu, bar or key of the window",
                      qUtf8Printable(kind.caption), qUtf8Printable(kind.itemName));
        else if (!m_handledCommands.contains(kind.id))
            qCWarning(lcCommand, "the command \"%s\" (%s) has no handler", qUtf8Printable(kind.caption),
                      qUtf8Printable(kind.itemName));
    }
}

// The button does not take ownership of the menu, so the menu needs a parent of its own. The
// button is returned so that callers can file it among the project commands and switch the whole
// menu at once. To show or hide it inside the bar, use the action that addWidget creates for it,
// not the button's setVisible.
QToolButton *TFormmZuzAre::oAddDropDown(QToolBar *bar, const QString &caption, QMenu *menu, const QString &name,
                                        int icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    if (icon >= 0)
        button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
    // A tool button put in with addWidget does not follow the bar's settings; icon size and button
    // style are therefore set here to match the buttons the bar makes for its own actions.
    button->setIconSize(bar->iconSize());
    button->setMenu(menu);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->addWidget(button);
    return button;
}

void TFormmZuzAre::pBuildRibbon()
{
    m_ribbon = new QTabWidget(this);
    m_ribbon->setObjectName(QStringLiteral("AdvToolBarPager1"));
    m_ribbon->setDocumentMode(true);
    pBuildProjectRibbonPage(oAddRibbonPage(QStringLiteral("Projekt")));
    pBuildSettingsRibbonPage(oAddRibbonPage(QStringLiteral("Einstellung")));
    // Ctrl+M, a key of the window's own, waits for a project.
    oAddWindowCommand(CommandId::ZoneTable)->setEnabled(false);
    // The height is taken from the size hint, so both pages have to be filled before this line.
    // Being fixed, it does not change when groups are hidden later.
    m_ribbon->setFixedHeight(m_ribbon->sizeHint().height());
    // The ribbon takes the place of the menu bar. Calling menuBar() or setMenuBar() on this window
    // later would replace it.
    setMenuWidget(m_ribbon);
}

// The horizontal layout is part of the contract: oAddToolBar appends its groups to it, and the
// page builders cast page->layout() to QHBoxLayout for the closing stretch.
QWidget *TFormmZuzAre::oAddRibbonPage(const QString &caption)
{
    QWidget *page = oNamedWidget(QStringLiteral("AdvPage_") + caption, m_ribbon);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(6);
    m_ribbon->addTab(page, caption);
    return page;
}

// The order of these calls is the order of the groups on the page, from left to right.
void TFormmZuzAre::pBuildProjectRibbonPage(QWidget *project)
{
    pAddProjectGroup(project);
    pAddViewAndHelpGroups(project);
    pAddVariantAndCalculationGroups(project);
    pAddImportAndReportGroups(project);
    // The stretch must come last: it takes the free width and so keeps the groups together at the
    // left. QLayout itself has no addStretch, hence the cast.
    static_cast<QHBoxLayout *>(project->layout())->addStretch();
}

// The bar comes before the menu because open and save are one action each, shown in both places.
// Enabling, key and handler therefore hold for the button and the menu entry together.
void TFormmZuzAre::pAddProjectGroup(QWidget *project)
{
    QToolBar *projectBar = oAddToolBar(project, QStringLiteral("Projekt"));
    oAddCommand(projectBar, CommandId::NewProject);
    QAction *open = oAddCommand(projectBar, CommandId::OpenProject);
    m_save = oAddCommand(projectBar, CommandId::SaveProject);
    // Save starts disabled, as there is nothing to save yet. Its enabled state also serves as the
    // mark for unsaved changes: bCreateProjectFromCommandLine asks about saving only while it is
    // enabled, and disables it after a successful write.
    m_save->setEnabled(false);
    oAddWindowCommand(CommandId::NewProjectByKey);

    auto *general = new QMenu(QStringLiteral("Allgemein"), this);
    general->setObjectName(QStringLiteral("mnGeneral"));
    oAddCommandItem(general, CommandId::NewItem);
    general->addAction(open);
    m_recentMenu = general->addMenu(QStringLiteral("zuletzt geöffnet"));
    m_recentMenu->setObjectName(QStringLiteral("mnItemLastOpen"));
    // A QMenu shows no tool tips for its items unless this is switched on.
    m_recentMenu->setToolTipsVisible(true);
    general->addAction(m_save);
    oAddCommandItem(general, CommandId::SaveProjectAs);
    oAddCommandItem(general, CommandId::SaveProjectToDatabase);
    oAddCommandItem(general, CommandId::CloseProject);
    QMenu *support = oNamedMenu(QStringLiteral("Support"), general, QStringLiteral("mnSupport"));
    general->addMenu(support);
    oAddCommandItem(support, CommandId::SaveAsXml);
    oAddCommandItem(support, CommandId::SaveWithoutCipher);
    oAddCommandItem(support, CommandId::ObjectModelViewer);
    QMenu *analyses = oCommandMenu(QStringLiteral("Projektanalysen"), support,
                                   {CommandId::ElementLists, CommandId::ElementAssignment, CommandId::DeleteGhostElements,
                                    CommandId::EnvelopeAnalysis, CommandId::RenumberOrientations, CommandId::ProjectVersion});
    oNamed(analyses, QStringLiteral("mnProjectAnalyses"));
    oAddCommandItem(analyses, CommandId::ProjectTypeToMultiZone);
    support->addMenu(analyses);
    auto *editors = oNamedMenu(QStringLiteral("Editoren"), general, QStringLiteral("mnEditors"));
    oAddCommandItem(editors, CommandId::InfoboxEditable);
    // oAddReportItem does not file its item as oPlaceCommand does, so this one is added by hand.
    // The reports in the "Berichte" menu do not need it, since their whole drop-down is filed.
    m_projectCommands.append(oAddReportItem(editors, ReportId::TemplateEditor));
    oAddCommandItem(editors, CommandId::Assistant);
    general->addMenu(editors);
    general->addAction(QStringLiteral("Zonenergebnisse als Tabelle"))->setVisible(false);
    general->addSeparator();
    oAddCommandItem(general, CommandId::Exit);
    // The button itself is not filed as a project command: new, open and exit must stay reachable
    // without a project. Entries that depend on one are switched singly.
    oAddDropDown(projectBar, QStringLiteral("Allgemein"), general, QStringLiteral("AdvToolBarMenuButton_General"), QStyle::SP_FileDialogDetailedView);
}

void TFormmZuzAre::pAddViewAndHelpGroups(QWidget *project)
{
    QToolBar *toolboxes = oAddToolBar(project, QStringLiteral("Toolboxen"));
    auto *view = new QMenu(QStringLiteral("Ansicht"), this);
    m_bottomVisible = oAddCommandItem(view, CommandId::BottomAreaVisible);
    m_rightVisible = oAddCommandItem(view, CommandId::RightAreaVisible);
    // setChecked emits toggled but not triggered, so the handlers of these two commands do not run
    // for the initial check marks.
    for (QAction *a : {m_bottomVisible, m_rightVisible})
        a->setChecked(true);
    m_projectCommands.append(oAddDropDown(toolboxes, QStringLiteral("Ansicht"), view,
                                          QStringLiteral("AdvToolBarMenuButton_View"), QStyle::SP_DesktopIcon));

    QToolBar *consumptionPrint = oAddToolBar(project, QStringLiteral("Ausdruck"), QStringLiteral("AdvToolBar_ConsumptionPrint"));
    m_projectCommands.append(oAddDropDown(consumptionPrint, QStringLiteral("Berichte"),
                 oCommandMenu(QStringLiteral("Berichte"), this, {CommandId::DenaConsumptionPrint}),
                 QStringLiteral("AdvToolBarButton_ConsumptionReports"),
                 QStyle::SP_FileDialogContentsView));
    m_hiddenAtShow.append(consumptionPrint);
    // The lists hold the tool bar, not its group. This bar is on both; the language bar of the
    // settings page is on m_hiddenAtShow alone.
    m_hiddenAtClose.append(consumptionPrint);

    QToolBar *help = oAddToolBar(project, QStringLiteral("Hilfe"));
    auto *helpMenu = new QMenu(QStringLiteral("Hilfe"), this);
    m_helpNonResidential = oAddCommandItem(helpMenu, CommandId::HelpNonResidential);
    m_helpResidential = oAddCommandItem(helpMenu, CommandId::HelpResidential);
    m_hiddenItemsAtShow.append(oAddCommandItem(helpMenu, CommandId::ConsumptionGuide));
    // Refers to the item appended in the line above, the consumption guide, so nothing may be
    // appended in between. The rules item that follows goes into the first list only.
    m_hiddenItemsAtClose.append(m_hiddenItemsAtShow.constLast());
    m_hiddenItemsAtShow.append(oAddCommandItem(helpMenu, CommandId::ConsumptionRules));
    oAddCommandItem(helpMenu, CommandId::Validation);
    oAddCommandItem(helpMenu, CommandId::About);
    oAddDropDown(help, QStringLiteral("Hilfe"), helpMenu, QStringLiteral("AdvToolBarButton_Help"), QStyle::SP_DialogHelpButton);
    oAddCommand(help, CommandId::ContextHelp);
}

void TFormmZuzAre::pAddVariantAndCalculationGroups(QWidget *project)
{
    QToolBar *variants = oAddToolBar(project, QStringLiteral("Varianten"));
    QMenu *variantMenu = oCommandMenu(QStringLiteral("Varianten"), this,
                                      {CommandId::VariantNew, CommandId::VariantRename, CommandId::VariantDelete,
                                       CommandId::MainVariant});
    // Both look-ups need the menu built just before; ahead of it command() would return null.
    m_variantDelete = command(CommandId::VariantDelete);
    m_mainVariant = command(CommandId::MainVariant);
    m_projectCommands.append(oAddDropDown(variants, QStringLiteral("Varianten"), variantMenu,
                                          QStringLiteral("AdvToolBarMenuButton_Variants"), QStyle::SP_FileDialogListView));

    QToolBar *mode = oAddToolBar(project, QStringLiteral("Modus"));
    m_mode = oAddCommand(mode, CommandId::Mode);
    m_mode->setData(13);

    QToolBar *calculation = oAddToolBar(project, QStringLiteral("Berechnung"));
    oAddCommand(calculation, CommandId::Calculate);
}

void TFormmZuzAre::pAddImportAndReportGroups(QWidget *project)
{
    QToolBar *import = oAddToolBar(project, QStringLiteral("Onlineimport"), QStringLiteral("AdvToolBar_Import"));
    oAddDropDown(import, QStringLiteral("Einlesen"),
                 oCommandMenu(QStringLiteral("Einlesen"), this, {CommandId::OnlineConsumption, CommandId::OnlineDemand}),
                 QStringLiteral("AdvToolBarMenuButton_Import"),
                 QStyle::SP_ArrowDown);
    m_hiddenAtShow.append(import);
    m_hiddenAtClose.append(import);

    QToolBar *print = oAddToolBar(project, QStringLiteral("Ausdruck"));
    auto *reports = new QMenu(QStringLiteral("Berichte"), this);
    for (ReportId report : {ReportId::ConsultingReport, ReportId::InputLog, ReportId::EnvelopeList,
                            ReportId::EnergyCertificate})
        oAddReportItem(reports, report);
    // The dena data files, which the certificate commands write; the demand file's command prints a
    // dwelling's certificate with it.
    oAddCommandItem(reports, CommandId::DenaDemand);
    oAddCommandItem(reports, CommandId::DenaConsumption);
    QMenu *surveys = oCommandMenu(QStringLiteral("Erfassungsbögen"), reports, {CommandId::SurveyConsumption, CommandId::SurveyDemand});
    // Naming the menu also names its entry in the reports menu, so the submenu can be found and
    // switched by either object.
    reports->addMenu(oNamed(surveys, QStringLiteral("mnSurveyForms")));
    oAddReportItem(reports, ReportId::BuildingSummary);
    oAddCommandItem(reports, CommandId::CertificateData);
    m_projectCommands.append(oAddDropDown(print, QStringLiteral("Berichte"), reports,
                                          QStringLiteral("AdvToolBarButton_Reports"), QStyle::SP_FileDialogContentsView));

    QToolBar *geo = m_geoBar = oAddToolBar(project, QStringLiteral("Geometrieassistent"));
    oAddCommand(geo, CommandId::AssistantTransfer);
    oAddCommand(geo, CommandId::AssistantLock);
}

// Unlike a command, a report entry is connected right here. m_reportCommands is read when the item
// is triggered, not now, so it may be created after the layout but must exist before the user can
// choose a report.
QAction *TFormmZuzAre::oAddReportItem(QMenu *menu, ReportId report)
{
    const ReportKind &kind = ReportKinds::of(report);
    QAction *item = menu->addAction(kind.caption);
    item->setObjectName(kind.itemName);
    connect(item, &QAction::triggered, this, [this, report] { m_reportCommands->pRunReportCommand(report); });
    return item;
}

void TFormmZuzAre::pBuildSettingsRibbonPage(QWidget *settings)
{
    QToolBar *physics = oAddToolBar(settings, QStringLiteral("Bauphysik"));
    QMenu *catalogues = oCommandMenu(QStringLiteral("Datenbank"), this,
                                     {CommandId::Materials, CommandId::Constructions, CommandId::EnergySources,
                                      CommandId::Windows, CommandId::SunProtections, CommandId::Renewals,
                                      CommandId::Contacts, CommandId::DatabaseBackup, CommandId::DatabaseRestore});
    // The drop-down stays enabled: backup and restore are offered exactly while no project is open.
    oAddDropDown(physics, QStringLiteral("Datenbank"), catalogues, QStringLiteral("AdvToolBarMenuButton_Catalogues"),
                 QStyle::SP_DriveHDIcon);

    QToolBar *surface = oAddToolBar(settings, QStringLiteral("Oberfläche"));
    m_styleMenu = new QMenu(QStringLiteral("Stil"), this);
    m_styleMenu->setObjectName(QStringLiteral("mnStyle"));
    // An action group is exclusive by default: checking one style unchecks the one before.
    m_styleGroup = new QActionGroup(this);
    const QStringList styles = DisplayStyles::captions();
    for (int i = 0; i < styles.size(); ++i) {
        QAction *item = m_styleMenu->addAction(styles.at(i));
        item->setCheckable(true);
        // The position in DisplayStyles::captions() is the number pSetStyle receives, so
        // reordering the captions changes which style a number means.
        item->setData(i);
        m_styleGroup->addAction(item);
    }
    connect(m_styleGroup, &QActionGroup::triggered, this, [this](QAction *item) { pSetStyle(item->data().toInt()); });
    // Takes the first caption as the button's text, so the list of styles must not be empty. No
    // style is checked here.
    m_styleButton = oAddDropDown(surface, styles.first(), m_styleMenu, QStringLiteral("AdvToolBarButton_Style"), QStyle::SP_DesktopIcon);

    auto *languages = new QMenu(QStringLiteral("deutsch"), this);
    m_languageGroup = new QActionGroup(this);
    for (const QString &caption : {QStringLiteral("Deutsch"), QStringLiteral("English")}) {
        QAction *item = languages->addAction(caption);
        item->setCheckable(true);
        // The number is the count of languages already in the group, so it has to be set before
        // addAction: "Deutsch" finds an empty group and gets 0, "English" finds one entry and gets
        // 1. These are the values pSetLanguage receives.
        item->setData(m_languageGroup->actions().size());
        m_languageGroup->addAction(item);
    }
    connect(m_languageGroup, &QActionGroup::triggered, this, [this](QAction *item) { pSetLanguage(item->data().toInt()); });
    oAddDropDown(surface, QStringLiteral("deutsch"), languages, QStringLiteral("AdvToolBarButton_Language"), QStyle::SP_ComputerIcon);

    QToolBar *database = oAddToolBar(settings, QStringLiteral("Datenbank"), QStringLiteral("AdvToolBar_Database"));
    m_projectCommands.append(oAddDropDown(database, QStringLiteral("Datenbank"),
                                          oCommandMenu(QStringLiteral("Datenbank"), this, {CommandId::DatabaseEnergySources}),
                                          QStringLiteral("AdvToolBarButton_Database")));
    m_hiddenAtShow.append(database);
    m_hiddenAtClose.append(database);
    QToolBar *language = oAddToolBar(settings, QStringLiteral("Sprache"), QStringLiteral("AdvToolBar_language"));
    auto *choice = new QMenu(QStringLiteral("Auswahl"), this);
    // The same actions as in the "deutsch" menu, not copies: check marks agree in both menus and
    // the one connection on the group serves both. They still belong to the first menu, which must
    // live as long as this one.
    choice->addActions(m_languageGroup->actions());
    oAddDropDown(language, QStringLiteral("Auswahl"), choice, QStringLiteral("AdvToolBarMenuButton_LanguageChoice"));
    m_hiddenAtShow.append(language);
    static_cast<QHBoxLayout *>(settings->layout())->addStretch();
}

void TFormmZuzAre::pBuildDocks()
{
    auto newDock = [this](const QString &name, const QString &title, Qt::DockWidgetArea area) {
        auto *dock = new QDockWidget(title, this);
        // QMainWindow's saveState and restoreState recognise docks by object name, so it has to be
        // unique and should stay the same between program runs.
        dock->setObjectName(name);
        // Shown and hidden through the view menu, whose check marks "Dock.ini" keeps.
        dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
        addDockWidget(area, dock);
        return dock;
    };
    auto newPager = [](const QString &name, QDockWidget *dock, const QList<QPair<QString, QString>> &pages) {
        auto *pager = new QTabWidget(dock);
        pager->setObjectName(name);
        pager->setDocumentMode(true);
        for (const auto &[pageName, caption] : pages)
            pager->addTab(oNamedWidget(pageName, pager), caption);
        elideTabCaptions(pager);
        dock->setWidget(pager);
        return pager;
    };

    m_navigation = newDock(QStringLiteral("AdvPanel_Navigation"), QStringLiteral("Navigation"), Qt::LeftDockWidgetArea);
    // An empty host for the navigation tree; nothing is put into it here.
    m_navigation->setWidget(oNamedWidget(QStringLiteral("AdvPanel_NavigationHost"), m_navigation));
    // The tree stays readable however wide the pages beside it are, and a narrow width is never kept.
    m_navigation->setMinimumWidth(150);

    m_rightDock = newDock(QStringLiteral("AdvPanel_RightDock"), QStringLiteral("Infobereich"), Qt::RightDockWidgetArea);
    // The pages are empty, named containers; the order of the pairs is the order of the tabs, so
    // the infobox has index 0 and comes up first.
    m_rightPager = newPager(QStringLiteral("AdvOfficePager_RightDock"), m_rightDock,
                            {{QStringLiteral("AdvOfficePage_Infobox"), QStringLiteral("Infobox")},
                             {QStringLiteral("AdvOfficePage_ResultDiagram"), QStringLiteral("Ergebnisdiagramme")}});

    m_bottomDock = newDock(QStringLiteral("AdvPanel_BottomDock"), QStringLiteral("Status"), Qt::BottomDockWidgetArea);
    // From here on the window's eventFilter sees the events of the bottom dock before the dock
    // does.
    m_bottomDock->installEventFilter(this);
    m_bottomPager = newPager(QStringLiteral("AdvOfficePager_BottomDock"), m_bottomDock,
                             {{QStringLiteral("AdvOfficePage_Status"), QStringLiteral("Status")},
                              {QStringLiteral("AdvOfficePage_ResultInspector"), QStringLiteral("Ergebnisbox")},
                              {QStringLiteral("AdvOfficePage_VariantResults"), QStringLiteral("Variantenvergleich")}});
    // The bottom area spans the whole width under navigation, pages and the right area.
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
}
