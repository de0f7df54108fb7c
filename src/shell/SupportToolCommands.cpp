#include "SupportToolCommands.h"

#include "TObjectModelViewer_Form.h"
#include "TQDBuilding.h"
#include "TQDObjectFactory.h"
#include "TQDObjectResults.h"
#include "TQDVariants.h"
#include "TmSysTas.h"

#include <QApplication>
#include <QWidget>

SupportToolCommands::SupportToolCommands(TQDObjectFactory *const &factory, TmSysTas *const &keys, QWidget *pageArea,
                                         QWidget *window)
    : QObject(window), m_factory(factory), m_keys(keys), m_pageArea(pageArea), m_window(window)
{
}

void SupportToolCommands::pStartContextHelp()
{
    if (!m_factory || !m_keys || m_keys->bAwaitingContextClick())
        return;
    QApplication::setOverrideCursor(Qt::WhatsThisCursor);
    m_keys->pAwaitContextClick([this](const QPoint &globalPosition) { pShowContextInfoAt(globalPosition); });
}

void SupportToolCommands::pShowContextInfoAt(const QPoint &globalPosition)
{
    if (!m_factory || !m_pageArea->isVisible())
        return;
    const QPoint inArea = m_pageArea->mapFromGlobal(globalPosition);
    if (!m_pageArea->rect().contains(inArea))
        return;
    // The page is the child of the page area under the click; the empty frame behind the pages is none.
    QWidget *page = m_pageArea->childAt(inArea);
    while (page && page->parentWidget() != m_pageArea)
        page = page->parentWidget();
    if (!page || page->objectName() == QLatin1String("AdvPanelMainFrame"))
        return;
    const QPoint onPage = page->mapFromGlobal(globalPosition);
    m_factory->navigator().pShowNavigationInfoAt(onPage.x(), onPage.y());
}

void SupportToolCommands::pShowObjectModelViewer()
{
    TQDBuilding *building = m_factory ? m_factory->oGetCurrentBuilding() : nullptr;
    if (!building)
        return;
    TObjectModelViewer_Form viewer(m_window);
    // Each root in turn; closing the window shows the next one.
    const QList<TKXDBObject *> roots = {building, building->oGetObjectResults(),
                                        m_factory->variants().oGetVariantsObject()};
    for (TKXDBObject *root : roots) {
        if (!root)
            continue;
        viewer.SetRoot(root);
        viewer.exec();
    }
}

#include "moc_SupportToolCommands.cpp"
