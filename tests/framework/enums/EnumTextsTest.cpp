// The display texts of the language database source against the registered enumeration classes.
#include "ClassRegistry.h"
#include "enums/KXEnumClassesBuilding.h"
#include "enums/LanguageFileEnumTexts.h"
#include "enums/TKXEnumObject.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QMetaEnum>
#include <QSet>

namespace {

const QString kLanguageFile = QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml");

class LanguageFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(source.bLoadFile(kLanguageFile)) << qPrintable(source.strGetError());
        ASSERT_EQ(source.languages(), QStringList({"DE", "EN"}));
    }

    // Every registered enumeration class but the base.
    static QList<const QMetaObject *> enumClasses()
    {
        QList<const QMetaObject *> classes;
        const QMetaObject *base = &TKXEnumObject::staticMetaObject;
        for (const QString &name : ClassRegistry::instance().classNames()) {
            const QMetaObject *meta = ClassRegistry::instance().find(name);
            if (meta != base && ClassRegistry::inheritsFrom(meta, base))
                classes.append(meta);
        }
        return classes;
    }

    QSet<int> ordinalsOf(const QString &className, int language)
    {
        source.SetiLanguage(language);
        QSet<int> ordinals;
        for (const KXEnumText &entry : *source.oGetEnumValues(className))
            ordinals.insert(entry.ordinal);
        return ordinals;
    }

    LanguageFileEnumTexts source;
};

TEST_F(LanguageFile, EveryClassHasDistinctTextsForEveryValueInEveryLanguage)
{
    const QList<const QMetaObject *> classes = enumClasses();
    ASSERT_GE(classes.size(), 198);
    for (const QMetaObject *meta : classes) {
        const QString className = QString::fromLatin1(meta->className());
        TKXEnumObject *object = qobject_cast<TKXEnumObject *>(ClassRegistry::create(meta));
        ASSERT_NE(object, nullptr) << qPrintable(className);
        const QMetaEnum values = object->metaEnum();
        kxFree(object);
        EXPECT_EQ(source.iGetBadEntryCount(className), 0) << qPrintable(className);
        for (int language = 0; language < source.languages().size(); ++language) {
            source.SetiLanguage(language);
            const KXEnumTexts texts = source.oGetEnumValues(className);
            const QString where = className + QLatin1Char('/') + source.strGetLanguageName();
            EXPECT_FALSE(texts->isEmpty()) << qPrintable(where) << ": no texts";
            QSet<QString> seen;
            QSet<int> ordinals;
            for (const KXEnumText &entry : *texts) {
                EXPECT_FALSE(entry.text.trimmed().isEmpty()) << qPrintable(where) << ": empty text of " << entry.ordinal;
                EXPECT_FALSE(seen.contains(entry.text.toLower()))
                    << qPrintable(where) << ": duplicate text " << qPrintable(entry.text);
                EXPECT_NE(values.valueToKey(entry.ordinal), nullptr)
                    << qPrintable(where) << ": text for ordinal " << entry.ordinal << " that the class does not know";
                seen.insert(entry.text.toLower());
                ordinals.insert(entry.ordinal);
            }
            for (int i = 0; i < values.keyCount(); ++i)
                EXPECT_TRUE(ordinals.contains(values.value(i)))
                    << qPrintable(where) << ": no text for " << values.key(i);
        }
    }
}

TEST_F(LanguageFile, EveryClassOfTheFileIsRegistered)
{
    EXPECT_FALSE(source.enumClassNames().isEmpty());
    for (const QString &className : source.enumClassNames())
        EXPECT_TRUE(ClassRegistry::instance().contains(className)) << qPrintable(className);
}

// The ordinals that the domain objects, pages and kernel transfers give a meaning.
struct UsedOrdinals
{
    const char *className;
    std::initializer_list<int> ordinals;
};

const UsedOrdinals kUsed[] = {
    {"TQDConstructionType", {0, 1, 2, 10, 11, 15, 20, 21, 22, 23, 50, 51, 55, 56}},
    {"TQDOrientations", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"TQDBCOrientations", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"TQDInclines", {0, 1, 2, 3, 4}},
    {"TQDSurfaceAlpha", {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    {"TQDThermalBridge", {0, 1, 2, 3, 4, 5, 6}},
    {"TQDAdjacentTo", {0, 1, 2, 3, 4, 5}},
    {"TQDConstructionWallCeiling", {0, 1, 2, 3, 4}},
    {"TQDGlazingGlazedBuffer", {0, 1, 2}},
    {"TQDPerimeterInsulation", {0, 1, 2}},
    {"TQDGlazing", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"TQDSunProtection", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    {"TQDShadingType", {0, 1, 2, 3}},
    {"TQDRoofLightDomeRefValue", {0, 5, 10, 15, 20, 25, 29}},
    {"TQDGroundType", {0, 1, 2, 3}},
    {"TQDLocation", {0, 1, 2, 3}},
    {"TKXShapeType", {0, 1, 2, 3, 4, 5, 6}},
    {"TKXVolumeType", {0, 1, 2, 3}},
    {"TQDGroundPlanType", {0, 1, 2, 3}},
    {"TQDRoofType", {0, 1, 2, 3}},
    {"TQDConstructionGroupType", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"TQDConstructionTypeSimple", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {"TQDBuildingType", {0, 1}},
    {"TQDBuildingTypesForSimplifiedCalculation", {0, 1, 2, 3, 4}},
    {"TQDConditioning", {0, 1, 2, 3}},
    {"TQDAirConditioning", {0, 1, 2, 3}},
    {"TQDCalculateCWirk", {0, 1, 2, 3}},
    {"TQDUserProfile", {1, 2, 10, 20, 33, 34, 35}},
    {"TQDMinExternalAirFlow", {0, 1}},
    {"TQDOccupancyDensity", {0, 1, 2}},
    {"TQDApproxDHWDemand", {1, 2, 10, 19, 20}},
    {"TQDDHWDemandBasedOn", {0, 1}},
    {"TQDVentilationType4108", {0, 1, 2}},
    {"TQDHumidificationRequirement", {0, 1, 2}},
    {"TQDVolumeFlow", {2}},
    {"TQDVolumeFlowUnit", {0, 1, 2}},
    {"TQDVentilationType", {0, 1, 2, 3, 6, 7}},
    {"TQDAirTightness", {1, 2, 3, 4}},
    {"TQDWindShieldClass", {0, 1, 2}},
    {"TQDLocatedInBuilding", {2}},
    {"TQDAirTransportMode", {0, 1, 2}},
    {"TQDCoverageVolumeFlow", {0, 1}},
    {"TQDGUIVentilationType", {0, 1, 2, 3}},
    {"TQDYearMonth", {0, 1}},
    {"TQDMonths", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"TQDRoomIndex", {0, 1}},
    {"TQDEmLevel", {0, 1, 2}},
    {"TQDArtificialLightingMode", {1, 2}},
    {"TQDArtificialCalculationMode", {0, 1, 2, 3}},
    {"TQDEnergySource", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"TKXEnergySourceCategory", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"TKXEnergySourceCalculation", {0, 2}},
    {"TQDEEUpgradingArea", {0, 2, 50, 63}},
    {"TKXResultUnits", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"TQDGenerationType", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16}},
    {"TQDBoilerType", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"TQDStandardLowTemperatureBoiler", {0, 1, 2}},
    {"TQDConsideringBoiler", {0, 1, 2, 3}},
    {"TQDBiomassBoiler", {0, 1, 2}},
    {"TQDCirculatoryWaterHeater", {0, 1, 2}},
    {"TQDMultiGeneratorPrinciple", {0, 1}},
    {"TQDAmbientType", {0, 1, 2, 3, 4}},
    {"TQDHeatPumpDrive", {0, 1, 2}},
    {"TQDDHWStorageType", {2}},
    {"TQDCoolingSystem", {0, 1}},
    {"TQDCompressionChiller", {0, 1, 2}},
    {"TQDChiller", {0, 1}},
    {"TQDCompressor", {0, 1, 2}},
    {"TQDChillerACSystem", {0, 1, 2, 3}},
    {"TQDChillerCompressorControlRoomACSystem", {0, 1, 2, 3}},
    {"TQDTypeWaterMoistener", {0, 1, 2}},
    {"TQDWaterMoistenerControlType", {0, 1, 2, 3}},
    {"TQDEmissionType", {0, 1, 2, 3, 4, 5, 6, 7}},
    {"TQDMediumType", {0, 1}},
    {"TQDEmissionElectricType", {0, 1}},
    {"TQDHallEmissionType", {0, 1, 2}},
    {"TQDNetworkType", {0, 1}},
    {"TQDDistributionType", {0}},
    {"TQDCirculation", {0, 1}},
    {"TQDReCoolingCircuit", {0, 1}},
    {"TQDTHHeatingGenerator", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13}},
    {"TQDTHGeneratorType", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
    {"TQDTHInstallationType", {0, 1, 2, 3}},
    {"TQDTHBoilerType", {0, 1, 2, 3}},
    {"TQDTHHeatingController", {6}},
    {"TQDTHHeatCircuitTemperature", {0, 1, 2}},
    {"TQDTHHeatingSysTemperature", {0, 1, 2, 3}},
    {"TQDTHHeatPumpTypeDHW", {0, 1, 2}},
    {"TQDTHDistributionType", {0, 1, 2}},
    {"TQDTHDHWStorageType", {0, 1, 2, 3, 4}},
    {"TQDTHSolarUsedFor", {1}},
    {"TQDTHVentilationGeneration", {0, 1, 2, 3}},
    {"TQDSPSummerClimateRegion", {0, 1, 2, 3}},
    {"TQDSPConstructionType", {0, 1, 2}},
    {"TKXWBHouseType", {0, 1, 2}},
    {"TKXWBRoof", {0, 1, 2, 3, 4}},
    {"TKXWBHousePlan", {0, 1, 2, 3, 4}},
    {"TKXWBHousePosition", {0, 1, 2}},
};

TEST_F(LanguageFile, TextsCoverTheOrdinalsTheModelUses)
{
    for (const UsedOrdinals &used : kUsed)
        for (int language = 0; language < 2; ++language) {
            const QSet<int> ordinals = ordinalsOf(QString::fromLatin1(used.className), language);
            for (int ordinal : used.ordinals)
                EXPECT_TRUE(ordinals.contains(ordinal)) << used.className << " lacks " << ordinal;
        }
}

TEST_F(LanguageFile, ListsThatPagesCutStillHoldWhatRemains)
{
    // The summer page deletes the fourth region, the window page the first orientation.
    const KXEnumTexts regions = source.oGetEnumValues("TQDSPSummerClimateRegion");
    ASSERT_EQ(regions->size(), 4);
    EXPECT_EQ(regions->at(0).ordinal, 0);
    EXPECT_EQ(regions->at(1).ordinal, 1);
    EXPECT_EQ(regions->at(2).ordinal, 2);
    const KXEnumTexts orientations = source.oGetEnumValues("TQDBCOrientations");
    ASSERT_FALSE(orientations->isEmpty());
    EXPECT_EQ(orientations->at(0).ordinal, 0);
    // The year results name their month children by list index.
    const KXEnumTexts months = source.oGetEnumValues("TQDMonths");
    ASSERT_EQ(months->size(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(months->at(i).ordinal, i);
    EXPECT_EQ(months->at(0).text, "Januar");
}

TEST_F(LanguageFile, ConstructionGroupTextsAreThoseTheAssistantCompares)
{
    const KXEnumTexts groups = source.oGetEnumValues("TQDConstructionGroupType");
    QHash<int, QString> text;
    for (const KXEnumText &entry : *groups)
        text.insert(entry.ordinal, entry.text);
    EXPECT_EQ(text.value(1), "Dach");
    EXPECT_EQ(text.value(2), QString::fromUtf8("oberste Geschoßdecke"));
    EXPECT_EQ(text.value(3), QString::fromUtf8("Außenwand"));
    EXPECT_EQ(text.value(4), "Bauteile gegen Erdreich");
    EXPECT_EQ(text.value(5), "Fenster");
    EXPECT_EQ(text.value(6), QString::fromUtf8("Rollladenkästen"));
    EXPECT_EQ(text.value(7), QString::fromUtf8("Aussentüren"));
}

TEST_F(LanguageFile, ALanguageSwitchReloadsTheReloadingClassesAndLeavesTheOthers)
{
    auto *reloads = kxCreate<TQDAirTransportMode>();
    auto *keeps = kxCreate<TQDVentilationType>();
    reloads->pSetLanguage(&source);
    keeps->pSetLanguage(&source);
    const QString germanKept = keeps->GetaValue();
    EXPECT_EQ(reloads->GetaValue(), "Standardwerte");
    source.SetiLanguage(1);
    EXPECT_EQ(reloads->GetaValue(), "standard values");
    EXPECT_EQ(keeps->GetaValue(), germanKept);
    EXPECT_EQ(keeps->GeteValue(), TQDVentilationType::kDefault);
    // A class bound after the switch gets the new language at once.
    auto *late = kxCreate<TQDVentilationType>();
    late->pSetLanguage(&source);
    EXPECT_NE(late->GetaValue(), germanKept);
    kxFree(late);
    kxFree(keeps);
    kxFree(reloads);
}

TEST(LanguageFileReading, SkipsEntriesWithoutANumberAndRefusesDocumentTypes)
{
    LanguageFileEnumTexts source;
    ASSERT_TRUE(source.bLoadData(R"(<?xml version="1.0"?>
<Travendix><Languages><DE><EnumValue>0</EnumValue><StringValue>Deutsch</StringValue><Ident>DE</Ident></DE>
<XX><StringValue>kaputt</StringValue></XX></Languages>
<Enums><TQDMonths><a><EnumValue>1</EnumValue><DE>Februar</DE></a><b><EnumValue>x</EnumValue><DE>kaputt</DE></b>
<c><EnumValue>0</EnumValue></c></TQDMonths></Enums></Travendix>)"));
    EXPECT_EQ(source.languages(), QStringList({"DE"}));
    const KXEnumTexts months = source.oGetEnumValues("TQDMonths");
    ASSERT_EQ(months->size(), 2);
    EXPECT_EQ(months->at(0).text, "Februar");
    EXPECT_EQ(months->at(1).text, "") << "a missing text of the language reads empty";
    EXPECT_EQ(source.iGetBadEntryCount("TQDMonths"), 1);
    EXPECT_TRUE(source.oGetEnumValues("TQDUnknown")->isEmpty());

    EXPECT_FALSE(source.bLoadData(R"(<?xml version="1.0"?><!DOCTYPE t [<!ENTITY e SYSTEM "file:///etc/passwd">]>
<Travendix><Enums><TQDMonths><a><EnumValue>0</EnumValue><DE>&e;</DE></a></TQDMonths></Enums></Travendix>)"));
    EXPECT_FALSE(source.bLoadData("<Travendix><Enums>"));
    EXPECT_FALSE(source.strGetError().isEmpty());
}

} // namespace
