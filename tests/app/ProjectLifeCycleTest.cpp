// The project life cycle through the real main window: the program's objects (language database, master
// database, kernel on the shipped data), the start page, the commands, the written file.
#include "ProjectLifeCycle.h"

namespace {

TEST_F(ProjectLifeCycle, TheUsersPathFromTheStartPageToASavedAndReopenedProject)
{
    start();
    // At start: the start page, project commands off, backup on.
    ASSERT_NE(welcome(), nullptr);
    EXPECT_TRUE(welcome()->isVisible());
    EXPECT_FALSE(m_window->pageHost()->isVisible());
    EXPECT_FALSE(command("acProjectSaveAs")->isEnabled());
    EXPECT_FALSE(command("acProjectClose")->isEnabled());
    EXPECT_FALSE(command("AdvToolBarButton_Mode")->isEnabled());
    EXPECT_TRUE(command("mnItemBackup")->isEnabled());
    EXPECT_TRUE(command("mnItemRestore")->isEnabled());
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599");

    startControl("AdvOfficeRadioButton_NonResidental")->click();
    newProject();
    EXPECT_EQ(projectValue("eProjectType"), 4);
    EXPECT_EQ(projectValue("eZoneCountType"), 2);
    EXPECT_EQ(projectValue("eAssistentType"), 1);
    EXPECT_FALSE(welcome()->isVisible());
    EXPECT_TRUE(m_window->pageHost()->isVisible());
    EXPECT_TRUE(command("acProjectSaveAs")->isEnabled());
    EXPECT_FALSE(command("mnItemBackup")->isEnabled());
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599");

    renameVariant("Bestand");
    EXPECT_EQ(m_dialogs.inputs().last().caption, "Variante umbenennen");
    EXPECT_EQ(m_dialogs.inputs().last().prompt, "Geben Sie hier den Namen für die Variante ein!");
    EXPECT_EQ(variant()->GetaName(), "Bestand");
    EXPECT_TRUE(saveEnabled());

    const QString file = path("t.halvek18599");
    m_dialogs.answerFile(file);
    command("acProjectSave")->trigger();
    ASSERT_EQ(m_dialogs.fileDialogs().size(), 1);
    EXPECT_EQ(m_dialogs.fileDialogs().last().mode, FileDialogRequest::Mode::Save);
    EXPECT_EQ(m_dialogs.fileDialogs().last().defaultSuffix, ".halvek18599");
    EXPECT_EQ(m_dialogs.fileDialogs().last().filterIndex, 2);
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_FALSE(saveEnabled());
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - t.halvek18599");
    EXPECT_EQ(m_window->findChild<QLabel *>("StatusPanel0")->text(), "t.halvek18599");
    EXPECT_EQ(lastFilesSetting().value(0), file);

    command("mnItemNew")->trigger();
    EXPECT_EQ(project(), nullptr);
    EXPECT_TRUE(welcome()->isVisible());
    EXPECT_FALSE(command("acProjectSave")->isEnabled());
    EXPECT_TRUE(command("mnItemBackup")->isEnabled());
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599");
    EXPECT_EQ(startPageList(0), QStringList{"t"});
    EXPECT_EQ(startPageList(1), QStringList{file});

    // The saved file: the container's own reading deciphers it; zip tools accept the archive and xmllint
    // the project document. The file itself is no plain zip.
    const QByteArray archive = archiveOf(file);
    ASSERT_FALSE(archive.isEmpty());
    QFile zip(path("archive.zip"));
    ASSERT_TRUE(zip.open(QIODevice::WriteOnly));
    zip.write(archive);
    zip.close();
    QString output;
    EXPECT_TRUE(bToolRuns("unzip", {"-t", zip.fileName()}, &output)) << output.toStdString();
    EXPECT_FALSE(bToolRuns("unzip", {"-t", file}));
    QDir().mkpath(path("unpacked"));
    ASSERT_TRUE(bToolRuns("unzip", {"-o", "-d", path("unpacked"), zip.fileName()}));
    const QString entry = path("unpacked/") + TQDProjectContainer::kProjectEntry;
    EXPECT_TRUE(bToolRuns("xmllint", {"--noout", entry}, &output)) << output.toStdString();
    QFile document(entry);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    EXPECT_TRUE(document.readAll().contains("Bestand"));

    // A double click on the list reopens it.
    auto *list = welcome()->findChild<QTreeWidget *>("ListView_LastFiles");
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(variant()->GetaName(), "Bestand");
    if (auto *pager = m_window->findChild<TFrameQDVariants *>())
        EXPECT_EQ(pager->oGetPager()->tabText(pager->oGetPager()->currentIndex()), "Bestand");
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - t.halvek18599");
    EXPECT_FALSE(saveEnabled());
    EXPECT_FALSE(welcome()->isVisible());
}

TEST_F(ProjectLifeCycle, RecentFilesKeepFiveNewestFirstAndDropMissingOnes)
{
    start();
    QStringList files;
    for (int i = 1; i <= 6; ++i) {
        files.append(path(QStringLiteral("work/p%1.halvek18599").arg(i)));
        newProjectSavedAs(files.last());
    }
    // The sixth pushed the first out.
    EXPECT_EQ(m_window->recentFiles(), (QStringList{files[5], files[4], files[3], files[2], files[1]}));
    EXPECT_EQ(lastFilesSetting(), m_window->recentFiles());

    // Reopening a listed file moves it to the top.
    m_window->ProcessCommandLine(files[2]);
    EXPECT_EQ(m_window->recentFiles(), (QStringList{files[2], files[5], files[4], files[3], files[1]}));

    // The same name in another folder leaves the entry as it is.
    const QString twin = path("other/p4.halvek18599");
    ASSERT_TRUE(QFile::copy(files[3], twin));
    m_window->ProcessCommandLine(twin);
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - p4.halvek18599");
    EXPECT_EQ(m_window->recentFiles(), (QStringList{files[2], files[5], files[4], files[3], files[1]}));

    // A recent file that is gone: its message, and it leaves the list.
    ASSERT_TRUE(QFile::remove(files[4]));
    QAction *gone = nullptr;
    for (QAction *item : m_window->findChild<QMenu *>("mnItemLastOpen")->actions())
        if (item->toolTip() == files[4])
            gone = item;
    ASSERT_NE(gone, nullptr);
    gone->trigger();
    EXPECT_EQ(m_dialogs.last().instruction, kMissing);
    EXPECT_EQ(m_dialogs.last().content, "Die Datei wurde seit dem letzten Öffnen entweder gelöscht oder verschoben!");
    EXPECT_FALSE(m_window->recentFiles().contains(files[4]));
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - p4.halvek18599");

    // A listed file opens through its menu item.
    for (QAction *item : m_window->findChild<QMenu *>("mnItemLastOpen")->actions())
        if (item->toolTip() == files[1])
            item->trigger();
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - p2.halvek18599");
    EXPECT_EQ(m_window->recentFiles().first(), files[1]);
}

TEST_F(ProjectLifeCycle, ACancelledSaveDialogKeepsTheChangesAndClosingAsks)
{
    start();
    newProject();
    renameVariant("Bestand");
    ASSERT_TRUE(saveEnabled());
    m_dialogs.answerFile(QString());
    command("acProjectSave")->trigger();
    EXPECT_TRUE(saveEnabled());
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599");

    // Closing asks; Yes with a cancelled save dialog keeps the project open.
    m_dialogs.answer(KXModalResult::Yes);
    m_dialogs.answerFile(QString());
    command("acProjectClose")->trigger();
    EXPECT_TRUE(m_dialogs.bShown(kUnsaved));
    EXPECT_NE(project(), nullptr);
    EXPECT_TRUE(saveEnabled());

    // Cancel keeps it too; No closes it.
    m_dialogs.answer(KXModalResult::Cancel);
    command("acProjectClose")->trigger();
    EXPECT_NE(project(), nullptr);
    m_dialogs.answer(KXModalResult::No);
    command("acProjectClose")->trigger();
    EXPECT_EQ(project(), nullptr);
    EXPECT_TRUE(welcome()->isVisible());
}

TEST_F(ProjectLifeCycle, AReadOnlyFileIsOpenedAsAnUnnamedProject)
{
    start();
    const QString file = path("work/locked.halvek18599");
    newProjectSavedAs(file);
    command("acProjectClose")->trigger();
    const QByteArray before = archiveOf(file);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup));

    m_window->ProcessCommandLine(file);
    ASSERT_NE(project(), nullptr);
    EXPECT_TRUE(m_dialogs.bShown(kReadOnly));
    // The notice names the file: opened from the recent files or by a second start, the user may not know
    // which copy it is.
    EXPECT_EQ(m_dialogs.last().content, QStringLiteral("Die Datei \"%1\" kann nicht überschrieben werden. Die Änderungen die "
                                                       "Sie vornehmen können Sie nur in einer neuen Datei abspeichern!")
                                            .arg(QDir::toNativeSeparators(file)));
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599");

    renameVariant("Neu");
    const QString copy = path("work/copy.halvek18599");
    m_dialogs.answerFile(copy);
    const int dialogs = m_dialogs.fileDialogs().size();
    command("acProjectSave")->trigger();
    EXPECT_EQ(m_dialogs.fileDialogs().size(), dialogs + 1);
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_FALSE(saveEnabled());
    command("acProjectClose")->trigger();
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(archiveOf(file), before);
}

// A project opened through the user's own link to a file elsewhere: saved, the content goes where the link
// leads, the file keeps who may read it (its mode, also a private 0600), the link stays a link, the backup lies
// beside the file with the same mode, and the status line says where the project is saved. Before, the link
// was replaced by a new file of mode 0644 (a private project readable by everyone) while the file it led to
// kept the old content, and only the log said so.
TEST_F(ProjectLifeCycle, ASaveThroughTheUsersLinkWritesWhereItLeadsAndKeepsWhoMayReadIt)
{
    start();
    const QString target = path("other/Privat.halvek18599");
    newProjectSavedAs(target);
    command("acProjectClose")->trigger();
    const QString link = path("work/Verweis.halvek18599");
    ASSERT_TRUE(QFile::link(target, link));
    const auto modeOf = [](const QString &file) {
        struct stat info = {};
        EXPECT_EQ(::lstat(QFile::encodeName(file).constData(), &info), 0) << file.toStdString();
        return info.st_mode;
    };
    // From shared to private: each backup is made with the file's mode (never more readable than the backup
    // it replaces).
    for (const mode_t mode : {mode_t(0664), mode_t(0640), mode_t(0600)}) {
        const QString name = QStringLiteral("Stand %1").arg(mode, 0, 8);
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), mode), 0);
        m_window->ProcessCommandLine(link);
        ASSERT_NE(project(), nullptr);
        EXPECT_EQ(m_window->findChild<QLabel *>("StatusPanel0")->text(),
                  QStringLiteral("Verweis.halvek18599 (Verweis auf %1)").arg(QDir::toNativeSeparators(target)));
        renameVariant(name);
        command("acProjectSave")->trigger();
        EXPECT_FALSE(saveEnabled());
        command("acProjectClose")->trigger();

        EXPECT_TRUE(S_ISLNK(modeOf(link))) << "the link was replaced";
        EXPECT_EQ(QFile::symLinkTarget(link), target);
        EXPECT_EQ(modeOf(target) & 0777, mode) << std::oct << (modeOf(target) & 0777);
        EXPECT_TRUE(projectDocumentOf(target).contains(name.toUtf8())) << "the change is not where the link leads";
        EXPECT_EQ(modeOf(target + ".bak") & 0777, mode);
        EXPECT_FALSE(QFileInfo::exists(link + ".bak"));
        // Nothing but the link and its project's lock while it was open stands beside the link.
        EXPECT_EQ(QDir(path("work")).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{"Verweis.halvek18599"});
    }
}

TEST_F(ProjectLifeCycle, SaveAfterSaveAsWritesTheNewFileOnlyAndThePlainCopyIsAZip)
{
    start();
    const QString first = path("work/first.halvek18599");
    const QString second = path("work/second.halvek18599");
    newProjectSavedAs(first);
    m_dialogs.answerFile(second);
    command("acProjectSaveAs")->trigger();
    EXPECT_TRUE(QFileInfo::exists(second));
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - second.halvek18599");

    QFile old(first);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray firstBytes = old.readAll();
    old.close();
    renameVariant("Planung");
    command("acProjectSave")->trigger();
    EXPECT_FALSE(saveEnabled());
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), firstBytes);

    command("mnItemSaveWithoutCrypt")->trigger();
    QString output;
    EXPECT_TRUE(bToolRuns("unzip", {"-t", second + ".dec"}, &output)) << output.toStdString();
    command("acProjectClose")->trigger();
    QDir().mkpath(path("unpacked"));
    ASSERT_TRUE(bToolRuns("unzip", {"-o", "-d", path("unpacked"), second + ".dec"}));
    QFile document(path("unpacked/") + TQDProjectContainer::kProjectEntry);
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    EXPECT_TRUE(document.readAll().contains("Planung"));
}

// "Speichern unter" onto another project file: the file replaced is kept as it was in its backup, so one
// wrong choice in the dialog loses nothing.
TEST_F(ProjectLifeCycle, SaveAsOverAnExistingProjectKeepsTheReplacedFileAsItsBackup)
{
    start();
    const QString older = path("work/auftrag.halvek18599");
    newProjectSavedAs(older);
    renameVariant("Bestand");
    command("acProjectSave")->trigger();
    QFile file(older);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray olderBytes = file.readAll();
    file.close();
    command("acProjectClose")->trigger();

    newProjectSavedAs(path("work/neu.halvek18599"));
    renameVariant("Planung");
    m_dialogs.answerFile(older);
    command("acProjectSaveAs")->trigger();
    EXPECT_FALSE(saveEnabled());
    QFile backup(older + ".bak");
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), olderBytes);
    backup.close();
    command("acProjectClose")->trigger();

    ASSERT_TRUE(QFile::copy(older + ".bak", path("other/zurueck.halvek18599")));
    m_window->pLoadProjectFile(path("other/zurueck.halvek18599"));
    ASSERT_NE(variant(), nullptr);
    EXPECT_EQ(variant()->GetaName(), "Bestand");
    m_window->pLoadProjectFile(older);
    ASSERT_NE(variant(), nullptr);
    EXPECT_EQ(variant()->GetaName(), "Planung");
}

// A name of a megabyte (a damaged or forged file) is shown cut in the variant's tab and the navigation tree;
// the project keeps it whole.
TEST_F(ProjectLifeCycle, AHugeVariantNameIsShownCutAndStoredWhole)
{
    start();
    const QString file = path("work/lang.halvek18599");
    newProjectSavedAs(file);
    // Letters that do not repeat in a pattern: a run of one letter would pack so tightly that reading it
    // back would be refused as a packing bomb.
    QString huge = QStringLiteral("Variante ");
    quint32 seed = 12345;
    while (huge.size() < (1 << 20)) {
        seed = seed * 1103515245u + 12345u;
        huge += QChar(u'a' + char16_t((seed >> 16) % 26));
    }
    renameVariant(huge);
    command("acProjectSave")->trigger();
    command("acProjectClose")->trigger();
    m_window->pLoadProjectFile(file);
    ASSERT_NE(variant(), nullptr) << (m_dialogs.shown().isEmpty() ? std::string() : (m_dialogs.last().instruction + " / " + m_dialogs.last().content).toStdString());
    EXPECT_EQ(variant()->GetaName(), huge);

    int tabs = 0;
    for (QTabWidget *pager : m_window->findChildren<QTabWidget *>())
        for (int i = 0; i < pager->count(); ++i)
            if (pager->tabText(i).startsWith(huge.left(20))) {
                ++tabs;
                EXPECT_LE(pager->tabText(i).size(), 256);
                EXPECT_TRUE(pager->tabText(i).endsWith(QChar(0x2026)));
            }
    EXPECT_EQ(tabs, 1);
    int nodes = 0;
    for (QTreeWidget *tree : m_window->findChildren<QTreeWidget *>())
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).startsWith(huge.left(20))) {
                ++nodes;
                EXPECT_LE((*it)->text(0).size(), 256);
            }
    EXPECT_LE(nodes, 1);
}

// The temporary folder holds the unsaved project: one that is a link is neither used nor has its target's
// permissions changed, and the user is told why the program ends.
TEST_F(ProjectLifeCycle, ATemporaryFolderThatIsALinkIsRefusedAndItsTargetLeftAsItIs)
{
    const QString elsewhere = path("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                      | QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(QFile::setPermissions(elsewhere, open));
    QString temp = m_folders.temp;
    temp.chop(1);
    QDir(temp).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(temp).absolutePath()));
    ASSERT_TRUE(QFile::link(elsewhere, temp));

    EXPECT_FALSE(createWindow(makeProgramHooks()));
    EXPECT_TRUE(m_dialogs.bShown("Der Ordner für temporäre Dateien kann nicht verwendet werden"));
    EXPECT_EQ(QFile::permissions(elsewhere) & 0x0077, open & 0x0077);
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
    EXPECT_TRUE(QFileInfo(temp).isSymLink());
    m_window.reset();
}

TEST_F(ProjectLifeCycle, AFileFromASecondStartAsksFirstAndCancelKeepsTheProject)
{
    start();
    const QString other = path("work/other.halvek18599");
    newProjectSavedAs(other);
    command("acProjectClose")->trigger();
    newProject();
    renameVariant("Offen");
    m_dialogs.answer(KXModalResult::Cancel);
    m_window->ProcessCommandLine(other);
    EXPECT_TRUE(m_dialogs.bShown(kUnsaved));
    EXPECT_EQ(m_dialogs.last().buttons, KXButtons::YesNoCancel);
    EXPECT_EQ(variant()->GetaName(), "Offen");
    EXPECT_TRUE(saveEnabled());

    m_dialogs.answer(KXModalResult::No);
    m_window->ProcessCommandLine(other);
    EXPECT_EQ(m_window->windowTitle(), "Durvik Kaltrex 18599 - other.halvek18599");
    EXPECT_NE(variant()->GetaName(), "Offen");
}

TEST_F(ProjectLifeCycle, VariantCommandsModeButtonAndProjectKindChange)
{
    start();
    startControl("AdvOfficeRadioButton_NonResidentalEasyEnEV")->click();
    newProject();
    EXPECT_EQ(projectValue("eProjectType"), 5);
    command("mnItemProjectTypeToMultiZone")->trigger();
    EXPECT_EQ(projectValue("eProjectType"), 4);
    command("mnItemProjectTypeToMultiZone")->trigger();
    EXPECT_EQ(projectValue("eProjectType"), 4);

    QAction *remove = command("mnItemVariantDelete");
    EXPECT_FALSE(remove->isEnabled());
    command("mnItemVariantNew")->trigger();
    EXPECT_EQ(project()->variants().oGetVariantsObject()->iVariantCount(), 2);
    EXPECT_TRUE(remove->isEnabled());
    m_dialogs.answer(KXModalResult::Yes);
    remove->trigger();
    EXPECT_EQ(project()->variants().oGetVariantsObject()->iVariantCount(), 1);
    EXPECT_FALSE(remove->isEnabled());

    // Consulting mode read from the variant; a click writes the variant's mode.
    QAction *mode = command("AdvToolBarButton_Mode");
    variant()->SetbCertificationMode(false);
    m_window->OnVariantChanged(variant());
    EXPECT_EQ(mode->text(), "Beratung");
    EXPECT_FALSE(variant()->GetbCertificationMode());
    mode->trigger();
    EXPECT_EQ(mode->text(), "Nachweis");
    EXPECT_TRUE(variant()->GetbCertificationMode());

    command("mnItemMainVariant")->trigger();
    EXPECT_TRUE(command("mnItemMainVariant")->isChecked());
    EXPECT_EQ(project()->variants().oGetVariantsObject()->GetaMainVariant(), variant()->GetaGUID());
    EXPECT_FALSE(m_window->GetKernelVersion().isEmpty());
}

TEST_F(ProjectLifeCycle, StartPageOffersTheNonResidentialKindsAndReportsTheChoice)
{
    {
        IniFile ini(m_folders.mainSettingsFile());
        ini.pWriteString("LastFiles", "File0", path("gone.halvek18599"));
        ini.bUpdateFile();
    }
    start();
    EXPECT_TRUE(startControl("AdvOfficeRadioButton_NonResidental")->isEnabled());
    EXPECT_TRUE(startControl("AdvOfficeRadioButton_NonResidentalEasyEnEV")->isEnabled());
    EXPECT_FALSE(startControl("AdvOfficeRadioButton_Residental")->isEnabled());
    EXPECT_FALSE(startControl("AdvOfficeRadioButton_SmallNonResidental")->isEnabled());
    EXPECT_TRUE(startControl("AdvOfficeRadioButton_NonResidental")->isChecked());
    EXPECT_TRUE(startControl("AdvOfficeRadioButton_ZoneCountManyZones")->isChecked());
    EXPECT_TRUE(startControl("AdvOfficeRadioButton_NoAssistant")->isChecked());
    EXPECT_FALSE(startControl<QPushButton>("Button_ProjectLoad")->isEnabled());
    // The deleted file is not listed.
    EXPECT_TRUE(startPageList(0).isEmpty());
    EXPECT_TRUE(m_window->recentFiles().isEmpty());
    // The news show the welcome item.
    auto *news = welcome()->findChild<QTreeWidget *>("VirtualStringTree_RSS");
    ASSERT_EQ(news->topLevelItemCount(), 1);
    ASSERT_EQ(news->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(news->topLevelItem(0)->child(0)->text(1), TFrameWelcome::kWelcomeText);
}

// The start page on its own: the callbacks and the list.
class StartPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_page.SetSettingsFileName(m_dir.filePath("settings.ini"));
        m_page.SetOnNewProject([this](QObject *, int kind, int zones, int assistant) {
            m_created.append({kind, zones, assistant});
        });
        m_page.SetOnOpenProject([this](QObject *, const QString &file) { m_opened.append(file); });
    }
    QRadioButton *radio(const char *name) { return m_page.findChild<QRadioButton *>(name); }

    QTemporaryDir m_dir;
    TFrameWelcome m_page{nullptr};
    QList<QList<int>> m_created;
    QStringList m_opened;
};

TEST_F(StartPage, NewProjectKindsAndTheirDependentChoices)
{
    m_page.pShowStart();
    m_page.findChild<QPushButton *>("Button_NewProject")->click();
    EXPECT_EQ(m_created.last(), (QList<int>{4, 2, 1}));

    radio("AdvOfficeRadioButton_NonResidentalEasyEnEV")->click();
    EXPECT_TRUE(radio("AdvOfficeRadioButton_ZoneCountOneZone")->isChecked());
    EXPECT_TRUE(radio("AdvOfficeRadioButton_NoAssistant")->isChecked());
    for (const char *name : {"AdvOfficeRadioButton_ZoneCountOneZone", "AdvOfficeRadioButton_ZoneCountManyZones",
                             "AdvOfficeRadioButton_WithAssistant", "AdvOfficeRadioButton_NoAssistant"})
        EXPECT_FALSE(radio(name)->isEnabled()) << name;
    m_page.findChild<QPushButton *>("Button_NewProject")->click();
    EXPECT_EQ(m_created.last(), (QList<int>{5, 1, 1}));
}

TEST_F(StartPage, RecentFilesAreListedByNameAndOpenedOnlyWhenSelected)
{
    const QString dir = m_dir.filePath("x");
    QDir().mkpath(dir);
    const QString office = dir + "/Büro.halvek18599";
    QFile(office).open(QIODevice::WriteOnly);
    {
        IniFile ini(m_dir.filePath("settings.ini"));
        ini.pWriteString("LastFiles", "File0", office);
        ini.pWriteString("LastFiles", "File1", dir + "/weg.halvek18599");
        ini.bUpdateFile();
    }
    m_page.pShowStart();
    auto *list = m_page.findChild<QTreeWidget *>("ListView_LastFiles");
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), "Büro");
    EXPECT_EQ(list->topLevelItem(0)->text(1), office);

    auto *load = m_page.findChild<QPushButton *>("Button_ProjectLoad");
    m_page.Button_ProjectLoadClick();
    EXPECT_TRUE(m_opened.isEmpty());
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemClicked(list->topLevelItem(0), 0);
    EXPECT_TRUE(load->isEnabled());
    load->click();
    EXPECT_EQ(m_opened, QStringList{office});
}

TEST_F(ProjectLifeCycle, AZoneRenamedOnItsPageIsSavedAndShownAgainAfterReopening)
{
    start();
    startControl("AdvOfficeRadioButton_NonResidental")->click();
    newProject();
    auto *navigation = m_window->findChild<TFrameProje19Navigation *>();
    ASSERT_NE(navigation, nullptr);
    const auto zoneNode = [&]() -> QTreeWidgetItem * {
        TFrameProje19Navigation *page = m_window->findChild<TFrameProje19Navigation *>();
        for (QTreeWidgetItem *node : page->oGetTreeView()->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
            if (qobject_cast<TQDZone *>(page->oObjectOf(node)))
                return node;
        return nullptr;
    };
    QTreeWidgetItem *node = zoneNode();
    ASSERT_NE(node, nullptr);
    navigation->oGetTreeView()->setCurrentItem(node);
    auto *page = m_window->findChild<TFrameZones40Condition *>();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    auto *name = page->findChild<QLineEdit *>("AdvEditaBezeichnung");
    name->setFocus();
    name->selectAll();
    for (const QChar c : QStringLiteral("Büro Nord")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(name, &press);
    }
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(name, &out);
    EXPECT_EQ(node->text(0), "Büro Nord");

    const QString file = path("zone.halvek18599");
    m_dialogs.answerFile(file);
    command("acProjectSave")->trigger();
    ASSERT_TRUE(QFileInfo::exists(file));
    command("mnItemNew")->trigger();
    ASSERT_EQ(project(), nullptr);

    auto *list = welcome()->findChild<QTreeWidget *>("ListView_LastFiles");
    list->setCurrentItem(list->topLevelItem(0));
    emit list->itemDoubleClicked(list->topLevelItem(0), 0);
    ASSERT_NE(project(), nullptr);
    navigation = m_window->findChild<TFrameProje19Navigation *>();
    node = zoneNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->text(0), "Büro Nord");
    navigation->oGetTreeView()->setCurrentItem(node);
    page = m_window->findChild<TFrameZones40Condition *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->findChild<QLineEdit *>("AdvEditaBezeichnung")->text(), "Büro Nord");
}

} // namespace
