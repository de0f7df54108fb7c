#include "GeometryFixture.h"
#include "TQDBCGroundPlanLForm.h"
#include "TQDBCGroundPlanRectangle.h"
#include "TQDBCSurface.h"

// A building body in its simplest form: a ground plan and a roof stacked one on the other, answering for
// the levels of both, as the building container does.
class TestContainer : public TQDBCVolumeBody, public LevelStack
{
public:
    using TQDBCVolumeBody::TQDBCVolumeBody;
    TKXCurrency nGetArea() override { return TKXCurrency(); }
    TKXCurrency nGetVolume() override { return TKXCurrency(); }
    TKXCurrency nGetGroundArea() override { return TKXCurrency(); }
    void pCreateParamList() override {}

    QList<TQDBCHorizontalLevel *> levelList() const override { return plan->levels() + roof->levels(); }
    TQDBCGroundPlan *oGetGroundPlan() const override { return plan; }

    TQDBCGroundPlan *plan = nullptr;
    TestRoof *roof = nullptr;
};

class BodyStackTest : public GeometryTest
{
protected:
    void TearDown() override
    {
        if (container) {
            container->roof->Free();
            container->Free();
        }
        GeometryTest::TearDown();
    }

    TestContainer *container = nullptr;
};

// The top storey's walls come with the roof's base level, which sits in another body: the level finds the
// storey below through the container that holds its unit.
TEST_F(BodyStackTest, RoofBaseLevelBuildsTheTopStoreyWalls)
{
    container = kxCreate<TestContainer>();
    container->plan = factory->oCreate<TQDBCGroundPlanRectangle>(QString(), container);
    container->roof = kxCreate<TestRoof>();
    container->roof->SetoParent(container);
    TQDBCGroundPlan *plan = container->plan;
    plan->SetiFloorQuantity(2);
    plan->pBuild();
    EXPECT_EQ(plan->levels().at(1)->oGetLevelStack(), container);
    EXPECT_TRUE(plan->oGetTopLevel()->surfaces().isEmpty());

    // The roof's base level copies the top storey one room height up.
    TQDBCHorizontalLevel *base = container->roof->oAddLevel(TKXCurrency(6.0));
    plan->oGetTopLevel()->pAssignTo(base);
    base->SetnHeight(TKXCurrency(6.0));
    base->pCreateVectors();
    ASSERT_EQ(plan->oGetTopLevel()->surfaces().size(), 4);
    EXPECT_EQ(plan->oGetTopLevel()->nGetArea(), TKXCurrency(96.0));
    EXPECT_EQ(plan->nGetArea(), TKXCurrency(192.0));
    EXPECT_EQ(plan->nGetVolume(), TKXCurrency(384.0));   // both storeys up to the roof base
    EXPECT_TRUE(sink.messages.isEmpty());
}

TEST_F(BodyStackTest, LengthReductionShortensTheCharacteristicLength)
{
    auto *plan = make<TQDBCGroundPlanLForm>();
    plan->pBuild();
    TQDBCHorizontalLevel *level = plan->oGetTopLevel();
    EXPECT_EQ(level->nGetLength(), TKXCurrency(18.0));
    level->pSetLengthReduction(TKXCurrency(2.0));
    EXPECT_EQ(level->nGetLength(), TKXCurrency(16.0));
    EXPECT_EQ(level->nGetWidth(), TKXCurrency(6.75));
    EXPECT_EQ(level->nGetDiameter(), TKXCurrency(16.9706));   // corner to corner, 12·√2
}

TEST_F(BodyStackTest, TheRegistryKnowsTheBodies)
{
    ClassRegistry &registry = ClassRegistry::instance();
    for (const char *name : {"TQDBCGroundPlanRectangle", "TQDBCGroundPlanLForm", "TQDBCGroundPlanUForm",
                             "TQDBCGroundPlanTForm", "TQDBCHorizontalLevel"}) {
        TKXObject *object = registry.create(QString::fromLatin1(name));
        ASSERT_NE(object, nullptr) << name;
        EXPECT_TRUE(qobject_cast<TQDBCVolumeBody *>(object)) << name;
        object->Free();
    }
    EXPECT_EQ(registry.parentClass(QStringLiteral("TQDBCGroundPlanUForm")), QStringLiteral("TQDBCGroundPlan"));
    EXPECT_EQ(registry.parentClass(QStringLiteral("TQDBCGroundPlan")), QStringLiteral("TQDBCUnit"));
    EXPECT_EQ(registry.parentClass(QStringLiteral("TQDBCUnit")), QStringLiteral("TQDBCVolumeBody"));
    EXPECT_EQ(registry.parentClass(QStringLiteral("TQDBCVolumeBody")), QStringLiteral("TQDObject"));
}
