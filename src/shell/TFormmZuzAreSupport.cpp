// The main window's support tools, wired to their items: the context help of "Kontext", the object model
// viewer and the project analyses of "Allgemein" > "Support".
#include "TFormmZuzAre.h"
#include "ShellHelpers.h"

#include "MessageDialogs.h"
#include "SupportToolCommands.h"
#include "TQDObjectFactory.h"
#include "TQDProjectAnalyse.h"

#include <QAction>
#include <QMenu>

namespace {

const QString kTitle = QStringLiteral("Kaltrex18599");

// The item of the menu with that caption, named when it has no name yet.
QAction *oNameItem(QMenu *menu, const QString &caption, const QString &name)
{
    if (!menu)
        return nullptr;
    const QList<QAction *> items = menu->actions();
    for (QAction *item : items)
        if (item->text() == caption && !item->menu()) {
            if (item->objectName().isEmpty())
                item->setObjectName(name);
            return item;
        }
    return nullptr;
}

} // namespace

void TFormmZuzAre::pConnectSupportCommands()
{
    auto *support = findChild<QMenu *>(QStringLiteral("mnSupport"));
    auto *analyses = findChild<QMenu *>(QStringLiteral("mnProjectAnalyses"));
    if (QAction *viewer = oNameItem(support, QStringLiteral("ObjectModelViewer"), QStringLiteral("mnItemObjectModelViewer")))
        connect(viewer, &QAction::triggered, m_supportTools, &SupportToolCommands::pShowObjectModelViewer);
    const struct
    {
        const char *caption;
        const char *name;
        ProjectAnalysis analysis;
    } items[] = {
        {"Bauteillisten", "mnItemElementLists", ProjectAnalysis::ElementLists},
        {"Bauteilzuweisung (Geister-Bauteile)", "mnItemElementAssignment", ProjectAnalysis::ElementAssignment},
        {"Geisterbauteile löschen", "mnItemDeleteGhostElements", ProjectAnalysis::DeleteGhostElements},
        {"Hüllflächenanalyse", "mnItemEnvelopeAnalysis", ProjectAnalysis::EnvelopeAnalysis},
        {"Orientierung der Bauteile ändern", "mnItemRenumberOrientations", ProjectAnalysis::Orientations},
    };
    for (const auto &item : items)
        if (QAction *action = oNameItem(analyses, QString::fromUtf8(item.caption), QLatin1String(item.name)))
            connect(action, &QAction::triggered, this, [this, analysis = item.analysis] { pRunProjectAnalysis(analysis); });
    if (QAction *context = command(QStringLiteral("acKontextHelp")))
        connect(context, &QAction::triggered, m_supportTools, &SupportToolCommands::pStartContextHelp);
}

void TFormmZuzAre::pRunProjectAnalysis(ProjectAnalysis analysis)
{
    if (!m_factory)
        return;
    TQDProjectAnalyse analyse(m_factory, m_projectFolder);
    try {
        switch (analysis) {
        case ProjectAnalysis::ElementLists:
            analyse.pListZoneEnvelopes();
            break;
        case ProjectAnalysis::ElementAssignment:
            analyse.pCheckElementAssignment(false);
            break;
        case ProjectAnalysis::DeleteGhostElements:
            analyse.pDeleteGhostElements();
            break;
        case ProjectAnalysis::EnvelopeAnalysis:
            analyse.pListElementsByType();
            break;
        case ProjectAnalysis::Orientations:
            analyse.RenumberOrientations();
            break;
        }
    } catch (const std::exception &error) {
        pShowErrorDialog(kTitle, QStringLiteral("Die Projektanalyse konnte nicht abgeschlossen werden"),
                         strMessageOf(error));
    }
}
