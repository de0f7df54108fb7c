#pragma once

#include "AssistantGeometryClasses.h"
#include "ClassRegistry.h"
#include "GeometryMath.h"
#include "LevelStack.h"
#include "ScriptedDialogs.h"
#include "TKXObjectFactory.h"
#include "TQDBCGroundPlan.h"
#include "TQDBCHorizontalLevel.h"
#include "TQDBCUnit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

// Records the constructor's information messages.
class RecordingSink : public GeometryMath::MessageSink
{
public:
    void post(const QString &message) override { messages.append(message); }
    QStringList messages;
};

// A roof body in its simplest form: levels that the test fills by hand.
class TestRoof : public TQDBCUnit
{
public:
    using TQDBCUnit::TQDBCUnit;
    bool bIsRoofUnit() const override { return true; }
    void pBuild() override {}
    void pCreateParamList() override {}
};

// A plain list of levels, as the building container hands it to its levels.
struct TestStack : LevelStack
{
    QList<TQDBCHorizontalLevel *> levels;
    TQDBCGroundPlan *plan = nullptr;
    QList<TQDBCHorizontalLevel *> levelList() const override { return levels; }
    TQDBCGroundPlan *oGetGroundPlan() const override { return plan; }
};

// Bodies made through the object factory, messages recorded, and no dialog ever shown.
class GeometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerAssistantGeometryClasses(ClassRegistry::instance());
        previousSink = GeometryMath::installMessageSink(&sink);
        factory = kxCreate<TKXObjectFactory>();
    }
    void TearDown() override
    {
        factory->Free();
        GeometryMath::installMessageSink(previousSink);
        EXPECT_TRUE(dialogs.shown().isEmpty()) << "the geometry showed a dialog";
    }

    template <class T> T *make() { return factory->oCreate<T>(); }

    // A level of the unit at that height with the outline given in metres.
    static TQDBCHorizontalLevel *addLevel(TQDBCUnit *unit, double height, const QList<std::pair<double, double>> &points)
    {
        TQDBCHorizontalLevel *level = unit->oAddLevel(TKXCurrency(height));
        for (const auto &[x, y] : points)
            level->pAddPoint(TKXCurrency(x), TKXCurrency(y));
        return level;
    }

    ScriptedDialogs dialogs;
    RecordingSink sink;
    GeometryMath::MessageSink *previousSink = nullptr;
    TKXObjectFactory *factory = nullptr;
};

inline void PrintTo(TKXCurrency value, std::ostream *os)
{
    *os << value.toDouble();
}
