// The report commands' entries over the sample project and the shipped templates; the documents are
// written as PDF and read back with pdftotext.
#include "ReportEntries.h"

#include "CertificateOptions.h"
#include "ClassRegistry.h"
#include "EKXException.h"
#include "ReportClasses.h"
#include "ReportDocument.h"
#include "ReportLayout.h"
#include "SampleProject.h"
#include "TKXBPWindow.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementsDB.h"
#include "TQDConstructionsDB.h"
#include "TQDProjectData.h"
#include "TQDReportObjectFactory.h"
#include "TestOutput.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The macro must expand to a string literal, as it is joined to the path at compile time. The path
// leads out of the test data to the shipped templates.
const QString kProgramFolder = QStringLiteral(KX_TEST_DATA_DIR "/../../data/reports/program");

// There are three outcomes: no value when the tool is not installed, an empty string when it does
// not finish, and otherwise the text. Callers skip on the first; the second fails their checks for
// expected text.
std::optional<QString> pdfText(const QString &pdf, bool layout = false)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (program.isEmpty())
        return std::nullopt;
    QStringList arguments;
    // With this option the columns of a table row stay side by side on one line, which the row
    // checks need. Without it the text of a cell is kept together instead.
    if (layout)
        arguments << QStringLiteral("-layout");
    // The dash makes pdftotext write to standard output, so no text file is left behind.
    arguments << pdf << QStringLiteral("-");
    QProcess process;
    process.start(program, arguments);
    // This is also false when the process could not be started, not just after the 30 seconds have
    // passed.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Writes the shown document as PDF and records what it was shown with; answers OK.
class PdfWindow : public ReportWindow
{
public:
    // An empty callback is allowed; exec tests it before the call.
    PdfWindow(QString file, std::function<void()> onShow) : m_file(std::move(file)), m_onShow(std::move(onShow)) {}
    Result exec(ReportDocument &document, const QString &caption, int style) override
    {
        captions.append(caption);
        styles.append(style);
        // The callback runs while the report entry is still on the stack, so a test can look at
        // state that exists just during the run, such as the factory's default provider or its
        // cached providers.
        if (m_onShow)
            m_onShow();
        ReportLayout layout(document);
        QString error;
        written = layout.bWritePdf(m_file, &error);
        EXPECT_TRUE(written) << error.toStdString();
        return Result::Ok;
    }
    // These are static because the entries create the window through the maker and own it, so a
    // test has no object to ask afterwards. SetUp clears them, since they would otherwise carry
    // over from the test before.
    static inline QStringList captions;
    static inline QList<int> styles;
    static inline bool written = false;

private:
    QString m_file;
    std::function<void()> m_onShow;
};

// Runs the real entries over a calculated sample project, with the window replaced by one that
// writes a PDF. A test calls showInto before an entry; that maker stays in place for later entries
// until another call replaces it or TearDown clears it.
class ReportEntriesOnSample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerReportClasses(ClassRegistry::instance());
        sample.projectData()->SetaProjectName(QStringLiteral("Musterprojekt Nord"));
        // The calculation comes before the factory is created, so the providers are asked about a
        // project that already has results.
        sample.pCalculate();
        factory = kxCreate<TQDReportObjectFactory>(sample.context());
        PdfWindow::captions.clear();
        PdfWindow::styles.clear();
        PdfWindow::written = false;
    }
    void TearDown() override
    {
        // The makers are static and their lambdas may refer to locals of the test that just ended,
        // so they must not survive it.
        ReportEntries::pSetWindowMaker({});
        ReportEntries::pSetOptionFormMaker({});
        ReportEntries::pSetEditorOpener({});
        // The factory works on the sample's context, so it is freed here, before the sample member
        // is destroyed.
        kxFree(factory);
    }
    // The entries write their document into the output folder under that name.
    QString showInto(const QString &name, std::function<void()> onShow = {})
    {
        const QString file = QDir(testOutputDir()).filePath(name);
        // A document left by an earlier run would otherwise be read back as if this run had
        // written it.
        QFile::remove(file);
        // The lambda holds copies of the file name and the callback, so it stays usable after this
        // method returns and can make a new window for each report.
        ReportEntries::pSetWindowMaker([file, onShow] { return std::make_unique<PdfWindow>(file, onShow); });
        return file;
    }
    // Reads an expected value from the provider the report itself uses, so the tests compare with
    // the calculated result and hold no fixed numbers. It is empty when there is no provider or no
    // answer.
    QString par13(const QString &field)
    {
        TKXDataProvider *main = factory->oGetDataProvider(QStringLiteral("par13"));
        std::unique_ptr<TKXField> answer(main ? main->oGetField(field, 0, 0) : nullptr);
        return answer ? answer->vValue.toString() : QString();
    }

    SampleProject sample;
    // Created in SetUp and freed in TearDown; each test gets its own.
    TQDReportObjectFactory *factory = nullptr;
};

// Runs each listed entry, then checks the caption and style handed to the window and looks for the
// expected words in the PDF's text.
TEST_F(ReportEntriesOnSample, EachEntryWritesItsDocument)
{
    const QString primary = par13(QStringLiteral("Energiebedarf.aPrimary"));
    const QString area = par13(QStringLiteral("Object.aA_NGF"));
    // An empty string is contained in any text, so without this check a missing result would make
    // the searches for it below pass.
    ASSERT_FALSE(primary.isEmpty());
    struct Case
    {
        const char *file;
        // A function instead of a method pointer, because one of the entries takes an argument.
        std::function<void(ReportEntries &)> run;
        const char *caption;
        QStringList texts;
    };
    const QList<Case> cases = {
        {"Energieausweis.pdf", [](ReportEntries &e) { e.pPrintEnergyCertificate(); },
         "Energieausweis für Nichtwohngebäude",
         // The certificate follows the published form, which names the building, not the project.
         {QStringLiteral("ENERGIEAUSWEIS für Nichtwohngebäude"), area, QStringLiteral("Büro"),
          QStringLiteral("Besprechung"), primary}},
        {"Beratungsbericht.pdf", [](ReportEntries &e) { e.pPrintConsultingReport(false); }, "Beratungsbericht",
         {QStringLiteral("Beratungsbericht"), QStringLiteral("Büro"), QStringLiteral("Besprechung"), primary,
          QStringLiteral("Variantenvergleich")}},
        {"Eingabeprotokoll.pdf", [](ReportEntries &e) { e.pPrintInputLog(); }, "Eingabeprotokoll",
         {QStringLiteral("Eingabeprotokoll"), QStringLiteral("Außenwand"), QStringLiteral("Fenster"),
          QStringLiteral("Heizung"), QStringLiteral("Büro")}},
        {"Huellflaechenliste.pdf", [](ReportEntries &e) { e.pPrintEnvelopeList(); }, "Hüllfächenliste",
         {QStringLiteral("Hüllflächenliste"), QStringLiteral("Dach"), QStringLiteral("Bürogebäude")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = showInto(QString::fromLatin1(c.file));
        // The style 2 given here must arrive unchanged at the window, as checked below.
        ReportEntries entries(*factory, kProgramFolder, nullptr, 2);
        c.run(entries);
        ASSERT_TRUE(PdfWindow::written);
        EXPECT_EQ(PdfWindow::captions.last(), QString::fromUtf8(c.caption));
        EXPECT_EQ(PdfWindow::styles.last(), 2);
        const auto text = pdfText(file);
        // The skip leaves the whole test, so without the tool the later cases are not run either.
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        for (const QString &expected : c.texts)
            EXPECT_TRUE(text->contains(expected)) << expected.toStdString();
        // Neither word belongs in a finished document: "InG" is what the fake provider, too,
        // answers for an instance key it does not know. The search respects case.
        for (const char *fault : {"error", "InG"})
            EXPECT_FALSE(text->contains(QLatin1String(fault))) << fault;
    }
}

// Compares the printed log with the elements provider: as many rows as instances, and for each
// outer wall the U value the provider gives.
TEST_F(ReportEntriesOnSample, InputLogHasOneRowPerElementWithItsUValue)
{
    const QString file = showInto(QStringLiteral("Eingabeprotokoll.pdf"));
    ReportEntries entries(*factory, kProgramFolder, nullptr, 0);
    entries.pPrintInputLog();
    EXPECT_EQ(entries.aLastTemplate, QStringLiteral("rep_prot_all01.wpt"));
    TKXDataProvider *elements = factory->oGetDataProvider(QStringLiteral(";constelements"));
    ASSERT_NE(elements, nullptr);
    ASSERT_GT(elements->iGetInstanceCount(), 3);
    QStringList wallU;
    // A field is answered for the selected instance, so each wall is selected before its value is
    // read. The values are gathered in instance order, which the printed rows are expected to
    // follow.
    for (int k = 0; k < elements->iGetInstanceCount(); ++k)
        if (elements->strGetCaption(k) == QStringLiteral("Außenwand")) {
            elements->bSelectInstance(k);
            std::unique_ptr<TKXField> u(elements->oGetField(QStringLiteral("ConstElement.TQDConstructionElement.nUWert"), 0, 0));
            wallU << u->vValue.toString();
        }
    ASSERT_FALSE(wallU.isEmpty());
    // The layout form is needed here because an element's caption and its U value must end up on
    // the same line.
    const auto text = pdfText(file, true);
    if (!text)
        GTEST_SKIP() << "pdftotext is not installed";
    // The filter keeps the lines that contain "U = ", so an element whose other cells wrap onto
    // further lines still counts once.
    const QStringList rows = text->split(QLatin1Char('\n')).filter(QRegularExpression(QStringLiteral("U = ")));
    EXPECT_EQ(rows.size(), elements->iGetInstanceCount()) << text->toStdString();
    const QStringList walls = rows.filter(QStringLiteral("Außenwand"));
    // The loop below indexes both lists with the same k, so the test stops here if their lengths
    // differ.
    ASSERT_EQ(walls.size(), wallU.size());
    for (int k = 0; k < walls.size(); ++k)
        EXPECT_TRUE(walls[k].contains(QStringLiteral("U = ") + wallU[k])) << walls[k].toStdString();
}

// A window's row names its transparent construction, as a wall's names its layers' construction; the row
// showed its U and g values under an empty name. A window without one shows its values alone.
TEST_F(ReportEntriesOnSample, AWindowsRowNamesItsTransparentConstruction)
{
    TQDBuilding *building = sample.currentBuilding();
    auto *glazings = building->oGetChildOfClass<TQDTransparentConstructionsDB>(true);
    ASSERT_NE(glazings, nullptr);
    auto *glazing = sample.context()->oCreate<TKXBPTransparentConstruction>(QString(), glazings);
    ASSERT_NE(glazing, nullptr);
    const QString name = QString::fromUtf8("Fenster 3-fach WSV g 0,60");
    glazing->SetaName(name);
    glazing->SetbUValueUserDefined(true);
    // The g value set to 0.6 below is the one looked for in the reports as "g⊥ = 0,60", with a
    // decimal comma and two places.
    glazing->SetbGValueUserDefined(true);
    glazing->SetnUValue(TKXCurrency(1.1));
    glazing->SetnG_tot(TKXCurrency(0.6));
    glazing->SetnG_Perpendicular(TKXCurrency(0.6));
    QList<TQDConstructionElement *> windows;
    for (TQDConstructionElement *element : building->oGetChildOfClass<TQDConstructionElementsDB>(true)->allElements())
        if (element->bIsOfType(KXEnums::QDConstructionType::Window))
            windows << element;
    // The checks below depend on this number: one window gets the construction, the other stays
    // without and serves as the comparison.
    ASSERT_EQ(windows.size(), 2);
    // The window refers to the construction by GUID, not by pointer.
    windows.first()->SetaBPTransparentConstructionGUID(glazing->GetaGUID());
    // Both entries take no arguments, so a method pointer is enough to run the same checks on
    // each.
    const struct
    {
        const char *file;
        void (ReportEntries::*print)();
    } reports[] = {{"Eingabeprotokoll.pdf", &ReportEntries::pPrintInputLog},
                   {"Huellflaechenliste.pdf", &ReportEntries::pPrintEnvelopeList}};
    for (const auto &report : reports) {
        SCOPED_TRACE(report.file);
        const QString file = showInto(QString::fromLatin1(report.file));
        ReportEntries entries(*factory, kProgramFolder, nullptr, 0);
        (entries.*report.print)();
        // Read without the layout option, and simplified before the search: line breaks inside the
        // wrapped name become single spaces, so the name and the value after it can be found as
        // one string.
        const auto text = pdfText(file);
        if (!text)
            GTEST_SKIP() << "pdftotext is not installed";
        // The name (wrapped in its cell), then its window's values; once, for the one window that has it (the
        // input log lists the constructions besides).
        EXPECT_EQ(text->simplified().count(name + QString::fromUtf8(" g⊥ = 0,60")), 1) << text->toStdString();
        // One g value per window: the first follows the construction's name, the second stands
        // alone.
        EXPECT_EQ(text->count(QString::fromUtf8("g⊥ = ")), 2);
    }
}

// Checks which template and default provider each entry picks, from the names it records and from
// the factory's state during and after the run.
TEST_F(ReportEntriesOnSample, EntriesChooseTemplateAndDefaultProvider)
{
    ReportEntries entries(*factory, kProgramFolder, nullptr, 0);
    // Envelope list: no default provider while the report runs.
    TKXDataProvider *defaultDuringRun = reinterpret_cast<TKXDataProvider *>(1);
    // The variable starts as an address no provider has, so finding null afterwards proves that
    // the callback ran and saw no default provider. The later entries use this window too and
    // overwrite the same file.
    showInto(QStringLiteral("envelope.pdf"), [&] { defaultDuringRun = factory->oDefaultProvider; });
    entries.pPrintEnvelopeList();
    EXPECT_EQ(defaultDuringRun, nullptr);
    EXPECT_EQ(entries.aLastTemplate, QStringLiteral("rep_huell_01.wpt"));

    // The simplified procedure has its own input log.
    sample.currentBuilding()->SetbApplyIfPossibleSimplifiedCalculationForNRBuilding(true);
    // The building keeps the simplified setting for the rest of the test.
    entries.pPrintInputLog();
    EXPECT_EQ(entries.aLastTemplate, QStringLiteral("rep_prot_all_einzoner.wpt"));
    EXPECT_EQ(entries.aLastDefaultProvider, QStringLiteral("par13"));

    // A dwelling's consulting report is the one for dwellings, over the per-variant provider.
    entries.pPrintConsultingReport(true);
    EXPECT_EQ(entries.aLastTemplate, QStringLiteral("berat_wb.wpt"));
    EXPECT_EQ(entries.aLastDefaultProvider, QStringLiteral("WohnbauMain"));

    // The consumption certificate for dwellings has no default provider: its fields name theirs.
    entries.pPrintConsumptionCertificateWG();
    EXPECT_EQ(entries.aLastTemplate, QStringLiteral("rep_ber_enev_wg2.wpt"));
    EXPECT_TRUE(entries.aLastDefaultProvider.isEmpty());
    // Checked after the run: the default provider of the consulting report before it must not
    // remain set in the factory.
    EXPECT_EQ(factory->oDefaultProvider, nullptr);

    // A template that is not installed ends the entry with the missing-template error, which names it.
    ReportEntries uninstalled(*factory, QDir::temp().filePath(QStringLiteral("kx-no-program-folder/bin")), nullptr, 0);
    // The folder under the temporary directory is expected not to exist. Reaching the line after
    // the call means nothing was thrown, which counts as a failure; an exception of another type
    // would fail the test as well.
    try {
        uninstalled.pPrintConsultingReport(true);
        ADD_FAILURE() << "a missing template was not reported";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("berat_wb.wpt"))) << error.message().toStdString();
    }
    // The name is recorded before the template is found missing, so it can be read even after the
    // exception.
    EXPECT_EQ(uninstalled.aLastTemplate, QStringLiteral("berat_wb.wpt"));
}

// Prints the envelope list, a larger report, and the envelope list again. Providers left over from
// the larger report would make the third count higher than the first.
TEST_F(ReportEntriesOnSample, TwoReportsInARowShareNoProvider)
{
    ReportEntries entries(*factory, kProgramFolder, nullptr, 0);
    // A count of -1 means the callback did not run.
    int alone = -1, afterOther = -1;
    // Counted while the document is shown, when the report has already fetched its providers and
    // the entry has not yet ended.
    showInto(QStringLiteral("envelope.pdf"), [&] { alone = factory->iGetProviderCount(); });
    entries.pPrintEnvelopeList();
    int between = -1;
    showInto(QStringLiteral("input-log.pdf"), [&] { between = factory->iGetProviderCount(); });
    entries.pPrintInputLog();   // zones, elements, lighting, units: many more providers
    // The middle report must need more providers than the first, or leftovers would not show in
    // the last count.
    ASSERT_GT(between, alone);
    showInto(QStringLiteral("envelope.pdf"), [&] { afterOther = factory->iGetProviderCount(); });
    entries.pPrintEnvelopeList();
    // Two reports that cached nothing would also have equal counts, so the count must be above
    // zero.
    EXPECT_GT(alone, 0);
    EXPECT_EQ(afterOther, alone);
}

// Accepts at once without showing anything and changes nothing in the document, so a report with
// options can run unattended.
class RecordingForm : public ReportOptionForm
{
public:
    void pLoadFromDocument(const ReportDocument &) override { ++loads; }
    bool pShowModal() override { return true; }
    void pStoreIntoDocument(ReportDocument &) override {}
    // Static because the entry owns the form. SetUp does not reset it, so a test that uses it
    // must.
    static inline int loads = 0;
};

TEST_F(ReportEntriesOnSample, CertificateFormAndEditorGetTheirData)
{
    QString mainUsage;
    RecordingForm::loads = 0;
    // The maker receives the main usage as text; it is kept so it can be compared with the
    // building's name, the value expected for this project.
    ReportEntries::pSetOptionFormMaker([&](const QString &usage) {
        mainUsage = usage;
        return std::make_unique<RecordingForm>();
    });
    showInto(QStringLiteral("certificate.pdf"));
    ReportEntries entries(*factory, kProgramFolder, nullptr, 1);
    entries.pPrintEnergyCertificate();
    EXPECT_EQ(mainUsage, sample.currentBuilding()->GetaName());
    EXPECT_EQ(RecordingForm::loads, 1);

    QString caption;
    int instances = -1, style = -1;
    // Takes the editor's place and records what it was given. The instances are counted inside the
    // call, since the provider is not known to exist after it.
    ReportEntries::pSetEditorOpener([&](TKXDataProvider &provider, const QString &c, int s) {
        caption = c;
        style = s;
        instances = provider.iGetInstanceCount();
    });
    // The certificate printed above may have left providers in the cache; clearing it makes the
    // count of 0 at the end speak for the editor alone.
    factory->pClearProviders();
    entries.pEditReportTemplates();
    EXPECT_EQ(caption, QStringLiteral("Bearbeitung für Berichte aktiviert"));
    EXPECT_EQ(style, 1);
    EXPECT_EQ(instances, 2);   // one instance per variant
    EXPECT_EQ(factory->iGetProviderCount(), 0);   // the editor's provider is not cached
}

// The certificate's print options are the project's: the form opens on the values the project keeps, what
// the user leaves in it is kept, and the certificate prints what was kept (a validity that is no date keeps
// the one before).
class TickingForm : public ReportOptionForm
{
public:
    void pLoadFromDocument(const ReportDocument &document) override
    {
        document.body().walk([](const ReportParagraph &paragraph) {
            for (const ReportInline &piece : paragraph.inlines)
                if (piece.kind == ReportInline::Kind::Field && piece.object.name == QLatin1String("FORMCHECKBOX"))
                    opened.insert(piece.object.source, piece.object.params);
                else if (piece.kind == ReportInline::Kind::Field && piece.object.name == QLatin1String("EDITFIELD"))
                    opened.insert(piece.object.source, piece.text);
        });
    }
    bool pShowModal() override { return true; }
    void pStoreIntoDocument(ReportDocument &document) override
    {
        document.walkAll([](ReportParagraph &paragraph) {
            for (ReportInline &piece : paragraph.inlines)
                if (piece.object.source == QLatin1String("checkbox_aushang"))
                    piece.object.params = QStringLiteral("true");
                else if (piece.object.source == QLatin1String("edit_validdate"))
                    piece.text = QStringLiteral("bald");
        });
    }
    // Static, as the form is gone by the time the test reads it; the test clears it before the
    // run.
    static inline QMap<QString, QString> opened;
};

TEST_F(ReportEntriesOnSample, TheCertificatesPrintOptionsAreTheProjectsAndTheCertificatePrintsWhatIsKept)
{
    // The project's stored options in this test. "checkbox_aushang" starts as false, so a ticked
    // box in the PDF can come just from the form.
    QMap<QString, QString> kept = {{QStringLiteral("checkbox_neubau"), QStringLiteral("true")},
                                   {QStringLiteral("checkbox_aushang"), QStringLiteral("false")},
                                   {QStringLiteral("edit_validdate"), QStringLiteral("31.12.2030")},
                                   {QStringLiteral("edit_mainusage"), QStringLiteral("Rathaus")}};
    // The complete list handed over for saving, before the date is left out, so the test can tell
    // what was delivered from what was kept.
    CertificateOptions::Values taken;
    // The first function supplies the options, the second receives them. Both refer to locals of
    // this test and are installed globally, so they must be removed before it ends.
    CertificateOptions::pInstall(
        [&kept](TQDObjectFactory *) {
            CertificateOptions::Values values;
            for (auto it = kept.cbegin(); it != kept.cend(); ++it)
                values.append({it.key(), it.value()});
            return values;
        },
        [&kept, &taken](TQDObjectFactory *, const CertificateOptions::Values &values) {
            taken = values;
            for (const auto &[name, value] : values)
                if (name != QLatin1String("edit_validdate"))   // the project's own rule: no date, no change
                    kept[name] = value;
        });
    TickingForm::opened.clear();
    ReportEntries::pSetOptionFormMaker([](const QString &) { return std::make_unique<TickingForm>(); });
    const QString pdf = showInto(QStringLiteral("certificate-options.pdf"));
    ReportEntries entries(*factory, kProgramFolder, nullptr, 0);
    entries.pPrintEnergyCertificate();
    // No ASSERT may stand between the installation and this line, because its early return would
    // leave functions behind that refer to destroyed locals.
    CertificateOptions::pInstall({}, {});

    EXPECT_EQ(TickingForm::opened.value(QStringLiteral("checkbox_neubau")), QStringLiteral("true"));
    EXPECT_EQ(TickingForm::opened.value(QStringLiteral("edit_validdate")), QStringLiteral("31.12.2030"));
    EXPECT_EQ(TickingForm::opened.value(QStringLiteral("edit_mainusage")), QStringLiteral("Rathaus"));
    // All four options are handed back, not just the two the form changed.
    EXPECT_EQ(taken.size(), 4);
    EXPECT_TRUE(taken.contains({QStringLiteral("checkbox_aushang"), QStringLiteral("true")}));
    EXPECT_EQ(kept.value(QStringLiteral("checkbox_aushang")), QStringLiteral("true"));
    const auto text = pdfText(pdf, true);
    // A plain return, not a skip: the checks on the form and the kept values have already run and
    // should count as a result.
    if (!text)
        return;
    // The box went from false to true in the form, was saved, and is printed as "[X]". The word
    // typed as the date was not saved, so the PDF shows 31.12.2030: what is printed is the kept
    // value, not the form's content.
    EXPECT_TRUE(text->contains(QStringLiteral("[X] Aushangpflicht"))) << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("[X] Neubau")));
    EXPECT_TRUE(text->contains(QStringLiteral("Gültig bis: 31.12.2030")));
    EXPECT_FALSE(text->contains(QStringLiteral("bald")));
}

} // namespace
