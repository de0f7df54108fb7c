#include "EnergyCertificateCommands.h"

#include "IniFile.h"
#include "MessageDialogs.h"
#include "ProgramSettings.h"
#include "ProjectCalculation.h"
#include "ProjectKind.h"
#include "ProjectReportCommands.h"
#include "ReportKinds.h"
#include "TQDObjectFactory.h"

#include <QDir>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");

} // namespace

EnergyCertificateCommands::EnergyCertificateCommands(const DenaExportHook &denaExport, const ProgramFolders &folders,
                                                     TQDObjectFactory *const &factory, ProjectReportCommands *reports,
                                                     QObject *parent)
    : QObject(parent), m_denaExport(denaExport), m_folders(folders), m_factory(factory), m_reports(reports)
{
}

void EnergyCertificateCommands::pShowCertificateData()
{
    if (m_factory)
        m_factory->pShowEnEVDialog();
}

// Instead of the print program's registration (there is none on this desktop) the settings file names the
// module; a named file that no longer exists still counts, as the registration did.
bool EnergyCertificateCommands::bDenaModulePresent() const
{
    const IniFile ini(m_folders.mainSettingsFile());
    return !ini.strReadString(QLatin1String(KXSettings::Dena), QLatin1String(KXSettings::DenaModule)).trimmed().isEmpty();
}

// The file is written into the "DENA" folder in any case: a desktop without the print module still gets it,
// with its full path, to pass on or open elsewhere.
void EnergyCertificateCommands::pRunDenaExport(DenaExport kind, bool residential)
{
    if (!m_denaExport)
        return;
    const bool module = bDenaModulePresent();
    const DenaExportResult result = m_denaExport(m_factory, kind, residential);
    if (!result.missing.isEmpty()) {
        pShowInfoDialog(kTitle, QStringLiteral("Für den Verbrauchsausweis fehlen Verbrauchsdaten; es wurde keine Datei geschrieben."),
                        QStringLiteral("Bitte in der Verbrauchserfassung eintragen:\n") + result.missing.join(QLatin1Char('\n')));
        return;
    }
    if (result.path.isEmpty()) {
        pShowInfoDialog(kTitle, QStringLiteral("Die Datei für das Druckprogramm der dena konnte nicht geschrieben werden."),
                        QStringLiteral("Ordner: ") + QDir::toNativeSeparators(m_folders.dena));
        return;
    }
    if (module && result.opened)
        return;
    QString content = QDir::toNativeSeparators(result.path);
    if (!result.opened)
        content += QStringLiteral("\n\nAuf diesem Rechner öffnet kein Programm diese Datei; sie kann mit dem "
                                  "Druckprogramm der dena auf einem anderen Rechner geöffnet werden.");
    pShowInfoDialog(kTitle, QStringLiteral("Die Datei für das Druckprogramm der dena wurde gespeichert."), content);
}

void EnergyCertificateCommands::pExportDenaDemand()
{
    if (!m_factory)
        return;
    if (!m_factory->calculation().bCalculateCurrentResults()) {
        pShowInfoDialog(kTitle, ProjectCalculation::kResultsInvalidInstruction,
                        ProjectCalculation::kResultsInvalidContent);
        return;
    }
    // A dwelling's demand certificate has no print of the program's own elsewhere: it is printed here, and
    // the data file follows as for every project.
    if (m_factory->bIsResidentalProject())
        m_reports->pRunCheckedReport(ReportId::DemandCertificateWG);
    pRunDenaExport(DenaExport::DemandCertificate, m_factory->bIsResidentalProject());
}

void EnergyCertificateCommands::pExportDenaConsumption()
{
    if (!m_factory)
        return;
    const auto kind = ProjectKind(m_factory->GeteProjectType(0));
    if (bIsDwellingKind(kind))
        pRunDenaExport(DenaExport::ConsumptionWG, true);
    else if (bIsNonResidentialKind(kind))
        pRunDenaExport(DenaExport::ConsumptionNWG, false);
    // A mixed-use project has no consumption certificate of its own.
}

#include "moc_EnergyCertificateCommands.cpp"
