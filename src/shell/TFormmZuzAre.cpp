#include "TFormmZuzAre.h"
#include "CaptionLines.h"
#include "DesktopConventions.h"
#include "EnergyCertificateCommands.h"

#include "EKXException.h"

#include "EUIBError.h"
#include "DisplayStyles.h"
#include "FileOperations.h"
#include "ForeignWindowDestruction.h"
#include "IdleQueue.h"
#include "IniFile.h"
#include "MasterDatabaseCommands.h"
#include "MessageDialogs.h"
#include "OnlineImportCommands.h"
#include "PageBinder.h"
#include "ScreenPlacement.h"
#include "ProjectAnalysisCommands.h"
#include "ProjectFileCommands.h"
#include "ProjectReportCommands.h"
#include "RibbonKeys.h"
#include "ShowMessage.h"
#include "SupportToolCommands.h"
#include "SystemUtils.h"
#include "TFormQDGuiSplashDurvik.h"
#include "TFrameWelcome.h"
#include "TmSysTas.h"
#include "UpdatesLock.h"
#include "TQDObjectFactory.h"
#include "TQDProjectContainer.h"
#include "EndRequest.h"
#include "TQDVariant.h"
#include "VariantCommands.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLocale>
#include <QDialog>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QResizeEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWindow>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");
const QString kCaption = QStringLiteral("Durvik Kaltrex 18599");
const QString kSupportAddress = QStringLiteral("support@kaltrex18599.de");
constexpr int kBottomHiddenHeight = 30;

} // namespace

TFormmZuzAre::TFormmZuzAre(const ProgramFolders &folders, MainWindowHooks hooks, const QStringList &arguments,
                           QWidget *parent)
    : QMainWindow(parent), m_hooks(std::move(hooks)), m_arguments(arguments)
{
    // Dates, month and day names and numbers read the German way in every control, Qt's own included (the
    // calendar of a date field says "Januar" and "Mo"), whatever locale the desktop has: the program's
    // fields, files and reports are German. Set before the window's controls, which take the locale they
    // are made with.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The window itself took the locale before: its controls take the window's.
    setLocale(QLocale());
    setObjectName(QStringLiteral("TFormmZuzAre"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_context.folders = folders;
    m_databaseCommands = new MasterDatabaseCommands(m_hooks.masterDatabaseBackup, m_context.folders, m_dialogFolder, this);
    m_reportCommands = new ProjectReportCommands(m_hooks.reportCommand, m_factory, m_container, this);
    m_certificateCommands =
        new EnergyCertificateCommands(m_hooks.denaExport, m_context.folders, m_factory, m_reportCommands, this);
    m_fileCommands = new ProjectFileCommands({m_hooks.saveProject, m_hooks.projectList}, m_factory, m_container, m_save,
                                             m_panelMain, m_projectFolder, m_dialogFolder, this);
    connect(m_fileCommands, &ProjectFileCommands::saveEnded, this, &TFormmZuzAre::UpdateProjectCaption);
    m_variantCommands = new VariantCommands(m_factory, m_variantDelete, m_mainVariant, this);
    connect(m_variantCommands, &VariantCommands::currentVariantChanged, this, [this] { OnVariantChanged(oCurrentVariant()); });
    m_analyses = new ProjectAnalysisCommands(m_factory, m_projectFolder, this);
    m_onlineImport = new OnlineImportCommands(
        m_factory, [this] { pOpenProject(strTempProjectFile(), 1, nullptr, 1, 2); }, this);
    m_fromOutside = new IdleQueue(this);
    m_destroyWatch = new ForeignWindowDestruction(this);
    connect(m_destroyWatch, &ForeignWindowDestruction::windowDestroyed, this, &TFormmZuzAre::pOnWindowDestroyed);
    m_context.mainWindow = this;
    m_context.languageCode = QStringLiteral("DE");
    setMinimumSize(MinimumWidth, MinimumHeight);
    setWindowTitle(kCaption);
    pBuildLayout();
    m_reportCommands->pSetMessageArea(m_bottomDock, m_bottomPager);
    m_supportTools = new SupportToolCommands(m_factory, m_keys, m_panelMain, this);
    pConnectCommands();
    // Typing into a page field is a change the user can save at once, before the field is left.
    connect(PageBinder::oEditNotifier(), &PageEditNotifier::userEdited, this, [this] {
        if (m_factory)
            pEnableSave();
    });
}

void TFormmZuzAre::pShowAbout()
{
    TFormQDGuiSplashDurvik about(this, true);
    about.pSetProgramVersion(GetProgramVersion());
    const QString kernel = GetKernelVersion();
    if (!kernel.isEmpty())
        about.pSetKernelVersion(kernel);
    about.exec();
}

TFormmZuzAre::~TFormmZuzAre()
{
    // A start-up that ended early leaves the settings as they were, but frees what it created.
    if (!m_closed)
        pCloseProgram(!m_terminating);
    pFreeSplash();
    // The kernel factory goes last: the objects freed before it may still talk to the kernel.
    pFreeStep(m_hooks.kernelFactory, m_created.kernelFactory);
}

void TFormmZuzAre::pTakeOverSplash(TFormQDGuiBasicSplash *splash)
{
    m_splash = splash;
}

void TFormmZuzAre::pRefreshSplash()
{
    if (m_splash)
        m_splash->pRefreshSplash();
}

QString TFormmZuzAre::GetProgramVersion()
{
    return QStringLiteral(KX_VERSION_TEXT);
}

QString TFormmZuzAre::GetKernelVersion() const
{
    return m_factory ? m_factory->strGetKernelVersion() : QString();
}

QString TFormmZuzAre::GetMasterDBPath() const
{
    return strGetMasterDBPath(folders().serverConfigFile(), folders().database);
}

void TFormmZuzAre::pCreateStep(ProgramObjectHook &hook, bool &created)
{
    // Asked to end meanwhile (SIGTERM): no further step is begun, bCreate answers false.
    if (EndRequest::bRaised())
        m_terminating = true;
    if (!hook || m_terminating)
        return;
    try {
        hook.create(m_context);
        created = true;
    } catch (const StartUpStepReported &) {
        // The step told the user already.
    } catch (const std::exception &e) {
        // Reported like every unhandled failure; the window comes up without this object.
        pShowErrorDialog(kTitle, tr("Fehler beim Programmstart"), strUserText(e));
    }
}

void TFormmZuzAre::pFreeStep(ProgramObjectHook &hook, bool &created)
{
    if (!created)
        return;
    created = false;
    if (!hook.free)
        return;
    try {
        hook.free();
    } catch (...) {
        // Freeing goes on whatever one object does, so that every later object is still freed.
        logSwallowedError("TFormmZuzAre::pFreeStep");
    }
}

bool TFormmZuzAre::bCreate()
{
    const ProgramFolders &f = folders();
    if (EndRequest::bRaised()) {
        m_terminating = true;
        return false;
    }
    pCreateStep(m_hooks.errorReporter, m_created.errorReporter);

    // Our own folders are made private; when the desktop named none, the program folder stands in and is
    // left as it is.
    if (f.temp != f.program && !bForcePrivateFolder(f.temp)) {
        // The unsaved project is written there; a folder others could reach or redirect must not hold it.
        pShowErrorDialog(kTitle, QStringLiteral("Der Ordner für temporäre Dateien kann nicht verwendet werden"),
                         QStringLiteral("\"%1\" ist ein symbolischer Verweis, gehört einem anderen Benutzer oder kann "
                                        "nicht angelegt werden. Bitte entfernen Sie ihn; er wird beim nächsten "
                                        "Start neu angelegt.").arg(QDir::toNativeSeparators(f.temp)));
        m_terminating = true;
        return false;
    }
    QFile::remove(f.tempProjectFile());
    if (!f.user.startsWith(f.program))
        bForcePrivateFolder(f.user);
    else
        QDir().mkpath(f.user);

    IniFile ini(f.mainSettingsFile());
    const QString code = ini.strReadString(QLatin1String(KXSettings::Language), QLatin1String(KXSettings::LanguageID), QStringLiteral("DE")).trimmed().toUpper();
    m_context.languageCode = code == QLatin1String("EN") ? code : QStringLiteral("DE");
    m_context.languageIndex = m_context.languageCode == QLatin1String("EN") ? 1 : 0;

    setWindowTitle(kCaption);
    if (m_splash)
        m_splash->pSetProgramVersion(GetProgramVersion());

    m_projectFolder = f.projectFolder(ini.strReadString(QLatin1String(KXSettings::Programm), QLatin1String(KXSettings::Projektpfad)));
    QDir().mkdir(m_projectFolder);
    m_dialogFolder = m_projectFolder;

    // Each start copies only what the example folder lacks: a user's changed tutorial stays the user's.
    QDir().mkpath(f.example + QLatin1String("Tutorial"));
    QDir().mkpath(f.dena);
    const QString installed = QDir::cleanPath(f.program + QLatin1String("..")) + QLatin1Char('/');
    if (QFileInfo(installed + QLatin1String("Tutorial")).isDir())
        bCopyFolderInto(installed + QLatin1String("Tutorial"), f.example);
    QDir().mkpath(f.example + QLatin1String("Validierung"));
    // The base case is the validation example the user opens first: it is copied with the rest, and the
    // installation itself is never changed.
    if (QFileInfo(installed + QLatin1String("Validierung")).isDir())
        bCopyFolderInto(installed + QLatin1String("Validierung"), f.example);
    pRefreshSplash();

    ini.pWriteBool(QLatin1String(KXSettings::Programm), QLatin1String(KXSettings::Start), true);

    const int style = ini.iReadInteger(QLatin1String(KXSettings::Display), QLatin1String(KXSettings::Style), 0);
    pApplyStyle(DisplayStyles::bIsValid(style) ? style : 0);

    pApplyGeometry(ini);

    for (const QString &file : ::recentFiles(ini))
        if (QFileInfo(file).isFile())
            pAddRecentItem(QFileInfo(file).fileName(), file, nullptr);
    ini.bUpdateFile();
    m_settingsRead = true;
    pRefreshSplash();

    if (m_hooks.language) {
        if (!QFileInfo::exists(f.languageFile())) {
            pShowInfoDialog(kTitle, QStringLiteral("Die Sprachdatei wurde nicht gefunden"),
                            QStringLiteral("Bitte setzen Sie sich mit dem Support in Verbindung ") + kSupportAddress);
            m_terminating = true;
            return false;
        }
        pCreateStep(m_hooks.language, m_created.language);
        if (!m_created.language) {
            m_terminating = true;
            return false;
        }
    }
    if (QAction *item = m_languageGroup->actions().value(m_context.languageIndex)) {
        item->setChecked(true);
        // The button names the language in use, as it reads "deutsch" in German.
        if (auto *button = findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Language")))
            button->setText(item->text().toLower());
    }
    pCreateStep(m_hooks.undoStacks, m_created.undoStacks);
    pRefreshSplash();
    QDir().mkpath(f.database);
    if (EndRequest::bRaised() || m_terminating || !bOpenMasterDatabase()) {
        m_terminating = true;
        return false;
    }

    move(x(), 0);
    pRefreshSplash();
    pCreateStep(m_hooks.resultTemplates, m_created.resultTemplates);
    pCreateStep(m_hooks.catalogueFactory, m_created.catalogueFactory);
    pCreateStep(m_hooks.kernelFactory, m_created.kernelFactory);
    if (m_terminating || EndRequest::bRaised()) {
        m_terminating = true;
        return false;
    }

    m_helpNonResidential->setVisible(true);
    m_helpResidential->setVisible(false);
    // The form-like keys of the input pages, until the window closes.
    m_keys = new TmSysTas(this);
    m_keys->pInstall();
    // The wheel and the look of display fields, for every window of the program.
    m_conventions = new DesktopConventions(this);
    m_conventions->pInstall();
    LoadDockLayout();
    return !m_terminating;
}

void TFormmZuzAre::pAbortCreation()
{
    m_terminating = true;
    bCloseOpenDialog();
}

bool TFormmZuzAre::bCloseOpenDialog()
{
    // An open menu runs an event loop of its own as a dialog does, with its caller below it.
    if (QWidget *popup = QApplication::activePopupWidget()) {
        popup->close();
        if (!QApplication::activeModalWidget())
            return true;
    }
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    // reject, not close: a message box without an escape button ignores being closed.
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
    return true;
}

bool TFormmZuzAre::bOpenMasterDatabase()
{
    m_context.masterDBPath = GetMasterDBPath();
    if (!m_hooks.masterDatabase)
        return true;
    const QString instruction = QStringLiteral("Zugriffsfehler auf die Datenbank!");
    try {
        m_hooks.masterDatabase.create(m_context);
        m_created.masterDatabase = true;
        emit masterDatabaseAttached();
        return true;
    } catch (const StartUpStepReported &) {
        return false;
    } catch (const EUIBError &e) {
        pShowMessage(e.text());
        if (e.bIsFileInUse()) {
            pShowInfoDialog(kTitle, instruction,
                            QStringLiteral("Bitte stellen Sie sicher, dass niemand anderes auf die Stammdaten-DB "
                                           "zugreift, insbesondere eine 2. Instanz dieses Programmes, die von einem "
                                           "anderen Benutzer gestartet wurde"));
            return false;
        }
        // Connected, but a later statement (the schema update) failed: the program can still work.
        m_created.masterDatabase = true;
        emit masterDatabaseAttached();
        return true;
    } catch (const std::exception &e) {
        const QString message = strUserText(e);
        pShowMessage(message);
        pShowInfoDialog(kTitle, instruction, message);
        // Without a master database every catalogue and every project would fail later; end here instead.
        return false;
    }
}

void TFormmZuzAre::pApplyGeometry(const IniFile &ini)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, MinimumWidth, MinimumHeight);
    const int top = ini.iReadInteger(QLatin1String(KXSettings::Main), QStringLiteral("Top"), 0);
    const int left = ini.iReadInteger(QLatin1String(KXSettings::Main), QStringLiteral("Left"), 0);
    const int width = ini.iReadInteger(QLatin1String(KXSettings::Main), QStringLiteral("Width"), available.width());
    const int height = ini.iReadInteger(QLatin1String(KXSettings::Main), QStringLiteral("Height"), available.height());
    QRect wanted(left, top, qMax(width, MinimumWidth), qMax(height, MinimumHeight));
    // A window saved on a screen that is gone would open out of sight.
    bool visible = false;
    for (const QScreen *s : QGuiApplication::screens())
        visible = visible || s->availableGeometry().intersects(wanted);
    if (!visible && !QGuiApplication::screens().isEmpty())
        wanted.moveTopLeft(available.topLeft());
    // The size fills the screen's free area with the frame around it, the status line above the screen's
    // edge. The window manager's frame is known only once the window shows: until then the style's title
    // bar and frame stand for it, and the first show fits the window to the real one.
    const QScreen *on = QGuiApplication::screenAt(wanted.center());
    if (!on)
        on = screen;
    if (on) {
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const QMargins frame(border, title + border, border, border);
        const ScreenPlacement place = placeInside(wanted.size(), frame, on->availableGeometry(), wanted.center());
        wanted = QRect(place.framePosition + QPoint(frame.left(), frame.top()), place.size);
    }
    setGeometry(wanted);
    m_placedSize = wanted.size();
}

void TFormmZuzAre::pFitFrameIntoScreen()
{
    // A size the user or a caller gave the window after the start stands; so does a maximised window, which
    // the window manager fits itself.
    if (size() != m_placedSize || isMaximized() || isFullScreen() || !windowHandle() || !screen())
        return;
    const QRect free = screen()->availableGeometry();
    if (free.contains(frameGeometry()))
        return;
    const ScreenPlacement place =
        placeInside(size(), windowHandle()->frameMargins(), free, frameGeometry().center());
    resize(place.size);
    move(place.framePosition);
    m_placedSize = place.size;
}

void TFormmZuzAre::LoadDockLayout()
{
    const IniFile ini(folders().dockSettingsFile());
    m_dock = DockLayout::read(ini);
    m_rightVisible->setChecked(m_dock.rightVisible);
    m_bottomVisible->setChecked(m_dock.bottomVisible);
    pSetRightVisible(m_dock.rightVisible);
    pSetBottomVisible(m_dock.bottomVisible);
    m_rightPager->setCurrentIndex(qBound(0, m_dock.activePageRight, m_rightPager->count() - 1));
    m_bottomPager->setCurrentIndex(qBound(0, m_dock.activePageBottom, m_bottomPager->count() - 1));
    pApplyDockLayout();
}

void TFormmZuzAre::pApplyDockLayout()
{
    int right = m_dock.right;
    int navigation = m_dock.navigation;
    m_autoRight = 0;
    m_autoNavigation = 0;
    if (m_shownOnce) {
        const int fitting = iRightWidthForTabs();
        if (fitting > right) {
            right = fitting;
            m_autoRight = fitting;
        }
        const int treeWidth = iNavigationWidthForTree();
        if (treeWidth > navigation) {
            navigation = treeWidth;
            m_autoNavigation = treeWidth;
        }
    }
    resizeDocks({m_navigation, m_rightDock}, {navigation, right}, Qt::Horizontal);
    if (m_dock.bottomVisible) {
        m_bottomWanted = m_dock.bottom;
        resizeDocks({m_bottomDock}, {m_dock.bottom}, Qt::Vertical);
    }
}

void TFormmZuzAre::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    m_laidOutSize = size();
    if (!m_bottomDock || !m_bottomDock->isVisible() || m_bottomWanted <= m_bottomDock->height())
        return;
    // The window made small again squeezed the bottom area; a main window keeps such a height and gives
    // every pixel it gains to the page, so the area is asked back to its height as far as there is room.
    m_bottomRefitting = true;
    resizeDocks({m_bottomDock}, {m_bottomWanted}, Qt::Vertical);
    // The layout follows in a posted request; what it gives is the room's choice, not the user's.
    QMetaObject::invokeMethod(this, [this] { m_bottomRefitting = false; }, Qt::QueuedConnection);
}

bool TFormmZuzAre::eventFilter(QObject *watched, QEvent *event)
{
    // A height the bottom area takes while the window keeps its size is the user's (the splitter dragged)
    // or the program's own choice.
    if (watched == m_bottomDock && event->type() == QEvent::Resize && !m_bottomRefitting && size() == m_laidOutSize
        && m_bottomDock->isVisible())
        m_bottomWanted = m_bottomDock->height();
    return QMainWindow::eventFilter(watched, event);
}

int TFormmZuzAre::iRightWidthForTabs() const
{
    if (!m_rightDock->isVisible())
        return 0;
    // The captions whole, with the area's own frame around the tab bar.
    const int needed = m_rightPager->tabBar()->sizeHint().width() + m_rightDock->width() - m_rightPager->width();
    // Only where the centre keeps at least the width it has in the smallest window with the preset areas:
    // on a small screen the start page's texts need the room more than the tab captions do.
    const DockLayout preset;
    const int centreAtMinimum = MinimumWidth - preset.navigation - preset.right;
    return width() - m_dock.navigation - needed >= centreAtMinimum ? needed : 0;
}

int TFormmZuzAre::iNavigationWidthForTree() const
{
    QTreeWidget *tree = nullptr;
    for (QTreeWidget *each : m_navigation->findChildren<QTreeWidget *>())
        if (!tree || each->isVisibleTo(m_navigation))
            tree = each;
    if (!tree || tree->topLevelItemCount() == 0)
        return 0;
    // The entries the tree shows open, whole, with the tree's frame and a scroll bar beside them.
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    const int icon = tree->iconSize().isValid() ? tree->iconSize().width()
                                                : tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    int entries = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        bool open = !(*it)->isHidden();
        for (const QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent()) {
            ++depth;
            open = open && up->isExpanded();
        }
        if (open)
            entries = qMax(entries, depth * tree->indentation() + ((*it)->icon(0).isNull() ? 0 : icon + margin)
                                        + tree->fontMetrics().horizontalAdvance((*it)->text(0)) + 2 * margin);
    }
    const int frame = 2 * tree->frameWidth() + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    const int around = tree->isVisible() ? m_navigation->width() - tree->width() : 2 * frame;
    // A fifth of the window at most: the page beside it needs the room more than the deepest entries do.
    return qMin(entries + frame + around, width() / NavigationShare);
}

void TFormmZuzAre::SaveDockLayout()
{
    // Before the first show the docks have no real size yet; the layout as read stands then.
    if (m_shownOnce) {
        // A width fitted to the tree at this start is the window's choice, as the info area's below.
        if (!(m_autoNavigation != 0 && m_navigation->width() == m_autoNavigation))
            m_dock.navigation = m_navigation->width();
        // A width fitted to the tabs at this start is the window's choice, not the user's: the next start,
        // perhaps on a smaller screen, decides again.
        if (m_rightDock->isVisible() && !(m_autoRight != 0 && m_rightDock->width() == m_autoRight))
            m_dock.right = m_rightDock->width();
        m_dock.bottom = m_bottomDock->isVisible() ? m_bottomDock->height() : kBottomHiddenHeight;
    } else if (!m_bottomVisible->isChecked()) {
        m_dock.bottom = kBottomHiddenHeight;
    }
    m_dock.rightVisible = m_rightVisible->isChecked();
    m_dock.bottomVisible = m_bottomVisible->isChecked();
    m_dock.activePageRight = m_rightPager->currentIndex();
    m_dock.activePageBottom = m_bottomPager->currentIndex();
    IniFile ini(folders().dockSettingsFile());
    m_dock.pWrite(ini);
    ini.bUpdateFile();
}

void TFormmZuzAre::pSetRightVisible(bool visible)
{
    m_rightVisible->setChecked(visible);
    m_rightDock->setVisible(visible);
}

void TFormmZuzAre::pSetBottomVisible(bool visible)
{
    m_bottomVisible->setChecked(visible);
    m_bottomDock->setVisible(visible);
    if (visible && m_shownOnce)
        resizeDocks({m_bottomDock}, {200}, Qt::Vertical);
}

void TFormmZuzAre::pToggleMode()
{
    const bool certificate = m_mode->data().toInt() != 13;
    pSetModeButton(certificate);
    if (TQDVariant *variant = oCurrentVariant())
        variant->SetbCertificationMode(certificate);
}

void TFormmZuzAre::pSetModeButton(bool certificate)
{
    // Consulting mode has no certificate: both certificate reports are off while it is on.
    m_mode->setData(certificate ? 13 : 14);
    m_mode->setText(certificate ? CaptionLines::strText(this, QStringLiteral("Text_ModeCertificate"), QStringLiteral("Nachweis"))
                                : CaptionLines::strText(this, QStringLiteral("Text_ModeConsulting"), QStringLiteral("Beratung")));
    for (const QString &name : {QStringLiteral("acPass"), QStringLiteral("acPassDena")})
        if (QAction *a = command(name))
            a->setEnabled(certificate);
}

void TFormmZuzAre::pApplyStyle(int style)
{
    m_style = style;
    if (QAction *item = m_styleGroup->actions().value(style))
        item->setChecked(true);
    RibbonKeys::pSetCaption(m_styleButton, DisplayStyles::captions().at(style));
    DisplayStyles::pApply(style);
}

void TFormmZuzAre::pSetStyle(int style)
{
    if (!DisplayStyles::bIsValid(style))
        return;
    pApplyStyle(style);
    IniFile ini(folders().mainSettingsFile());
    ini.pWriteInteger(QLatin1String(KXSettings::Display), QLatin1String(KXSettings::Style), style);
    ini.bUpdateFile();
}

void TFormmZuzAre::pSetLanguage(int index)
{
    IniFile ini(folders().mainSettingsFile());
    ini.pWriteString(QLatin1String(KXSettings::Language), QLatin1String(KXSettings::LanguageID), index == 1 ? QStringLiteral("EN") : QStringLiteral("DE"));
    ini.bUpdateFile();
    // The texts of this session stay as they are: the menu keeps showing the language in use.
    if (QAction *item = m_languageGroup->actions().value(m_context.languageIndex))
        item->setChecked(true);
    pShowInfoDialog(QStringLiteral("Language changed - Sprache geändert"),
                    QStringLiteral("Please restart the program - Bitte das Programm neu starten!"), QString());
}

void TFormmZuzAre::pEnableSave()
{
    m_save->setEnabled(true);
}

bool TFormmZuzAre::bSaveEnabled() const
{
    return m_save->isEnabled();
}

bool TFormmZuzAre::QuerySaveChanges(bool withCancel)
{
    const int answer = iShowQuestionDialog(
        kTitle, QStringLiteral("Es sind Änderungen vorhanden. Wollen Sie diese vor dem schließen speichern?"),
        QStringLiteral("Wenn Sie die Änderungen nicht speichern, gehen diese verloren. Um die Änderungen zu "
                       "speichern, klicken Sie auf \"Ja\"."),
        withCancel ? KXButtons::YesNoCancel : KXButtons::YesNo);
    // A save that wrote nothing (its dialog cancelled, the file not writable) keeps the changes: that
    // counts as Cancel, so the caller does not go on to lose them.
    if (answer == KXModalResult::Yes)
        return pSaveProject();
    return answer != KXModalResult::Cancel;
}

void TFormmZuzAre::AddRecentFile(const QString &caption, const QString &fullPath)
{
    QList<QAction *> items = m_recentMenu->actions();
    QAction *found = nullptr;
    for (QAction *item : items)
        if (item->text() == caption)
            found = item;
    if (!found) {
        while (items.size() > KXSettings::MaxRecentFiles - 1) {
            delete items.takeAt(KXSettings::MaxRecentFiles - 1);
        }
        pAddRecentItem(caption, fullPath, items.value(0));
    } else if (found->toolTip() == fullPath) {
        m_recentMenu->removeAction(found);
        m_recentMenu->insertAction(m_recentMenu->actions().value(0), found);
    }
    IniFile ini(folders().mainSettingsFile());
    pWriteRecentFiles(ini, recentFiles());
    ini.bUpdateFile();
}

void TFormmZuzAre::pAddRecentItem(const QString &caption, const QString &fullPath, QAction *before)
{
    auto *item = new QAction(caption, m_recentMenu);
    item->setToolTip(fullPath);
    connect(item, &QAction::triggered, this, [this, item] { pOpenRecentFile(item); });
    m_recentMenu->insertAction(before, item);
}

QStringList TFormmZuzAre::recentFiles() const
{
    QStringList files;
    for (const QAction *item : m_recentMenu->actions())
        files.append(item->toolTip());
    return files;
}

void TFormmZuzAre::ProcessCommandLine(const QString &argument)
{
    if (argument.isEmpty())
        return;
    emit commandLineArrived(argument);
    if (m_hooks.processCommandLine)
        m_hooks.processCommandLine(argument);
    if (bCreateProjectFromCommandLine(argument))
        return;
    // Passed over in silence, the user would wait for a project that never comes.
    if (bRefusedAsNoFile(argument))
        return;
    if (m_save->isEnabled() && !QuerySaveChanges(true))
        return;
    pLoadProjectFile(argument);
    UpdateProjectCaption();
}

void TFormmZuzAre::pTakeHandedOver(const QString &argument)
{
    pActivate();
    m_fromOutside->pPost([this, argument] {
        if (!m_closed && !m_ending)
            ProcessCommandLine(argument);
    });
}

int TFormmZuzAre::iWaitingRequests() const
{
    return m_fromOutside->iPending();
}

namespace {

// A window destroyed from outside that the user keeps (its question answered "Abbrechen") comes back on the
// screen in a native window of its own. Still shown for Qt, it would take no show() after its native window
// is gone: it is hidden first, then shown in a new one. A dialog's own hide would end its event loop, and
// with it the dialog and its edits: only the widget's is used, so the dialog goes on where it was.
void pBringBack(QWidget *window)
{
    // QWidget::destroy is protected: reached through a class that makes it public, for a widget of any class.
    struct NativeWindow : QWidget
    {
        using QWidget::destroy;
    };
    (window->*(&NativeWindow::destroy))(true, true);
    window->QWidget::setVisible(false);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

void TFormmZuzAre::pOnWindowDestroyed(QWidget *window)
{
    if (window != this) {
        // A dialog whose window is gone still blocks the program with its own event loop: it is cancelled.
        // When its question keeps it ("Abbrechen"), it comes back on the screen: a modal window nobody can
        // see would leave the main window drawn but deaf to every click and key.
        QPointer<QWidget> lost(window);
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
        if (lost && lost->isVisible()) {
            qInfo("The window \"%s\" was kept: it comes back on the screen", qPrintable(lost->windowTitle()));
            pBringBack(lost);
        }
        return;
    }
    // Not at once: a dialog open now (a report, a question) is answered first by the user.
    m_fromOutside->pPost([this] { pCloseLostWindow(); });
}

void TFormmZuzAre::pCloseLostWindow()
{
    if (m_closed || m_ending)
        return;
    // Asks about unsaved changes, as the close button does.
    if (close())
        return;
    // The user goes on working: the window comes back on the screen in a window of its own (the process
    // lingered without a window, holding the project).
    pBringBack(this);
    pActivate();
}

void TFormmZuzAre::pLockUpdate(bool lock)
{
    setUpdatesEnabled(!lock);
    if (!lock)
        pDrawUnlockedWindow(this);
}

void TFormmZuzAre::pActivate()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

QWidget *TFormmZuzAre::pageHost() const
{
    return m_panelMain;
}

// Projects of the demand kinds have no use for the consumption edition's import and report bars.
void TFormmZuzAre::pHideImportAndReportCommands()
{
    for (const QString &name : {QStringLiteral("AdvToolBar_Import"), QStringLiteral("AdvToolBar_ConsumptionPrint")})
        if (auto *bar = findChild<QToolBar *>(name))
            bar->parentWidget()->hide();   // the whole ribbon group with its caption
    for (const QString &name : {QStringLiteral("BMVBS"), QStringLiteral("HilfeAnleitung1")})
        if (QAction *item = command(name))
            item->setVisible(false);
}

QAction *TFormmZuzAre::command(const QString &name) const
{
    return findChild<QAction *>(name);
}

void TFormmZuzAre::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (m_shownOnce || m_terminating)
        return;
    m_shownOnce = true;
    for (QToolBar *bar : std::as_const(m_hiddenAtShow))
        bar->parentWidget()->hide();   // the whole ribbon group with its caption
    for (QAction *item : std::as_const(m_hiddenItemsAtShow))
        item->setVisible(false);
    // Once the captions of the window's language stand: Alt and a letter press each command of the ribbon.
    // The modelling assistant's page keeps Alt+A and Alt+G for its tabs "Aufbauten" and "Geometrie".
    RibbonKeys::pAssign(m_ribbon, QStringLiteral("AG"));
    pRefreshSplash();
    ShowWelcome();
    // The frame the window manager puts around the window comes with its first show or shortly after.
    QTimer::singleShot(0, this, [this] { pFitFrameIntoScreen(); });
    QTimer::singleShot(FrameArrives, this, [this] { pFitFrameIntoScreen(); });
    // The docks get their sizes once the window has its own.
    QTimer::singleShot(0, this, [this] { pApplyDockLayout(); });
    // The command line waits for the event loop: a dialog it opens (a damaged project) then runs inside
    // that loop, and a request to end the program that comes meanwhile ends it instead of being lost.
    QTimer::singleShot(0, this, [this] {
        if (m_arguments.size() > 1 && !m_terminating)
            ProcessCommandLine(m_arguments.at(1));
        pFreeSplash();
        raise();
        emit firstShown();
    });
}

void TFormmZuzAre::pFreeSplash()
{
    if (m_splash) {
        m_splash->hide();
        m_splash->deleteLater();
        m_splash = nullptr;
    }
}

void TFormmZuzAre::closeEvent(QCloseEvent *event)
{
    // Ending without question: closed already, or closed by the destructor once a dialog's caller returned.
    if (m_closed || m_ending) {
        event->accept();
        return;
    }
    QApplication::processEvents();
    const bool mayClose = !m_save->isEnabled() || QuerySaveChanges(true);
    // The layout is kept even when the user goes on working.
    SaveDockLayout();
    if (!mayClose) {
        event->ignore();
        return;
    }
    pCloseProgram(true);
    event->accept();
}

void TFormmZuzAre::pEndWithoutQuestion()
{
    m_ending = true;
    // A dialog open at this moment (a question, a catalogue) has its caller below it on the stack: freeing
    // the project now would pull it from under that caller.
    if (bCloseOpenDialog())
        return;
    if (!m_closed) {
        SaveDockLayout();
        pCloseProgram(true);
    }
    close();
}

void TFormmZuzAre::pLetGoOnSignal()
{
    m_ending = true;
    if (m_closed)
        return;
    m_closed = true;
    // A start given up half-way writes back only what it has read: the dock layout is read last.
    if (!m_terminating)
        SaveDockLayout();
    if (m_settingsRead)
        pWriteSettingsOnClose();
    if (m_container)
        m_container->pReleaseFile();
    QFile::remove(folders().tempProjectFile());
    pFreeStep(m_hooks.masterDatabase, m_created.masterDatabase);
}

void TFormmZuzAre::pWriteSettingsOnClose()
{
    IniFile ini(folders().mainSettingsFile());
    ini.pWriteString(QLatin1String(KXSettings::Programm), QLatin1String(KXSettings::Projektpfad), m_projectFolder);
    ini.pDeleteKey(QLatin1String(KXSettings::Programm), QLatin1String(KXSettings::Start));
    const QRect g = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    ini.pWriteInteger(QLatin1String(KXSettings::Main), QStringLiteral("Top"), g.top());
    ini.pWriteInteger(QLatin1String(KXSettings::Main), QStringLiteral("Left"), g.left());
    ini.pWriteInteger(QLatin1String(KXSettings::Main), QStringLiteral("Width"), g.width());
    ini.pWriteInteger(QLatin1String(KXSettings::Main), QStringLiteral("Height"), g.height());
    QStringList files;
    for (const QString &file : recentFiles())
        if (QFileInfo(file).isFile())
            files.append(file);
    pWriteRecentFiles(ini, files);
    ini.bUpdateFile();
}

void TFormmZuzAre::pCloseProgram(bool writeSettings)
{
    m_closed = true;
    QApplication::processEvents();
    if (writeSettings)
        pWriteSettingsOnClose();
    pFreeStep(m_hooks.catalogueFactory, m_created.catalogueFactory);
    CloseProjectData();
    pFreeProjectObjects();
    if (m_hooks.closeProject) {
        try {
            m_hooks.closeProject();
        } catch (...) {
            // as every freeing step: the later ones still run
            logSwallowedError("TFormmZuzAre::pCloseProgram");
        }
    }
    QFile::remove(folders().tempProjectFile());
    pFreeStep(m_hooks.undoStacks, m_created.undoStacks);
    pFreeStep(m_hooks.masterDatabase, m_created.masterDatabase);
    QApplication::processEvents();
    pFreeStep(m_hooks.language, m_created.language);
    pFreeStep(m_hooks.resultTemplates, m_created.resultTemplates);
    delete m_keys;
    m_keys = nullptr;
    delete m_conventions;
    m_conventions = nullptr;
    pFreeStep(m_hooks.errorReporter, m_created.errorReporter);
    delete m_welcome;
    m_welcome = nullptr;
    QApplication::processEvents();
}

#include "moc_TFormmZuzAre.cpp"
