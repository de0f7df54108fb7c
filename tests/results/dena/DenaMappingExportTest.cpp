#include "DenaEnvironment.h"
#include "DenaTestEnvironment.h"
#include "DenaMappingExport.h"
#include "IniFile.h"
#include "ScriptedDialogs.h"
#include "TKXField.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QHash>
#include <QTemporaryDir>

namespace {

const QByteArray kJpeg = QByteArray::fromHex("ffd8ffe000104a46494600010100000100010000ffd9");
const QByteArray kPng = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
const QString kMapping = QStringLiteral(KX_TEST_DATA_DIR "/dena/mapping-sample.dena");

std::unique_ptr<TKXField> answer(const QVariant &value, bool picture = false)
{
    auto field = std::make_unique<TKXField>();
    field->bValid = true;
    field->vValue = value;
    field->bIsPicture = picture;
    return field;
}

// A data layer of fixed answers: the provider's by request (with its ";"), the consumption data set's by
// field name; every request asked is recorded.
class DenaMappingExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        env = std::make_unique<DenaTestEnvironment>(dir.path() + QStringLiteral("/DENA"), QDate(2012, 2, 29));
        provider = {{"Object.aA_NGF;", 1234.56},        {"Object.aText;", QStringLiteral("1234,56")},
                    {"Object.bFlag;", QStringLiteral("TRUE")}, {"Object.bNo;", QStringLiteral("nein")},
                    {"Object.bYes;", QStringLiteral("Ja")},    {"Object.bOff;", QStringLiteral("False")},
                    {"Object.aNaN;", QStringLiteral("NAN")},   {"Object.aWord;", QStringLiteral("Büro")},
                    {"Object.aLocation;", QStringLiteral("Köln")}, {"Object.aCityOnly;", QStringLiteral("Bonn")}};
    }
    DenaFieldSource source(bool withConsumption = false)
    {
        DenaFieldSource s;
        s.providerField = [this](const QString &request, int width, int height) -> std::unique_ptr<TKXField> {
            asked.append(QStringLiteral("%1 %2x%3").arg(request).arg(width).arg(height));
            if (request == QLatin1String("Object.oObjectPicture1;"))
                return answer(QStringLiteral("picture"), true);
            return provider.contains(request) ? answer(provider.value(request)) : nullptr;
        };
        if (withConsumption)
            s.consumptionField = [](const QString &name) {
                return name == QLatin1String("Object.aA_NGF") ? answer(QStringLiteral("99,99")) : nullptr;
            };
        s.listLines = [](const QString &list) {
            if (list != QLatin1String("Zonen"))
                return QStringList();
            return QStringList{"Gebaeudezone_1=Büro", "GebaeudezoneFlaeche_1=400", "Gebaeudezone_1=doppelt",
                               "GebaeudezoneAnteil_1=40"};
        };
        s.programVersion = QStringLiteral("1.4.0.18");
        s.kernelVersion = QStringLiteral("Kernel 2.3.1.1234567");
        return s;
    }
    QString dataPath() const { return dir.path() + QStringLiteral("/DENA/epass_new.depa"); }

    QTemporaryDir dir;
    QHash<QString, QVariant> provider;
    QStringList asked;
    std::unique_ptr<DenaTestEnvironment> env;
    ScriptedDialogs dialogs;
};

TEST_F(DenaMappingExportTest, AMappingValueIsAnsweredByTheDataLayerOrWrittenAsItStands)
{
    const DenaMappingExport plain(source());
    const struct
    {
        const char *value, *written;
    } cases[] = {
        {"Object.aA_NGF<f>1</f>", "1234,6"},     // a number, rounded to the decimals, decimal comma
        {"Object.aText<F>1</F>", "1234,6"},      // a number text; the markers in any case
        {"Object.aA_NGF<f>0</f>", "1235"},
        {"Object.aA_NGF", "1234,56"},            // without decimals the answer's own text
        {"Object.bFlag", "1"},
        {"Object.bYes", "1"},
        {"Object.bNo", "0"},
        {"Object.bOff<f>2</f>", "0"},
        {"Object.aNaN<f>2</f>", "NAN"},
        {"Object.aWord<f>1</f>", "Büro"},         // no number: its text
        {"2.0.4", "2.0.4"},                       // a literal nobody answers
        {"Object.oObjectPicture1", "Object.oObjectPicture1"},   // a picture is no value
        {"PROGRAMVERSION", "1.4.0.18"},
        {"KERNELVERSION", "1234567"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(plain.strEvaluateDenaField(QString::fromUtf8(c.value)), QString::fromUtf8(c.written)) << c.value;
    EXPECT_TRUE(asked.contains("Object.aA_NGF; 600x400"));

    // The consumption data set answers first; the provider only what it leaves.
    const DenaMappingExport withConsumption(source(true));
    EXPECT_EQ(withConsumption.strEvaluateDenaField("Object.aA_NGF<f>1</f>"), "100,0");
    EXPECT_EQ(withConsumption.strEvaluateDenaField("Object.bFlag"), "1");
}

// On 29 February 2012: valid until 28 February 2022. Sections and lines in the mapping's order, a name given
// twice written once at its first place with the later value, the zone lines in the section that asks for them.
TEST_F(DenaMappingExportTest, TheDataFileFollowsTheMappingWithItsFixedKeys)
{
    writeTestFile(dir.path() + "/DENA/Image1.jpg", kJpeg);   // from an earlier export
    DenaMappingExport exporter(source());
    ASSERT_TRUE(exporter.bCreateDenaExport(kMapping, kPng));
    EXPECT_EQ(env->opened, QStringList{dataPath()});
    EXPECT_FALSE(QFile::exists(dir.path() + "/DENA/Image1.jpg"));   // a PNG is not exported

    const QByteArray bytes = readTestFile(dataPath());
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    const QString text = IniFile::decodeWindows1252(bytes).remove('\r');
    EXPECT_EQ(text, QString::fromUtf8("[Evaluierung]\nTyp_Applikation=NWG-Druck\nVersion_Interface=2.0.4\n"
                                      "Software=1.4.0.18\nRechenkern=1234567\n\n"
                                      "[Allgemeine_Angaben]\nErstellungsdatum=29.02.2012\nGueltigBis=28.02.2022\n"
                                      "Nettogrundflaeche=1234,6\ngebaeudefoto_pfad=\nGebaeudezone_1=Büro\n"
                                      "GebaeudezoneFlaeche_1=400\nGebaeudezoneAnteil_1=40\nHauptnutzung=Bonn\n"));

    // A JPEG photo is written beside the file and named in it.
    ASSERT_TRUE(exporter.bCreateDenaExport(kMapping, kJpeg));
    EXPECT_EQ(readTestFile(dir.path() + "/DENA/Image1.jpg"), kJpeg);
    EXPECT_EQ(IniFile(dataPath(), IniFile::Format::Windows1252).strReadString("Allgemeine_Angaben", "Gebaeudefoto_Pfad"),
              QDir::toNativeSeparators(dir.path() + "/DENA/Image1.jpg"));
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(DenaMappingExportTest, AMissingMappingFileIsNamedAndNothingIsWrittenOrOpened)
{
    writeTestFile(dataPath(), "[Evaluierung]\r\n");
    DenaMappingExport exporter(source());
    EXPECT_FALSE(exporter.bCreateDenaExport(dir.path() + "/originals/bedarf_xx.dena", kJpeg));
    EXPECT_TRUE(env->opened.isEmpty());
    EXPECT_EQ(readTestFile(dataPath()), "[Evaluierung]\r\n");
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_TRUE(dialogs.last().content.endsWith("bedarf_xx.dena"));
}

} // namespace
