#include "ProjectAnalysisCommands.h"

#include "ProjectKind.h"
#include "ShellHelpers.h"

#include "MessageDialogs.h"
#include "TKXBusinessObject.h"
#include "TQDObjectFactory.h"
#include "TQDProjectAnalyse.h"

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");

} // namespace

ProjectAnalysisCommands::ProjectAnalysisCommands(TQDObjectFactory *const &factory, const QString &projectFolder,
                                                 QObject *parent)
    : QObject(parent), m_factory(factory), m_projectFolder(projectFolder)
{
}

void ProjectAnalysisCommands::pRun(Analysis analysis)
{
    if (!m_factory)
        return;
    TQDProjectAnalyse analyse(m_factory, m_projectFolder);
    try {
        switch (analysis) {
        case Analysis::ElementLists:
            analyse.pListZoneEnvelopes();
            break;
        case Analysis::ElementAssignment:
            analyse.pCheckElementAssignment(false);
            break;
        case Analysis::DeleteGhostElements:
            analyse.pDeleteGhostElements();
            break;
        case Analysis::EnvelopeAnalysis:
            analyse.pListElementsByType();
            break;
        case Analysis::Orientations:
            analyse.RenumberOrientations();
            break;
        }
    } catch (const std::exception &error) {
        pShowErrorDialog(kTitle, QStringLiteral("Die Projektanalyse konnte nicht abgeschlossen werden"),
                         strMessageOf(error));
    }
}

void ProjectAnalysisCommands::pShowProjectVersion()
{
    TKXBusinessObject *general = m_factory ? m_factory->oGetProjectGeneral() : nullptr;
    if (!general)
        return;
    pShowInfoDialog(QStringLiteral("Projektversion"),
                    QStringLiteral("Die Projektdatei wurde zuletzt mit dieser Programmversion bearbeitet: ") +
                        general->property("aBuildVersion").toString(),
                    QString());
}

void ProjectAnalysisCommands::pChangeProjectTypeToMultiZone()
{
    TKXBusinessObject *general = m_factory ? m_factory->oGetProjectGeneral() : nullptr;
    if (general && ProjectKind(general->property("eProjectType").toInt()) == ProjectKind::NonResidentialOneZone)
        general->setProperty("eProjectType", int(ProjectKind::NonResidential));
}

#include "moc_ProjectAnalysisCommands.cpp"
