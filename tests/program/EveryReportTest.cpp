// Every report of "Berichte" as the consultant prints it, for the tutorial and for the project whose
// meeting room an air handling unit serves: written to PDF by the report window and read with pdftotext,
// none names an object by a class or kernel identifier, cuts a text short, leaves a heading over nothing,
// prints a row of a lone zero or wraps a page number of its contents; each page's running header names the
// chapter on it. The survey forms of "Erfassungsbögen" open as documents, and the stored-project list shows
// the variant's figures.
#include "CertifiedProject.h"

#include "TFrameQDProjects.h"
#include "TFrameWelcome.h"

#include <QPushButton>
#include <QTreeWidget>

namespace {

// A report of the menu: its caption, its template (whose headings and chapters the text is checked
// against) and the running header's words before the chapter.
struct Report
{
    const char *caption;
    const char *templateFile;
    const char *runningHeader;
    bool printOptions;
};
const Report kReports[] = {
    {"Beratungsbericht", "berat1.wpt", "Beratungsbericht - ", false},
    {"Eingabeprotokoll", "rep_prot_all01.wpt", "Eingabeprotokoll - ", false},
    {"Hüllflächenliste", "rep_huell_01.wpt", nullptr, false},
    {"Energieausweis (Quelto)", "rep_ber_enev_nwg04.wpt", nullptr, true},
};

// The template's chapter headings (bold paragraphs of 12 to 14 pt; its title is larger) and the names of its
// chapters that carry their own heading text, as name and text.
struct TemplateHeadings
{
    QStringList headings;
    QList<QPair<QString, QString>> namedChapters;
};

TemplateHeadings headingsOf(const QString &templateFile)
{
    QFile file(QStringLiteral(KX_SOURCE_DATA_DIR "/reports/originals/") + templateFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << templateFile.toStdString();
    const QString xml = QString::fromUtf8(file.readAll());
    TemplateHeadings found;
    static const QRegularExpression heading(QStringLiteral("<p ([^>]*)>([^<]+)</p>"));
    for (auto match = heading.globalMatch(xml); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        const QString attributes = m.captured(1);
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("size=\"(\\d+)\"")).match(attributes);
        if (!attributes.contains(QLatin1String("bold=\"1\"")) || !size.hasMatch() || size.captured(1).toInt() < 12
            || size.captured(1).toInt() > 14)
            continue;
        const QString text = m.captured(2).trimmed();
        found.headings << text;
        const QRegularExpressionMatch name = QRegularExpression(QStringLiteral("name=\"([^\"]+)\"")).match(attributes);
        if (name.hasMatch() && !name.captured(1).endsWith(QLatin1String("_header")))
            found.namedChapters.append({name.captured(1), text});
    }
    return found;
}

// Everything in the report's text a consultant must not sign: identifiers of the program's classes and of
// the kernel's data, texts cut short, values that are no number, rows of a lone zero.
QStringList unreadable(const QString &text)
{
    static const QList<QPair<const char *, QRegularExpression>> kinds = {
        {"class name", QRegularExpression(QStringLiteral("\\bT(QD|KX|BA|Kernel|WB|VL|Frame|Form)[A-Z]\\w*"))},
        {"kernel identifier", QRegularExpression(QStringLiteral("\\b([uw]\\d\\d_\\w+|c_Ref\\w*|id_[A-Z]\\w*)"))},
        {"text cut short", QRegularExpression(QStringLiteral("…|\\w\\.\\.\\.(\\s|$)"))},
        {"no number", QRegularExpression(QStringLiteral("\\b(NaN|nan|error)\\b"))},
        {"row of a lone zero", QRegularExpression(QStringLiteral("(^|\\n)[ \\t]*0(,0+)?[ \\t]*(\\n|$)"))},
    };
    QStringList found;
    for (const auto &[what, pattern] : kinds)
        for (auto match = pattern.globalMatch(text); match.hasNext();)
            found << QStringLiteral("%1: \"%2\"").arg(QLatin1String(what), match.next().captured(0).trimmed());
    return found;
}

class EveryReport : public CertifiedProject, public ::testing::WithParamInterface<bool>
{
protected:
    // The headings that stand over nothing: a heading followed by another heading of the template with only
    // running headers and footers between. (A chapter of a chart alone shows no text: its end of the report
    // says nothing.)
    static QStringList emptyChapters(const QStringList &lines, const TemplateHeadings &headings, const Report &report)
    {
        const auto furniture = [&report](const QString &line) {
            return line.isEmpty() || line.startsWith(QLatin1String("Durvik Kaltrex 18599 Version"))
                   || (report.runningHeader && line.startsWith(QString::fromUtf8(report.runningHeader)))
                   || line.startsWith(QLatin1String("ENERGIEAUSWEIS für Nichtwohngebäude gemäß"));
        };
        QStringList empty;
        for (qsizetype k = 0; k < lines.size(); ++k) {
            if (!headings.headings.contains(lines[k]))
                continue;
            qsizetype next = k + 1;
            while (next < lines.size() && furniture(lines[next]))
                ++next;
            if (next < lines.size() && headings.headings.contains(lines[next]))
                empty << lines[k];
        }
        return empty;
    }

    // Each page whose text begins with a chapter of its own names that chapter in its running header.
    static QStringList wrongRunningHeaders(const QString &text, const TemplateHeadings &headings, const Report &report)
    {
        QStringList wrong;
        if (!report.runningHeader)
            return wrong;
        const QString prefix = QString::fromUtf8(report.runningHeader);
        for (const QString &page : text.split(QLatin1Char('\f'))) {
            const QStringList lines = linesOf(page);
            QString header, first;
            for (const QString &line : lines) {
                if (line.isEmpty())
                    continue;
                if (header.isEmpty() && line.startsWith(prefix)) {
                    header = line.mid(prefix.size());
                    continue;
                }
                first = line;
                break;
            }
            for (const auto &[name, heading] : headings.namedChapters)
                if (first == heading && header != name)
                    wrong << QStringLiteral("page beginning with \"%1\" headed \"%2\"").arg(heading, header);
        }
        return wrong;
    }

    // The lines of the contents page that are no entry with its page number on the same line.
    static QStringList wrappedContents(const QString &text)
    {
        QStringList wrapped;
        const qsizetype start = text.indexOf(QStringLiteral("Inhaltsverzeichnis"));
        if (start < 0)
            return wrapped;
        const qsizetype end = text.indexOf(QLatin1Char('\f'), start);
        static const QRegularExpression entry(QStringLiteral("^(\\d+(\\.\\d+)*\\.?\\s+)?\\S.*\\s\\d+$"));
        for (const QString &line : linesOf(text.mid(start, end < 0 ? -1 : end - start)).mid(1))
            if (!line.isEmpty() && !line.startsWith(QLatin1String("Durvik Kaltrex 18599 Version")) && !entry.match(line).hasMatch())
                wrapped << line;
        return wrapped;
    }
};

TEST_P(EveryReport, EveryReportOfTheMenuReadsAsTheConsultantSignsIt)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext reads what the program writes";
    ASSERT_NO_FATAL_FAILURE(openProject(GetParam()));
    ASSERT_NO_FATAL_FAILURE(calculate());
    for (const Report &report : kReports) {
        SCOPED_TRACE(report.caption);
        const QString pdf = path(QString::fromUtf8(report.caption).remove(QLatin1Char(' ')) + QStringLiteral(".pdf"));
        ASSERT_NO_FATAL_FAILURE(printReport(QString::fromUtf8(report.caption), pdf,
                                            report.printOptions ? [](QWidget *) {} : std::function<void(QWidget *)>()));
        const QString text = runTool(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        const TemplateHeadings headings = headingsOf(QString::fromLatin1(report.templateFile));
        EXPECT_EQ(unreadable(text), QStringList()) << text.toStdString();
        EXPECT_EQ(emptyChapters(linesOf(text), headings, report), QStringList()) << text.toStdString();
        EXPECT_EQ(wrongRunningHeaders(text, headings, report), QStringList()) << text.toStdString();
        EXPECT_EQ(wrappedContents(text), QStringList()) << text.toStdString();
        // The input log lists every construction the elements use, the windows' glazing with its U-value too.
        if (QString::fromUtf8(report.caption) == QLatin1String("Eingabeprotokoll")) {
            const QString shown = linesOf(text).filter(QRegularExpression(QStringLiteral("\\S"))).join(QLatin1Char('\n'));
            EXPECT_TRUE(shown.contains(QStringLiteral("\nKonstruktionen\nWärmeschutzverglasung\nU-Wert: 1,30 W/(m²·K)\n")))
                << text.toStdString();
        }
    }

    // The survey forms open as documents that say what they collect.
    for (const char *form : {"Verbrauch", "Bedarf"}) {
        m_opened.clear();
        ASSERT_NO_FATAL_FAILURE(pickReport(QString::fromUtf8("Erfassungsbögen/") + QLatin1String(form)));
        ASSERT_EQ(m_opened.size(), 1) << form << " opened nothing";
        const QString text = runTool(pdftotext, {m_opened.first(), QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("Erfassungsbogen ") + QLatin1String(form))) << text.toStdString();
        EXPECT_EQ(unreadable(text), QStringList()) << form;
    }
    EXPECT_TRUE(loggedProblems().isEmpty()) << loggedProblems().join(" / ").toStdString();
}

// "Speichern in DB", then the stored-project list of the start page: the record shows the figures of the
// variant's result page, q_P and the final energy per m², as the page shows them.
TEST_P(EveryReport, TheStoredProjectListShowsTheVariantsFigures)
{
    ASSERT_NO_FATAL_FAILURE(openProject(GetParam()));
    ASSERT_NO_FATAL_FAILURE(calculate());
    const PageFigures figures = pageFigures();
    double finalEnergy = 0;
    for (const auto &use : figures.finalByUse)
        finalEnergy += use.second;
    ASSERT_NO_FATAL_FAILURE(pickGeneral(QStringLiteral("Speichern in DB")));
    ASSERT_NO_FATAL_FAILURE(pickGeneral(QString::fromUtf8("Projekt schließen")));
    ASSERT_EQ(project(), nullptr);

    TFrameWelcome *welcome = m_window->oGetWelcome();
    ASSERT_TRUE(welcome && welcome->isVisible());
    ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(welcome->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager1")),
                                              QStringLiteral("Projekte")));
    auto *list = welcome->findChild<TFrameQDProjects *>();
    ASSERT_NE(list, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::click(list->findChild<QWidget *>(QStringLiteral("Button_Search"))));
    auto *tree = list->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTreeProjects"));
    ASSERT_TRUE(tree && tree->topLevelItemCount() == 1);
    const QTreeWidgetItem *record = tree->topLevelItem(0);
    EXPECT_EQ(record->text(TFrameQDProjects::PrimaryEnergy), figures.qp);
    EXPECT_NEAR(germanNumber(record->text(TFrameQDProjects::FinalEnergy)), finalEnergy / figures.area, 0.005 + 1e-9)
        << record->text(TFrameQDProjects::FinalEnergy).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Projects, EveryReport, ::testing::Bool(), [](const ::testing::TestParamInfo<bool> &info) {
    return info.param ? "TwoZonesWithAirHandling" : "Tutorial";
});

} // namespace
