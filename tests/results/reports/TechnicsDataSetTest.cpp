#include "ClassRegistry.h"
#include "ReportClasses.h"
#include "RtfText.h"
#include "SampleProject.h"
#include "TBADataSetTechnics18599.h"
#include "TestOutput.h"
#include "TKXField.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDTechnic.h"
#include "TQDTechnicHelperGUHeatingDHW.h"
#include "TBADataSetWBTHGUHeatingDHW.h"


#include <gtest/gtest.h>

#include <memory>

namespace {

QString tableOf(const TKXBADataSet &set, const QString &name, bool *valid = nullptr)
{
    const std::unique_ptr<TKXField> field(set.oGetField(name));
    if (valid)
        *valid = field->bValid;
    return field->aText;
}

const QStringList kTables{QStringLiteral("Tabelle_GU_heating"), QStringLiteral("Tabelle_GU_dhw"),
                          QStringLiteral("Tabelle_GU_cooling"), QStringLiteral("Tabelle_GU_RLT"),
                          QStringLiteral("Tabelle_TK")};

class TechnicSum : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerReportClasses(ClassRegistry::instance());
        building = sample.currentBuilding();
        technic = building->oGetChildOfClass<TQDTechnic>(true);
        ASSERT_NE(technic, nullptr);
    }
    SampleProject sample;
    TQDBuilding *building = nullptr;
    TQDTechnic *technic = nullptr;
};

TEST_F(TechnicSum, HeatingTableHoldsTheUnitsThenFourGridsPerCircuit)
{
    auto *circuits = technic->oGetChildOfClass<TQDCircuits>(true);
    ASSERT_NE(circuits, nullptr);
    auto *second = circuits->AddCircuitOfClass(QStringLiteral("TQDCircuitsHeat"), QStringLiteral("TQDCircuitHeat"));
    ASSERT_NE(second, nullptr);
    second->SetaName(QStringLiteral("Heizkreis Nord"));

    TBADataSetTechnics18599 set;
    set.pSetObject(technic);
    const QString table = tableOf(set, QStringLiteral("Tabelle_GU_heating"));
    EXPECT_TRUE(table.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(table.count(QStringLiteral("{\\rtf1")), 1 + 2 * 4);
    EXPECT_TRUE(table.endsWith(QStringLiteral("}")));
    EXPECT_FALSE(table.endsWith(QStringLiteral("}}}")));
    for (const QString &name : kTables)
        EXPECT_FALSE(name != QStringLiteral("Tabelle_TK") && tableOf(set, name).isEmpty()) << name.toStdString();

    keepFile(QStringLiteral("Tabelle_GU_heating.rtf"), table.toLatin1());
    const auto text = rtfAsText(table);
    if (!text)
        GTEST_SKIP() << "unrtf is not installed";
    qsizetype at = 0;
    for (const char *heading : {"Name(Erzeugung)", "Name(Verteilkreise)", "Name(Rohrleitungen)", "Name(Pumpen)",
                                "Name(Übergaben)", "Name(Verteilkreise)"}) {
        const qsizetype found = text->indexOf(QString::fromUtf8(heading), at);
        EXPECT_GE(found, at) << heading << "\n" << text->toStdString();
        at = found < 0 ? at : found + 1;
    }
    EXPECT_TRUE(text->contains(QStringLiteral("Heizung")));
    EXPECT_TRUE(text->contains(QStringLiteral("Heizkreis Nord")));
}

TEST_F(TechnicSum, ATechnicWithoutUnitsOrCircuitsAnswersEveryTableEmpty)
{
    for (TKXDBObject *technicOrNone : {static_cast<TKXDBObject *>(nullptr),
                                       static_cast<TKXDBObject *>(sample.context()->oCreate<TQDCircuits>(QString(), nullptr))}) {
        TBADataSetTechnics18599 set;
        set.pSetObject(technicOrNone);
        EXPECT_EQ(set.FoTables.count(), 0);
        for (const QString &name : kTables) {
            bool valid = false;
            EXPECT_TRUE(tableOf(set, name, &valid).isEmpty()) << name.toStdString();
            EXPECT_TRUE(valid) << name.toStdString();
        }
    }
}

TEST_F(TechnicSum, TechnicCircuitTableIsMadeOnlyWithTechnicCircuits)
{
    TBADataSetTechnics18599 set;
    set.pSetObject(technic);
    bool present = false;
    for (int k = 0; k < set.FoTables.count(); ++k)
        present = present || set.FoTables.name(k) == QStringLiteral("Tabelle_TK");
    EXPECT_TRUE(present);   // the sample has technic circuits, none of them filled: an empty table
    EXPECT_TRUE(tableOf(set, QStringLiteral("Tabelle_TK")).isEmpty());
}

} // namespace

namespace {

TEST(CombinedInstallation, TablesFollowThePartsTheInstallationHas)
{
    registerReportClasses(ClassRegistry::instance());
    SampleProject sample;
    auto *installation = sample.context()->oCreate<TQDTechnicHelperGUHeatingDHW>(QString(), nullptr);
    ASSERT_NE(installation, nullptr);
    installation->SetaManufactorer(QStringLiteral("Kesselbau Nord"));
    installation->SetbStorageAvailable(true);
    installation->SetbAdditionalSolarHeating(false);
    installation->SeteInstallationType(3);

    TBADataSetWBTHGUHeatingDHW set;
    set.pSetObject(installation);
    QStringList names;
    for (int k = 0; k < set.FoTables.count(); ++k)
        names << set.FoTables.name(k);
    EXPECT_EQ(names.mid(0, 2), (QStringList{QStringLiteral("TabelleAnlage"), QStringLiteral("TabelleSpeicher")}));
    EXPECT_FALSE(names.contains(QStringLiteral("TabelleSolar")));
    EXPECT_FALSE(names.contains(QStringLiteral("TabelleHeizungsverteilung")));
    const QString anlage = tableOf(set, QStringLiteral("TabelleAnlage"));
    EXPECT_TRUE(anlage.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_FALSE(anlage.endsWith(QStringLiteral("}}")));   // no closing brace of its own
    if (const auto text = rtfAsText(anlage))
        EXPECT_TRUE(text->contains(QStringLiteral("Kesselbau Nord")));

    // Installation kind 1 has both distributions and an emission, with solar support too.
    installation->SeteInstallationType(1);
    installation->SetbAdditionalSolarHeating(true);
    installation->SetbWithCirculation(true);
    set.pSetObject(installation);
    names.clear();
    for (const auto &[name, rows] : TBADataSetWBTHGUHeatingDHW::oTables(installation))
        names << name;
    EXPECT_EQ(names, (QStringList{QStringLiteral("TabelleAnlage"), QStringLiteral("TabelleSolar"),
                                  QStringLiteral("TabelleSpeicher"), QStringLiteral("TabelleHeizungsverteilung"),
                                  QStringLiteral("TabelleWarmwasserverteilung"),
                                  QStringLiteral("TabelleHeizungsuebergabe")}));
    EXPECT_EQ(TBADataSetWBTHGUHeatingDHW::oTables(installation)[4].second[1].property, QStringLiteral("bWithCirculation"));
    EXPECT_EQ(TBADataSetWBTHGUHeatingDHW::oTables(installation)[5].second[1].property,
              QStringLiteral("nEmissionFactorHeating"));
    if (const auto text = rtfAsText(tableOf(set, QStringLiteral("TabelleWarmwasserverteilung")))) {
        EXPECT_TRUE(text->contains(QStringLiteral("Verteilleitungen Warmwasser")));
        EXPECT_TRUE(text->contains(QStringLiteral("ja")));
    }
}

} // namespace
