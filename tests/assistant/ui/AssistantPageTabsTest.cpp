/*
 * Checks that the tabs of the assistant page, the page's totals and the building parts stay in
 * step. Each test starts from the page fixture with the main part shown, chooses a tab by its
 * caption and then works on the tab, the page or the model, and looks for the effect on the other
 * sides. Several tests add a second part and switch between the two in the parts list, because the
 * tabs are shared and must show the part that is selected.
 */
#include "AssistantPageFixture.h"
#include "GeometryTabInput.h"

#include "LumoraConstructionPanel.h"
#include "LumoraConstructionsTab.h"
#include "LumoraGeometryTab.h"
#include "LumoraSurfacesTab.h"
#include "NameValueCodec.h"
#include "TKXPropertyTree.h"
#include "TVLConstruction.h"
#include "TVLGeometricParameter.h"
#include "TVLSurface.h"

#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The part tabs as the page holds them, each shown by choosing its tab as the user does.
class AssistantPageTabs : public AssistantPage
{
protected:
    // The caption must be given as the tab bar holds it, with the & of its keyboard shortcut. If
    // none matches, the current tab stays, and the cast reports it unless it happens to be of the
    // wanted class.
    template <class Tab> Tab *showTab(const char *caption)
    {
        QTabWidget *pager = page->oGetPager();
        for (int i = 0; i < pager->count(); ++i)
            if (pager->tabText(i) == QString::fromUtf8(caption))
                pager->setCurrentIndex(i);
        auto *tab = qobject_cast<Tab *>(pager->currentWidget());
        EXPECT_NE(tab, nullptr) << caption;
        EXPECT_TRUE(tab && tab->isVisible()) << caption;
        return tab;
    }
    QString label(const char *name) const { return find<QLabel>(name)->text(); }
    // A second part, added with the page's command; the page selects it.
    TVLBuildingPart *addPart()
    {
        find<QAction>("mnItemNeuerGebaeudeteil")->trigger();
        EXPECT_EQ(project()->parts().size(), 2);
        // Gives nullptr unless there are exactly two parts, so the caller's assertion stops the
        // test before it works on a wrong one.
        return project()->parts().size() == 2 ? project()->oGetBuildingPart(1) : nullptr;
    }
    // The row in the parts list is the index of the part in the project: 0 is the main part, 1 the
    // added one.
    void choosePart(int row)
    {
        TKXPropertyTree *tree = page->oGetPartsTree();
        tree->setCurrentIndex(tree->model()->index(row, 0));
    }
    // The tab's tree shows the part's surfaces.
    static bool lists(const LumoraSurfacesTab *tab, const TVLBuildingPart *part)
    {
        // Both sides are brought to QObject so that the comparison is one of object identity,
        // whatever types the two getters return.
        return static_cast<QObject *>(tab->oGetTree()->GetoContainerObject()) == static_cast<QObject *>(part->oGetSurfaces());
    }
    // The gross area in the base plate's row.
    static QString plateArea(const LumoraSurfacesTab *tab)
    {
        // The row is found by its name, so the check does not depend on its position. Without such
        // a row the text is empty and matches no expected area.
        const QAbstractItemModel *model = tab->oGetTree()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 0).data().toString() == QStringLiteral("Bodenplatte"))
                return model->index(row, 2).data().toString();
        return {};
    }
    // Reads the rows without a parent only; rows nested below them are not listed.
    static QStringList topRows(const TKXPropertyTree *tree)
    {
        QStringList names;
        for (int row = 0; row < tree->model()->rowCount(); ++row)
            names.append(tree->model()->index(row, 0).data().toString());
        return names;
    }
};

TEST_F(AssistantPageTabs, TheGeometryTabsEditsReachThePagesTotalsAndTheWindRoseTurnsThePart)
{
    using geometryinput::Topic;
    // An L of 12 × 12 m with wings 6 m wide, chosen on the page.
    find<QRadioButton>("Button_LForm")->click();
    ASSERT_EQ(mainPart()->GeteGroundPlanType(), 1);
    for (const char *name : {"nB", "nC", "nD", "nE"})
        mainPart()->oGetSides()->oGetParameterByName(QLatin1String(name))->SetnValue(TKXCurrency(6.0));
    // The sides were set directly on the model, so the part is rebuilt and the page reloaded
    // before the label is read: 12 × 6 + 6 × 6 = 108.
    mainPart()->pRebuild();
    adapter->pRefresh();
    EXPECT_EQ(label("AdvLabel_Grundflaeche"), QStringLiteral("108,00"));

    auto *tab = showTab<LumoraGeometryTab>("&Geometrie");
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->tree(LumoraGeometryTab::GroundPlan)->model()->rowCount(), 6);
    // Kept to prove that the label really changes, not merely that it agrees with the model.
    const QString volumeBefore = label("AdvLabel_Volumen");
    geometryinput::type(tab, LumoraGeometryTab::GroundPlan, 1, QStringLiteral("7"));
    // The second row goes from 6 to 7 m: 12 × 7 + 6 × 6 = 120. The model is checked first, then
    // the labels that depend on it.
    EXPECT_EQ(mainPart()->GetnBaseArea(), TKXCurrency(120.0));
    EXPECT_EQ(label("AdvLabel_Grundflaeche"), QStringLiteral("120,00"));
    EXPECT_EQ(label("AdvLabel_Volumen"), NameValueCodec::strFormatFixed(mainPart()->GetnVolume().raw(), 2));
    EXPECT_NE(label("AdvLabel_Volumen"), volumeBefore);
    EXPECT_EQ(label("AdvLabel_Nutzflaeche"), NameValueCodec::strFormatFixed(mainPart()->nGetA_N().raw(), 2));
    // The parts list shows the new area too.
    const QModelIndex row = page->oGetPartsTree()->model()->index(0, 1);
    EXPECT_EQ(row.data().toString(), QStringLiteral("120,00"));

    tab->topicButton(LumoraGeometryTab::Orientation)->click();
    const struct
    {
        const char *spot;
        int offset;
        // The two directions are opposite, so their offsets lie 180 degrees apart: 112 + 180 =
        // 292.
        const char *picture;
    } spots[] = {{"hsSued", 112, "oSouth"}, {"hsNord", 292, "oNorth"}};
    // The picture is recognised by the name kept in the label's "image" property, which is read
    // anew at each call.
    const auto rose = [tab] { return tab->findChild<QLabel *>(QStringLiteral("Image_WindRose"))->property("image").toString(); };
    for (const auto &c : spots) {
        auto *button = tab->findChild<QToolButton *>(QLatin1String(c.spot));
        ASSERT_NE(button, nullptr) << c.spot;
        button->click();
        EXPECT_EQ(mainPart()->GetiOrientationOffset(), c.offset) << c.spot;
        EXPECT_EQ(rose(), QLatin1String(c.picture)) << c.spot;
        // A reload of the page keeps the direction shown.
        adapter->pRefresh();
        EXPECT_EQ(mainPart()->GetiOrientationOffset(), c.offset) << c.spot;
        EXPECT_EQ(rose(), QLatin1String(c.picture)) << c.spot;
    }
}

TEST_F(AssistantPageTabs, TheSurfacesTabShowsTheSelectedPartsSurfaces)
{
    auto *tab = showTab<LumoraSurfacesTab>("Erzeugte Flächen");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(topRows(tab->oGetTree()),
              (QStringList{QStringLiteral("Oberste Geschossdecke"), QStringLiteral("Außenwand Nord"),
                           QStringLiteral("Außenwand West"), QStringLiteral("Außenwand Süd"),
                           QStringLiteral("Außenwand Ost"), QStringLiteral("Bodenplatte")}));
    // Equal row names would not tell two parts apart, so the tree's container is compared as well.
    EXPECT_TRUE(lists(tab, mainPart()));

    // A second part, 10 m by 8 m beside the main part's 8 m by 8 m, chosen in the parts list while the tab is
    // shown: the rows are the same, the base plate's area is the part's.
    TVLBuildingPart *second = addPart();
    ASSERT_NE(second, nullptr);
    second->oGetSides()->oGetParameterByName(QStringLiteral("nA"))->SetnValue(TKXCurrency(10.0));
    // Adding the part has already selected it. Going to the main part first makes the later choice
    // of row 1 a real change of selection.
    choosePart(0);
    ASSERT_EQ(page->oGetSelectedPart(), mainPart());
    EXPECT_TRUE(lists(tab, mainPart()));
    EXPECT_EQ(plateArea(tab), QStringLiteral("64,00"));

    choosePart(1);
    ASSERT_EQ(page->oGetSelectedPart(), second);
    EXPECT_TRUE(lists(tab, second));
    EXPECT_EQ(topRows(tab->oGetTree()).size(), 6);
    // 10 × 8 = 80, against 8 × 8 = 64 for the main part.
    EXPECT_EQ(plateArea(tab), QStringLiteral("80,00"));

    // Going back shows that the tab follows in both directions and keeps nothing of the second
    // part.
    choosePart(0);
    EXPECT_TRUE(lists(tab, mainPart()));
    EXPECT_EQ(plateArea(tab), QStringLiteral("64,00"));
}

TEST_F(AssistantPageTabs, TheConstructionsTitleFollowsTheSelectionThroughThePagesReloads)
{
    auto *tab = showTab<LumoraConstructionsTab>("&Aufbauten");
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->oGetPanel()->title(), QStringLiteral("Aufbauten"));
    TVLConstructionContainer *constructions = mainPart()->oGetConstructions();
    TVLConstruction *wall = constructions->oGetConstructionOfGroup(AssistantGroup::ExternalWall);
    TVLConstruction *window = constructions->oGetConstructionOfGroup(AssistantGroup::Window);
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(window, nullptr);

    // The window comes last and so stays selected; the checks after the input on the page rely on
    // that.
    for (TVLConstruction *chosen : {wall, window}) {
        tab->pSelect(chosen);
        EXPECT_EQ(tab->oGetPanel()->title(), QStringLiteral("Aufbauten - ") + chosen->GetaName());
    }
    // An input on the page reloads every tab; the chosen construction stays.
    type("AdvEdit_iStorys", QStringLiteral("3"));
    ASSERT_EQ(mainPart()->GetiStorys(), 3);
    // The same object must still be selected, not just one with the same name.
    EXPECT_EQ(tab->oGetSelected(), window);
    EXPECT_EQ(tab->oGetPanel()->title(), QStringLiteral("Aufbauten - ") + window->GetaName());
}

TEST_F(AssistantPageTabs, ALockedProjectDisablesThePartTabsControlsOnEveryPart)
{
    TVLBuildingPart *second = addPart();
    ASSERT_NE(second, nullptr);
    // Locked on the project itself and not through a control of the page.
    project()->SetbLocked(true);
    const char *controls[] = {"AdvToolButton_Loeschen", "AdvPropertyTree_Aufbauten", "AdvPropertyTree_Flaechen",
                              "AdvEdit_BezeichnungBauteil"};
    for (int row : {0, 1}) {
        choosePart(row);
        // The tabs are checked as a whole and then single controls. In Qt a child counts as
        // disabled when one of its ancestors is, so disabling a tab covers the controls inside it.
        for (LumoraTab *tab : page->partTabs())
            EXPECT_FALSE(tab->isEnabled()) << row << " " << tab->objectName().toStdString();
        for (const char *name : controls)
            EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << row << " " << name;
        // The geometry tab is the first of the part tabs; the cast guards that order.
        auto *geometry = qobject_cast<LumoraGeometryTab *>(page->partTabs().at(0));
        ASSERT_NE(geometry, nullptr);
        EXPECT_FALSE(geometry->tree(LumoraGeometryTab::GroundPlan)->isEnabled()) << row;
    }
    // Neither a choice of part nor a reload follows, so the controls have to come back through the
    // unlocking alone.
    project()->SetbLocked(false);
    for (const char *name : controls)
        EXPECT_TRUE(find<QWidget>(name)->isEnabled()) << name;
}

} // namespace
