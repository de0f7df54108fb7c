#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "TQDProjectContainer.h"
#include "TXMLProjectDB18599.h"
#include "TEncryption.h"
#include "../framework/TestFiles.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using testfiles::runTool;

namespace {

const QString kPassword = QStringLiteral("A7C3E1F0-5B2D-4E8A-9C6F-1D2E3F4A5B6C");

// Stands in for the language object: every constant reads as "<name>".
QString bracketed(const QString &name)
{
    return '<' + name + '>';
}

struct NodeValue
{
    const char *path;
    const char *value;
};

// Every value of a new project's skeleton at its node path (V = Variants,Variant1,Building).
const NodeValue kSkeleton[] = {
    {"Administration,ProjectDataName,aBuildVersion", "2.2.0.184"},
    {"Administration,ProjectDataName,eProjectType", "4"},
    {"Administration,ProjectDataName,aName", "<TQDProjectGeneral>"},
    {"Administration,ProjectDataName,iID", "0"},
    {"ProjectData,ObjectData,aName", "<TQDProjectData>"},
    {"ProjectData,ObjectData,iID", "0"},
    {"ProjectData,Architect,iID", "0"},
    {"ProjectData,Owner,iID", "0"},
    {"ProjectData,Processors,Processor1,aName", "<Processor>"},
    {"ProjectData,Processors,Processor1,iID", "0"},
    {"Variants,aName", "Variants"},
    {"Variants,iID", "1"},
    {"Variants,iMaxChildID", "1"},
    {"Variants,Variant1,aName", "<StandardVariantName>"},
    {"Variants,Variant1,bCertificationMode", "true"},
    {"Variants,Variant1,iID", "1"},
    {"V,aName", "<TQDBuilding>"},
    {"V,iID", "1"},
    {"V,Zones,aName", "<TQDZones>"},
    {"V,Zones,iMaxChildID", "1"},
    {"V,Zones,Zone1,Condition,aName", "<ZoneName>1"},
    {"V,Zones,Zone1,Condition,iID", "1"},
    {"V,Zones,Zone1,Ventilation,aName", "<TQDVentilation>"},
    {"V,Zones,Zone1,LighteningDomains,aName", "<TQDLightening>"},
    {"V,Zones,Zone1,LighteningDomains,Domain1,aName", "<TQDLighteningDomain> 1"},
    {"V,Zones,Zone1,LighteningDomains,Domain1,Lightening,Parameters,bVisible", "true"},
    {"V,Zones,Zone1,LighteningDomains,Domain1,Lightening,Artificial,Artificial1,aName",
     "<TQDLighteningArtificialLight> 1"},
    {"V,Zones,Zone1,LighteningDomains,Domain1,ConstructionDirs,aName", "Folders"},
    {"V,Zones,Zone1,LighteningDomains,Domain1,ConstructionDirs,ElementDir1,aName", "<TQDConstructionElementDir> 1"},
    {"V,Zones,Zone1,LighteningDomains,Domain1,ConstructionDirs,ElementDir1,iMaxChildID", "1"},
    {"V,Technics,aName", "<TQDTechnic>"},
    {"V,Technics,iID", "0"},
    {"V,Results,aName", "<TQDBuildingResults>"},
    {"V,Results,iID", "0"},
    {"V,Technics,Circuits,aName", "<TQDCircuits>"},
    {"V,Technics,Circuits,Heating,aName", "<TQDCircuitsHeat>"},
    {"V,Technics,Circuits,DomesticHotWater,aName", "<TQDCircuitsDHW>"},
    {"V,Technics,Circuits,Cooling,aName", "<TQDCircuitsCold>"},
    {"V,Technics,Circuits,ColdAir,aName", "<TQDCircuitsColdAir>"},
    {"V,Technics,Circuits,HeatAir,aName", "<TQDCircuitsHeatAir>"},
    {"V,Technics,Circuits,HeatAir,iID", "0"},
    {"V,Technics,CircuitsTechnic,aName", "<TQDCircuitsTechnic>"},
    {"V,Technics,CircuitsTechnic,CircuitsHeatWaterChiller,aName", "<TQDCircuitsHeatWaterChiller>"},
    {"V,Technics,CircuitsTechnic,CircuitsHeatWaterAC,aName", "<TQDCircuitsHeatWaterAC>"},
    {"V,Technics,CircuitsTechnic,CircuitsColdWaterAC,aName", "<TQDCircuitsColdWaterAC>"},
    {"V,Technics,GenerationUnits,aName", "<TQDGenerationUnits>"},
    {"V,Technics,GenerationUnits,Heating,aName", "<TQDGUsHeating>"},
    {"V,Technics,GenerationUnits,DomesticHotWater,aName", "<TQDGUsDHW>"},
    {"V,Technics,GenerationUnits,Cooling,aName", "<TQDGUsCooling>"},
    {"V,Technics,GenerationUnits,ACS,aName", "<TQDGUsACS>"},
    {"V,Technics,GenerationUnits,ACS,iID", "0"},
};

// The skeleton is laid out by the model's classes: their registration hands it to the document.
void registerSkeletonClasses()
{
    registerModelClasses(ClassRegistry::instance());
}

QString expand(const char *path)
{
    QString p = QString::fromLatin1(path);
    if (p.startsWith("V,"))
        p.replace(0, 1, "Variants,Variant1,Building");
    return p;
}

} // namespace

TEST(TXMLProjectDB18599, NewDocumentHoldsTheSkeletonAtItsNodePaths)
{
    registerSkeletonClasses();
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    auto *db = kxCreate<TXMLProjectDB18599>(nullptr, 4, bracketed, &stream);
    for (const NodeValue &node : kSkeleton)
        EXPECT_EQ(db->strReadValue(expand(node.path)), QString::fromUtf8(node.value)) << node.path;

    const QRegularExpression guid("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$");
    QStringList guids;
    for (const char *path : {"Variants", "V,Zones", "V,Zones,Zone1,Condition", "V,Zones,Zone1,Ventilation",
                             "V,Zones,Zone1,LighteningDomains", "V,Zones,Zone1,LighteningDomains,Domain1",
                             "V,Zones,Zone1,LighteningDomains,Domain1,Lightening,Artificial,Artificial1",
                             "V,Zones,Zone1,LighteningDomains,Domain1,ConstructionDirs",
                             "V,Zones,Zone1,LighteningDomains,Domain1,ConstructionDirs,ElementDir1"}) {
        const QString value = db->strReadValue(expand(path) + ",aGUID");
        EXPECT_TRUE(guid.match(value).hasMatch()) << path << " " << value.toStdString();
        EXPECT_FALSE(guids.contains(value));
        guids << value;
    }

    QStringList top, technics;
    db->pReadNames("", top);
    db->pReadNames("Variants,Variant1,Building,Technics", technics);
    EXPECT_EQ(top, QStringList({"Variants", "ProjectData", "Administration"}));
    EXPECT_EQ(technics, QStringList({"aName", "iID", "Circuits", "CircuitsTechnic", "GenerationUnits"}));
    db->Free();
}

TEST(TXMLProjectDB18599, WithoutLanguageANewDocumentIsOnlyTheRoot)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    auto *db = kxCreate<TXMLProjectDB18599>(nullptr, 1, nullptr, &stream);
    QStringList top;
    db->pReadNames("", top);
    EXPECT_TRUE(top.isEmpty());
    db->Free();
}

TEST(TXMLProjectDB18599, ZipFromAnotherToolOpensAsAProject)
{
    QTemporaryDir dir;
    const QString fileName = dir.path() + "/Altbau.qve";
    ASSERT_TRUE(QFile::copy(KX_TEST_DATA_DIR "/container/plain-project.zip", fileName));
    auto *container = kxCreate<TQDProjectContainer>(fileName, kPassword, false);
    auto *db = kxCreate<TXMLProjectDB18599>(nullptr, 1, bracketed, container->oGetProjectStream());
    EXPECT_EQ(db->strReadValue("ProjectData,ObjectData,aName"), "Altbau");
    EXPECT_EQ(container->oGetReportStream("Energieausweis", false)->data(), "%PDF-1.4 stand-in\n");
    db->Free();
    container->Free();
}

TEST(TXMLProjectDB18599, SavedProjectOpensAgainAndItsArchivePassesTheTools)
{
    registerSkeletonClasses();
    QTemporaryDir dir;
    const QString fileName = dir.path() + "/Neubau.qve";
    auto *container = kxCreate<TQDProjectContainer>(fileName, kPassword, true);
    auto *db = kxCreate<TXMLProjectDB18599>(nullptr, 5, bracketed, container->oGetProjectStream());
    db->bWriteValue("ProjectData,ObjectData,aName", "Bürogebäude Süd");
    db->pSave();
    container->pSaveProjectContainer(false);
    db->Free();
    container->Free();

    QString output;
    EXPECT_EQ(runTool("unzip", {"-t", fileName + ".dec"}, &output), 0) << output.toStdString();
    QByteArray plain;
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_EQ(TEncryption::decipher(kPassword, file.readAll(), plain), CipherFailure::None);
    QFile dec(fileName + ".dec");
    ASSERT_TRUE(dec.open(QIODevice::ReadOnly));
    EXPECT_EQ(plain, dec.readAll());

    // The document as stored in the archive is well-formed XML.
    ASSERT_EQ(runTool("unzip", {"-o", "-q", fileName + ".dec", "-d", dir.path() + "/x"}, &output), 0)
        << output.toStdString();
    const QString document = dir.path() + "/x/Project\\StandardProject.halvek";
    ASSERT_TRUE(QFile::exists(document));
    EXPECT_EQ(runTool("xmllint", {"--noout", "--nonet", document}, &output), 0) << output.toStdString();

    container = kxCreate<TQDProjectContainer>(fileName, kPassword, false);
    db = kxCreate<TXMLProjectDB18599>(nullptr, 5, bracketed, container->oGetProjectStream());
    EXPECT_EQ(db->strReadValue("ProjectData,ObjectData,aName"), "Bürogebäude Süd");
    EXPECT_EQ(db->strReadValue("Administration,ProjectDataName,eProjectType"), "5");
    db->Free();
    container->Free();
}
