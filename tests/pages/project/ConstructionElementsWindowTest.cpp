/*
 * Drives the construction elements page of a project opened for the test, typing into its fields,
 * clicking its buttons and running its menus, then compares the data objects with the texts on the
 * page. The fixture opens the project, switches to variant 0, shows the element list and replaces
 * two things that would need a user: the catalogue chooser and the runner for modal windows. Tests
 * steer both through the fixture members chosen and accepting. A usual pass finds an element by
 * GUID, sets values on it, selects its tree node so the page loads them, acts, and reads back
 * object and widget.
 */
#include "NullCatalogueFactory.h"
#include "OpenProjectFixture.h"

#include "CalculatorList.h"
#include "NameValueCodec.h"
#include "TBAZones41ConstructionElements.h"
#include "TKXBAFormObject.h"
#include "TKXBPConstruction.h"
#include "TKXCalculatorRows.h"
#include "TKXCurrency.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDLighteningDomain.h"
#include "TQDZone.h"

#include <QMenu>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace pagetest;

namespace {

// These GUIDs must match objects in the project that the fixture opens; element() returns nullptr
// for a GUID the tree does not hold.
const QString kWallGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000020}");
const QString kWindowGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000021}");
const QString kRoofGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000022}");
const QString kConstructionGuid = QStringLiteral("{A1000000-0000-0000-0000-000000000010}");

// The catalogue chooser: hands out the construction set.
struct FakeChooser : public NullCatalogueFactory
{
    // Takes the pointer by reference because the chooser is built from the project options, before
    // a test has assigned its construction. A later assignment to the fixture's member is
    // therefore what the page receives, and until then the choice yields nullptr.
    explicit FakeChooser(TKXBPConstruction *&chosen) : m_chosen(chosen) {}
    TKXBPConstruction *oChooseConstruction(TQDBuildingContainer *) override { return m_chosen; }
    // Refers to the fixture's member, so the fixture has to outlive the chooser.
    TKXBPConstruction *&m_chosen;
};

// Fixture for the window fields, the roof light tabs and the construction links. Its helpers act
// on whatever node is current, so a test selects an element before typing or running a menu.
class WindowAndLinkInputs : public OpenPage<TBAZones41ConstructionElements>
{
protected:
    ProjectContextOptions options() override
    {
        // Starts from the base options and swaps the catalogue factory alone, so the rest of the
        // project setup stays as the base fixture defines it.
        ProjectContextOptions made = OpenProject::options();
        made.makeCatalogueFactory = [this](TQDObjectFactory *) { return std::make_unique<FakeChooser>(chosen); };
        return made;
    }
    void SetUp() override
    {
        // The base must open the project first, since context and the page are used right after
        // it.
        OpenProject::SetUp();
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        show();
        // The calculator window is accepted as shown when the test says so, else closed.
        previousRunner = TKXBAFormObject::installModalRunner([this](PageView *view) {
            // Both flags are read when a window is opened, not here, so a test can change
            // accepting between two clicks. A view that is not a QDialog is answered with Cancel
            // whatever accepting says.
            auto *form = dynamic_cast<QDialog *>(view);
            if (form && accepting)
                form->accept();
            return form && accepting ? KXModalResult::Ok : KXModalResult::Cancel;
        });
    }
    void TearDown() override
    {
        // The runner's lambda captures this fixture, so the previous runner has to be back in
        // place before the fixture goes away.
        TKXBAFormObject::installModalRunner(previousRunner);
        OpenProject::TearDown();
        // The fixture owns the construction it hands out and deletes it after the project is torn
        // down. For tests that never set it this deletes nullptr, which does nothing.
        delete chosen;
    }
    TFrameZones41ConstructionElements *show()
    {
        return showSelected(find(zone(0, 0), "TQDConstructionElements"));
    }
    QTreeWidget *tree() const { return page->oGetTree(); }
    TQDConstructionElement *element(const QString &guid) const
    {
        // Walks the whole tree and maps each row to its object; rows standing for other types fail
        // the cast and are skipped. Searching afresh on each call is what lets tests get the new
        // object after reopen().
        for (QTreeWidgetItemIterator it(tree()); *it; ++it)
            if (auto *found = qobject_cast<TQDConstructionElement *>(page->oObjectOf(*it)); found && found->GetaGUID() == guid)
                return found;
        return nullptr;
    }
    void select(const TKXDBObject *object)
    {
        // QTreeWidget reports a change of current item only when it differs. Clearing it first
        // makes the page load the element again even if its node was already current, which tests
        // need after calling setters directly.
        tree()->setCurrentItem(nullptr);
        tree()->setCurrentItem(page->oNodeOf(object));
    }
    // The empty window of the south wall, selected.
    TQDConstructionElement *emptyWindow()
    {
        TQDConstructionElement *window = element(kWindowGuid);
        // Clears the area alone; sill, lintel and width keep their values, so a test that needs
        // them empty has to reset them itself.
        window->SetnArea(TKXCurrency());
        select(window);
        return window;
    }
    void type(const char *name, const QString &text)
    {
        user::typeInto(edit(QLatin1String(name)), text);
        // Leaving the field ends the edit, so what the page does at that point has happened before
        // the test reads the object or another field.
        user::leave(edit(QLatin1String(name)));
    }
    QString text(const char *name) const { return edit(QLatin1String(name))->text(); }
    QStringList entries(const char *menuName) { return user::entries(page->findChild<QMenu *>(QLatin1String(menuName))); }
    void run(const char *menuName, const QString &caption)
    {
        user::run(page->findChild<QMenu *>(QLatin1String(menuName)), caption);
    }
    void takeFromCalculator(const char *opener)
    {
        // Calls the page directly, without opening a calculator window, so accepting plays no part
        // here. The opener decides the target: the quantity field leads to the window, the opaque
        // tab's button to the wall.
        page->pTakeAreaFromCalculator(widget(QLatin1String(opener)));
    }
    // The element's area list holds one value row of the total; 0: the list is emptied.
    void setRows(const QString &guid, double total)
    {
        TKXBusinessObject *list = element(guid)->oGetAreaCalculator();
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(list);
        // Iterates over a copy of the list, because pRemoveChild changes the children while the
        // loop runs.
        for (TKXDBObject *row : QList<TKXDBObject *>(list->children())) {
            list->pRemoveChild(row);
            row->pDelete();
        }
        // Callers pass a literal 0.0 to get an empty list, so the exact comparison is enough.
        if (total == 0.0)
            return;
        list->OnAddChild(nullptr);
        // The new row is taken to be the last child. Only its first size is set, and the tests
        // expect the row's result to equal that number.
        qobject_cast<TKXShape *>(list->children().constLast())->SetnSize1(TKXCurrency(total));
    }

    // The runner that was active before SetUp, kept so TearDown can restore it.
    TKXBAFormObject::ModalRunner previousRunner;
    bool accepting = false;
    TKXBPConstruction *chosen = nullptr;
};

} // namespace

TEST_F(WindowAndLinkInputs, AnAreaFromTheCalculatorGivesAnEmptyWindowItsDefaultGeometry)
{
    // The calculator button: height 1.7 m above a sill of 0.8 m.
    TQDConstructionElement *window = emptyWindow();
    setRows(kWindowGuid, 3.4);
    // Must be set before the click, since the runner answers while the click is being handled.
    accepting = true;
    button("SpeedButton_AreaCalculatorWindow")->click();
    EXPECT_EQ(window->GetnOrigin_y(), TKXCurrency(0.8));
    EXPECT_EQ(window->GetnOrigin_fh(), TKXCurrency(2.5));
    // The width follows from the area: 3.4 / 1.7 = 2.0, and the lintel is 0.8 + 1.7 = 2.5.
    EXPECT_EQ(window->Getnfw(), TKXCurrency(2.0));
    EXPECT_EQ(window->GetnArea(), TKXCurrency(3.4));
    // The fields use a decimal comma; heights show three decimals, while areas show two.
    EXPECT_EQ(text("AdvEdit_nWindowHeight"), "1,700");
    EXPECT_EQ(text("AdvEdit_nOrigin_fh"), "2,500");

    // The menu on the window tab: lintel 2.1 m first, so the height is 2.1 m.
    window = emptyWindow();
    // The first round left 0.8, 2.5 and 2.0 behind. Zeroing them makes the page work out the
    // default geometry again instead of keeping the old one.
    window->SetnOrigin_y(TKXCurrency());
    window->SetnOrigin_fh(TKXCurrency());
    window->Setnfw(TKXCurrency());
    select(window);
    accepting = false;
    setRows(kWindowGuid, 4.2);
    takeFromCalculator("AdvEdit_iQuantity");
    EXPECT_EQ(window->GetnOrigin_y(), TKXCurrency(0.8));
    // Here the lintel is 0.8 + 2.1 = 2.9 and the width 4.2 / 2.1 = 2.0. The width matches the
    // first round, but it was zeroed in between, so it has been calculated anew.
    EXPECT_EQ(window->GetnOrigin_fh(), TKXCurrency(2.9));
    EXPECT_EQ(window->Getnfw(), TKXCurrency(2.0));
    EXPECT_EQ(text("AdvEdit_nWindowHeight"), "2,100");

    // The menu on the opaque tab takes the total as the wall's area.
    setRows(kWallGuid, 55.5);
    select(element(kWallGuid));
    takeFromCalculator("SpeedButton_AreaCalculator");
    EXPECT_EQ(element(kWallGuid)->GetnArea(), TKXCurrency(55.5));
    EXPECT_EQ(text("AdvEdit_nArea"), "55,50");
}

TEST_F(WindowAndLinkInputs, WithoutCalculatorRowsTheButtonsAndTheMenuDoNothing)
{
    TQDConstructionElement *window = emptyWindow();
    // accepting is still false, so a calculator window opened by this click is answered with
    // Cancel.
    button("SpeedButton_AreaCalculatorWindow")->click();
    takeFromCalculator("AdvEdit_nA_Transparent");
    EXPECT_EQ(window->GetnArea(), TKXCurrency());
    // emptyWindow() does not touch lintel or width, so these zeros are the project's own starting
    // values, left unchanged.
    EXPECT_EQ(window->GetnOrigin_fh(), TKXCurrency());
    EXPECT_EQ(window->Getnfw(), TKXCurrency());
    select(element(kWallGuid));
    button("SpeedButton_AreaCalculator")->click();
    takeFromCalculator("AdvEdit_nArea");
    // 42.0 is the area the wall has in the opened project.
    EXPECT_EQ(element(kWallGuid)->GetnArea(), TKXCurrency(42.0));
}

TEST_F(WindowAndLinkInputs, TheGeometryRulesKeepSillLintelWidthAndAreaConsistent)
{
    // One edit and the four values expected after it. The starting height is 2.0 - 0.8 = 1.2, and
    // 1.2 * 1.5 gives the area 1.8. A new sill of 1.0 thus moves the lintel to 2.2, while a height
    // of 2 without rows gives lintel 2.8 and area 2 * 1.5 = 3.0.
    struct Case
    {
        const char *what;
        // With rows the area is fixed by the calculator and another value must yield. Height 2
        // leaves the width 1.8 / 2 = 0.9; width 3 leaves the height 1.8 / 3 = 0.6, so the lintel
        // drops to 0.8 + 0.6 = 1.4.
        bool calculatorRows;
        const char *field;
        const char *entered;
        double sill, lintel, width, area;
    };
    // Each starts from sill 0.8, lintel 2.0, width 1.5, area 1.8.
    const Case cases[] = {
        {"a new sill keeps the height", false, "AdvEdit_nOrigin_y", "1", 1.0, 2.2, 1.5, 1.8},
        {"without rows the area follows the height", false, "AdvEdit_nWindowHeight", "2", 0.8, 2.8, 1.5, 3.0},
        {"with rows the width gives way to the height", true, "AdvEdit_nWindowHeight", "2", 0.8, 2.8, 0.9, 1.8},
        {"without rows the area follows the width", false, "AdvEdit_nfw", "3", 0.8, 2.0, 3.0, 3.6},
        {"with rows the lintel gives way to the width", true, "AdvEdit_nfw", "3", 0.8, 1.4, 3.0, 1.8},
        {"a negative height gives no area", false, "AdvEdit_nWindowHeight", "-0,5", 0.8, 0.3, 1.5, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TQDConstructionElement *window = element(kWindowGuid);
        // The cases share one window in one project, so every value is put back before the next
        // edit.
        window->SetnOrigin_y(TKXCurrency(0.8));
        window->SetnOrigin_fh(TKXCurrency(2.0));
        window->Setnfw(TKXCurrency(1.5));
        window->SetnArea(TKXCurrency(1.8));
        // Passing 0.0 also removes the row that an earlier case may have left.
        setRows(kWindowGuid, c.calculatorRows ? 1.8 : 0.0);
        select(window);
        // For the height -0.5 the lintel still follows, 0.8 - 0.5 = 0.3, but the product -0.75 is
        // not stored as the area; it becomes 0.
        type(c.field, QString::fromLatin1(c.entered));
        EXPECT_EQ(window->GetnOrigin_y(), TKXCurrency(c.sill));
        EXPECT_EQ(window->GetnOrigin_fh(), TKXCurrency(c.lintel));
        EXPECT_EQ(window->Getnfw(), TKXCurrency(c.width));
        EXPECT_EQ(window->GetnArea(), TKXCurrency(c.area));
    }

    // The count multiplies the area shown in total, and the tree's row shows it.
    element(kWindowGuid)->SetnArea(TKXCurrency(1.8));
    select(element(kWindowGuid));
    type("AdvEdit_iQuantity", QStringLiteral("3"));
    EXPECT_EQ(element(kWindowGuid)->GetiQuantity(), 3);
    EXPECT_EQ(text("AdvEdit_GeneralArea"), "5,40");
}

TEST_F(WindowAndLinkInputs, TheWindowsGeometryAndTheLinksSurviveSaveAndReopen)
{
    select(element(kWindowGuid));
    type("AdvEdit_nOrigin_y", QStringLiteral("0,9"));
    // The height reaches the object as a lintel of 0.9 + 1.5 = 2.4; with the width 1.2 typed next
    // the area is 1.5 * 1.2 = 1.8. These are the numbers read back below.
    type("AdvEdit_nWindowHeight", QStringLiteral("1,5"));
    type("AdvEdit_nfw", QStringLiteral("1,2"));
    select(element(kRoofGuid));
    run("AdvPopupMenu_ProjectConstructions", QStringLiteral("Außenwand Mauerwerk"));
    reopen();
    // Reopening needs the same steps as SetUp: choose the variant, then show the page. Elements
    // are looked up again afterwards.
    context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
    show();
    TQDConstructionElement *window = element(kWindowGuid);
    EXPECT_EQ(window->GetnOrigin_y(), TKXCurrency(0.9));
    EXPECT_EQ(window->GetnOrigin_fh(), TKXCurrency(2.4));
    EXPECT_EQ(window->Getnfw(), TKXCurrency(1.2));
    EXPECT_EQ(window->GetnArea(), TKXCurrency(1.8));
    select(element(kRoofGuid));
    EXPECT_EQ(label("LabelConstructionLink_1")->text(), "Außenwand Mauerwerk");
}

TEST_F(WindowAndLinkInputs, TheDomainsAreaIsCappedToTheZoneAndAShareAbove100IsRefused)
{
    // With a zone of 100 a share in percent and the area it stands for are the same number, which
    // keeps the expected values below easy to follow.
    zone(0, 0)->SetnA_NGF(TKXCurrency(100.0));
    tree()->setCurrentItem(tree()->topLevelItem(0));
    page->oGetElementMenu()->findChild<QAction *>("mnItemNewDomain")->trigger();
    // The menu action leaves the new object selected, which is how the test gets hold of it.
    auto *domain = qobject_cast<TQDLighteningDomain *>(page->oGetSelectedObject());
    ASSERT_NE(domain, nullptr);
    type("AdvEdit_nAreaLightingDomain", QStringLiteral("150"));
    // An area above the zone's is cut down to it, so 150 becomes 100 and the share 100 %.
    EXPECT_EQ(domain->GetnArea(), TKXCurrency(100.0));
    EXPECT_EQ(text("AdvEdit_nAreaLightingDomain"), "100,00");
    EXPECT_EQ(text("AdvEdit_nPartZoneArea"), "100,00");
    type("AdvEdit_nPartZoneArea", QStringLiteral("40"));
    EXPECT_EQ(domain->GetnArea(), TKXCurrency(40.0));
    type("AdvEdit_nPartZoneArea", QStringLiteral("120"));
    // A share that is too large is treated differently from an area: 120 is not cut to 100, the
    // previous 40 stays in both object and field.
    EXPECT_EQ(domain->GetnArea(), TKXCurrency(40.0));
    EXPECT_EQ(text("AdvEdit_nPartZoneArea"), "40,00");
}

TEST_F(WindowAndLinkInputs, AWindowInAShedShowsTheNoteAndKeepsItsGeometry)
{
    select(element(kRoofGuid));
    page->oGetElementMenu()->findChild<QAction *>("mnItemNewShedRoofLight")->trigger();
    auto *shed = qobject_cast<TQDConstructionElement *>(page->oGetSelectedObject());
    ASSERT_NE(shed, nullptr);
    select(shed->oGetFlankedRoofLightWindow());
    // isHidden() looks at the widget's own hidden state, so the result does not depend on whether
    // its tab or window is on screen.
    EXPECT_FALSE(widget("Label_ShedObstruction")->isHidden());
    for (const char *name : {"AdvEdit_nOrigin_y", "AdvEdit_nfw", "AdvEdit_iQuantity", "AdvEdit_nWindowHeight"})
        EXPECT_FALSE(widget(name)->isEnabled()) << name;
    // An ordinary window must make the note disappear again.
    select(element(kWindowGuid));
    EXPECT_TRUE(widget("Label_ShedObstruction")->isHidden());
}

TEST_F(WindowAndLinkInputs, TheConstructionLinkShowsInTheLabelAndTheMenuFollowsIt)
{
    // The roof has no construction: grey dash, its own U-value editable.
    TQDConstructionElement *roof = element(kRoofGuid);
    select(roof);
    EXPECT_EQ(label("LabelConstructionLink_1")->text(), "-");
    EXPECT_TRUE(label("LabelConstructionLink_1")->styleSheet().contains("grey"));
    EXPECT_FALSE(edit("AdvEdit_nUWert")->isReadOnly());
    EXPECT_TRUE(label("LabelConstructionLink")->isHidden());
    // Without a link the menu offers neither deleting nor copying; both entries appear once a
    // construction is assigned.
    EXPECT_EQ(entries("AdvPopupMenu_ProjectConstructions"),
              (QStringList{"Neuen Aufbau wählen", "-", "Außenwand Mauerwerk"}));

    // A new construction from the catalogue.
    chosen = kxCreate<TKXBPConstruction>();
    chosen->SetaName(QStringLiteral("Flachdach Beton"));
    chosen->SetnUValue(TKXCurrency(0.25));
    run("AdvPopupMenu_ProjectConstructions", QStringLiteral("Neuen Aufbau wählen"));
    EXPECT_EQ(label("LabelConstructionLink_1")->text(), "Flachdach Beton");
    EXPECT_TRUE(label("LabelConstructionLink_1")->styleSheet().contains("blue"));
    EXPECT_TRUE(label("LabelConstructionLink_1")->font().underline());
    // While a construction is linked it supplies the U-value, so the field is locked and shows
    // 0,25 from the construction.
    EXPECT_TRUE(edit("AdvEdit_nUWert")->isReadOnly());
    EXPECT_EQ(text("AdvEdit_nUWert"), "0,25");
    EXPECT_EQ(roof->GetnUWert(), TKXCurrency(0.25));
    // The element's line in the list shows the construction's U-value at once.
    EXPECT_EQ(page->oNodeOf(roof)->text(3), "0,25");
    EXPECT_EQ(entries("AdvPopupMenu_ProjectConstructions"),
              (QStringList{"Neuen Aufbau wählen", "Zugewiesenen Aufbau löschen",
                           "Aufbau nur für dieses Bauteil ändern (Kopie)", "-", "Außenwand Mauerwerk", "Flachdach Beton"}));

    // A copy for this element alone: the wall keeps the original.
    select(element(kWallGuid));
    run("AdvPopupMenu_ProjectConstructions", QStringLiteral("Aufbau nur für dieses Bauteil ändern (Kopie)"));
    EXPECT_EQ(label("LabelConstructionLink_1")->text(), "Kopie von Außenwand Mauerwerk");
    // The copy has a GUID of its own and the wall now points to it; the roof's link is not
    // affected.
    EXPECT_NE(element(kWallGuid)->GetaConstructionGUID(), kConstructionGuid);
    EXPECT_EQ(roof->oGetConstruction()->GetaName(), "Flachdach Beton");

    // A door in the wall lists the project's constructions like the wall.
    page->oGetElementMenu()->findChild<QAction *>("mnItemNewDoor")->trigger();
    auto *door = qobject_cast<TQDConstructionElement *>(page->oGetSelectedObject());
    ASSERT_NE(door, nullptr);
    ASSERT_EQ(door->oGetHost(), element(kWallGuid));
    EXPECT_TRUE(entries("AdvPopupMenu_ProjectConstructions").contains("Kopie von Außenwand Mauerwerk"));

    // Dropping the link is a change worth saving and calculating.
    select(roof);
    // The steps above may have set the modified and calculate flags. Both are cleared so that
    // finding them set afterwards can only come from dropping the link.
    page->pSetModified(false);
    auto *building = qobject_cast<TQDBuilding *>(find(variant(0), "TQDBuilding"));
    ASSERT_NE(building, nullptr);
    building->SetbCalculate(false);
    run("AdvPopupMenu_ProjectConstructions", QStringLiteral("Zugewiesenen Aufbau löschen"));
    // The link has to be gone in both forms, the resolved object and the stored GUID.
    EXPECT_EQ(roof->oGetConstruction(), nullptr);
    EXPECT_TRUE(roof->GetaConstructionGUID().isEmpty());
    EXPECT_EQ(label("LabelConstructionLink_1")->text(), "-");
    EXPECT_TRUE(page->oGetPostAction()->isEnabled());
    EXPECT_TRUE(building->GetbCalculate());
    EXPECT_FALSE(edit("AdvEdit_nUWert")->isReadOnly());
}

TEST_F(WindowAndLinkInputs, AWindowWithoutTransparentConstructionShowsADashAndNoValues)
{
    select(element(kWindowGuid));
    EXPECT_EQ(label("Label_BPTransparentConstruction")->text(), "-");
    EXPECT_EQ(combo("AdvComboBox_enumGlazing")->count(), 0);
    EXPECT_EQ(text("AdvEdit_nG_tot"), "0,00");
    // value(0) gives an empty string for an empty list, so a missing menu entry fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(entries("AdvPopupMenu_ProjectTransparentConstruction").value(0), "Neue transparente Konstruktion wählen");
}

TEST_F(WindowAndLinkInputs, AWindowTakesTheEnclosingElementsShadingWhileTheBoxIsTicked)
{
    TQDConstructionElement *wall = element(kWallGuid);
    wall->Setngamma_V_hA(TKXCurrency(15.0));
    wall->Setngamma_V_lV(TKXCurrency(20.0));
    TQDConstructionElement *window = element(kWindowGuid);
    // The box must start unticked so that the click further down turns it on.
    window->SetbUseWhichObstruction(false);
    select(window);
    const char *const angles[] = {"AdvEdit_ngamma_V_hA_trans", "AdvEdit_ngamma_V_vA_left_trans",
                                  "AdvEdit_ngamma_V_vA_right_trans", "AdvEdit_ngamma_V_lV_trans"};
    for (const char *name : angles)
        EXPECT_TRUE(widget(name)->isEnabled()) << name;
    type("AdvEdit_ngamma_V_hA_trans", QStringLiteral("5"));
    EXPECT_EQ(window->Getngamma_V_hA(), TKXCurrency(5.0));

    box("CheckBox_bUseWhichObstruction")->click();
    EXPECT_TRUE(window->GetbUseWhichObstruction());
    for (const char *name : angles)
        EXPECT_FALSE(widget(name)->isEnabled()) << name;
    // Ticking the box writes the wall's angles into the window itself: the typed 5 is replaced by
    // 15, in the object as well as in the field.
    EXPECT_EQ(window->Getngamma_V_hA(), TKXCurrency(15.0));
    EXPECT_EQ(window->Getngamma_V_lV(), TKXCurrency(20.0));
    EXPECT_EQ(text("AdvEdit_ngamma_V_hA_trans"), "15,00");
}

TEST_F(WindowAndLinkInputs, RoofLightTabsCarryTheirFormTextsAndFollowTheirType)
{
    const std::pair<const char *, const char *> formTexts[] = {
        {"AdvEdit_RoofLichtLengthDown", "2,00"}, {"AdvEdit_RoofLichtWidthDown", "1,00"},
        {"AdvEdit_RoofLichtLengthUp", "1,50"},   {"AdvEdit_RoofLichtWidthUp", "1,00"},
        {"AdvEdit_RoofLichtCrownHeight", "2,00"}, {"AdvEdit_RoofLightSlope", "90,00"},
        {"AdvEdit_RoofShedWidth", "10,00"},      {"AdvEdit_RoofShedHeight", "1,00"},
        {"AdvEdit_RoofShedSlopeOpaque", "30,00"}, {"AdvEdit_RoofShedSlopeTransparent", "60,00"},
        {"AdvEdit_RoofShedHeightTransparent", "1,00"},
    };
    // Compared before this test selects an element or creates a roof light, so nothing it does has
    // altered the texts yet.
    for (const auto &[name, form] : formTexts)
        EXPECT_EQ(text(name), QString::fromUtf8(form)) << name;

    // A dome: its area is its own, its reference type written when chosen.
    TQDConstructionElement *roof = element(kRoofGuid);
    select(roof);
    QStringList orientations;
    // Starts at 1 to leave out the first orientation, because the shed's list is expected to match
    // the rest in the same order.
    for (int i = 1; i < combo("AdvComboBox_eOrientations")->count(); ++i)
        orientations.append(combo("AdvComboBox_eOrientations")->itemText(i));
    page->oGetElementMenu()->findChild<QAction *>("mnItemNewDomeRoofLight")->trigger();
    auto *dome = qobject_cast<TQDConstructionElement *>(page->oGetSelectedObject());
    ASSERT_NE(dome, nullptr);
    EXPECT_TRUE(edit("AdvEdit_nRoofArea")->isEnabled());
    user::choose(combo("AdvComboBox_eRoofLightDomeRefValue"), int(KXEnums::QDRoofLightDomeRefValue::Dome2Tinted));
    EXPECT_EQ(dome->GeteRoofLightDomeRefValue(), KXEnums::QDRoofLightDomeRefValue::Dome2Tinted);
    type("AdvEdit_nRoofArea", QStringLiteral("12,5"));
    EXPECT_EQ(dome->GetnArea(), TKXCurrency(12.5));

    // A shed: orientations without the first, the area derived from count and geometry.
    select(roof);
    page->oGetElementMenu()->findChild<QAction *>("mnItemNewShedRoofLight")->trigger();
    auto *shed = qobject_cast<TQDConstructionElement *>(page->oGetSelectedObject());
    ASSERT_NE(shed, nullptr);
    EXPECT_FALSE(edit("AdvEdit_nRoofArea")->isEnabled());
    QStringList shedOrientations;
    for (int i = 0; i < combo("AdvComboBox_OrientationShed")->count(); ++i)
        shedOrientations.append(combo("AdvComboBox_OrientationShed")->itemText(i));
    EXPECT_EQ(shedOrientations, orientations);
    shed->SetiQuantityRoofLights(1);
    shed->Setnh_G(TKXCurrency(1.0));
    shed->Setngamma_W(TKXCurrency(30.0));
    shed->Setngamma_f(TKXCurrency(60.0));
    shed->Setnh_W(TKXCurrency(1.0));
    // The setters above wrote to the object directly; selecting it loads the values into the page,
    // and the width typed next makes the page derive the area.
    select(shed);
    type("AdvEdit_RoofShedWidth", QStringLiteral("10"));
    // Kept as a value, so it still holds the area for one roof light after the count changes.
    const TKXCurrency single = shed->GetnArea();
    EXPECT_GT(single, TKXCurrency());
    EXPECT_EQ(text("AdvEdit_nRoofArea"), NameValueCodec::strFormatFixed(single.raw(), 2));
    type("AdvEdit_QuantityRoofLights", QStringLiteral("3"));
    EXPECT_EQ(shed->GetiQuantityRoofLights(), 3);
    // Only a change is required here, not a fixed factor; the field must then show whatever area
    // the object holds.
    EXPECT_NE(shed->GetnArea(), single);
    EXPECT_EQ(text("AdvEdit_nRoofArea"), NameValueCodec::strFormatFixed(shed->GetnArea().raw(), 2));
}

TEST_F(WindowAndLinkInputs, TheNewInputsTakeTheirEnglishCaptions)
{
    // The language is set before reopening, so the page shown afterwards is the one whose captions
    // are checked.
    german.language->SetiLanguage(1);
    reopen();
    context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(label("Label_AdvEdit_nOrigin_fh")->text(), "Lintel height");
    EXPECT_EQ(label("Label_AdvEdit_nPartZoneArea")->text(), "Share of the zone area");
}
