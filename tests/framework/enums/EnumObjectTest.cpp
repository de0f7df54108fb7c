// The behaviour every enumeration shares: text to ordinal and back, the lookup variants, binding to a text
// source and following (or not) a change of language.
#include "FakeEnumTexts.h"

#include "EKXException.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/KXEnumClassesCircuit.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "enums/KXEnumClassesGeneration.h"
#include "enums/KXEnumClassesLighting.h"
#include "enums/KXEnumClassesTechnicHelper.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Creates an enumeration, binds it to the source at once and frees it at the end of the scope.
// Lists are normally set before this, because binding loads them; one set later arrives with the
// next switchTo. The source has to outlive the object, which the fixture member does for locals of
// a test.
template <class T>
struct Bound
{
    explicit Bound(FakeEnumTexts &texts) : object(kxCreate<T>()) { object->pSetLanguage(&texts); }
    ~Bound() { kxFree(object); }
    T *operator->() const { return object; }
    T *object;
};

class EnumObject : public ::testing::Test
{
protected:
    // Each test gets its own fixture and so an empty source in the first language.
    FakeEnumTexts texts;
};

TEST_F(EnumObject, TextToOrdinalIgnoresCaseAndAnEmptyTextIsZero)
{
    texts.setBoth("TQDOrientations", {{"Süd", 1}, {"Nord", 8}});
    Bound<TQDOrientations> e(texts);
    EXPECT_EQ(e->iGetValue("NORD"), 8);
    EXPECT_EQ(e->iGetValue("süd"), 1);
    // No entry carries 0 here, so the zero comes from the rule for empty text and not from the
    // list.
    EXPECT_EQ(e->iGetValue(""), 0);
}

TEST_F(EnumObject, UnknownTextRaisesEnumNotFoundAndLeavesTheValue)
{
    texts.setBoth("TQDOrientations", {{"Süd", 1}});
    Bound<TQDOrientations> e(texts);
    e->SeteValue(1);
    try {
        // iGetValue only looks the ordinal up and does not store it, so the value 1 set before
        // stays whether the text is found or not.
        e->iGetValue("Ost");
        FAIL() << "no exception";
    } catch (const EEnumNotFound &error) {
        EXPECT_TRUE(error.message().startsWith("Wert nicht gefunden!"));
        EXPECT_EQ(error.place(), "TKXEnumObject.iGetValue(Value: String)");
    }
    EXPECT_EQ(e->GeteValue(), 1);
}

TEST_F(EnumObject, StrictLookupRaisesForAnEmptyTextUnlessTheListHoldsOne)
{
    texts.setBoth("TQDHumidificationRequirement", {{"keine", 0}, {"mit Toleranz", 1}});
    Bound<TQDHumidificationRequirement> e(texts);
    EXPECT_EQ(e->GetValue("MIT TOLERANZ"), 1);
    try {
        // Unlike iGetValue, GetValue gives an empty text no special meaning. It is searched like
        // any other, so it raises here and yields 3 below, where the list has an empty entry.
        e->GetValue("");
        FAIL() << "no exception";
    } catch (const EKXEnumValueNotFound &error) {
        EXPECT_TRUE(error.message().startsWith(QString::fromUtf8("Rückgabewert nicht gefunden!")));
        EXPECT_EQ(error.place(), "GetValue()");
    }
    EXPECT_THROW(e->GetValue("ohne"), EKXEnumValueNotFound);

    texts.setBoth("TQDVentilationType4108", {{"", 3}});
    Bound<TQDVentilationType4108> withEmpty(texts);
    EXPECT_EQ(withEmpty->GetValue(""), 3);
}

TEST_F(EnumObject, DuplicateOrdinalsShowFirstInBaseAndFirstMatchAndLastInLastMatch)
{
    const KXEnumTextList list = {{"eins", 2}, {"zwei", 2}, {"drei", 2}};
    texts.setBoth("TQDConstructionSystem", list);      // base lookup
    texts.setBoth("TQDTHHeatingSystem", list);         // first match
    texts.setBoth("TQDPipeType", list);                // last match
    Bound<TQDConstructionSystem> base(texts);
    Bound<TQDTHHeatingSystem> first(texts);
    Bound<TQDPipeType> last(texts);
    // The entry at index 2 carries ordinal 2: the base's index shortcut takes it.
    EXPECT_EQ(base->strGetText(2), "drei");
    EXPECT_EQ(first->strGetText(2), "eins");
    EXPECT_EQ(last->strGetText(2), "drei");

    texts.setBoth("TQDActuatorType", {{"eins", 1}, {"zwei", 5}, {"drei", 1}});
    Bound<TQDActuatorType> noShortcut(texts);
    // The entry at index 1 carries 5, so the shortcut does not apply and the search from the front
    // stops at "eins", before "drei".
    EXPECT_EQ(noShortcut->strGetText(1), "eins") << "index 1 carries another ordinal: first match";
    EXPECT_EQ(noShortcut->strGetText(7), "");
}

TEST_F(EnumObject, ThroughTheBaseClassTheBaseLookupAndAnEmptyValueApply)
{
    texts.setBoth("TQDConditioning", {{"beheizt", 1}, {"gekühlt", 2}, {"auch beheizt", 1}});
    Bound<TQDConditioning> e(texts);
    EXPECT_EQ(e->property("aValue").toString(), "auch beheizt");
    EXPECT_EQ(e->GetaValueText(), "auch beheizt");
    // The same object answers differently through a base pointer, because these calls follow the
    // pointer's type. Ordinal 1 gives the first match "beheizt" here and the last match "auch
    // beheizt" through the class itself.
    TKXEnumObject *asBase = e.object;
    EXPECT_EQ(asBase->GetaValue(), "");
    EXPECT_EQ(asBase->strGetText(1), "beheizt");
}

TEST_F(EnumObject, IndexLookupAndTextListStayInsideTheList)
{
    texts.setBoth("TQDMonths", {{"Januar", 0}, {"Februar", 1}});
    Bound<TQDMonths> e(texts);
    EXPECT_EQ(e->strGetTextByIndex(1), "Februar");
    EXPECT_EQ(e->strGetTextByIndex(2), "");
    EXPECT_EQ(e->strGetTextByIndex(-1), "");
    // The old line shows that pGetTexts replaces the content of the list and does not append to
    // it.
    QStringList lines = {"alt"};
    e->pGetTexts(lines);
    EXPECT_EQ(lines, QStringList({"Januar", "Februar"}));
}

TEST_F(EnumObject, AnUnboundEnumerationHasNoTexts)
{
    auto *e = kxCreate<TQDMonths>();
    QStringList lines = {"alt"};
    e->pGetTexts(lines);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(e->strGetText(0), "");
    EXPECT_EQ(e->strGetTextByIndex(0), "");
    EXPECT_EQ(e->iGetValue(""), 0);
    // Without a list only the empty text has an answer; any other raises just as an unknown text
    // does.
    EXPECT_THROW(e->iGetValue("Januar"), EEnumNotFound);
    kxFree(e);
}

TEST_F(EnumObject, LanguageChangeReloadsTheReloadingClassesOnly)
{
    texts.setBoth("TQDAirTransportMode", {{"Standardwerte", 0}, {"berechnet", 1}});
    texts.setBoth("TQDVentilationType", {{"Abluftanlage", 1}, {"Zu- und Abluftanlage", 3}});
    Bound<TQDAirTransportMode> reloads(texts);
    Bound<TQDVentilationType> keeps(texts);
    reloads->SeteValue(1);
    keeps->SeteValue(3);
    texts.switchTo(1);
    EXPECT_EQ(reloads->GetaValue(), "EN berechnet");
    EXPECT_EQ(keeps->GetaValue(), "Zu- und Abluftanlage");
    EXPECT_EQ(reloads->GeteValue(), 1);
    EXPECT_EQ(keeps->GeteValue(), 3);
}

TEST_F(EnumObject, RebindingLeavesTheOldSourceAndFreeingLeavesTheSource)
{
    FakeEnumTexts other;
    texts.setBoth("TQDLamp", {{"LED", 8}});
    other.setBoth("TQDLamp", {{"Glühlampe", 0}});
    auto *e = kxCreate<TQDLamp>();
    e->pSetLanguage(&texts);
    e->pSetLanguage(&other);
    EXPECT_EQ(texts.iIndexOfObserver(e), -1);
    EXPECT_GE(other.iIndexOfObserver(e), 0);
    // Taken after both bindings, so only a reload caused by the switch could raise the count.
    const int before = texts.requests;
    texts.switchTo(1);
    EXPECT_EQ(texts.requests, before) << "the old source is no longer observed";
    kxFree(e);
    EXPECT_EQ(other.iGetObserverCount(), 0);
}

TEST_F(EnumObject, ASourceFreedFirstLeavesTheEnumerationUsable)
{
    auto *source = new FakeEnumTexts;
    // Created with plain new and not through kxCreate, so the test calls AfterConstruction itself
    // before using the source.
    source->AfterConstruction();
    source->setBoth("TQDLamp", {{"LED", 8}});
    auto *e = kxCreate<TQDLamp>();
    e->pSetLanguage(source);
    source->Free();
    // Freeing the source clears the pointer held by the enumeration, which is what lets the reload
    // below pass without a source.
    EXPECT_EQ(e->oGetLanguage(), nullptr);
    e->pReloadValues();                      // must not call into the freed source
    EXPECT_EQ(e->strGetText(8), "LED");      // the list it holds lives on
    kxFree(e);
}

TEST_F(EnumObject, SteamGenerationTakesItsValueFromAText)
{
    texts.setBoth("TQDACSteamGeneration", {{"elektrisch", 0}, {"gasbefeuert", 1}});
    Bound<TQDACSteamGeneration> e(texts);
    e->SetaValue("GASBEFEUERT");
    EXPECT_EQ(e->GeteValue(), 1);
    // The text is looked up before anything is stored, so a failed assignment leaves the earlier
    // value 1 in place.
    EXPECT_THROW(e->SetaValue("Fernwärme"), EKXEnumValueNotFound);
    EXPECT_EQ(e->GeteValue(), 1);
}

TEST_F(EnumObject, OtherClassesIgnoreATextForTheirValue)
{
    texts.setBoth("TQDLamp", {{"LED", 8}});
    Bound<TQDLamp> e(texts);
    e->SetaValue("LED");
    EXPECT_EQ(e->GeteValue(), TQDLamp::kDefault);
}

TEST_F(EnumObject, ResultUnitsBringTheirOwnTextsWhenTheSourceHasNone)
{
    Bound<TKXResultUnits> e(texts);
    // No list was set for this class, so the 13 texts are its own, with ordinals 0 to 12 in the
    // same order as checked at both ends.
    ASSERT_EQ(e->iGetCount(), 13);
    EXPECT_EQ(e->strGetText(1), QString::fromUtf8("m²"));
    EXPECT_EQ(e->strGetText(12), "kWh/mth");
    texts.setBoth("TKXResultUnits", {{"Meter", 0}});
    // The switch triggers a reload, and the list now offered by the source takes the place of the
    // built-in texts.
    texts.switchTo(1);
    EXPECT_EQ(e->strGetText(0), "EN Meter");
}

} // namespace
