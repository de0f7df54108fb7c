/*
 * Checks how a residential geometry derives walls, roof faces, windows and key figures from a few
 * inputs. Setting the ground area stores a value, while choosing the ground plan builds the walls
 * and choosing the roof type builds the roof faces and gable walls on top of them, so the order of
 * setter calls matters throughout. Windows follow from a part's area and orientation and are
 * booked under a glazing field. Further tests cover pairs of values that update each other, edits
 * that hold back a rebuild, and loading, during which setters only store. Expected values are
 * compared as currency values rounded to four decimals.
 */
#include "ResidentialFixture.h"

#include "NameValueList.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <cmath>

namespace {

TKXCurrency C(double value)
{
    return TKXCurrency(value);
}

// ---- walls by ground plan ---------------------------------------------------------------------------------

struct PlanCase
{
    int plan;
    double area;
    QStringList letters;
    QList<double> factors;
    double k;
};

class WallsByPlan : public ResidentialGeometryTest, public ::testing::WithParamInterface<PlanCase>
{
};

TEST_P(WallsByPlan, OneWallPerSideOfTheSideFactorTimesTheBaseSide)
{
    const PlanCase &c = GetParam();
    build(c.area, c.plan);
    // The base side is rounded before it is multiplied, and the product is rounded again. For plan
    // 3, sqrt(120 / 1.25) becomes 9.7980 and 1.5 times that is 14.6970; without the first rounding
    // the result would be 14.6969.
    const double a = C(std::sqrt(c.area / c.k)).toDouble();
    // Fatal on purpose: the loop indexes the walls by the expected letters and would run past the
    // end of a shorter list.
    ASSERT_EQ(walls().size(), c.letters.size());
    for (int i = 0; i < c.letters.size(); ++i) {
        SCOPED_TRACE(c.letters.at(i).toStdString());
        TKXWBBuildingWall *wall = walls().at(i);
        EXPECT_EQ(wall->GetaName(), QStringLiteral("Wand ") + c.letters.at(i));
        EXPECT_EQ(wall->GetnLength(), C(c.factors.at(i) * a));
        EXPECT_EQ(wall->GetnWidhtHeight(), C(2.3));
        // The area comes from the rounded length, not from the exact one: 12.6491 × 2.3 =
        // 29.09293, stored as 29.0929.
        EXPECT_EQ(wall->GetnA(), C(wall->GetnLength().toDouble() * 2.3));
        EXPECT_FALSE(wall->GetbBasementToEarth());
    }
}

// Plan 0 is a rectangle of a by 0.75 a, hence k = 0.75; 120 / 0.75 = 160 gives a = 12.6491 and a
// short side of 9.4868.
INSTANTIATE_TEST_SUITE_P(
    Plans, WallsByPlan,
    ::testing::Values(PlanCase{0, 120, {"A", "B", "C", "D"}, {1, 0.75, 1, 0.75}, 0.75},
                      PlanCase{1, 120, {"A", "B", "C", "D", "E", "F"}, {0.7, 1, 1, 0.7, 1.7, 1.7}, 1.9},
                      PlanCase{2, 120, {"A", "B", "C", "D", "E", "F", "G"}, {0.7, 1.7, 0.7, 1, 0.7, 1, 1}, 1.9},
                      PlanCase{3, 120, {"A", "B", "C", "D", "E", "F", "G", "H"},
                               {1.5, 0.5, 0.5, 1, 0.5, 1, 0.5, 0.5}, 1.25},
                      PlanCase{4, 120, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
                               {3, 1, 2, 1, 2, 1, 2, 1, 2, 1}, 7}));

TEST_F(ResidentialGeometryTest, ARectangleOf120SquareMetresHasWallsOfTheRoundedBaseSide)
{
    build(120, 0);
    QList<TKXCurrency> lengths;
    for (TKXWBBuildingWall *wall : walls())
        lengths.append(wall->GetnLength());
    EXPECT_EQ(lengths, (QList<TKXCurrency>{C(12.6491), C(9.4868), C(12.6491), C(9.4868)}));
    EXPECT_EQ(walls().first()->GetnA(), C(29.0929));
    // A second rebuild replaces the walls rather than adding to them.
    geometry->SeteHousePlan(0);
    EXPECT_EQ(walls().size(), 4);
}

// Choosing a plan is the trigger for building, but with no ground area set beforehand it must
// leave the wall list empty.
TEST_F(ResidentialGeometryTest, WithoutAGroundAreaNothingIsBuilt)
{
    geometry->SeteHousePlan(4);
    EXPECT_TRUE(walls().isEmpty());
}

// ---- derived values and the basement ----------------------------------------------------------------------

TEST_F(ResidentialGeometryTest, HeightVolumeAndUsableAreaFollowStoreysAndAHeatedBasement)
{
    geometry->SetiFloors(2);
    geometry->SetnRoomHeight(2.5);
    geometry->SetnRoomHeightGroundFloor(2.75);
    geometry->SetnBuildingArea(100);
    // The wall height is the ground floor plus the remaining storeys: 2.75 + 2.5 = 5.25. The
    // volume is 100 × 5.25 = 525, and the usable area is 0.32 times the volume, 168.
    EXPECT_EQ(geometry->nGetWallHeight(), C(5.25));
    EXPECT_EQ(geometry->nGetVe(), C(525));
    EXPECT_EQ(geometry->nGetAN(), C(168));

    geometry->SetnRoomHeightBasement(2.4);
    geometry->SetbBasement(true);
    EXPECT_EQ(geometry->nGetVe(), C(525)) << "an unheated basement adds nothing";
    geometry->SetbBasementHeated(true);
    // The heated basement adds 100 × 2.4 = 240 to the volume, giving 765, and 0.32 × 765 = 244.8.
    // The basement flag alone did not change it; the heated flag does.
    EXPECT_EQ(geometry->nGetVe(), C(765));
    EXPECT_EQ(geometry->nGetAN(), C(244.8));
    geometry->SetbRoofHeated(true);
    geometry->SetnRoofHeatedHeight(2.0);
    EXPECT_EQ(geometry->nGetVe(), C(765)) << "a heated roof storey adds nothing";
}

TEST_F(ResidentialGeometryTest, AHeatedBasementPartlyInTheGroundAddsWallsAboveAndAgainstEarth)
{
    geometry->SetbBasement(true);
    geometry->SetbBasementHeated(true);
    geometry->SetnRoomHeightBasement(2.4);
    geometry->SetnBasementInGround(1.0);
    geometry->SeteOrientation(1);
    build(120, 0);
    // Three sets of four walls in a fixed order: above ground, basement above the soil, basement
    // against earth. The basement height of 2.4 splits at the depth in the ground, 1.0 against
    // earth and 2.4 - 1.0 = 1.4 above it.
    ASSERT_EQ(walls().size(), 12);
    for (int i = 0; i < 12; ++i) {
        TKXWBBuildingWall *wall = walls().at(i);
        SCOPED_TRACE(wall->GetaName().toStdString());
        const QString prefix = i < 4 ? "Wand " : i < 8 ? "Keller " : "Keller (in Erde) ";
        EXPECT_EQ(wall->GetaName(), prefix + QChar(u'A' + i % 4));
        EXPECT_EQ(wall->GetnWidhtHeight(), C(i < 4 ? 2.3 : i < 8 ? 1.4 : 1.0));
        EXPECT_EQ(wall->GetbBasementToEarth(), i >= 8);
    }
    // The south walls A: 8 % of the area above ground, half of that against earth; the orientations
    // repeat for every set of four walls.
    TKXWBBuildingWall *basementA = walls().at(4);
    TKXWBBuildingWall *earthA = walls().at(8);
    EXPECT_EQ(basementA->GeteOrientation(), 1);
    EXPECT_EQ(earthA->GeteOrientation(), 1);
    // The window is taken from the rounded wall area: 12.6491 × 1.4 gives 17.7087, and 8 % of that
    // is 1.4167.
    EXPECT_EQ(windowOf(basementA)->GetnA(), C(basementA->GetnA().toDouble() * 0.08));
    EXPECT_EQ(windowOf(earthA)->GetnA(), C(earthA->GetnA().toDouble() * 0.04));
}

TEST_F(ResidentialGeometryTest, ABasementEntirelyInTheGroundHasOnlyWallsAgainstEarth)
{
    geometry->SetbBasement(true);
    geometry->SetbBasementHeated(true);
    geometry->SetnRoomHeightBasement(2.4);
    geometry->SetnBasementInGround(2.4);
    build(120, 0);
    // With the depth equal to the basement height, nothing is left above the soil (2.4 - 2.4 = 0).
    // That set is left out rather than built with height zero, so the earth walls follow directly
    // at index 4.
    ASSERT_EQ(walls().size(), 8);
    EXPECT_EQ(walls().at(4)->GetaName(), QStringLiteral("Keller (in Erde) A"));
    EXPECT_EQ(walls().at(4)->GetnWidhtHeight(), C(2.4));
}

// ---- orientations -----------------------------------------------------------------------------------------

struct OrientationCase
{
    int plan;
    int orientation;
    QList<int> expected;
};

class WallOrientations : public ResidentialGeometryTest, public ::testing::WithParamInterface<OrientationCase>
{
};

TEST_P(WallOrientations, EachWallTurnsByItsPlansQuarterSteps)
{
    const OrientationCase &c = GetParam();
    build(120, c.plan);
    // Set after the build, so this covers turning walls that already exist; the basement test sets
    // the orientation before building.
    geometry->SeteOrientation(quint16(c.orientation));
    QList<int> got;
    for (TKXWBBuildingWall *wall : walls())
        got.append(wall->GeteOrientation());
    EXPECT_EQ(got, c.expected);
}

// 8 N, 5 W, 1 S, 4 E; 2 SE, 7 NE, 6 NW, 3 SW.
INSTANTIATE_TEST_SUITE_P(
    Plans, WallOrientations,
    ::testing::Values(OrientationCase{0, 8, {8, 5, 1, 4}}, OrientationCase{0, 1, {1, 4, 8, 5}},
                      OrientationCase{0, 2, {2, 7, 6, 3}}, OrientationCase{0, 0, {0, 0, 0, 0}},
                      OrientationCase{1, 8, {8, 5, 8, 5, 1, 4}}, OrientationCase{2, 8, {8, 5, 1, 1, 4, 8, 4}},
                      OrientationCase{3, 8, {8, 5, 1, 5, 1, 4, 1, 4}},
                      OrientationCase{4, 8, {8, 5, 5, 1, 4, 1, 5, 1, 4, 4}}));

// ---- windows ----------------------------------------------------------------------------------------------

struct WindowCase
{
    const char *what;
    int orientation;
    bool roof;
    bool toEarth;
    double area;
    double window;
};

class WindowShare : public ResidentialGeometryTest, public ::testing::WithParamInterface<WindowCase>
{
};

TEST_P(WindowShare, TheWindowIsTheShareOfItsOrientationHalvedForRoofsAndEarth)
{
    const WindowCase &c = GetParam();
    TKXWBBuildingPart *part = nullptr;
    if (c.roof)
        part = factory->oCreate<TKXWBBuildingRoof>(QString(), geometry->oGetRoofs());
    else
        part = factory->oCreate<TKXWBBuildingWall>(QString(), geometry->oGetWalls());
    ASSERT_NE(part, nullptr);
    // Name, area and orientation must be set before the window is added, because all three go into
    // the window.
    part->SetaName(QStringLiteral("Teil"));
    part->SetnA(c.area);
    part->SeteOrientation(quint16(c.orientation));
    // The flag for lying against earth is set on walls alone; for a roof face the cast gives null
    // and the step is skipped.
    if (auto *wall = qobject_cast<TKXWBBuildingWall *>(part))
        wall->SetbBasementToEarth(c.toEarth);
    geometry->oGetCalculation()->pAddWindow(part);
    TKXWBBuildingWindow *window = windowOf(part);
    // A part without orientation still gets a window, one with area 0, so a missing window is a
    // failure in every case.
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetnA(), C(c.window));
    EXPECT_TRUE(window->GetaName().endsWith(QStringLiteral(" (Teil)"))) << window->GetaName().toStdString();
    EXPECT_EQ(window->GeteOrientation(), c.orientation) << "a window faces the way its part does";
}

// The shares are 8 % for south and south-west, 7.5 % for west and east, and 5 % for north and
// north-east. The east roof face shows the halving: 30 × 0.075 / 2 = 1.125. For the south wall
// against earth it is 20 × 0.08 / 2 = 0.8.
INSTANTIATE_TEST_SUITE_P(
    Parts, WindowShare,
    ::testing::Values(WindowCase{"south wall", 1, false, false, 20, 1.6}, WindowCase{"south-west wall", 3, false, false, 20, 1.6},
                      WindowCase{"west wall", 5, false, false, 20, 1.5}, WindowCase{"north wall", 8, false, false, 20, 1.0},
                      WindowCase{"north-east wall", 7, false, false, 20, 1.0},
                      WindowCase{"east roof face", 4, true, false, 30, 1.125},
                      WindowCase{"south wall against earth", 1, false, true, 20, 0.8},
                      WindowCase{"wall without orientation", 0, false, false, 20, 0}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.what);
        name.remove(QLatin1Char(' ')).remove(QLatin1Char('-'));
        return name.toStdString();
    });

TEST_F(ResidentialGeometryTest, WindowAreasAreBookedByGlazingAndRebookedWhenTheGlazingChanges)
{
    geometry->SeteGlazingWindows(3);
    geometry->SeteOrientation(1);
    build(120, 0);
    ASSERT_EQ(walls().size(), 4);
    for (TKXWBBuildingWall *wall : walls()) {
        TKXWBBuildingWindow *window = windowOf(wall);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetnA_WV(), window->GetnA());
        EXPECT_EQ(window->GetnA_EV(), C(0));
    }
    // No rebuild is asked for here: the windows' areas have to move to the new field and the old
    // one must go back to zero, or the area would be counted under two glazings.
    geometry->SeteGlazingWindows(0);
    for (TKXWBBuildingWall *wall : walls()) {
        TKXWBBuildingWindow *window = windowOf(wall);
        EXPECT_EQ(window->GetnA_EV(), window->GetnA());
        EXPECT_EQ(window->GetnA_WV(), C(0));
        EXPECT_GT(window->GetnA(), C(0));
    }
}

struct BookingCase
{
    int glazing;
    const char *field;
};

class WindowBooking : public ResidentialGeometryTest, public ::testing::WithParamInterface<BookingCase>
{
};

TEST_P(WindowBooking, AnAreaSetOnAWindowGoesIntoTheFieldOfItsGlazing)
{
    const BookingCase &c = GetParam();
    geometry->SeteGlazingWindows(quint16(c.glazing));
    auto *wall = factory->oCreate<TKXWBBuildingWall>(QString(), geometry->oGetWalls());
    auto *window = factory->oCreate<TKXWBBuildingWindow>(QString(), wall);
    // The total area is written after the window has its parent and the glazing is chosen, since
    // both decide which field receives it.
    window->SetnA(2.5);
    // Reading all the fields by property name shows both that the right one is filled and that the
    // others stay zero.
    for (const char *field : {"nA_EV", "nA_DV", "nA_TV", "nA_WV", "nA_SV"})
        EXPECT_EQ(window->property(field).value<TKXCurrency>(), qstrcmp(field, c.field) == 0 ? C(2.5) : C(0))
            << field;
}

// Several codes share a field: 3 and 7 both book into nA_WV, 8 and 10 both into nA_SV.
INSTANTIATE_TEST_SUITE_P(Glazings, WindowBooking,
                         ::testing::Values(BookingCase{0, "nA_EV"}, BookingCase{1, "nA_DV"}, BookingCase{2, "nA_TV"},
                                           BookingCase{3, "nA_WV"}, BookingCase{7, "nA_WV"}, BookingCase{8, "nA_SV"},
                                           BookingCase{10, "nA_SV"}, BookingCase{11, ""}));

TEST_F(ResidentialGeometryTest, ARoofWindowIsBookedByTheRoofWindowsGlazing)
{
    geometry->SeteGlazingWindows(0);
    geometry->SeteGlazingRoofWindow(1);
    auto *roof = factory->oCreate<TKXWBBuildingRoof>(QString(), geometry->oGetRoofs());
    auto *window = factory->oCreate<TKXWBBuildingWindow>(QString(), roof);
    window->SetnA(1.2);
    EXPECT_EQ(window->GetnA_DV(), C(1.2));
    EXPECT_EQ(window->GetnA_EV(), C(0));
    // The walls' glazing leaves roof windows alone.
    geometry->SeteGlazingWindows(2);
    EXPECT_EQ(window->GetnA_DV(), C(1.2));
}

// ---- roofs ------------------------------------------------------------------------------------------------

struct RoofCase
{
    const char *what;
    int roof;
    int plan;
    bool heated;
    double gableHeight;
    QStringList faces;
    QStringList addedWalls;
};

class RoofFaces : public ResidentialGeometryTest, public ::testing::WithParamInterface<RoofCase>
{
};

TEST_P(RoofFaces, TheRoofTypeDecidesTheFacesOfAHeatedRoofStorey)
{
    const RoofCase &c = GetParam();
    geometry->SetbRoofHeated(c.heated);
    geometry->SetnRoofHeatedHeight(2.5);
    geometry->SetnRoofInclination(40);
    geometry->SetnRoofHipInclination(45);
    geometry->SetnH2(1.0);
    geometry->SetnS1(1.0);
    build(120, c.plan);
    // Set after the build because gable height and pitch are linked over the gable wall's length,
    // which exists only once the walls do. On the rectangle a height of 3 therefore replaces the
    // pitch of 40 set above.
    geometry->SetnGableHeight(c.gableHeight);
    // Remembered before the roof is chosen, so that the names from this index on are those the
    // roof added.
    const int wallsBefore = walls().size();
    geometry->SeteRoof(quint16(c.roof));
    QStringList letters;
    for (TKXWBBuildingRoof *roof : roofs()) {
        letters.append(roof->GetaName().right(1));
        EXPECT_GT(roof->GetnA(), C(0)) << roof->GetaName().toStdString();
        EXPECT_EQ(windowsOf(roof).size(), 1) << "each face gets its window";
    }
    EXPECT_EQ(letters, c.faces);
    QStringList added = wallNames().mid(wallsBefore);
    EXPECT_EQ(added, c.addedWalls);
}

// A face list is empty when the storey is unheated, the roof is flat, a saddle roof meets the L
// plan, or a hip roof has no gable height. Among these cases only the saddle on the rectangle
// appends gable walls.
INSTANTIATE_TEST_SUITE_P(
    Roofs, RoofFaces,
    ::testing::Values(RoofCase{"saddle", 0, 0, true, 3, {"A", "C"}, {"B (Giebel)", "D (Giebel)"}},
                      RoofCase{"saddle unheated", 0, 0, false, 3, {}, {}},
                      RoofCase{"saddle on L plan", 0, 1, true, 3, {}, {}},
                      RoofCase{"hip", 1, 0, true, 3, {"A", "B", "C", "D"}, {}},
                      RoofCase{"hip without gable height", 1, 0, true, 0, {}, {}},
                      RoofCase{"crippled hip", 2, 0, true, 3, {"A", "B"}, {}},
                      RoofCase{"pent", 3, 0, true, 3, {"A"}, {}}, RoofCase{"flat", 4, 0, true, 3, {}, {}}),
    [](const auto &info) {
        QString name = QString::fromLatin1(info.param.what);
        name.remove(QLatin1Char(' '));
        return name.toStdString();
    });

TEST_F(ResidentialGeometryTest, TheSaddleRoofsFacesAndGableWallsFollowTheWallsBelow)
{
    geometry->SetbRoofHeated(true);
    geometry->SetnRoofHeatedHeight(2.5);
    geometry->SetnRoofInclination(40);
    geometry->SeteOrientation(1);
    build(120, 0);
    geometry->SeteRoof(0);
    // d = R(sqrt(4.7434² + 2.5²)) = 5.3619; faces d × 12.6491.
    ASSERT_EQ(roofs().size(), 2);
    // 4.7434 is half the gable wall's 9.4868 and 2.5 is the heated height. The face is 5.3619 ×
    // 12.6491 = 67.8232, using the rounded slope length.
    EXPECT_EQ(roofs().at(0)->GetnA(), C(5.3619 * 12.6491));
    EXPECT_EQ(roofs().at(0)->GetnInclination(), C(40));
    EXPECT_EQ(roofs().at(0)->GeteOrientation(), 1);
    EXPECT_EQ(roofs().at(1)->GeteOrientation(), 8);
    ASSERT_EQ(walls().size(), 6);
    TKXWBBuildingWall *gableB = walls().at(4);
    // Half the heated height, 2.5 / 2, so that length times height gives the area of the gable
    // triangle.
    EXPECT_EQ(gableB->GetnWidhtHeight(), C(1.25));
    EXPECT_EQ(gableB->GetnLength(), C(9.4868));
    EXPECT_EQ(gableB->GeteOrientation(), walls().at(1)->GeteOrientation());
    EXPECT_EQ(windowsOf(gableB).size(), 1);
    // The roof chosen again replaces its gable walls rather than adding two more.
    geometry->SeteRoof(0);
    EXPECT_EQ(walls().size(), 6);
    EXPECT_EQ(wallNames().mid(4), (QStringList{"B (Giebel)", "D (Giebel)"}));
    // A knee wall as high as the heated height leaves no face.
    geometry->SetnSillHeight(2.5);
    geometry->SeteRoof(0);
    EXPECT_TRUE(roofs().isEmpty());
}

// ---- partner values ---------------------------------------------------------------------------------------

TEST_F(ResidentialGeometryTest, GableHeightAndRoofPitchFollowEachOtherOverTheGableWall)
{
    build(120, 0);
    geometry->SetnGableHeight(3);
    // The pitch is the angle of the height over half the gable wall: atan(3 / 4.7434) = 32.3116
    // degrees. In the other direction tan(45°) × 4.7434 gives back 4.7434.
    EXPECT_EQ(geometry->GetnRoofInclination(), C(32.3116));
    geometry->SetnRoofInclination(45);
    EXPECT_EQ(geometry->GetnGableHeight(), C(4.7434));
    // A gable wall of 9 m.
    walls().at(1)->SetnLength(9);
    // The same pitch is set again so that the gable height is worked out from the new wall length:
    // 9 / 2 × tan(45°) = 4.5.
    geometry->SetnRoofInclination(45);
    EXPECT_EQ(geometry->GetnGableHeight(), C(4.5));
    // Roofs without a gable leave the partner alone.
    geometry->SeteRoof(4);
    geometry->SetnGableHeight(2);
    EXPECT_EQ(geometry->GetnRoofInclination(), C(45));
}

TEST_F(ResidentialGeometryTest, HipBaseMeasureAndHipPitchFollowEachOtherOverTheGableHeight)
{
    geometry->SetnGableHeight(3);
    geometry->SetnRoofHip(3);
    // The hip pitch is the angle of gable height over hip base: atan(3 / 3) = 45 degrees. At 60
    // degrees the base becomes 3 / tan(60°), about 1.7321. No walls are needed for this pair.
    EXPECT_EQ(geometry->GetnRoofHipInclination(), C(45));
    geometry->SetnRoofHipInclination(60);
    EXPECT_EQ(geometry->GetnRoofHip(), C(3 / std::tan(M_PI / 3)));
    // Zero on either side leaves the partner as it was.
    geometry->SetnRoofHipInclination(0);
    EXPECT_EQ(geometry->GetnRoofHip(), C(3 / std::tan(M_PI / 3)));
    geometry->SetnRoofHip(0);
    EXPECT_EQ(geometry->GetnRoofHipInclination(), C(0));
}

// ---- rebuilding -------------------------------------------------------------------------------------------

TEST_F(ResidentialGeometryTest, EditsStayUntilTheGroundPlanIsChosenAgain)
{
    build(120, 0);
    EXPECT_FALSE(geometry->bChanged());
    walls().at(0)->SetnLength(10);
    EXPECT_EQ(walls().at(0)->GetnA(), C(23));
    // Editing one wall updates its area, 10 × 2.3 = 23, and also turns off automatic rebuilding,
    // which a new geometry starts with. A later change of the ground area then merely marks the
    // geometry as changed.
    EXPECT_FALSE(geometry->bAutoRebuild());
    geometry->SetnBuildingArea(200);
    EXPECT_TRUE(geometry->bChanged());
    geometry->pRecalculate();
    EXPECT_EQ(walls().at(0)->GetnLength(), C(10)) << "an edited wall is not rebuilt";
    geometry->SeteHousePlan(0);
    // Choosing the plan discards the edit and uses the area set meanwhile: sqrt(200 / 0.75) =
    // 16.3299. It also clears the changed mark.
    EXPECT_EQ(walls().at(0)->GetnLength(), C(16.3299));
    EXPECT_FALSE(geometry->bChanged());
}

TEST_F(ResidentialGeometryTest, ValuesReadWithTheGeometryOnlyStore)
{
    // While the flag is set, the plan must not build walls and the gable height must not work out
    // a pitch; clearing it must not make up for either.
    geometry->SetbLoading(true);
    geometry->SetnBuildingArea(120);
    geometry->SeteHousePlan(0);
    geometry->SetnGableHeight(3);
    geometry->SetbLoading(false);
    EXPECT_TRUE(walls().isEmpty());
    EXPECT_FALSE(geometry->bChanged());
    EXPECT_EQ(geometry->GetnRoofInclination(), C(0));
}

TEST_F(ResidentialGeometryTest, TheDefaultsOfANewGeometry)
{
    EXPECT_EQ(geometry->GetiYearOfConstruction(), 1800);
    EXPECT_EQ(geometry->GetiAccommodationUnit(), 1);
    EXPECT_EQ(geometry->GetiFloors(), 1);
    EXPECT_EQ(geometry->GetnRoomHeight(), C(2.3));
    EXPECT_EQ(geometry->GetnRoomHeightGroundFloor(), C(2.3));
    EXPECT_EQ(geometry->GeteHousePosition(), 2);
    EXPECT_TRUE(geometry->bAutoRebuild());
    EXPECT_EQ(geometry->strAdapterClass(), QStringLiteral("TKXWBBAGeometry"));
    EXPECT_EQ(geometry->iGetImageIndex(), 1);
    // The fixture asked for the lists; a second call makes none.
    geometry->pEnsureLists();
    // The two children are the wall list and the roof list.
    EXPECT_EQ(geometry->children().size(), 2);
}

} // namespace

namespace {

// Every residential class says where its objects are stored, and the geometry's values survive the lines
// of the project document.
TEST_F(ResidentialGeometryTest, EveryClassHasItsPlaceAndTheValuesSurviveTheDocumentLines)
{
    ClassRegistry &registry = ClassRegistry::instance();
    for (const char *name : {"TKXWBGeometry", "TKXWBBuildingWalls", "TKXWBBuildingRoofs", "TKXWBBuildingPart",
                             "TKXWBBuildingWall", "TKXWBBuildingRoof", "TKXWBBuildingWindow",
                             "TKXWBConstructionElementsSummarized", "TKXWBTechnicConfiguration"}) {
        const QMetaObject *meta = registry.find(QString::fromLatin1(name));
        ASSERT_NE(meta, nullptr) << name;
        ASSERT_NE(registry.pathRuleOf(meta), nullptr) << name;
        EXPECT_TRUE(registry.pathRuleOf(meta)->isDeclared()) << name;
    }
    geometry->SeteRoof(2);
    geometry->SeteHousePlan(3);
    geometry->SeteOrientation(6);
    geometry->SeteGlazingRoofWindow(9);
    geometry->SetiYearOfConstruction(1965);
    geometry->SetnRoofHip(1.25);
    geometry->SetbBasementHeated(true);
    NameValueList lines;
    geometry->pSaveToStrings(lines);
    auto *copy = factory->oCreate<TKXWBGeometry>();
    // Loading mode keeps the setters from rebuilding or recalculating linked values while the
    // lines are read, so the copy holds what was saved.
    copy->SetbLoading(true);
    copy->pLoadFromStrings(lines);
    copy->SetbLoading(false);
    // The last two properties were not set above; they check that defaults come through unchanged
    // as well.
    for (const char *property : {"eRoof", "eHousePlan", "eOrientation", "eGlazingRoofWindow", "iYearOfConstruction",
                                 "nRoofHip", "bBasementHeated", "eHousePosition", "nRoomHeight"})
        EXPECT_EQ(copy->property(property), geometry->property(property)) << property;
}

} // namespace
