/*
 * Drives the geometry tab with synthetic keys, clicks and menu choices and compares the values
 * that reach the building part with what the trees, buttons, ground plan sketch and 3D view show.
 * A test first sets the part's values directly, then loads the part into the tab, acts on a
 * topic's tree or button, and reads back both the part and the display. The fixture shares the
 * part, the tab, the entries of the last menu and a counter of reported changes. Values set on the
 * part after loading need another load or a fresh showing of the tab before the checks look at it.
 */
#include "AssistantFixture.h"
#include "GeometryTabInput.h"

#include "LumoraGeometryTab.h"
#include "ScriptedDialogs.h"
#include "TEditFrame_Calculator.h"
#include "TKXPropertyTree.h"
#include "TPanelBCViewerD3D.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"
#include "tPicGrundriss.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <cmath>

namespace {

using Topic = LumoraGeometryTab::Topic;

// The geometry tab alone, shown on the main part of the first variant's assistant project.
class GeometryTab : public AssistantFixture
{
protected:
    // A fatal assertion in here keeps the test body from running, so the tests may use part and
    // tab without checking them again.
    void SetUp() override
    {
        AssistantFixture::SetUp();
        part = mainPart();
        ASSERT_NE(part, nullptr);
        tab = std::make_unique<LumoraGeometryTab>();
        tab->resize(700, 700);
        // The tab has to be on screen: isVisible() of a child is false as long as one of its
        // parents is hidden, and the button and picture checks rely on it.
        tab->show();
        // The counter runs from here on, through loading too. Tests that check it set it back to 0
        // right before the action they measure.
        QObject::connect(tab.get(), &LumoraGeometryTab::partChanged, [this] { ++changes; });
    }
    void TearDown() override
    {
        // The tab goes before opened is reset, so it never outlives what the fixture opened for
        // it.
        tab.reset();
        opened.reset();
    }
    void load() { tab->pLoad(project(), part); }
    // The main part as an L of 12 × 12 m with wings 6 m wide (B 6 m), loaded.
    void loadL()
    {
        part->SeteGroundPlanType(1);
        // These four sides are the ones that can be entered; A and F follow from them as A = C + E
        // = 12 and F = B + D = 12.
        for (const char *name : {"nB", "nC", "nD", "nE"})
            part->oGetSides()->oGetParameterByName(QLatin1String(name))->SetnValue(TKXCurrency(6.0));
        part->pRebuild();
        // The L splits into a 12 × 6 strip along A and a 6 × 6 wing: 72 + 36 = 108. This confirms
        // the starting shape before the tab sees the part.
        ASSERT_EQ(part->GetnBaseArea(), TKXCurrency(108.0));
        load();
    }
    TKXPropertyTree *tree(Topic topic) const { return tab->tree(topic); }
    QModelIndex cell(Topic topic, int row, int column = 1) const { return geometryinput::cell(tab.get(), topic, row, column); }
    QString text(Topic topic, int row, int column) const { return cell(topic, row, column).data().toString(); }
    TVLGroundPlanEdge *side(Topic topic, int row) const
    {
        // The cast gives null when the row holds another kind of object. Callers use the result
        // directly, so they must name a topic and row that stand for a side.
        return qobject_cast<TVLGroundPlanEdge *>(tree(topic)->oObjectAt(cell(topic, row)));
    }
    QWidget *focusRow(Topic topic, int row) { return geometryinput::focusRow(tab.get(), topic, row); }
    QWidget *openEditor(Topic topic) const { return geometryinput::openEditor(tab.get(), topic); }
    void type(Topic topic, int row, const QString &value) { geometryinput::type(tab.get(), topic, row, value); }
    static void enter(QWidget *editor, const QString &value) { geometryinput::enter(editor, value); }
    void clickCell(Topic topic, int row, int column)
    {
        TKXPropertyTree *view = tree(topic);
        // visualRect() answers in viewport coordinates, which is why both events go to the
        // viewport and not to the tree itself. The topic must be the shown one, or the cell has no
        // usable place to click.
        const QPoint at = view->visualRect(cell(topic, row, column)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &press);
        // The release carries no pressed buttons, as Qt reports the state after the event; the
        // press before it carries the left one.
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &release);
        QApplication::processEvents();
    }
    // The next context menu, once it shows: its entries are noted, the named one is chosen (none: the menu
    // is closed).
    void pickFromNextMenu(const QString &entry)
    {
        // The zero timer waits until events are next processed, which is after the click has
        // opened the menu. Call this before the click: a menu that runs its own event loop would
        // otherwise hold up the test with nobody to close it. The tab as context drops the call if
        // the tab is gone by then.
        QTimer::singleShot(0, tab.get(), [this, entry] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            // The list holds one menu at a time, so a second menu in the same test does not add to
            // the first one's entries.
            menuEntries.clear();
            QAction *chosen = nullptr;
            for (QAction *action : menu->actions()) {
                menuEntries.append(action->objectName());
                if (action->objectName() == entry)
                    chosen = action;
            }
            if (chosen)
                chosen->trigger();
            // Triggering an action from code does not close its popup, so the menu is closed
            // whether or not an entry was chosen.
            menu->close();
        });
    }
    QStringList labels(Topic topic) const
    {
        QStringList list;
        for (int row = 0; row < tree(topic)->model()->rowCount(); ++row)
            list.append(text(topic, row, 0));
        return list;
    }

    TVLBuildingPart *part = nullptr;
    std::unique_ptr<LumoraGeometryTab> tab;
    // Object names of the actions, not their visible texts, in menu order.
    QStringList menuEntries;
    // How often the tab reported a changed part.
    int changes = 0;
};

TEST_F(GeometryTab, TheLShapedGroundPlanListsItsSidesWithTheDerivedOnesReadOnly)
{
    loadL();
    EXPECT_EQ(tab->topic(), LumoraGeometryTab::GroundPlan);
    EXPECT_EQ(labels(LumoraGeometryTab::GroundPlan),
              (QStringList{"Seite A", "Seite B", "Seite C", "Seite D", "Seite E", "Seite F"}));
    TKXPropertyTree *plan = tree(LumoraGeometryTab::GroundPlan);
    EXPECT_EQ(plan->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
    EXPECT_EQ(plan->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Wert [m]"));
    for (int row = 0; row < 6; ++row) {
        // Rows 0 and 5 are A and F, whose lengths result from the other four sides. They must
        // refuse edits and carry the read-only colour, while B to E must do neither.
        const bool derived = row == 0 || row == 5;
        EXPECT_EQ(plan->bCanEdit(cell(LumoraGeometryTab::GroundPlan, row)), !derived) << row;
        EXPECT_EQ(plan->backColorOf(cell(LumoraGeometryTab::GroundPlan, row)) == TKXPropertyTree::readOnlyColour(),
                  derived)
            << row;
        // The names are never edited here.
        EXPECT_FALSE(plan->bCanEdit(cell(LumoraGeometryTab::GroundPlan, row, 0))) << row;
    }
    // An editable side takes the spin editor.
    auto *editor = qobject_cast<TEditFrame_Calculator *>(focusRow(LumoraGeometryTab::GroundPlan, 1));
    // Null here means either that no editor opened or that it is of another class.
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->bSpinButtonShown());
    EXPECT_FALSE(editor->bCalcButtonShown());
}

TEST_F(GeometryTab, AnEditRebuildsThePartAndRedrawsTheSketch)
{
    loadL();
    ASSERT_EQ(tab->painter()->labels().size(), 6);
    const QList<QPointF> before = tab->painter()->outlinePoints();
    changes = 0;

    // B grows from 6 to 7 while D stays 6, so F becomes 7 + 6 = 13. The area becomes 12 × 7 + 6 ×
    // 6 = 120.
    type(LumoraGeometryTab::GroundPlan, 1, QStringLiteral("7"));
    EXPECT_EQ(side(LumoraGeometryTab::GroundPlan, 1)->GetnValue(), TKXCurrency(7.0));
    EXPECT_EQ(part->GetnBaseArea(), TKXCurrency(120.0));
    EXPECT_EQ(changes, 1);
    // F follows B in the tree and in the sketch: side B to side A as 7 to 12.
    EXPECT_EQ(text(LumoraGeometryTab::GroundPlan, 5, 1), QStringLiteral("13,00"));
    const QList<QPointF> after = tab->painter()->outlinePoints();
    ASSERT_EQ(after.size(), 6);
    EXPECT_NE(after, before);
    // Length of the outline edge from point i to the next one; the modulo joins the last point to
    // the first.
    const auto length = [&after](int i) {
        const QPointF d = after.at((i + 1) % after.size()) - after.at(i);
        return std::hypot(d.x(), d.y());
    };
    // Comparing two edges makes the check independent of the sketch's scale. The old shape would
    // give 6 / 12 = 0.5 instead of about 0.583, well outside the tolerance of 0.02.
    EXPECT_NEAR(length(1) / length(0), 7.0 / 12.0, 0.02);
    QStringList sketchLabels;
    for (const tPicGrundriss::Label &label : tab->painter()->labels())
        sketchLabels.append(label.text);
    EXPECT_EQ(sketchLabels, (QStringList{"A", "B", "C", "D", "E", "F"}));
    EXPECT_FALSE(tab->findChild<QLabel *>(QStringLiteral("Image_Grundriss"))->picture().isNull());

    // Leaving the page writes a value still being typed.
    QWidget *editor = focusRow(LumoraGeometryTab::GroundPlan, 2);
    ASSERT_NE(editor, nullptr);
    // The text is set without Enter, so the edit is still open when pCommit() is called and the
    // value can reach the part only through that call.
    qobject_cast<TEditFrame_Calculator *>(editor)->spinEdit()->findChild<QLineEdit *>()->setText(QStringLiteral("5"));
    tab->pCommit();
    QApplication::processEvents();
    EXPECT_EQ(side(LumoraGeometryTab::GroundPlan, 2)->GetnValue(), TKXCurrency(5.0));
    // C drops from 6 to 5 and E is still 6, which gives 11.
    EXPECT_EQ(text(LumoraGeometryTab::GroundPlan, 0, 1), QStringLiteral("11,00"));   // A = C + E
}

// The first two fields are set on the part; the other three are the expected visibility of the
// buttons that depend on them.
struct ButtonCase
{
    bool windowsFromLivingArea;
    qint32 roofCondition;
    bool windows;
    bool roofWindows;
    bool dormers;
};

class ButtonRules : public GeometryTab, public ::testing::WithParamInterface<ButtonCase>
{
};

// In the cases below, Windows shows when the areas are not taken from the living area, Dormers
// when the roof condition is not 0, and RoofWindows when both hold. For example, source false with
// condition 0 leaves Windows alone visible of the three.
TEST_P(ButtonRules, FollowTheWindowsSourceAndTheRoofCondition)
{
    const ButtonCase c = GetParam();
    part->SetbAW2WindowArea(c.windowsFromLivingArea);
    part->SeteRoofConditionType(c.roofCondition);
    load();
    for (Topic always : {LumoraGeometryTab::GroundPlan, LumoraGeometryTab::Orientation, LumoraGeometryTab::Roof,
                         LumoraGeometryTab::Covered})
        EXPECT_TRUE(tab->topicButton(always)->isVisible()) << always;
    EXPECT_EQ(tab->topicButton(LumoraGeometryTab::Windows)->isVisible(), c.windows);
    EXPECT_EQ(tab->topicButton(LumoraGeometryTab::RoofWindows)->isVisible(), c.roofWindows);
    EXPECT_EQ(tab->topicButton(LumoraGeometryTab::Dormers)->isVisible(), c.dormers);
    EXPECT_EQ(tab->topicButton(LumoraGeometryTab::Windows)->text(), QStringLiteral(" Fenster"));
}

INSTANTIATE_TEST_SUITE_P(GeometryTab, ButtonRules,
                         ::testing::Values(ButtonCase{false, 1, true, true, true}, ButtonCase{true, 1, false, false, true},
                                           ButtonCase{false, 0, true, false, false},
                                           ButtonCase{true, 2, false, false, true}),
                         [](const ::testing::TestParamInfo<ButtonCase> &info) {
                             // Builds names such as WindowsEntered_RoofCondition1. Test names must
                             // be unique within the suite, so a new case needs a pair of source
                             // and condition that is not yet listed.
                             return std::string(info.param.windowsFromLivingArea ? "WindowsFromLivingArea" : "WindowsEntered")
                                    + "_RoofCondition" + std::to_string(info.param.roofCondition);
                         });

TEST_F(GeometryTab, AHiddenTopicHandsOverToTheGroundPlanAndTheOtherTabsRulesShowOnReturn)
{
    part->SeteRoofConditionType(1);
    load();
    tab->topicButton(LumoraGeometryTab::Dormers)->click();
    EXPECT_EQ(tab->topic(), LumoraGeometryTab::Dormers);
    EXPECT_FALSE(tab->findChild<QWidget *>(QStringLiteral("Panel_Picture"))->isVisible());
    // The roof condition changes on another tab: showing this one again applies it.
    tab->hide();
    // There is no load() after this change on purpose: showing the tab must be enough to apply the
    // new condition.
    part->SeteRoofConditionType(0);
    tab->show();
    EXPECT_FALSE(tab->topicButton(LumoraGeometryTab::Dormers)->isVisible());
    // Dormers was the current topic and its button has just gone, so the tab must fall back to a
    // topic that is still offered, with its button checked and the sketch visible again.
    EXPECT_EQ(tab->topic(), LumoraGeometryTab::GroundPlan);
    EXPECT_TRUE(tab->topicButton(LumoraGeometryTab::GroundPlan)->isChecked());
    EXPECT_TRUE(tab->findChild<QLabel *>(QStringLiteral("Image_Grundriss"))->isVisible());
}

TEST_F(GeometryTab, TheCoverCheckBoxesTickedWhileCoveredAndWriteAllOrNothing)
{
    part->SeteGroundPlanType(0);
    // Child 3 is the side in row 3. A share of 30 lies between the two values the check box
    // writes, so it shows that any partial cover ticks the box, not just 100.
    qobject_cast<TVLGroundPlanEdge *>(part->oGetSides()->children().at(3))->SetnPercentCovered(TKXCurrency(30.0));
    load();
    tab->topicButton(LumoraGeometryTab::Covered)->click();
    QAbstractItemModel *model = tree(LumoraGeometryTab::Covered)->model();
    // The check state sits in the name column. A row without one would read as 0, which equals
    // Qt::Unchecked.
    const auto checked = [model](int row) { return model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked; };
    EXPECT_FALSE(checked(2));
    EXPECT_TRUE(checked(3));
    EXPECT_EQ(text(LumoraGeometryTab::Covered, 2, 0), QStringLiteral("Seite C"));
    changes = 0;

    model->setData(model->index(2, 0), Qt::Checked, Qt::CheckStateRole);
    QApplication::processEvents();
    EXPECT_EQ(side(LumoraGeometryTab::Covered, 2)->GetnPercentCovered(), TKXCurrency(100.0));
    EXPECT_EQ(changes, 1);
    // Unticking writes 0 and does not bring back the 30 the side had before.
    model->setData(model->index(3, 0), Qt::Unchecked, Qt::CheckStateRole);
    QApplication::processEvents();
    EXPECT_EQ(side(LumoraGeometryTab::Covered, 3)->GetnPercentCovered(), TKXCurrency());
    EXPECT_EQ(changes, 2);
    // A typed share stays within 0 to 100.
    type(LumoraGeometryTab::Covered, 1, QStringLiteral("150"));
    EXPECT_EQ(side(LumoraGeometryTab::Covered, 1)->GetnPercentCovered(), TKXCurrency(100.0));
}

TEST_F(GeometryTab, TheWindRoseSetsTheOrientationOffsetAndShowsItsDirection)
{
    load();
    tab->topicButton(LumoraGeometryTab::Orientation)->click();
    EXPECT_EQ(tab->findChild<QLabel *>(QStringLiteral("Image_WindRose"))->property("image").toString(),
              QStringLiteral("oNorth"));   // a new part's 292
    const struct
    {
        const char *spot;
        int offset;
        const char *picture;
    } cases[] = {{"hsSued", 112, "oSouth"},     {"hsOst", 22, "oEast"},         {"hsNordOst", 337, "oNorthEast"},
                 {"hsSuedOst", 67, "oSouthEast"}, {"hsSuedWest", 157, "oSouthWest"}, {"hsWest", 202, "oWest"},
                 {"hsNordWest", 247, "oNorthWest"}, {"hsNord", 292, "oNorth"}};
    // The part starts at 292 and the list starts with 112, and no two neighbouring entries are
    // equal. Each of the eight clicks therefore really changes the offset, which the count of 8
    // after the loop depends on.
    changes = 0;
    for (const auto &c : cases) {
        auto *spot = tab->findChild<QToolButton *>(QLatin1String(c.spot));
        ASSERT_NE(spot, nullptr) << c.spot;
        EXPECT_TRUE(spot->isVisible()) << c.spot;
        spot->click();
        EXPECT_EQ(part->GetiOrientationOffset(), c.offset) << c.spot;
        // The offsets lie 45 degrees apart and wrap at 360: north 292, north-east 337, then east
        // 337 + 45 - 360 = 22.
        EXPECT_EQ(LumoraGeometryTab::iOffsetOfHotSpot(QLatin1String(c.spot)), c.offset) << c.spot;
        EXPECT_EQ(tab->findChild<QLabel *>(QStringLiteral("Image_WindRose"))->property("image").toString(),
                  QLatin1String(c.picture))
            << c.spot;
    }
    EXPECT_EQ(changes, 8);
    // An offset that no hot spot gives shows the rose without a direction.
    part->SetiOrientationOffset(10);
    load();
    EXPECT_EQ(tab->findChild<QLabel *>(QStringLiteral("Image_WindRose"))->property("image").toString(),
              QStringLiteral("oNone"));
}

TEST_F(GeometryTab, WindowAreasAreTypedOrTakenFromTheCalculator)
{
    part->SeteRoofConditionType(1);
    // The side in row 2 starts with 2, so the later entry of -3 has to bring it down to 0. From a
    // start of 0, an ignored entry would look the same as a limited one.
    qobject_cast<TVLGroundPlanEdge *>(part->oGetSides()->children().at(2))->SetnRoofWindowsArea(TKXCurrency(2.0));
    load();
    auto *windows = qobject_cast<TEditFrame_Calculator *>(focusRow(LumoraGeometryTab::Windows, 1));
    ASSERT_NE(windows, nullptr);
    EXPECT_TRUE(windows->bCalcButtonShown());
    EXPECT_FALSE(windows->bSpinButtonShown());
    // The text uses the decimal comma, and the part must receive 4.5.
    enter(windows, QStringLiteral("4,5"));
    EXPECT_EQ(side(LumoraGeometryTab::Windows, 1)->GetnWindowsArea(), TKXCurrency(4.5));
    // Not below 0.
    type(LumoraGeometryTab::RoofWindows, 2, QStringLiteral("-3"));
    EXPECT_EQ(side(LumoraGeometryTab::RoofWindows, 2)->GetnRoofWindowsArea(), TKXCurrency());
    auto *roofWindows = qobject_cast<TEditFrame_Calculator *>(focusRow(LumoraGeometryTab::RoofWindows, 0));
    ASSERT_NE(roofWindows, nullptr);
    EXPECT_TRUE(roofWindows->bCalcButtonShown());
    // The orientation is only shown.
    EXPECT_FALSE(tree(LumoraGeometryTab::Orientation)->bCanEdit(cell(LumoraGeometryTab::Orientation, 0)));
    EXPECT_FALSE(text(LumoraGeometryTab::Orientation, 0, 1).isEmpty());
}

TEST_F(GeometryTab, TheDormerCountOpensTheSidesDormerMenu)
{
    part->SeteRoofConditionType(1);
    load();
    tab->topicButton(LumoraGeometryTab::Dormers)->click();
    // The count cannot be typed; a click on the cell opens the menu instead.
    EXPECT_FALSE(tree(LumoraGeometryTab::Dormers)->bCanEdit(cell(LumoraGeometryTab::Dormers, 0)));
    changes = 0;

    // Armed before the click, as the timer has to be waiting when the menu opens.
    pickFromNextMenu(QStringLiteral("Neue_Gaube"));
    clickCell(LumoraGeometryTab::Dormers, 0, 1);
    EXPECT_EQ(menuEntries, QStringList{QStringLiteral("Neue_Gaube")});
    TVLGroundPlanEdge *first = side(LumoraGeometryTab::Dormers, 0);
    ASSERT_NE(first->oGetGaubenContainer(), nullptr);
    EXPECT_EQ(first->oGetGaubenContainer()->dormers().size(), 1);
    EXPECT_EQ(text(LumoraGeometryTab::Dormers, 0, 1), QStringLiteral("1"));
    // A lower bound, as the test does not fix how many reports one new dormer causes.
    EXPECT_GE(changes, 1);

    // The side's menu now offers its dormer too.
    pickFromNextMenu(QString());
    clickCell(LumoraGeometryTab::Dormers, 0, 1);
    // The entries for the existing dormer end in its index, 0 for the first, and stand before the
    // one that adds another.
    EXPECT_EQ(menuEntries, (QStringList{"Gaube0", "Gaube_bearbeiten0", "Gaube_loeschen0", "Neue_Gaube"}));
}

TEST_F(GeometryTab, TheViewButtonsWorkTheGivenView)
{
    load();
    // A missing button ends just this helper, not the test; the name in the message tells which
    // one it was.
    const auto click = [this](const char *name) {
        auto *button = tab->findChild<QToolButton *>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    };
    // Without a view the buttons do nothing.
    for (const char *name : {"AdvToolButton_ZoomIn", "AdvToolButton_AnsichtWechseln", "AdvToolButton_Rotation"})
        click(name);
    // Together with the press in the loop this makes two without a view, so a button that toggles
    // is back where it began before the view is set.
    click("AdvToolButton_Rotation");

    ScriptedDialogs dialogs;
    // The flag belongs to the class, not to one view, so it is on just while this view is
    // constructed and is cleared at once for views created later.
    TPanelBCViewerD3D::setForceContextFailure(true);
    TPanelBCViewerD3D view;
    TPanelBCViewerD3D::setForceContextFailure(false);
    tab->setView(&view);
    EXPECT_EQ(tab->findChild<QToolButton *>(QStringLiteral("AdvToolButton_AnsichtWechseln"))->text(),
              QStringLiteral("Ansicht wechseln"));
    click("AdvToolButton_ZoomIn");
    click("AdvToolButton_ZoomIn");
    click("AdvToolButton_ZoomOut");
    // Two steps in and one out leave one step above the starting zoom of 0.
    EXPECT_FLOAT_EQ(view.camera().zoom(), Trackball::kZoomStep);
    click("AdvToolButton_AnsichtWechseln");
    EXPECT_TRUE(view.camera().topView());
    // One reset must undo both the top view and the remaining zoom step.
    click("AdvToolButton_Zuruecksetzen");
    EXPECT_FALSE(view.camera().topView());
    EXPECT_FLOAT_EQ(view.camera().zoom(), 0.0f);
    click("AdvToolButton_Rotation");
    EXPECT_TRUE(view.autoRotate());
    EXPECT_TRUE(view.rotationEnabled());
    // The same button switches the rotation off again.
    click("AdvToolButton_Rotation");
    EXPECT_FALSE(view.autoRotate());
}

// Without OpenGL the view still builds its scene: the selected side's walls are its highlighted faces.
TEST_F(GeometryTab, SelectingASideHighlightsItsWallsInTheView)
{
    ScriptedDialogs dialogs;
    TPanelBCViewerD3D::setForceContextFailure(true);
    TPanelBCViewerD3D view;
    TPanelBCViewerD3D::setForceContextFailure(false);
    tab->setView(&view);
    loadL();
    view.pShowBuildingContainer(part->oGetBuildingBody());
    // Loading the part and showing its body must not highlight anything; that takes a selected
    // row.
    EXPECT_EQ(view.scene().materialCount(SceneMaterial::Highlight), 0);

    focusRow(LumoraGeometryTab::GroundPlan, 1);
    const Scene &scene = view.scene();
    ASSERT_GT(scene.materialCount(SceneMaterial::Highlight), 0);
    // Side B of the L is its east wall: every highlighted corner lies on the scene's largest x.
    float east = scene.triangles.constFirst().a.x();
    // The largest x is taken over all triangles, not just the highlighted ones. Otherwise a
    // highlight on a wrong wall that also faces east or west would pass against its own position.
    for (const SceneTriangle &t : scene.triangles)
        east = std::max({east, t.a.x(), t.b.x(), t.c.x()});
    for (const SceneTriangle &t : scene.triangles)
        if (t.material == SceneMaterial::Highlight)
            for (const QVector3D &p : {t.a, t.b, t.c})
                EXPECT_NEAR(p.x(), east, 1e-4);

    // Another side of another topic moves the highlight; no row, no highlight.
    tab->pShowTopic(LumoraGeometryTab::Orientation);
    tree(LumoraGeometryTab::Orientation)->setCurrentIndex(cell(LumoraGeometryTab::Orientation, 2, 0));
    ASSERT_GT(view.scene().materialCount(SceneMaterial::Highlight), 0);
    // Side C runs west from the end of B, so its wall still touches the east line. The smallest x
    // of each triangle is tested for that reason: it must lie clearly west of the line, by more
    // than the tolerance used above.
    for (const SceneTriangle &t : view.scene().triangles)
        if (t.material == SceneMaterial::Highlight)
            EXPECT_LT(std::min({t.a.x(), t.b.x(), t.c.x()}), east - 1e-3);
    // An invalid index clears the current row.
    tree(LumoraGeometryTab::Orientation)->setCurrentIndex(QModelIndex());
    EXPECT_EQ(view.scene().materialCount(SceneMaterial::Highlight), 0);
}

} // namespace
