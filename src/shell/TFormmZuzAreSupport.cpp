// The main window's support tools, wired to their items: the context help of "Kontext", the object model
// viewer and the project analyses of "Allgemein" > "Support".
#include "TFormmZuzAre.h"

#include "ProjectAnalysisCommands.h"
#include "SupportToolCommands.h"

#include <QAction>
#include <QMenu>

namespace {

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
    using Analysis = ProjectAnalysisCommands::Analysis;
    const struct
    {
        const char *caption;
        const char *name;
        Analysis analysis;
    } items[] = {
        {"Bauteillisten", "mnItemElementLists", Analysis::ElementLists},
        {"Bauteilzuweisung (Geister-Bauteile)", "mnItemElementAssignment", Analysis::ElementAssignment},
        {"Geisterbauteile löschen", "mnItemDeleteGhostElements", Analysis::DeleteGhostElements},
        {"Hüllflächenanalyse", "mnItemEnvelopeAnalysis", Analysis::EnvelopeAnalysis},
        {"Orientierung der Bauteile ändern", "mnItemRenumberOrientations", Analysis::Orientations},
    };
    for (const auto &item : items)
        if (QAction *action = oNameItem(analyses, QString::fromUtf8(item.caption), QLatin1String(item.name)))
            connect(action, &QAction::triggered, this, [this, analysis = item.analysis] { m_analyses->pRun(analysis); });
    if (QAction *context = command(QStringLiteral("acKontextHelp")))
        connect(context, &QAction::triggered, m_supportTools, &SupportToolCommands::pStartContextHelp);
}
