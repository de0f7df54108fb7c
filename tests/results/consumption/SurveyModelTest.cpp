/*
 * Checks the calculations of the consumption survey, from single carriers and bills up to the
 * averages, and what survives saving and reopening. The first two tests call static functions and
 * need no project; the others run on SurveyFixture, which SurveyModel merely renames for the test
 * output. A setter on a carrier, a period, the areas or the project data is expected to carry its
 * effect upwards at once: carrier to period, period to list, post code to station and climate
 * factor. Most tests therefore set a value and read the result elsewhere without recalculating.
 * After reopen() the objects are fetched anew from the survey, since the earlier pointers belong
 * to the closed state.
 */
#include "SurveyFixture.h"

#include <functional>
#include <tuple>

namespace {

// The length is the difference of the two dates, so a normal calendar year counts 364 days and
// stays unscaled. Otherwise the quantity is divided by the days and multiplied by 365: 1000 / 180
// × 365 for January to June. A period that begins and ends on the same day has length 0 and must
// keep its quantity instead of dividing by it.
TEST(SurveyArithmetic, TimeAdjustmentScalesOnlyPeriodsThatAreNotOneYear)
{
    struct Case
    {
        QDate from, to;
        bool purge;
        TKXCurrency expected;
    } const cases[] = {
        {QDate(2007, 1, 1), QDate(2007, 12, 31), true, TKXCurrency(1000.0)},                  // 364 days apart
        {QDate(2008, 1, 1), QDate(2008, 12, 31), true, TKXCurrency(1000.0 * 365 / 365)},      // leap year
        {QDate(2007, 1, 1), QDate(2007, 6, 30), true, TKXCurrency(1000.0 / 180 * 365)},       // 2027,7778
        {QDate(2007, 1, 1), QDate(2007, 6, 30), false, TKXCurrency(1000.0)},
        {QDate(2007, 5, 1), QDate(2007, 5, 1), true, TKXCurrency(1000.0)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TQDConsumptionHeating::nTimeAdjusted(TKXCurrency(1000.0), c.purge, c.from, c.to), c.expected)
            << c.from.toString().toStdString() << " " << c.to.toString().toStdString();
    // Compared by the raw value, which counts ten-thousandths, so the rounding to 2027,7778 is
    // fixed independently of the conversion from double used in the table.
    EXPECT_EQ(TQDConsumptionHeating::nTimeAdjusted(TKXCurrency(1000.0), true, QDate(2007, 1, 1), QDate(2007, 6, 30)),
              TKXCurrency::fromRaw(20277778));
}

// QDate::addYears would turn 29.02.2008 into 28.02.2018, one day short of the ten years. The last
// case makes sure that an ordinary 28 February is not moved along with it.
TEST(SurveyArithmetic, ValidityIsTenYearsOnAndLeapDayMovesToFirstOfMarch)
{
    EXPECT_EQ(TQDConsumptionSurvey::dValidityFrom(QDate(2008, 2, 29)), QDate(2018, 3, 1));
    EXPECT_EQ(TQDConsumptionSurvey::dValidityFrom(QDate(2020, 6, 15)), QDate(2030, 6, 15));
    EXPECT_EQ(TQDConsumptionSurvey::dValidityFrom(QDate(2009, 2, 28)), QDate(2019, 2, 28));
}

using SurveyModel = SurveyFixture;

// Fixes the defaults that other tests here build on: determination 4, a calendar year as the
// period, and a carrier with the heating value 1, by which a quantity passes into energy
// unchanged.
TEST_F(SurveyModel, NewChildrenGetTheirNamesYearsAndPlaceholderCarrier)
{
    TQDConsumptionHeating *first = addCarrier();
    ASSERT_NE(first, nullptr);
    auto *period = qobject_cast<TQDConsumptionPerHeating *>(first->oParent());
    EXPECT_EQ(period->GetiYear(), 2003);
    // The name contains the period's own ID, so the expected text is built from it and not written
    // out.
    EXPECT_EQ(period->GetaName(), QStringLiteral("Abrechnungszeitraum %1").arg(period->GetiID()));
    EXPECT_EQ(first->GetaName(), QStringLiteral("Energieträger 1"));
    ASSERT_NE(first->GetoEnergySource(), nullptr);
    EXPECT_EQ(first->GetoEnergySource()->GetaName(), QStringLiteral("offen"));
    EXPECT_EQ(first->GetoEnergySource()->GetnHi(), TKXCurrency(1.0));
    EXPECT_EQ(first->GeteDHWConsider(), 4);
    EXPECT_TRUE(first->GetbTemporalPurge());
    EXPECT_EQ(first->GetdFrom(), QDate(2003, 1, 1));
    EXPECT_EQ(first->GetdTo(), QDate(2003, 12, 31));
    TQDConsumptionHeating *second = addCarrier();
    // Each call of addCarrier opens a new period, and its year follows that of the previous one.
    EXPECT_EQ(qobject_cast<TQDConsumptionHeating *>(second->oParent())->GetiYear(), 2004);

    TQDConsumptionsElectricity *electricity = survey->oGetElectricity();
    electricity->OnAddChild(nullptr);
    electricity->OnAddChild(nullptr);
    auto *bill1 = qobject_cast<TQDConsumptionElectricity *>(electricity->children().at(0));
    auto *bill2 = qobject_cast<TQDConsumptionElectricity *>(electricity->children().at(1));
    // Electricity bills start at 2002, one year before the heating periods, and advance by one
    // year per bill as well.
    EXPECT_EQ(bill1->GetdFrom(), QDate(2002, 1, 1));
    EXPECT_EQ(bill1->GetdTo(), QDate(2002, 12, 31));
    EXPECT_EQ(bill2->GetdFrom(), QDate(2003, 1, 1));
}

// The fuel gives 1000 × 10 = 10000 kWh, and the flat share of 18 % is 1800 kWh. On 100 m² every
// characteristic is a hundredth of its energy.
TEST_F(SurveyModel, FlatShareAndEnergyWithAndWithoutHotWaterIncluded)
{
    setReferenceArea(100);
    TQDConsumptionHeating *entry = addCarrier();
    entry->GetoEnergySource()->SetnHi(TKXCurrency(10.0));
    entry->SeteDHWConsider(1);
    entry->SetnQuantityFuel(TKXCurrency(1000.0));
    // The hand factor 1 takes the weather station out of the calculation. Without any factor the
    // heating value would be 0.
    entry->SetbSetClimaticFactor(true);
    entry->SetnClimateFactor(TKXCurrency(1.0));
    EXPECT_EQ(entry->GetnQuantityDHW(), TKXCurrency(1800.0));

    // Not included: the energy is E + hot water, so the heating value uses E alone.
    survey->SetbDHWIncluded(false);
    // The hot water comes on top: 10000 + 1800 = 11800. Heating then has 10000 / 100 = 100, hot
    // water 18, together 118.
    EXPECT_EQ(entry->GetnQuantityEnergy(), TKXCurrency(11800.0));
    EXPECT_EQ(entry->GetnCharacteristicHeating(), TKXCurrency(100.0));
    EXPECT_EQ(entry->GetnCharacteristicDHW(), TKXCurrency(18.0));
    EXPECT_EQ(entry->GetnCharacteristic(), TKXCurrency(118.0));

    // Only the survey's flag changes here, so the existing entry must be recalculated from above.
    // The 10000 now contain the hot water, and heating keeps (10000 - 1800) / 100 = 82.
    survey->SetbDHWIncluded(true);
    EXPECT_EQ(entry->GetnQuantityEnergy(), TKXCurrency(10000.0));
    EXPECT_EQ(entry->GetnCharacteristicHeating(), TKXCurrency(82.0));
    // The period sums and the list averages follow.
    auto *period = qobject_cast<TQDConsumptionHeating *>(entry->oParent());
    // 82 + 18 = 100 for the only period, and the mean over one period is the same. The period is
    // read through TQDConsumptionHeating here, so its class has to stay derived from that one.
    EXPECT_EQ(period->GetnCharacteristic(), TKXCurrency(100.0));
    EXPECT_EQ(survey->oGetHeating()->GetnCharacteristic(), TKXCurrency(100.0));

    // A written climate factor counts only while the hand value is chosen.
    entry->SetbSetClimaticFactor(false);
    entry->SetnClimateFactor(TKXCurrency(3.0));
    EXPECT_EQ(entry->GetnClimateFactor_Save(), TKXCurrency(1.0));
}

// Goes through the ways of determining hot water on 1000 kWh, then through the vacancy, and last
// through the loss of the carrier. The steps share one entry, so their order matters.
TEST_F(SurveyModel, HotWaterDeterminationsAndVacancy)
{
    setReferenceArea(100);
    TQDConsumptionHeating *entry = addCarrier();
    entry->SetnQuantityFuel(TKXCurrency(1000.0));
    struct Case
    {
        // Determination 1 is the flat 18 %, thus 180. Determination 5 extrapolates the three
        // summer months by their 92 days: (300 + 310 + 320) / 92 × 365 = 3689,6739. An unknown
        // number such as 7 gives 0.
        int consider;
        TKXCurrency expected;
    } const cases[] = {{0, TKXCurrency(50.0)}, {1, TKXCurrency(180.0)}, {2, TKXCurrency(500.0)},
                       {5, TKXCurrency::fromRaw(36896739)}, {7, TKXCurrency()}};
    // The months are entered before the loop so that determination 5 finds them; the other
    // determinations must not react to them.
    entry->SetnJune(TKXCurrency(300.0));
    entry->SetnJuly(TKXCurrency(310.0));
    entry->SetnAugust(TKXCurrency(320.0));
    for (const Case &c : cases) {
        entry->SeteDHWConsider(c.consider);
        EXPECT_EQ(entry->GetnQuantityDHW(), c.expected) << c.consider;
    }
    // The determination is switched to the entered quantity first, so that the 250 written next is
    // what counts.
    entry->SeteDHWConsider(4);
    entry->SetnQuantityDHW(TKXCurrency(250.0));
    EXPECT_EQ(entry->GetnQuantityDHW(), TKXCurrency(250.0));

    entry->SetbSetClimaticFactor(true);
    entry->SetnClimateFactor(TKXCurrency(1.0));
    // Shows that there is a value to lose; otherwise the zeros below would prove nothing about the
    // vacancy.
    EXPECT_NE(entry->GetnCharacteristic(), TKXCurrency());
    auto *period = qobject_cast<TQDConsumptionPerHeating *>(entry->oParent());
    period->SetnVacancy(TKXCurrency(100.0));
    // The vacancy is set on the period and read on its carrier. At 100 both characteristics become
    // 0, and the calculation must survive having no area left to divide by.
    EXPECT_EQ(entry->GetnVacancy(), TKXCurrency(100.0));
    EXPECT_EQ(entry->GetnCharacteristic(), TKXCurrency());
    EXPECT_EQ(period->GetnCharacteristic(), TKXCurrency());

    // Without a carrier there is no energy; the copies of the last carrier stay.
    entry->SetoEnergySource(survey->oMapSurveyEnergySource(QStringLiteral("Erdgas (m³)")));
    entry->SetoEnergySource(nullptr);
    // What remains is the 250 of hot water alone. The name still reads Erdgas H because the entry
    // keeps a copy of it, which does not vanish with the link.
    EXPECT_EQ(entry->GetnQuantityEnergy(), TKXCurrency(250.0));
    EXPECT_EQ(entry->GetaEnergySourceName(), QStringLiteral("Erdgas H"));
}

// Writing the post code is enough to choose the station and to post the message; no recalculation
// is called.
TEST_F(SurveyModel, ClimateFactorComesFromTheStationPeriodOfTheMonth)
{
    setReferenceArea(100);
    projectData()->SetaObjectPostCode(QStringLiteral("10115"));
    ASSERT_NE(survey->oGetWeatherStation(), nullptr);
    EXPECT_EQ(survey->oGetWeatherStation()->GetaName(), QStringLiteral("Teststation Mitte"));
    EXPECT_TRUE(messages().join(QLatin1Char('\n')).contains(QStringLiteral("Wetterstation ausgewählt: Teststation Mitte")))
        << messages().join(QLatin1Char('\n')).toStdString();

    TQDConsumptionHeating *entry = addCarrier();
    struct Case
    {
        // Only month and year decide: 17 March finds the factor of March. A month without data and
        // an invalid date both give 0 and not the factor of a neighbouring month.
        QDate from;
        TKXCurrency factor;
    } const cases[] = {{QDate(2007, 1, 1), TKXCurrency(1.25)},
                       {QDate(2007, 3, 17), TKXCurrency(0.9)},    // the period of the month
                       {QDate(2007, 2, 1), TKXCurrency()},        // no period for the month
                       {QDate(), TKXCurrency()}};
    for (const Case &c : cases) {
        entry->SetdFrom(c.from);
        EXPECT_EQ(entry->GetnClimateFactor(), c.factor) << c.from.toString().toStdString();
    }
}

// A post code no station serves: the user is told, and no climate factor stands in.
TEST_F(SurveyModel, APostCodeWithoutStationIsReportedAndGivesNoFactor)
{
    setReferenceArea(100);
    TQDConsumptionHeating *entry = addCarrier();
    // The date is one for which the station of 10115 has a factor, so the 0 below comes from the
    // missing station and not from a missing month.
    entry->SetdFrom(QDate(2007, 1, 1));
    projectData()->SetaObjectPostCode(QStringLiteral("99998"));
    const QString posted = messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(posted.contains(TQDConsumptionSurvey::kNoStation.arg(QStringLiteral("99998")))) << posted.toStdString();
    EXPECT_FALSE(posted.contains(TQDConsumptionSurvey::kStationChosen)) << posted.toStdString();
    EXPECT_EQ(entry->GetnClimateFactor(), TKXCurrency());

    // A served post code afterwards takes its station and factor.
    projectData()->SetaObjectPostCode(QStringLiteral("10115"));
    // The entry has not been touched since, so the new post code has to reach carriers that
    // already exist.
    EXPECT_EQ(entry->GetnClimateFactor(), TKXCurrency(1.25));
}

// Four digits are no usable post code. Unlike a complete code without a station, this keeps the
// earlier choice: the same object, compared by pointer, with its post code unchanged.
TEST_F(SurveyModel, ShortPostCodeWarnsAndKeepsTheStation)
{
    projectData()->SetaObjectPostCode(QStringLiteral("10115"));
    TKXWeatherstation *station = survey->oGetWeatherStation();
    ASSERT_NE(station, nullptr);
    // The entry has no hand factor, so the recalculation below needs a station and has reason to
    // warn.
    addCarrier();
    projectData()->SetaObjectPostCode(QStringLiteral("1234"));
    survey->pRecalculate();
    EXPECT_TRUE(messages().join(QLatin1Char('\n')).contains(TQDConsumptionSurvey::kNoPostCode));
    EXPECT_EQ(survey->oGetWeatherStation(), station);
    EXPECT_EQ(station->GetaPLZ(), QStringLiteral("10115"));
}

TEST_F(SurveyModel, PostCodeWithoutStationSaysSoInsteadOfAnEmptyChoice)
{
    // A heating entry without a factor of its own needs the station.
    projectData()->SetaObjectPostCode(QStringLiteral("80331"));
    addCarrier();
    survey->pRecalculate();
    // The station object exists even when none was found, and only its empty name tells so. Code
    // that tests for null alone would take it for a chosen station.
    ASSERT_NE(survey->oGetWeatherStation(), nullptr);
    EXPECT_TRUE(survey->oGetWeatherStation()->GetaName().isEmpty());
    const QString all = messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(TQDConsumptionSurvey::kNoStation.arg(QStringLiteral("80331")))) << all.toStdString();
    EXPECT_FALSE(all.contains(TQDConsumptionSurvey::kStationChosen)) << all.toStdString();
}

// The first area brings in type A, the second type B, the third a type without category. The
// list's own building type must follow each step with its name and its weighted comparison values.
TEST_F(SurveyModel, AreasWeightTheComparisonValuesOfTheirBuildingTypes)
{
    TQDBuldingTypeBWZKs *types = survey->oGetBuildingTypes();
    ASSERT_NE(types, nullptr);
    TQDBuldingTypeBWZK *a = types->oFindByBWZK(901);
    TQDBuldingTypeBWZK *b = types->oFindByBWZK(902);
    TQDBuldingTypeBWZK *none = types->oFindByID(103);
    ASSERT_TRUE(a && b && none);
    TQDConsumptionAreas *areas = survey->oGetAreas();
    areas->OnAddChild(nullptr);
    auto *first = qobject_cast<TQDConsumptionArea *>(areas->oGetLastChild());
    EXPECT_EQ(first->GetaName(), QStringLiteral("Gebäudefläche 1"));
    ASSERT_NE(first->oGetBuildingType(), nullptr);   // a new area is of the undetermined type, as after reopening
    EXPECT_EQ(first->oGetBuildingType()->GetaBuildingType(), QStringLiteral("unbestimmt"));
    first->pSetBuildingType(a);
    first->SetnA_X(TKXCurrency(100.0));
    // The pointer is taken once and read again after further areas have been added, so the list
    // has to update this object and must not replace it.
    TQDBuldingTypeBWZK *listType = areas->oGetBuildingType();
    ASSERT_NE(listType, nullptr);
    EXPECT_EQ(listType->GetaBuildingType(), QStringLiteral("A"));
    EXPECT_EQ(listType->GetnRefValueHeating(), TKXCurrency(100.0));

    areas->OnAddChild(nullptr);
    auto *second = qobject_cast<TQDConsumptionArea *>(areas->oGetLastChild());
    second->pSetBuildingType(b);
    second->SetnA_X(TKXCurrency(300.0));
    areas->OnAddChild(nullptr);
    // An area of a type without category is part of the building's area but weights no comparison value.
    auto *untyped = qobject_cast<TQDConsumptionArea *>(areas->oGetLastChild());
    untyped->pSetBuildingType(none);
    untyped->SetnA_X(TKXCurrency(1000.0));
    // All three areas count here: 100 + 300 + 1000.
    EXPECT_EQ(areas->GetnA_NGF(), TKXCurrency(1400.0));
    EXPECT_EQ(listType->GetaBuildingType(), QStringLiteral("fächengewichtet (A, B)"));
    // Only the 400 m² with a category are the divisor: (100 × 100 + 300 × 200) / 400 = 175. With
    // the untyped 1000 m² in it the value would fall to 50.
    EXPECT_EQ(listType->GetnRefValueHeating(), TKXCurrency(175.0));
    EXPECT_EQ(listType->GetnRefValueElectricity(), TKXCurrency(35.0));

    // Area measures by the linked type's factors.
    struct Case
    {
        // Scale 0 takes the 300 m² as entered, the others multiply them: 0,9 gives 270, 1,6 gives
        // 480, 1,3 gives 390, 1,2 gives 360 and 1,35 gives 405.
        int scale;
        TKXCurrency area;
    } const cases[] = {{0, TKXCurrency(300.0)}, {1, TKXCurrency(270.0)}, {2, TKXCurrency(480.0)},
                       {3, TKXCurrency(390.0)}, {4, TKXCurrency(360.0)}, {5, TKXCurrency(405.0)}};
    for (const Case &c : cases) {
        second->SeteAreaScale(c.scale);
        EXPECT_EQ(second->GetnA_NGF(), c.area) << c.scale;
    }
}

TEST_F(SurveyModel, ElectricityPerReferenceAreaAndAverage)
{
    setReferenceArea(200);
    // The vacancy is a percentage: half of the 200 m² leaves 100 m² as the divisor for
    // electricity.
    survey->oGetAreas()->SetnVacancy(TKXCurrency(50.0));
    EXPECT_EQ(survey->oGetAreas()->GetnRealA_NGF(), TKXCurrency(100.0));
    TQDConsumptionsElectricity *electricity = survey->oGetElectricity();
    electricity->OnAddChild(nullptr);
    electricity->OnAddChild(nullptr);
    auto *bill1 = qobject_cast<TQDConsumptionElectricity *>(electricity->children().at(0));
    auto *bill2 = qobject_cast<TQDConsumptionElectricity *>(electricity->children().at(1));
    bill1->SetnQuantityFuel(TKXCurrency(3000.0));
    // The time adjustment applies only with this flag. With it the 1800 kWh of 180 days become
    // 1800 / 180 × 365 = 3650.
    bill2->SetbTemporalPurge(true);
    bill2->SetdTo(QDate(2003, 6, 30));   // 180 days
    bill2->SetnQuantityFuel(TKXCurrency(1800.0));
    EXPECT_EQ(bill1->GetnCharacteristic(), TKXCurrency(30.0));
    EXPECT_EQ(bill2->GetnQuantityEnergy(), TKXCurrency(3650.0));
    // The bills have 3000 / 100 = 30 and 3650 / 100 = 36,5; their mean is 33,25.
    EXPECT_EQ(electricity->GetnCharacteristic(), TKXCurrency(33.25));
}

// Writes values on the survey and on a carrier, saves, and reads them from freshly loaded objects.
TEST_F(SurveyModel, CarriersAndValuesReturnAfterSaveAndReopen)
{
    TQDConsumptionHeating *entry = addCarrier();
    entry->SetoEnergySource(survey->oMapSurveyEnergySource(QStringLiteral("Erdgas (m³)")));
    entry->SetnQuantityFuel(TKXCurrency(1234.5));
    survey->SetiReason(3);
    survey->SetdValidTo(QDate(2019, 4, 1));
    ASSERT_EQ(entry->GetaEnergySourceName(), QStringLiteral("Erdgas H"));
    // Copied before reopening, because the entry must not be read after that.
    const TKXCurrency hi = entry->GetnEnergySourceHi();
    ASSERT_TRUE(context->pSaveAll());
    reopen();
    TQDConsumptionPersHeating *heating = survey->oGetHeating();
    ASSERT_EQ(heating->children().size(), 1);
    auto *period = qobject_cast<TQDConsumptionPerHeating *>(heating->children().first());
    ASSERT_EQ(period->children().size(), 1);
    auto *read = qobject_cast<TQDConsumptionHeating *>(period->children().first());
    ASSERT_NE(read->GetoEnergySource(), nullptr);
    // Kept by value: a private carrier made of the stored copies.
    EXPECT_EQ(read->GetoEnergySource()->GetaName(), QStringLiteral("Erdgas H"));
    EXPECT_EQ(read->GetoEnergySource()->GetnHi(), hi);
    EXPECT_EQ(read->GetnQuantityFuel(), TKXCurrency(1234.5));
    EXPECT_EQ(period->GetiYear(), 2003);
    EXPECT_EQ(survey->GetiReason(), 3);
    EXPECT_EQ(survey->GetdValidTo(), QDate(2019, 4, 1));
}

// The table fixes both the name and the heating value per unit. Carriers that count in kWh, such
// as Flüssiggas and Braunkohle, have 1 here, since their kilograms are already converted during
// the import.
TEST_F(SurveyModel, EverySurveyCarrierTextFindsItsMasterCarrier)
{
    struct Case
    {
        const char *text;
        // Null is the expected answer for a text outside the table, so the loop ends such a case
        // before it reads the carrier.
        const char *master;   // nullptr: no carrier
        TKXCurrency hi;
    } const cases[] = {
        {"Leichtes Heizöl (Liter)", "Leichtes Heizöl EL", TKXCurrency(10.0)},
        {"Heizöl (Liter)", "Leichtes Heizöl EL", TKXCurrency(10.0)},
        {"Schweres Heizöl (kg)", "Schweres Heizöl", TKXCurrency(10.9)},
        {"Erdgas (m³)", "Erdgas H", TKXCurrency(10.0)},
        {"Erdgas H (m³)", "Erdgas H", TKXCurrency(10.0)},
        {"Erdgas L (m³)", "Erdgas L", TKXCurrency(9.0)},
        {"Stadtgas (m³)", nullptr, TKXCurrency()},
        {"Flüssiggas (kg)", "Flüssiggas", TKXCurrency(1.0)},
        {"Koks (kg)", "Koks", TKXCurrency(8.0)},
        {"Braunkohle (kg)", "Braunkohle", TKXCurrency(1.0)},
        {"Kohle (kg)", "Braunkohle", TKXCurrency(1.0)},
        {"Holz (kg)", "Holz (lufttrocken)", TKXCurrency(4.1)},
        {"Holz,lufttrocken (kg)", "Holz (lufttrocken)", TKXCurrency(4.1)},
        {"Holzpellets (kg)", "Holzpellets", TKXCurrency(5.0)},
        {"Holzhackschnitzel (Schüttraummeter)", "Holzhackschnitzel", TKXCurrency(650.0)},
        {"Fernwärme (kWh)", "Fernwärme", TKXCurrency(1.0)},
        {"Strom (kWh)", "Strom", TKXCurrency(1.0)},
        {"Erdgas H", nullptr, TKXCurrency()},     // a master name is no survey text
        {"erdgas (m³)", nullptr, TKXCurrency()},  // survey texts compare exactly
    };
    for (const Case &c : cases) {
        TKXEnergySource *source = survey->oMapSurveyEnergySource(QString::fromUtf8(c.text));
        if (!c.master) {
            EXPECT_EQ(source, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(source, nullptr) << c.text;
        EXPECT_EQ(source->GetaName(), QString::fromUtf8(c.master)) << c.text;
        EXPECT_EQ(source->GetnHi(), c.hi) << c.text;
    }
}

// Saves one area with a building type and one without, and checks that links and totals are there
// again without any setter being called.
TEST_F(SurveyModel, AreasRelinkTheirBuildingTypesAfterReopening)
{
    TQDBuldingTypeBWZKs *types = survey->oGetBuildingTypes();
    TQDConsumptionAreas *areas = survey->oGetAreas();
    areas->OnAddChild(nullptr);
    auto *first = qobject_cast<TQDConsumptionArea *>(areas->oGetLastChild());
    first->pSetBuildingType(types->oFindByBWZK(901));
    first->SeteAreaScale(1);   // gross floor area, factor 0,8 of type A
    first->SetnA_X(TKXCurrency(100.0));
    areas->OnAddChild(nullptr);
    auto *second = qobject_cast<TQDConsumptionArea *>(areas->oGetLastChild());
    second->SetnA_X(TKXCurrency(50.0));   // no type: counts in the area, in no comparison value
    // 100 × 0,8 + 50 = 130. It is asserted before saving so that a later deviation can only come
    // from saving or loading.
    ASSERT_EQ(areas->GetnA_NGF(), TKXCurrency(130.0));
    ASSERT_TRUE(context->pSaveAll());
    reopen();

    areas = survey->oGetAreas();
    ASSERT_EQ(areas->children().size(), 2);
    first = qobject_cast<TQDConsumptionArea *>(areas->children().at(0));
    second = qobject_cast<TQDConsumptionArea *>(areas->children().at(1));
    EXPECT_EQ(first->GetiBWZK_ID(), 901);
    // The 80 shows that the type is really linked again: with a type that converts nothing it
    // would be 100.
    EXPECT_EQ(first->GetnA_NGF(), TKXCurrency(80.0));
    // Without a stored type an area gets a private one that converts nothing and has no comparison values.
    ASSERT_NE(second->oGetBuildingType(), nullptr);
    EXPECT_EQ(second->oGetBuildingType()->GetaBuildingType(), QStringLiteral("unbestimmt"));
    EXPECT_EQ(second->GetiBWZK_ID(), 0);
    // The list's totals are derived again when the project opens.
    EXPECT_EQ(areas->GetnA_NGF(), TKXCurrency(130.0));
    ASSERT_NE(areas->oGetBuildingType(), nullptr);
    // The value of type A alone, although the 50 m² without a type are part of the total area.
    EXPECT_EQ(areas->oGetBuildingType()->GetnRefValueHeating(), TKXCurrency(100.0));
}

// A building type the master data no longer hold (the update removes types without a published source):
// the area counts in no comparison value, the user is told once, and the project keeps naming the category,
// so that the area links again once the type is back.
TEST_F(SurveyModel, AnAreaWhoseBuildingTypeLeftTheMasterDataIsReportedAndKeepsItsCategory)
{
    TQDConsumptionAreas *areas = survey->oGetAreas();
    areas->OnAddChild(nullptr);
    auto *area = qobject_cast<TQDConsumptionArea *>(areas->oGetLastChild());
    area->pSetBuildingType(survey->oGetBuildingTypes()->oFindByBWZK(901));
    area->SetnA_X(TKXCurrency(100.0));
    ASSERT_TRUE(context->pSaveAll());
    // Row 101 is the one with category 901. It is deleted between saving and reopening, so the
    // project refers to a category that its master data do not know.
    master->pExecute(QStringLiteral("DELETE FROM TQDComparativeValue WHERE iID = ?"), {101});
    reopen();

    areas = survey->oGetAreas();
    ASSERT_EQ(areas->children().size(), 1);
    area = qobject_cast<TQDConsumptionArea *>(areas->children().at(0));
    EXPECT_TRUE(area->bBuildingTypeMissing());
    // The number stays on the area although no type answers to it; it is the only thing by which
    // the link can be found again.
    EXPECT_EQ(area->GetiBWZK_ID(), 901);
    EXPECT_EQ(areas->GetnA_NGF(), TKXCurrency(100.0));
    const QString text = TQDConsumptionSurvey::kMissingBuildingType.arg(901).arg(area->GetaName());
    // Two recalculations, and still exactly one message is expected below.
    survey->pRecalculate();
    survey->pRecalculate();
    EXPECT_EQ(messages().filter(text).size(), 1) << messages().join(QLatin1Char('\n')).toStdString();

    // Saving while the type is missing must write the 901 back and not a 0, or the link would be
    // lost for good.
    ASSERT_TRUE(context->pSaveAll());
    // The category returns under another iID, 104 instead of 101, with new values. The area must
    // therefore link by iBWZK_ID and take the current 110 rather than the old 100.
    master->pExecute(QStringLiteral("INSERT INTO TQDComparativeValue (iID, aBuildingType, iBWZK_ID, nBGF, nHNF, nNF, nNGF, "
                                    "nRefValueElectricity, nRefValueHeating) VALUES (104, 'A neu', 901, 1, 1, 1, 1, 25, 110)"));
    reopen();
    area = qobject_cast<TQDConsumptionArea *>(survey->oGetAreas()->children().at(0));
    ASSERT_NE(area->oGetBuildingType(), nullptr);
    EXPECT_EQ(area->oGetBuildingType()->GetaBuildingType(), QStringLiteral("A neu"));
    EXPECT_EQ(survey->oGetAreas()->oGetBuildingType()->GetnRefValueHeating(), TKXCurrency(110.0));
}

// Two carriers in one period are added up, while periods are averaged in the list. The test
// changes both levels and then removes a carrier.
TEST_F(SurveyModel, ChangesAndDeletionsOfCarriersReachTheSumsAndAverages)
{
    setReferenceArea(100);
    TQDConsumptionHeating *entry = addCarrier();
    auto *period = qobject_cast<TQDConsumptionPerHeating *>(entry->oParent());
    period->OnAddChild(nullptr);
    auto *second = qobject_cast<TQDConsumptionHeating *>(period->oGetLastChild());
    ASSERT_NE(second, entry);
    for (TQDConsumptionHeating *carrier : {entry, second}) {
        carrier->SetbSetClimaticFactor(true);
        carrier->SetnClimateFactor(TKXCurrency(1.0));
        carrier->SetnQuantityDHW(TKXCurrency(100.0));   // entered hot water: 1 kWh/m²a each
    }
    entry->SetnQuantityFuel(TKXCurrency(1000.0));
    second->SetnQuantityFuel(TKXCurrency(3000.0));
    survey->SetbDHWIncluded(true);
    // The hot water is contained in the fuel, so each carrier gives up its 100 kWh first: (1000 -
    // 100) / 100 = 9 and (3000 - 100) / 100 = 29.
    EXPECT_EQ(period->GetnCharacteristicHeating(), TKXCurrency(9.0 + 29.0));
    EXPECT_EQ(period->GetnCharacteristicDHW(), TKXCurrency(2.0));

    // A second period (with its climate factor, so that it counts) halves the list's averages.
    TQDConsumptionHeating *other = addCarrier();
    other->SetbSetClimaticFactor(true);
    other->SetnClimateFactor(TKXCurrency(1.0));
    other->SetnQuantityFuel(TKXCurrency(0.0));
    // The first period has 38 + 2 = 40, the second 0. It counts nevertheless, as it has a climate
    // factor.
    EXPECT_EQ(survey->oGetHeating()->GetnCharacteristic(), TKXCurrency(40.0 / 2));

    // The carrier is detached first and freed afterwards, so the parent never holds a freed child.
    // No recalculation follows: the removal itself has to bring the sums down to 9 + 1.
    period->pRemoveChild(second);
    kxFree(second);
    EXPECT_EQ(period->GetnCharacteristicHeating(), TKXCurrency(9.0));
    EXPECT_EQ(period->GetnCharacteristic(), TKXCurrency(10.0));
}

// Three years of 10 000 kWh on 100 m² with the hand factors 1,1, 0,9 and 0,8 (hot water entered, 500 kWh, not
// in the bills): heating 110, 90 and 80 kWh/m²a, hot water 5 each; the means 93,3333, 5 and 98,3333. A year
// whose factor is missing does not count: the means of the others are 95, 5 and 100, where its heating value
// of 0 would pull them down to 63,3333 and 68,3333.
TEST_F(SurveyModel, AYearWithoutClimateFactorIsLeftOutOfTheAverages)
{
    setReferenceArea(100);
    const double factors[] = {1.1, 0.9, 0.8};
    QList<TQDConsumptionHeating *> entries;
    for (double factor : factors) {
        TQDConsumptionHeating *entry = addCarrier();
        entry->SetbSetClimaticFactor(true);
        entry->SetnClimateFactor(TKXCurrency(factor));
        entry->SetnQuantityDHW(TKXCurrency(500.0));
        entry->SetnQuantityFuel(TKXCurrency(10000.0));
        entries << entry;
    }
    TQDConsumptionPersHeating *list = survey->oGetHeating();
    // The lambda reads the list on every call, so the same expression serves before and after each
    // change.
    const auto averages = [list] {
        return std::tuple(list->GetnCharacteristicHeating(), list->GetnCharacteristicDHW(), list->GetnCharacteristic());
    };
    const auto allThree = std::tuple(TKXCurrency::fromRaw(933333), TKXCurrency(5.0), TKXCurrency::fromRaw(983333));
    EXPECT_EQ(averages(), allThree);

    // Two ways for a year to lose its factor, each applied to the middle entry and undone again,
    // so that every case starts from the same three years.
    struct Case
    {
        const char *what;
        std::function<void(TQDConsumptionHeating *)> change;
    } const cases[] = {
        // No station serves the fixture's post code: the unticked hand factor leaves the entry with none.
        {"hand factor unticked", [](TQDConsumptionHeating *e) { e->SetbSetClimaticFactor(false); }},
        {"hand factor 0", [](TQDConsumptionHeating *e) { e->SetnClimateFactor(TKXCurrency()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.change(entries[1]);
        ASSERT_EQ(entries[1]->GetnClimateFactor(), TKXCurrency());
        auto *year = qobject_cast<TQDConsumptionHeating *>(entries[1]->oParent());
        // The year itself still shows what it has: no heating value, its hot water.
        EXPECT_EQ(year->GetnCharacteristic(), TKXCurrency(5.0));
        // (110 + 80) / 2, (5 + 5) / 2, (115 + 85) / 2.
        EXPECT_EQ(averages(), std::tuple(TKXCurrency(95.0), TKXCurrency(5.0), TKXCurrency(100.0)));
        // The tick has to come first, because a written factor is ignored while the hand value is
        // not chosen. Both are set because the two cases change different ones.
        entries[1]->SetbSetClimaticFactor(true);
        entries[1]->SetnClimateFactor(TKXCurrency(0.9));
        EXPECT_EQ(averages(), allThree);
    }

    // A second carrier without factor keeps its year out as well; with no year left the averages are 0.
    auto *first = qobject_cast<TQDConsumptionPerHeating *>(entries[0]->oParent());
    first->OnAddChild(nullptr);
    // The new carrier has no hand factor, and no station supplies one. One such carrier is enough
    // to take the whole first year out, even though its other carrier still has 1,1.
    auto *without = qobject_cast<TQDConsumptionHeating *>(first->oGetLastChild());
    without->SetnQuantityFuel(TKXCurrency(1000.0));
    // (90 + 80) / 2, (5 + 5) / 2.
    EXPECT_EQ(averages(), std::tuple(TKXCurrency(85.0), TKXCurrency(5.0), TKXCurrency(90.0)));
    for (TQDConsumptionHeating *entry : entries)
        entry->SetbSetClimaticFactor(false);
    // With no year left there is nothing to divide by, and the averages must be 0 and not keep
    // their last values.
    EXPECT_EQ(averages(), std::tuple(TKXCurrency(), TKXCurrency(), TKXCurrency()));
}

} // namespace
