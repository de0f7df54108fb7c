#include "OnlineImportCommands.h"

#include "ShellHelpers.h"

#include "ClassRegistry.h"
#include "MessageDialogs.h"
#include "ModelClassNames.h"
#include "NodePathRules.h"
#include "TQDObjectFactory.h"

#include <QScopeGuard>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");

// The consumption survey among the project general's children; nil when none.
TKXDBObject *oConsumptionSurveyOf(TKXBusinessObject *general)
{
    for (TKXDBObject *child : general ? general->children() : QList<TKXDBObject *>())
        if (NodePathRules::bIs(child, ModelRoles::ConsumptionSurvey))
            return child;
    return nullptr;
}

} // namespace

OnlineImportCommands::OnlineImportCommands(TQDObjectFactory *const &factory, OpenProject openSurveyProject,
                                           QObject *parent)
    : QObject(parent), m_factory(factory), m_openSurveyProject(std::move(openSurveyProject))
{
}

void OnlineImportCommands::pImport(bool demand)
{
    if (m_factory) {
        const int answer = iShowQuestionDialog(kTitle, QStringLiteral("Onlineverbrauchserfassung in Projekt einlesen?"),
                                               QStringLiteral("Die Verbrauchserfassung wird in das aktuell geöffnete Projekt eingelesen."),
                                               KXButtons::YesNo);
        if (answer != KXModalResult::Yes) {
            m_factory->navigator().pSelectNavigationNode(m_factory->oGetProjectData());
            return;
        }
    } else {
        if (m_openSurveyProject)
            m_openSurveyProject();
        if (!m_factory)
            return;
    }
    // The project data page comes up at the end, also after an error.
    const auto showProjectData = qScopeGuard([this] {
        if (m_factory)
            m_factory->navigator().pSelectNavigationNode(m_factory->oGetProjectData());
    });
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Open;
    request.title = QStringLiteral("Öffnen");
    request.filter = demand ? QStringLiteral("Onlineerfassung |*.qvv;*.qvd;*.qvb") : QStringLiteral("Onlineerfassung |*.qvv;*.qvd");
    const QString file = strShowFileDialog(request);
    if (file.isEmpty())
        return;
    try {
        if (demand) {
            // The demand import lives in a library the window does not link; without it nothing is read. The
            // importer belongs to the project's factory like every object made there.
            const QMetaObject *meta = ClassRegistry::instance().find(QStringLiteral("TVLXMLImporter"));
            QObject *importer = meta ? m_factory->oCreateObject(meta, QString(), nullptr) : nullptr;
            if (importer)
                QMetaObject::invokeMethod(importer, "ImportSurveyFile", Qt::DirectConnection, Q_ARG(QString, file));
        } else if (QObject *survey = oConsumptionSurveyOf(m_factory->oGetProjectGeneral())) {
            bool imported = false;
            QMetaObject::invokeMethod(survey, "pImportSurveyFile", Qt::DirectConnection, Q_RETURN_ARG(bool, imported),
                                      Q_ARG(QString, file));
        }
    } catch (const std::exception &error) {
        pShowErrorDialog(kTitle, QStringLiteral("Die Onlineerfassung konnte nicht eingelesen werden"), strMessageOf(error));
    }
}

#include "moc_OnlineImportCommands.cpp"
