#include "FactoryFixtures.h"
#include "FactoryLanguage.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct NameCase
{
    const char *label;
    NameValueList stored;   // lines at the object's path; none: created without a path
    bool withLanguage;
    const QMetaObject *meta;
    QString expected;
};

void PrintTo(const NameCase &c, std::ostream *os)
{
    *os << c.label;
}

class Naming : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(Naming, StoredNameIsKeptAndAMissingOneIsTheClassCaptionAndIDNeverTheClassName)
{
    const NameCase &c = GetParam();
    FactoryLanguage language;
    auto *db = kxCreate<MemoryInterface>();
    auto *factory = kxCreate<TKXObjectFactory>(nullptr, nullptr, c.withLanguage ? language.language : nullptr);
    factory->SetoDBInterface(db);
    auto *zones = factory->oCreate<TestZones>();
    zones->SetiMaxChildID(6);
    QString path;
    if (!c.stored.isEmpty()) {
        path = "Zones,Zone";
        db->records.insert(path, c.stored);
    }
    auto *object = qobject_cast<TKXBusinessObject *>(factory->oCreateObject(c.meta, path, zones));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetaName(), c.expected);
    kxFree(factory);
    kxFree(db);
}

INSTANTIATE_TEST_SUITE_P(
    Factory, Naming,
    ::testing::Values(NameCase{"stored", {"iID=3", "aName=Erdgeschoss"}, true, &TestZone::staticMetaObject, "Erdgeschoss"},
                      NameCase{"storedWithoutName", {"iID=4", "iFloors=2"}, true, &TestZone::staticMetaObject, "Zone 4"},
                      NameCase{"new", {}, true, &TestZone::staticMetaObject, "Zone 7"},
                      NameCase{"captionOfTheBaseClass", {}, true, &TestOfficeZone::staticMetaObject, "Zone 7"},
                      NameCase{"noCaption", {}, true, &TestBuilding::staticMetaObject, "Objekt 7"},
                      NameCase{"noLanguage", {}, false, &TestZone::staticMetaObject, ""}),
    [](const ::testing::TestParamInfo<NameCase> &info) { return std::string(info.param.label); });

TEST(DataObject, ObservesItsLanguageUntilItIsFreed)
{
    FactoryLanguage language;
    FactoryLanguage other;
    auto *factory = kxCreate<TKXObjectFactory>(nullptr, nullptr, language.language);
    factory->pCreateAdapter(&TestZoneAdapter::staticMetaObject);
    auto *zone = factory->oCreate<TestZone>();
    EXPECT_EQ(zone->oGetLanguage(), language.language);
    EXPECT_GE(language.language->iIndexOfObserver(zone), 0);

    hookLog().clear();
    zone->pSetLanguage(language.language);   // the current one: nothing happens
    EXPECT_TRUE(hookLog().isEmpty());
    zone->pSetLanguage(other.language);
    EXPECT_EQ(hookLog(), QStringList{"language"});
    EXPECT_LT(language.language->iIndexOfObserver(zone), 0);
    EXPECT_GE(other.language->iIndexOfObserver(zone), 0);

    // The factory frees its objects and adapters without detaching; the language objects live on and must
    // not be left holding them.
    kxFree(factory);
    EXPECT_EQ(language.language->iGetObserverCount(), 0);
    EXPECT_EQ(other.language->iGetObserverCount(), 0);
}

TEST(DataObject, ALanguageFreedFirstIsForgottenByTheObjectsBoundToIt)
{
    auto language = std::make_unique<FactoryLanguage>();
    auto *factory = kxCreate<TKXObjectFactory>(nullptr, nullptr, language->language);
    auto *zone = factory->oCreate<TestZone>();
    ASSERT_EQ(zone->oGetLanguage(), language->language);
    language.reset();
    EXPECT_EQ(zone->oGetLanguage(), nullptr);
    kxFree(factory);   // reaches no freed language
}

} // namespace
