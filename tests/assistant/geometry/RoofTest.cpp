/*
 * Checks roofs and the basement, alone and inside a building container that stacks them with a
 * ground plan. Plan and roof types are chosen by number, values are set on the resulting roof, and
 * a rebuild cuts the roof into slices whose heights, outlines, strip areas and volume are compared
 * with hand-worked figures. The setters are tested for clamping and refusing, which makes the
 * order of writes matter. In most building tests an empty message list also shows that every pair
 * of slice edges was parallel.
 */
#include "EKXException.h"
#include "GeometryFixture.h"
#include "TQDBCBasement.h"
#include "TQDBCBuildingContainer.h"
#include "TQDBCRoofFlat.h"
#include "TQDBCRoofGable.h"
#include "TQDBCRoofMansard.h"
#include "TQDBCRoofPent.h"
#include "TQDBCSurface.h"

#include <cmath>
#include <functional>

namespace {

using Values = QList<std::pair<const char *, double>>;

// Four decimals match the fixed-point resolution, so equal texts mean equal values, and a failing
// list comparison shows all its numbers at once.
QString text(TKXCurrency value)
{
    return QString::number(value.toDouble(), 'f', 4);
}

QStringList texts(const QList<double> &values)
{
    QStringList list;
    // Expected numbers pass through TKXCurrency as well, so they are rounded in the same way as
    // the results.
    for (double v : values)
        list.append(text(TKXCurrency(v)));
    return list;
}

// Keeps the order of the surfaces, so a missing strip shifts the list and is noticed.
QStringList areasOf(const TQDBCHorizontalLevel *level)
{
    QStringList list;
    for (const TQDBCSurface *surface : level->surfaces())
        list.append(text(surface->GetnArea()));
    return list;
}

QStringList heightsOf(const QList<TQDBCHorizontalLevel *> &levels)
{
    QStringList list;
    for (const TQDBCHorizontalLevel *level : levels)
        list.append(text(level->nGetHeight()));
    return list;
}

QStringList outlineOf(const TQDBCHorizontalLevel *level)
{
    QStringList list;
    // arg prints up to six significant digits without trailing zeros: 8 stays "8" and 7.5755 stays
    // complete.
    for (const TQDBCPlanPoint &p : level->outline())
        list.append(QStringLiteral("(%1 %2)").arg(p.x.toDouble()).arg(p.y.toDouble()));
    return list;
}

void setValues(QObject *object, const Values &values)
{
    // List order counts because setters compare with the values present at that moment. With a
    // roof height of 1, a storey height of 1.5 must come after the new roof height of 4 or it
    // would be cut to 1.
    for (const auto &[name, number] : values)
        ASSERT_TRUE(object->setProperty(name, QVariant::fromValue(TKXCurrency(number)))) << name;
}

} // namespace

class RoofTest : public GeometryTest
{
protected:
    // A container with the ground plan and roof, its basement at the given height, rebuilt after the roof's
    // values are set.
    TQDBCBuildingContainer *build(qint32 plan, qint32 roof, const Values &roofValues = {}, double basement = 0)
    {
        auto *container = make<TQDBCBuildingContainer>();
        // The types come first, because the values below are written to the roof that this choice
        // yields. Plans 0 to 3 are rectangle, L, U and T form; roofs 0 to 3 are flat, gable,
        // mansard and pent.
        container->SeteGroundPlanType(plan);
        container->SeteRoofType(roof);
        setValues(container->oGetRoof(), roofValues);
        // A basement's own default is 1 m. Height 0 adds no level, so the lists of heights start
        // at the ground floor.
        container->oGetBasement()->SetnBasementHeight(basement);
        // Nothing set above reaches the levels until this call.
        container->pRebuild();
        return container;
    }
};

// ---- parameters and setters ----------------------------------------------------------------------------

struct ParamCase
{
    const char *roofClass;
    QStringList names;
    QStringList labels;
};

void PrintTo(const ParamCase &c, std::ostream *os)
{
    *os << c.roofClass;
}

class RoofParams : public RoofTest, public ::testing::WithParamInterface<ParamCase>
{
};

TEST_P(RoofParams, EachShapeListsItsEditableValues)
{
    // Created by class name and not through the factory, so the test frees the body at the end. An
    // unknown name or a class of another kind ends in null.
    auto *body = qobject_cast<TQDBCVolumeBody *>(ClassRegistry::instance().create(QString::fromLatin1(GetParam().roofClass)));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->paramNames(), GetParam().names);
    QStringList labels;
    for (int i = 0; i < body->iParamCount(); ++i) {
        labels.append(body->oGetParam(i)->aLabel());
        EXPECT_FALSE(body->oGetParam(i)->bReadOnly());
    }
    EXPECT_EQ(labels, GetParam().labels);
    body->Free();
}

// Gable and pent share these lists; names and labels belong together by index.
const QStringList kGableNames = {"nFlapTile", "nSlopeHeight", "nGableWidth", "nGableHeight"};
const QStringList kGableLabels = {"Drempelhöhe", "Dachhöhe", "Walmtiefe", "Walmhöhe"};

INSTANTIATE_TEST_SUITE_P(
    Shapes, RoofParams,
    ::testing::Values(ParamCase{"TQDBCRoofFlat", {"nFlapTile"}, {"Drempelhöhe"}},
                      ParamCase{"TQDBCRoofGable", kGableNames, kGableLabels},
                      ParamCase{"TQDBCRoofPent", kGableNames, kGableLabels},
                      ParamCase{"TQDBCRoofMansard",
                                {"nFlapTile", "nSlopeHeight1", "nSlopeAngle", "nSlopeHeight2", "nGableWidth",
                                 "nGableHeight"},
                                {"Drempelhöhe", "Höhe der Mansarde", "Neigung der Mansarde[°]", "Höhe oberer Dachteil",
                                 "Walmtiefe", "Walmhöhe"}},
                      ParamCase{"TQDBCBasement", {"nBasementHeight"}, {"Kellerhöhe"}}));

// Storey height and hip height start at 0 and the roof height at 1, so an untouched roof is a
// plain one without hips. Later tests rely on these defaults where they set only some of the
// values.
TEST_F(RoofTest, DefaultsOfTheShapes)
{
    auto *gable = make<TQDBCRoofGable>();
    EXPECT_EQ(gable->GetnSlopeHeight(), TKXCurrency(1.0));
    EXPECT_EQ(gable->GetnRoomHeight(), TKXCurrency());
    EXPECT_EQ(gable->GetiFloorQuantityRoof(), 1);
    EXPECT_EQ(gable->GetnGableHeight(), TKXCurrency());
    auto *mansard = make<TQDBCRoofMansard>();
    EXPECT_EQ(mansard->GetnSlopeHeight1(), TKXCurrency(1.0));
    EXPECT_EQ(mansard->GetnSlopeHeight2(), TKXCurrency(1.0));
    EXPECT_EQ(mansard->GetnSlopeAngle(), TKXCurrency(67.0));
    EXPECT_EQ(make<TQDBCRoofPent>()->GetnSlopeHeight(), TKXCurrency(1.0));
    EXPECT_EQ(make<TQDBCBasement>()->GetnBasementHeight(), TKXCurrency(1.0));
    // Only the shapes with roof storeys publish their number.
    EXPECT_TRUE(gable->property("iFloorQuantityRoof").isValid());
    EXPECT_TRUE(mansard->property("iFloorQuantityRoof").isValid());
    EXPECT_FALSE(make<TQDBCRoofPent>()->property("iFloorQuantityRoof").isValid());
    EXPECT_FALSE(make<TQDBCRoofFlat>()->property("iFloorQuantityRoof").isValid());
}

// Gable and pent clamp silently to the roof height S, whether S or the clamped value is written.
TEST_F(RoofTest, GableAndPentClampHipAndStoreyHeightToTheRoofHeight)
{
    // The casts give the list one common element type. The hip height is therefore read by
    // property name, which works for both shapes.
    for (TQDBCRoof *roof : {static_cast<TQDBCRoof *>(make<TQDBCRoofGable>()), static_cast<TQDBCRoof *>(make<TQDBCRoofPent>())}) {
        SCOPED_TRACE(roof->metaObject()->className());
        setValues(roof, {{"nGableHeight", 1}, {"nRoomHeight", 0.8}});
        // Lowering S to 0.5 pulls down both the hip height of 1 and the storey height of 0.8.
        setValues(roof, {{"nSlopeHeight", 0.5}});
        EXPECT_EQ(roof->property("nGableHeight").value<TKXCurrency>(), TKXCurrency(0.5));
        EXPECT_EQ(roof->GetnRoomHeight(), TKXCurrency(0.5));
        // S is raised first, so the 5 and the 3 are measured against 1 and not against 0.5.
        setValues(roof, {{"nSlopeHeight", 1}, {"nRoomHeight", 5}, {"nGableHeight", 3}});
        EXPECT_EQ(roof->GetnRoomHeight(), TKXCurrency(1.0));
        EXPECT_EQ(roof->property("nGableHeight").value<TKXCurrency>(), TKXCurrency(1.0));
        // A handle writes through the same setter.
        roof->oFindParam(QStringLiteral("nGableHeight"))->SetnValue(TKXCurrency(7.0));
        EXPECT_EQ(roof->property("nGableHeight").value<TKXCurrency>(), TKXCurrency(1.0));
    }
}

TEST_F(RoofTest, MansardLowersToItsTotalHeightAndRefusesOutOfRangeValues)
{
    auto *roof = make<TQDBCRoofMansard>();
    roof->SetnGableHeight(2.0);
    // The limit is the sum of both parts, 1 + 1 = 2. A storey height above it is lowered silently,
    // whereas a hip height above it is refused further down.
    roof->SetnRoomHeight(5.0);
    EXPECT_EQ(roof->GetnRoomHeight(), TKXCurrency(2.0));
    roof->SetnSlopeHeight1(0.5);   // total 1.5
    EXPECT_EQ(roof->GetnGableHeight(), TKXCurrency(1.5));
    EXPECT_EQ(roof->GetnRoomHeight(), TKXCurrency(1.5));
    roof->SetnSlopeHeight2(0.25);   // total 0.75
    EXPECT_EQ(roof->GetnGableHeight(), TKXCurrency(0.75));
    EXPECT_EQ(roof->GetnRoomHeight(), TKXCurrency(0.75));

    // One write that must throw, with the start of the message and the place expected in the
    // exception.
    struct Refusal
    {
        std::function<void()> write;
        QString message;
        // The refused value as the exception shows it, with a decimal comma for 2.5.
        QString place;
    };
    const QString pitch = QStringLiteral("Die Neigung der Mansarde darf nur zwischen 0 und 90 Grd liegen!");
    const Refusal refusals[] = {
        {[roof] { roof->SetnSlopeAngle(0.0); }, pitch, "GetValue(0)"},
        {[roof] { roof->SetnSlopeAngle(91.0); }, pitch, "GetValue(91)"},
        {[roof] { roof->SetnSlopeAngle(-5.0); }, pitch, "GetValue(-5)"},
        {[roof] { roof->SetnGableHeight(2.5); }, "Walmhöhe kann nicht größer sein als die gesamte Dachhöhe!",
         "GetValue(2,5)"},
    };
    for (const Refusal &refusal : refusals) {
        try {
            refusal.write();
            // Without this line a setter that accepts the value would pass unnoticed, since the
            // checks sit in the catch branch.
            ADD_FAILURE() << "no exception for " << refusal.place.toStdString();
        } catch (const EKXEnumValueNotFound &error) {
            EXPECT_TRUE(error.message().startsWith(refusal.message)) << error.message().toStdString();
            EXPECT_EQ(error.place(), refusal.place);
        }
    }
    // A refused write leaves the old value: 67, and the hip height of 0.75 that the lowered total
    // had produced.
    EXPECT_EQ(roof->GetnSlopeAngle(), TKXCurrency(67.0));
    EXPECT_EQ(roof->GetnGableHeight(), TKXCurrency(0.75));
    // The upper bound is allowed, the lower one is not: 90 gives an upright lower part, while 0
    // was refused above.
    roof->SetnSlopeAngle(90.0);
    EXPECT_EQ(roof->GetnSlopeAngle(), TKXCurrency(90.0));
    // The assistant writes through the handles: the refusal reaches it the same way.
    EXPECT_THROW(roof->oFindParam(QStringLiteral("nSlopeAngle"))->SetnValue(TKXCurrency(95.0)), EKXEnumValueNotFound);
    EXPECT_EQ(roof->GetnSlopeAngle(), TKXCurrency(90.0));
}

// ---- roof building ---------------------------------------------------------------------------------------

struct BuildCase
{
    const char *name;
    qint32 plan;
    qint32 roof;
    // Written to the roof in this order before the rebuild; anything not named keeps its default.
    Values values;
    QList<double> heights;              // every level of the container, lowest first
    QList<QList<double>> roofSurfaces;  // per roof level, the areas of its surfaces
    // Sum over the roof's levels only, without the storeys below.
    double roofVolume;
};

void PrintTo(const BuildCase &c, std::ostream *os)
{
    *os << c.name;
}

class RoofBuild : public RoofTest, public ::testing::WithParamInterface<BuildCase>
{
};

TEST_P(RoofBuild, LevelsSurfacesAndVolume)
{
    const BuildCase &c = GetParam();
    TQDBCBuildingContainer *container = build(c.plan, c.roof, c.values);
    EXPECT_EQ(heightsOf(container->levelList()), texts(c.heights));
    const QList<TQDBCHorizontalLevel *> &levels = container->oGetRoof()->levels();
    // Strips belong to the lower of two levels, so there is one level more than there are lists.
    // The assertion also protects the indexed access in the loop.
    ASSERT_EQ(levels.size(), c.roofSurfaces.size() + 1);
    for (qsizetype i = 0; i < c.roofSurfaces.size(); ++i)
        EXPECT_EQ(areasOf(levels.at(i)), texts(c.roofSurfaces.at(i))) << "roof level " << i;
    EXPECT_TRUE(levels.last()->surfaces().isEmpty());
    // Comparing texts rounds a sum such as 60.604 + 28.604 to four decimals before it is compared.
    EXPECT_EQ(text(container->oGetRoof()->nGetVolume()), text(c.roofVolume));
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.join(u'|').toStdString();
}

// The plain gable has two slopes of 8 × √17 = 32.9848 and two gables of 8 × 1 / 2 = 4. With hips
// the slopes become trapezoids, (8 + 4) / 2 × √17 = 24.7386, and the ends 8 × √5 / 2 = 8.9443. On
// the L form an outer slope is (12 + 9) / 2 × √10 = 33.2039 and an inner one (6 + 9) / 2 × √10 =
// 23.7171. The pent has a single slope, 8 × √65 = 64.4981, and an upright back of 8.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RoofBuild,
    ::testing::Values(
        BuildCase{"GableOnRectangle", 0, 1, {}, {0, 3, 4}, {{32.9848, 4, 32.9848, 4}}, 32},
        BuildCase{"HippedGable", 0, 1, {{"nGableWidth", 2}, {"nGableHeight", 1}}, {0, 3, 4},
                  {{24.7386, 8.9443, 24.7386, 8.9443}}, 26.6656},
        BuildCase{"GableOnL", 1, 1, {}, {0, 3, 4}, {{33.2039, 3, 23.7171, 23.7171, 3, 33.2039}}, 54},
        BuildCase{"Mansard", 0, 2, {}, {0, 3, 4, 5},
                  {{8.6910, 7.5755, 8.6910, 7.5755}, {29.7017, 3.5755, 29.7017, 3.5755}}, 60.604 + 28.604},
        BuildCase{"UprightMansard", 0, 2, {{"nSlopeAngle", 90}}, {0, 3, 4, 5},
                  {{8, 8, 8, 8}, {32.9848, 4, 32.9848, 4}}, 64 + 32},
        // The slice at 0 coincides with the base level: no surfaces, no volume.
        BuildCase{"PentOnRectangle", 0, 3, {}, {0, 3, 3, 4}, {{}, {64.4981, 4, 8, 4}}, 32},
        BuildCase{"KneeWallUnderGable", 0, 1, {{"nFlapTile", 0.5}}, {0, 3, 3.5, 4.5},
                  {{4, 4, 4, 4}, {32.9848, 4, 32.9848, 4}}, 32 + 32},
        BuildCase{"ParapetOnFlatRoof", 0, 0, {{"nFlapTile", 1.2}}, {0, 3, 4.2}, {{9.6, 9.6, 9.6, 9.6}}, 76.8},
        BuildCase{"FlatRoof", 0, 0, {}, {0, 3}, {}, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RoofTest, GableOnTheRectangleFacesSouthAndNorthWithUprightGables)
{
    TQDBCBuildingContainer *container = build(0, 1);
    const TQDBCHorizontalLevel *base = container->oGetRoof()->levels().first();
    QStringList angles, facing;
    for (const TQDBCSurface *surface : base->surfaces()) {
        angles.append(text(surface->GetnAngle()));
        facing.append(text(surface->GetnOrientationHorizontal()));
    }
    // Slopes rise 1 m over 4 m, arctan(1 / 4) = 14.0362, while the gables stand upright.
    EXPECT_EQ(angles, texts({14.0362, 90, 14.0362, 90}));
    EXPECT_EQ(facing, texts({180, 90, 0, 270}));
    // The ridge keeps four points, two of them repeated, so that each edge still has its partner
    // in the base outline.
    EXPECT_EQ(outlineOf(container->oGetRoof()->levels().last()), QStringList({"(0 4)", "(8 4)", "(8 4)", "(0 4)"}));
    // The base level built the storey's walls below it.
    EXPECT_EQ(areasOf(container->oGetGroundPlan()->oGetTopLevel()), texts({24, 24, 24, 24}));
    // The storey holds 64 × 3 = 192 and the roof 32.
    EXPECT_EQ(container->nGetVolume(), TKXCurrency(224.0));
    EXPECT_EQ(container->nGetTotalHeight(), TKXCurrency(4.0));
}

TEST_F(RoofTest, HipsShortenTheRidge)
{
    TQDBCBuildingContainer *container = build(0, 1, {{"nGableWidth", 2}, {"nGableHeight", 1}});
    const TQDBCHorizontalLevel *ridge = container->oGetRoof()->levels().last();
    EXPECT_EQ(outlineOf(ridge), QStringList({"(2 4)", "(6 4)", "(6 4)", "(2 4)"}));
    // Each end is cut by the hip width of 2, which leaves a ridge of 8 - 4 = 4.
    EXPECT_EQ(ridge->nGetLengthReduction(), TKXCurrency(4.0));
    EXPECT_EQ(ridge->nGetLength(), TKXCurrency(4.0));
    // Surface 1 is the eastern hip, which rises 1 m over 2 m: arctan(1 / 2) = 26.5651.
    EXPECT_EQ(text(container->oGetRoof()->levels().first()->surfaces().at(1)->GetnAngle()), text(26.5651));

    // A hip that starts below the ridge adds a slice at its start, where the cut is still 0.
    container = build(0, 1, {{"nGableWidth", 2}, {"nGableHeight", 0.5}});
    const QList<TQDBCHorizontalLevel *> &levels = container->oGetRoof()->levels();
    ASSERT_EQ(levels.size(), 3);
    EXPECT_EQ(outlineOf(levels.at(1)), QStringList({"(0 2)", "(8 2)", "(8 6)", "(0 6)"}));
    EXPECT_EQ(levels.at(1)->nGetLengthReduction(), TKXCurrency());
    EXPECT_EQ(outlineOf(levels.at(2)), QStringList({"(2 4)", "(6 4)", "(6 4)", "(2 4)"}));
}

TEST_F(RoofTest, RoofStoreysAddSlicesAtTheirFloors)
{
    // The roof height has to be written first; with the default of 1 the storey height would be
    // clamped.
    TQDBCBuildingContainer *container = build(0, 1, {{"nSlopeHeight", 4}, {"nRoomHeight", 1.5}});
    TQDBCRoof *roof = container->oGetRoof();
    // One roof storey: its floor at 1.5, the ridge at 4; measured from the base level at 3.
    EXPECT_EQ(heightsOf(roof->levels()), texts({3, 4.5, 7}));
    // k = 0.625 at 1.5 m: the outline keeps 62.5 % of the depth.
    EXPECT_EQ(outlineOf(roof->levels().at(1)), QStringList({"(0 1.5)", "(8 1.5)", "(8 6.5)", "(0 6.5)"}));
    // Five allowed, two fit below S (4.5 does not).
    roof->SetiFloorQuantityRoof(5);
    container->pRebuild();
    EXPECT_EQ(heightsOf(roof->levels()), texts({3, 4.5, 6, 7}));
    // A hip starting at a floor's height adds no second slice there.
    setValues(roof, {{"nGableHeight", 1}, {"nGableWidth", 1}});
    container->pRebuild();
    EXPECT_EQ(heightsOf(roof->levels()), texts({3, 4.5, 6, 7}));
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.join(u'|').toStdString();
}

TEST_F(RoofTest, MansardInsetAtTheBreak)
{
    TQDBCBuildingContainer *container = build(0, 2);
    auto *mansard = qobject_cast<TQDBCRoofMansard *>(container->oGetRoof());
    ASSERT_NE(mansard, nullptr);
    // The lower part rises 1 m at 67 degrees, so it moves in by 1 / tan 67° = 0.4245. This gives a
    // lower volume of 8 × 7.5755 = 60.604 and an upper one of 8 × 7.151 / 2 = 28.604.
    EXPECT_EQ(mansard->nBreakInset(), TKXCurrency(0.4245));
    // Only y changes, from 0.4245 to 8 - 0.4245, because without hips the gable ends remain
    // upright over the full length.
    EXPECT_EQ(outlineOf(mansard->levels().at(1)),
              QStringList({"(0 0.4245)", "(8 0.4245)", "(8 7.5755)", "(0 7.5755)"}));
    EXPECT_EQ(outlineOf(mansard->levels().at(2)), QStringList({"(0 4)", "(8 4)", "(8 4)", "(0 4)"}));
}

TEST_F(RoofTest, PentSliceHeights)
{
    struct Row
    {
        Values values;
        // Measured from the roof's base, so the last entry is the roof height of 1.
        QList<double> heights;
    };
    // The first slice lies at the storey height, which is 0 by default. A hip adds one at 1 minus
    // its height: 0.5 gives 0.5 and 0.25 gives 0.75. Heights that coincide appear once, so a
    // storey height of 1 leaves only the ridge, and a hip of height 1 starts at the 0 already
    // present. The list is in ascending order even where the hip starts below the floor.
    const Row rows[] = {
        {{}, {0, 1}},
        {{{"nRoomHeight", 0.4}}, {0.4, 1}},
        {{{"nRoomHeight", 1}}, {1}},
        {{{"nGableWidth", 1}, {"nGableHeight", 0.5}}, {0, 0.5, 1}},
        {{{"nGableWidth", 1}, {"nGableHeight", 0.5}, {"nRoomHeight", 0.5}}, {0.5, 1}},
        {{{"nGableWidth", 1}, {"nGableHeight", 0.25}, {"nRoomHeight", 0.5}}, {0.5, 0.75, 1}},
        {{{"nGableWidth", 1}, {"nGableHeight", 0.5}, {"nRoomHeight", 1}}, {0.5, 1}},
        {{{"nGableWidth", 1}, {"nGableHeight", 1}}, {0, 1}},
    };
    for (const Row &row : rows) {
        // A new roof for each row, so no value of the row before it affects the clamping.
        auto *pent = make<TQDBCRoofPent>();
        setValues(pent, row.values);
        QStringList heights;
        for (TKXCurrency h : pent->sliceHeights())
            heights.append(text(h));
        EXPECT_EQ(heights, texts(row.heights));
    }
}

TEST_F(RoofTest, PentOnTheTFormRaisesAfterItsBaseLevel)
{
    // Set up by hand instead of with build, because the exception would leave build before it
    // returned the container to inspect.
    auto *container = make<TQDBCBuildingContainer>();
    container->SeteGroundPlanType(3);
    container->SeteRoofType(3);
    try {
        container->pRebuild();
        FAIL() << "no exception";
    } catch (const EKXEnumValueNotFound &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Pultdach wird nicht auf T-Form Grundriss verwendet!")));
    }
    EXPECT_EQ(container->oGetRoof()->levels().size(), 1);   // the base level, no slices
    // With its default height of 1 the basement would have a level, so an empty list shows that
    // the rebuild stopped before reaching it.
    EXPECT_TRUE(container->oGetBasement()->levels().isEmpty());
}

// A ground plan of a shape the roofs do not know.
class OddPlan : public TQDBCGroundPlan
{
public:
    using TQDBCGroundPlan::TQDBCGroundPlan;
    TKXCurrency nGetLength() const override { return TKXCurrency(4.0); }
    void pSetFloorArea(TKXCurrency) override {}
    // Counterclockwise like the known outlines. It is an ordinary square, so only the plan's type
    // is unfamiliar to the roofs.
    QList<TQDBCPlanPoint> outlinePoints() const override { return {{0.0, 0.0}, {4.0, 0.0}, {4.0, 4.0}, {0.0, 4.0}}; }
};

// Stands in for the building container, which picks its plan by type number and so cannot be given
// this one. Area and volume are stubs that the test does not use.
class OddContainer : public TQDBCVolumeBody, public LevelStack
{
public:
    using TQDBCVolumeBody::TQDBCVolumeBody;
    TKXCurrency nGetArea() override { return TKXCurrency(); }
    TKXCurrency nGetVolume() override { return TKXCurrency(); }
    TKXCurrency nGetGroundArea() override { return TKXCurrency(); }
    void pCreateParamList() override {}
    QList<TQDBCHorizontalLevel *> levelList() const override
    {
        // Lowest level first, as in a real building. The roof is still null while the plan is
        // built, and the plan must be set before this is called.
        return roof ? plan->levels() + roof->levels() : plan->levels();
    }
    TQDBCGroundPlan *oGetGroundPlan() const override { return plan; }
    // Both pointers are set by the test and not freed here.
    OddPlan *plan = nullptr;
    TQDBCRoof *roof = nullptr;
};

TEST_F(RoofTest, AnUnknownGroundPlanGetsAMessageInsteadOfSlices)
{
    auto *container = kxCreate<OddContainer>();
    auto *plan = kxCreate<OddPlan>();
    // Set before the parent and the build, because levelList uses the plan without checking it.
    container->plan = plan;
    plan->SetoParent(container);
    plan->pBuild();
    for (TQDBCRoof *roof : {static_cast<TQDBCRoof *>(make<TQDBCRoofGable>()), static_cast<TQDBCRoof *>(make<TQDBCRoofMansard>()),
                            static_cast<TQDBCRoof *>(make<TQDBCRoofPent>())}) {
        sink.messages.clear();
        // The roof has to be in the container before it builds, so that its base level finds the
        // plan's level below it.
        container->roof = roof;
        roof->SetoParent(container);
        roof->pBuild();
        EXPECT_EQ(roof->levels().size(), 1) << roof->metaObject()->className();   // the base level only
        EXPECT_FALSE(sink.messages.isEmpty());
        // Count and size are equal only if no other message was posted; how many slices complained
        // is left open.
        EXPECT_EQ(sink.messages.count(QStringLiteral("nicht implementiert")), sink.messages.size());
        // Each roof is emptied and detached before the next one takes its place, and before the
        // plan and the container are freed below.
        roof->pClearLevels();
        roof->SetoParent(nullptr);
    }
    sink.messages.clear();
    plan->Free();
    container->Free();
}

// Every shape under every roof closes to its ridge, its sloped planes cover the ground plan once, and no
// two slice edges fail to be parallel.
struct CoverCase
{
    qint32 plan;
    qint32 roof;
    Values values;
    // Defaults to empty, which keeps the plan's own lengths, so most rows leave it out.
    Values planValues = {};
};

void PrintTo(const CoverCase &c, std::ostream *os)
{
    *os << "plan " << c.plan << " roof " << c.roof << (c.values.isEmpty() ? "" : " hipped")
        << (c.planValues.isEmpty() ? "" : " uneven");
}

class RoofCover : public RoofTest, public ::testing::WithParamInterface<CoverCase>
{
};

TEST_P(RoofCover, SlopedPlanesCoverTheGroundPlanAndMeetAtTheRidge)
{
    const CoverCase &c = GetParam();
    TQDBCBuildingContainer *container = build(c.plan, c.roof, c.values);
    if (!c.planValues.isEmpty()) {
        setValues(container->oGetGroundPlan(), c.planValues);
        // The container is already built with the default plan, so the new lengths take effect
        // only with a second rebuild.
        container->pRebuild();
    }
    const QList<TQDBCHorizontalLevel *> &levels = container->oGetRoof()->levels();
    ASSERT_GE(levels.size(), 2);
    // The last outline encloses no area, which means the roof has closed to a line.
    EXPECT_EQ(levels.last()->nGetGroundArea(), TKXCurrency());
    // An inclined area times the cosine of its pitch is its shadow on the ground: 32.9848 × cos
    // 14.0362° = 32, and two such slopes cover the 64 of the rectangle. Upright surfaces cast none
    // and are left out. A gap or an overlap between planes would shift the sum.
    double covered = 0;
    for (const TQDBCHorizontalLevel *level : levels)
        for (const TQDBCSurface *surface : level->surfaces())
            if (surface->GetnAngle() != TKXCurrency(90.0))
                covered += surface->GetnArea().toDouble() * std::cos(GeometryMath::radians(surface->GetnAngle().toDouble()));
    const double ground = container->oGetGroundPlan()->nGetGroundArea().toDouble();
    // One percent leaves room for areas, angles and insets rounded to four decimals.
    EXPECT_NEAR(covered, ground, 0.01 * ground);
    EXPECT_GT(container->oGetRoof()->nGetVolume(), TKXCurrency());
    EXPECT_TRUE(sink.messages.isEmpty()) << sink.messages.join(u'|').toStdString();
}

// With a roof height of at least 1 these hips begin above the base, so the extra slice at their
// start is covered too.
const Values kHip = {{"nGableWidth", 0.5}, {"nGableHeight", 0.5}};
// Wings of different widths, so that no two lengths of a shape can stand in for each other.
const Values kUnevenL = {{"nB", 4}, {"nC", 6}, {"nD", 5}, {"nE", 3}};
// E becomes 17 - 3 - 2.5 = 11.5 and F becomes 4 - 5 + 2 = 1, so the two limbs differ in both width
// and length.
const Values kUnevenU = {{"nA", 17}, {"nB", 5}, {"nC", 3}, {"nD", 2}, {"nG", 2.5}, {"nH", 4}};
// G becomes 16 - 6 - 3 = 7 against C = 6, which puts the stem off centre.
const Values kUnevenT = {{"nA", 16}, {"nB", 4}, {"nC", 6}, {"nD", 5}, {"nE", 3}};

// The pent is not paired with the T form, which it refuses with an exception, and the flat roof is
// left out because it has no ridge to close to. Uneven plans are run with hips, where wrong
// lengths would show in both the slopes and the cuts.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RoofCover,
    ::testing::Values(CoverCase{0, 1, {}}, CoverCase{1, 1, {}}, CoverCase{2, 1, {}}, CoverCase{3, 1, {}},
                      CoverCase{0, 1, kHip}, CoverCase{1, 1, kHip}, CoverCase{2, 1, kHip}, CoverCase{3, 1, kHip},
                      CoverCase{0, 2, {}}, CoverCase{1, 2, {}}, CoverCase{2, 2, {}}, CoverCase{3, 2, {}},
                      CoverCase{0, 2, kHip}, CoverCase{1, 2, kHip}, CoverCase{2, 2, kHip}, CoverCase{3, 2, kHip},
                      CoverCase{0, 3, {}}, CoverCase{1, 3, {}}, CoverCase{2, 3, {}}, CoverCase{0, 3, kHip},
                      CoverCase{1, 3, kHip}, CoverCase{2, 3, kHip}, CoverCase{1, 1, kHip, kUnevenL},
                      CoverCase{2, 1, kHip, kUnevenU}, CoverCase{3, 1, kHip, kUnevenT}, CoverCase{1, 2, kHip, kUnevenL},
                      CoverCase{2, 2, kHip, kUnevenU}, CoverCase{3, 2, kHip, kUnevenT}, CoverCase{1, 3, kHip, kUnevenL},
                      CoverCase{2, 3, kHip, kUnevenU}));
