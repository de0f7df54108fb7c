// The helpers the technical-system pages share, on plain controls and on the model objects of the kind-4
// project: standard values beside their edits, enumeration lists of chosen entries, the list-and-detail
// commands, the ambient-temperature rule and the info text of the control entered.

#include "StructureFixture.h"

#include "PageHelpers.h"
#include "TBAQDBasicFrameObject.h"
#include "TFramesNorDesktop.h"
#include "TQDBuildingPart.h"
#include "TechnicsPageHelpers.h"
#include "enums/TKXEnumObject.h"

#include <QAction>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace pagetest;
using namespace TechnicsPages;

namespace {

// Plain controls under the names used in kPairs, so the rule can be tested without a page. Adding
// a control to the layout makes it a child of root, which lets findChild() find it and leaves its
// deletion to root.
struct Panel
{
    Panel()
    {
        auto *layout = new QVBoxLayout(&root);
        for (const char *name : {"Box_Standard", "Box_Kind"}) {
            auto *box = new QCheckBox;
            box->setObjectName(QLatin1String(name));
            layout->addWidget(box);
        }
        for (const char *name : {"Edit_A", "Edit_B", "Edit_C"}) {
            auto *edit = new QLineEdit;
            edit->setObjectName(QLatin1String(name));
            layout->addWidget(edit);
        }
    }
    QCheckBox *box(const char *name) const { return root.findChild<QCheckBox *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return root.findChild<QLineEdit *>(QLatin1String(name)); }
    QWidget root;
};

// In the first pair the edits are open while the box is unticked. The true in the second turns the
// rule round, so Edit_C is open only while Box_Kind is ticked.
const StandardPair kPairs[] = {
    {"Box_Standard", {"Edit_A", "Edit_B"}},
    {"Box_Kind", {"Edit_C"}, true},
};

TEST(StandardValues, EditsOpenWhileTheStandardIsUntickedAndKindBoxesTheOtherWayRound)
{
    Panel panel;
    StandardPairs pairs(&panel.root, kPairs);
    // All four combinations of the two boxes. In the last, both are ticked: A and B are closed by
    // the standard, while C is opened by its kind.
    const struct
    {
        bool standard;
        bool kind;
        bool aAndB;
        bool c;
    } cases[] = {{false, false, true, false}, {true, false, false, false}, {false, true, true, true}, {true, true, false, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "standard " << c.standard << ", kind " << c.kind);
        // As loaded: the rule runs when the page asks after filling the boxes.
        panel.box("Box_Standard")->setChecked(c.standard);
        panel.box("Box_Kind")->setChecked(c.kind);
        pairs.apply();
        EXPECT_EQ(panel.edit("Edit_A")->isEnabled(), c.aAndB);
        EXPECT_EQ(panel.edit("Edit_B")->isEnabled(), c.aAndB);
        EXPECT_EQ(panel.edit("Edit_C")->isEnabled(), c.c);
        // Every click runs it on its own.
        panel.box("Box_Standard")->click();
        panel.box("Box_Kind")->click();
        // Each click toggles its box, so every expectation turns into its opposite. Starting with
        // both boxes unticked, both end up ticked: Edit_A closes and Edit_C opens, this time
        // without a call of apply().
        EXPECT_EQ(panel.edit("Edit_A")->isEnabled(), !c.aAndB);
        EXPECT_EQ(panel.edit("Edit_C")->isEnabled(), !c.c);
    }
}

// Types 0 and 1 show fixed temperatures in a closed field and ignore the stored value. Type 2
// shows the zone list in place of the field, and type 3 opens the field with the stored value,
// where 185000 reads "18,5", so 10000 stands for one degree.
TEST(AmbientTemperature, FixedTypesShowTheirTemperatureClosedAndTheOwnTypeTheStoredOne)
{
    QWidget root;
    auto *annual = new QLineEdit(&root);
    auto *zone = new QComboBox(&root);
    int edits = 0;
    // textChanged is also emitted when code sets the text, so the count stays at 0 only if the
    // rule keeps the field silent while writing.
    QObject::connect(annual, &QLineEdit::textChanged, annual, [&edits] { ++edits; });
    const struct
    {
        int type;
        bool annualShown;
        bool annualOpen;
        const char *text;
        bool zoneShown;
    } cases[] = {{0, true, false, "20,0", false}, {1, true, false, "13,0", false}, {2, false, false, nullptr, true},
                 {3, true, true, "18,5", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        pApplyAmbientRule(c.type, annual, zone, 185000, 1);
        // root is never shown, so isVisible() would be false for both controls in every case.
        // isHidden() tells what the rule itself has set.
        EXPECT_EQ(!annual->isHidden(), c.annualShown);
        EXPECT_EQ(annual->isEnabled(), c.annualOpen);
        EXPECT_EQ(!zone->isHidden(), c.zoneShown);
        // Type 2 hides the field and has no expected text, so its content is not compared.
        if (c.text)
            EXPECT_EQ(annual->text(), QString::fromLatin1(c.text));
    }
    // Shown only: no text of the rule reaches the field's change handlers.
    EXPECT_EQ(edits, 0);
}

class TechnicsHelpers : public structuretest::StructureProject
{
protected:
    // Creates the enumeration by its class name and gives it the language its captions are read
    // in. The fixture owns the result, and a further call would free the previous object.
    TKXEnumObject *orientations()
    {
        enumObject.reset(qobject_cast<TKXEnumObject *>(ClassRegistry::instance().create(QStringLiteral("TQDOrientations"))));
        if (enumObject)
            enumObject->pSetLanguage(german.language);
        return enumObject.get();
    }
    // Writes each entry as caption=ordinal, such as "Nord=8", so one comparison covers captions,
    // data and order.
    static QStringList texts(const QComboBox &combo)
    {
        QStringList list;
        for (int i = 0; i < combo.count(); ++i)
            list << combo.itemText(i) + QLatin1Char('=') + combo.itemData(i).toString();
        return list;
    }
    // Makes the unique_ptr release the object through kxFree() instead of delete.
    struct Free
    {
        void operator()(TKXEnumObject *object) const { kxFree(object); }
    };
    std::unique_ptr<TKXEnumObject, Free> enumObject;
};

TEST_F(TechnicsHelpers, EnumerationListsOfGivenOrdinalsInGivenOrderOrAllButSome)
{
    TKXEnumObject *values = orientations();
    ASSERT_NE(values, nullptr);
    ASSERT_EQ(values->iGetCount(), 9);
    QComboBox combo;
    // The nine values have the ordinals 0 to 8. 99 is not among them and is left out without a
    // gap, and the others keep the order given here, not that of their numbers.
    pFillEnumCombo(&combo, values, {8, 1, 99, 4});
    EXPECT_EQ(texts(combo), (QStringList{"Nord=8", "Süd=1", "Ost=4"}));
    EXPECT_EQ(combo.currentIndex(), -1);
    pSelectOrdinal(&combo, 4);
    EXPECT_EQ(combo.currentText(), "Ost");
    pSelectOrdinal(&combo, 0);   // not offered
    EXPECT_EQ(combo.currentIndex(), -1);

    // Leaving out 0, 5 and 8 keeps six of the nine, now in the order of their ordinals.
    pFillEnumComboExcept(&combo, values, {0, 8, 5});
    EXPECT_EQ(texts(combo), (QStringList{"Süd=1", "Südost=2", "Südwest=3", "Ost=4", "Nordwest=6", "Nordost=7"}));
    // Without an enumeration the list is still emptied, so the six entries from before do not
    // remain.
    pFillEnumCombo(&combo, nullptr, {1});
    EXPECT_EQ(combo.count(), 0);
}

// A bare page with a list's grid and commands.
class ListPage : public TFramesNorDesktop
{
public:
    // The adapter is optional: the list commands are tested without one, while the info test
    // passes its own.
    explicit ListPage(TKXBAObject *adapter = nullptr) : TFramesNorDesktop(nullptr, adapter)
    {
        grid = new QTableWidget(oGetPanelMain());
        oGetPanelLayout()->addWidget(grid);
        detail = new QLineEdit(oGetPanelMain());
        // The info test expects exactly this name when the field gets the focus.
        detail->setObjectName(QStringLiteral("Edit_Detail"));
        oGetPanelLayout()->addWidget(detail);
        insert = new QAction(this);
        post = new QAction(this);
        remove = new QAction(this);
    }
    QTableWidget *grid;
    QLineEdit *detail;
    QAction *insert;
    QAction *post;
    QAction *remove;
};

// Follows one list from empty to its limit of two and back to one row, checking after each step
// which commands are open. The steps depend on the rows and the selection left by the previous
// ones.
TEST_F(TechnicsHelpers, ListCommandsFollowTheEditingStateAndTheLimitOfChildren)
{
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", QStringLiteral("Heizkreis"));
    ASSERT_NE(circuit, nullptr);
    ListPage page;
    // The first string is the number of columns. Each of the others describes one column, and its
    // header shows only the part before the equals sign.
    ListDetailController list(&page, {page.grid, page.insert, page.post, page.remove},
                              {"3", " =25", "Erzeugungseinheit=0", "Deckungsanteil=120"});
    list.limit = 2;
    int shown = 0;
    list.showSelected = [&shown] { ++shown; };
    list.pWatchDetail(page.detail);

    list.pLoad(nullptr);
    EXPECT_EQ(list.oInsert(), nullptr);   // without a list nothing is added
    list.pLoad(circuit->oGetChildList("TQDLinkedGUs"));
    EXPECT_EQ(page.grid->columnCount(), 3);
    EXPECT_EQ(page.grid->horizontalHeaderItem(2)->text(), "Deckungsanteil");
    // An empty list below its limit allows only inserting: nothing is being edited yet and no row
    // is selected.
    EXPECT_TRUE(page.insert->isEnabled());
    EXPECT_FALSE(page.post->isEnabled());
    EXPECT_FALSE(page.remove->isEnabled());

    auto *first = qobject_cast<TQDLinkedGenerator *>(list.oInsert());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PageHelpers::oGetGridObject(page.grid, 0), first);
    EXPECT_EQ(page.grid->item(0, 1)->text(), first->GetaName());
    EXPECT_EQ(list.oSelected(), first);
    EXPECT_TRUE(page.remove->isEnabled());

    // Typing in the watched field starts editing, during which only post is open. Leaving the
    // field ends it and opens insert and remove again.
    user::typeInto(page.detail, "x");
    EXPECT_FALSE(page.insert->isEnabled());
    EXPECT_TRUE(page.post->isEnabled());
    EXPECT_FALSE(page.remove->isEnabled());
    user::leave(page.detail);
    EXPECT_TRUE(page.insert->isEnabled());
    EXPECT_FALSE(page.post->isEnabled());
    EXPECT_TRUE(page.remove->isEnabled());

    ASSERT_NE(list.oInsert(), nullptr);
    EXPECT_FALSE(page.insert->isEnabled());   // the limit reached
    // The limit also holds in oInsert() itself and not just in the disabled action: the call
    // returns null and the list stays at two rows.
    EXPECT_EQ(list.oInsert(), nullptr);
    EXPECT_EQ(list.iRowCount(), 2);

    // The row goes only when the model's question is answered yes.
    const int before = shown;
    // The answer has to be set before the call, because the question is asked while
    // bDeleteSelected() runs.
    dialogs.answer(KXModalResult::No);
    EXPECT_FALSE(list.bDeleteSelected());
    EXPECT_EQ(list.iRowCount(), 2);
    dialogs.answer(KXModalResult::Yes);
    EXPECT_TRUE(list.bDeleteSelected());
    EXPECT_EQ(list.iRowCount(), 1);
    // The row inserted last is the one deleted, and the selection moves to the row that remains.
    // With one row against a limit of two, inserting is open again.
    EXPECT_EQ(list.oSelected(), first);
    EXPECT_GT(shown, before);
    EXPECT_TRUE(page.insert->isEnabled());
}

// Records the names it is asked to show, so the test can read which controls were reported and how
// often.
class InfoAdapter : public TBAQDBasicFrameObject
{
public:
    void pShowInfo(const QString &name) override { names << name; }
    QStringList names;
};

TEST(InfoOnEnter, EnteringANamedControlOfAPageShowsItsInfoText)
{
    InfoAdapter adapter;
    // Declared after the adapter and therefore destroyed before it, so the adapter outlives the
    // page that was given it.
    ListPage page(&adapter);
    // The connection is kept so that it can be ended before the page and the adapter, both local,
    // go out of scope.
    const QMetaObject::Connection connection = pShowInfoOnEnter(&page);
    page.show();
    page.activateWindow();
    page.detail->setFocus();
    QApplication::processEvents();
    if (QApplication::focusWidget() != page.detail)
        GTEST_SKIP() << "no keyboard focus on this platform";
    // value(0) gives an empty string when nothing was recorded, so the check fails without reading
    // past the end of the list.
    EXPECT_EQ(adapter.names.value(0), "Edit_Detail");
    // With the flag set, moving the focus on to the grid must not record anything, so the count
    // stays at 1.
    page.bSuppressEvents = true;
    page.grid->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(adapter.names.size(), 1);
    QObject::disconnect(connection);
}

} // namespace
