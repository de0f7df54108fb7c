/*
 * Checks the envelope surfaces a part derives from its geometry: their names, areas, constructions
 * and openings, and what survives a rebuild. Edits to the part, its sides or the project lead to a
 * new set of surfaces, in which a surface is matched by name, so an unchanged name keeps the
 * object with its link and chosen construction. Openings hang below their wall, and a dormer keeps
 * its own surfaces and takes its cut-out from the roof. A separate case checks the static
 * orientation and inclination functions without any project.
 */
#include "AssistantFixture.h"

#include "TQDBCSurface.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLConstruction.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"
#include "TVLSurface.h"

namespace {

// A part of the year 1972, so that its constructions are in age class 4.
class Surfaces : public AssistantFixture
{
protected:
    void SetUp() override
    {
        AssistantFixture::SetUp();
        part = mainPart();
        ASSERT_TRUE(part);
        // The table U-values expected below, such as 1.0 for walls, are those of this age class.
        part->SetiBuildingAge(1972);
        part->pRebuild();
    }
    TVLGroundPlanEdge *side(const char *name) const
    {
        return qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QLatin1String(name)));
    }
    // Gives null when no surface has exactly this name; the cases use that to show that a surface
    // is gone.
    TVLSurface *surface(const QString &name) const { return part->oGetSurfaces()->oGetSurface(name); }
    QStringList names() const
    {
        QStringList list;
        for (TVLSurface *one : part->oGetSurfaces()->surfaces())
            list.append(one->GetaName());
        return list;
    }
    static QStringList openingNames(const TVLSurface *wall)
    {
        QStringList list;
        for (TVLSurface *opening : wall->openings())
            list.append(opening->GetaName());
        return list;
    }
    // Answers -1 for a missing surface as well as for one without a construction, so a comparison
    // fails instead of crashing.
    static qint32 group(const TVLSurface *one)
    {
        const TVLConstruction *construction = one ? one->oGetConstruction() : nullptr;
        return construction ? construction->GeteConstructionGroupType() : -1;
    }
    // Heats the roof up to a ceiling 2 m above its base, under a ridge at 3 m. On the 8 m plan the
    // ceiling is 8 × (1 - 2 / 3), about 2.667 m, wide. Both heights are set before the condition,
    // whose change gives the surfaces the cases compare.
    void heatedRoofStorey()
    {
        TVLGeometricParameter *height = part->oGetRoofParameters()->oGetParameterByName(QStringLiteral("nSlopeHeight"));
        ASSERT_TRUE(height);
        height->SetnValue(TKXCurrency(3.0));
        part->SetnRoofStoryHeight(TKXCurrency(2.0));
        part->SeteRoofConditionType(2);
    }

    TVLBuildingPart *part = nullptr;
};

// The functions are static and need no project, so this is a plain test without the fixture.
TEST(Orientation, SectorsCodesAndInclinationClasses)
{
    struct Case { qint32 azimuth; const char *name; };
    // Sectors are 45 degrees wide and include their upper end: 23 is still Nord, 24 is Nordost.
    // Values up to 720 are folded, so 382 counts as 22; below 0 or above 720 the name is empty.
    for (const Case &c : {Case{0, "Nord"}, Case{23, "Nord"}, Case{24, "Nordost"}, Case{113, "Ost"}, Case{114, "Südost"},
                          Case{203, "Süd"}, Case{248, "Südwest"}, Case{293, "West"}, Case{338, "Nordwest"},
                          Case{339, "Nord"}, Case{360, "Nord"}, Case{382, "Nord"}, Case{720, "Nord"}, Case{721, ""},
                          Case{-1, ""}})
        EXPECT_EQ(TVLBuildingToHalvek18599::strGetOrientationName(c.azimuth), QString::fromUtf8(c.name)) << c.azimuth;
    // An offset is added and folded once.
    EXPECT_EQ(TVLBuildingToHalvek18599::iAddOffset(90, 292), 22);
    // 90 + 292 = 382 becomes 22 in the case before, and here 10 - 20 = -10 becomes 350.
    EXPECT_EQ(TVLBuildingToHalvek18599::iAddOffset(10, -20), 350);

    // Without an edge vector the azimuth is the horizontal orientation less 90, halves rounded to even.
    struct CodeCase { double horizontal; qint32 offset; qint32 code; };
    // A horizontal orientation of 113 gives azimuth 23 and code 8 for Nord; 114 gives 24 and code
    // 7. 113.5 gives 23.5, which rounds to the even 24 and so also to code 7. For 180 with offset
    // 292 the sum 90 + 292 folds to 22, again code 8.
    for (const CodeCase &c : {CodeCase{113, 0, 8}, CodeCase{114, 0, 7}, CodeCase{428, 0, 6}, CodeCase{429, 0, 8},
                              CodeCase{180, 292, 8}, CodeCase{112.5, 0, 8}, CodeCase{113.5, 0, 7}}) {
        TQDBCSurface surface;
        surface.SetnOrientationHorizontal(TKXCurrency(c.horizontal));
        EXPECT_EQ(TVLBuildingToHalvek18599::iGetOrientationCode(&surface, c.offset), c.code) << c.horizontal;
    }
    struct AngleCase { double angle; qint32 inclination; };
    // Angles are rounded to whole degrees first, halves to even: 15.5 becomes 16 and class 1,
    // while 52.5 becomes 52 and stays in class 2. The upper ends of classes 0 to 3 are 15, 37, 52
    // and 75.
    for (const AngleCase &c : {AngleCase{0, 0}, AngleCase{15, 0}, AngleCase{15.5, 1}, AngleCase{16, 1}, AngleCase{37, 1},
                               AngleCase{38, 2}, AngleCase{52, 2}, AngleCase{52.5, 2}, AngleCase{53, 3}, AngleCase{75, 3},
                               AngleCase{76, 4}, AngleCase{90, 4}}) {
        TQDBCSurface surface;
        surface.SetnAngle(TKXCurrency(c.angle));
        EXPECT_EQ(TVLBuildingToHalvek18599::iGetInclinationClass(&surface), c.inclination) << c.angle;
    }
}

// The order is checked as well, since the list is compared by index. Each wall measures 8 × 3 =
// 24, ceiling and floor 8 × 8 = 64.
TEST_F(Surfaces, DefaultPartNamedByOrientationAndBySide)
{
    struct Expected { const char *name; double area; qint32 group; double u; };
    const QList<Expected> expected{{"Oberste Geschossdecke", 64, 2, 0.6}, {"Außenwand Nord", 24, 3, 1.0},
                                   {"Außenwand West", 24, 3, 1.0},        {"Außenwand Süd", 24, 3, 1.0},
                                   {"Außenwand Ost", 24, 3, 1.0},         {"Bodenplatte", 64, 4, 1.0}};
    ASSERT_EQ(part->oGetSurfaces()->surfaces().size(), expected.size()) << names().join(u'|').toStdString();
    for (int i = 0; i < expected.size(); ++i) {
        const TVLSurface *one = part->oGetSurfaces()->surfaces().at(i);
        EXPECT_EQ(one->GetaName(), QString::fromUtf8(expected.at(i).name));
        EXPECT_EQ(one->GetnWallArea(), TKXCurrency(expected.at(i).area)) << expected.at(i).name;
        EXPECT_EQ(group(one), expected.at(i).group) << expected.at(i).name;
        EXPECT_EQ(one->GetnU(), TKXCurrency(expected.at(i).u)) << expected.at(i).name;
        // The GUID and the construction pointer must name the same object, because the document
        // stores the GUID.
        EXPECT_EQ(one->GetaConstructionGUID(), one->oGetConstruction()->GetaGUID());
    }
    EXPECT_EQ(surface(QStringLiteral("Bodenplatte"))->GetnGoundArea(), TKXCurrency(64.0));
    EXPECT_EQ(part->oGetSurfaces()->GetaName(), QStringLiteral("Flächen"));
    struct SideCase { const char *side; const char *direction; qint32 offset; };
    // Going from side to side the offset falls by 90 and wraps round at 360. Each value lies one
    // degree below the upper end of its sector, for example 292 for West, which ends at 293, so a
    // slightly larger angle would change the names.
    for (const SideCase &c : {SideCase{"nA", "Nord", 22}, SideCase{"nB", "West", 292}, SideCase{"nC", "Süd", 202},
                              SideCase{"nD", "Ost", 112}}) {
        EXPECT_EQ(side(c.side)->GetaDirection(), QString::fromUtf8(c.direction)) << c.side;
        EXPECT_EQ(side(c.side)->GetiDirectionOffset(), c.offset) << c.side;
    }

    // Name type 1 names surfaces by side instead of by direction. It is set on the project, so the
    // part is rebuilt before the lookup. The two spaces in the wall's name belong to it, as the
    // lookup needs the exact text.
    project()->SeteSurfaceNameType(1);
    side("nA")->SetnWindowsArea(TKXCurrency(9.0));
    part->pRebuild();
    TVLSurface *wall = surface(QStringLiteral("Außenwand  Seite A"));
    ASSERT_TRUE(wall) << names().join(u'|').toStdString();
    EXPECT_EQ(openingNames(wall), QStringList{QStringLiteral("Fenster AW Seite A")});
    EXPECT_TRUE(surface(QStringLiteral("Außenwand  Seite D")));
}

TEST_F(Surfaces, RoofStoreyRoofConditionsAndFlatRoof)
{
    heatedRoofStorey();
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Dachfläche Decke"), QStringLiteral("Dachfläche Nord"),
                                    QStringLiteral("Dachfläche Süd"), QStringLiteral("Außenwand Nord"),
                                    QStringLiteral("Außenwand West"), QStringLiteral("Außenwand Süd"),
                                    QStringLiteral("Außenwand Ost"), QStringLiteral("Bodenplatte")}));
    // Each slope runs 2.667 m inwards while rising 2 m, which makes it 3.333 m long: 3.333 × 8 =
    // 26.67.
    for (const char *name : {"Dachfläche Nord", "Dachfläche Süd"}) {
        EXPECT_NEAR(surface(QString::fromUtf8(name))->GetnWallArea().toDouble(), 26.67, 0.01) << name;
        EXPECT_EQ(group(surface(QString::fromUtf8(name))), AssistantGroup::Roof);
    }
    // The gable wall of the heated roof storey joins the storey's wall; the gable above the ceiling of the
    // unheated attic is no envelope.
    for (const char *name : {"Außenwand West", "Außenwand Ost"})
        EXPECT_EQ(surface(QString::fromUtf8(name))->GetnWallArea(), TKXCurrency(24.0 + 10.6664)) << name;
    // The ceiling of the roof storey measures 8 × 2.6664 = 21.3312 and belongs to the roof group,
    // unlike the top-floor ceiling of an unheated roof.
    EXPECT_EQ(surface(QStringLiteral("Dachfläche Decke"))->GetnWallArea(), TKXCurrency(21.3312));
    EXPECT_EQ(group(surface(QStringLiteral("Dachfläche Decke"))), AssistantGroup::Roof);

    // With an unheated roof the envelope ends at the storey's ceiling: the slopes go, the ceiling
    // returns and the gable share leaves the wall.
    part->SeteRoofConditionType(0);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Oberste Geschossdecke"), QStringLiteral("Außenwand Nord"),
                                    QStringLiteral("Außenwand West"), QStringLiteral("Außenwand Süd"),
                                    QStringLiteral("Außenwand Ost"), QStringLiteral("Bodenplatte")}));
    EXPECT_EQ(surface(QStringLiteral("Außenwand West"))->GetnWallArea(), TKXCurrency(24.0));

    // A flat roof takes the place of the top-floor ceiling. Its construction comes from the roof
    // group but has type 0, where a new part starts with type 1.
    part->SeteRoofType(0);
    TVLSurface *flat = surface(QStringLiteral("Flachdach"));
    ASSERT_TRUE(flat) << names().join(u'|').toStdString();
    EXPECT_EQ(flat->GetnGoundArea(), TKXCurrency(64.0));
    EXPECT_EQ(group(flat), AssistantGroup::Roof);
    EXPECT_EQ(flat->oGetConstruction()->GeteConstructionType(), 0);
    EXPECT_FALSE(surface(QStringLiteral("Oberste Geschossdecke")));

    // Basement condition 1 changes the lower boundary: the floor now borders a cellar and is named
    // accordingly.
    part->SeteBasementConditionType(1);
    EXPECT_TRUE(surface(QStringLiteral("Boden zu Keller")));
    EXPECT_FALSE(surface(QStringLiteral("Bodenplatte")));
}

TEST_F(Surfaces, OpeningsDoorAndCoveredShare)
{
    side("nA")->SetnWindowsArea(TKXCurrency(9.0));
    part->SetbMakeAWHeater(true);
    part->SetbMakeAWRLK(true);
    side("nB")->SetnPercentCovered(TKXCurrency(50.0));
    part->pRebuild();
    TVLSurface *wall = surface(QStringLiteral("Außenwand Nord"));
    ASSERT_TRUE(wall);
    struct Opening { const char *name; double area; qint32 group; };
    // Window, radiator niche and shutter box follow in this order. For 9 m² of windows the niche
    // is 3.0 and the box 0.9.
    const QList<Opening> expected{{"Fenster AW A Nord", 9.0, 5}, {"Heizkörpern. AW A Nord", 3.0, 3},
                                  {"Rollladenkasten AW A Nord", 0.9, 6}};
    ASSERT_EQ(wall->openings().size(), expected.size()) << openingNames(wall).join(u'|').toStdString();
    for (int i = 0; i < expected.size(); ++i) {
        const TVLSurface *opening = wall->openings().at(i);
        EXPECT_EQ(opening->GetaName(), QString::fromUtf8(expected.at(i).name));
        EXPECT_EQ(opening->GetnWallArea(), TKXCurrency(expected.at(i).area)) << expected.at(i).name;
        EXPECT_EQ(opening->GetnWallAreaCovered(), TKXCurrency());
        EXPECT_EQ(group(opening), expected.at(i).group) << expected.at(i).name;
    }
    EXPECT_EQ(wall->openings().at(0)->oGetShapes(), side("nA")->oGetWindowShapes());
    // The openings are taken off the gross wall: 24 - 9 - 3 - 0.9 = 11.1.
    EXPECT_EQ(wall->GetnWallAreaNetto(), TKXCurrency(11.1));
    TVLSurface *covered = surface(QStringLiteral("Außenwand West"));
    // Half of the 24 m² is covered, so 12 remain as wall area and 12 are listed as covered. The
    // net area stays 12, because the covered half must not be subtracted twice.
    EXPECT_EQ(covered->GetnWallArea(), TKXCurrency(12.0));
    EXPECT_EQ(covered->GetnWallAreaCovered(), TKXCurrency(12.0));
    EXPECT_EQ(covered->GetnWallAreaNetto(), TKXCurrency(12.0));

    part->SetbMakeDoor(true);
    part->pRebuild();
    // The wall pointer from before still holds, since the rebuild keeps surfaces of the same name.
    // The door comes first among the openings and takes another 3 off the net area: 11.1 - 3 =
    // 8.1.
    TVLSurface *door = wall->openings().value(0);
    ASSERT_TRUE(door);
    EXPECT_EQ(door->GetaName(), QStringLiteral("Außentüre"));
    EXPECT_EQ(door->GetnWallArea(), TKXCurrency(3.0));
    EXPECT_EQ(group(door), AssistantGroup::ExternalDoor);
    EXPECT_EQ(wall->GetnWallAreaNetto(), TKXCurrency(8.1));

    // Without windows the window and its niche and box go.
    side("nA")->SetnWindowsArea(TKXCurrency());
    part->pRebuild();
    EXPECT_EQ(openingNames(wall), QStringList{QStringLiteral("Außentüre")});
}

TEST_F(Surfaces, RebuildsReuseSurfacesByName)
{
    side("nA")->SetnWindowsArea(TKXCurrency(9.0));
    part->pRebuild();
    TVLSurface *wall = surface(QStringLiteral("Außenwand Nord"));
    TVLSurface *window = wall->openings().value(0);
    ASSERT_TRUE(window);
    // The links are arbitrary marks: a surface created anew would have an empty one, so they tell
    // reuse from replacement.
    wall->SetaConstructionElementBackLink(QStringLiteral("{WALL}"));
    window->SetaConstructionElementBackLink(QStringLiteral("{WINDOW}"));
    TVLConstructionContainer *constructions = part->oGetConstructions();
    TVLConstruction *brick = constructions->oAddConstruction(constructions->oGetFolderOfGroup(AssistantGroup::ExternalWall));
    ASSERT_TRUE(brick);
    // The wall leaves its folder's first construction; the rebuild has to respect this choice
    // while the surface stays in the same group.
    wall->pSetConstruction(brick);

    // A new length: the same objects with the new area and the chosen construction of the same folder.
    side("nA")->SetnValue(TKXCurrency(10.0));
    part->pRebuild();
    EXPECT_EQ(surface(QStringLiteral("Außenwand Nord")), wall);
    // The longer side gives 10 × 3 = 30.
    EXPECT_EQ(wall->GetnWallArea(), TKXCurrency(30.0));
    EXPECT_EQ(wall->GetaConstructionElementBackLink(), QStringLiteral("{WALL}"));
    EXPECT_EQ(wall->oGetConstruction(), brick);
    EXPECT_EQ(wall->openings().value(0), window);
    EXPECT_EQ(window->GetaConstructionElementBackLink(), QStringLiteral("{WINDOW}"));

    // A new ground plan that keeps the name keeps the surface.
    part->SeteGroundPlanType(1);
    EXPECT_EQ(surface(QStringLiteral("Außenwand Nord")), wall);
    EXPECT_EQ(wall->GetaConstructionElementBackLink(), QStringLiteral("{WALL}"));

    // A heated roof storey: the top-floor ceiling drops out.
    part->SeteRoofConditionType(1);
    EXPECT_FALSE(surface(QStringLiteral("Oberste Geschossdecke")));

    // Naming by side renames every surface into a new one.
    project()->SeteSurfaceNameType(1);
    part->pRebuild();
    EXPECT_FALSE(surface(QStringLiteral("Außenwand Nord")));
    TVLSurface *renamed = surface(QStringLiteral("Außenwand  Seite A"));
    ASSERT_TRUE(renamed);
    // A new name means a new object, so the link is gone and the construction is back to the first
    // one of the folder.
    EXPECT_NE(renamed, wall);
    EXPECT_TRUE(renamed->GetaConstructionElementBackLink().isEmpty());
    EXPECT_EQ(renamed->oGetConstruction(), constructions->oGetConstructionOfGroup(AssistantGroup::ExternalWall));
}

TEST_F(Surfaces, DeletedConstructionHandsItsSurfacesToTheFolder)
{
    TVLConstructionContainer *constructions = part->oGetConstructions();
    TVLConstruction *first = constructions->oGetConstructionOfGroup(AssistantGroup::ExternalWall);
    TVLConstruction *brick = constructions->oAddConstruction(constructions->oGetFolderOfGroup(AssistantGroup::ExternalWall));
    ASSERT_TRUE(brick);
    TVLSurface *north = surface(QStringLiteral("Außenwand Nord"));
    TVLSurface *south = surface(QStringLiteral("Außenwand Süd"));
    north->pSetConstruction(brick);
    // The construction is taken out of its folder before it is deleted, and the folder still holds
    // the first one for the surface to fall back on.
    brick->oParent()->pRemoveChild(brick);
    brick->pDelete();
    // Pointer and GUID both have to move to the replacement. The south wall used the first
    // construction all along and is not touched.
    EXPECT_EQ(north->oGetConstruction(), first);
    EXPECT_EQ(north->GetaConstructionGUID(), first->GetaGUID());
    EXPECT_EQ(south->oGetConstruction(), first);
}

TEST_F(Surfaces, DormerSurfacesStayAcrossRebuildsAndReopening)
{
    heatedRoofStorey();
    TVLGaubenModel *dormer = side("nA")->oMakeGaubenContainer()->oAddDormer();
    ASSERT_TRUE(dormer);
    dormer->SetnA_Fenster(TKXCurrency(1.5));
    dormer->pRebuildDormer();
    // The dormer is rebuilt first, because the part's rebuild uses its geometry for the cut-out in
    // the roof.
    part->pRebuild();

    TVLSurface *roof = surface(QStringLiteral("Dachfläche Nord"));
    ASSERT_TRUE(roof);
    // The dormer belongs to side A, which faces north, so it appears in the northern slope alone
    // and reduces the net area there by its cut-out.
    EXPECT_EQ(roof->dormers(), QList<TVLGaubenModel *>{dormer});
    EXPECT_EQ(roof->GetnGaubenArea(), TKXCurrency(6.5270));
    EXPECT_EQ(roof->GetnWallAreaNetto(), roof->GetnWallArea() - dormer->nGetRoofCutOut());
    EXPECT_EQ(surface(QStringLiteral("Dachfläche Süd"))->GetnGaubenArea(), TKXCurrency());

    const auto dormerNames = [](TVLGaubenModel *model) {
        QStringList list;
        for (TVLSurface *one : model->oGetSurfaces()->surfaces())
            list.append(one->GetaName());
        return list;
    };
    const QStringList first = dormerNames(dormer);
    EXPECT_EQ(dormer->oGetSurfaces()->GetaName(), QStringLiteral("IgnoreFolder"));
    EXPECT_TRUE(first.contains(QStringLiteral("Gaubenfront Nord"))) << first.join(u'|').toStdString();
    EXPECT_TRUE(std::any_of(first.cbegin(), first.cend(),
                            [](const QString &name) { return name.startsWith(QStringLiteral("Gaubenseitenwand 1 ")); }));
    TVLSurface *front = dormer->oGetSurfaces()->oGetSurface(QStringLiteral("Gaubenfront Nord"));
    ASSERT_TRUE(front);
    // The dormer has its own choice of constructions: index 0 serves the front and index 2 the
    // window in it.
    EXPECT_EQ(front->oGetConstruction(), dormer->oGetConstruction(0));
    ASSERT_EQ(openingNames(front), QStringList{QStringLiteral("Gaubenfrontfenster")});
    EXPECT_EQ(front->openings().at(0)->GetnWallArea(), TKXCurrency(1.5));
    EXPECT_EQ(front->openings().at(0)->oGetConstruction(), dormer->oGetConstruction(2));
    front->SetaConstructionElementBackLink(QStringLiteral("{FRONT}"));
    // The link is written to the front surface itself, which is saved here so that the mark is
    // part of the document opened later.
    front->pSave();

    // Repeated rebuilds must neither add surfaces nor replace the front; the comparison with the
    // first list of names would show duplicates.
    dormer->pRebuildDormer();
    part->pRebuild();
    part->pRebuild();
    EXPECT_EQ(dormerNames(dormer), first);
    EXPECT_EQ(dormer->oGetSurfaces()->oGetSurface(QStringLiteral("Gaubenfront Nord")), front);

    reopen();
    // Reopening destroys the old project, so the part has to be fetched before side() and
    // surface() are used again. The names in first are copies and remain valid.
    part = mainPart();
    ASSERT_TRUE(part);
    auto *reopened = side("nA")->oGetGaubenContainer()->dormers().value(0);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(dormerNames(reopened), first);
    TVLSurface *storedFront = reopened->oGetSurfaces()->oGetSurface(QStringLiteral("Gaubenfront Nord"));
    ASSERT_TRUE(storedFront);
    EXPECT_EQ(storedFront->GetaConstructionElementBackLink(), QStringLiteral("{FRONT}"));
    EXPECT_EQ(openingNames(storedFront), QStringList{QStringLiteral("Gaubenfrontfenster")});
    EXPECT_EQ(surface(QStringLiteral("Dachfläche Nord"))->GetnGaubenArea(), TKXCurrency(6.5270));
}

} // namespace
