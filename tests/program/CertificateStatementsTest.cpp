// What the certificate states about the building where the building model holds the answer: the summer heat
// protection and the ventilation concept. From the program's own start-up, the tutorial's office with a
// meeting room served by an air handling unit entered into a new project, calculated with "Berechnen", the
// certificate printed to PDF (read by pdftotext) and both dena files written by their commands (read by
// Python's INI reader).
#include "CertifiedProject.h"

#include "TQDBuilding.h"
#include "TQDVentilation.h"
#include "TQDZone.h"
#include "TQDZones.h"

#include <QCheckBox>
#include <QLabel>

namespace {

class CertificateStatements : public CertifiedProject
{
protected:
    void SetUp() override
    {
        CertifiedProject::SetUp();
        m_pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    }
    bool toolsMissing() const { return m_pdftotext.isEmpty() || m_python.isEmpty(); }

    TQDBuilding *building() { return project()->oGetCurrentBuilding(); }
    TQDZone *zone(const QString &name)
    {
        for (TQDZone *zone : building()->oGetChildOfClass<TQDZones>(true)->zones())
            if (zone->GetaName() == name)
                return zone;
        return nullptr;
    }

    // The certificate as pdftotext reads it; `options` sees the print options before "Ok".
    QStringList printedCertificate(const std::function<void(QWidget *)> &options = [](QWidget *) {})
    {
        const QString pdf = path(QStringLiteral("Energieausweis.pdf"));
        printReport(QStringLiteral("Energieausweis (Quelto)"), pdf, options);
        return linesOf(runTool(m_pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    }

    // "dena.depa" written with "Dena-Ausweis" of "EnEV Ausweis" (its ventilation hint handed to `hint`),
    // and "epass_new.depa" written by the mapping-file export.
    QList<IniFileRead> denaFiles(QString *hint = nullptr)
    {
        const QString dialogFile = m_folders.dena + QStringLiteral("dena.depa");
        const QString mappedFile = m_folders.dena + QStringLiteral("epass_new.depa");
        QFile::remove(dialogFile);
        QFile::remove(mappedFile);
        answerWindows({{QStringLiteral("FormEnEVAusweis"),
                        [&](QWidget *form) {
                            const auto *offered = form->findChild<QLabel *>(QStringLiteral("Label_VentilationOffered"));
                            EXPECT_NE(offered, nullptr) << "the dialog names the zones' ventilation";
                            if (hint && offered)
                                *hint = offered->text();
                            ASSERT_NO_FATAL_FAILURE(onscreen::click(form->findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Dena"))));
                            ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(form->findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Exit")),
                                                                             QStringLiteral("Schließen")));
                        }}},
                      [this] { pickReport(QStringLiteral("EnEV")); });
        pickReport(QStringLiteral("Bedarfsausweis (dena)"));
        if (!QFileInfo::exists(dialogFile) || !QFileInfo::exists(mappedFile)) {
            ADD_FAILURE() << "a dena file was not written";
            return {};
        }
        return {readIni(m_python, dialogFile), readIni(m_python, mappedFile)};
    }

    QString m_pdftotext, m_python;
};

// The box of a certificate row or line: "[X]" ticked, "[ ]" or "[]" not; empty when the line is missing.
QString boxAfter(const QStringList &lines, const QString &text)
{
    for (const QString &line : lines)
        if (line.endsWith(text) || line.startsWith(text)) {
            if (line.startsWith(QLatin1Char('[')))
                return line.section(QLatin1Char(']'), 0, 0) + QLatin1Char(']');
            return line.mid(line.lastIndexOf(QLatin1Char('[')));
        }
    return {};
}
bool ticked(const QString &box)
{
    return box == QLatin1String("[X]");
}

// "Sommerlicher Wärmeschutz (bei Neubau)" is ticked when every conditioned zone says the requirements of
// DIN 4108-2 are met; judged as an existing building, only once the consultant confirmed the check
// ("geprüft" on the EnEV page, which a new building's page does not offer).
TEST_F(CertificateStatements, SummerHeatProtectionIsTickedWhenTheZonesMeetItAndAnExistingBuildingsCheckIsConfirmed)
{
    if (toolsMissing())
        GTEST_SKIP() << "pdftotext and python3 read what the program writes";
    ASSERT_NO_FATAL_FAILURE(openProject(true));
    struct Case
    {
        const char *name;
        quint16 buildingType; // 0 new building, 1 existing
        bool meetingRoomMeetsIt;
        bool confirmed;
        bool ticked;
    };
    const Case cases[] = {
        {"new building, both zones meet it", 0, true, false, true},
        {"new building, the meeting room misses it", 0, false, false, false},
        {"new building, a confirmation from an earlier existing building does not outweigh a zone", 0, false, true, false},
        {"existing building, both zones meet it, not confirmed", 1, true, false, false},
        {"existing building, both zones meet it, confirmed", 1, true, true, true},
        {"existing building, the meeting room misses it, confirmed", 1, false, true, false},
    };
    const QString row = QString::fromUtf8("Sommerlicher Wärmeschutz (bei Neubau)");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        building()->SeteBuildingType(c.buildingType);
        zone(QStringLiteral("Besprechung"))->SetbSummerlyHeatProtectionAccordingDIN4108_2Fullfilled(c.meetingRoomMeetsIt);
        building()->SetbSummerlyHeatProtection(c.confirmed);
        ASSERT_NO_FATAL_FAILURE(calculate());
        const QStringList lines = printedCertificate();
        const QString box = boxAfter(lines, row);
        ASSERT_FALSE(box.isEmpty()) << lines.join('\n').toStdString();
        EXPECT_EQ(ticked(box), c.ticked) << box.toStdString();
    }
}

} // namespace
