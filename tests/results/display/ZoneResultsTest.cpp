// The detailed results of a zone: the cases and views a zone offers, the templates and kernel texts of the
// views, the per-area reading of the tree and the thirteen zone templates on the sample project's zones.
#include "KernelResultReader.h"
#include "SampleProject.h"
#include "Serialiser.h"
#include "TestOutput.h"
#include "TQDLighteningDomain.h"
#include "TQDXSLTContainer.h"
#include "TQDZone.h"
#include "TXMLTree.h"
#include "Zone.h"
#include "ResultTreeFill.h"
#include "ZoneResultViews.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace ZoneResultViews;

namespace {

SampleProject &sample()
{
    static SampleProject *project = new SampleProject();
    return *project;
}

TQDZone *firstZone()
{
    return SampleProject::zonesOf(sample().currentBuilding()).value(0);
}

// Sets a zone's conditioning for the length of a scope and puts the old values back afterwards.
class Conditioning
{
public:
    Conditioning(TQDZone *zone, KXEnums::QDConditioning bySystems, KXEnums::QDAirConditioning byAir)
        : m_zone(zone), m_systems(zone->GeteConditioningByStaticSystems()), m_air(zone->GeteAirConditioning())
    {
        zone->SeteConditioningByStaticSystems(bySystems);
        zone->SeteAirConditioning(byAir);
    }
    ~Conditioning()
    {
        m_zone->SeteConditioningByStaticSystems(m_systems);
        m_zone->SeteAirConditioning(m_air);
    }

private:
    TQDZone *m_zone;
    KXEnums::QDConditioning m_systems;
    KXEnums::QDAirConditioning m_air;
};

QStringList domainNames(const TQDZone *zone)
{
    QStringList names;
    for (const TKXDBObject *child : zone->oGetLightening()->children())
        if (const auto *domain = qobject_cast<const TQDLighteningDomain *>(child))
            names << domain->GetaName();
    return names;
}

class ShippedZoneTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        templates = kxCreate<TQDXSLTContainer>();
        templates->SetTemplateFolder(QStringLiteral(KX_BINARY_DIR "/Tree"));
    }
    void TearDown() override { kxFree(templates); }
    TQDXSLTContainer *templates = nullptr;
};

// A zone document of the kernel with air handling results, as the serialiser writes it (the sample's zones
// are ventilated through windows only, so the kernel gives them none).
QString airHandlingDocument()
{
    din18599::Zone zone("zone-air", "Lüftungszone");
    din18599::AirHandlingResult &air = zone.results().airHandling;
    air.hasResults = true;
    air.supplyFlow = 1200;
    air.exhaustFlow = 1100;
    air.maxHeatingLoad = 14.5;
    air.maxCoolingLoad = 9.25;
    air.hoursOperation = 2750;
    air.hoursHeating = 1500;
    air.hoursCooling = 600;
    air.hoursSteam = 300;
    air.hoursHeatRecovery = 1400;
    std::array<double, 12> coil{};
    for (int m = 0; m < 12; ++m) {
        air.supplyTemperature.add(m, 18 + m % 3);
        air.heating.add(m, 100.0 * (12 - m));
        air.cooling.add(m, 40.0 * m);
        air.humidification.add(m, m < 3 ? 55.5 : 0);
        air.fanEnergy.add(m, 210);
        coil[std::size_t(m)] = 80.0 * (12 - m);
    }
    air.usageDayValues["heatingCoil"] = coil;
    air.nonUsageDayValues["heatingCoil"] = coil;
    air.supplyTemperature.year /= 12;
    return KernelResultReader::strXmlText(din18599::Serialiser().zoneAirHandlingXml(zone));
}

struct MonthRow
{
    QString name;
    int years = 0;
    int months = 0;
    int numbers = 0;
    double year = 0;
};

// The rows of a display document that hold an annual value and months, with what they hold.
QList<MonthRow> monthRows(const QString &display)
{
    QList<MonthRow> rows;
    QXmlStreamReader reader(display);
    int depth = 0;
    int rowDepth = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.attributes().value(QStringLiteral("elementtype")) == QStringLiteral("AnnualAndMonthly")) {
                rows.append({reader.name().toString()});
                rowDepth = depth;
            } else if (rowDepth > 0 && (reader.name() == QStringLiteral("Jahreswert") || reader.name() == QStringLiteral("Monat"))) {
                const bool year = reader.name() == QStringLiteral("Jahreswert");
                bool number = false;
                const double value = reader.readElementText().toDouble(&number);
                --depth;
                if (year)
                    rows.last().year = value;
                (year ? rows.last().years : rows.last().months) += 1;
                rows.last().numbers += number ? 1 : 0;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == rowDepth)
                rowDepth = -1;
            --depth;
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return rows;
}

} // namespace

TEST(ZoneResultCases, TheCasesFollowHowTheZoneIsConditioned)
{
    using C = KXEnums::QDConditioning;
    using A = KXEnums::QDAirConditioning;
    struct Case
    {
        const char *what;
        C systems;
        A air;
        QStringList cases;
        QStringList heatingViews;
    };
    const QStringList heated{kMonthly, kDaily, kPlant};
    const Case table[] = {
        {"heated by static systems", C::Heated, A::Without, {kHeating, kLighting}, heated},
        {"heated and ventilated only", C::Heated, A::VentilationOnly, {kHeating, kLighting}, heated},
        {"heated and cooled by systems", C::HeatedAndCooled, A::Without, {kHeating, kCooling, kLighting}, heated},
        {"heated by air", C::Without, A::Heating, {kHeating, kLighting, kAirHandling}, heated},
        {"heated and cooled by air", C::Without, A::HeatingCooling, {kHeating, kCooling, kLighting, kAirHandling}, heated},
        {"unconditioned", C::Without, A::Without, {kHeating, kLighting}, {kUnheated}},
    };
    TQDZone *zone = firstZone();
    ASSERT_NE(zone, nullptr);
    for (const Case &c : table) {
        Conditioning scope(zone, c.systems, c.air);
        EXPECT_EQ(cases(zone), c.cases) << c.what;
        EXPECT_EQ(views(zone, kHeating), c.heatingViews) << c.what;
        if (c.cases.contains(kCooling))
            EXPECT_EQ(views(zone, kCooling), QStringList({kMonthly, kDaily})) << c.what;
        if (c.cases.contains(kAirHandling))
            EXPECT_EQ(views(zone, kAirHandling), QStringList({kAirHeating, kAirCooling, kAirSteam})) << c.what;
    }
}

TEST(ZoneResultCases, LightingOffersOneViewPerDomainNamedByTheDomain)
{
    TQDZone *zone = firstZone();
    const QStringList names = domainNames(zone);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(views(zone, kLighting), names);
    // Each view reads its own domain of the kernel; past the last domain there is nothing.
    sample().pCalculate();
    for (int i = 0; i < names.size(); ++i) {
        const QString xml = strKernelXml(zone, kLighting, names.at(i), i);
        EXPECT_TRUE(xml.contains(QStringLiteral("kind=\"LightingDomain\""))) << i;
        EXPECT_TRUE(xml.contains(QStringLiteral("name=\"%1\"").arg(names.at(i)))) << i;
    }
    EXPECT_TRUE(strKernelXml(zone, kLighting, QString(), int(names.size())).isEmpty());
    EXPECT_TRUE(strKernelXml(nullptr, kHeating, kMonthly, 0).isEmpty());
}

TEST(ZoneResultCases, ASelectionIsKeptWhenOfferedAndOtherwiseTheFirstEntry)
{
    struct Case
    {
        QStringList entries;
        QString previous;
        QString chosen;
    };
    const Case table[] = {
        {{kHeating, kCooling, kLighting}, kCooling, kCooling},
        {{kHeating, kLighting}, kCooling, kHeating},
        {{kHeating, kLighting}, QString(), kHeating},
        {{}, kCooling, QString()},
    };
    for (const Case &c : table)
        EXPECT_EQ(strReselect(c.entries, c.previous), c.chosen) << c.previous.toStdString();
}

TEST(ZoneResultCases, EveryViewHasItsTemplate)
{
    struct Case
    {
        QString caseText;
        QString view;
        const char *templateName;
    };
    const Case table[] = {
        {kHeating, kMonthly, "18599_Zone_NetEnergy_Heating"},
        {kHeating, kDaily, "18599_Zone_NetEnergy_Heating_daily"},
        {kHeating, kPlant, "18599_Zone_P5HeatingResults"},
        {kHeating, kUnheated, "18599_Zone_NetEnergy_Unheated"},
        {kHeating, kBalancingTemperature, "P2ResultsBalancingTemperaturesHeating"},
        {kCooling, kMonthly, "18599_Zone_NetEnergy_Cooling"},
        {kCooling, kDaily, "18599_Zone_NetEnergy_Cooling_daily"},
        {kCooling, kUnheated, "18599_Zone_NetEnergy_Unheated"},
        {kCooling, kBalancingTemperature, "P2ResultsBalancingTemperaturesCooling"},
        {kLighting, QStringLiteral("Büro"), "P4ResultsLightingDomainXML"},
        {kAirHandling, kAirHeating, "P3ResultsHeating"},
        {kAirHandling, kAirCooling, "P3ResultsCooling"},
        {kAirHandling, kAirSteam, "P3ResultsSteam"},
        {kResidential, kOverview, "ZoneResultsOverview_total"},
        {kCooling, kPlant, ""},
        {kAirHandling, kMonthly, ""},
        {QStringLiteral("Sonstiges"), kMonthly, ""},
    };
    for (const Case &c : table)
        EXPECT_EQ(strTemplateName(c.caseText, c.view), QString::fromUtf8(c.templateName))
            << c.caseText.toStdString() << " / " << c.view.toStdString();
}

TEST(ZoneResultPerArea, NumbersInEnergyUnitsAreDividedByTheFloorArea)
{
    struct Case
    {
        const char *what;
        QString text;
        int column;
        QString unitAnnual;
        QString unitMonthly;
        double area;
        QString shown;
    };
    const QString mth = QStringLiteral("kWh/mth");
    const QString day = QStringLiteral("kWh/d");
    const QString year = QStringLiteral("kWh/a");
    const Case table[] = {
        {"monthly value", QStringLiteral("1000,00"), 3, year, mth, 200, QStringLiteral("5,00")},
        {"December", QStringLiteral("1000,00"), 14, year, mth, 200, QStringLiteral("5,00")},
        {"daily value", QStringLiteral("30,00"), 7, year, day, 200, QStringLiteral("0,15")},
        {"annual value", QStringLiteral("12000,00"), 1, year, mth, 200, QStringLiteral("60,00")},
        {"monthly unit cell", mth, 15, year, mth, 200, QStringLiteral("kWh/m²mth")},
        {"annual unit cell", year, 2, year, mth, 200, QStringLiteral("kWh/m²a")},
        {"daily unit cell", day, 15, year, day, 200, QStringLiteral("kWh/m²d")},
        {"a name", QStringLiteral("Nutzwärmebedarf"), 0, year, mth, 200, QStringLiteral("Nutzwärmebedarf")},
        {"a text in a month", QStringLiteral("Büro"), 3, year, mth, 200, QStringLiteral("Büro")},
        {"no value", QStringLiteral("-"), 1, year, mth, 200, QStringLiteral("-")},
        {"temperatures", QStringLiteral("20,00"), 3, QStringLiteral("°C"), QStringLiteral("°C"), 200, QStringLiteral("20,00")},
        {"annual column of a monthly unit", QStringLiteral("1000,00"), 1, mth, mth, 200, QStringLiteral("1000,00")},
        {"month columns of an annual unit only", QStringLiteral("1000,00"), 3, year, QString(), 200, QStringLiteral("1000,00")},
        {"the unit column is no value", QStringLiteral("1000,00"), 2, year, mth, 200, QStringLiteral("1000,00")},
        {"a zone of 0 m²", QStringLiteral("1000,00"), 3, year, mth, 0, QStringLiteral("1000,00")},
        {"a unit of a zone of 0 m²", mth, 15, year, mth, 0, mth},
    };
    for (const Case &c : table)
        EXPECT_EQ(strPerArea(c.text, c.column, c.unitAnnual, c.unitMonthly, c.area), c.shown) << c.what;
}

TEST(ZoneResultPerArea, TheTreeShowsTheHandlersTextAndKeepsItsDocument)
{
    TXMLTree tree;
    tree.SetColumns({QStringLiteral("Bezeichner"), QStringLiteral("Wert"), QStringLiteral("Einheit"),
                     QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mrz"), QStringLiteral("Apr"),
                     QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                     QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez"),
                     QStringLiteral("Einheit")});
    tree.SetValueColumn(1);
    tree.SetiUnitColumn(2);
    tree.SetiMonthlyUnitColumn(15);
    tree.SetiSymbolColumn(-1);
    QString months;
    for (int m = 0; m < 12; ++m)
        months += QStringLiteral("<Monat>1000</Monat>");
    const QString xml = QStringLiteral("<Zone><Q_h elementtype=\"AnnualAndMonthly\" unit_annual=\"kWh/a\" "
                                       "unit_monthly=\"kWh/mth\"><Monthly><Jahreswert>12000</Jahreswert>%1</Monthly>"
                                       "</Q_h></Zone>")
                            .arg(months);
    tree.SetXml(xml);
    tree.pFullExpand();
    const QModelIndex row = tree.indexOfPath(QStringLiteral("Zone/Q_h"));
    ASSERT_TRUE(row.isValid());
    const QString before = tree.GetXml();
    bool perArea = true;
    tree.SetOnGetCellText([&perArea](_xmlNode *node, int column, QString &text) {
        if (perArea)
            text = strPerArea(text, column, TXMLTree::strNodeAttribute(node, QStringLiteral("unit_annual")),
                              TXMLTree::strNodeAttribute(node, QStringLiteral("unit_monthly")), 200);
    });
    EXPECT_EQ(tree.strCellText(row, 1), QStringLiteral("60,00"));
    EXPECT_EQ(tree.strCellText(row, 2), QStringLiteral("kWh/m²a"));
    EXPECT_EQ(tree.strCellText(row, 3), QStringLiteral("5,00"));
    EXPECT_EQ(tree.strCellText(row, 15), QStringLiteral("kWh/m²mth"));
    EXPECT_EQ(tree.data(row.siblingAtColumn(3)).toString(), QStringLiteral("5,00"));
    EXPECT_TRUE(tree.strContentToText(QLatin1Char('\t')).contains(QStringLiteral("60,00\tkWh/m²a\t5,00")));
    EXPECT_EQ(tree.GetXml(), before);
    perArea = false;
    tree.pRefreshTexts();
    EXPECT_EQ(tree.strCellText(row, 3), QStringLiteral("1000,00"));
}

TEST_F(ShippedZoneTemplates, EveryTemplateGivesThroughTheProgramWhatXsltprocGivesAndFullMonthRows)
{
    sample().pCalculate();
    TQDZone *zone = firstZone();
    const QString domain = domainNames(zone).value(0);
    struct Case
    {
        const char *templateName;
        QString input;
        int monthRows; // at least this many rows with a year and twelve months
    };
    const QString element = strKernelXml(zone, kHeating, kMonthly, 0);
    const QString balances = strKernelXml(zone, kHeating, kBalancingTemperature, 0);
    const QString air = airHandlingDocument();
    const Case table[] = {
        {"18599_Zone_NetEnergy_Heating", element, 14},
        {"18599_Zone_NetEnergy_Heating_daily", element, 22},
        {"18599_Zone_P5HeatingResults", element, 7},
        {"18599_Zone_NetEnergy_Unheated", element, 11},
        {"P2ResultsBalancingTemperaturesHeating", balances, 3},
        {"18599_Zone_NetEnergy_Cooling", element, 14},
        {"18599_Zone_NetEnergy_Cooling_daily", element, 22},
        {"P2ResultsBalancingTemperaturesCooling", balances, 3},
        {"P3ResultsHeating", air, 5},
        {"P3ResultsCooling", air, 5},
        {"P3ResultsSteam", air, 2},
        {"P4ResultsLightingDomainXML", strKernelXml(zone, kLighting, domain, 0), 1},
        {"ZoneResultsOverview_total", element, 0},
    };
    const QString xsltproc = QStandardPaths::findExecutable(QStringLiteral("xsltproc"));
    for (const Case &c : table) {
        const QString name = QString::fromUtf8(c.templateName);
        SCOPED_TRACE(c.templateName);
        ASSERT_FALSE(c.input.isEmpty());
        const QString inputFile = QDir(testOutputDir()).filePath(name + QStringLiteral("-input.xml"));
        {
            QFile file(inputFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.input.toUtf8());
        }
        const std::optional<QString> display = ResultTreeFill::oTransform(c.input, name, templates);
        ASSERT_TRUE(display.has_value());
        ASSERT_FALSE(display->isEmpty());
        {
            QFile file(QDir(testOutputDir()).filePath(name + QStringLiteral("-display.xml")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(display->toUtf8());
        }
        if (!xsltproc.isEmpty()) {
            QProcess process;
            process.start(xsltproc, {QStringLiteral("--nonet"),
                                     QStringLiteral(KX_SOURCE_DATA_DIR "/templates/") + name + QStringLiteral(".xslt"),
                                     inputFile});
            ASSERT_TRUE(process.waitForFinished(30000));
            ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
            EXPECT_EQ(display->toUtf8(), process.readAllStandardOutput());
        }

        // Every row with a year and months carries the year and all twelve months as numbers.
        const QList<MonthRow> rows = monthRows(*display);
        EXPECT_GE(rows.size(), c.monthRows);
        // The figures are read, not left at 0.
        if (c.monthRows > 0)
            EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const MonthRow &row) { return row.year != 0; }));
        for (const MonthRow &row : rows) {
            EXPECT_EQ(row.years, 1) << row.name.toStdString();
            EXPECT_EQ(row.months, 12) << row.name.toStdString();
            EXPECT_EQ(row.numbers, 13) << row.name.toStdString();
        }
    }
    if (xsltproc.isEmpty())
        GTEST_SKIP() << "xsltproc is not installed (scripts/install-deps.sh installs it)";
}

TEST_F(ShippedZoneTemplates, NamesOutsideLatin1ReachTheTreeWhole)
{
    // The kernel's whole text is read: nothing is narrowed to a code page and no first character is lost.
    const QString name = QStringLiteral("Łódź – Büro ✓");
    din18599::Zone zone("zone-name", name.toStdString());
    const QString xml = KernelResultReader::strXmlText(din18599::Serialiser().toXml(zone));
    ASSERT_TRUE(xml.startsWith(QLatin1Char('<')));
    const std::optional<QString> display = ResultTreeFill::oTransform(xml, QStringLiteral("18599_Zone_NetEnergy_Heating"), templates);
    ASSERT_TRUE(display.has_value());
    TXMLTree tree;
    tree.SetValueColumn(1);
    tree.SetXml(*display);
    tree.pFullExpand();
    EXPECT_EQ(tree.strCellText(tree.indexOfPath(QStringLiteral("Heizfall_Nutzenergie/Zone")), 1), name);
}
