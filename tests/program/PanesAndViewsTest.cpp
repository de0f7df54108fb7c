// Pages as they open on the screens users have, and as they stay while a user works in them: the consumption
// survey's columns in sight and standing still when a box is ticked, a carrier chosen or the unit changes;
// forms below their lists opening at the height of their fields; the lighting page's groups whole without
// scroll bars inside the page's; the result box's scale and the status view's messages readable; the result
// trees' names whole; grids' last columns whole, the technics matrices' under their frozen rows as well; a share
// typed as "20" shown as "20,00"; boxes that show or hide lines moving nothing else; lists and forms sharing their
// splitter by what they hold, a long list beside a tall form keeping its share.
#include "AssembledProgram.h"
#include "KeepCellsWhole.h"
#include "LayoutChecks.h"
#include "TSkala.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidgetItemIterator>

#include <cstdlib>

namespace {

const QSize kScreens[] = {QSize(1280, 800), QSize(1600, 1000)};

std::string sizeName(QSize size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()).toStdString();
}

// The scroll area the widget lies in, the nearest.
QScrollArea *scrollAreaOf(QWidget *w)
{
    for (QWidget *p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            return area;
    return nullptr;
}

class PanesAndViews : public AssembledProgram
{
protected:
    void end()
    {
        m_window->pEndWithoutQuestion();
        m_window.reset();
        settle();
    }
    // The splitter of the page that holds the widget, and the pane of it that does.
    static QSplitter *splitterAbove(QWidget *w, int &pane)
    {
        for (QWidget *child = w; child && child->parentWidget(); child = child->parentWidget())
            if (auto *splitter = qobject_cast<QSplitter *>(child->parentWidget())) {
                pane = splitter->indexOf(child);
                return splitter;
            }
        return nullptr;
    }
    // What the form below a list shows as it opens: the height its fields ask for, or all the splitter leaves
    // once the list keeps its least height and the rows it holds up to its share of the splitter by what the
    // panes ask.
    static void expectPaneShowsItsContent(QWidget *inPane, const std::string &what)
    {
        int pane = -1;
        QSplitter *splitter = splitterAbove(inPane, pane);
        ASSERT_TRUE(splitter && pane >= 0) << what;
        QWidget *shown = splitter->widget(pane);
        auto *scroll = qobject_cast<QScrollArea *>(shown);
        QWidget *content = scroll && scroll->widget() ? scroll->widget() : shown;
        // A pager needs its tab bar and the page on show.
        auto *pager = qobject_cast<QTabWidget *>(content);
        const int wanted = (pager && pager->currentWidget() ? pager->tabBar()->height() + pager->currentWidget()->sizeHint().height()
                                                            : content->sizeHint().height())
                           + (scroll ? 2 * scroll->frameWidth() : 0);
        const int whole = splitter->height() - (splitter->count() - 1) * splitter->handleWidth();
        qint64 asked = wanted;
        for (int i = 0; i < splitter->count(); ++i)
            if (i != pane)
                asked += splitter->widget(i)->sizeHint().height();
        int others = 0;
        for (int i = 0; i < splitter->count(); ++i)
            if (QWidget *other = splitter->widget(i); i != pane) {
                const int least = std::max(other->minimumSizeHint().height(), other->minimumHeight());
                const int hint = other->sizeHint().height();
                others += std::max<qint64>(least, std::min<qint64>(hint, whole * hint / std::max<qint64>(1, asked)));
            }
        const int room = whole - others;
        EXPECT_GE(shown->height(), std::min(wanted, room) - 4)
            << what << ": the form is " << shown->height() << " px high, its fields ask for " << wanted << " of " << room;
        EXPECT_GE(shown->height(), 120) << what;
    }
};

// The consumption survey at 1280 x 800: the totals of "Gebäudegeometrie" stand in sight without a sideways
// scroll bar; on the heating bills, ticking "Klimafaktor selbst eingeben" on the scrolled page moves the
// factor's field no pixel (the hint above it hides and keeps its room), and neither the kWh box nor another
// carrier moves the details sideways.
TEST_F(PanesAndViews, TheSurveysFieldsStandInSightAndStayPut)
{
    start(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    QWidget *page = openNode(QStringLiteral("Verbrauchserfassung"));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Gebäudegeometrie")));
    auto *totals = control<QGroupBox>(page, "AdvGroupBox_Areas");
    ASSERT_NE(totals, nullptr);
    QScrollArea *area = scrollAreaOf(totals);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "the geometry tab scrolls sideways";
    for (QLineEdit *field : totals->findChildren<QLineEdit *>())
        EXPECT_EQ(onscreen::unusable(field), std::string());
    EXPECT_EQ(onscreen::layoutFaults(m_window.get()).join(u'\n').toStdString(), "");

    ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Verbrauchserfassung - Heizung/Wärme")));
    ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(control<QToolButton>(page, "AdvToolBarButton_Period"),
                                                     QStringLiteral("Abrechnungszeitraum hinzufügen")));
    ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Abrechnung nach Energieträgern")));
    auto *hint = control<QLabel>(page, "AdvLabelCarrier_NoClimateFactor");
    auto *own = control<QCheckBox>(page, "CheckBoxCarrier_p_bSetClimaticFactor");
    auto *factor = control<QLineEdit>(page, "AdvEditCarrier_p_nClimateFactor");
    auto *details = control<QGroupBox>(page, "AdvGroupBox_CarrierDetails");
    ASSERT_TRUE(hint && own && factor && details);
    ASSERT_TRUE(hint->isVisible()) << "the entry without a climate factor shows no hint";
    // Scrolled down as far as the page goes, where a page grown shorter jumps.
    QScrollArea *bills = scrollAreaOf(details);
    ASSERT_NE(bills, nullptr);
    bills->verticalScrollBar()->setValue(bills->verticalScrollBar()->maximum());
    settle();
    const QPoint before = factor->mapToGlobal(QPoint(0, 0));
    ASSERT_NO_FATAL_FAILURE(onscreen::tick(own));
    ASSERT_TRUE(own->isChecked());
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(factor->mapToGlobal(QPoint(0, 0)), before) << "the factor's field moved under the pointer";
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(factor, QStringLiteral("1,08")));
    EXPECT_EQ(factor->mapToGlobal(QPoint(0, 0)), before);

    const int left = details->mapToGlobal(QPoint(0, 0)).x();
    ASSERT_NO_FATAL_FAILURE(onscreen::tick(control<QCheckBox>(page, "CheckBoxCarrier_p_bkWh")));
    EXPECT_EQ(control<QLabel>(page, "AdvLabelCarrier_Unit")->text(), QStringLiteral("[kWh]"));
    EXPECT_EQ(details->mapToGlobal(QPoint(0, 0)).x(), left) << "the kWh box moved the details sideways";
    ASSERT_NO_FATAL_FAILURE(onscreen::tick(control<QCheckBox>(page, "CheckBoxCarrier_p_bkWh")));
    auto *carrier = control<QComboBox>(page, "AdvComboBoxCarrier_EnergySource");
    for (const QString &each : {QStringLiteral("Erdgas H"), QStringLiteral("Holzpellets"), QString::fromUtf8("Heizöl EL")}) {
        ASSERT_NO_FATAL_FAILURE(onscreen::chooseFrom(carrier, each));
        EXPECT_EQ(details->mapToGlobal(QPoint(0, 0)).x(), left) << each.toStdString() << " moved the details sideways";
    }
    end();
}

// The forms below their lists open showing their fields, as far as their lists keep their share, on both
// screens: a heating circuit's distribution (once 40 px high), a generator and a wall of the tutorial (once five
// rows of them).
TEST_F(PanesAndViews, FormsBelowTheirListsOpenAtTheHeightOfTheirFields)
{
    for (const QSize size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        start(size);
        ASSERT_NO_FATAL_FAILURE(openTutorial());
        QWidget *page = openNode(QStringLiteral("Heizkreis"));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Verteilung")));
        ASSERT_NO_FATAL_FAILURE(expectPaneShowsItsContent(control(page, "AdvOfficePager_DistributionMain"), "Verteilung"));

        page = openNode(QStringLiteral("Heizung"));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Erzeuger")));
        ASSERT_NO_FATAL_FAILURE(expectPaneShowsItsContent(control(page, "AdvOfficePagerGenerator"), "Erzeuger"));

        page = openNode(QStringLiteral("Bauteile"));
        ASSERT_NE(page, nullptr);
        auto *list = control<QTreeWidget>(page, "VirtualStringTreeBauteile");
        ASSERT_TRUE(list && list->topLevelItemCount() > 0);
        ASSERT_NO_FATAL_FAILURE(onscreen::clickRow(list->topLevelItem(0)));
        ASSERT_NO_FATAL_FAILURE(expectPaneShowsItsContent(control(page, "AdvOfficePager_DetailData"), "Bauteile"));
        EXPECT_EQ(onscreen::tooShort(list), std::string());
        EXPECT_EQ(onscreen::layoutFaults(m_window.get()).join(u'\n').toStdString(), "");
        end();
    }
}

// The lighting page at 1280 x 800: the group "Raumindex" stands whole, below the others where they leave it no
// room, and the details have no scroll bars of their own inside the page's.
TEST_F(PanesAndViews, TheLightingGroupsStandWholeWithoutScrollBarsInsideThePage)
{
    start(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    QWidget *page = openNode(QStringLiteral("Beleuchtung"));
    ASSERT_NE(page, nullptr);
    auto *roomIndex = control<QGroupBox>(page, "AdvGroupBox_Raumindex");
    ASSERT_NE(roomIndex, nullptr);
    for (QWidget *field : roomIndex->findChildren<QWidget *>())
        if (onscreen::isControl(field) && field->isVisible() && field->isEnabled())
            EXPECT_EQ(onscreen::unusable(field), std::string());
    QScrollArea *outer = scrollAreaOf(roomIndex);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->horizontalScrollBar()->maximum(), 0) << onscreen::nameOf(outer).toStdString() << " scrolls sideways";
    for (QScrollArea *inner : outer->widget()->findChildren<QScrollArea *>())
        EXPECT_FALSE(inner->isVisible() && (inner->verticalScrollBar()->isVisible() || inner->horizontalScrollBar()->isVisible()))
            << onscreen::nameOf(inner).toStdString() << " scrolls inside the page";
    EXPECT_EQ(onscreen::layoutFaults(m_window.get()).join(u'\n').toStdString(), "");
    end();
}

// The result box after "Berechnen": its scale tall enough for its bands and texts and wide enough that the
// texts under it stand apart; the tree of "EnEV Detail Ergebnisse" shows its names whole without the column
// being widened; and a long message of the status view shows whole, its whole text in the tool tip too.
TEST_F(PanesAndViews, TheResultBoxTheDetailResultsAndTheStatusViewShowTheirTextsWhole)
{
    ASSERT_NO_FATAL_FAILURE(installTemplates());
    start(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    ASSERT_NO_FATAL_FAILURE(calculate());
    auto *bottom = m_window->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager_BottomDock"));
    ASSERT_NE(bottom, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(bottom, QStringLiteral("Ergebnisbox")));
    auto *scale = bottom->findChild<TSkala *>(QStringLiteral("Skala"));
    ASSERT_TRUE(scale && scale->isVisible());
    EXPECT_GT(scale->GetValue(), 0.0);
    EXPECT_GE(scale->height(), scale->iGetNeededHeight());
    EXPECT_GE(scale->width(), scale->iGetNeededWidth()) << "the texts under the scale run into each other";
    EXPECT_EQ(BandScale::iNeededWidth(scale->settings(), QFontMetrics(scale->GetFont_Skala()), scale->height()) <= scale->width(), true);
    for (const char *name : {"Label_QPExist", "Label_QPRequirement", "Label_HTFrom19", "Label_HTRequirementFrom19"})
        EXPECT_EQ(onscreen::unusable(control(bottom, name)), std::string()) << name;

    QWidget *page = openNode(QStringLiteral("EnEV"));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("EnEV Detail Ergebnisse")));
    auto *tree = control<QTreeWidget>(page, "ResultTree");
    ASSERT_TRUE(tree && tree->topLevelItemCount() > 0);
    settle();
    EXPECT_GE(tree->columnWidth(0), PageHelpers::iCellsWidth(tree, 0)) << "the names are cut";

    // A new project calculated at once: its messages are long.
    ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(bottom, QStringLiteral("Status")));
    m_window->pEndWithoutQuestion();
    m_window.reset();
    settle();
    start(QSize(1280, 800));
    newProject();
    ASSERT_NO_FATAL_FAILURE(press(QStringLiteral("acCalculate")));
    auto *status = m_window->findChild<QTreeWidget *>(QStringLiteral("VirtualStringTree_Events"));
    ASSERT_TRUE(status && status->isVisible());
    status->expandAll();
    settle();
    int rows = 0;
    for (QTreeWidgetItemIterator it(status); *it; ++it) {
        QTreeWidgetItem *row = *it;
        if (!row->parent())
            continue;
        ++rows;
        const QRect place = status->visualItemRect(row);
        const int indent = place.left() - status->visualItemRect(row->parent()).left();
        const QRect needed = status->fontMetrics().boundingRect(QRect(0, 0, std::max(1, place.width() - indent - 8), 10000),
                                                               Qt::TextWordWrap, row->text(0));
        EXPECT_GE(place.height() + 2, needed.height()) << row->text(0).toStdString();
        EXPECT_TRUE(row->toolTip(0).contains(row->text(0))) << row->text(0).toStdString();
    }
    EXPECT_GT(rows, 0);
    end();
}

// Grids whose name column takes the rest show their last column whole, without a sideways scroll bar: the
// building's constructions ("Fläche [m²]"); a share typed "20" reads "20,00" once its field is left.
TEST_F(PanesAndViews, GridsShowTheirLastColumnWholeAndFiguresTheirFormat)
{
    for (const QSize size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        start(size);
        ASSERT_NO_FATAL_FAILURE(openTutorial());
        QWidget *page = openNode(QString::fromUtf8("Bürogebäude"));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("opake Aufbauten")));
        QTableWidget *grid = nullptr;
        for (QTableWidget *each : page->findChildren<QTableWidget *>())
            if (each->isVisible())
                grid = each;
        ASSERT_NE(grid, nullptr);
        settle();
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << onscreen::nameOf(grid).toStdString() << " scrolls sideways";
        EXPECT_EQ(onscreen::cutCaptions(grid->horizontalHeader()).join(u'\n').toStdString(), "");
        const int last = grid->columnCount() - 1;
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width())
            << grid->horizontalHeaderItem(last)->text().toStdString() << " is cut";
        end();
    }

    start(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    QWidget *zone = openNode(QString::fromUtf8("Büro"));
    ASSERT_NE(zone, nullptr);
    ASSERT_NO_FATAL_FAILURE(showTab(zone, QStringLiteral("Teilnutzung")));
    ASSERT_NO_FATAL_FAILURE(onscreen::click(control<QToolButton>(zone, "AdvToolBarButton_InsertPartialUse")));
    auto *share = control<QLineEdit>(zone, "AdvEdit_nPartialUseAreaPart");
    ASSERT_NE(share, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(share, QStringLiteral("20")));
    EXPECT_EQ(share->text(), QStringLiteral("20,00"));
    EXPECT_EQ(control<QLineEdit>(zone, "AdvEdit_nPartialUseArea")->text(), QStringLiteral("100,00"));
    end();
}

// Boxes that show or hide lines of their form, ticked on the small screen with the form scrolled as far down as
// it goes (where a form grown shorter jumps): no other control moves, ticked or ticked back (the pump's fields
// moved by up to 143 px, the circuit's geometry by 56 px, the assistant's boxes by 56 px).
TEST_F(PanesAndViews, BoxesThatShowOrHideLinesMoveNothingElseOnTheirForm)
{
    start(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    const struct
    {
        const char *node;
        QStringList tabs;
        const char *box;
    } cases[] = {
        {"Heizkreis", {QStringLiteral("Kreis")}, "CheckBox_bLowerTemperatureLevel"},
        {"Heizkreis", {QStringLiteral("Verteilung"), QStringLiteral("Pumpen")}, "CheckBox_bP_Pump"},
        {"Heizkreis", {QStringLiteral("Verteilung"), QStringLiteral("Pumpen")}, "CheckBox_bL_max"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.node) + " " + c.tabs.join(u'/').toStdString() + " " + c.box);
        QWidget *page = openNode(QString::fromUtf8(c.node));
        ASSERT_NE(page, nullptr);
        for (const QString &tab : c.tabs)
            ASSERT_NO_FATAL_FAILURE(showTab(page, tab));
        auto *box = control<QCheckBox>(page, c.box);
        ASSERT_TRUE(box && box->isVisible() && box->isEnabled());
        // As far down as the form goes and the box in sight, as a user scrolls to it.
        if (QScrollArea *form = scrollAreaOf(box)) {
            form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
            onscreen::bringIntoView(box);
        }
        const onscreen::Places before = onscreen::placesOf(page);
        ASSERT_NO_FATAL_FAILURE(onscreen::tick(box));
        EXPECT_EQ(onscreen::movedSince(before, box).join(u'\n').toStdString(), "") << "ticked";
        ASSERT_NO_FATAL_FAILURE(onscreen::tick(box));
        EXPECT_EQ(onscreen::movedSince(before, box).join(u'\n').toStdString(), "") << "ticked back";
    }
    end();

    // The modelling assistant's "Haustüre erzeugen" shows the door's area and side above four boxes.
    start(QSize(1280, 800));
    newProject();
    m_window->SetKeyboardState([] { return Qt::ShiftModifier | Qt::ControlModifier; });
    bool seen = false;
    onscreen::whenShown([](QWidget *w) { return w->objectName() == QLatin1String("FormLumoraAssistent"); },
                        [&](QWidget *window) {
                            seen = true;
                            showTab(window, QStringLiteral("Vereinfachte Datenerfassung"));
                            auto *door = control<QCheckBox>(window, "CheckBox_bMakeDoor");
                            ASSERT_TRUE(door && door->isVisible());
                            const onscreen::Places before = onscreen::placesOf(window);
                            for (int times = 0; times < 2; ++times) {
                                ASSERT_NO_FATAL_FAILURE(onscreen::tick(door));
                                EXPECT_EQ(onscreen::movedSince(before, door).join(u'\n').toStdString(), "");
                            }
                            window->close();
                        },
                        [&] { pressMenuEntry("AdvToolBarMenuButton_General", QStringLiteral("Editoren/LumoraAssistent")); },
                        "the assistant's window");
    EXPECT_TRUE(seen);
    end();
}

// A list beside its form asks for the rows it holds and the form for all of its fields, so the splitter opens
// with neither squeezed for the other's empty room, on both screens: a heating circuit's one distribution (its
// pane took 268 px for one row), a generator's "Kennwerte" (the form took 291 px of its 366 while the list of
// one generator kept 258), a wall's "Wärmebrücken" (the zone's elements kept five of their rows).
TEST_F(PanesAndViews, ListsAndFormsShareTheirSplitterByWhatTheyHold)
{
    for (const QSize size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        start(size);
        ASSERT_NO_FATAL_FAILURE(openTutorial());
        QWidget *page = openNode(QStringLiteral("Heizkreis"));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Verteilung")));
        for (const QString &tab : {QStringLiteral("Allgemein"), QStringLiteral("Pumpen")}) {
            ASSERT_NO_FATAL_FAILURE(showTab(page, tab));
            EXPECT_EQ(onscreen::paneFaults(page).join(u'\n').toStdString(), "") << tab.toStdString();
        }

        page = openNode(QStringLiteral("Heizung"));
        ASSERT_NE(page, nullptr);
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Erzeuger")));
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Kennwerte")));
        EXPECT_EQ(onscreen::paneFaults(page).join(u'\n').toStdString(), "");
        // "Allgemein": the list of one generator asks for one row but keeps five, and the form gets the rest.
        ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Allgemein")));
        EXPECT_EQ(onscreen::paneFaults(page).join(u'\n').toStdString(), "");
        // The check is not blind to a form dragged to a strip beside the list: that pane is named.
        auto *form = page->findChild<QScrollArea *>(QStringLiteral("AdvOfficePagerGenerator_Scroll"));
        auto *splitter = form ? qobject_cast<QSplitter *>(form->parentWidget()) : nullptr;
        ASSERT_TRUE(splitter && splitter->count() == 2);
        const QList<int> opened = splitter->sizes();
        splitter->setSizes({opened[0] + opened[1] - 40, 40});
        settle();
        const QStringList short_ = onscreen::paneFaults(page);
        ASSERT_EQ(short_.size(), 1) << short_.join(u'\n').toStdString();
        EXPECT_TRUE(short_.first().startsWith(onscreen::nameOf(form))) << short_.first().toStdString();
        splitter->setSizes(opened);
        settle();

        page = openNode(QStringLiteral("Bauteile"));
        ASSERT_NE(page, nullptr);
        auto *list = control<QTreeWidget>(page, "VirtualStringTreeBauteile");
        ASSERT_TRUE(list && list->topLevelItemCount() > 0);
        ASSERT_NO_FATAL_FAILURE(onscreen::clickRow(list->topLevelItem(0)));
        ASSERT_NO_FATAL_FAILURE(showTab(page, QString::fromUtf8("Wärmebrücken")));
        EXPECT_EQ(onscreen::paneFaults(page).join(u'\n').toStdString(), "");
        end();
    }
}

// A zone of many elements beside a tall form: where neither shows all it holds, the list keeps the rows it holds
// up to its share of the splitter, not its five-row least (the zone's elements opened at 110 px of the 304 they
// asked for beside a window's "Verschattung"), and the form takes the rest and scrolls; a window's every tab, on
// both screens. The check still names the list dragged back to its five rows.
TEST_F(PanesAndViews, AListOfManyElementsKeepsItsShareBesideATallForm)
{
    for (const QSize size : kScreens) {
        SCOPED_TRACE(sizeName(size));
        start(size);
        ASSERT_NO_FATAL_FAILURE(openTutorial());
        QWidget *page = openNode(QStringLiteral("Bauteile"));
        ASSERT_NE(page, nullptr);
        for (int i = 0; i < 6; ++i)
            for (const char *entry : {"mnItemNewElement", "mnItemNewWindow"})
                ASSERT_NO_FATAL_FAILURE(runPageCommand(page, "AdvToolBarButton_Insert", entry));
        auto *list = control<QTreeWidget>(page, "VirtualStringTreeBauteile");
        ASSERT_NE(list, nullptr);
        int pane = -1;
        QSplitter *splitter = splitterAbove(list, pane);
        ASSERT_TRUE(splitter && pane == 0);
        // The page as a user comes back to it, on the last window added: the splitter shared anew for what the
        // list now holds, though the list is scrolled to that window.
        ASSERT_NE(openNode(QStringLiteral("Heizung")), nullptr);
        page = openNode(QStringLiteral("Bauteile"));
        ASSERT_NE(page, nullptr);
        int rows = 0;
        for (QTreeWidgetItemIterator row(list); *row; ++row)
            rows += (*row)->parent() && !(*row)->parent()->isExpanded() ? 0 : 1;
        ASSERT_GE(rows, 15) << "the list holds too few rows to show the fault";
        auto *details = control<QTabWidget>(page, "AdvOfficePager_DetailData");
        ASSERT_NE(details, nullptr);
        // Scrolled back to the zone's first elements, the list asks the check for all its rows again (a tree
        // asks for the rows below the first it shows).
        list->scrollToTop();
        settle();
        // Each tab of the element the page comes back to (the last window added) as the user picks it.
        for (int tab = 0; tab < details->count(); ++tab) {
            if (!details->isTabVisible(tab))
                continue;
            SCOPED_TRACE(details->tabText(tab).toStdString());
            ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(details, tab));
            EXPECT_EQ(onscreen::paneFaults(page).join(u'\n').toStdString(), "");
        }
        // Dragged back to its five rows, the list is named where half its share is more than those (the check's
        // bar; on the small screen it is not).
        const QList<int> opened = splitter->sizes();
        splitter->setSizes({list->minimumHeight(), opened[0] + opened[1] - list->minimumHeight()});
        settle();
        const QStringList short_ = onscreen::paneFaults(page);
        if (size == kScreens[1]) {
            EXPECT_GT(opened[0], list->minimumHeight() + 4);
            ASSERT_EQ(short_.size(), 1) << short_.join(u'\n').toStdString();
            EXPECT_TRUE(short_.first().startsWith(onscreen::nameOf(list))) << short_.first().toStdString();
        }
        end();
    }
}

// The technics matrices keep their names in frozen rows and columns laid over the grid: the grid scrolls to its
// last column and the frozen rows follow it there, so that column is seen whole with its circuit's name. The
// frozen parts are no grids of their own that cut it; a grid that cannot scroll to its cut column is still one.
TEST_F(PanesAndViews, TheMatricesScrollToTheirLastColumnWithTheirFrozenRows)
{
    start(QSize(1280, 800));
    ASSERT_NO_FATAL_FAILURE(openTutorial());
    // Circuits enough that the matrix of units and circuits is wider than the page.
    for (int i = 0; i < 24; ++i)
        ASSERT_NO_FATAL_FAILURE(pickFromNodeMenu(node(QStringLiteral("Heizkreise")), QStringLiteral("Neuer Kreis")));
    QWidget *page = openNode(QStringLiteral("Anlagentechnik"));
    ASSERT_NE(page, nullptr);
    bool scrolled = false;
    for (const auto &[tab, name] : {std::pair{"Erzeugungseinheit - Kreis", "AdvStringGrid_CircuitGu"},
                                    std::pair{"Kreis - Zone", "AdvStringGridCircuitsZones"},
                                    std::pair{"Technikkreis - RLT", "AdvStringGridCircuit_ACS"}}) {
        SCOPED_TRACE(tab);
        ASSERT_NO_FATAL_FAILURE(showTab(page, QString::fromUtf8(tab)));
        auto *grid = control<QTableView>(page, name);
        auto *rows = control<QTableView>(page, (std::string(name) + "_FixedRows").c_str());
        ASSERT_TRUE(grid && rows);
        EXPECT_EQ(onscreen::cutLastColumns(page).join(u'\n').toStdString(), "");

        const int last = grid->model()->columnCount() - 1;
        grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
        settle();
        scrolled = scrolled || grid->horizontalScrollBar()->value() > 0;
        EXPECT_LE(grid->columnViewportPosition(last) + grid->columnWidth(last), grid->viewport()->width());
        if (rows->isVisible()) {
            EXPECT_EQ(rows->columnViewportPosition(last), grid->columnViewportPosition(last));
            EXPECT_LE(rows->columnViewportPosition(last) + rows->columnWidth(last), rows->viewport()->width());
        }
        grid->horizontalScrollBar()->setValue(0);
        settle();
    }
    EXPECT_TRUE(scrolled) << "no matrix is wider than the page";

    // The check is not blind to a matrix that cannot scroll to its last column: the grid is named, once.
    auto *grid = control<QTableView>(page, "AdvStringGrid_CircuitGu");
    ASSERT_NO_FATAL_FAILURE(showTab(page, QStringLiteral("Erzeugungseinheit - Kreis")));
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    settle();
    const QStringList cut = onscreen::cutLastColumns(page);
    ASSERT_EQ(cut.size(), 1) << cut.join(u'\n').toStdString();
    EXPECT_TRUE(cut.first().startsWith(onscreen::nameOf(grid))) << cut.first().toStdString();
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    end();
}

} // namespace
