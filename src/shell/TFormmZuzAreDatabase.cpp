// The main window's command that builds a new project from a data file named on the command line ("-CREATE:").
#include "TFormmZuzAre.h"
#include "ShellHelpers.h"

#include "EKXException.h"
#include "MessageDialogs.h"
#include "ProgramSecrets.h"
#include "ProjectFileCommands.h"
#include "TQDObjectFactory.h"
#include "TQDProjectContainer.h"
#include "TUTHXMLInterface.h"
#include "TXMLDataBase.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");
const QString kCreatePrefix = QStringLiteral("-CREATE:");
const QString kDataRoot = QStringLiteral("Solvana_AT");
// The kinds of project file the save dialog offers; a data file may name no other.
const QStringList kProjectSuffixes = {QStringLiteral("halvek18599"), QStringLiteral("qve"), QStringLiteral("qvvp")};

// Whether an existing file may be replaced by a new project: only a project file of ours, so that a data
// file can never have another file overwritten.
bool bIsProjectContainer(const QString &fileName)
{
    try {
        auto *container = kxCreate<TQDProjectContainer>(
            fileName, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
        kxFree(container);
        return true;
    } catch (const std::exception &error) {
        qInfo("Not replaced, no project file: %s (%s)", qPrintable(fileName), error.what());
        return false;
    }
}

// The target a data file names for the new project; empty with the reason when it may not be written.
QString strProjectTarget(const QString &named, const QString &dataFile, const QString &openProject, QString &refusal)
{
    const QString target = QDir::cleanPath(QFileInfo(dataFile).absoluteDir().absoluteFilePath(named));
    const QFileInfo info(target);
    // A link (also one pointing nowhere) would have the project written wherever it points.
    if (info.isSymLink()) {
        refusal = QStringLiteral("Die Zieldatei \"%1\" ist ein symbolischer Verweis; sie wird nicht beschrieben.").arg(target);
        return QString();
    }
    if (!kProjectSuffixes.contains(info.suffix().toLower())) {
        refusal = QStringLiteral("Die Zieldatei \"%1\" ist keine Projektdatei (*.halvek18599, *.qve, *.qvvp).").arg(target);
        return QString();
    }
    // The open project's file is one of ours; it is locked while open, so it is not opened a second time.
    const bool open = !openProject.isEmpty() && QFileInfo(openProject).absoluteFilePath() == info.absoluteFilePath();
    if (info.exists() && !open && (!info.isFile() || !bIsProjectContainer(target))) {
        refusal = QStringLiteral("Die Datei \"%1\" ist vorhanden und keine Projektdatei; sie wird nicht ersetzt.").arg(target);
        return QString();
    }
    if (!info.absoluteDir().exists()) {
        refusal = QStringLiteral("Der Ordner \"%1\" ist nicht vorhanden.").arg(info.absolutePath());
        return QString();
    }
    // An existing project is replaced only when the user says so; its last state stays in the backup.
    if (info.exists()
        && iShowQuestionDialog(kTitle, QStringLiteral("Die Projektdatei ist bereits vorhanden"),
                               QStringLiteral("Die Projektdaten nennen die vorhandene Datei \"%1\". Soll sie durch das "
                                              "neue Projekt ersetzt werden? Ihr bisheriger Stand bleibt als \"%1.bak\" "
                                              "erhalten.").arg(target),
                               KXButtons::YesNo) != KXModalResult::Yes) {
        refusal = QStringLiteral("Die vorhandene Datei \"%1\" wurde nicht ersetzt.").arg(target);
        return QString();
    }
    return target;
}

} // namespace

// ---- project from a data file --------------------------------------------------------------------------

bool TFormmZuzAre::bCreateProjectFromCommandLine(const QString &argument)
{
    const int at = argument.indexOf(kCreatePrefix, 0, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    // The file is what follows the prefix, wherever the prefix stands.
    const QString dataFile = argument.mid(at + kCreatePrefix.size());
    if (dataFile.isEmpty() || !QFileInfo(dataFile).isFile()) {
        pShowInfoDialog(kTitle, QStringLiteral("Das Projekt wurde nicht angelegt"),
                        QStringLiteral("Die Projektdaten \"%1\" wurden nicht gefunden.").arg(dataFile));
        return true;
    }

    TXMLDataBase *data = nullptr;
    try {
        data = kxCreate<TXMLDataBase>(this, kDataRoot, dataFile);
    } catch (const std::exception &error) {
        pShowErrorDialog(kTitle, QStringLiteral("Die Projektdaten konnten nicht gelesen werden"), strMessageOf(error));
        return true;
    }
    const auto freeData = qScopeGuard([&data] { kxFree(data); });

    const QString named = data->strReadValue(QStringLiteral("ProjectFile")).trimmed();
    QString target;
    if (!named.isEmpty()) {
        QString refusal;
        target = strProjectTarget(named, dataFile, m_container ? m_container->strFileName() : QString(), refusal);
        if (target.isEmpty()) {
            pShowInfoDialog(kTitle, QStringLiteral("Das Projekt wurde nicht angelegt"), refusal);
            return true;
        }
    }
    // The project that is open goes; its changes are not lost unasked.
    if (m_save->isEnabled() && !QuerySaveChanges(true))
        return true;

    pOpenProject(QString(), 1, nullptr, 1, 2);
    if (!m_factory)
        return true;
    TUTHXMLInterface(data).TransferProjectData(m_factory);
    m_factory->navigator().pSelectNavigationNode(m_factory->oGetProjectData());

    if (target.isEmpty()) {
        // Without a target file the project goes into the master database, as "Speichern" does for any
        // project without a file. Where it cannot be stored there it stays open, marked as changed, and the
        // user is told (a refused write has said why already).
        if (oGetProjectList() && m_fileCommands->bSaveToDB()) {
            m_save->setEnabled(false);
            UpdateProjectCaption();
            return true;
        }
        pEnableSave();
        pShowInfoDialog(kTitle, QStringLiteral("Das Projekt wurde nicht gespeichert"),
                        QStringLiteral("Die Projektdaten nennen keine Zieldatei (\"ProjectFile\"). Das neue Projekt "
                                       "ist geöffnet; speichern Sie es unter einem Namen Ihrer Wahl."));
        return true;
    }
    // One write, with the document in it: a second one would copy a first, still empty state over the
    // backup of the file replaced.
    try {
        if (!m_factory->pSaveAll())
            throw EKXException(QStringLiteral("Das Projektdokument konnte nicht geschrieben werden."),
                               QStringLiteral("TFormmZuzAre::bCreateProjectFromCommandLine"));
        m_container->pSaveAs(target);
    } catch (const std::exception &error) {
        pEnableSave();
        pShowErrorDialog(kTitle, QStringLiteral("Das Projekt konnte nicht gespeichert werden"), strMessageOf(error));
        return true;
    }
    qInfo("Project created from %s: %s", qPrintable(dataFile), qPrintable(target));
    m_projectFolder = QFileInfo(target).absolutePath();
    m_save->setEnabled(false);
    UpdateProjectCaption();
    return true;
}
