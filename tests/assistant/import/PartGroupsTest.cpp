/*
 * Imports small surveys made of floor plan, window, roof and basement groups and compares the
 * building part with the expected values. The suites are aliases of one fixture, so they differ in
 * name only and each test starts from a freshly set up project. Within a test, however, several
 * imports mostly run on the same part, so what an earlier row left behind is still there for the
 * next. The groups and their items take effect in document order, and several tests depend on that
 * order.
 */
#include "ImportFixture.h"

namespace {

using FloorPlan = ImportFixture;
using Windows = ImportFixture;
using Roof = ImportFixture;
using Basement = ImportFixture;

// The decimal comma counts, so "6,5" becomes 6.5. The word "zehn" is no number and laengeE2
// carries another suffix than its group, yet neither brings up an information box.
TEST_F(FloorPlan, ShapeFirstThenSidesByTheirNames)
{
    ASSERT_TRUE(import(surveyDocument({surveyGroup("grundriss1", {{"ausweis.geometrie.gebaeudeform1", "L-Form"},
                                                                  {"ausweis.geometrie.laengeB1", "6"},
                                                                  {"ausweis.geometrie.laengeC1", "6,5"},
                                                                  {"ausweis.geometrie.laengeD1", "zehn"},
                                                                  {"ausweis.geometrie.laengeE2", "4"}})})));
    EXPECT_EQ(part()->GeteGroundPlanType(), 1);
    ASSERT_TRUE(side("nB") && side("nC"));
    EXPECT_EQ(side("nB")->GetnValue(), TKXCurrency(6.0));
    EXPECT_EQ(side("nC")->GetnValue(), TKXCurrency(6.5));
    EXPECT_EQ(dialogs.shown().size(), 0);
}

// Items before the unknown shape keep their effect and those after it are dropped: side B becomes
// 7, while side A does not become 99. The following group still sets the street.
TEST_F(FloorPlan, UnknownShapeStopsItsGroupOnly)
{
    // Taken before the import, because the expected length of side A is whatever the project came
    // with.
    const TKXCurrency lengthA = side("nA")->GetnValue();
    ASSERT_TRUE(import(surveyDocument({surveyGroup("grundriss1", {{"ausweis.geometrie.laengeB1", "7"},
                                                                  {"ausweis.geometrie.gebaeudeform1", "Quader"},
                                                                  {"ausweis.geometrie.laengeA1", "99"}}),
                                       surveyGroup("gebaeude", {{"ausweis.gebaeudeStrasse", "Ring 1"}})})));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().kind, DialogKind::Information);
    EXPECT_EQ(dialogs.last().instruction, QStringLiteral("Falscher Grundrisstyp Quader"));
    EXPECT_EQ(part()->GeteGroundPlanType(), 0);
    EXPECT_EQ(side("nB")->GetnValue(), TKXCurrency(7.0));
    EXPECT_EQ(side("nA")->GetnValue(), lengthA);
    EXPECT_EQ(projectData()->GetaObjectStreet(), QStringLiteral("Ring 1"));
}

// Suffix 1 is the first part, 2 the second (added to a project of one part); other suffixes are ignored.
TEST_F(FloorPlan, SuffixChoosesThePart)
{
    ASSERT_EQ(current()->parts().size(), 1);
    const auto group = [](const char *name, const char *suffix) {
        const QByteArray x(suffix);
        // The constData pointers belong to temporaries that live until the end of this return
        // statement. That is long enough, since surveyGroup copies the text into its own byte
        // array before it returns.
        return surveyGroup(name, {{QByteArray("ausweis.geometrie.gebaeudeform" + x).constData(), "U-Form"},
                                  {QByteArray("ausweis.geometrie.ausrichtung" + x).constData(), "Ost"},
                                  {QByteArray("ausweis.geometrie.laengeA" + x).constData(), "11"}});
    };
    // Neither suffix 3 nor the empty one may touch the first part: "U-Form" would have made its
    // type 2 and "Ost" its offset 22, instead of the 0 and 292 it keeps.
    ASSERT_TRUE(import(surveyDocument({group("grundriss3", "3"), group("grundriss", "")})));
    EXPECT_EQ(current()->parts().size(), 1);
    EXPECT_EQ(part()->GeteGroundPlanType(), 0);
    EXPECT_EQ(part()->GetiOrientationOffset(), 292);

    ASSERT_TRUE(import(surveyDocument({group("grundriss2", "2")})));
    // Must hold before part(1) is used below, because side() would otherwise dereference a null
    // part.
    ASSERT_EQ(current()->parts().size(), 2);
    EXPECT_EQ(part(1)->GeteGroundPlanType(), 2);
    EXPECT_EQ(part(1)->GetiOrientationOffset(), 22);
    EXPECT_EQ(side("nA", 1)->GetnValue(), TKXCurrency(11.0));
    // The first part keeps its shape although the second was filled from the same kind of group.
    EXPECT_EQ(part()->GeteGroundPlanType(), 0);

    // A second part that exists is filled, not added again.
    ASSERT_TRUE(import(surveyDocument({group("grundriss2", "2")})));
    EXPECT_EQ(current()->parts().size(), 2);
}

// Each survey direction is the offset of the wind rose's spot of that name, so side A faces it.
TEST_F(FloorPlan, DirectionTurnsSideA)
{
    // The offsets go round in steps of 45 and wrap at 360: Nord-Ost is 337, and 337 + 45 - 360
    // gives 22 for Ost. The rows run on one part, so the order counts for the last one:
    // Nordnordwest is no known direction and is expected to show the same 292 as Nord before it.
    const struct
    {
        const char *survey;
        qint32 offset;
        const char *sideA;
    } cases[] = {{"Nord-Ost", 337, "Nordost"}, {"Ost", 22, "Ost"},      {"Süd-Ost", 67, "Südost"},
                 {"Süd", 112, "Süd"},          {"Süd-West", 157, "Südwest"}, {"West", 202, "West"},
                 {"Nord-West", 247, "Nordwest"}, {"Nord", 292, "Nord"},  {"Nordnordwest", 292, "Nord"}};
    for (const auto &c : cases) {
        // The length is there to make the group complete, as a floor plan group whose third item
        // is empty is skipped as a whole.
        ASSERT_TRUE(import(surveyDocument({surveyGroup("grundriss1", {{"ausweis.geometrie.gebaeudeform1", "Rechteck/Quadrat"},
                                                                      {"ausweis.geometrie.ausrichtung1", c.survey},
                                                                      {"ausweis.geometrie.laengeA1", "10"}})})));
        EXPECT_EQ(part()->GetiOrientationOffset(), c.offset) << c.survey;
        auto *sideA = qobject_cast<TVLGroundPlanEdge *>(side("nA"));
        ASSERT_TRUE(sideA);
        EXPECT_EQ(sideA->GetaDirection(), QString::fromUtf8(c.sideA)) << c.survey;
    }
}

// An area goes to the sides facing its direction and the next one clockwise, by their lengths.
TEST_F(Windows, AreaSpreadsOverTheSidesOfItsDirection)
{
    // The floor plan comes first, so the sides already have their directions and lengths when the
    // window areas arrive. The area "kein" for the east is no number.
    ASSERT_TRUE(import(surveyDocument({surveyGroup("grundriss1", {{"ausweis.geometrie.gebaeudeform1", "L-Form"},
                                                                  {"ausweis.geometrie.ausrichtung1", "Nord"},
                                                                  {"ausweis.geometrie.laengeB1", "6"}}),
                                       surveyGroup("fenster1", {{"ausweis.geometrie.fensterflaecheSued1", "12"},
                                                                {"ausweis.geometrie.fensterflaecheWest1", "8"},
                                                                {"ausweis.geometrie.fensterflaecheOst1", "kein"}})})));
    // Each row names the two neighbouring directions that share one area: the 12 for the south
    // goes to sides facing Süd or Südwest, the 8 for the west to those facing West or Nordwest.
    const struct
    {
        QStringList directions;
        double area;
    } spreads[] = {{{QStringLiteral("Süd"), QStringLiteral("Südwest")}, 12.0},
                   {{QStringLiteral("West"), QStringLiteral("Nordwest")}, 8.0}};
    for (const auto &spread : spreads) {
        // The sides are collected first because a share needs the total length. With sides of 6
        // and 4, an area of 12 would split into 12 * 6 / 10 = 7.2 and 12 * 4 / 10 = 4.8.
        QList<TVLGroundPlanEdge *> facing;
        double length = 0;
        for (TKXDBObject *child : part()->oGetSides()->children())
            if (auto *edge = qobject_cast<TVLGroundPlanEdge *>(child); edge && spread.directions.contains(edge->GetaDirection())) {
                facing.append(edge);
                length += edge->GetnValue().toDouble();
            }
        // Without any facing side the loop below would check nothing and the lost area would show
        // only in the sum.
        ASSERT_FALSE(facing.isEmpty()) << spread.directions.join(',').toStdString();
        double total = 0;
        for (TVLGroundPlanEdge *edge : facing) {
            EXPECT_EQ(edge->GetnWindowsArea(), TKXCurrency(spread.area * edge->GetnValue().toDouble() / length))
                << edge->GetaName().toStdString();
            total += edge->GetnWindowsArea().toDouble();
        }
        // The tolerance leaves room for the rounding of the single shares.
        EXPECT_NEAR(total, spread.area, 0.001);
    }
}

// The roof height goes into the storey height as it is and into nSlopeHeight with 0.2 added: 6
// gives 6.0 and 6.2, 4.5 gives 4.5 and 4.7. A hip roof sets nGableWidth to 1, and its nGableHeight
// follows the height only if the form was read before it. In the second case the height comes
// first, so nGableHeight keeps its old value.
TEST_F(Roof, FormAndHeightsInDocumentOrder)
{
    // These two are read from the untouched project, as the expected values of the cases in which
    // the import must leave them alone.
    const TKXCurrency gableBefore = roofParameter("nGableHeight")->GetnValue();
    const TKXCurrency widthBefore = roofParameter("nGableWidth")->GetnValue();
    // Stays without a value and stands for the parameters that a flat roof does not have.
    const std::optional<TKXCurrency> same;
    const struct
    {
        const char *what;
        SurveyItems items;
        qint32 type;
        std::optional<TKXCurrency> slope, gable, width;   // nullopt: the part has no such parameter
        TKXCurrency storey;
    } cases[] = {
        {"hip roof, then its height",
         {{"ausweis.geometrie.dachform1", "Walmdach"}, {"ausweis.geometrie.dachhoehe1", "6"},
          {"ausweis.geometrie.kniestock1", "0,5"}, {"ausweis.geometrie.dachneigung1", "30"}},
         1, TKXCurrency(6.2), TKXCurrency(6.2), TKXCurrency(1.0), TKXCurrency(6.0)},
        {"height before the hip roof",
         {{"ausweis.geometrie.dachhoehe1", "6"}, {"ausweis.geometrie.dachform1", "Walmdach"},
          {"ausweis.geometrie.kniestock1", "0,5"}, {"ausweis.geometrie.dachneigung1", "30"}},
         1, TKXCurrency(6.2), gableBefore, TKXCurrency(1.0), TKXCurrency(6.0)},
        {"gable roof",
         {{"ausweis.geometrie.dachform1", "Satteldach"}, {"ausweis.geometrie.dachhoehe1", "4,5"},
          {"ausweis.geometrie.kniestock1", "0,5"}, {"ausweis.geometrie.dachneigung1", "30"}},
         1, TKXCurrency(4.7), gableBefore, widthBefore, TKXCurrency(4.5)},
        {"flat roof",
         {{"ausweis.geometrie.dachform1", "Flachdach"}, {"ausweis.geometrie.dachhoehe1", "3"},
          {"ausweis.geometrie.kniestock1", "0,5"}, {"ausweis.geometrie.dachneigung1", "0"}},
         0, same, same, same, TKXCurrency(3.0)},
    };
    for (const auto &c : cases) {
        // Every case starts from the part's own gable roof.
        open(treetest::handWrittenProject());
        // The importer is made through the project's factory, so each newly opened project gets
        // its own.
        importer = makeImporter();
        ASSERT_TRUE(import(surveyDocument({surveyGroup("dach1", c.items)}))) << c.what;
        EXPECT_EQ(part()->GeteRoofType(), c.type) << c.what;
        const struct
        {
            const char *name;
            std::optional<TKXCurrency> value;
        } parameters[] = {{"nSlopeHeight", c.slope}, {"nGableHeight", c.gable}, {"nGableWidth", c.width}};
        for (const auto &parameter : parameters) {
            // A parameter that should be absent must be null and one that should be present must
            // be found; only when both sides agree on its presence is the value compared.
            TVLGeometricParameter *found = roofParameter(parameter.name);
            EXPECT_EQ(found != nullptr, parameter.value.has_value()) << c.what << ' ' << parameter.name;
            if (found && parameter.value)
                EXPECT_EQ(found->GetnValue(), *parameter.value) << c.what << ' ' << parameter.name;
        }
        // The kniestock value lands in nFlapTile for every form, even for the flat roof that has
        // lost the other three parameters.
        ASSERT_TRUE(roofParameter("nFlapTile")) << c.what;
        EXPECT_EQ(roofParameter("nFlapTile")->GetnValue(), TKXCurrency(0.5)) << c.what;
        EXPECT_EQ(part()->GetnRoofStoryHeight(), c.storey) << c.what;
    }
    EXPECT_EQ(dialogs.shown().size(), 0);
}

// The unknown form is the first item, so height, kniestock and slope of the roof group are all
// dropped and the roof stays of type 1. The basement group after it still counts, and without a
// share item its full height of 2 is taken.
TEST_F(Roof, UnknownFormStopsItsGroupOnly)
{
    const TKXCurrency storey = part()->GetnRoofStoryHeight();
    ASSERT_TRUE(import(surveyDocument(
        {surveyGroup("dach1", {{"ausweis.geometrie.dachform1", "Zeltdach"}, {"ausweis.geometrie.dachhoehe1", "6"},
                               {"ausweis.geometrie.kniestock1", "1"}, {"ausweis.geometrie.dachneigung1", "30"}}),
         surveyGroup("keller1", {{"ausweis.geometrie.beheizungKeller1", "beheizt"},
                                 {"ausweis.geometrie.kellerhoehe1", "2"},
                                 {"ausweis.geometrie.kellerflaeche1", "50"}})})));
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().instruction, QStringLiteral("Unbekannter DachtypZeltdach"));
    EXPECT_EQ(part()->GeteRoofType(), 1);
    EXPECT_EQ(part()->GetnRoofStoryHeight(), storey);
    EXPECT_EQ(part()->GetnBasement(), TKXCurrency(2.0));
}

// A group shorter than its guard item is skipped with a message, one whose guard is empty silently;
// the groups after it are imported.
TEST_F(Roof, IncompleteGroupsAreSkipped)
{
    const TKXCurrency storey = part()->GetnRoofStoryHeight();
    // The roof group has three items and lacks the slope, its fourth, so it is reported. The first
    // floor plan group has its third item, but empty, so it is passed over without a box. The
    // basement group has one item and is reported too. That makes two boxes, in document order,
    // and only the last floor plan group takes effect.
    ASSERT_TRUE(import(surveyDocument(
        {surveyGroup("dach1", {{"ausweis.geometrie.dachform1", "Flachdach"}, {"ausweis.geometrie.dachhoehe1", "6"},
                               {"ausweis.geometrie.kniestock1", "1"}}),
         surveyGroup("grundriss1", {{"ausweis.geometrie.gebaeudeform1", "T-Form"}, {"ausweis.geometrie.laengeA1", "6"},
                                    {"ausweis.geometrie.laengeB1", ""}}),
         surveyGroup("keller1", {{"ausweis.geometrie.beheizungKeller1", "beheizt"}}),
         surveyGroup("grundriss1", {{"ausweis.geometrie.gebaeudeform1", "L-Form"}, {"ausweis.geometrie.laengeA1", "6"},
                                    {"ausweis.geometrie.laengeB1", "9"}})})));
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown().at(0).instruction.contains(QStringLiteral("\"dach1\"")));
    EXPECT_TRUE(dialogs.shown().at(1).instruction.contains(QStringLiteral("\"keller1\"")));
    EXPECT_EQ(part()->GeteRoofType(), 1);
    EXPECT_EQ(part()->GetnRoofStoryHeight(), storey);
    // The skipped basement group did say "beheizt", which would have made this 2.
    EXPECT_EQ(part()->GeteBasementConditionType(), 0);
    // The L-Form of the last group; the T-Form of the skipped one leaves no trace, nor does its
    // empty length for side B.
    EXPECT_EQ(part()->GeteGroundPlanType(), 1);
    EXPECT_EQ(side("nB")->GetnValue(), TKXCurrency(9.0));
}

TEST_F(Basement, HeatedShareGivesTheHeight)
{
    // The share is a percentage of the height: 2.5 * 50 / 100 = 1.25 and 2.45 * 33 / 100 = 0.8085,
    // which needs all four decimals. Without a share the whole height counts, also for an unheated
    // basement, whose type is 1 instead of 2.
    const struct
    {
        const char *condition;
        const char *height;
        const char *share;   // nullptr: no such item
        qint32 type;
        TKXCurrency basement;
    } cases[] = {
        {"teilweise beheizt", "2,5", "50", 2, TKXCurrency(1.25)},
        {"beheizt", "2,5", nullptr, 2, TKXCurrency(2.5)},
        {"unbeheizt", "2,5", nullptr, 1, TKXCurrency(2.5)},
        {"teilweise beheizt", "2,45", "33", 2, TKXCurrency(0.8085)},
    };
    for (const auto &c : cases) {
        // The three fixed items keep the group long enough to be read; the share is appended as a
        // fourth only where the row has one.
        SurveyItems items = {{"ausweis.geometrie.beheizungKeller1", c.condition},
                             {"ausweis.geometrie.kellerhoehe1", c.height},
                             {"ausweis.geometrie.kellerflaeche1", "80"}};
        if (c.share)
            items.push_back({"ausweis.geometrie.beheizungKellerAnteil1", c.share});
        ASSERT_TRUE(import(surveyDocument({surveyGroup("keller1", items)})));
        EXPECT_EQ(part()->GeteBasementConditionType(), c.type) << c.condition << ' ' << c.height;
        EXPECT_EQ(part()->GetnBasement(), c.basement) << c.condition << ' ' << c.height;
    }
}

} // namespace
