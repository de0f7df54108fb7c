// The main window's support tools: the context help of "Kontext", the object model viewer and the
// project analyses of "Allgemein" > "Support".
#include "TFormmZuzAre.h"
#include "ShellHelpers.h"

#include "MessageDialogs.h"
#include "TObjectModelViewer_Form.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDObjectResults.h"
#include "TQDProjectAnalyse.h"
#include "TQDVariants.h"
#include "TmSysTas.h"

#include <QAction>
#include <QApplication>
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
        connect(viewer, &QAction::triggered, this, &TFormmZuzAre::pShowObjectModelViewer);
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
        connect(context, &QAction::triggered, this, &TFormmZuzAre::pStartContextHelp);
}

void TFormmZuzAre::pStartContextHelp()
{
    if (!m_factory || !m_keys || m_keys->bAwaitingContextClick())
        return;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    m_keys->pAwaitContextClick([this](const QPoint &globalPosition) { pShowContextInfoAt(globalPosition); });
}

void TFormmZuzAre::pShowContextInfoAt(const QPoint &globalPosition)
{
    if (!m_factory || !m_panelMain->isVisible())
        return;
    const QPoint inArea = m_panelMain->mapFromGlobal(globalPosition);
    if (!m_panelMain->rect().contains(inArea))
        return;
    // The page is the child of the page area under the click; the empty frame behind the pages is none.
    QWidget *page = m_panelMain->childAt(inArea);
    while (page && page->parentWidget() != m_panelMain)
        page = page->parentWidget();
    if (!page || page->objectName() == QLatin1String("AdvPanelMainFrame"))
        return;
    const QPoint onPage = page->mapFromGlobal(globalPosition);
    m_factory->pShowNavigationInfoAt(onPage.x(), onPage.y());
}

void TFormmZuzAre::pShowObjectModelViewer()
{
    TQDBuilding *building = m_factory ? m_factory->oGetCurrentBuilding() : nullptr;
    if (!building)
        return;
    TObjectModelViewer_Form viewer(this);
    // Each root in turn; closing the window shows the next one.
    const QList<TKXDBObject *> roots = {building, building->oGetObjectResults(), m_factory->oGetVariantsObject()};
    for (TKXDBObject *root : roots) {
        if (!root)
            continue;
        viewer.SetRoot(root);
        viewer.exec();
    }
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
