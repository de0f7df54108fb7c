// The window's layout: the ribbon with its commands, the page area, the dock areas and the status bar.
// Every component carries its name as objectName, which captions, info texts and tests find it by.
#include "DisplayStyles.h"
#include "MasterDatabaseCommands.h"
#include "ProjectAnalysisCommands.h"
#include "ProjectFileCommands.h"
#include "ProjectReportCommands.h"
#include "ReportKinds.h"
#include "TFormmZuzAre.h"
#include "TabCaptions.h"
#include "VariantCommands.h"

#include <QActionGroup>
#include <QDockWidget>
#include <QFrame>
#include <QStyle>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

QWidget *oNamedWidget(const QString &name, QWidget *parent)
{
    auto *w = new QWidget(parent);
    w->setObjectName(name);
    return w;
}

QMenu *oMenu(const QString &title, QWidget *parent, const QStringList &items)
{
    auto *menu = new QMenu(title, parent);
    for (const QString &item : items)
        menu->addAction(item);
    return menu;
}

} // namespace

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

QToolBar *TFormmZuzAre::oAddToolBar(QWidget *page, const QString &caption, const QString &name)
{
    // A ribbon group: the tool bar above its caption, a line to the next group.
    auto *group = new QWidget(page);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QToolBar(caption, group);
    bar->setObjectName(name.isEmpty() ? QStringLiteral("AdvToolBar_") + caption : name);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(24, 24));
    bar->setMovable(false);
    column->addWidget(bar, 1);
    auto *label = new QLabel(caption, group);
    label->setAlignment(Qt::AlignHCenter);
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

QAction *TFormmZuzAre::oAddCommand(QToolBar *bar, const QString &caption, const QString &name, int icon)
{
    QAction *action = icon < 0 ? bar->addAction(caption)
                               : bar->addAction(style()->standardIcon(QStyle::StandardPixmap(icon)), caption);
    action->setObjectName(name);
    return action;
}

QToolButton *TFormmZuzAre::oAddDropDown(QToolBar *bar, const QString &caption, QMenu *menu, const QString &name,
                                        int icon)
{
    auto *button = new QToolButton(bar);
    button->setObjectName(name);
    button->setText(caption);
    if (icon >= 0)
        button->setIcon(style()->standardIcon(QStyle::StandardPixmap(icon)));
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
    m_ribbon->setFixedHeight(m_ribbon->sizeHint().height());
    setMenuWidget(m_ribbon);
}

QWidget *TFormmZuzAre::oAddRibbonPage(const QString &caption)
{
    QWidget *page = oNamedWidget(QStringLiteral("AdvPage_") + caption, m_ribbon);
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(6);
    m_ribbon->addTab(page, caption);
    return page;
}

void TFormmZuzAre::pBuildProjectRibbonPage(QWidget *project)
{
    const QList<QObject *> fileCommands = oAddProjectGroup(project);
    pAddViewAndHelpGroups(project);
    pAddVariantAndCalculationGroups(project);
    pAddImportAndReportGroups(project);
    static_cast<QHBoxLayout *>(project->layout())->addStretch();
    // The file commands join the project commands last, after those of the other groups.
    m_projectCommands << fileCommands;
}

QList<QObject *> TFormmZuzAre::oAddProjectGroup(QWidget *project)
{
    QToolBar *projectBar = oAddToolBar(project, QStringLiteral("Projekt"));
    QAction *newButton = oAddCommand(projectBar, QStringLiteral("Neu"), QStringLiteral("AdvToolBarButton_New"), QStyle::SP_FileIcon);
    connect(newButton, &QAction::triggered, this, &TFormmZuzAre::pCloseProject);
    QAction *open = oAddCommand(projectBar, QStringLiteral("Öffnen"), QStringLiteral("acProjectLoad"), QStyle::SP_DialogOpenButton);
    m_save = oAddCommand(projectBar, QStringLiteral("Speichern"), QStringLiteral("acProjectSave"), QStyle::SP_DialogSaveButton);
    m_save->setEnabled(false);
    open->setShortcut(QKeySequence::Open);
    m_save->setShortcut(QKeySequence::Save);
    // Ctrl+N leads to a new project: from an open one to the start page, on the start page it makes the
    // project of the kind chosen there.
    auto *newShortcut = new QAction(QStringLiteral("Neues Projekt"), this);
    newShortcut->setObjectName(QStringLiteral("acNewProject"));
    newShortcut->setShortcut(QKeySequence::New);
    addAction(newShortcut);
    connect(newShortcut, &QAction::triggered, this, &TFormmZuzAre::pNewProjectByKey);
    newButton->setToolTip(QStringLiteral("Projekt schließen und ein neues anlegen (%1)")
                              .arg(QKeySequence(QKeySequence::New).toString(QKeySequence::NativeText)));
    connect(m_save, &QAction::triggered, m_fileCommands, &ProjectFileCommands::bSave);
    connect(open, &QAction::triggered, this, &TFormmZuzAre::pOpenProjectFromDialog);

    auto *general = new QMenu(QStringLiteral("Allgemein"), this);
    general->setObjectName(QStringLiteral("mnGeneral"));
    QAction *newItem = general->addAction(QStringLiteral("Neu"));
    newItem->setObjectName(QStringLiteral("mnItemNew"));
    connect(newItem, &QAction::triggered, this, &TFormmZuzAre::pCloseProject);
    general->addAction(open);
    m_recentMenu = general->addMenu(QStringLiteral("zuletzt geöffnet"));
    m_recentMenu->setObjectName(QStringLiteral("mnItemLastOpen"));
    m_recentMenu->setToolTipsVisible(true);
    general->addAction(m_save);
    QAction *saveAs = general->addAction(QStringLiteral("Speichern als"));
    saveAs->setObjectName(QStringLiteral("acProjectSaveAs"));
    connect(saveAs, &QAction::triggered, m_fileCommands, &ProjectFileCommands::bSaveAs);
    QAction *saveToDB = general->addAction(QStringLiteral("Speichern in DB"));
    saveToDB->setObjectName(QStringLiteral("mnItemSaveToDB"));
    connect(saveToDB, &QAction::triggered, m_fileCommands, &ProjectFileCommands::pSaveToDBCommand);
    QAction *close = general->addAction(QStringLiteral("Projekt schließen"));
    close->setObjectName(QStringLiteral("acProjectClose"));
    connect(close, &QAction::triggered, this, &TFormmZuzAre::pCloseProject);
    QMenu *support = general->addMenu(QStringLiteral("Support"));
    QAction *saveXml = support->addAction(QStringLiteral("Speichern als XML"));
    saveXml->setObjectName(QStringLiteral("mnItemSaveAsXML"));
    connect(saveXml, &QAction::triggered, m_fileCommands, &ProjectFileCommands::pSaveAsXml);
    QAction *savePlain = support->addAction(QStringLiteral("Speichern o. Crypt"));
    savePlain->setObjectName(QStringLiteral("mnItemSaveWithoutCrypt"));
    connect(savePlain, &QAction::triggered, m_fileCommands, &ProjectFileCommands::bSaveWithoutCrypt);
    support->addAction(QStringLiteral("ObjectModelViewer"));
    QMenu *analyses = oMenu(QStringLiteral("Projektanalysen"), support,
                            {QStringLiteral("Bauteillisten"), QStringLiteral("Bauteilzuweisung (Geister-Bauteile)"),
                             QStringLiteral("Geisterbauteile löschen"), QStringLiteral("Hüllflächenanalyse"),
                             QStringLiteral("Orientierung der Bauteile ändern"), QStringLiteral("Version der Projektdatei")});
    QAction *toMultiZone = analyses->addAction(QStringLiteral("Projekttyp Einzoner zu Mehrzoner ändern"));
    toMultiZone->setObjectName(QStringLiteral("mnItemProjectTypeToMultiZone"));
    connect(toMultiZone, &QAction::triggered, m_analyses, &ProjectAnalysisCommands::pChangeProjectTypeToMultiZone);
    support->addMenu(analyses);
    auto *editors = new QMenu(QStringLiteral("Editoren"), general);
    editors->addAction(QStringLiteral("Infobox editierbar"));
    m_projectCommands.append(oAddReportItem(editors, ReportId::TemplateEditor));
    editors->addAction(QStringLiteral("LumoraAssistent"));
    general->addMenu(editors);
    general->addAction(QStringLiteral("Zonenergebnisse als Tabelle"))->setVisible(false);
    general->addSeparator();
    QAction *quit = general->addAction(QStringLiteral("Beenden"));
    quit->setObjectName(QStringLiteral("mnItemExit"));
    // The menu is closed while the keys are pressed: the window itself carries the shortcut.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    addAction(quit);
    connect(quit, &QAction::triggered, this, &QWidget::close);
    oAddDropDown(projectBar, QStringLiteral("Allgemein"), general, QStringLiteral("AdvToolBarMenuButton_General"), QStyle::SP_FileDialogDetailedView);
    return {newButton, close, m_save, saveAs, saveToDB};
}

void TFormmZuzAre::pAddViewAndHelpGroups(QWidget *project)
{
    QToolBar *toolboxes = oAddToolBar(project, QStringLiteral("Toolboxen"));
    auto *view = new QMenu(QStringLiteral("Ansicht"), this);
    m_bottomVisible = view->addAction(QStringLiteral("Infobereich unten sichtbar"));
    m_bottomVisible->setObjectName(QStringLiteral("mnItemBottomVisible"));
    m_rightVisible = view->addAction(QStringLiteral("Infobereich rechts sichtbar"));
    m_rightVisible->setObjectName(QStringLiteral("mnItemRightVisible"));
    for (QAction *a : {m_bottomVisible, m_rightVisible}) {
        a->setCheckable(true);
        a->setChecked(true);
    }
    connect(m_bottomVisible, &QAction::triggered, this, &TFormmZuzAre::pSetBottomVisible);
    connect(m_rightVisible, &QAction::triggered, this, &TFormmZuzAre::pSetRightVisible);
    m_projectCommands.append(oAddDropDown(toolboxes, QStringLiteral("Ansicht"), view,
                                          QStringLiteral("AdvToolBarMenuButton_View"), QStyle::SP_DesktopIcon));

    QToolBar *consumptionPrint = oAddToolBar(project, QStringLiteral("Ausdruck"), QStringLiteral("AdvToolBar_ConsumptionPrint"));
    m_projectCommands.append(oAddDropDown(consumptionPrint, QStringLiteral("Berichte"),
                 oMenu(QStringLiteral("Berichte"), this, {QStringLiteral("EnEV-Verbrauchsausweis ")}),
                 QStringLiteral("AdvToolBarButton_ConsumptionReports"),
                 QStyle::SP_FileDialogContentsView));
    m_hiddenAtShow.append(consumptionPrint);
    m_hiddenAtClose.append(consumptionPrint);

    QToolBar *help = oAddToolBar(project, QStringLiteral("Hilfe"));
    auto *helpMenu = new QMenu(QStringLiteral("Hilfe"), this);
    m_helpNonResidential = helpMenu->addAction(QStringLiteral("Hilfe (Tutorial) Nichtwohnbau"));
    m_helpNonResidential->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(m_helpNonResidential);
    m_helpResidential = helpMenu->addAction(QStringLiteral("Hilfe (Tutorial) Wohnbau"));
    m_hiddenItemsAtShow.append(helpMenu->addAction(QStringLiteral("Anleitung Quelto:Verbrauch")));
    m_hiddenItemsAtShow.constLast()->setObjectName(QStringLiteral("HilfeAnleitung1"));
    m_hiddenItemsAtClose.append(m_hiddenItemsAtShow.constLast());
    m_hiddenItemsAtShow.append(helpMenu->addAction(QStringLiteral("Regeln für Energieverbrauchskennwerte (BMVBS)")));
    m_hiddenItemsAtShow.constLast()->setObjectName(QStringLiteral("BMVBS"));
    helpMenu->addAction(QStringLiteral("Validierung"));
    helpMenu->addAction(QStringLiteral("Über..."))->setObjectName(QStringLiteral("mnItemAbout"));
    oAddDropDown(help, QStringLiteral("Hilfe"), helpMenu, QStringLiteral("AdvToolBarButton_Help"), QStyle::SP_DialogHelpButton);
    oAddCommand(help, QStringLiteral("Kontext"), QStringLiteral("acKontextHelp"), QStyle::SP_MessageBoxQuestion);
}

void TFormmZuzAre::pAddVariantAndCalculationGroups(QWidget *project)
{
    QToolBar *variants = oAddToolBar(project, QStringLiteral("Varianten"));
    auto *variantMenu = new QMenu(QStringLiteral("Varianten"), this);
    const QList<QPair<QString, QString>> variantItems = {
        {QStringLiteral("Neu"), QStringLiteral("mnItemVariantNew")},
        {QStringLiteral("Umbenennen"), QStringLiteral("mnItemVariantRename")},
        {QStringLiteral("Löschen"), QStringLiteral("mnItemVariantDelete")},
        {QStringLiteral("Hauptvariante"), QStringLiteral("mnItemMainVariant")}};
    for (const auto &[caption, name] : variantItems)
        variantMenu->addAction(caption)->setObjectName(name);
    connect(command(QStringLiteral("mnItemVariantNew")), &QAction::triggered, m_variantCommands, &VariantCommands::pNew);
    connect(command(QStringLiteral("mnItemVariantRename")), &QAction::triggered, m_variantCommands, &VariantCommands::pRename);
    m_variantDelete = command(QStringLiteral("mnItemVariantDelete"));
    connect(m_variantDelete, &QAction::triggered, m_variantCommands, &VariantCommands::pDelete);
    m_mainVariant = command(QStringLiteral("mnItemMainVariant"));
    m_mainVariant->setCheckable(true);
    connect(m_mainVariant, &QAction::triggered, m_variantCommands, &VariantCommands::pSetMain);
    m_projectCommands.append(oAddDropDown(variants, QStringLiteral("Varianten"), variantMenu,
                                          QStringLiteral("AdvToolBarMenuButton_Variants"), QStyle::SP_FileDialogListView));

    QToolBar *mode = oAddToolBar(project, QStringLiteral("Modus"));
    m_mode = oAddCommand(mode, QStringLiteral("Nachweis"), QStringLiteral("AdvToolBarButton_Mode"), QStyle::SP_DialogApplyButton);
    m_mode->setData(13);
    connect(m_mode, &QAction::triggered, this, &TFormmZuzAre::pToggleMode);
    m_projectCommands.append(m_mode);

    // The calculation of the current variant, which otherwise only result pages and reports start.
    QToolBar *calculation = oAddToolBar(project, QStringLiteral("Berechnung"));
    QAction *calculate = oAddCommand(calculation, QStringLiteral("Berechnen"), QStringLiteral("acCalculate"),
                                     QStyle::SP_MediaPlay);
    calculate->setShortcut(QKeySequence(Qt::Key_F9));
    calculate->setToolTip(QStringLiteral("Aktuelle Variante berechnen (F9)"));
    connect(calculate, &QAction::triggered, m_reportCommands, &ProjectReportCommands::pCalculateCurrentVariant);
    m_projectCommands.append(calculate);
}

void TFormmZuzAre::pAddImportAndReportGroups(QWidget *project)
{
    QToolBar *import = oAddToolBar(project, QStringLiteral("Onlineimport"), QStringLiteral("AdvToolBar_Import"));
    oAddDropDown(import, QStringLiteral("Einlesen"),
                 oMenu(QStringLiteral("Einlesen"), this, {QStringLiteral("Verbrauch"), QStringLiteral("Bedarf")}),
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
    const ReportKind &demand = ReportKinds::of(ReportId::DemandCertificateWG);
    reports->addAction(demand.caption)->setObjectName(demand.itemName);
    reports->addAction(QStringLiteral("Verbrauchsausweis (dena)"));
    reports->addMenu(oMenu(QStringLiteral("Erfassungsbögen"), reports, {QStringLiteral("Verbrauch"), QStringLiteral("Bedarf")}));
    oAddReportItem(reports, ReportId::BuildingSummary);
    reports->addAction(QStringLiteral("EnEV"));
    m_projectCommands.append(oAddDropDown(print, QStringLiteral("Berichte"), reports,
                                          QStringLiteral("AdvToolBarButton_Reports"), QStyle::SP_FileDialogContentsView));

    QToolBar *geo = m_geoBar = oAddToolBar(project, QStringLiteral("Geometrieassistent"));
    oAddCommand(geo, QStringLiteral("Übernehmen"), {}, QStyle::SP_ArrowDown);
    oAddCommand(geo, QStringLiteral("Sperren"), {}, QStyle::SP_BrowserStop)->setCheckable(true);
}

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
    QMenu *catalogues = oMenu(QStringLiteral("Datenbank"), this,
                              {QStringLiteral("Baustoffe"), QStringLiteral("Aufbauten"), QStringLiteral("Energieträger"),
                               QStringLiteral("Fenster"), QStringLiteral("Sonnenschutz"),
                               QStringLiteral("Modernisierungsmaßnahmen"), QStringLiteral("Adressen"),
                               QStringLiteral("Datenbank sichern"), QStringLiteral("Datenbank wieder herstellen")});
    const QList<QAction *> catalogueItems = catalogues->actions();
    for (QAction *item : catalogueItems) {
        if (item->text().startsWith(QStringLiteral("Datenbank "))) {
            const bool backup = item->text() == QStringLiteral("Datenbank sichern");
            item->setObjectName(backup ? QStringLiteral("mnItemBackup") : QStringLiteral("mnItemRestore"));
            connect(item, &QAction::triggered, this,
                    [this, backup] { backup ? m_databaseCommands->bBackup() : m_databaseCommands->bRestore(); });
            m_noProjectCommands.append(item);
        } else {
            m_projectCommands.append(item);
        }
    }
    // The drop-down stays enabled: backup and restore are offered exactly while no project is open.
    oAddDropDown(physics, QStringLiteral("Datenbank"), catalogues, QStringLiteral("AdvToolBarMenuButton_Catalogues"),
                 QStyle::SP_DriveHDIcon);

    QToolBar *surface = oAddToolBar(settings, QStringLiteral("Oberfläche"));
    m_styleMenu = new QMenu(QStringLiteral("Stil"), this);
    m_styleMenu->setObjectName(QStringLiteral("mnStyle"));
    m_styleGroup = new QActionGroup(this);
    const QStringList styles = DisplayStyles::captions();
    for (int i = 0; i < styles.size(); ++i) {
        QAction *item = m_styleMenu->addAction(styles.at(i));
        item->setCheckable(true);
        item->setData(i);
        m_styleGroup->addAction(item);
    }
    connect(m_styleGroup, &QActionGroup::triggered, this, [this](QAction *item) { pSetStyle(item->data().toInt()); });
    m_styleButton = oAddDropDown(surface, styles.first(), m_styleMenu, QStringLiteral("AdvToolBarButton_Style"), QStyle::SP_DesktopIcon);

    auto *languages = new QMenu(QStringLiteral("deutsch"), this);
    m_languageGroup = new QActionGroup(this);
    for (const QString &caption : {QStringLiteral("Deutsch"), QStringLiteral("English")}) {
        QAction *item = languages->addAction(caption);
        item->setCheckable(true);
        item->setData(m_languageGroup->actions().size());
        m_languageGroup->addAction(item);
    }
    connect(m_languageGroup, &QActionGroup::triggered, this, [this](QAction *item) { pSetLanguage(item->data().toInt()); });
    oAddDropDown(surface, QStringLiteral("deutsch"), languages, QStringLiteral("AdvToolBarButton_Language"), QStyle::SP_ComputerIcon);

    QToolBar *database = oAddToolBar(settings, QStringLiteral("Datenbank"), QStringLiteral("AdvToolBar_Database"));
    m_projectCommands.append(oAddDropDown(database, QStringLiteral("Datenbank"),
                                          oMenu(QStringLiteral("Datenbank"), this, {QStringLiteral("Energieträger")}),
                                          QStringLiteral("AdvToolBarButton_Database")));
    m_hiddenAtShow.append(database);
    m_hiddenAtClose.append(database);
    QToolBar *language = oAddToolBar(settings, QStringLiteral("Sprache"), QStringLiteral("AdvToolBar_language"));
    auto *choice = new QMenu(QStringLiteral("Auswahl"), this);
    choice->addActions(m_languageGroup->actions());
    oAddDropDown(language, QStringLiteral("Auswahl"), choice, QStringLiteral("AdvToolBarMenuButton_LanguageChoice"));
    m_hiddenAtShow.append(language);
    static_cast<QHBoxLayout *>(settings->layout())->addStretch();
}

void TFormmZuzAre::pBuildDocks()
{
    auto newDock = [this](const QString &name, const QString &title, Qt::DockWidgetArea area) {
        auto *dock = new QDockWidget(title, this);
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
    m_navigation->setWidget(oNamedWidget(QStringLiteral("AdvPanel_NavigationHost"), m_navigation));
    // The tree stays readable however wide the pages beside it are, and a narrow width is never kept.
    m_navigation->setMinimumWidth(150);

    m_rightDock = newDock(QStringLiteral("AdvPanel_RightDock"), QStringLiteral("Infobereich"), Qt::RightDockWidgetArea);
    m_rightPager = newPager(QStringLiteral("AdvOfficePager_RightDock"), m_rightDock,
                            {{QStringLiteral("AdvOfficePage_Infobox"), QStringLiteral("Infobox")},
                             {QStringLiteral("AdvOfficePage_ResultDiagram"), QStringLiteral("Ergebnisdiagramme")}});

    m_bottomDock = newDock(QStringLiteral("AdvPanel_BottomDock"), QStringLiteral("Status"), Qt::BottomDockWidgetArea);
    m_bottomPager = newPager(QStringLiteral("AdvOfficePager_BottomDock"), m_bottomDock,
                             {{QStringLiteral("AdvOfficePage_Status"), QStringLiteral("Status")},
                              {QStringLiteral("AdvOfficePage_ResultInspector"), QStringLiteral("Ergebnisbox")},
                              {QStringLiteral("AdvOfficePage_VariantResults"), QStringLiteral("Variantenvergleich")}});
    // The bottom area spans the whole width under navigation, pages and the right area.
    setCorner(Qt::BottomLeftCorner, Qt::BottomDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::BottomDockWidgetArea);
}
