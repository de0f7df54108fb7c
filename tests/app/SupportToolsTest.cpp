// The support tools of the main window on the program's own objects with a new project open: the project
// analyses (on the model and from the menu), the object model viewer and the context help of "Kontext".
#include "InstalledProgram.h"
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProgramObjects.h"
#include "ProjectPages.h"
#include "ProjectServices.h"
#include "ScriptedDialogs.h"
#include "TBAEasyView.h"
#include "TFormmZuzAre.h"
#include "TObjectModelViewer_Form.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementsDB.h"
#include "TQDLighteningDomain.h"
#include "TQDObjectFactory.h"
#include "TQDProjectAnalyse.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using Type = KXEnums::QDConstructionType;

// The program's navigation, with every point of the context help recorded on the way.
class RecordingNavigation : public ProjectNavigation
{
public:
    // Only the raw pointer is kept, so the wrapped navigation must outlive this object.
    explicit RecordingNavigation(ProjectNavigation *program) : m_program(program) {}
    void pAddVariantNavigation(TKXBusinessObject *v) override { m_program->pAddVariantNavigation(v); }
    void pRemoveVariantNavigation(TKXBusinessObject *v) override { m_program->pRemoveVariantNavigation(v); }
    void pClearNavigation(TKXBusinessObject *v) override { m_program->pClearNavigation(v); }
    void pAddNavigationNode(TKXBusinessObject *v, TKXBusinessObject *o, TKXBusinessObject *p, bool flag) override
    {
        m_program->pAddNavigationNode(v, o, p, flag);
    }
    void pSelectNavigationNode(TKXBusinessObject *v, TKXBusinessObject *o) override { m_program->pSelectNavigationNode(v, o); }
    void pShowInfoAt(TKXBusinessObject *v, int x, int y) override
    {
        // The point is noted before the call is passed on, so it is recorded whatever the
        // program's own info then does.
        points.append(QPoint(x, y));
        m_program->pShowInfoAt(v, x, y);
    }
    void pSetStyle(quint8 style) override { m_program->pSetStyle(style); }
    void pShowFocusedPage(TKXBusinessObject *v, bool show) override { m_program->pShowFocusedPage(v, show); }
    TKXBusinessObject *oGetShownObject(TKXBusinessObject *v) override { return m_program->oGetShownObject(v); }

    // Points in the order of the calls, in the coordinates the caller handed over. The context
    // help test reads both their number and the first one.
    QList<QPoint> points;

private:
    ProjectNavigation *m_program;
};

// Opens a new project in the real main window for each test and wraps the project's navigation in
// the recorder. The tests reach the model through the pointers taken in SetUp and the user
// interface through the window's commands.
class SupportTools : public InstalledProgram
{
protected:
    void SetUp() override
    {
        InstalledProgram::SetUp();
        MainWindowHooks hooks = makeProgramHooks();
        // The program's own hook is copied into the lambda before the member is overwritten, so
        // the call inside reaches the original and not the lambda itself. It has to run first,
        // because it fills in the navigation that is wrapped afterwards. Each call makes a new
        // recorder, which starts without points.
        hooks.projectServices = [this, program = hooks.projectServices](ProjectContextOptions &options) {
            program(options);
            m_navigation = std::make_unique<RecordingNavigation>(options.navigation);
            // The options get a bare pointer, so the fixture keeps the ownership and must hold the
            // recorder as long as the project may use it.
            options.navigation = m_navigation.get();
        };
        // The hooks are handed over complete, before any project is opened, so the project below
        // already gets the recording navigation. A fatal failure here or further down in SetUp
        // keeps the test body from running, so the tests need not check these pointers again.
        ASSERT_TRUE(createWindow(std::move(hooks)));
        // Shown first, as the program is before any project opens.
        m_window->show();
        m_window->pOpenProject(QString(), 4, nullptr, 2, 1);
        m_factory = m_window->oGetObjectFactory();
        ASSERT_NE(m_factory, nullptr);
        m_building = m_factory->oGetCurrentBuilding();
        ASSERT_NE(m_building, nullptr);
        m_zones = m_building->oGetZones();
        ASSERT_NE(m_zones, nullptr);
    }

    void TearDown() override
    {
        // The base class cleans up while the recorder still exists, because the project was given
        // a bare pointer to it. With the order turned round, a late navigation call would reach a
        // destroyed object.
        InstalledProgram::TearDown();
        m_navigation.reset();
    }

    // Looked up on each call instead of being kept in a member, because one test removes the
    // database and expects the analysis to make another.
    TQDConstructionElementsDB *database() const { return m_building->oGetChildOfClass<TQDConstructionElementsDB>(true); }

    // Adds an element with a type and a name to the building's database. It is put into no zone or
    // domain here; a test does that with assign() or sets the GUIDs itself.
    TQDConstructionElement *element(const QString &name, Type type = Type::Wall)
    {
        TQDConstructionElement *added = TQDConstructionElementsDB::oAddConstructionElement(m_building, nullptr);
        EXPECT_NE(added, nullptr);
        added->SeteConstructionType(type);
        added->SetaName(name);
        return added;
    }

    static TQDLighteningDomain *firstDomain(const TQDZone *zone)
    {
        return zone->oGetConstructionElements()->oGetChildOfClass<TQDLighteningDomain>(false);
    }

    // The element as the pages leave it: in the zone's first domain, which both name.
    static void assign(TQDConstructionElement *element, TQDZone *zone)
    {
        TQDLighteningDomain *domain = firstDomain(zone);
        ASSERT_NE(domain, nullptr);
        // An assignment has two halves: the element names its zone and domain by GUID, and the
        // domain lists the element. The tests of the assignment check leave out or undo one half
        // to get a faulty element.
        element->SetaAdjacentToZoneGUID(zone->GetaGUID());
        element->SetaAdjacentToDomainGUID(domain->GetaGUID());
        domain->pAddElement(element);
    }

    // Gives the file's lines without the empty ones. A file that cannot be opened gives an empty
    // list, so a comparison with expected lines fails instead of stopping the test.
    QStringList readLines(const QString &file) const
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    std::unique_ptr<RecordingNavigation> m_navigation;
    // These three point into the open project and are not owned by the fixture.
    TQDObjectFactory *m_factory = nullptr;
    TQDBuilding *m_building = nullptr;
    TQDZones *m_zones = nullptr;
};

TEST_F(SupportTools, OrientationsAreRenumberedByTheCompassTableAndTwiceIsNotOnce)
{
    struct Case
    {
        int code, once, twice;
    };
    // Code 0 stays as it is. The others form a single ring, 1-8-6-3-4-2-7-5 and back to 1, so a
    // second run moves each code one step further and does not undo the first: code 1 becomes 8
    // and then 6.
    const Case cases[] = {{0, 0, 0}, {1, 8, 6}, {2, 7, 5}, {3, 4, 2}, {4, 2, 7},
                          {5, 1, 8}, {6, 3, 4}, {7, 5, 1}, {8, 6, 3}};
    QList<TQDConstructionElement *> elements;
    for (const Case &c : cases) {
        TQDConstructionElement *e = element(QStringLiteral("Wand %1").arg(c.code));
        e->SeteOrientation(KXEnums::QDOrientations(c.code));
        elements.append(e);
    }
    TQDProjectAnalyse analyse(m_factory, m_window->projectFolder());
    analyse.RenumberOrientations();
    for (qsizetype i = 0; i < elements.size(); ++i)
        EXPECT_EQ(int(elements[i]->GeteOrientation()), cases[i].once) << "code " << cases[i].code;
    // This run starts from the results of the first one, so the "twice" column is the table
    // applied to the "once" column: code 3 became 4, and 4 becomes 2.
    analyse.RenumberOrientations();
    for (qsizetype i = 0; i < elements.size(); ++i) {
        EXPECT_EQ(int(elements[i]->GeteOrientation()), cases[i].twice) << "code " << cases[i].code;
        // Code 0 is left out because it maps to itself; each other code must differ from its start
        // after two runs.
        if (cases[i].code != 0)
            EXPECT_NE(cases[i].twice, cases[i].code);
    }
}

TEST_F(SupportTools, AnElementThatNoDomainListsIsReportedAndDeletedAsAGhost)
{
    TQDZone *zone = m_zones->zones().value(0);
    ASSERT_NE(zone, nullptr);
    TQDConstructionElement *wall = element(QStringLiteral("Außenwand Nord"));
    assign(wall, zone);
    TQDConstructionElement *ghost = element(QStringLiteral("Geisterwand"));
    // Neither domain GUID leads anywhere and no domain lists the element, so nothing ties it to
    // the building's zones.
    ghost->SetaAdjacentToZoneGUID(QStringLiteral("{00000000-0000-0000-0000-00000000DEAD}"));
    ghost->SetaAdjacentToDomainGUID(QString());
    ghost->SetaOtherAdjacentToDomainGUID(QString());
    // Copied now, because the element is deleted further down and its pointer must not be used
    // after that.
    const QString ghostGUID = ghost->GetaGUID();
    // Named by its domain, but the domain does not list it.
    TQDConstructionElement *unlisted = element(QStringLiteral("Dach"), Type::Roof);
    // Only the element's half of the assignment is set. Without pAddElement the domain does not
    // know the roof, and that alone must be enough for a report.
    unlisted->SetaAdjacentToZoneGUID(zone->GetaGUID());
    unlisted->SetaAdjacentToDomainGUID(firstDomain(zone)->GetaGUID());

    // The save dialog is cancelled: the report goes into the project folder.
    TQDProjectAnalyse analyse(m_factory, m_window->projectFolder());
    analyse.pCheckElementAssignment(false);
    const QString stars(45, QLatin1Char('*'));
    // Each reported element takes five lines: its name, its GUID, two lines for further references
    // and a row of 45 stars. Both reference lines are empty for the ghost, while the roof has its
    // domain's GUID in the first. The correctly assigned wall must not appear.
    const QStringList expected = {QStringLiteral("Geisterwand"), ghostGUID, QString(), QString(), stars,
                                  QStringLiteral("Dach"), unlisted->GetaGUID(), firstDomain(zone)->GetaGUID(), QString(), stars};
    EXPECT_EQ(analyse.lines(), expected);
    const QString report = QDir(m_window->projectFolder()).filePath(QStringLiteral("Halvek18599_Analyse.txt"));
    EXPECT_EQ(analyse.strWrittenFile(), report);
    // readLines() drops empty lines, so they are filtered out of the expected list too: of its ten
    // entries three are empty and seven are compared with the file.
    EXPECT_EQ(readLines(report), QStringList(expected).filter(QRegularExpression(QStringLiteral("."))));
    EXPECT_FALSE(m_dialogs.bShown(QStringLiteral("Es wurde kein Bauteil gefunden das nicht korrekt zugewiesen wurde!")));

    // Both ghosts go, without a question; the assigned wall stays.
    const qsizetype dialogs = m_dialogs.shown().size();
    analyse.pDeleteGhostElements();
    // Compared with the number taken just before the call, since the steps before it may have
    // shown dialogs of their own.
    EXPECT_EQ(m_dialogs.shown().size(), dialogs);
    // The whole list is compared, so the test fails if a ghost stays as well as if the wall is
    // lost.
    EXPECT_EQ(database()->topLevelElements(), QList<TQDConstructionElement *>{wall});
    EXPECT_EQ(database()->oGetElementByGUID(ghostGUID), nullptr);
}

TEST_F(SupportTools, ACheckWithoutElementDatabaseMakesOneAndFindsNoProblem)
{
    if (TQDConstructionElementsDB *elements = database()) {
        // Taken out of the building before it is freed, so that the building keeps no pointer to a
        // deleted child.
        m_building->pRemoveChild(elements);
        kxFree(elements);
    }
    // The case under test needs a building without a database; otherwise the check for a new one
    // below would prove nothing.
    ASSERT_EQ(database(), nullptr);
    TQDProjectAnalyse analyse(m_factory, m_window->projectFolder());
    analyse.pCheckElementAssignment(false);
    EXPECT_NE(database(), nullptr);
    EXPECT_TRUE(analyse.lines().isEmpty());
    // Without findings there is nothing to write: no file name is set, and the last expectation of
    // this test makes sure that no file dialog was opened either.
    EXPECT_TRUE(analyse.strWrittenFile().isEmpty());
    // Fatal, because last() is read next and needs at least one dialog.
    ASSERT_FALSE(m_dialogs.shown().isEmpty());
    EXPECT_EQ(m_dialogs.last().title, QStringLiteral("Kein Problem gefunden!"));
    EXPECT_EQ(m_dialogs.last().instruction,
              QStringLiteral("Es wurde kein Bauteil gefunden das nicht korrekt zugewiesen wurde!"));
    EXPECT_TRUE(m_dialogs.fileDialogs().isEmpty());
}

TEST_F(SupportTools, ACheckFindsTheDomainOfAnElementThatNamesNoneThroughItsZone)
{
    TQDZone *zone = m_zones->zones().value(0);
    TQDConstructionElement *wall = element(QStringLiteral("Innenwand"));
    assign(wall, zone);
    // Now only the domain's half of the assignment is left: it still lists the wall, and the wall
    // still names its zone.
    wall->SetaAdjacentToDomainGUID(QString());
    TQDProjectAnalyse analyse(m_factory, m_window->projectFolder());
    analyse.pCheckElementAssignment(false);
    EXPECT_TRUE(analyse.lines().isEmpty());
    // The check does not only read the model. It writes the GUID of the domain it found back into
    // the element, which then counts as assigned and is not reported.
    EXPECT_EQ(wall->GetaAdjacentToDomainGUID(), firstDomain(zone)->GetaGUID());
}

TEST_F(SupportTools, TheZoneListOfATwoZoneBuildingHasItsLinesExactly)
{
    // The loop adds only as many zones as are lacking, so the test does not depend on how many a
    // new project starts with, as long as there are no more than two.
    while (m_zones->zones().size() < 2)
        m_zones->AddNewZone();
    // Fetched after the loop, so that the list holds the added zones too.
    QList<TQDZone *> zones = m_zones->zones();
    ASSERT_EQ(zones.size(), 2);
    zones[0]->SetaName(QStringLiteral("Büro"));
    zones[0]->SetnA(TKXCurrency(250.5));
    zones[1]->SetaName(QStringLiteral("Lager"));
    zones[1]->SetnA(TKXCurrency(80.0));
    firstDomain(zones[0])->SetaName(QStringLiteral("Bürobereich"));
    firstDomain(zones[1])->SetaName(QStringLiteral("Lagerhalle"));
    TQDConstructionElement *wall = element(QStringLiteral("Außenwand"));
    wall->SetnArea(TKXCurrency(12.25));
    wall->SetnUWert(TKXCurrency(0.28));
    assign(wall, zones[0]);
    TQDConstructionElement *floor = element(QStringLiteral("Bodenplatte"), Type::FloorSlabOnGround);
    floor->SetnArea(TKXCurrency(80.0));
    floor->SetnUWert(TKXCurrency(0.5));
    assign(floor, zones[1]);

    // With a file name prepared for the save dialog the list goes to that file; in the tests with
    // a cancelled dialog it goes into the project folder.
    m_dialogs.answerFile(m_dir.filePath(QStringLiteral("zonen.txt")));
    TQDProjectAnalyse analyse(m_factory, m_window->projectFolder());
    analyse.pListZoneEnvelopes();
    // The test does not set this factor, so the expected text is built from the element's own
    // value with the program's number format. The areas and U-values are written out as literals
    // and so check that format: 250.5 becomes "250,5" and 80.0 becomes "80".
    const QString fxWall = TQDProjectAnalyse::strNumber(wall->GetnFX().toDouble());
    const QString fxFloor = TQDProjectAnalyse::strNumber(floor->GetnFX().toDouble());
    // Five lines for each zone: a heading, the zone with its area, the heading for the elements,
    // the domain's name and its one element. The wall may appear only under the first zone and the
    // floor only under the second.
    const QStringList expected = {
        QStringLiteral("Zonenname;Zonenhüllfläche"), QStringLiteral("Büro;250,5"),
        QStringLiteral("Bauteilname;Fläche;UWert;H_T;Fx"), QStringLiteral("Bürobereich"),
        QStringLiteral("Außenwand;12,25;0,28;0;") + fxWall,
        QStringLiteral("Zonenname;Zonenhüllfläche"), QStringLiteral("Lager;80"),
        QStringLiteral("Bauteilname;Fläche;UWert;H_T;Fx"), QStringLiteral("Lagerhalle"),
        QStringLiteral("Bodenplatte;80;0,5;0;") + fxFloor};
    EXPECT_EQ(analyse.lines(), expected);
    EXPECT_EQ(readLines(m_dir.filePath(QStringLiteral("zonen.txt"))), expected);
}

TEST_F(SupportTools, TheTypeListHasEveryTypeLineInOrderWithItsElements)
{
    TQDZone *zone = m_zones->zones().value(0);
    TQDConstructionElement *wall = element(QStringLiteral("Wand Süd"));
    wall->SetnArea(TKXCurrency(20.5));
    assign(wall, zone);
    // The window is made through its wall and not assigned with assign(), yet the list must show
    // it under a type of its own.
    TQDConstructionElement *window = wall->oAddWindow();
    ASSERT_NE(window, nullptr);
    window->SetaName(QStringLiteral("Fenster 1"));
    window->SetnArea(TKXCurrency(2.0));

    TQDProjectAnalyse analyse(m_factory, m_window->projectFolder());
    analyse.pListElementsByType();
    const QStringList &lines = analyse.lines();
    const QString stars(47, QLatin1Char('*'));
    // The order is part of the expectation. A type without elements keeps its line too: the
    // project has one wall and one window, but all fourteen lines must come.
    const QStringList typeLines = {"0=ctWallOutside", "1=ctCeilingOutside", "2=ctRoofHeated", "10=ctWallInside",
                                   "11=ctWallDomain", "15=ctCeilingInside", "20=ctWallEarth", "21=ctFloorEarth",
                                   "22=ctFloorOutside", "23=ctBasementFloor", "50=ctWindow", "51=ctDoor",
                                   "55=ctRoofLightDome", "56=ctRoofLightShed"};
    QStringList found;
    // The equals sign tells the type lines from the rest; the names given to the elements here
    // must therefore not contain one.
    for (const QString &line : lines)
        if (line.contains(QLatin1Char('=')))
            found.append(line);
    EXPECT_EQ(found, typeLines);
    // A row of 47 stars closes each type's block, so there are as many rows as type lines.
    EXPECT_EQ(lines.count(stars), typeLines.size());
    const qsizetype walls = lines.indexOf(QStringLiteral("0=ctWallOutside"));
    // An element's line holds its name, GUID, area, zone GUID and domain GUID, parted by
    // semicolons. The area has a decimal comma, so 20.5 is written as 20,5.
    EXPECT_EQ(lines.value(walls + 1), QStringLiteral("Wand Süd;%1;20,5;%2;%3")
                                          .arg(wall->GetaGUID(), zone->GetaGUID(), firstDomain(zone)->GetaGUID()));
    // The stars follow directly after the wall, so the window is not listed a second time among
    // the outside walls.
    EXPECT_EQ(lines.value(walls + 2), stars);
    const qsizetype windows = lines.indexOf(QStringLiteral("50=ctWindow"));
    // Only the start of the line is compared, up to the area; what follows it for a window is left
    // open.
    EXPECT_TRUE(lines.value(windows + 1).startsWith(QStringLiteral("Fenster 1;") + window->GetaGUID() + QStringLiteral(";2;")))
        << lines.value(windows + 1).toStdString();
    // Cancelled: under its own name in the project folder.
    EXPECT_EQ(analyse.strWrittenFile(),
              QDir(m_window->projectFolder()).filePath(QStringLiteral("Halvek18599_Analyse_pCheckHuellflaeche.txt")));
}

TEST_F(SupportTools, EachAnalysisItemRunsFromTheMenu)
{
    // The wall is assigned to no domain, which gives the assignment check something to report and
    // the ghost deletion something to delete.
    TQDConstructionElement *wall = element(QStringLiteral("Wand"));
    wall->SeteOrientation(KXEnums::QDOrientations(1));
    struct Case
    {
        const char *item;
        std::function<bool()> done;
    };
    const QString folder = m_window->projectFolder();
    // The items run in this order on the same project, and the order matters. The assignment check
    // must come before the ghost deletion, which empties the database and would leave it nothing
    // to report. The last condition counts the file dialogs of the whole loop, not those of the
    // last item alone.
    const Case cases[] = {
        {"mnItemEnvelopeAnalysis",
         [&] { return QFile::exists(folder + "/Halvek18599_Analyse_pCheckHuellflaeche.txt"); }},
        {"mnItemElementAssignment", [&] { return QFile::exists(folder + "/Halvek18599_Analyse.txt"); }},
        {"mnItemDeleteGhostElements", [&] { return database()->topLevelElements().isEmpty(); }},
        {"mnItemRenumberOrientations", [&] { return true; }},
        {"mnItemElementLists", [&] { return m_dialogs.fileDialogs().size() == 3; }},
    };
    for (const Case &c : cases) {
        QAction *item = m_window->command(QLatin1String(c.item));
        ASSERT_NE(item, nullptr) << c.item;
        // The work is done when this returns, so the condition can be checked at once.
        item->trigger();
        EXPECT_TRUE(c.done()) << c.item;
    }
    EXPECT_EQ(m_dialogs.count(DialogKind::Error), 0);
}

TEST_F(SupportTools, TheViewerShowsItsThreeRootsInTurnAndSavesItsLines)
{
    struct Shown
    {
        QStringList lines;
        QString className, path, property;
        int values = 0;
    };
    QList<Shown> shown;
    const QString saved = m_dir.filePath(QStringLiteral("modell.txt"));
    m_dialogs.answerFile(saved);
    // Each showing is looked at and closed by the message loop the window runs.
    std::function<void()> look = [&] {
        // The timer may fire before the viewer is open. The function then calls itself again after
        // 10 ms, until a modal viewer is there.
        auto *viewer = qobject_cast<TObjectModelViewer_Form *>(QApplication::activeModalWidget());
        if (!viewer) {
            QTimer::singleShot(10, look);
            return;
        }
        Shown s;
        s.lines = viewer->objectLines();
        auto *objects = viewer->findChild<QListWidget *>(QStringLiteral("ListBox1"));
        auto *values = viewer->findChild<QListWidget *>(QStringLiteral("ListBox2"));
        // Selecting a row fills the value list and the edit fields, so they are read only after
        // this line.
        objects->setCurrentRow(0);
        s.values = values->count();
        s.className = viewer->findChild<QLineEdit *>(QStringLiteral("Edit2"))->text();
        s.path = viewer->findChild<QLineEdit *>(QStringLiteral("Edit1"))->text();
        values->setCurrentRow(0);
        s.property = viewer->findChild<QLineEdit *>(QStringLiteral("Edit3"))->text();
        // Saved in the first showing only, because one file name is prepared. The test for an
        // empty list works since this showing is appended further down.
        if (shown.isEmpty())
            viewer->Button1Click();
        shown.append(s);
        // Ends the modal showing, so that the menu command can go on to the next root. The
        // function is scheduled again only while fewer than three showings have been recorded.
        viewer->reject();
        if (shown.size() < 3)
            QTimer::singleShot(0, look);
    };
    // Must be scheduled before the menu item is triggered: the trigger does not return until the
    // viewers are closed, and only this timer closes them.
    QTimer::singleShot(0, look);
    QAction *item = m_window->command(QStringLiteral("mnItemObjectModelViewer"));
    ASSERT_NE(item, nullptr);
    item->trigger();

    ASSERT_EQ(shown.size(), 3);
    // The first root is compared with the building's name, the other two only up to the opening
    // bracket, so their names are left open.
    const QStringList roots = {QStringLiteral("TQDBuilding (") + m_building->GetaName() + QLatin1Char(')'),
                               QStringLiteral("TQDObjectResults ("), QStringLiteral("TQDVariants (")};
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(shown[i].lines.isEmpty());
        EXPECT_TRUE(shown[i].lines.first().startsWith(roots[i])) << shown[i].lines.first().toStdString();
        // Five blanks per level, a child one level below the line above it at most.
        int previous = 0;
        for (const QString &line : shown[i].lines) {
            // The number of leading blanks is the length lost when they are removed. A line with
            // five of them is on level 1, one with ten on level 2.
            const qsizetype blanks = line.size() - QString(line).remove(QRegularExpression(QStringLiteral("^ +"))).size();
            EXPECT_EQ(blanks % 5, 0) << line.toStdString();
            // After a line on level 1 the next may be on level 2 but not on level 3. Going back up
            // is allowed over several levels at once.
            EXPECT_LE(blanks / 5, previous + 1) << line.toStdString();
            previous = int(blanks / 5);
        }
        EXPECT_GT(shown[i].values, 0);
        EXPECT_TRUE(shown[i].property.startsWith(shown[i].className + QLatin1Char('.'))) << shown[i].property.toStdString();
    }
    EXPECT_EQ(shown[0].className, QStringLiteral("TQDBuilding"));
    EXPECT_EQ(shown[0].path, m_building->strDBPath());
    EXPECT_GT(shown[0].lines.size(), 1);
    EXPECT_TRUE(shown[0].lines.contains(QStringLiteral("     TQDZones (") + m_zones->GetaName() + QLatin1Char(')')));
    // The file was written in the first showing, so it is compared with the lines of the building
    // and not with those of a later root.
    EXPECT_EQ(readLines(saved), shown[0].lines);
}

TEST_F(SupportTools, KontextHandsTheClickOnAPageControlToItsInfoAndRestoresTheCursor)
{
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // The zone's page, with its fields.
    m_factory->navigator().pSelectNavigationNode(static_cast<TKXBusinessObject *>(m_zones->zones().value(0)));
    // Lets the page be built and laid out before its fields are searched by visibility and width.
    QApplication::processEvents();
    QLineEdit *edit = nullptr;
    // The host's children may include hidden fields. The field must be visible and wide enough for
    // the click at (4, 4) to land inside it.
    for (QLineEdit *candidate : m_window->pageHost()->findChildren<QLineEdit *>())
        if (candidate->isVisible() && candidate->width() > 10) {
            edit = candidate;
            break;
        }
    ASSERT_NE(edit, nullptr) << "no field on the zone page";
    QWidget *page = edit;
    // Climbs to the direct child of the page host. That widget is the page, and the info's
    // coordinates are relative to it.
    while (page->parentWidget() != m_window->pageHost())
        page = page->parentWidget();

    QAction *context = m_window->command(QStringLiteral("acKontextHelp"));
    ASSERT_NE(context, nullptr);
    context->trigger();
    // The override cursor shows that the help waits for a click. It must be gone after the click,
    // or the whole program would keep the question mark.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    const QString before = edit->text();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ASSERT_EQ(m_navigation->points.size(), 1);
    const QRect onPage(edit->mapTo(page, QPoint(0, 0)), edit->size());
    EXPECT_TRUE(onPage.contains(m_navigation->points.first()))
        << m_navigation->points.first().x() << "," << m_navigation->points.first().y();
    // The exact point, translated from the field to the page: for a field at (100, 60) on its page
    // the click at (4, 4) must arrive as (104, 64).
    EXPECT_EQ(m_navigation->points.first(), edit->mapTo(page, QPoint(4, 4)));
    EXPECT_EQ(edit->text(), before);

    // A click outside the page area ends the help too and shows nothing.
    context->trigger();
    QWidget *ribbon = m_window->findChild<QTabWidget *>();
    ASSERT_NE(ribbon, nullptr);
    QTest::mouseClick(ribbon, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Still the one point from the first click, so this click was not passed on to the info.
    EXPECT_EQ(m_navigation->points.size(), 1);
    // The next click is an ordinary one again.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(m_navigation->points.size(), 1);
}

TEST_F(SupportTools, TheKeyNavigationLivesFromCreationToClose)
{
    EXPECT_NE(m_window->oGetKeyNavigation(), nullptr);
    // Prepared in advance, so that a question asked on closing is answered with No.
    m_dialogs.answer(KXModalResult::No);
    m_window->close();
    // The window object itself still exists here; closing it is what must end the key navigation,
    // not its destruction.
    EXPECT_EQ(m_window->oGetKeyNavigation(), nullptr);
}

} // namespace
