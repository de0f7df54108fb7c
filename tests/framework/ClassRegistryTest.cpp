#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "TKXCurrency.h"
#include "TKXObject.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cmath>
#include <limits>

namespace {

class TestBase : public TKXObject
{
    Q_OBJECT
    Q_PROPERTY(QString aName READ GetaName WRITE SetaName)
    Q_PROPERTY(qint32 iCount READ GetiCount WRITE SetiCount)
    Q_PROPERTY(QString aComputed READ GetaComputed)
public:
    Q_INVOKABLE explicit TestBase(QObject *owner = nullptr) : TKXObject(owner) {}
    QString GetaName() const { return m_aName; }
    void SetaName(const QString &v) { m_aName = v; }
    qint32 GetiCount() const { return m_iCount; }
    void SetiCount(qint32 v) { m_iCount = v; }
    QString GetaComputed() const { return m_aName + "!"; }
    bool initRan = false;

protected:
    void pInit() override { TKXObject::pInit(); initRan = true; m_aName = "default"; }

private:
    QString m_aName;
    qint32 m_iCount = 0;
};

class TestDerived : public TestBase
{
    Q_OBJECT
public:
    enum TestKind { tkNone, tkFirst, tkSecond };
    Q_ENUM(TestKind)
private:
    Q_PROPERTY(bool bFlag MEMBER m_bFlag)
    Q_PROPERTY(TKXCurrency nArea MEMBER m_nArea)
    Q_PROPERTY(double fRatio MEMBER m_fRatio)
    Q_PROPERTY(qint64 iBig MEMBER m_iBig)
    Q_PROPERTY(QDateTime dCreated MEMBER m_dCreated)
    Q_PROPERTY(TestKind eKind MEMBER m_eKind)
    Q_PROPERTY(TKXObject *oLink MEMBER m_oLink)
public:
    Q_INVOKABLE explicit TestDerived(QObject *owner = nullptr) : TestBase(owner) {}

private:
    bool m_bFlag = false;
    TKXCurrency m_nArea;
    double m_fRatio = 0;
    qint64 m_iBig = 0;
    QDateTime m_dCreated;
    TestKind m_eKind = tkNone;
    TKXObject *m_oLink = nullptr;
};

struct Registered
{
    Registered()
    {
        ClassRegistry::instance().add<TestBase>();
        ClassRegistry::instance().add<TestDerived>();
    }
};

TEST(ClassRegistry, CreatesByNameWithoutRegardToCaseAndRunsSetUp)
{
    static Registered once;
    TKXObject *made = ClassRegistry::instance().create("testderived");
    ASSERT_NE(made, nullptr);
    auto *derived = qobject_cast<TestDerived *>(made);
    ASSERT_NE(derived, nullptr);
    EXPECT_TRUE(derived->initRan);
    EXPECT_EQ(derived->GetaName(), "default");
    made->Free();

    EXPECT_EQ(ClassRegistry::instance().create("NoSuchClass"), nullptr);
    EXPECT_EQ(ClassRegistry::instance().parentClass("TestDerived"), "TestBase");
    EXPECT_EQ(ClassRegistry::instance().parentClass("TestBase"), "TKXObject");
}

TEST(ClassRegistry, ListsPropertiesBaseFirstInDeclarationOrderWithKinds)
{
    const auto &props = ClassRegistry::properties(&TestDerived::staticMetaObject);
    QStringList names;
    for (const auto &p : props)
        names << p.name;
    EXPECT_EQ(names, (QStringList{"aName", "iCount", "aComputed", "bFlag", "nArea", "fRatio", "iBig",
                                  "dCreated", "eKind", "oLink"}));

    struct Expect { const char *name; PropertyKind kind; bool readOnly; };
    const Expect expected[] = {
        {"aName", PropertyKind::Text, false},      {"iCount", PropertyKind::Int32, false},
        {"aComputed", PropertyKind::Text, true},   {"bFlag", PropertyKind::Flag, false},
        {"nArea", PropertyKind::FixedPoint, false}, {"fRatio", PropertyKind::Float, false},
        {"iBig", PropertyKind::Int64, false},      {"dCreated", PropertyKind::DateTime, false},
        {"eKind", PropertyKind::Enumeration, false}, {"oLink", PropertyKind::ObjectRef, false},
    };
    for (const Expect &e : expected) {
        const PublishedProperty *p = ClassRegistry::findProperty(&TestDerived::staticMetaObject,
                                                                 QString(e.name).toUpper());
        ASSERT_NE(p, nullptr) << e.name;
        EXPECT_EQ(p->kind, e.kind) << e.name;
        EXPECT_EQ(p->readOnly, e.readOnly) << e.name;
    }
    EXPECT_EQ(ClassRegistry::findProperty(&TestDerived::staticMetaObject, "objectName"), nullptr);
}

TEST(ClassRegistry, FixedPointTravelsThroughTheMetaObject)
{
    TestDerived d;
    d.AfterConstruction();
    ASSERT_TRUE(d.setProperty("nArea", QVariant::fromValue(TKXCurrency(12.3456))));
    EXPECT_EQ(d.property("nArea").value<TKXCurrency>().raw(), 123456);
    // Conversion from a plain double (as a page would hand it over) rounds to four decimals.
    QVariant v(1.23456);
    ASSERT_TRUE(v.convert(QMetaType::fromType<TKXCurrency>()));
    EXPECT_EQ(v.value<TKXCurrency>().raw(), 12346);
}

struct RoundCase { double value; qint64 raw; };
class FixedPointRounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(FixedPointRounding, RoundsHalfToEven)
{
    EXPECT_EQ(TKXCurrency(GetParam().value).raw(), GetParam().raw);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixedPointRounding, ::testing::Values(
    RoundCase{12.3456, 123456}, RoundCase{1.23456, 12346}, RoundCase{-1.23456, -12346},
    RoundCase{0.03125, 312}, RoundCase{0.09375, 938}, RoundCase{-0.03125, -312}, RoundCase{0.00004, 0},
    RoundCase{1234567.891, 12345678910}, RoundCase{0.0, 0}, RoundCase{std::nan(""), 0},
    RoundCase{1e30, std::numeric_limits<qint64>::max()}));

TEST(FixedPoint, RoundTripAndArithmetic)
{
    const TKXCurrency a(12.3456);
    EXPECT_DOUBLE_EQ(a.toDouble(), 12.3456);
    EXPECT_EQ(TKXCurrency(a.toDouble()), a);
    EXPECT_EQ((a + TKXCurrency(1)).raw(), 133456);
    EXPECT_EQ((a * 0.5).raw(), 61728);
    EXPECT_EQ((TKXCurrency(1) / 3.0).raw(), 3333);
    EXPECT_LT(TKXCurrency(1), TKXCurrency(2));
}

// A test's stand-in registered as a class counts as exactly that class and no other; an object of a
// derived class or of a stand-in nobody registered does not.
class StandInForBase : public TKXObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit StandInForBase(QObject *owner = nullptr) : TKXObject(owner) {}
};

class UnregisteredStandIn : public TKXObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit UnregisteredStandIn(QObject *owner = nullptr) : TKXObject(owner) {}
};

TEST(ClassIdentity, ExactlyAClassMeansTheClassItselfOrAStandInRegisteredAsIt)
{
    registerStandIn<StandInForBase, TestBase>();
    TestBase base;
    TestDerived derived;
    StandInForBase standIn;
    UnregisteredStandIn unregistered;

    EXPECT_TRUE(bIsExactlyA<TestBase>(&base));
    EXPECT_FALSE(bIsExactlyA<TestBase>(&derived));
    EXPECT_TRUE(bIsExactlyA<TestDerived>(&derived));
    EXPECT_TRUE(bIsExactlyA<TestBase>(&standIn));
    EXPECT_FALSE(bIsExactlyA<TestDerived>(&standIn));
    EXPECT_TRUE(bIsExactlyA<StandInForBase>(&standIn));
    EXPECT_FALSE(bIsExactlyA<TestBase>(&unregistered));
    EXPECT_FALSE(bIsExactlyA<TestBase>(nullptr));
}

} // namespace

#include "ClassRegistryTest.moc"
