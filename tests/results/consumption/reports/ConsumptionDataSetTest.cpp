#include "ConsumptionReportFixture.h"

#include "IniFile.h"
#include "TBADataSetConsumption.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TQDChart_Consumption.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionLists.h"
#include "TQDContact.h"
#include "TQDProcessor.h"
#include "TQDReportObjectFactory.h"

#include <QTemporaryDir>

#include <memory>

namespace {

QStringList namesOf(const QStringList &lines)
{
    QStringList names;
    for (const QString &line : lines)
        names << line.section(QLatin1Char('='), 0, 0);
    return names;
}

TEST_F(ConsumptionReport, HeatingLinesNumberAcrossPeriodsInBothFormats)
{
    fillTwoPeriods();
    auto set = std::unique_ptr<TBADataSetConsumption, void (*)(TBADataSetConsumption *)>(
        kxCreate<TBADataSetConsumption>(), [](TBADataSetConsumption *s) { kxFree(s); });
    set->pSetObject(survey);

    QStringList report;
    set->pAddHeatingLines(report);
    ASSERT_EQ(report.size(), 4 * 9);
    EXPECT_EQ(report.first(), QStringLiteral("Verbrauch1_Energietraeger_1=Träger 1"));
    EXPECT_TRUE(report.contains(QStringLiteral("Verbrauch1_Energietraeger_4=Träger 4")));
    EXPECT_TRUE(report.contains(QStringLiteral("Verbrauch1_ZeitraumVon_1=01.01.03"))) << report.join('\n').toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Verbrauch1_ZeitraumBis_3=31.12.04")));
    EXPECT_TRUE(report.contains(QStringLiteral("Verbrauch1_Menge_1=10000")));
    EXPECT_TRUE(report.contains(QStringLiteral("Verbrauch1_Klimafaktor_1=1,20")));
    EXPECT_TRUE(report.contains(QStringLiteral("Verbrauch1_KennwertH_1=120,0")));
    EXPECT_TRUE(report.contains(QStringLiteral("Verbrauch1_Kennwert_1=120,0")));
    EXPECT_FALSE(namesOf(report).contains(QStringLiteral("Verbrauch1_Menge_5")));

    QStringList electricity;
    set->pAddElectricityLines(electricity);
    EXPECT_EQ(namesOf(electricity),
              QStringList({"VerbrauchStrom_ZeitraumVon_1", "VerbrauchStrom_ZeitraumBis_1", "VerbrauchStrom_Menge_1",
                           "VerbrauchStrom_Kennwert_1", "VerbrauchStrom_ZeitraumVon_2", "VerbrauchStrom_ZeitraumBis_2",
                           "VerbrauchStrom_Menge_2", "VerbrauchStrom_Kennwert_2", "VerbrauchStrom_ZeitraumVon_3",
                           "VerbrauchStrom_ZeitraumBis_3", "VerbrauchStrom_Menge_3", "VerbrauchStrom_Kennwert_3"}));
    EXPECT_EQ(electricity.first(), QStringLiteral("VerbrauchStrom_ZeitraumVon_1=01.01.02"));

    // The export format: four-digit years, no totals.
    set->SetbIsDenaReport(true);
    QStringList dena;
    set->pAddHeatingLines(dena);
    set->pAddElectricityLines(dena);
    EXPECT_EQ(dena.size(), 4 * 8 + 3 * 3);
    for (const QString &name : namesOf(dena)) {
        EXPECT_FALSE(name.startsWith(QStringLiteral("Verbrauch1_Kennwert_"))) << name.toStdString();
        EXPECT_FALSE(name.startsWith(QStringLiteral("VerbrauchStrom_Kennwert_"))) << name.toStdString();
    }
    EXPECT_TRUE(dena.contains(QStringLiteral("Verbrauch1_ZeitraumVon_1=01.01.2003")));
    EXPECT_TRUE(dena.contains(QStringLiteral("Verbrauch1_ZeitraumBis_4=31.12.2004")));
    EXPECT_TRUE(dena.contains(QStringLiteral("VerbrauchStrom_ZeitraumBis_3=31.12.2004")));

    QStringList dwelling;
    set->pAddHeatingLinesWG(dwelling);
    ASSERT_EQ(dwelling.size(), 4 * 9);
    EXPECT_EQ(dwelling.first(), QStringLiteral("Energieverbrauch_Energietraeger_1=Träger 1"));
    EXPECT_TRUE(dwelling.contains(QStringLiteral("Energieverbrauch_Zeitraum_von_1=01.01.2003")));
    EXPECT_TRUE(dwelling.contains(QStringLiteral("Energieverbrauch_Brennstoffmenge_1=10000")));
    EXPECT_TRUE(dwelling.contains(QStringLiteral("Energieverbrauch_Klimafaktor_1=1,20")));
    EXPECT_TRUE(dwelling.contains(QStringLiteral("Energieverbrauch_Kennwert_Heizung_1=120,0")));
    EXPECT_TRUE(namesOf(dwelling).contains(QStringLiteral("Energieverbrauch_Kennwert_4")));
}

// A billing period with a carrier that has no climate factor counts in no mean: the certificate's table, the
// dena lists and the certificate data file leave it out as the mean under them does (they listed it with
// "Klimafaktor 0,00" and its heating as 0 beside a mean taken without it). With no period left to count,
// a certificate would state 0 as measured: it names the missing factors.
TEST_F(ConsumptionReport, APeriodWithoutItsClimateFactorIsLeftOutOfEveryTableLikeOutOfTheMean)
{
    fillTwoPeriods();
    TQDConsumptionPersHeating *heating = survey->oGetHeating();
    const auto periodAt = [&](int p) { return qobject_cast<TQDConsumptionPerHeating *>(heating->oGetChild(p)); };
    // The second period's first carrier ("Träger 3") without its factor: no weather station gives one.
    qobject_cast<TQDConsumptionHeating *>(periodAt(1)->oGetChild(0))->SetbSetClimaticFactor(false);
    survey->pRecalculate();
    ASSERT_TRUE(periodAt(0)->bCountsInAverage());
    ASSERT_FALSE(periodAt(1)->bCountsInAverage());
    // The mean is the first period's: 10 000 kWh / 100 m² × 1,20 + 1 000 kWh / 100 m² × 1,00 = 130.
    EXPECT_EQ(heating->GetnCharacteristicHeating(), TKXCurrency(130.0));

    auto set = std::unique_ptr<TBADataSetConsumption, void (*)(TBADataSetConsumption *)>(
        kxCreate<TBADataSetConsumption>(), [](TBADataSetConsumption *s) { kxFree(s); });
    set->pSetObject(survey);
    QStringList report, dwelling, dena;
    set->pAddHeatingLines(report);
    set->pAddHeatingLinesWG(dwelling);
    set->SetbIsDenaReport(true);
    set->pAddHeatingLines(dena);
    QTemporaryDir dir;
    IniFile file(dir.filePath(QStringLiteral("dena.depa")), IniFile::Format::Windows1252);
    pWriteConsumptionSection(file, context);
    QStringList section;
    for (const QString &key : file.sectionKeys(QStringLiteral("Energieverbrauch")))
        section << key + QLatin1Char('=') + file.strReadString(QStringLiteral("Energieverbrauch"), key);
    const struct
    {
        const char *what;
        const QStringList &lines;
        const char *carrierKey, *factorKey, *heatingKey;
        QStringList heatingValues;
    } tables[] = {
        {"certificate", report, "Verbrauch1_Energietraeger_", "Verbrauch1_Klimafaktor_", "Verbrauch1_KennwertH_", {"120,0", "10,0"}},
        {"dena list", dena, "Verbrauch1_Energietraeger_", "Verbrauch1_Klimafaktor_", "Verbrauch1_KennwertH_", {"120,0", "10,0"}},
        {"dwelling's list", dwelling, "Energieverbrauch_Energietraeger_", "Energieverbrauch_Klimafaktor_",
         "Energieverbrauch_Kennwert_Heizung_", {"120,0", "10,0"}},
        {"data file", section, "Verbrauch1_Energietraeger_", "Verbrauch1_Klimafaktor_", "Verbrauch1_KennwertH_", {"120,00", "10,00"}},
    };
    for (const auto &t : tables) {
        SCOPED_TRACE(t.what);
        // "n:value" of each line of the key, in order.
        const auto valuesOf = [&](const char *key) {
            QStringList values;
            for (const QString &line : t.lines)
                if (line.startsWith(QLatin1String(key)))
                    values << line.section(QLatin1Char('='), 0, 0).mid(int(qstrlen(key))) + QLatin1Char(':')
                                  + line.section(QLatin1Char('='), 1);
            return values.join(QStringLiteral("; ")).toStdString();
        };
        EXPECT_EQ(valuesOf(t.carrierKey), "1:Träger 1; 2:Träger 2");
        EXPECT_EQ(valuesOf(t.factorKey), "1:1,20; 2:1,00");
        EXPECT_EQ(valuesOf(t.heatingKey), QStringLiteral("1:%1; 2:%2").arg(t.heatingValues[0], t.heatingValues[1]).toStdString());
    }

    // Neither period counts: the survey has its bills, not their factors.
    EXPECT_TRUE(missingConsumptionData(survey, true).isEmpty());
    for (TKXDBObject *child : periodAt(0)->children())
        qobject_cast<TQDConsumptionHeating *>(child)->SetbSetClimaticFactor(false);
    survey->pRecalculate();
    EXPECT_EQ(missingConsumptionData(survey, true),
              QStringList(QString::fromUtf8("Klimafaktoren der Abrechnungszeiträume auf „Verbrauchserfassung - Heizung/Wärme“")));
}

TEST_F(ConsumptionReport, FieldsComeFromTheSurveyItsContactsAndTheNumberedLines)
{
    fillTwoPeriods();
    auto *zones = listOf<TQDConsumptionSpecialZones>();
    auto *advices = listOf<TQDConsumptionUpgradingAdvices>();
    ASSERT_NE(zones, nullptr);
    ASSERT_NE(advices, nullptr);
    zones->OnAddChild(zones);
    qobject_cast<TKXBusinessObject *>(zones->oGetLastChild())->SetaName(QStringLiteral("Rechenzentrum"));
    advices->OnAddChild(advices);
    auto *advice = qobject_cast<TQDConsumptionUpgradingAdvice *>(advices->oGetLastChild());
    advice->SetaUpgradingPart(QStringLiteral("Dach"));
    advice->SetaUpgradingAdvice(QStringLiteral("Dämmung"));
    projectData()->SetaObjectCity(QStringLiteral("10115 Berlin"));
    TQDProcessor *processor = projectData()->oGetProcessor();
    processor->SetaPostCode(QStringLiteral("04109"));
    processor->SetaCity(QStringLiteral("Leipzig"));
    survey->SetiReason(3);

    auto *set = kxCreate<TBADataSetConsumption>();
    set->pSetObject(survey);
    ASSERT_FALSE(set->oObjects().isEmpty());
    EXPECT_TRUE(set->oObjects().constLast().bIsList);
    EXPECT_EQ(set->GetaCityOnly(), QString());
    set->pFill();

    struct Case
    {
        const char *field;
        const char *value;
    } const cases[] = {
        {"Verbrauch1_Menge_1", "10000"},
        {"Verbrauch1_Kennwert_1", "120,0"},
        {"Sonderzone_1", "Rechenzentrum"},
        {"Empfehlungen_Bau_Anlagenteil_1", "Dach"},
        {"Empfehlungen_Massnahmen_1", "Dämmung"},
        {"VerbrauchStrom_ZeitraumVon_2", "01.01.03"},
        {"aCityOnly", "10115 Berlin"},
        {"aAusstellerPLZandOrt", "04109 Leipzig"},
        {"aAusstellgrund_Vermietung", "0"},
        {"aAusstellgrund_Modernisierung", "1"},
        {"aAusstellgrund_Sonstiges", "0"},
        {"TQDConsumptionSurvey.iReason", "3"},
        {"TQDProcessor.aCity", "Leipzig"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<TKXField> field(set->oGetField(QString::fromUtf8(c.field)));
        EXPECT_TRUE(field->bValid) << c.field;
        EXPECT_EQ(field->vValue.toString(), QString::fromUtf8(c.value)) << c.field;
    }
    kxFree(set);
}

TEST_F(ConsumptionReport, FactoryRowsCarryTheSurveyAndItsScales)
{
    fillTwoPeriods();
    auto *factory = kxCreate<TQDReportObjectFactory>(context);

    TKXDataProvider *plain = factory->oGetDataProvider(QStringLiteral("Verbrauch"));
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(plain->iGetInstanceCount(), 1);
    auto *unfilled = qobject_cast<TBADataSetConsumption *>(
        plain->oGetInstance(0)->oDataSets.find(QStringLiteral("ConsumptionSurvey")));
    ASSERT_NE(unfilled, nullptr);
    EXPECT_EQ(unfilled->oGetSurvey(), survey);
    projectData()->SetaObjectCity(QStringLiteral("Musterstadt"));
    EXPECT_EQ(unfilled->GetaCityOnly(), QString());

    TKXDataProviderInstance *main = factory->oGetDataProvider(QStringLiteral("par13"))->oGetInstance(0);
    auto *filled = qobject_cast<TBADataSetConsumption *>(main->oDataSets.find(QStringLiteral("ConsumptionSurvey")));
    ASSERT_NE(filled, nullptr);
    EXPECT_EQ(filled->GetaCityOnly(), QStringLiteral("Musterstadt"));
    EXPECT_NE(main->oCharts.find(QStringLiteral("Consumption_strom")), nullptr);
    EXPECT_NE(main->oCharts.find(QStringLiteral("Consumption_heizung")), nullptr);

    TKXDataProvider *residential = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
    ASSERT_GE(residential->iGetInstanceCount(), 1);
    for (int k = 0; k < residential->iGetInstanceCount(); ++k) {
        TKXDataProviderInstance *instance = residential->oGetInstance(k);
        const bool first = k == 0;   // the main variant's instance
        EXPECT_EQ(instance->oDataSets.find(QStringLiteral("ConsumptionSurvey")) != nullptr, first) << k;
        EXPECT_EQ(instance->oCharts.find(QStringLiteral("Consumption_heizung")) != nullptr, first) << k;
        EXPECT_EQ(instance->oCharts.find(QStringLiteral("Consumption_strom")), nullptr) << k;
    }

    // The export's data set replaces the previous one and gives the lists in the export format.
    TBADataSetConsumption *first = oMakeExportConsumptionDataSet(*factory);
    QPointer<TBADataSetConsumption> firstPointer = first;
    TBADataSetConsumption *exported = oMakeExportConsumptionDataSet(*factory);
    EXPECT_TRUE(firstPointer.isNull());
    EXPECT_EQ(factory->oConsumptionDataSet.data(), exported);
    EXPECT_TRUE(exported->GetbIsDenaReport());
    struct ListCase
    {
        const char *name;
        int lines;
        bool known;
    } const lists[] = {{"Verbrauch_NWG", 4 * 8, true},   {"Verbrauch_WG", 4 * 9, true},
                       {"VerbrauchStrom_NWG", 3 * 3, true}, {"Sonderzonen", 0, true},
                       {"Modernisierungsempfehlungen", 0, true}, {"Zonen", 0, false}};
    for (const ListCase &c : lists) {
        bool known = false;
        EXPECT_EQ(consumptionExportList(*factory, QString::fromLatin1(c.name), &known).size(), c.lines) << c.name;
        EXPECT_EQ(known, c.known) << c.name;
    }
    kxFree(factory);
}

TEST_F(ConsumptionReport, ScalesShowTheSurveyAgainstItsBuildingType)
{
    fillTwoPeriods();
    TQDBuldingTypeBWZKs *types = survey->oGetBuildingTypes();
    ASSERT_NE(types, nullptr);
    TQDBuldingTypeBWZK *typeA = nullptr;
    for (TKXDBObject *child : types->children())
        if (auto *type = qobject_cast<TQDBuldingTypeBWZK *>(child); type && type->GetaBuildingType() == "A")
            typeA = type;
    ASSERT_NE(typeA, nullptr);
    survey->oGetAreas()->pSetBuildingType(typeA);

    struct Case
    {
        bool heating;
        const char *title;
        double value;
        double refValue;
        const char *refLabel;
    } const cases[] = {
        {true, "Consumption_heizung", survey->oGetHeating()->GetnCharacteristic().toDouble(), 100, "für Heizung und Warmwasser"},
        {false, "Consumption_strom", survey->oGetElectricity()->GetnCharacteristic().toDouble(), 20, "für Strom"},
    };
    EXPECT_GT(cases[0].value, 0);
    for (const Case &c : cases) {
        TQDChart_Consumption chart;
        chart.pSetSources(survey, c.heating);
        EXPECT_EQ(chart.aTitle, QString::fromLatin1(c.title));
        chart.pFill();
        ASSERT_TRUE(chart.oChart && chart.oChart->scale) << c.title;
        const BandScaleSettings &scale = *chart.oChart->scale;
        EXPECT_EQ(chart.oChart->width, 600);
        EXPECT_EQ(chart.oChart->height, 300);
        EXPECT_EQ(scale.arrowHeight, 60);
        EXPECT_EQ(scale.font.pointSize(), 10);
        EXPECT_TRUE(scale.consumption);
        EXPECT_DOUBLE_EQ(scale.value, c.value) << c.title;
        EXPECT_DOUBLE_EQ(scale.refValue, c.refValue) << c.title;
        EXPECT_EQ(scale.label, QStringLiteral("Dieses Gebäude"));
        EXPECT_EQ(scale.refLabel, QString::fromUtf8(c.refLabel));
        EXPECT_EQ(scale.unit, QStringLiteral("kWh/m²a"));
    }

    // Without survey: the scale is drawn empty, not in consumption mode.
    TQDChart_Consumption empty;
    empty.pSetSources(nullptr, true);
    empty.pFill();
    ASSERT_TRUE(empty.oChart && empty.oChart->scale);
    EXPECT_FALSE(empty.oChart->scale->consumption);
    EXPECT_EQ(empty.oChart->scale->value, 0);
    EXPECT_EQ(empty.oChart->scale->refLabel, QStringLiteral(":"));
}

} // namespace
