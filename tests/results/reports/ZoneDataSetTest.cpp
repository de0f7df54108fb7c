#include "ClassRegistry.h"
#include "ReportClasses.h"
#include "ReportTexts.h"
#include "RtfText.h"
#include "SampleProject.h"
#include "TBADataSetZone.h"
#include "TestOutput.h"
#include "TKXField.h"
#include "TQDBuilding.h"
#include "TQDDHWDemand.h"
#include "TQDVentilation.h"
#include "TQDZone.h"


#include <gtest/gtest.h>

#include <memory>

namespace {

QStringList captionsOf(const QList<ReportTables::Row> &rows)
{
    QStringList captions;
    for (const ReportTables::Row &row : rows)
        captions << row.caption;
    return captions;
}

QString fieldText(const TKXBADataSet &set, const QString &name, bool *valid = nullptr)
{
    const std::unique_ptr<TKXField> field(set.oGetField(name));
    if (valid)
        *valid = field->bValid;
    return field->bIsTable ? field->aText : field->vValue.toString();
}

class ZoneDataSet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerReportClasses(ClassRegistry::instance());
        building = sample.currentBuilding();
        zone = SampleProject::zonesOf(building).first();
        ventilation = qobject_cast<TQDVentilation *>(zone->oGetVentilation());
        ASSERT_NE(ventilation, nullptr);
        zone->SetbFloorToGround(false);
        zone->SetbElevatedFloor(false);
        zone->SetbBasement(false);
    }
    void fill()
    {
        set.pSetZone(zone);
        set.pSetBuilding(building);
        set.pFill();
    }

    SampleProject sample;
    TQDBuilding *building = nullptr;
    TQDZone *zone = nullptr;
    TQDVentilation *ventilation = nullptr;
    TBADataSetZone set;
};

TEST_F(ZoneDataSet, GroundTableListsOnlyTheFloorsTheZoneHas)
{
    EXPECT_TRUE(TBADataSetZone::oGroundRows(zone).isEmpty());

    zone->SetbFloorToGround(true);
    zone->SetbFloorToGround_HasNoPerimeter(false);
    zone->SetbAdditionalEdgeInsulation(true);
    zone->SeteGroundEdgeInsulationOrientation(static_cast<KXEnums::QDGroundEdgeInsulationOrientation>(2));
    ASSERT_EQ(ReportTexts::iOrdinal(zone, "oGroundEdgeInsulationOrientation"), 2);
    const QStringList both = captionsOf(TBADataSetZone::oGroundRows(zone));
    const QStringList expected{
        QStringLiteral("Bodenplatte auf Erdreich"),
        QStringLiteral("Perimeter (Umfang) [m]:"),
        QStringLiteral("Dicke der Umfassungswände in Höhe Erdreichoberkante [m]:"),
        QStringLiteral("zusätzliche Randdämmung vorhanden [-]:"),
        QStringLiteral("Art der zusätzliche Randdämmung [-]:"),
        QStringLiteral("Breite der waagerechten Randdämmung [m]:"),
        QStringLiteral("Dicke der waagerechten Randdämmung [m]:"),
        QStringLiteral("Wärmedurchlasswiderstand der waagerechten Randdämmung [(m²K/W)]:"),
        QStringLiteral("Tiefe der senkrechten Randdämmung unterhalb Erdreichoberkante [m]:"),
        QStringLiteral("Dicke der senkrechten Randdämmung [m]:"),
        QStringLiteral("Wärmedurchlasswiderstand der senkrechten Randdämmung [(m²K/W)]:")};
    EXPECT_EQ(both, expected);
    const QList<ReportTables::Row> rows = TBADataSetZone::oGroundRows(zone);
    EXPECT_EQ(rows[7].digits, 3);
    EXPECT_EQ(rows[10].digits, 3);
    EXPECT_EQ(rows[10].property, QStringLiteral("nRn_vertical"));

    // Vertical only, no perimeter, then a basement below it.
    zone->SeteGroundEdgeInsulationOrientation(KXEnums::QDGroundEdgeInsulationOrientation::Vertical);
    zone->SetbFloorToGround_HasNoPerimeter(true);
    zone->SetbBasement(true);
    zone->SetbBasement_HasNoPerimeter(false);
    const QStringList vertical = captionsOf(TBADataSetZone::oGroundRows(zone));
    EXPECT_EQ(vertical.mid(4), (QStringList{QStringLiteral("Tiefe der senkrechten Randdämmung unterhalb Erdreichoberkante [m]:"),
                                            QStringLiteral("Dicke der senkrechten Randdämmung [m]:"),
                                            QStringLiteral("Wärmedurchlasswiderstand der senkrechten Randdämmung [(m²K/W)]:"),
                                            QStringLiteral("Keller"), QStringLiteral("Perimeter (Umfang) [m]:"),
                                            QStringLiteral("Dicke der Umfassungswände in Höhe Erdreichoberkante [m]:")}));
    EXPECT_FALSE(vertical.contains(QStringLiteral("Breite der waagerechten Randdämmung [m]:")));
}

TEST_F(ZoneDataSet, VentilationRowsFollowTheSettings)
{
    zone->SeteAirConditioning(KXEnums::QDAirConditioning::Without);
    const QStringList window = captionsOf(TBADataSetZone::oVentilationRows(ventilation));
    EXPECT_EQ(window.first(), QStringLiteral("Fensterlüftung"));
    EXPECT_FALSE(window.contains(QStringLiteral("Mechanische Lüftung")));
    ventilation->SetbAirTightnessMeasured(true);
    const QStringList measured = captionsOf(TBADataSetZone::oVentilationRows(ventilation));
    EXPECT_EQ(measured[4], QStringLiteral("Dichtheitsprüfung bereits erfolgt:"));
    EXPECT_FALSE(measured.contains(QStringLiteral("Einstufung der Gebäudedichtigkeit:")));

    zone->SeteAirConditioning(KXEnums::QDAirConditioning::VentilationOnly);
    const QString recoveryRate = QStringLiteral("Rückwärmzahl: [%]");
    const QString sfpIn = QStringLiteral("Zuluft - Leistung Ventilator p_sfp [kW/(m³/s)]:");
    const QString sfpOut = QStringLiteral("Abluft - Leistung Ventilator p_sfp [kW/(m³/s)]:");
    struct Case
    {
        KXEnums::QDTypeHeatRecovery recovery;
        KXEnums::QDAirTransportMode transport;
        bool hasRate;
        bool hasSfp;
    } cases[] = {
        {KXEnums::QDTypeHeatRecovery::Without, KXEnums::QDAirTransportMode::Standard, false, false},
        {KXEnums::QDTypeHeatRecovery::Rotary, KXEnums::QDAirTransportMode::Existing, true, true},
        {KXEnums::QDTypeHeatRecovery::PlateCrossFlow, KXEnums::QDAirTransportMode::Calculated, true, false},
    };
    for (const Case &c : cases) {
        ventilation->SeteTypeHeatRecovery(c.recovery);
        ventilation->SeteAirTransportMode(c.transport);
        const QStringList rows = captionsOf(TBADataSetZone::oVentilationRows(ventilation));
        SCOPED_TRACE(int(c.transport));
        EXPECT_TRUE(rows.contains(QStringLiteral("Mechanische Lüftung")));
        EXPECT_EQ(rows.contains(recoveryRate), c.hasRate);
        EXPECT_EQ(rows.contains(sfpIn), c.hasSfp);
        if (c.hasSfp)
            EXPECT_EQ(rows.indexOf(sfpOut), rows.indexOf(sfpIn) + 1);
        EXPECT_EQ(rows.contains(QStringLiteral("Zuluft - Auslegungsdruckverlust des gesamten Kanalnetzes  [Pa]:")),
                  c.transport == KXEnums::QDAirTransportMode::Calculated);
        EXPECT_EQ(rows.last(), QStringLiteral("Winter - Zulufttemperatur im Auslegungsfall [°C]:"));
    }
}

TEST_F(ZoneDataSet, FillsTextsAndTablesAndPrintsThemAsRtf)
{
    zone->SetbZoneConditioned(true);
    zone->SeteAirConditioning(KXEnums::QDAirConditioning::VentilationOnly);
    ventilation->SeteAirTransportMode(KXEnums::QDAirTransportMode::Existing);
    zone->SetbBasement(true);
    set.aDataSetName = QStringLiteral("2");
    fill();

    EXPECT_EQ(fieldText(set, QStringLiteral("aID")), QStringLiteral("2"));
    EXPECT_TRUE(fieldText(set, QStringLiteral("aConditioningType")).startsWith(QStringLiteral("statische Systeme: ")));
    EXPECT_TRUE(fieldText(set, QStringLiteral("aConditioningType"))
                    .endsWith(QStringLiteral("  RLT Systeme: ") + ReportTexts::strEnumText(zone, "oAirConditioning")));
    EXPECT_FALSE(ReportTexts::strEnumText(zone, "oAirConditioning").isEmpty());
    zone->SetbZoneConditioned(false);
    EXPECT_EQ(fieldText(set, QStringLiteral("aConditioningType")), ReportTexts::strEnumText(zone, "oUnconditionedZoneType"));
    EXPECT_EQ(set.GetaEnumModeThermalBridge(), ReportTexts::strEnumText(zone, "oThermalBridge"));
    EXPECT_FALSE(set.GetaEnumModeThermalBridge().isEmpty());
    EXPECT_FALSE(set.GetaEnumModeCalculateOperatingDays().isEmpty());

    // The search list: the usage profile before the zone.
    ASSERT_EQ(set.oObjects().size(), 2);
    EXPECT_EQ(set.oObjects()[1].object, zone);

    const QString table = fieldText(set, QStringLiteral("Tabelle_Ventilation"));
    EXPECT_TRUE(table.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_TRUE(table.endsWith(QStringLiteral("}}")));
    keepFile(QStringLiteral("Tabelle_Ventilation.rtf"), table.toLatin1());
    if (const auto text = rtfAsText(table)) {
        for (const char *shown : {"Fensterlüftung", "Mechanische Lüftung", "Zuluft - Leistung Ventilator p_sfp"})
            EXPECT_TRUE(text->contains(QString::fromUtf8(shown))) << shown << "\n" << text->toStdString();
    }
    const QString ground = fieldText(set, QStringLiteral("Tabelle_GebToGround"));
    if (const auto text = rtfAsText(ground))
        EXPECT_TRUE(text->contains(QStringLiteral("Keller")));

    // Without a ventilation: valid and empty.
    kxFree(ventilation);
    ASSERT_EQ(zone->oGetVentilation(), nullptr);
    fill();
    bool valid = false;
    EXPECT_TRUE(fieldText(set, QStringLiteral("Tabelle_Ventilation"), &valid).isEmpty());
    EXPECT_TRUE(valid);
}

TEST_F(ZoneDataSet, ProportionIsTheZoneShareOfTheBuildingArea)
{
    set.pSetZone(zone);   // no building: no share
    EXPECT_TRUE(fieldText(set, QStringLiteral("aProportion")).isEmpty());
    fill();
    zone->SetnA_NGF(TKXCurrency(500.0));
    // As a calculation of the zones returns the building's area.
    building->pSetKernelSizes(TKXCurrency(2000.0), TKXCurrency(1.0), TKXCurrency(1.0), TKXCurrency(1.0));
    EXPECT_EQ(fieldText(set, QStringLiteral("aProportion")), QStringLiteral("25,00"));
}

TEST_F(ZoneDataSet, DHWDemandNamesItsCoveringZoneOrSaysItIsCoveredHere)
{
    TKXDBObject *demands = zone->oGetDHWDemands();
    ASSERT_NE(demands, nullptr);
    demands->OnAddChild(nullptr);
    auto *demand = qobject_cast<TQDDHWDemand *>(demands->children().last());
    ASSERT_NE(demand, nullptr);
    TBADataSetDHWDemand own;
    own.pSetObject(demand);
    EXPECT_EQ(own.GetaDHWDemandCoverdZone(), QStringLiteral("Bedarf wird in dieser Zone gedeckt"));
    EXPECT_FALSE(own.GetaDemandBasedOn().isEmpty());

    TQDZone *office = SampleProject::zonesOf(building).last();
    ASSERT_NE(office, zone);
    office->SetaName(QStringLiteral("Büro"));
    demand->SetaDHWDemandCoveredZoneGUID(office->GetaGUID());
    ASSERT_EQ(demand->oGetCoveringZone(), office);
    TBADataSetDHWDemand covered;
    covered.pSetObject(demand);
    EXPECT_EQ(covered.GetaDHWDemandCoverdZone(), QStringLiteral("Büro"));
}

} // namespace
