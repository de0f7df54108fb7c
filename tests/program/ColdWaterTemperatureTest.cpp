// The cold water of a chiller serving fan coils, from the program's start-up: the kind of cold emission chosen
// on the circuit's page sets it, the cooling unit's page and its chiller's tab show it, the calculation counts the
// chiller's EER with it, and the input log prints it: one temperature everywhere.
#include "AirHandledOffice.h"
#include "CertifiedProject.h"

#include "KernelResultReader.h"
#include "KernelText.h"
#include "ModelEntry.h"
#include "TQDCircuit.h"
#include "TQDCircuitEmission.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"
#include "TQDTechnic.h"
#include "TutorialProject.h"

#include <QRegularExpression>

namespace {

constexpr const char *kUnit = "Kältemaschine Büro";
constexpr const char *kCircuit = "Kühlkreis Büro";

class ColdWaterTemperature : public CertifiedProject
{
protected:
    // The tutorial's office, cooled by static systems: a cooling unit with one compression chiller feeds a
    // cold-water circuit whose emission cools the office.
    void openCooledOffice()
    {
        ASSERT_NO_FATAL_FAILURE(openCooledOfficeWithItsUnit());
        TKXLanguageObject *language = building()->oGetLanguage();
        auto *circuits = building()->oGetChildOfClass<TQDTechnic>(true)->oGetChildOfClass<TQDCircuits>(true);
        TQDBasicCircuit *circuit = modelentry::addCircuit(circuits, "TQDCircuitCold");
        ASSERT_NE(circuit, nullptr);
        ASSERT_NE(modelentry::linkUnit(project(), circuit, unit), nullptr);
        ASSERT_NE(modelentry::addEmission(circuit, office(), language), nullptr);
        circuit->SetaName(QString::fromUtf8(kCircuit));
        settle();
    }
    // The office cooled by static systems and its cooling unit with one compression chiller; no circuit yet.
    void openCooledOfficeWithItsUnit()
    {
        ASSERT_NO_FATAL_FAILURE(beginNewProject("AdvOfficeRadioButton_NonResidental"));
        TQDObjectFactory *context = project();
        TutorialProject::pBuild(context);
        TQDBuilding *building = context->oGetCurrentBuilding();
        TKXLanguageObject *language = building->oGetLanguage();
        ASSERT_NE(office(), nullptr);
        office()->SeteConditioningByStaticSystems(KXEnums::QDConditioning::HeatedAndCooled);
        auto *technic = building->oGetChildOfClass<TQDTechnic>(true);
        auto *units = technic ? technic->oGetChildOfClass<TQDGenerationUnits>(true) : nullptr;
        auto *circuits = technic ? technic->oGetChildOfClass<TQDCircuits>(true) : nullptr;
        ASSERT_TRUE(units && circuits);
        unit = qobject_cast<TQDGUCooling *>(units->oAddUnit("TQDGUsCooling", "TQDGUCooling"));
        ASSERT_NE(unit, nullptr);
        ASSERT_NE(modelentry::added(unit->oGetGenerators(), language), nullptr);
        unit->SetaName(QString::fromUtf8(kUnit));
        settle();
    }
    // The office's cold emission made fan coils on the "Übergabe" tab of the circuit's page, and saved.
    void chooseFanCoils()
    {
        QWidget *page = pick(QString::fromUtf8(kCircuit));
        ASSERT_NE(page, nullptr);
        showTab(page, QString::fromUtf8("Übergabe"));
        ASSERT_NO_FATAL_FAILURE(chooseText(page, "AdvComboBox_enumEmissionType", QStringLiteral("Ventilatorkonvektor")));
        saveIfPending(page->findChild<QWidget *>(QStringLiteral("AdvPanel_Emission")), "AdvToolBarButton_Post");
    }
    TQDBuilding *building() const { return project()->oGetCurrentBuilding(); }
    TQDZone *office() const { return building()->oGetZones()->zones().value(0); }

    // The number of the kernel's text at the path, after "Berechnen".
    double calculated(const QString &path)
    {
        const KernelText kernel(KernelResultReader::strBuildingXml(building()));
        EXPECT_TRUE(kernel.bRead());
        return kernel.number(path);
    }
    // The temperatures a circuit's page holds (a direct cold circuit shows them on its unit's page only).
    QString circuitWater(const QString &circuit)
    {
        QWidget *page = pick(circuit);
        EXPECT_NE(page, nullptr) << circuit.toStdString();
        const auto held = [page](const char *name) {
            auto *edit = page ? page->findChild<QLineEdit *>(QLatin1String(name)) : nullptr;
            EXPECT_NE(edit, nullptr) << name;
            return edit ? edit->text() : QString();
        };
        return page ? held("AdvEdit_ntheta_va") + QStringLiteral(" / ") + held("AdvEdit_ntheta_ra") : QString();
    }
    // The temperatures the circuit carries, as its page writes them (a direct cold circuit shows them on its unit's
    // page only).
    QString carried(const QString &circuit) const
    {
        for (TQDObject *object : building()->objectsOf(TQDBuildingContainer::GuidKind::Circuit))
            if (auto *c = qobject_cast<TQDBasicCircuit *>(object); c && c->GetaName() == circuit)
                return QString::number(c->GetnTheta_VA().toDouble()) + QStringLiteral(" / ") + QString::number(c->GetnTheta_RA().toDouble());
        return QString();
    }
    // The name of the last circuit of the class in the building.
    QString lastCircuit(const char *className) const
    {
        QString name;
        for (TQDObject *object : building()->objectsOf(TQDBuildingContainer::GuidKind::Circuit))
            if (QLatin1String(object->metaObject()->className()) == QLatin1String(className))
                name = object->GetaName();
        return name;
    }
    // The temperatures of the unit's primary circuit on its page, and its chiller's outlet on the chiller's tab.
    QString unitWater()
    {
        QWidget *page = pick(QString::fromUtf8(kUnit));
        EXPECT_NE(page, nullptr);
        if (!page)
            return QString();
        showTab(page, QStringLiteral("Erzeugungseinheit"));
        const QString primary = shown(page, "AdvEdit_ntheta_va_Primary") + QStringLiteral(" / ") + shown(page, "AdvEdit_ntheta_ra_Primary");
        showTab(page, QStringLiteral("Erzeuger"));
        return primary + QStringLiteral(", ") + shown(page, "AdvEdit_nWaterOutletTemperature");
    }

    QString reportText(const QString &caption)
    {
        const QString pdf = path(QString(caption).remove(QLatin1Char(' ')) + QStringLiteral(".pdf"));
        printReport(caption, pdf);
        return runTool(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }

    TQDGUCooling *unit = nullptr;
};

} // namespace

TEST_F(ColdWaterTemperature, ThePageTheCalculationAndTheInputLogShowOneColdWaterTemperature)
{
    ASSERT_NO_FATAL_FAILURE(openCooledOffice());

    // The consultant chooses fan coils for the office's cold emission.
    ASSERT_NO_FATAL_FAILURE(chooseFanCoils());

    // The cooling unit's page and its chiller's tab: 14/18 °C.
    QWidget *page = pick(QString::fromUtf8(kUnit));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(shown(page, "AdvEdit_ntheta_va_Primary"), QStringLiteral("14,00"));
    EXPECT_EQ(shown(page, "AdvEdit_ntheta_ra_Primary"), QStringLiteral("18,00"));
    showTab(page, QStringLiteral("Erzeuger"));
    EXPECT_EQ(shown(page, "AdvEdit_nWaterOutletTemperature"), QStringLiteral("14,00"));

    // The calculation: the unit's cold water is 14 °C, and so is the chiller's outlet; the chiller's load over its
    // electricity is the EER of its kind at 14 °C (the table's piston/scroll 3,2 at 6 °C and 4,0 at 14 °C, screw
    // 3,5 and 4,4, turbo 4,0 and 5,0).
    ASSERT_NO_FATAL_FAILURE(calculate());
    const KernelText kernel(KernelResultReader::strBuildingXml(building()));
    ASSERT_TRUE(kernel.bRead());
    EXPECT_DOUBLE_EQ(kernel.number(QStringLiteral("//k:element[@kind='CoolingUnit']/k:value[@key='supplyTemperature']")), 14.0);
    EXPECT_DOUBLE_EQ(kernel.number(QStringLiteral("//k:element[@kind='Chiller']/k:value[@key='waterOutlet']")), 14.0);
    const int kind = int(kernel.number(QStringLiteral("//k:element[@kind='CoolingUnit']/k:element[@kind='Chiller']/k:value[@key='chillerKind']")));
    const double eerAt14[] = {4.0, 4.4, 5.0};
    ASSERT_TRUE(kind >= 0 && kind <= 2) << kind;
    const QString plant = QStringLiteral("//k:buildingResults/k:plant[@id='%1']/k:cooling").arg(unit->strGetElementID());
    const double load = kernel.number(plant + QStringLiteral("/@part1"));
    const double electricity = kernel.number(plant + QStringLiteral("/@part2"));
    ASSERT_GT(electricity, 0.0);
    EXPECT_NEAR(load / electricity, eerAt14[kind], 1e-6);

    // The input log: the unit's primary circuit at 14/18 °C, and the circuit's cold water beside it.
    const QString log = reportText(QStringLiteral("Eingabeprotokoll"));
    const QString cooling = log.mid(log.indexOf(QStringLiteral("\nKühlung\n")));
    EXPECT_TRUE(cooling.contains(QRegularExpression(QStringLiteral("\\n%1\\s[^\\n]*14,00; 18,00").arg(QString::fromUtf8(kUnit)))))
        << cooling.left(3000).toStdString();
    EXPECT_TRUE(cooling.contains(QRegularExpression(QStringLiteral("\\n%1\\s[^\\n]*14,00; 18,00").arg(QString::fromUtf8(kCircuit)))))
        << cooling.left(3000).toStdString();
    EXPECT_FALSE(cooling.contains(QStringLiteral("6,00; 12,00"))) << cooling.left(3000).toStdString();
}

// A cold circuit made, linked to its unit and given its emission on its pages carries the water of the kind a new
// emission starts with (chilled ceilings, 16/18 °C) from the start: its page shows it before it has an emission,
// its unit and the unit's chiller make it as soon as the circuit is linked, and the calculation counts it. Before,
// the circuit showed 14/18 °C while its emission said chilled ceilings, and the unit made 6/12 °C, until a kind
// was picked on the emission's page.
TEST_F(ColdWaterTemperature, ANewCircuitCarriesItsEmissionsDefaultWaterAndItsUnitFollowsWhenLinked)
{
    ASSERT_NO_FATAL_FAILURE(openCooledOfficeWithItsUnit());
    EXPECT_DOUBLE_EQ(unit->GetnTheta_VA().toDouble(), 6.0) << "a new unit";

    ASSERT_NO_FATAL_FAILURE(runContextEntry(QStringLiteral("Kreise"), QString::fromUtf8("Neuer Verteilkreis Kühlung")));
    const QString circuit = lastCircuit("TQDCircuitCold");
    ASSERT_FALSE(circuit.isEmpty());
    EXPECT_EQ(carried(circuit), QStringLiteral("16 / 18")) << "a new circuit";

    // Linked on the circuit's page: the unit makes the circuit's water.
    QWidget *page = pick(circuit);
    ASSERT_NE(page, nullptr);
    showTabOf(page, "AdvOfficePage1");
    clickTool(page, "AdvToolBarButton_InsertGU");
    chooseText(page, "AdvComboBox_GU", QString::fromUtf8(kUnit));
    saveIfPending(page, "AdvToolBarButton_PostGU");
    EXPECT_EQ(unitWater(), QStringLiteral("16,00 / 18,00, 16,00")) << "linked";

    // The emission serving the office starts as a chilled ceiling, whose water the circuit already carries.
    page = pick(circuit);
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(addEmissionFor(page, QString::fromUtf8("Büro")));
    QComboBox *kind = combo(page, "AdvComboBox_enumEmissionType");
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->currentText(), QString::fromUtf8("Kühldecke"));
    EXPECT_EQ(carried(circuit), QStringLiteral("16 / 18")) << "with its emission";
    EXPECT_EQ(unitWater(), QStringLiteral("16,00 / 18,00, 16,00")) << "with its emission";

    // The calculation: the circuit, the unit and the chiller at 16 °C.
    ASSERT_NO_FATAL_FAILURE(calculate());
    const QString circuitPath = QStringLiteral("//k:element[@kind='CoolingCircuit']/k:value[@key='supplyTemperature']");
    EXPECT_DOUBLE_EQ(calculated(circuitPath), 16.0);
    EXPECT_DOUBLE_EQ(calculated(QStringLiteral("//k:element[@kind='CoolingUnit']/k:value[@key='supplyTemperature']")), 16.0);
    EXPECT_DOUBLE_EQ(calculated(QStringLiteral("//k:element[@kind='Chiller']/k:value[@key='waterOutlet']")), 16.0);
}

// A circuit feeding two kinds of cold emission carries the colder water, which both can use: a chilled ceiling
// added beside fan coils keeps the fan coils' 14/18 °C, and so does the unit (it warmed both to the ceiling's
// 16/18 °C, the fan coils' cold then counted with water they cannot use).
TEST_F(ColdWaterTemperature, ACircuitOfTwoKindsCarriesTheColderWater)
{
    ASSERT_NO_FATAL_FAILURE(openCooledOffice());
    ASSERT_NO_FATAL_FAILURE(chooseFanCoils());
    EXPECT_EQ(carried(QString::fromUtf8(kCircuit)), QStringLiteral("14 / 18")) << "fan coils";

    QWidget *page = pick(QString::fromUtf8(kCircuit));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(addEmissionFor(page, QString::fromUtf8("Büro")));
    EXPECT_EQ(carried(QString::fromUtf8(kCircuit)), QStringLiteral("14 / 18")) << "a chilled ceiling beside";
    EXPECT_EQ(unitWater(), QStringLiteral("14,00 / 18,00, 14,00")) << "a chilled ceiling beside";
}

// A circuit of fan coils (14 °C) on a unit whose primary circuit is typed warmer: "Berechnen" says so in the status
// view, naming both, while water as cold or colder than the circuit needs draws no word. Before, the chiller was
// counted at its warmer water (a better EER) without a word.
TEST_F(ColdWaterTemperature, ACircuitNeedingColderWaterThanItsUnitMakesIsNamedAtBerechnen)
{
    ASSERT_NO_FATAL_FAILURE(openCooledOffice());
    ASSERT_NO_FATAL_FAILURE(chooseFanCoils());
    const QString warning = QString::fromUtf8("Der Kreis \"%1\" braucht Kaltwasser mit 14 °C Vorlauf, die Erzeugungseinheit \"%2\" erzeugt es mit")
                                .arg(QString::fromUtf8(kCircuit), QString::fromUtf8(kUnit));
    struct Case
    {
        const char *typed;
        bool named;
    };
    for (const Case &c : {Case{"16", true}, Case{"14", false}, Case{"12", false}, Case{"17,5", true}}) {
        SCOPED_TRACE(c.typed);
        QWidget *page = pick(QString::fromUtf8(kUnit));
        ASSERT_NE(page, nullptr);
        type(page, "AdvEdit_ntheta_va_Primary", QString::fromLatin1(c.typed));
        ASSERT_NO_FATAL_FAILURE(calculate());
        EXPECT_EQ(statusShows(warning), c.named);
        if (c.named)
            EXPECT_TRUE(statusShows(warning + QStringLiteral(" %1 °C; gerechnet wird mit %1 °C").arg(QString::fromLatin1(c.typed))));
    }
}

// A new cold-water circuit for air-handling coils shows the coils' water the calculation takes (6/12 °C; it
// showed 0,00 while the kernel counted 6/12 °C), and one stored without temperatures, as an older build kept it,
// shows that water once reopened and calculates to the same figures.
TEST_F(ColdWaterTemperature, ACoilsCircuitShowsTheWaterTheCalculationTakes)
{
    ASSERT_NO_FATAL_FAILURE(beginNewProject("AdvOfficeRadioButton_NonResidental"));
    AirHandledOffice::pBuild(project());
    settle();
    const QString coils = QString::fromUtf8(AirHandledOffice::kCoolingCoilCircuit);
    EXPECT_EQ(circuitWater(coils), QStringLiteral("6,0 / 12,0")) << "made";

    // As an older build stored it: no temperature.
    TQDBasicCircuit *stored = nullptr;
    for (TQDObject *object : building()->objectsOf(TQDBuildingContainer::GuidKind::Circuit))
        if (object->GetaName() == coils)
            stored = qobject_cast<TQDBasicCircuit *>(object);
    ASSERT_NE(stored, nullptr);
    stored->pSetTemperatures(TKXCurrency(), TKXCurrency());
    stored->pSave();
    ASSERT_NO_FATAL_FAILURE(calculate());
    const double before = building()->nGetQPExist().toDouble();
    ASSERT_GT(before, 0.0);
    ASSERT_NO_FATAL_FAILURE(saveAs(path(QStringLiteral("Kaltwasser.halvek18599"))));
    ASSERT_NO_FATAL_FAILURE(closeAndReopen());
    EXPECT_EQ(circuitWater(coils), QStringLiteral("6,0 / 12,0")) << "reopened";
    ASSERT_NO_FATAL_FAILURE(calculate());
    EXPECT_NEAR(building()->nGetQPExist().toDouble(), before, 0.005);
}

// The cooling unit's "Primärkreis" tab, hidden and shown again while its page is made ready off screen, keeps its
// place and caption on the tab bar: clicked where it stands, it shows its page, also after a visit elsewhere and
// after F9 (it kept the empty place of the hidden tab there).
TEST_F(ColdWaterTemperature, TheUnitsPrimaryCircuitTabKeepsItsPlaceAfterARevisitAndF9)
{
    ASSERT_NO_FATAL_FAILURE(openCooledOffice());
    const auto primaryTabShows = [this](const char *when) {
        SCOPED_TRACE(when);
        QWidget *page = pick(QString::fromUtf8(kUnit));
        ASSERT_NE(page, nullptr);
        QWidget *tab = page->findChild<QWidget *>(QStringLiteral("AdvOfficePage_PrimaryCircuit"));
        auto *pager = tab ? qobject_cast<QTabWidget *>(tab->parentWidget() ? tab->parentWidget()->parentWidget() : nullptr) : nullptr;
        ASSERT_NE(pager, nullptr);
        const int index = pager->indexOf(tab);
        ASSERT_TRUE(pager->isTabVisible(index));
        const QRect place = pager->tabBar()->tabRect(index);
        EXPECT_GE(place.width(), pager->tabBar()->fontMetrics().horizontalAdvance(QString::fromUtf8("Primärkreis")));
        ASSERT_NO_FATAL_FAILURE(onscreen::click(pager->tabBar(), Qt::LeftButton, place.center()));
        settle();
        EXPECT_EQ(pager->currentWidget(), tab);
        EXPECT_TRUE(tab->isVisible());
    };
    ASSERT_NO_FATAL_FAILURE(primaryTabShows("opened"));
    ASSERT_NE(pick(QString::fromUtf8(kCircuit)), nullptr);
    ASSERT_NO_FATAL_FAILURE(primaryTabShows("revisited"));
    ASSERT_NO_FATAL_FAILURE(onscreen::key(Qt::Key_F9));
    settle();
    ASSERT_NO_FATAL_FAILURE(primaryTabShows("after F9"));
}
