// The XML export of a calculated building: well-formed for xmllint, holding the monthly results.
#include "KernelTestSupport.h"
#include "Serialiser.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <sstream>

using namespace din18599;

namespace {

// The process id in the name keeps two test runs on one machine from writing to the same file, and
// the suffix separates the files within a run. Only the path is built here; the calling test
// creates the file and removes it at its end.
std::filesystem::path tempFile(const char *name)
{
    return std::filesystem::temp_directory_path() /
           (std::string("kx-kernel-") + std::to_string(::getpid()) + "-" + name);
}

// The value is the raw status of std::system, so compare it with 0 only: any other value can mean
// a failed check or a shell that found no xmllint. The options go into the command unquoted so
// that they can hold several arguments, which leaves the quoting of paths in them to the caller.
int xmllint(const std::filesystem::path &file, const std::string &options = "--noout")
{
    const std::string command = "xmllint --nonet " + options + " '" + file.string() + "' > /dev/null 2>&1";
    return std::system(command.c_str());
}

// Binary mode keeps the bytes as written, which the comparison with toXml relies on. A file that
// cannot be opened gives an empty string, not an error.
std::string readAll(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(Serialiser, ExportIsWellFormedAndHoldsMonthlyResults)
{
    if (std::system("xmllint --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xmllint is not installed";
    kxtest::RecordingCalculator k;
    // The name holds the XML special characters, a control character that XML 1.0 forbids and the
    // byte 0xFF, which cannot occur in valid UTF-8.
    BuildingModel building("B1", "Büro <Süd> & \"Nord\"\x01\xff");
    kxtest::OfficeBox::build(building);
    k.calculator.calculate(building);

    const std::filesystem::path xml = tempFile("model.xml");
    const std::filesystem::path soap = tempFile("model.soap");
    Serialiser serialiser;
    ASSERT_TRUE(serialiser.writeXml(xml, building));
    ASSERT_TRUE(serialiser.writeSoap(soap, building));
    EXPECT_EQ(xmllint(xml), 0);
    EXPECT_EQ(xmllint(soap), 0);
    // A successful write must leave no temporary neighbour of the target behind.
    EXPECT_FALSE(std::filesystem::exists(xml.string() + ".tmp"));

    // The heating balance of January, as the result templates will select it.
    const std::filesystem::path query = tempFile("query.txt");
    // Matching by local-name() works without registering the namespace of the export. A path that
    // finds no node makes string() empty, and std::stod then throws, so a renamed element or
    // attribute fails the test.
    const std::string xpath =
        "string(//*[local-name()='element'][@kind='Zone']/*[local-name()='zoneResults']/*[local-name()='balance']"
        "[@kind='heating']/*[local-name()='month'][@index='1'][@dayType='all']/@result)";
    // The expression contains single quotes, so the shell gets it in double quotes.
    const std::string command = "xmllint --nonet --xpath \"" + xpath + "\" '" + xml.string() + "' > '" + query.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const double january = std::stod(readAll(query));
    // The export counts months from 1 and the array from 0: index 1 is months[0].
    EXPECT_NEAR(january, building.zone("Z1")->results().heatingBalance.months[0].result, 1e-6);

    const std::string text = readAll(xml);
    // Control characters are dropped and broken UTF-8 is replaced: the file stays well-formed.
    EXPECT_NE(text.find("Büro &lt;Süd&gt; &amp; &quot;Nord&quot;\xEF\xBF\xBD\""), std::string::npos);
    EXPECT_NE(text.find("kind=\"cooling\""), std::string::npos);
    EXPECT_NE(text.find("<iterations count=\""), std::string::npos);
    EXPECT_NE(text.find("2.1.11"), std::string::npos);
    // Both ways of exporting must give the same bytes for an unchanged building, so content that
    // varies from call to call, such as a time stamp, would break this.
    EXPECT_EQ(serialiser.toXml(building), text);

    std::filesystem::remove(xml);
    std::filesystem::remove(soap);
    std::filesystem::remove(query);
}

TEST(Serialiser, ValidatesAgainstTheDocumentedSchema)
{
    // The schema is found relative to the source data folder, so the test needs the source tree
    // and is skipped without it.
    const std::filesystem::path schema = std::filesystem::path(KX_SOURCE_DATA_DIR) / ".." / "docs" / "din18599" / "kernel-model.xsd";
    if (std::system("xmllint --version > /dev/null 2>&1") != 0 || !std::filesystem::exists(schema))
        GTEST_SKIP() << "xmllint or the schema is missing";
    kxtest::RecordingCalculator k;
    BuildingModel building("B1", "Büro");
    Zone *zone = kxtest::OfficeBox::build(building);
    // Lighting, hot water and air handling results are part of the export.
    KernelElement *domain = zone->createLightingDomain("L1", "Bereich");
    domain->setNumber("area", 100.0);
    KernelElement *demand = zone->createDhwDemand("D1", "Duschen");
    demand->setNumber("demandPerPerson", 500.0);
    demand->setNumber("persons", 20.0);
    zone->ventilation().setType(VentilationType::SupplyExhaustPartial);
    building.createGenerationUnit(ElementKind::HeatingUnit, "U1")->createChild(ElementKind::Boiler, "G1")->setText("carrier", "gas");
    building.createCarrier("gas", "Erdgas", 1, 1.1, 1.1, 1.11);
    building.createCircuit(ElementKind::HeatingCircuit, "C1")->createChild(ElementKind::RadiatorEmission, "E1");
    building.setEmissionZoneShare("E1", zone->id(), 1.0);
    // The link closes the chain from unit U1 over circuit C1 and emission E1 to the zone. It lets
    // the zone's heating need reach the unit, whose result is asserted to be above zero below.
    building.link("U1", "C1", 1.0);
    k.calculator.calculate(building);
    // The plant blocks of the unit and the circuit are exported with the building's results.
    ASSERT_GT(building.plantResults("U1").heating.room.f, 0.0);
    const std::filesystem::path xml = tempFile("schema.xml");
    ASSERT_TRUE(Serialiser().writeXml(xml, building));
    // Passed options replace the default ones, so --noout has to be repeated.
    EXPECT_EQ(xmllint(xml, "--noout --schema '" + schema.string() + "'"), 0);
    const std::string text = readAll(xml);
    // Validation alone does not tell which results were written, so these texts prove that the
    // parts filled above are in the file. The streamed part names the missing one.
    for (const char *part : {"key=\"result.installedPower\"", "key=\"result.need\"", "name=\"usage.fanEnergy\"",
                             "name=\"heatingCoil\"", "name=\"unconditionedTemperature\"", "hasResults=\"true\"",
                             "<plant id=\"U1\"", "<plant id=\"C1\"", "energySourceId=\"gas\""})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    std::filesystem::remove(xml);
}

TEST(Serialiser, UnwritableTargetFails)
{
    BuildingModel building("B1");
    // The missing folder makes the write fail. The failure has to come back as false, since an
    // exception would end the test as failed.
    EXPECT_FALSE(Serialiser().writeXml("/nonexistent-folder/model.xml", building));
}
