/*
 * Checks how the structure viewer object finds its surroundings, keeps its zone list and gets its
 * name. In the project, the finders are compared with the lists that hang under the viewer's
 * parent, and the zone list is shown to be a copy refilled by pShow(). A viewer without a parent
 * must answer null from the finders, and a diagram can still be loaded from it. The caption test
 * needs no project: it writes a small language file and sets the language before it asks for the
 * default name.
 */
#include "StructureFixture.h"

#include "TQDBuilding.h"

#include <QTemporaryDir>

using namespace structuretest;

namespace {

class StructurViewerObject : public StructureProject
{
};

TEST_F(StructurViewerObject, FindsTheBuildingsZonesAndTechnicsAndShowsOnItsOwnPage)
{
    auto *building = viewer->oParent();
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(viewer->oGetZones(), find(building, "TQDZones"));
    EXPECT_EQ(viewer->oGetTechnic(), find(building, "TQDTechnic"));
    EXPECT_EQ(viewer->oGetCircuits()->oParent(), viewer->oGetTechnic());
    EXPECT_EQ(viewer->oGetTechnicCircuits()->oParent(), viewer->oGetTechnic());
    EXPECT_EQ(viewer->oGetGenerationUnits()->oParent(), viewer->oGetTechnic());
    EXPECT_EQ(viewer->strAdapterClass(), "TBAStructurViewer");
    EXPECT_EQ(viewer->iGetImageIndex(), 1);
    // The test's language has no caption for the class: the class name, without a number.
    EXPECT_EQ(viewer->GetaName(), "TQDStructurViewer");
    // Its node stands in the variant's navigation tree.
    EXPECT_NE(nodeOf(0, viewer), nullptr);
}

TEST_F(StructurViewerObject, ZoneListIsRefilledWithExactlyTheZonesBeforeEachShowing)
{
    EXPECT_TRUE(viewer->zones().isEmpty());   // not shown yet
    viewer->pShow();
    // Taken from the model's own list, so the viewer is compared with the zones and not with
    // itself.
    const QList<TQDZone *> before = zones->zones();
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(viewer->zones(), before);

    TQDZone *added = newZone("Neue Zone");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(viewer->zones(), before);   // until the next showing
    viewer->pShow();
    // Compared as a list, so order counts: the new zone stands behind the old ones, and none
    // appears twice after the second showing.
    EXPECT_EQ(viewer->zones(), before + QList<TQDZone *>{added});
}

TEST_F(StructurViewerObject, WithoutSiblingsTheFindersAnswerNothing)
{
    // Made with kxCreate, so it needs kxFree as its deleter in place of a plain delete.
    std::unique_ptr<TQDStructurViewer, void (*)(TQDStructurViewer *)> alone(kxCreate<TQDStructurViewer>(),
                                                                            [](TQDStructurViewer *v) { kxFree(v); });
    EXPECT_EQ(alone->oGetZones(), nullptr);
    EXPECT_EQ(alone->oGetTechnic(), nullptr);
    EXPECT_EQ(alone->oGetCircuits(), nullptr);
    EXPECT_EQ(alone->oGetTechnicCircuits(), nullptr);
    EXPECT_EQ(alone->oGetGenerationUnits(), nullptr);
    StructureDiagram diagram;
    diagram.pPrepare(100);
    diagram.pLoadFromObject(alone.get());
    // Just the eight fixed nodes: nothing was found that could add a box.
    EXPECT_EQ(diagram.nodes().size(), 8);
}

TEST(StructurViewerName, IsTheLanguagesCaptionOfTheClassInTheCurrentLanguage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("language.xml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<Travendix>
  <Languages>
    <DEU><EnumValue>0</EnumValue><StringValue>Deutsch</StringValue><Ident>DEU</Ident></DEU>
    <ENG><EnumValue>1</EnumValue><StringValue>English</StringValue><Ident>ENG</Ident></ENG>
  </Languages>
  <Constants>
    <TQDStructurViewer><DEU>Strukturviewer</DEU><ENG>Structure viewer</ENG></TQDStructurViewer>
  </Constants>
</Travendix>
)");
    // Closing flushes the text to disk before the language reads the file by its name.
    file.close();
    for (const auto &[index, expected] : {std::pair{0, "Strukturviewer"}, std::pair{1, "Structure viewer"}}) {
        // Index 0 picks the DEU caption and 1 the ENG one. The language is declared before the
        // viewer and leaves scope after kxFree, so it outlives the viewer that was given it.
        InMemoryLanguage language(file.fileName(), index);
        auto *viewer = kxCreate<TQDStructurViewer>();
        viewer->pSetLanguage(language.language);
        viewer->pSetDefaultName();
        EXPECT_EQ(viewer->GetaName(), expected);
        kxFree(viewer);
    }
}

} // namespace
