// Every page adapter the program registers makes its page on an object of a class that names it, from the
// program's own start-up on the screens users have: a project that holds an object of every class is built
// through the model, and each adapter's object is brought on show as a user brings it: its node (or the node
// of the nearest object above it) clicked in the tree, the tabs that hold the page picked, a window opened by
// its object. The binder loads each page, so a row of a binding table that binds nothing fails
// (BindingFaults.h); each page is looked at on each of its tabs as it first opens with the checks of the walks
// (LayoutChecks.h): controls off screen or cut, splitter panes too small, grids with a cut last column. Any
// fault found fails the test, at both sizes.
#include "AssembledProgram.h"
#include "LayoutChecks.h"

#include "ModelEntry.h"
#include "PageAdapterRegistry.h"
#include "TBAProje21ClimaticZone.h"
#include "TKXBAObject.h"
#include "TQDEERenewals.h"
#include "TQDGenerationUnit.h"
#include "TQDObjectFactory.h"
#include "TQDSPRoom.h"
#include "TQDSolarProtectionSystem.h"
#include "TQDTechnicHelper.h"
#include "TQDTechnicHelperGU.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"
#include "TutorialProject.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// The registered adapters that no project a user can begin shows on an object, each group with the reason.
struct NotMade
{
    QStringList adapters;
    const char *why;
};
const QList<NotMade> &notMade()
{
    static const QList<NotMade> list = {
        {{"TBAInfoBox", "TBAStatus", "TBAEasyViewBuilding"},
         "tool windows no object shows: the info texts and the messages are shown docked (TBAFrameInfobox, TBAFrameStatus), "
         "and no class names the building's tool window"},
        {{"TBAEasyView", "TBADozav15Results", "TBADozav15ResultsRefBuilding"},
         "no object of the class that names it is ever made (TQDEasyView, TQDResults, TQDResultsRefBuilding)"},
        {{"TBACircu51Distribution", "TBACircu51CircuitPumpCooling"},
         "bases of the distribution and pump pages: every list names the adapter of its kind"},
        {{"TBACircu51HeatWaterACDistribution", "TBACircu51ColdWaterACDistribution"},
         "no class names it: the distributions of air-conditioning water circuits show the heating's or the cooling's "
         "distribution page"},
        {{"TBAContact"}, "a contact of the address book, which lives in the master database's context, not in a project's"},
        {{"TBAResultInspector"}, "no command opens the result inspector as a window; it is shown docked (TBAFrameResultInspector)"},
        {{"TKXWBBAGeometry", "TKXWBBAConstructionElementsSummarized", "TKXWBBATechnicConfiguration", "TBALumoraMain",
          "TBATechnicHelper", "TBAQDResults", "TBAEconomicEfficiency", "TBAEEResults", "TBAEEResultAmortization",
          "TBAEERenewals", "TBAEERenewal", "TBAEEUpgradingOffers", "TBAEEUpgradingOffer"},
         "their nodes stand only in the trees of the project kinds the start page no longer begins (residential, small "
         "non-residential, with the assistant); it begins the non-residential kinds, whose trees do not hold them"},
    };
    return list;
}
bool listedAsNotMade(const QString &adapter)
{
    return std::any_of(notMade().cbegin(), notMade().cend(), [&](const NotMade &group) { return group.adapters.contains(adapter); });
}

class EveryAdapterOn : public AssembledProgram, public ::testing::WithParamInterface<QSize>
{
protected:
    // A new project of the kind the start page offers under that button, begun with the mouse.
    void beginNewProject(const char *kind)
    {
        ASSERT_NO_FATAL_FAILURE(onscreen::click(m_window->oGetWelcome()->findChild<QWidget *>(QLatin1String(kind))));
        ASSERT_NO_FATAL_FAILURE(onscreen::click(m_window->oGetWelcome()->findChild<QWidget *>(QStringLiteral("Button_NewProject"))));
        ASSERT_NE(project(), nullptr);
    }
    // Every "new" entry of every object's context menu run once for each class that offers it, as often as
    // that brings further objects that offer more.
    void addEveryKind()
    {
        QSet<QString> run;
        for (bool added = true; added;) {
            added = false;
            const QList<TKXDataObject *> objects = project()->objects();
            for (const QPointer<TKXDataObject> &each : QList<QPointer<TKXDataObject>>(objects.cbegin(), objects.cend())) {
                auto *object = qobject_cast<TKXBusinessObject *>(each.data());
                if (!object)
                    continue;
                KXPopupMenu menu;
                object->pFillPopupMenu(menu);
                for (const KXPopupMenuItem &entry : menu.items()) {
                    const QString key = QString::fromLatin1(object->metaObject()->className()) + QLatin1Char('/') + entry.name;
                    if (entry.handler && entry.caption.startsWith(QLatin1String("Neu")) && !run.contains(key)) {
                        run.insert(key);
                        entry.handler();
                        added = true;
                    }
                }
            }
        }
    }
    // A new non-residential project with the tutorial's building and an air-handled zone, an object of every
    // kind the context menus add, a room and a window of summer heat protection, the table method's plant
    // entries, a renewal measure, a dormer, the calculators of an element and a zone, a chiller with its primary
    // and re-cooling circuits and a unit for each kind of generator; calculated, so that its results are there.
    void buildEveryClass()
    {
        ASSERT_NO_FATAL_FAILURE(beginNewProject("AdvOfficeRadioButton_NonResidental"));
        TutorialProject::pBuild(project());
        TutorialProject::pAddAirHandledZone(project());
        addEveryKind();
        const QList<TKXDataObject *> objects = project()->objects();
        TQDGenerationUnits *units = nullptr;
        TVLGaubenModel *dormer = nullptr;
        for (TKXDataObject *each : objects) {
            if (auto *system = qobject_cast<TQDSolarProtectionSystem *>(each))
                if (TQDSPRoom *room = system->oAddRoom())
                    room->oAddWindow();
            if (auto *helper = qobject_cast<TQDTechnicHelper *>(each)) {
                helper->oAddUnit<TQDTechnicHelperGUsHeating, TQDTechnicHelperGUHeating>();
                helper->oAddUnit<TQDTechnicHelperGUsDHW, TQDTechnicHelperGUDHW>();
            }
            if (auto *renewals = qobject_cast<TQDEERenewals *>(each))
                renewals->oAddRenewal(nullptr);
            if (auto *edge = qobject_cast<TVLGroundPlanEdge *>(each); edge && !dormer)
                if (TVLGaubenContainer *dormers = edge->oMakeGaubenContainer())
                    dormer = dormers->oAddDormer();
            if (!units)
                units = qobject_cast<TQDGenerationUnits *>(each);
            // A chiller cooled by water with a primary circuit: its pumps' tabs are on show.
            if (auto *cooling = qobject_cast<TQDGUCooling *>(each)) {
                cooling->SeteCoolingSystem(KXEnums::QDCoolingSystem(0));
                cooling->SeteCompressionChiller(KXEnums::QDCompressionChiller(0));
            }
        }
        for (TKXDataObject *each : objects)
            if (auto *element = qobject_cast<TQDConstructionElement *>(each)) {
                element->oGetAreaCalculator();
                break;
            }
        for (TKXDataObject *each : objects)
            if (auto *zone = qobject_cast<TQDZone *>(each)) {
                zone->oGetGrossVolumeCalculator();
                break;
            }
        // A unit's page shows the parameters of its first generator: a unit of its own for each kind.
        ASSERT_NE(units, nullptr);
        for (int type = 0; type <= int(KXEnums::QDGenerationType::CHPCombined); ++type)
            for (const auto &[list, unitClass] : {std::pair{"TQDGUsHeating", "TQDGUHeating"}, std::pair{"TQDGUsDHW", "TQDGUDHW"}})
                if (auto *unit = qobject_cast<TQDBasicGU *>(units->oAddUnit(list, unitClass)))
                    modelentry::addGenerator(unit, KXEnums::QDGenerationType(type), unit->oGetLanguage());
        command(QStringLiteral("acCalculate"))->trigger();
        settle();
    }

    // For each adapter the objects of the project that name it, in the project's order.
    QHash<QString, QList<TKXBusinessObject *>> objectsByAdapter() const
    {
        QHash<QString, QList<TKXBusinessObject *>> found;
        for (TKXDataObject *each : project()->objects())
            if (auto *object = qobject_cast<TKXBusinessObject *>(each))
                if (const QString adapter = object->strAdapterClass(); !adapter.isEmpty())
                    found[adapter] << object;
        return found;
    }
    // The tree's node of the object, else of the nearest object above it that has one.
    QTreeWidgetItem *nodeOf(TKXBusinessObject *object) const
    {
        const QList<QTreeWidgetItem *> nodes = nodesOf(tree());
        for (const TKXDBObject *each = object; each; each = each->oParent())
            for (QTreeWidgetItem *item : nodes)
                if (item->data(0, Qt::UserRole).value<QObject *>() == each)
                    return item;
        return nullptr;
    }
    // The page of the adapter, nil before it was made.
    QWidget *pageOf(const QMetaObject *adapterClass) const
    {
        const TKXBAObject *adapter = project()->oGetAdapter(adapterClass);
        return adapter && adapter->oGetPage() ? qobject_cast<QWidget *>(adapter->oGetPage()->pageObject()) : nullptr;
    }
    // The tabs that hold the page picked with the mouse, the outermost first; none past a tab that a user
    // cannot pick (hidden or disabled for the object shown).
    static void bringOnShow(QWidget *page)
    {
        QList<QPair<QTabWidget *, QWidget *>> holders;
        for (QWidget *w = page; w && !w->isWindow(); w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(w) >= 0)
                holders.prepend({tabs, w});
        for (const auto &[tabs, tab] : holders) {
            const int index = tabs->indexOf(tab);
            if (!tabs->isTabVisible(index) || !tabs->isTabEnabled(index))
                return;
            // A tab widget without its tab bar is paged by the program.
            if (tabs->currentIndex() != index && tabs->tabBar()->isVisible())
                onscreen::pickTab(tabs, index);
        }
    }
    // The adapters whose pages are on show in the window.
    void noteAdapters(QWidget *window)
    {
        for (const QMetaObject *meta : PageAdapterRegistry::program().classes())
            if (QWidget *page = pageOf(meta); page && page->isVisible() && page->window() == window)
                m_made.insert(QString::fromLatin1(meta->className()));
    }
    // The page looked at on each of its tabs: what is wrong in its window as it stands.
    void lookAt(QWidget *page, const QString &where)
    {
        onscreen::everyTab(page, [&](const QString &tabs) {
            ++m_views;
            QWidget *window = page->window();
            noteAdapters(window);
            const QString view = m_size + where + (tabs.isEmpty() ? QString() : QLatin1String(" > ") + tabs) + QLatin1String(": ");
            for (const QString &fault : onscreen::layoutFaults(window) + onscreen::splitterFaults(page) +
                                            onscreen::paneFaults(page) + onscreen::cutLastColumns(page))
                m_faults << view + fault;
        });
    }
    // The windows the object opens when shown, each looked at on each of its tabs and left.
    void openWindows(const std::function<void()> &action, const QString &where)
    {
        onscreen::windowsOpenedBy(action, [&](QWidget *window) {
            if (const std::string off = onscreen::offScreen(window); !off.empty())
                m_faults << m_size + where + QLatin1String(": ") + QString::fromStdString(off);
            lookAt(window, where);
        });
    }
    // The adapter's page made on the object and looked at.
    void showOn(const QMetaObject *adapterClass, TKXBusinessObject *object)
    {
        const QString where = QStringLiteral("%1 on %2").arg(QString::fromLatin1(adapterClass->className()),
                                                            QString::fromLatin1(object->metaObject()->className()));
        if (ClassRegistry::inheritsFrom(adapterClass, &TKXBAFormObject::staticMetaObject)) {
            openWindows([object] { object->pShow(); }, where);
            object->pHide();
            settle();
            return;
        }
        if (QTreeWidgetItem *node = nodeOf(object)) {
            onscreen::clickRow(node);
            settle();
        }
        QWidget *page = pageOf(adapterClass);
        if (!page || !page->isVisible()) {
            // An object listed on the page of its node: its row picked.
            const QString name = object->property("aName").toString();
            for (QWidget *shown : shownPages())
                for (QTreeWidget *list : shown->findChildren<QTreeWidget *>())
                    for (QTreeWidgetItemIterator it(list); *it && list->isVisible() && !name.isEmpty(); ++it)
                        if ((*it)->text(0) == name && (!page || !page->isVisible())) {
                            onscreen::clickRow(*it);
                            settle();
                            page = pageOf(adapterClass);
                        }
        }
        const TKXBAObject *adapter = project()->oGetAdapter(adapterClass);
        if ((!page || !page->isVisible()) && adapter && adapter->oGetParentControl() != workArea()) {
            // A view docked beside the work area, which shows its own object where no node stands for it.
            object->pShow();
            settle();
            page = pageOf(adapterClass);
        }
        if (!page)
            return;
        bringOnShow(page);
        settle();
        if (page->isVisible())
            lookAt(page, where);
    }

    // Each registered adapter not yet made shown on an object of the open project that names it: the first
    // whose page a user can bring on show (a direct cooling circuit shows no distribution).
    void showEach()
    {
        const QHash<QString, QList<TKXBusinessObject *>> objects = objectsByAdapter();
        for (const QMetaObject *adapterClass : PageAdapterRegistry::program().classes()) {
            const QString name = QString::fromLatin1(adapterClass->className());
            SCOPED_TRACE(name.toStdString());
            for (TKXBusinessObject *object : objects.value(name))
                if (!m_made.contains(name))
                    showOn(adapterClass, object);
            if (adapterClass == &TBAProje21ClimaticZone::staticMetaObject && !m_made.contains(name))
                // The climatic zone's data, shown from the building's page through an object made for it.
                openWindows([this] { project()->oGetCurrentBuilding()->pEditClimaticZone(); }, name);
        }
    }

    QString m_size;
    QSet<QString> m_made;
    QStringList m_faults;
    int m_views = 0;
};

TEST_P(EveryAdapterOn, EachAdapterMakesItsPageOnAnObjectOfItsClassWholeOnTheScreen)
{
    QElapsedTimer clock;
    clock.start();
    m_size = QStringLiteral("%1 x %2: ").arg(GetParam().width()).arg(GetParam().height());
    ASSERT_NO_FATAL_FAILURE(installTemplates());
    ASSERT_NO_FATAL_FAILURE(startOn(GetParam()));
    ASSERT_NO_FATAL_FAILURE(buildEveryClass());
    showEach();

    QStringList unknown;
    qsizetype listed = 0;
    for (const QMetaObject *adapterClass : PageAdapterRegistry::program().classes()) {
        const QString name = QString::fromLatin1(adapterClass->className());
        listed += listedAsNotMade(name) ? 1 : 0;
        if (!m_made.contains(name) && !listedAsNotMade(name))
            unknown << name;
        EXPECT_FALSE(m_made.contains(name) && listedAsNotMade(name)) << name.toStdString() << " is listed as not made, but was";
    }
    EXPECT_TRUE(unknown.isEmpty()) << unknown.size() << " adapters neither made nor listed: " << unknown.join(u' ').toStdString();

    m_faults.removeDuplicates();
    EXPECT_TRUE(m_faults.isEmpty()) << m_faults.size() << " faults:\n" << m_faults.join(u'\n').toStdString();
    std::printf("%lld adapters registered, %lld made, %lld listed as not made; %d views, %lld faults in %lld ms\n",
                static_cast<long long>(PageAdapterRegistry::program().classes().size()), static_cast<long long>(m_made.size()),
                static_cast<long long>(listed), m_views, static_cast<long long>(m_faults.size()),
                static_cast<long long>(clock.elapsed()));
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, EveryAdapterOn, ::testing::Values(QSize(1280, 800), QSize(1600, 1000)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

} // namespace
