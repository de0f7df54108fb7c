// What a project costs while the program reads, shows and closes it: each variant the same however many came
// before it, a tree only for the variant in sight, and nothing left behind once the project is closed.
#include "ProjectLifeCycle.h"

#include <QEventLoop>
#include <QMutex>
#include <QPixmapCache>

#include <map>
#include <unordered_set>

#include <malloc.h>

// Qt's table of hooks for tools that follow the life of objects (declared in QtCore's private qhooks_p.h,
// which is not installed): slot 3 is called by every QObject's constructor, slot 4 by its destructor.
extern quintptr Q_CORE_EXPORT qtHookData[];

namespace {

// Every QObject made since the census began and still alive, counted by class; while a census is taken the hook
// table's object slots are its own.
class ObjectCensus
{
public:
    ObjectCensus()
    {
        s_census = this;
        qtHookData[kAddObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[kRemoveObject] = reinterpret_cast<quintptr>(&removed);
    }
    ~ObjectCensus()
    {
        qtHookData[kAddObject] = 0;
        qtHookData[kRemoveObject] = 0;
        s_census = nullptr;
    }
    ObjectCensus(const ObjectCensus &) = delete;
    ObjectCensus &operator=(const ObjectCensus &) = delete;

    // Class name → objects of it made since the census began and still alive.
    std::map<std::string, int> byClass() const
    {
        const QMutexLocker lock(&m_lock);
        std::map<std::string, int> count;
        for (const QObject *object : m_alive)
            ++count[object->metaObject()->className()];
        return count;
    }

private:
    static constexpr int kAddObject = 3;
    static constexpr int kRemoveObject = 4;
    static void added(QObject *object)
    {
        const QMutexLocker lock(&s_census->m_lock);
        s_census->m_alive.insert(object);
    }
    static void removed(QObject *object)
    {
        const QMutexLocker lock(&s_census->m_lock);
        s_census->m_alive.erase(object);
    }

    static inline ObjectCensus *s_census = nullptr;
    mutable QMutex m_lock;
    std::unordered_set<const QObject *> m_alive;
};

// What the heap holds in use, in bytes.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// A few turns of the event loop as the program's own makes them: posted events, the deletions left to them
// among them (the main window's dock animations end on one turn and are deleted on the next).
void turnEventLoop()
{
    for (int turn = 0; turn < 3; ++turn) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

// While a project is read its variants' tabs are added to a tab bar nobody sees (a tab bar on show lays out all
// its tabs again for each tab added); once the program waits for the user again the pager shows each variant's
// tab in the variants' order with its name, the current variant's tab chosen and in sight.
TEST_F(ProjectLifeCycle, TheVariantsTabsAreAddedUnseenAndShownInOrderWithTheCurrentOneChosen)
{
    start();
    const QString file = path("work/varianten.halvek18599");
    newProjectSavedAs(file);
    renameVariant("Bestand");
    for (const QString &name : {QStringLiteral("Sanierung"), QStringLiteral("Anbau")}) {
        command("mnItemVariantNew")->trigger();
        renameVariant(name);
    }
    command("acProjectSave")->trigger();
    command("acProjectClose")->trigger();

    // Which tab pages were added while their pager could be seen.
    struct TabWatch : QObject
    {
        int added = 0;
        int seen = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // The page goes into the pager's page stack when its tab is added.
            QObject *pager = watched->parent();
            if (event->type() == QEvent::ChildAdded && pager && pager->objectName() == "AdvOfficePager_Variants"
                && static_cast<QChildEvent *>(event)->child()->objectName().startsWith("AdvOfficePage_Variant")) {
                ++added;
                seen += static_cast<QTabWidget *>(pager)->tabBar()->isVisible() ? 1 : 0;
            }
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    m_window->pLoadProjectFile(file);
    qApp->removeEventFilter(&watch);
    // The event loop's first turn shows the tab bar; the next lays it out.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_NE(variant(), nullptr);
    EXPECT_EQ(watch.added, 3);
    EXPECT_EQ(watch.seen, 0);

    auto *frame = m_window->findChild<TFrameQDVariants *>();
    ASSERT_NE(frame, nullptr);
    QTabWidget *tabs = frame->oGetPager();
    EXPECT_TRUE(tabs->isVisible());
    EXPECT_TRUE(tabs->tabBar()->isVisible());
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i)
        names.append(tabs->tabText(i));
    EXPECT_EQ(names, (QStringList{"Bestand", "Sanierung", "Anbau"}));
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), variant()->GetaName());
    EXPECT_EQ(tabs->currentWidget(), frame->oGetVariantPage(variant()));
    EXPECT_TRUE(tabs->currentWidget()->isVisible());
    EXPECT_TRUE(tabs->tabBar()->rect().contains(tabs->tabBar()->tabRect(tabs->currentIndex())))
        << tabs->tabBar()->rect().width() << " " << tabs->tabBar()->tabRect(tabs->currentIndex()).x();
}

// While a project's variants are read (the event loop not running), what each variant costs stays the same
// however many variants come before it:
// - the variant pager's tab bar measures each tab a few times: the bar lays out all its tabs again for every
//   tab added, and measured every tab through the style each time (a project of 2,000 variants measured its
//   captions millions of times, a tenth of its reading time). A caption that changes is measured anew;
// - the navigation trees of the variants read before keep no timers waiting: each kept four, and every timer
//   started later searched them all.
TEST_F(ProjectLifeCycle, WhatAVariantCostsWhileItIsReadDoesNotGrowWithTheVariantsBefore)
{
    // Counts the measurements of the variant pager's tabs.
    struct CountingStyle : QProxyStyle
    {
        using QProxyStyle::QProxyStyle;
        mutable int measured = 0;
        QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                               const QWidget *widget) const override
        {
            if (type == CT_TabBarTab && widget && widget->parent()
                && widget->parent()->objectName() == "AdvOfficePager_Variants")
                ++measured;
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        }
    };
    start();
    const QString source = path("work/neu.halvek18599");
    newProjectSavedAs(source);
    command("acProjectClose")->trigger();
    const QStyle *inUse = QApplication::style();
    if (const auto *proxy = qobject_cast<const QProxyStyle *>(inUse))
        inUse = proxy->baseStyle();
    const QString styleName = inUse->name();
    auto *counting = new CountingStyle(QStyleFactory::create(styleName));
    QApplication::setStyle(counting);

    // The most timers the navigation trees out of sight held while a tab was added (the variants before are read
    // by then; the current variant's tree is on show).
    struct TreeTimers : QObject
    {
        QWidget *window = nullptr;
        qsizetype most = 0;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::ChildAdded && watched->parent()
                && watched->parent()->objectName() == "AdvOfficePager_Variants") {
                qsizetype timers = 0;
                for (QWidget *tree : window->findChildren<QWidget *>("VirtualStringTreeNavigation"))
                    if (!tree->isVisible())
                        for (QObject *view : {static_cast<QObject *>(tree), static_cast<QObject *>(tree->findChild<QHeaderView *>())})
                            timers += QAbstractEventDispatcher::instance()->registeredTimers(view).size();
                most = std::max(most, timers);
            }
            return false;
        }
    };
    QMap<int, double> perVariant;
    QMap<int, qsizetype> timers;
    for (const int count : {10, 80}) {
        const QString file = path(QStringLiteral("work/varianten%1.halvek18599").arg(count));
        ASSERT_TRUE(QFile::copy(source, file));
        NamedVariants::pAdd(file, count);
        counting->measured = 0;
        TreeTimers trees;
        trees.window = m_window.get();
        qApp->installEventFilter(&trees);
        m_window->pLoadProjectFile(file);
        qApp->removeEventFilter(&trees);
        const int measured = counting->measured;
        timers[count] = trees.most;
        ASSERT_NE(variant(), nullptr);
        ASSERT_EQ(project()->variants().oGetVariantsObject()->children().size(), count);
        perVariant[count] = double(measured) / count;

        // The caption of the chosen tab made longer: its tab grows with it.
        QApplication::processEvents();
        QApplication::processEvents();
        QTabWidget *tabs = m_window->findChild<TFrameQDVariants *>()->oGetPager();
        const int before = tabs->tabBar()->tabRect(tabs->currentIndex()).width();
        renameVariant(variant()->GetaName() + QStringLiteral(" mit Anbau und neuer Heizung"));
        QApplication::processEvents();
        EXPECT_GT(tabs->tabBar()->tabRect(tabs->currentIndex()).width(), before + 50) << count;
        EXPECT_EQ(tabs->tabText(tabs->currentIndex()), variant()->GetaName());
        command("acProjectClose")->trigger();
    }
    QApplication::setStyle(QStyleFactory::create(styleName));
    // Eight times the variants: the same measurements per variant (each added tab once measured them all).
    EXPECT_GT(perVariant[10], 0);
    EXPECT_LE(perVariant[80], perVariant[10] * 1.5) << perVariant[10] << " per variant at 10 variants";
    // Seventy variants more: no more timers waiting in the trees out of sight.
    EXPECT_LE(timers[80], timers[10] + 4) << timers[10] << " timers at 10 variants";
}

// A variant costs what it holds. A variant out of sight has no navigation tree: a tree is widgets, items and
// observer links for each node, and a project of 2,000 variants holding their names only took 3 GB with a tree
// made for each while it was read. The tree is made when the variant's tab is chosen, with the nodes of its
// objects, and stays. The first variant is a new project's (its tree is the one the user saw before saving);
// the named ones hold the building and plant a new variant starts with, without zone.
TEST_F(ProjectLifeCycle, AVariantOutOfSightHasNoTreeUntilItsTabIsChosen)
{
    const ObjectCensus census;
    start();
    const auto trees = [this] { return m_window->findChildren<QTreeWidget *>("VirtualStringTreeNavigation"); };
    // The nodes of the tree on show, each indented by its depth, all expanded.
    const auto shownTree = [&] {
        QStringList nodes;
        for (QTreeWidget *tree : trees())
            if (tree->isVisible()) {
                tree->expandAll();
                for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                    int depth = 0;
                    for (const QTreeWidgetItem *above = (*it)->parent(); above; above = above->parent())
                        ++depth;
                    nodes.append(QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0));
                }
            }
        return nodes.join(QLatin1Char('\n')).toStdString();
    };
    const QString source = path("work/neu.halvek18599");
    newProjectSavedAs(source);
    turnEventLoop();
    const std::string newTree = shownTree();
    ASSERT_NE(newTree.find("Zone 1"), std::string::npos) << newTree;
    command("acProjectClose")->trigger();
    turnEventLoop();

    const auto objectCount = [&census] {
        qint64 total = 0;
        for (const auto &[name, count] : census.byClass())
            total += count;
        return total;
    };
    QMap<int, qint64> objects;
    QMap<int, qint64> heap;
    for (const int count : {5, 25}) {
        const QString file = path(QStringLiteral("work/namen%1.halvek18599").arg(count));
        ASSERT_TRUE(QFile::copy(source, file));
        NamedVariants::pAdd(file, count);
        const qint64 objectsBefore = objectCount();
        const qint64 heapBefore = heapInUse();
        m_window->pLoadProjectFile(file);
        turnEventLoop();
        ASSERT_NE(variant(), nullptr);
        ASSERT_EQ(project()->variants().oGetVariantsObject()->children().size(), count);
        objects[count] = objectCount() - objectsBefore;
        heap[count] = heapInUse() - heapBefore;
        EXPECT_EQ(trees().size(), 1) << count << " variants";
        QTabWidget *tabs = m_window->findChild<TFrameQDVariants *>()->oGetPager();
        const int current = tabs->currentIndex();
        const std::string shownFirst = shownTree();

        // Tabs chosen as the user picks them, the last first, the first last.
        std::map<int, std::string> treeOf;
        for (const int index : {count - 1, 2, 1, 0}) {
            ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(tabs, index));
            turnEventLoop();
            EXPECT_EQ(variant()->GetaName(), tabs->tabText(index).remove(QLatin1Char('&')));
            treeOf[index] = shownTree();
        }
        EXPECT_EQ(trees().size(), current == 0 || current == 1 || current == 2 || current == count - 1 ? 4 : 5);
        EXPECT_EQ(treeOf[0], newTree) << count << " variants";
        if (treeOf.count(current))
            EXPECT_EQ(shownFirst, treeOf[current]) << "variant " << current + 1 << " of " << count;
        for (const int index : {count - 1, 2})
            EXPECT_EQ(treeOf[index], treeOf[1]) << "variant " << index + 1 << " of " << count;
        // A named variant's tree: the new project's without the zone and its parts.
        EXPECT_NE(treeOf[1].find("Zonen"), std::string::npos) << treeOf[1];
        EXPECT_EQ(treeOf[1].find("Zone 1"), std::string::npos) << treeOf[1];
        EXPECT_EQ(std::count(treeOf[1].begin(), treeOf[1].end(), '\n') + 5,
                  std::count(newTree.begin(), newTree.end(), '\n'))
            << treeOf[1];
        command("acProjectClose")->trigger();
        turnEventLoop();
    }
    // Twenty variants more, each holding its name only: what each costs. With a tree for each and an index of
    // every object's one or two observers, a named variant took 1.1 MB and more than 460 objects.
    const double objectsPerVariant = double(objects[25] - objects[5]) / 20;
    const double heapPerVariant = double(heap[25] - heap[5]) / 20;
    EXPECT_LT(objectsPerVariant, 460) << objects[5] << " objects with 5 variants";
    EXPECT_LT(heapPerVariant, 800 * 1024) << heap[5] << " bytes with 5 variants";
}

// A project opened with "Öffnen" and closed with "Projekt schließen" leaves nothing behind: every object it
// made is gone after the event loop's next turn, and the heap holds what it held before, however many variants
// the project had. Before, the language object, which lives as long as the program, logged every object of
// every project that observed it (about 80 KB a variant), and every node of the navigation trees drew its
// pictures anew into the pixmap cache: a session grew with each project opened, and the lines kept the
// memory of closed projects from going back to the system.
TEST_F(ProjectLifeCycle, AClosedProjectLeavesNoObjectAndNoMemoryBehind)
{
    const ObjectCensus census;
    start();
    startControl("AdvOfficeRadioButton_NonResidental")->click();
    // Projects of one and of twenty variants, made as a user makes them: "Neu" in the variants' menu copies
    // the current variant.
    const QString one = path("work/eine.halvek18599");
    newProjectSavedAs(one);
    command("acProjectClose")->trigger();
    const QString twenty = path("work/zwanzig.halvek18599");
    newProjectSavedAs(twenty);
    for (int v = 2; v <= 20; ++v)
        command("mnItemVariantNew")->trigger();
    command("acProjectSave")->trigger();
    command("acProjectClose")->trigger();
    turnEventLoop();

    const auto variantCount = [this] {
        TQDVariants *variants = project() ? project()->variants().oGetVariantsObject() : nullptr;
        return variants ? int(variants->children().size()) : 0;
    };
    const auto openAndClose = [&](const QString &file, int variants) {
        m_dialogs.answerFile(file);
        command("acProjectLoad")->trigger();
        turnEventLoop();
        EXPECT_EQ(variantCount(), variants) << file.toStdString();
        command("acProjectClose")->trigger();
        turnEventLoop();
        EXPECT_EQ(project(), nullptr);
    };
    // The first open of the session fills what serves all that follow (fonts, master data, pictures).
    openAndClose(one, 1);
    openAndClose(twenty, 20);

    for (const auto &[file, variants] : {std::pair{one, 1}, std::pair{twenty, 20}, std::pair{twenty, 20}}) {
        // The window is drawn at each open; what its drawing leaves in Qt's pixmap cache is bounded by the
        // cache's own limit and is no project's memory.
        QPixmapCache::clear();
        const std::map<std::string, int> objectsBefore = census.byClass();
        const qint64 heapBefore = heapInUse();
        openAndClose(file, variants);
        QPixmapCache::clear();
        EXPECT_EQ(census.byClass(), objectsBefore) << variants << " variants";
        // A little of the heap goes to Qt's own bookkeeping (its caches of fonts and accessibility); what a
        // project itself left came to a megabyte and more.
        EXPECT_LT(heapInUse() - heapBefore, 64 * 1024) << variants << " variants";
    }
}

} // namespace
