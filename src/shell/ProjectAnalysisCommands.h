#pragma once

#include <QObject>
#include <QString>

class TQDObjectFactory;

// The main window's "Projektanalysen" of "Allgemein" > "Support", each on the open project. The project and
// its folder are read when a command runs, from the window's own members, so that this object lives as long
// as the window and never holds a closed project.
class ProjectAnalysisCommands : public QObject
{
    Q_OBJECT
public:
    enum class Analysis { ElementLists, ElementAssignment, DeleteGhostElements, EnvelopeAnalysis, Orientations };

    // projectFolder: where a report goes when its save dialog is cancelled.
    ProjectAnalysisCommands(TQDObjectFactory *const &factory, const QString &projectFolder, QObject *parent);

    // One analysis of the current building; a failure is shown.
    void pRun(Analysis analysis);
    // "Version der Projektdatei": the program version that last edited the project file.
    void pShowProjectVersion();
    // "Projekttyp Einzoner zu Mehrzoner ändern": a single-zone non-residential project becomes a multi-zone one.
    void pChangeProjectTypeToMultiZone();

private:
    TQDObjectFactory *const &m_factory;
    const QString &m_projectFolder;
};
