/*
 * Opens a project document from memory, edits the geometry objects of its zones, then saves and
 * reopens it to see what survives. The fixture passes the bytes through a buffer to
 * OpenedProject::open, and each test then finds its objects in the opened context by database path
 * or by class. Saving writes into the same buffer, so reopen() can load the result as a new
 * project, and objects found before that call must be looked up again. A recording navigation
 * handed in with the options keeps the tree nodes reported for each variant, for the test that
 * checks the tree.
 */
#include "ResidentialFixture.h"

#include "ProjectServices.h"
#include "TKXWBConstructionElementsSummarized.h"
#include "TKXWBTechnicConfiguration.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TXMLProjectDB18599.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QPair>

#include <memory>

namespace {

// Records each variant's navigation nodes as (class, class of the parent named with it).
class RecordingNavigation : public ProjectNavigation
{
public:
    // The class names are copied when the node arrives; the object pointer is not owned and is
    // usable only while the project that holds the object stays open.
    struct Entry
    {
        TKXBusinessObject *object;
        QString className;
        QString parentClass;
    };
    // Dropping the variant's list lets a tree that is filled again be recorded from the start,
    // without counting its earlier nodes twice.
    void pClearNavigation(TKXBusinessObject *variant) override { trees.remove(variant); }
    void pAddNavigationNode(TKXBusinessObject *variant, TKXBusinessObject *object, TKXBusinessObject *parent,
                            bool) override
    {
        // The first node of a variant creates its list. Appending keeps the order of arrival, on
        // which the check that a zone comes before its geometry relies.
        trees[variant].append({object, name(object), name(parent)});
    }
    void pSelectNavigationNode(TKXBusinessObject *, TKXBusinessObject *) override {}
    // A null object gives an empty name, so a node without a parent can be recorded too.
    static QString name(const QObject *object)
    {
        return object ? ClassRegistry::strShortClassName(object->metaObject()) : QString();
    }
    // Joins the lists of the variants in the unspecified order of the hash; only the order within
    // one variant is kept. Callers may therefore compare counts or equal entries across variants,
    // not positions.
    QList<Entry> all() const
    {
        QList<Entry> entries;
        for (const QList<Entry> &tree : trees)
            entries += tree;
        return entries;
    }
    QHash<const TKXBusinessObject *, QList<Entry>> trees;
};

// The hand-written project of two zones as a dwelling project (kind 1).
QByteArray residentialProject()
{
    QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
    // An unreadable file yields an empty array, on which the replacement below does nothing.
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Matches the element's exact text and replaces each occurrence, so the test file must keep
    // this spelling without inner spaces.
    bytes.replace("<eProjectType>4</eProjectType>", "<eProjectType>1</eProjectType>");
    return bytes;
}

// Path of the first zone in the first variant. Tests append a child's step such as ",Geometry",
// and at() compares the whole string, so commas and case must match exactly.
const QString kZone1 = QStringLiteral("Variants,Variant1,Building,Zones,Zone1");

class ResidentialProjectTest : public ::testing::Test
{
protected:
    // The classes are registered before the document is opened, because the objects the tests look
    // for are instances of them.
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        registerResidentialClasses(ClassRegistry::instance());
        open(residentialProject());
    }
    void open(const QByteArray &bytes)
    {
        // The old project goes first, because it was opened on the stream and the navigation that
        // are reset next.
        opened.reset();
        navigation.trees.clear();
        // QBuffer ignores setData() while it is open; without closing it the new bytes would be
        // dropped and the previous document read again.
        stream.close();
        stream.setData(bytes);
        // Writable as well, because reopen() saves into this buffer and reads the result from it.
        stream.open(QIODevice::ReadWrite);
        ProjectContextOptions options;
        options.navigation = &navigation;
        opened = OpenedProject::open(&stream, options);
        ASSERT_NE(opened, nullptr);
        context = opened->context;
    }
    void reopen()
    {
        ASSERT_TRUE(context->pSaveAll());
        // This copy keeps the saved bytes while open() closes the project and refills the buffer
        // they came from.
        const QByteArray saved = stream.data();
        open(saved);
    }
    // Walks through the context's objects and returns the first one that is a T, or derived from
    // T, with exactly this path; nullptr if there is none.
    template <class T> T *at(const QString &path) const
    {
        for (TKXDataObject *object : context->objects())
            if (auto *found = qobject_cast<T *>(object); found && found->strDBPath() == path)
                return found;
        return nullptr;
    }
    // The cast alone would also accept classes derived from T. The check for the exact class keeps
    // them out, so the counts in the tests stand for one class each.
    template <class T> QList<T *> all() const
    {
        QList<T *> list;
        for (TKXDataObject *object : context->objects())
            if (auto *found = qobject_cast<T *>(object); found && ClassRegistry::bIsExactly(found, T::staticMetaObject.className()))
                list.append(found);
        return list;
    }

    // The navigation and the stream are declared before the opened project. Members are destroyed
    // in reverse order, so the project ends while both still exist.
    RecordingNavigation navigation;
    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;
    // Borrowed from the opened project and renewed by each successful open().
    TQDObjectFactory *context = nullptr;
};

TEST_F(ResidentialProjectTest, EveryZoneGetsItsGeometryAndSummarisedElementsAndTheTechnicsItsConfiguration)
{
    // Two zones in each of the two variants.
    EXPECT_EQ(all<TKXWBGeometry>().size(), 4);
    EXPECT_EQ(all<TKXWBConstructionElementsSummarized>().size(), 4);
    // The configuration stands below the building's technics, not below a zone: one for each of
    // the two variants.
    EXPECT_EQ(all<TKXWBTechnicConfiguration>().size(), 2);
    auto *geometry = at<TKXWBGeometry>(kZone1 + QStringLiteral(",Geometry"));
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(RecordingNavigation::name(geometry->oParent()), QStringLiteral("TQDZone"));
    EXPECT_NE(geometry->oGetWalls(), nullptr);
    EXPECT_NE(geometry->oGetRoofs(), nullptr);
    EXPECT_NE(at<TKXWBConstructionElementsSummarized>(kZone1 + QStringLiteral(",AbstractElements")), nullptr);
    EXPECT_NE(at<TKXWBTechnicConfiguration>(QStringLiteral("Variants,Variant1,Building,Technics,Configuration")),
              nullptr);
}

TEST_F(ResidentialProjectTest, ANonResidentialProjectGetsNoneOfThem)
{
    QByteArray bytes = residentialProject();
    // Puts back the kind that stands in the file, so the same zones are opened and only the kind
    // differs.
    bytes.replace("<eProjectType>1</eProjectType>", "<eProjectType>4</eProjectType>");
    open(bytes);
    EXPECT_TRUE(all<TKXWBGeometry>().isEmpty());
    EXPECT_TRUE(all<TKXWBConstructionElementsSummarized>().isEmpty());
    EXPECT_TRUE(all<TKXWBTechnicConfiguration>().isEmpty());
}

// Dwelling projects list no zones: the first zone's geometry stands below the building, beside its
// construction elements. A mixed project lists every zone with its geometry below it.
// Dwelling projects list no zones: the first zone's geometry stands below the building, beside its
// construction elements. A mixed project lists every zone with its geometry below it.
TEST_F(ResidentialProjectTest, TheNavigationListsTheGeometryBelowItsZoneOrTheBuildingThatStandsForIt)
{
    // Reads the recording anew at each call, so the same function serves after the second open().
    const auto geometries = [this] {
        QStringList listed;
        for (const RecordingNavigation::Entry &entry : navigation.all())
            if (qobject_cast<TKXWBGeometry *>(entry.object))
                listed.append(entry.className + " below " + entry.parentClass);
        return listed;
    };
    // One in each variant's tree.
    EXPECT_EQ(geometries(), (QStringList{"TKXWBGeometry below TQDBuilding", "TKXWBGeometry below TQDBuilding"}));

    // Kind 3 is the mixed project: two zones in each of two variants give four listed geometries,
    // against one for each variant in the dwelling project.
    QByteArray mixed = residentialProject();
    mixed.replace("<eProjectType>1</eProjectType>", "<eProjectType>3</eProjectType>");
    open(mixed);
    EXPECT_EQ(geometries().size(), 4);
    for (const QList<RecordingNavigation::Entry> &tree : navigation.trees) {
        // Started afresh for each variant, so a zone of the other variant's tree cannot satisfy
        // the check.
        QList<TKXBusinessObject *> before;
        for (const RecordingNavigation::Entry &entry : tree) {
            if (auto *geometry = qobject_cast<TKXWBGeometry *>(entry.object)) {
                // Its zone was listed before it, and it is the geometry's parent in the tree.
                EXPECT_TRUE(before.contains(geometry->oParent()));
                EXPECT_EQ(RecordingNavigation::name(geometry->oParent()), QStringLiteral("TQDZone"));
            }
            EXPECT_FALSE(entry.className == "TKXWBConstructionElementsSummarized"
                         || entry.className == "TKXWBTechnicConfiguration")
                << "the placeholders stay out of the navigation";
            // Added after the checks, so the list holds just the entries that came earlier.
            before.append(entry.object);
        }
    }
}

TEST_F(ResidentialProjectTest, SavedAndReopenedTheGeometryKeepsItsValuesEditedWallsRoofFacesAndWindows)
{
    auto *geometry = at<TKXWBGeometry>(kZone1 + QStringLiteral(",Geometry"));
    ASSERT_NE(geometry, nullptr);
    geometry->SetiFloors(2);
    geometry->SetbRoofHeated(true);
    geometry->SetnRoofHeatedHeight(2.5);
    geometry->SetnRoofInclination(40);
    geometry->SeteOrientation(8);
    geometry->SeteGlazingWindows(3);
    geometry->SetnBuildingArea(120);
    geometry->SeteHousePlan(0);
    geometry->SeteRoof(0);
    ASSERT_EQ(geometry->oGetRoofs()->roofs().size(), 2);
    // In the rebuild test below, plan 0 gives four walls without these roof settings. Here there
    // are six, the last of them named "D (Giebel)".
    ASSERT_EQ(geometry->oGetWalls()->walls().size(), 6);
    // The wall is edited after the plan and the roof are chosen, because choosing them builds the
    // walls.
    TKXWBBuildingWall *wallA = geometry->oGetWalls()->walls().first();
    wallA->SetnLength(11);
    wallA->SetnOffset(0.5);
    TKXWBBuildingWindow *windowA = windowsOf(wallA).first();
    windowA->SetnA(2.25);
    geometry->pSave();

    reopen();
    geometry = at<TKXWBGeometry>(kZone1 + QStringLiteral(",Geometry"));
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetiFloors(), 2);
    EXPECT_EQ(geometry->GetnBuildingArea(), TKXCurrency(120));
    EXPECT_EQ(geometry->GeteOrientation(), 8);
    EXPECT_EQ(geometry->GeteGlazingWindows(), 3);
    EXPECT_EQ(geometry->GeteRoof(), 0);
    EXPECT_TRUE(geometry->GetbRoofHeated());
    const QList<TKXWBBuildingWall *> walls = geometry->oGetWalls()->walls();
    ASSERT_EQ(walls.size(), 6);
    EXPECT_EQ(walls.at(0)->GetaName(), QStringLiteral("Wand A"));
    EXPECT_EQ(walls.at(0)->GetnLength(), TKXCurrency(11));
    EXPECT_EQ(walls.at(0)->GetnOffset(), TKXCurrency(0.5));
    // The area follows the edited length: 11 × 4.6 = 50.6.
    EXPECT_EQ(walls.at(0)->GetnA(), TKXCurrency(11 * 4.6));
    EXPECT_EQ(walls.at(0)->GeteOrientation(), 8);
    EXPECT_EQ(walls.at(5)->GetaName(), QStringLiteral("D (Giebel)"));
    ASSERT_EQ(windowsOf(walls.at(0)).size(), 1);
    TKXWBBuildingWindow *window = windowsOf(walls.at(0)).first();
    EXPECT_EQ(window->GetnA(), TKXCurrency(2.25));
    // The test set nA alone; nA_WV has to show the same value.
    EXPECT_EQ(window->GetnA_WV(), TKXCurrency(2.25));
    EXPECT_EQ(window->GeteOrientation(), 8);
    const QList<TKXWBBuildingRoof *> roofs = geometry->oGetRoofs()->roofs();
    ASSERT_EQ(roofs.size(), 2);
    EXPECT_GT(roofs.at(0)->GetnA(), TKXCurrency(0));
    EXPECT_EQ(roofs.at(0)->GetnInclination(), TKXCurrency(40));
    EXPECT_EQ(windowsOf(roofs.at(0)).size(), 1);
    // Reading changed nothing: the rebuild stays off for the read walls until the plan is chosen again.
    EXPECT_FALSE(geometry->bChanged());
    // A second round keeps the same parts (no list or part is doubled).
    reopen();
    geometry = at<TKXWBGeometry>(kZone1 + QStringLiteral(",Geometry"));
    EXPECT_EQ(geometry->oGetWalls()->walls().size(), 6);
    EXPECT_EQ(geometry->oGetRoofs()->roofs().size(), 2);
    // Counted over the whole document, including the zones this test did not edit: one wall list
    // for each geometry.
    EXPECT_EQ(all<TKXWBBuildingWalls>().size(), all<TKXWBGeometry>().size());
}

TEST_F(ResidentialProjectTest, AWallRemovedByARebuildIsGoneFromTheDocument)
{
    auto *geometry = at<TKXWBGeometry>(kZone1 + QStringLiteral(",Geometry"));
    geometry->SetnBuildingArea(120);
    geometry->SeteHousePlan(4);
    ASSERT_EQ(geometry->oGetWalls()->walls().size(), 10);
    // Going from plan 4 to plan 0 takes ten walls down to four, so six must also vanish from the
    // saved document.
    geometry->SeteHousePlan(0);
    geometry->pSave();
    reopen();
    geometry = at<TKXWBGeometry>(kZone1 + QStringLiteral(",Geometry"));
    EXPECT_EQ(geometry->oGetWalls()->walls().size(), 4);
    EXPECT_EQ(windowsOf(geometry->oGetWalls()->walls().first()).size(), 1);
    // The class list covers the windows of all zones; each comparison adds 1 for a window of this
    // geometry and 0 for another. Four walls with one window each give 4, and a window left over
    // from a removed wall would raise the sum.
    int windows = 0;
    for (TKXWBBuildingWindow *window : all<TKXWBBuildingWindow>())
        windows += window->oGetGeometry() == geometry;
    EXPECT_EQ(windows, 4);
}

TEST_F(ResidentialProjectTest, AZoneAddedToAResidentialProjectGetsItsGeometryAtOnce)
{
    // value(0) gives nullptr for an empty list, which the assertion below then reports.
    auto *zones = all<TQDZones>().value(0);
    ASSERT_NE(zones, nullptr);
    TQDZone *zone = zones->AddNewZone();
    ASSERT_NE(zone, nullptr);
    // Asked from the new zone itself, with no save or reopen in between.
    auto *geometry = qobject_cast<TKXWBGeometry *>(zone->oGetChildOfClass(&TKXWBGeometry::staticMetaObject, true));
    ASSERT_NE(geometry, nullptr);
    EXPECT_NE(zone->oGetChildOfClass(&TKXWBConstructionElementsSummarized::staticMetaObject, true), nullptr);
    geometry->SetnBuildingArea(80);
    geometry->SeteHousePlan(1);
    geometry->pSave();
    // Taken before reopen(), after which the pointer no longer leads to a living object and the
    // path is the way back to the new zone's geometry.
    const QString path = geometry->strDBPath();
    EXPECT_TRUE(path.endsWith(QStringLiteral(",Geometry"))) << path.toStdString();
    reopen();
    geometry = at<TKXWBGeometry>(path);
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->oGetWalls()->walls().size(), 6);
}

} // namespace
