// The calculation as the user starts it in the real program: the "Berechnen" command, its messages in the
// status view, the figures in the result box, and what the user is told when it cannot run.
#include "InstalledProgram.h"
#include "TQDBuilding.h"
#include "TQDEventhandling.h"
#include "TQDRefBuilding.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TutorialProject.h"

#include "DesktopServices.h"
#include "KernelResultReader.h"

#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>

#include <cstdio>

namespace {

const QString kNotCalculated = QStringLiteral("Die Variante konnte nicht berechnet werden.");
const QString kSupplyArea = QString::fromUtf8("Der Versorgungsbereich für die Heizung ist im Referenzgebäude nicht festgelegt!");

class CalculationCommand : public InstalledProgram
{
protected:
    void open()
    {
        ASSERT_TRUE(createWindow(makeProgramHooks()));
        m_window->show();
        m_window->pOpenProject(QString(), 4, nullptr, 2, 1);
        ASSERT_NE(project(), nullptr);
    }
    QString resultBox(const char *label) const
    {
        auto *found = m_window->findChild<QLabel *>(QLatin1String(label));
        return found ? found->text() : QStringLiteral("<none>");
    }
    static double number(const QString &text) { return QLocale(QLocale::German).toDouble(text); }
};

} // namespace

// The tutorial's office through the command: no message box, the status view in front, the result box
// with the building's own figures (checked against the envelope by hand: H'T from U and A).
TEST_F(CalculationCommand, TheCommandCalculatesAndTheResultBoxShowsTheBuildingsFigures)
{
    open();
    TutorialProject::pBuild(project());
    QAction *calculate = command("acCalculate");
    ASSERT_NE(calculate, nullptr);
    EXPECT_TRUE(calculate->isEnabled());
    EXPECT_EQ(calculate->shortcut(), QKeySequence(Qt::Key_F9));
    calculate->trigger();
    EXPECT_TRUE(m_dialogs.shown().isEmpty()) << m_dialogs.last().content.toStdString();
    EXPECT_EQ(m_window->findChild<QTabWidget *>("AdvOfficePager_BottomDock")->currentWidget()->objectName(),
              "AdvOfficePage_Status");

    TQDBuilding *building = project()->oGetCurrentBuilding();
    EXPECT_TRUE(project()->calculation().bHasValidResults(building));
    const double qp = building->nGetQPExist().toDouble();
    const double ht = building->nGetHTExistEqualOrGreater19().toDouble();
    // An office of this envelope with a gas condensing boiler: well inside what offices need.
    EXPECT_GT(qp, 80.0);
    EXPECT_LT(qp, 300.0);
    EXPECT_GT(building->nGetQPRequirement().toDouble(), 50.0);
    // Walls 252 m² x 0,28, windows 63 m² x 1,3, roof 500 m² x 0,20 and the floor 500 m² x 0,35 against the
    // ground (its correction below 1): H'T lies between the sum without and with the whole floor, plus
    // the thermal bridges' 0,10 W/(m²K).
    const double area = 252 + 63 + 500 + 500;
    const double withoutFloor = (252 * 0.28 + 63 * 1.3 + 500 * 0.20) / area;
    const double withFloor = withoutFloor + 500 * 0.35 / area;
    EXPECT_GT(ht, withoutFloor);
    EXPECT_LT(ht, withFloor + 0.10 + 0.005);
    EXPECT_NEAR(number(resultBox("Label_QPExist")), qp, 0.006);
    EXPECT_NEAR(number(resultBox("Label_HTFrom19")), ht, 0.006);
}

// A missing input stops the calculation: the message names it and the page that holds it (a double click
// on the status line leads there), and the result box shows no figures.
TEST_F(CalculationCommand, ACalculationThatCannotRunSaysWhatIsMissingAndShowsNoFigures)
{
    open();
    TutorialProject::pBuild(project());
    TQDRefBuilding *reference = project()->oGetCurrentBuilding()->oGetRefBuilding();
    ASSERT_NE(reference, nullptr);
    reference->SetnL_Heating(TKXCurrency());
    command("acCalculate")->trigger();
    ASSERT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_EQ(m_dialogs.last().instruction, kNotCalculated);
    EXPECT_TRUE(m_dialogs.last().content.contains(kSupplyArea)) << m_dialogs.last().content.toStdString();
    TQDEvent *supply = nullptr;
    for (TQDEvent *event : variant()->oGetEventhandling()->events())
        if (event->GetaHeader() == kSupplyArea)
            supply = event;
    ASSERT_NE(supply, nullptr);
    EXPECT_EQ(supply->oGetObject(), reference);
    EXPECT_FALSE(project()->calculation().bHasValidResults(project()->oGetCurrentBuilding()));
    for (const char *label : {"Label_QPExist", "Label_QPRequirement", "Label_HTFrom19", "Label_HTRequirementFrom19"})
        EXPECT_EQ(resultBox(label), "–") << label;
    // The result pages' trees get nothing to show either.
    EXPECT_TRUE(KernelResultReader::strBuildingXml(project()->oGetCurrentBuilding()).isEmpty());

    // Entered again, the next run succeeds and the figures come back.
    reference->SetnL_Heating(TKXCurrency(TutorialProject::kLength));
    command("acCalculate")->trigger();
    EXPECT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_NE(resultBox("Label_QPExist"), "–");
    EXPECT_FALSE(KernelResultReader::strBuildingXml(project()->oGetCurrentBuilding()).isEmpty());
}

// A check of the rule table posts its text without a header: the refusal lists that text, so the user
// reads what to mend rather than an empty bullet.
TEST_F(CalculationCommand, ARuleThatFailsIsListedByItsTextWhenItHasNoHeader)
{
    open();
    TutorialProject::pBuild(project());
    TQDZone *zone = project()->oGetCurrentBuilding()->oGetZones()->zones().first();
    zone->SetnA_NGF(TKXCurrency());
    command("acCalculate")->trigger();
    ASSERT_EQ(m_dialogs.shown().size(), 1);
    EXPECT_EQ(m_dialogs.last().instruction, kNotCalculated);
    const QString content = m_dialogs.last().content;
    EXPECT_TRUE(content.contains(QString::fromUtf8("• Die Nettogrundfläche der Zone Büro muss größer als 0 sein")))
        << content.toStdString();
    for (const QString &line : content.split(QLatin1Char('\n')))
        EXPECT_NE(line.trimmed(), QStringLiteral("•")) << content.toStdString();
}

namespace {

const QString kShippedTutorial = QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599");
const QString kShippedBaseCase = QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Validierung/BaseCase.halvek18599");

// The figure the tutorial's guide gives in the row of its results table that begins with the caption.
double guideFigure(const QString &caption)
{
    QFile guide(QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial.md"));
    if (!guide.open(QIODevice::ReadOnly))
        return -1.0;
    const QStringList lines = QString::fromUtf8(guide.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(QStringLiteral("| ") + caption + QStringLiteral(" |"))) {
            const QString cell = line.section(QLatin1Char('|'), 2, 2).trimmed().section(QLatin1Char(' '), 0, 0);
            return QLocale(QLocale::German).toDouble(cell);
        }
    return -1.0;
}

} // namespace

// The shipped examples are what the tutorial's steps make: opened from their files, they calculate without
// a message to the figures of a freshly entered tutorial, which are the figures its guide gives. (The
// program's test of its saved documents writes them: ShippedExampleFiles with KX_WRITE_EXAMPLES.)
TEST_F(CalculationCommand, TheShippedExamplesCalculateToTheFiguresOfTheTutorialsSteps)
{
    open();
    TutorialProject::pBuild(project());
    command("acCalculate")->trigger();
    ASSERT_TRUE(m_dialogs.shown().isEmpty());
    const double qp = project()->oGetCurrentBuilding()->nGetQPExist().toDouble();
    const double ht = project()->oGetCurrentBuilding()->nGetHTExistEqualOrGreater19().toDouble();
    const double requirement = project()->oGetCurrentBuilding()->nGetQPRequirement().toDouble();
    std::printf("tutorial: primary energy %.2f kWh/(m²a) (requirement %.2f), H'T %.2f W/(m²K)\n", qp, requirement, ht);
    EXPECT_NEAR(qp, guideFigure(QString::fromUtf8("Primärenergiebedarf des Gebäudes")), 0.006);
    EXPECT_NEAR(requirement, guideFigure(QString::fromUtf8("Primärenergiebedarf des Referenzgebäudes (Anforderung)")), 0.006);
    EXPECT_NEAR(ht, guideFigure(QString::fromUtf8("spezifischer Transmissionswärmeverlust H'T")), 0.006);

    for (const QString &file : {kShippedTutorial, kShippedBaseCase}) {
        m_dialogs.answer(KXModalResult::No);
        m_window->pOpenProject(file, 0, nullptr, 0, 0);
        ASSERT_NE(project(), nullptr) << file.toStdString();
        const qsizetype before = m_dialogs.shown().size();
        command("acCalculate")->trigger();
        EXPECT_EQ(m_dialogs.shown().size(), before) << file.toStdString() << ": " << m_dialogs.last().content.toStdString();
        EXPECT_NEAR(project()->oGetCurrentBuilding()->nGetQPExist().toDouble(), qp, 0.01) << file.toStdString();
        EXPECT_NEAR(project()->oGetCurrentBuilding()->nGetHTExistEqualOrGreater19().toDouble(), ht, 0.01);
    }
}

// A fresh start copies the examples and help documents installed beside the program into the user's
// example folder; the help items open the typeset documents.
TEST_F(CalculationCommand, AFreshStartCopiesTheExamplesAndTheHelpOpensTheirDocuments)
{
    const QString installed = QDir::cleanPath(m_folders.program + "/..") + "/";
    for (const QString &folder : {QStringLiteral("Tutorial"), QStringLiteral("Validierung")}) {
        QDir().mkpath(installed + folder);
        const QDir built(QStringLiteral(KX_BINARY_DIR "/") + folder);
        ASSERT_FALSE(built.entryList(QDir::Files).isEmpty()) << folder.toStdString();
        for (const QString &file : built.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(built.filePath(file), installed + folder + "/" + file));
    }
    QStringList opened;
    const DesktopServices::Opener previous = DesktopServices::installOpener([&opened](const QString &target) {
        opened.append(target);
        return true;
    });
    ASSERT_TRUE(createWindow(makeProgramHooks()));
    for (const char *file : {"Tutorial/Tutorial.halvek18599", "Tutorial/Tutorial.pdf", "Validierung/BaseCase.halvek18599",
                             "Validierung/Dokumentation Validierung.pdf"})
        EXPECT_TRUE(QFileInfo::exists(m_folders.example + file)) << file;
    command("mnItemHelpNonResidential")->trigger();
    command("mnItemValidation")->trigger();
    DesktopServices::installOpener(previous);
    EXPECT_TRUE(m_dialogs.shown().isEmpty()) << m_dialogs.last().instruction.toStdString();
    EXPECT_EQ(opened.size(), 2);

    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        return;
    QProcess process;
    process.start(pdftotext, {installed + "Tutorial/Tutorial.pdf", "-"});
    process.waitForFinished(30000);
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Tutorial: ein Bürogebäude berechnen"))) << text.toStdString();
    EXPECT_TRUE(text.contains("Berechnen"));
}
