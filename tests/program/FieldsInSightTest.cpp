// What a new user needs in sight without dragging a splitter or scrolling, on the screens users have: the
// element form's U-value and area under its type, the navigation's entries whole, the hot-water demand's
// multiplier with its caption, and the zone results' figures whole.
#include "AssembledProgram.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const QSize kScreens[] = {QSize(1280, 800), QSize(1600, 1000)};

std::string sizeName(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString();
}

// Why the control is not whole in sight where it stands: hidden, or cut by a parent (a scroll area's view
// scrolled elsewhere, a splitter pane too small). Empty when it is.
std::string outOfSight(QWidget *w)
{
    if (!w || !w->isVisible())
        return onscreen::nameOf(w).toStdString() + " is not shown";
    const QRect seen = w->visibleRegion().boundingRect();
    if (seen != w->rect())
        return onscreen::nameOf(w).toStdString()
               + QStringLiteral(" shows %1 x %2 of %3 x %4").arg(seen.width()).arg(seen.height()).arg(w->width()).arg(w->height()).toStdString();
    return {};
}

class FieldsInSight : public AssembledProgram
{
protected:
    void openTutorial()
    {
        const QString file = path(QStringLiteral("Tutorial.halvek18599"));
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599"), file));
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        reopen(file);
    }
};

// A new outside wall: its U-value and area stand in sight under its type as the page opens.
TEST_F(FieldsInSight, TheElementFormShowsUValueAndAreaWithoutDragging)
{
    for (const QSize size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        start(size);
        ASSERT_NO_FATAL_FAILURE(onscreen::click(m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject"))));
        ASSERT_NE(project(), nullptr);
        QWidget *page = openNode(QStringLiteral("Bauteile"));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(page->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_Insert")),
                                                         QStringLiteral("Neues Bauteil")));
        for (const char *name : {"AdvEdit_aNameOpak", "AdvComboBox_ConstructionType", "AdvEdit_nUWert", "AdvEdit_nArea"})
            EXPECT_EQ(outOfSight(page->findChild<QWidget *>(QLatin1String(name))), "") << name;
        // And they take what is typed, clicked where they stand.
        auto *uValue = page->findChild<QLineEdit *>(QStringLiteral("AdvEdit_nUWert"));
        ASSERT_NO_FATAL_FAILURE(onscreen::fill(uValue, QStringLiteral("0,24")));
        EXPECT_EQ(uValue->text(), QStringLiteral("0,24"));
        m_window->pEndWithoutQuestion();
        m_window.reset();
        settle();
    }
}

// The tutorial opened: the entries of the navigation's first three levels show whole, and the navigation
// takes no more than a fifth of the window.
TEST_F(FieldsInSight, TheNavigationShowsItsEntriesWhole)
{
    for (const QSize size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        start(size);
        ASSERT_NO_FATAL_FAILURE(openTutorial());
        settle();
        QTreeWidget *view = tree();
        ASSERT_NE(view, nullptr);
        QStringList cut;
        int shown = 0;
        for (QTreeWidgetItemIterator it(view); *it; ++it) {
            int depth = 0;
            bool open = true;
            for (QTreeWidgetItem *up = (*it)->parent(); up; up = up->parent()) {
                ++depth;
                open = open && up->isExpanded();
            }
            if (depth > 2 || !open)
                continue;
            ++shown;
            const QRect cell = view->visualItemRect(*it);
            const int icon = (*it)->icon(0).isNull() ? 0 : view->iconSize().width() + 4;
            const int needed = cell.left() + icon + view->fontMetrics().horizontalAdvance((*it)->text(0)) + 4;
            if (needed > view->viewport()->width())
                cut << QStringLiteral("\"%1\" needs %2 of %3 px").arg((*it)->text(0)).arg(needed).arg(view->viewport()->width());
        }
        EXPECT_GT(shown, 5);
        EXPECT_EQ(cut.join(u'\n').toStdString(), "");
        EXPECT_LE(navigationDock()->width(), size.width() / 5 + 1);
        m_window->pEndWithoutQuestion();
        m_window.reset();
        settle();
    }
}

// A zone's hot-water demand of a kind without a caption of its own for its multiplier still says what the
// figure is; the lighting domain's room index group stands whole beside the other two at 1600 x 1000.
TEST_F(FieldsInSight, TheMultiplierKeepsItsCaptionAndTheRoomIndexGroupStandsWhole)
{
    start(QSize(1600, 1000));
    ASSERT_NO_FATAL_FAILURE(onscreen::click(m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject"))));
    ASSERT_NE(project(), nullptr);
    QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
    ASSERT_TRUE(zones && zones->childCount() > 0);
    QWidget *page = openNode(zones->child(0));
    ASSERT_NE(page, nullptr);
    QTabWidget *tabs = nullptr;
    for (QTabWidget *each : page->findChildren<QTabWidget *>())
        for (int i = 0; i < each->count(); ++i)
            if (each->tabText(i) == QStringLiteral("Warmwasserbedarf"))
                tabs = each;
    ASSERT_NE(tabs, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(tabs, QStringLiteral("Warmwasserbedarf")));
    ASSERT_NO_FATAL_FAILURE(onscreen::click(page->findChild<QToolButton *>(QStringLiteral("AdvToolBarButton_InsertDHWDemand"))));
    auto *kind = page->findChild<QComboBox *>(QStringLiteral("AdvComboBox_enumApproxDHWDemand"));
    auto *caption = page->findChild<QLabel *>(QStringLiteral("Label_Multiplikator"));
    ASSERT_TRUE(kind && caption);
    for (const QString &each : {QStringLiteral("benutzerdefinierter Bedarf"), QString::fromUtf8("Großküche")}) {
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(kind, each));
        EXPECT_TRUE(caption->isVisible() && !caption->text().trimmed().isEmpty()) << each.toStdString();
    }
    ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(kind, QString::fromUtf8("Bürogebäude")));
    EXPECT_TRUE(caption->text() == QStringLiteral("Anzahl der Personen in der Zone") || caption->text() == QString::fromUtf8("Bürofläche"))
        << "a kind with its own caption shows it: " << caption->text().toStdString();

    page = openNode(QStringLiteral("Beleuchtung"));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(outOfSight(page->findChild<QWidget *>(QStringLiteral("AdvGroupBox_Raumindex"))), "");
    m_window->pEndWithoutQuestion();
}

} // namespace
