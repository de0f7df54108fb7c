/*
 * Imports survey files into a survey and checks what arrives in the project data, the areas, the
 * consumption periods and the message list. Each test writes its XML into a temporary directory,
 * passes the path to pImportSurveyFile and then reads the result through the getters. A readable
 * file returns true. A refused one throws EKXException and must leave the survey as it was. The
 * survey, the project data and the messages come from SurveyFixture, so within one test successive
 * imports work on the same objects.
 */
#include "SurveyFixture.h"

#include "EKXException.h"
#include "TQDContact.h"

#include <QTemporaryDir>

namespace {

// A survey file as the online survey delivers it.
const char *const kSurvey = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<data>
  <gruppe name="gebaeudedaten">
    <item name="gebaeude_ort" value=" 10115 Berlin "/>
    <item name="gebaeude_strasse" value="Am Ring 5"/>
    <item name="gebaeude_typ" value="Mehrfamilienhaus"/>
    <item name="gebaeude_baujahr" value="1965"/>
    <item name="gebaeude_baujahr_anlage" value="neunzehnhundert"/>
    <item name="gebaeude_nw" value="6"/>
    <item name="gebaeude_angf" value="150"/>
    %CELLAR%
    <item name="enev_grund" value="Modernisierung (Änderung/Erweiterung)"/>
  </gruppe>
  <gruppe name="kontaktdaten">
    <item name="name" value="Erika Muster"/>
    <item name="ort" value="20095 Hamburg"/>
    <item name="email" value="erika@example.org"/>
  </gruppe>
  <gruppe name="sonstiges"><item name="gebaeude_nw" value="99"/></gruppe>
  <gruppe><item name="gebaeude_nw" value="98"/></gruppe>
  <gruppe name="abrechnungszeitraum1">
    <item name="von1" value="01.01.2006"/>
    <item name="bis1" value="31.12.2006"/>
    <item name="menge1" value="1000,5"/>
    <item name="energietraeger1" value="Erdgas (m³)"/>
    <item name="menge_dhw1" value="0"/>
    <item name="leerstand1" value="kein"/>
  </gruppe>
  <gruppe name="abrechnungszeitraum2">
    <item name="von2" value="01.03.2007"/>
    <item name="bis2" value="29.02.2008"/>
    <item name="menge2" value="2000"/>
    <item name="energietraeger2" value="Torf (kg)"/>
    <item name="menge_dhw2" value="2500"/>
    <item name="bkwh2" value=""/>
  </gruppe>
</data>
)xml";

class SurveyImport : public SurveyFixture
{
protected:
    // The local QFile is closed by its destructor, so the bytes are on disk before the caller
    // opens the path. The check is EXPECT rather than ASSERT because a fatal assertion can only
    // stand in a function returning void.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The cellar item decides the area scale the import chooses: with it 5, without it 4. Both
    // tests share the remaining text, so a difference in the area comes from this item alone.
    QString surveyFile(bool cellar)
    {
        QByteArray text(kSurvey);
        text.replace("%CELLAR%", cellar ? R"(<item name="gebaeude_keller" value="Ja"/>)" : "");
        return write(QStringLiteral("erfassung.qvv"), text);
    }
    QTemporaryDir dir;
};

// Follows one complete file into all its targets. The pointers are asserted before use, because a
// failed qobject_cast or a missing child would otherwise crash the test instead of failing it.
TEST_F(SurveyImport, BuildingContactAndBillingPeriodsAreRead)
{
    ASSERT_TRUE(survey->pImportSurveyFile(surveyFile(true)));
    TQDProjectData *data = projectData();
    // " 10115 Berlin " has blanks on both ends and one inside: the outer ones are dropped, and the
    // inner one separates post code and city.
    EXPECT_EQ(data->GetaObjectPostCode(), QStringLiteral("10115"));
    EXPECT_EQ(data->GetaObjectCity(), QStringLiteral("Berlin"));
    EXPECT_EQ(data->GetaObjectStreet(), QStringLiteral("Am Ring 5"));
    EXPECT_EQ(data->GetaObjectName1(), QStringLiteral("Mehrfamilienhaus"));
    ASSERT_NE(survey->oGetWeatherStation(), nullptr);
    // The import sets no station itself in this file's data; the station follows from the post
    // code 10115.
    EXPECT_EQ(survey->oGetWeatherStation()->GetaName(), QStringLiteral("Teststation Mitte"));
    EXPECT_EQ(survey->GetiBuildingAge(), 1965);
    EXPECT_EQ(survey->GetiGeneratorAge(), 0);   // not a number: skipped
    EXPECT_EQ(survey->GetiApartments(), 6);     // other groups and groups without name are ignored
    EXPECT_EQ(survey->GetiReason(), 3);
    EXPECT_EQ(survey->oGetAreas()->GeteAreaScale(), 5);
    // Scale 5 turns the 150 m² of gebaeude_angf into 150 × 1,35 = 202,5.
    EXPECT_EQ(survey->oGetAreas()->GetnA_NGF(), TKXCurrency(202.5));
    EXPECT_TRUE(survey->GetaXML().contains(QStringLiteral("abrechnungszeitraum2")));

    TQDOwner *owner = data->oGetOwner();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(owner->GetaName1(), QStringLiteral("Erika Muster"));
    EXPECT_EQ(owner->GetaPostCode(), QStringLiteral("20095"));
    EXPECT_EQ(owner->GetaCity(), QStringLiteral("Hamburg"));
    EXPECT_EQ(owner->GetaEmail(), QStringLiteral("erika@example.org"));

    TQDConsumptionPersHeating *heating = survey->oGetHeating();
    // Each abrechnungszeitraum group gives one period, in the order of the file. The size is
    // asserted first because at(1) needs two children.
    ASSERT_EQ(heating->children().size(), 2);
    auto *p1 = qobject_cast<TQDConsumptionPerHeating *>(heating->children().at(0));
    auto *p2 = qobject_cast<TQDConsumptionPerHeating *>(heating->children().at(1));
    EXPECT_EQ(p1->GetiYear(), 2006);
    // The year is that of the first day: the period from 01.03.2007 to 29.02.2008 belongs to 2007.
    EXPECT_EQ(p2->GetiYear(), 2007);
    auto *c1 = qobject_cast<TQDConsumptionHeating *>(p1->oGetLastChild());
    auto *c2 = qobject_cast<TQDConsumptionHeating *>(p2->oGetLastChild());
    ASSERT_TRUE(c1 && c2);
    EXPECT_EQ(c1->GetdFrom(), QDate(2006, 1, 1));
    EXPECT_EQ(c1->GetdTo(), QDate(2006, 12, 31));
    // The file writes the decimal comma, so "1000,5" must arrive as 1000.5 and not as 1000 or
    // 10005.
    EXPECT_EQ(c1->GetnQuantityFuel(), TKXCurrency(1000.5));
    EXPECT_EQ(c1->GeteDHWConsider(), 1);    // "0": flat 18 % stays
    // "kein" is not a number, so the vacancy keeps its zero.
    EXPECT_EQ(p1->GetnVacancy(), TKXCurrency());
    ASSERT_NE(c1->GetoEnergySource(), nullptr);
    EXPECT_EQ(c1->GetoEnergySource()->GetaName(), QStringLiteral("Erdgas H"));
    EXPECT_TRUE(c1->GetbTemporalPurge());
    EXPECT_FALSE(c1->GetbkWh());
    // A hot water quantity above zero switches the determination to 4, the entered quantity. The
    // "0" of the first period does not.
    EXPECT_EQ(c2->GeteDHWConsider(), 4);
    EXPECT_EQ(c2->GetnQuantityDHW(), TKXCurrency(2500.0));
    EXPECT_EQ(c2->GetoEnergySource(), nullptr);   // a text outside the table: no carrier
    // Without a carrier the 2000 of fuel give no energy, so only the 2500 of hot water remain.
    EXPECT_EQ(c2->GetnQuantityEnergy(), TKXCurrency(2500.0));
    // The second period has an item bkwh2, the first has no bkwh1; the two flags differ
    // accordingly.
    EXPECT_TRUE(c2->GetbkWh());
}

// Scale 4 gives 150 × 1,2 = 180.
TEST_F(SurveyImport, WithoutCellarTheLivingAreaCountsOnePointTwo)
{
    ASSERT_TRUE(survey->pImportSurveyFile(surveyFile(false)));
    EXPECT_EQ(survey->oGetAreas()->GeteAreaScale(), 4);
    EXPECT_EQ(survey->oGetAreas()->GetnA_NGF(), TKXCurrency(180.0));
}

// The scale and the XML text are set to recognisable values beforehand, so that a partly applied
// import shows. They are not renewed between the cases: once a file has changed them, the cases
// after it fail as well, and the first one named is the cause.
TEST_F(SurveyImport, RefusedFilesChangeNothing)
{
    survey->oGetAreas()->SeteAreaScale(1);
    survey->SetaXML(QStringLiteral("vorher"));
    QByteArray huge(int(TQDConsumptionSurvey::kMaxFileSize) + 1, ' ');
    // Six bytes replace six, so the size stays one byte above kMaxFileSize while the content
    // begins with the accepted root element.
    huge.replace(0, 6, "<data>");
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString message;   // empty: the parser's message
    } const cases[] = {
        {"wrong-root.qvv", "<daten><gruppe name=\"gebaeudedaten\"/></daten>", TQDConsumptionSurvey::kInvalidFile},
        {"empty.qvv", "", TQDConsumptionSurvey::kInvalidFile},
        {"broken.qvv", "<data><gruppe name=\"gebaeudedaten\"></data>", QString()},
        {"entity.qvv", "<!DOCTYPE data [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><wrong>&x;</wrong>",
         TQDConsumptionSurvey::kInvalidFile},
        {"huge.qvv", huge, QString()},
    };
    for (const Case &c : cases) {
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        try {
            survey->pImportSurveyFile(path);
            // ADD_FAILURE does not leave the test, so the checks below still show what the
            // accepted file has changed.
            ADD_FAILURE() << c.name << " was taken";
        } catch (const EKXException &error) {
            // Only the part before the first carriage return is compared; whatever the exception
            // appends after it does not matter here.
            if (!c.message.isEmpty())
                EXPECT_EQ(error.message().section(QLatin1Char('\r'), 0, 0).toStdString(), c.message.toStdString()) << c.name;
        }
        EXPECT_EQ(survey->oGetAreas()->GeteAreaScale(), 1) << c.name;
        EXPECT_EQ(survey->GetaXML(), QStringLiteral("vorher")) << c.name;
        EXPECT_FALSE(survey->oGetHeating()->bHasChildren()) << c.name;
    }
}

TEST_F(SurveyImport, WindowsTextOfQvdFilesIsDecoded)
{
    // The header names ISO-8859-1, where 0x84 and 0x93 are control characters. The expected
    // quotation marks exist at these codes only in Windows-1252, so that is how the text must be
    // decoded. The literal is split after \x84 because a hex escape takes in all hex digits that
    // follow, and the A of Altbau is one. The elements are named g and i here, which shows that
    // the name attributes decide and not the element names.
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><data><g name=\"gebaeudedaten\">"
                       "<i name=\"gebaeude_strasse\" value=\"K\xFChlweg 3\"/><i name=\"gebaeude_typ\" value=\"\x84" "Altbau\x93\"/></g></data>";
    ASSERT_TRUE(survey->pImportSurveyFile(write(QStringLiteral("erfassung.qvd"), bytes)));
    EXPECT_EQ(projectData()->GetaObjectStreet(), QStringLiteral("Kühlweg 3"));
    EXPECT_EQ(projectData()->GetaObjectName1(), QStringLiteral("„Altbau“"));
}

} // namespace

// A quantity the survey gives in kg (or litres, cubic metres) of a carrier that counts in kWh becomes kWh by
// the calorific value the heating-cost ordinance publishes; a carrier with its own unit keeps the quantity;
// a text without carrier or without published value is reported, not guessed.
TEST_F(SurveyImport, QuantitiesInKgOfKWhCarriersBecomeKWhByThePublishedCalorificValue)
{
    // The text serves twice: it goes into the file as the carrier, and it is searched for in the
    // messages. A null carrier means that the entry must have no energy source.
    struct Case
    {
        const char *text;
        const char *quantity;
        double stored;
        bool kWh;
        const char *carrier;
        bool reported;
    };
    // The stored value is quantity times calorific value where kWh is true: 10,5 kg × 5,5 = 57,75.
    // "Kohle" is mapped to Braunkohle and therefore takes the same 5,5.
    const Case cases[] = {
        {"Flüssiggas (kg)", "100", 1300.0, true, "Flüssiggas", false},        // 13 kWh/kg
        {"Braunkohle (kg)", "200", 1100.0, true, "Braunkohle", false},        // 5,5 kWh/kg
        {"Kohle (kg)", "10,5", 57.75, true, "Braunkohle", false},
        {"Erdgas (m³)", "100", 100.0, false, "Erdgas H", false},             // the carrier counts in m³ itself
        {"Koks (kg)", "100", 100.0, false, "Koks", false},                    // likewise in kg
        {"Stadtgas (m³)", "100", 100.0, false, nullptr, true},               // no carrier in the master data
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        QByteArray text(R"xml(<?xml version="1.0" encoding="UTF-8"?>
<data>
  <gruppe name="abrechnungszeitraum1">
    <item name="von1" value="01.01.2006"/>
    <item name="bis1" value="31.12.2006"/>
    <item name="menge1" value="%QUANTITY%"/>
    <item name="energietraeger1" value="%CARRIER%"/>
  </gruppe>
</data>
)xml");
        text.replace("%QUANTITY%", c.quantity);
        text.replace("%CARRIER%", c.text);
        // Messages pile up over the cases, so the count taken here lets mid(before) pick out those
        // of this import.
        const qsizetype before = messages().size();
        // Every case uses the same file name. Opening for writing truncates the file, so nothing
        // of the previous case remains in it.
        ASSERT_TRUE(survey->pImportSurveyFile(write(QStringLiteral("menge.qvv"), text)));
        TQDConsumptionPersHeating *heating = survey->oGetHeating();
        // All cases import into one survey, so the newest period is taken as the last child and
        // not by a fixed index.
        auto *period = qobject_cast<TQDConsumptionPerHeating *>(heating->oGetLastChild());
        ASSERT_NE(period, nullptr);
        auto *entry = qobject_cast<TQDConsumptionHeating *>(period->oGetLastChild());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetnQuantityFuel(), TKXCurrency(c.stored));
        EXPECT_EQ(entry->GetbkWh(), c.kWh);
        if (c.carrier) {
            ASSERT_NE(entry->GetoEnergySource(), nullptr);
            EXPECT_EQ(entry->GetoEnergySource()->GetaName(), QString::fromUtf8(c.carrier));
        } else {
            EXPECT_EQ(entry->GetoEnergySource(), nullptr);
        }
        const QString posted = messages().mid(before).join(QLatin1Char('\n'));
        // Checked both ways: a reported text must appear, and a converted or unchanged quantity
        // must not be mentioned.
        EXPECT_EQ(posted.contains(QString::fromUtf8(c.text)), c.reported) << posted.toStdString();
    }
}
