// The circuit data pages through their real adapters on the kind-4 project opened by the project context:
// generation-unit links, the kind and temperature rules of each kind, adopted geometry and the hosting of
// the distribution and emission lists.

#include "StructureFixture.h"

#include "MessageDialogs.h"
#include "NameValueCodec.h"
#include "PageClassOf.h"
#include "PageComponents.h"
#include "PageFrame.h"
#include "TBACircu51CircuitKinds.h"
#include "TBAQDBasicFrameObject.h"
#include "TQDBuildingPart.h"
#include "TQDObjectFactory.h"
#include "TechnicsPageHelpers.h"

#include <QTabWidget>
#include <QTableWidget>

using namespace pagetest;

namespace {

// A page for a hosted list: it moves into the tab it is given.
class HostedListPage : public PageFrame
{
public:
    HostedListPage(QWidget *parent, TKXBAObject *adapter) : PageFrame(parent, adapter) {}
};

// This adapter counts how often it is shown and hidden, so a test can tell whether the circuit
// page really drove the hosted list or merely left its page in the tab.
class HostedListAdapter : public TBAQDBasicFrameObject
{
public:
    explicit HostedListAdapter(QObject *owner = nullptr) : TBAQDBasicFrameObject(owner)
    {
        // The page class is set at construction, so it is in place before the first pShow and the
        // tests can recognise the resulting page with a dynamic_cast to HostedListPage.
        SetPageClass(pageClassOf<HostedListPage>());
    }
    int shows = 0;
    int hides = 0;
    // Counts the call, then passes it on to the base class, so counting does not replace the real
    // showing. pHide does the same.
    void pShow(TKXObject *object) override
    {
        ++shows;
        TBAQDBasicFrameObject::pShow(object);
    }
    void pHide() override
    {
        ++hides;
        TBAQDBasicFrameObject::pHide();
    }

protected:
    // A change of parent control goes to the shared hosting helper, which moves the page into the
    // new parent. Without this override the adapter would know its tab while its page was not
    // placed there by the helper.
    void OnParentControlChanged() override { TechnicsPages::pHostPageInParent(this); }
};

// Fixture for the circuit page tests. A test creates its units and circuit, calls show, and then
// reads or operates the controls through the helpers. These helpers work on the page of the last
// show call, so show has to come first: tabShown and currentTab dereference that page directly.
class CircuitPage : public structuretest::StructureProject
{
protected:
    // The project's units of exactly the class.
    QList<TKXBusinessObject *> unitsOf(const char *unitClass) const
    {
        QList<TKXBusinessObject *> found;
        if (context)
            context->guidIndex().pGetGUs(found, unitClass);
        return found;
    }
    // The project's heating units as "Kessel" and "WP", its cooling unit (or none), an air-handling and a
    // hot-water unit.
    void addUnits(bool cooling = true)
    {
        // The ASSERT macros in here leave only this helper, not the calling test. A test that must
        // not go on with half-prepared units has to check HasFatalFailure itself after the call.
        const QList<TKXBusinessObject *> heating = unitsOf("TQDGUHeating");
        // Exactly one heating unit is expected before "WP" is added, so this helper is meant for
        // one call per test on a freshly opened project.
        ASSERT_EQ(heating.size(), 1);
        kessel = qobject_cast<TQDGUHeating *>(heating.at(0));
        kessel->SetaName(QStringLiteral("Kessel"));
        wp = heatingUnit("WP");
        const QList<TKXBusinessObject *> coolers = unitsOf("TQDGUCooling");
        ASSERT_EQ(coolers.size(), 1);
        chiller = qobject_cast<TQDGUCooling *>(coolers.at(0));
        if (!cooling) {
            // The answer has to be set before the deletion starts, because the question is asked
            // and answered inside that call. Afterwards the index is queried again to prove that
            // the unit is gone, and the pointer is cleared so that no test uses the deleted
            // object.
            dialogs.answer(KXModalResult::Yes);
            bool deleted = false;
            chiller->pDeleteConfirmed(nullptr, deleted);
            ASSERT_TRUE(deleted);
            ASSERT_TRUE(unitsOf("TQDGUCooling").isEmpty());
            chiller = nullptr;
        }
        ASSERT_LE(unitsOf("TQDGUACS").size(), 1);
        // An air-handling unit already in the project is reused and one is created only when there
        // is none. With the check above for at most one, a single unit exists afterwards, and the
        // tests can expect exactly one name in the unit list. The hot-water unit follows the same
        // pattern.
        handler = unitsOf("TQDGUACS").isEmpty() ? acsUnit("Lüftungsgerät") : qobject_cast<TQDGUACS *>(unitsOf("TQDGUACS").at(0));
        handler->SetaName(QStringLiteral("Lüftungsgerät"));
        ASSERT_LE(unitsOf("TQDGUDHW").size(), 1);
        dhw = unitsOf("TQDGUDHW").isEmpty() ? dhwUnit("Speicher") : qobject_cast<TQDGUDHW *>(unitsOf("TQDGUDHW").at(0));
        dhw->SetaName(QStringLiteral("Speicher"));
        ASSERT_TRUE(kessel && wp && handler && dhw);
    }

    // Shows the circuit through its own adapter and remembers the resulting page. The page is
    // fetched after pShow, and the result is null when the adapter is not a circuit data adapter,
    // so callers assert on it before using the controls.
    TFrameCircu51CircuitData *show(TKXBusinessObject *circuit)
    {
        circuit->pShow();
        auto *adapter = qobject_cast<TBACircu51CircuitData *>(circuit->oGetAdapter());
        page = adapter ? adapter->oGetPage() : nullptr;
        return page;
    }

    // The circuit page's own control (not one of the page hosted in its tab).
    template <class T> T *field(const char *name) const { return PageComponents::find<T>(page, QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return field<QComboBox>(name); }
    QAction *action(const char *name) const { return field<QAction>(name); }
    QTableWidget *grid() const { return field<QTableWidget>("AdvStringGrid_GU"); }
    // A missing item and an item with empty text both give an empty string. Tests that care about
    // the difference check the row count as well.
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = grid()->item(row, column);
        return item ? item->text() : QString();
    }
    // Asks for the visibility of the tab itself, which depends neither on the tab being the
    // current one nor on the page being on screen.
    bool tabShown(const char *name) const
    {
        QTabWidget *pager = page->oGetPager();
        return pager->isTabVisible(pager->indexOf(field<QWidget>(name)));
    }
    QString currentTab() const { return page->oGetPager()->currentWidget()->objectName(); }
    // Not hidden by a rule (the page itself need not be on screen).
    static bool visible(const QWidget *w) { return w && !w->isHidden(); }
    // Keeps the order of the combo box, so comparing the result with a list checks the order of
    // the units as well as their names.
    QStringList offered() const
    {
        QStringList names;
        for (int i = 0; i < combo("AdvComboBox_GU")->count(); ++i)
            names << combo("AdvComboBox_GU")->itemText(i);
        return names;
    }
    // Reads the links from the circuit's data and not from the page, in child order. It therefore
    // works for circuits that are hidden or freshly loaded, and gives an empty list when the
    // circuit has no such child list.
    static QList<TQDLinkedGenerator *> links(const TQDBasicCircuit *circuit)
    {
        QList<TQDLinkedGenerator *> found;
        if (TKXDBObject *list = circuit->oGetChildList("TQDLinkedGUs"))
            for (TKXDBObject *child : list->children())
                if (auto *link = qobject_cast<TQDLinkedGenerator *>(child))
                    found << link;
        return found;
    }
    // Chooses a unit as a user would: enter, select, leave. Setting the index from code does not
    // make Qt emit activated, so the signal is emitted by hand; otherwise a handler connected to
    // it would never run.
    void chooseUnit(const QString &name)
    {
        QComboBox *units = combo("AdvComboBox_GU");
        user::enter(units);
        const int row = units->findText(name);
        ASSERT_GE(row, 0) << name.toStdString();
        units->setCurrentIndex(row);
        emit units->activated(row);
        user::leave(units);
    }

    TQDGUHeating *kessel = nullptr;
    TQDGUHeating *wp = nullptr;
    // Null after addUnits(false), which deletes the cooling unit. In tests that do not call
    // addUnits, all five unit pointers stay null.
    TQDGUCooling *chiller = nullptr;
    TQDGUACS *handler = nullptr;
    TQDGUDHW *dhw = nullptr;
    // Set by show and not cleared by pHide, so after hiding it still points to the page that was
    // shown last.
    TFrameCircu51CircuitData *page = nullptr;
};

TEST_F(CircuitPage, HeatingCircuitLinksUnitsWithSharesThatSurviveSaveAndReopen)
{
    addUnits();
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis Nord");
    ASSERT_NE(show(circuit), nullptr);
    EXPECT_EQ(page->objectName(), "FrameCircu51HeatingCircuitData");
    EXPECT_EQ(currentTab(), "AdvOfficePage1");
    EXPECT_EQ(grid()->rowCount(), 0);
    // With no link there is nothing to edit or delete, so the detail controls are closed and only
    // inserting is possible.
    EXPECT_FALSE(combo("AdvComboBox_GU")->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_nContribution")->isEnabled());
    EXPECT_FALSE(action("Action_GUDelete")->isEnabled());
    EXPECT_TRUE(action("Action_GUInsert")->isEnabled());

    // The first insert links "Kessel", the first unit on offer, with the full share. Raw values
    // carry four decimals, so 100 percent is 1000000. The grid shows two decimals ("100,00"), the
    // edit one ("100,0").
    action("Action_GUInsert")->trigger();
    ASSERT_EQ(links(circuit).size(), 1);
    TQDLinkedGenerator *first = links(circuit).at(0);
    EXPECT_EQ(first->GetaLinkedGuid(), kessel->GetaGUID());
    EXPECT_EQ(first->GetnRate().raw(), 1000000);
    EXPECT_EQ(cell(0, 1), "Kessel");
    EXPECT_EQ(cell(0, 2), "100,00");
    EXPECT_EQ(combo("AdvComboBox_GU")->currentText(), "Kessel");
    EXPECT_EQ(edit("AdvEdit_nContribution")->text(), "100,0");
    EXPECT_TRUE(action("Action_GUDelete")->isEnabled());

    // Typing starts editing; leaving the share writes it and ends editing.
    user::typeInto(edit("AdvEdit_nContribution"), "60");
    // While a share is being edited, inserting and deleting are locked and only posting is open.
    // Leaving the field reverses this, as the checks after it show.
    EXPECT_TRUE(action("Action_GUPost")->isEnabled());
    EXPECT_FALSE(action("Action_GUInsert")->isEnabled());
    EXPECT_FALSE(action("Action_GUDelete")->isEnabled());
    user::leave(edit("AdvEdit_nContribution"));
    EXPECT_EQ(first->GetnRate().raw(), 600000);
    EXPECT_EQ(cell(0, 2), "60,00");
    EXPECT_FALSE(action("Action_GUPost")->isEnabled());
    EXPECT_TRUE(action("Action_GUInsert")->isEnabled());
    EXPECT_TRUE(action("Action_GUDelete")->isEnabled());

    // The second insert must also select its new row, because the unit and share entered next
    // apply to the current row.
    action("Action_GUInsert")->trigger();
    ASSERT_EQ(links(circuit).size(), 2);
    EXPECT_EQ(grid()->currentRow(), 1);
    chooseUnit("WP");
    user::typeInto(edit("AdvEdit_nContribution"), "40");
    user::leave(edit("AdvEdit_nContribution"));
    EXPECT_EQ(cell(1, 1), "WP");
    EXPECT_EQ(cell(1, 2), "40,00");
    // Coverage is the sum of the shares of both links: 600000 + 400000 = 1000000 raw, which is 100
    // percent.
    action("Action_GUPost")->trigger();
    EXPECT_EQ(circuit->nGetCoverage().raw(), 1000000);

    // The identifiers are copied before reopening, because afterwards the circuit and the units
    // have to be found again as newly loaded objects and the old pointers must not be used.
    const QString guid = circuit->GetaGUID();
    const QString kesselGuid = kessel->GetaGUID();
    const QString wpGuid = wp->GetaGUID();
    circuit->pHide();
    reopen();
    ASSERT_FALSE(HasFatalFailure());
    context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
    TQDBasicCircuit *again = nullptr;
    // Finds the reloaded circuit by its identifier. If the heating circuit list is missing, the
    // inner loop runs over an empty list, and the assertion below reports the failure in place of
    // a null access.
    for (TKXDBObject *list : QList<TKXDBObject *>{find(variant(0), "TQDCircuitsHeat")})
        for (TKXDBObject *child : list ? list->children() : QList<TKXDBObject *>())
            if (child->GetaGUID() == guid)
                again = qobject_cast<TQDBasicCircuit *>(child);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(links(again).size(), 2);
    EXPECT_EQ(links(again).at(0)->GetaLinkedGuid(), kesselGuid);
    EXPECT_EQ(links(again).at(0)->GetnRate().raw(), 600000);
    EXPECT_EQ(links(again).at(1)->GetaLinkedGuid(), wpGuid);
    EXPECT_EQ(links(again).at(1)->GetnRate().raw(), 400000);
    ASSERT_NE(show(again), nullptr);
    EXPECT_EQ(cell(0, 1), "Kessel");
    EXPECT_EQ(cell(0, 2), "60,00");
    EXPECT_EQ(cell(1, 1), "WP");
    EXPECT_EQ(cell(1, 2), "40,00");
    // Row 1 is selected after loading.
    EXPECT_EQ(combo("AdvComboBox_GU")->currentText(), "Kessel");
    EXPECT_EQ(edit("AdvEdit_nContribution")->text(), "60,0");
}

TEST_F(CircuitPage, ShareTypedWithMoreDecimalsIsRoundedHalfToEven)
{
    addUnits();
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis");
    ASSERT_NE(show(circuit), nullptr);
    action("Action_GUInsert")->trigger();
    TQDLinkedGenerator *link = links(circuit).value(0);
    ASSERT_NE(link, nullptr);
    // Raw values have four decimals, so both long inputs lie exactly between two of them: 33,33335
    // is 333333.5 and goes up to the even 333334, while 33,33325 is 333332.5 and goes down to the
    // even 333332. A point is accepted as decimal separator too. The order of the cases matters:
    // "abc" is no number and must leave the 125000 of the case before it.
    const struct
    {
        const char *typed;
        qint64 raw;
        const char *shown;
    } cases[] = {{"33,33335", 333334, "33,33"}, {"33,33325", 333332, "33,33"}, {"12.5", 125000, "12,50"}, {"abc", 125000, "12,50"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        user::typeInto(edit("AdvEdit_nContribution"), QString::fromUtf8(c.typed));
        user::leave(edit("AdvEdit_nContribution"));
        EXPECT_EQ(link->GetnRate().raw(), c.raw);
        EXPECT_EQ(cell(0, 2), c.shown);
    }
}

TEST_F(CircuitPage, WithoutUnitsOfItsKindNeuSaysWhichUnitToMakeFirstAndAStoredRowWithoutUnitShowsNoShare)
{
    addUnits(false);
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitCold", "Kältekreis");
    ASSERT_NE(show(circuit), nullptr);
    EXPECT_EQ(combo("AdvComboBox_GU")->count(), 0);
    // Dialogs are counted relative to this point, because deleting the cooling unit in addUnits
    // may already have shown one.
    const qsizetype before = dialogs.shown().size();
    // Without a suitable unit the insert must leave neither a link nor a grid row behind. Exactly
    // one message appears, and it names the circuit.
    action("Action_GUInsert")->trigger();
    EXPECT_TRUE(links(circuit).isEmpty());
    EXPECT_EQ(grid()->rowCount(), 0);
    ASSERT_EQ(dialogs.shown().size(), before + 1);
    EXPECT_EQ(dialogs.last().instruction, "Es gibt noch keine Erzeugungseinheit, die den Kreis Kältekreis versorgen kann.");
    EXPECT_TRUE(dialogs.last().content.contains("„Neue Erzeugereinheit Kälte“")) << dialogs.last().content.toStdString();

    // A project may hold a row whose unit was never chosen: it shows its own name and no share.
    circuit->pHide();
    // The row is added directly to the list, since the page's own insert action refuses to create
    // one while no unit exists.
    circuit->oGetChildList("TQDLinkedGUs")->OnAddChild(nullptr);
    ASSERT_EQ(links(circuit).size(), 1);
    TQDLinkedGenerator *link = links(circuit).at(0);
    ASSERT_NE(show(circuit), nullptr);
    // Checked separately, because the comparison with the link's name would also hold if both were
    // empty.
    EXPECT_FALSE(cell(0, 1).isEmpty());
    EXPECT_EQ(cell(0, 1), link->GetaName());
    EXPECT_EQ(cell(0, 2), "");
    EXPECT_EQ(combo("AdvComboBox_GU")->currentIndex(), -1);
}

TEST_F(CircuitPage, ColdCircuitShowsDistributionAndTemperaturesOnlyWhileIndirectAndShowingWritesNothing)
{
    addUnits();
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitCold", "Kältekreis");
    // A new cold circuit starts as a direct system. Saving it clears the modified flag, so that
    // any write caused by merely showing the page would set the flag again and be noticed.
    ASSERT_TRUE(circuit->bIsDirectSystem());
    circuit->pSave();
    ASSERT_FALSE(circuit->bModified());
    const qint16 kind = circuit->GeteDirectIndirect();

    ASSERT_NE(show(circuit), nullptr);
    EXPECT_FALSE(circuit->bModified());
    EXPECT_EQ(circuit->GeteDirectIndirect(), kind);
    EXPECT_FALSE(action("Action_CircuitPost")->isEnabled());
    EXPECT_FALSE(tabShown("AdvOfficePage_Distribution"));
    EXPECT_FALSE(visible(edit("AdvEdit_ntheta_va")));
    EXPECT_TRUE(visible(combo("AdvComboBox_enumDirectIndirect")));

    // Indirect: the tab and the stored temperatures show at once.
    page->oGetPager()->setCurrentIndex(0);
    // The row chosen in the combo box equals the stored number: 0 is indirect and 1 is direct.
    user::choose(combo("AdvComboBox_enumDirectIndirect"), 0);
    EXPECT_EQ(circuit->GeteDirectIndirect(), 0);
    EXPECT_TRUE(tabShown("AdvOfficePage_Distribution"));
    EXPECT_TRUE(visible(edit("AdvEdit_ntheta_va")));
    // The expected text is built from the stored value with the fixed format, so the test does not
    // depend on the default temperatures of a new circuit.
    EXPECT_EQ(edit("AdvEdit_ntheta_va")->text(), NameValueCodec::strFormatFixed(circuit->GetnTheta_VA().raw()));
    EXPECT_EQ(edit("AdvEdit_ntheta_ra")->text(), NameValueCodec::strFormatFixed(circuit->GetnTheta_RA().raw()));

    // Back to direct while "Verteilung" is open: the pager returns to "Kreis".
    page->oGetPager()->setCurrentWidget(field<QWidget>("AdvOfficePage_Distribution"));
    user::choose(combo("AdvComboBox_enumDirectIndirect"), 1);
    EXPECT_EQ(circuit->GeteDirectIndirect(), 1);
    EXPECT_FALSE(tabShown("AdvOfficePage_Distribution"));
    EXPECT_EQ(currentTab(), "AdvOfficePage_Circuit");
    EXPECT_FALSE(visible(edit("AdvEdit_ntheta_va")));
}

TEST_F(CircuitPage, GeneralFieldsOpenSaveWhileEditedAndWriteWhenLeft)
{
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis");
    ASSERT_NE(show(circuit), nullptr);
    // The save action opens with the first typed change and closes once the value has been
    // written, here by leaving the field.
    QAction *post = action("Action_CircuitPost");
    EXPECT_FALSE(post->isEnabled());
    user::typeInto(edit("AdvEdit_aBezeichnungKreis"), "Heizkreis Süd");
    EXPECT_TRUE(post->isEnabled());
    user::leave(edit("AdvEdit_aBezeichnungKreis"));
    EXPECT_EQ(circuit->GetaName(), "Heizkreis Süd");
    EXPECT_FALSE(post->isEnabled());

    field<QCheckBox>("CheckBox_bAdoptBuildingGeometry")->click();   // ticked by default: now unticked
    EXPECT_FALSE(circuit->GetbAdoptGeometry());
    user::typeInto(edit("AdvEdit_nL"), "12,5");
    EXPECT_TRUE(post->isEnabled());
    // Here the field is not left before saving. The action itself has to take over the text still
    // being edited (12,5 becomes 125000 raw) and then save the circuit, which is why the modified
    // flag is clear at the end.
    post->trigger();
    EXPECT_EQ(circuit->GetnL().raw(), 125000);
    EXPECT_FALSE(post->isEnabled());
    EXPECT_FALSE(circuit->bModified());
}

TEST_F(CircuitPage, AdoptedGeometryClosesTheEditsAndShowsTheLastLinkedUnits)
{
    addUnits();
    // Adoption from the building is turned off for both units, so the dimensions set below are the
    // units' own values.
    for (TQDBasicGU *unit : std::initializer_list<TQDBasicGU *>{kessel, wp}) {
        unit->SetbAdoptBuildingGeometry(false);
    }
    // The two units differ in all four values, so a field still showing the previous unit cannot
    // pass unnoticed. Lengths are shown with two decimals (10.0 as "10,00"), while the fourth
    // field is a plain whole number.
    kessel->SetnL(TKXCurrency(10.0));
    kessel->SetnB(TKXCurrency(8.0));
    kessel->Setnh_G(TKXCurrency(3.0));
    kessel->Setin_G(2);
    wp->SetnL(TKXCurrency(22.25));
    wp->SetnB(TKXCurrency(14.5));
    wp->Setnh_G(TKXCurrency(2.75));
    wp->Setin_G(4);
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis");
    circuit->SetbAdoptGeometry(true);
    link(circuit, kessel);
    ASSERT_NE(show(circuit), nullptr);
    const char *const edits[] = {"AdvEdit_nL", "AdvEdit_nB", "AdvEdit_nh_G", "AdvEdit_in_G"};
    for (const char *name : edits)
        EXPECT_FALSE(edit(name)->isEnabled()) << name;
    EXPECT_EQ(edit("AdvEdit_nL")->text(), "10,00");
    EXPECT_EQ(edit("AdvEdit_in_G")->text(), "2");

    // Choosing another unit for the (last) link brings its geometry.
    chooseUnit("WP");
    // The circuit has just one link, which is therefore also the last one. Its new unit must be
    // reflected at once, without showing the page again.
    EXPECT_EQ(edit("AdvEdit_nL")->text(), "22,25");
    EXPECT_EQ(edit("AdvEdit_nB")->text(), "14,50");
    EXPECT_EQ(edit("AdvEdit_nh_G")->text(), "2,75");
    EXPECT_EQ(edit("AdvEdit_in_G")->text(), "4");

    // Unticked, the edits open.
    field<QCheckBox>("CheckBox_bAdoptBuildingGeometry")->click();
    for (const char *name : edits)
        EXPECT_TRUE(edit(name)->isEnabled()) << name;
}

TEST_F(CircuitPage, EachKindShowsItsFieldsAndOffersOnlyItsUnitClass)
{
    addUnits();
    ASSERT_FALSE(HasFatalFailure());
    // Each row gives the expected page name, whether the direct/indirect choice and the
    // temperatures are visible, the units offered in order, and the first tab, where null means
    // that it is not checked. Heating and cold circuits expect no temperatures because a new one
    // has neither the lowered level ticked nor the indirect kind chosen.
    const struct
    {
        const char *circuitClass;
        const char *pageName;
        bool kind;
        bool temperatures;
        QStringList units;
        const char *firstTab;
    } cases[] = {
        {"TQDCircuitHeat", "FrameCircu51HeatingCircuitData", true, false, {"Kessel", "WP"}, "AdvOfficePage1"},
        {"TQDCircuitDHW", "FrameCircu51DHWCircuitData", false, false, {"Speicher"}, "AdvOfficePage1"},
        {"TQDCircuitCold", "FrameCircu51ColdCircuitData", true, false, {"Kältezentrale"}, "AdvOfficePage1"},
        {"TQDCircuitHeatAir", "FrameCircu51HeatAirCircuitData", false, false, {"Lüftungsgerät"}, "AdvOfficePage1"},
        {"TQDCircuitColdAir", "FrameCircu51ColdAirCircuitData", false, false, {"Lüftungsgerät"}, "AdvOfficePage_Circuit"},
        {"TQDCircuitHeatWaterAC", "FrameCircu51TechnicCircuitData", false, false, {"Kessel", "WP"}, "AdvOfficePage1"},
        {"TQDCircuitHeatWaterChiller", "FrameCircu51TechnicCircuitData", false, true, {"Kessel", "WP"}, nullptr},
        {"TQDCircuitColdWaterAC", "FrameCircu51TechnicCircuitData", false, true, {"Kältezentrale"}, nullptr},
        {"TQDCircuitTechnic", "FrameCircu51TechnicCircuitData", false, false, {}, nullptr},
    };
    // All circuits are created in the same project, so each one sees every unit and the list on
    // offer has to be narrowed by the circuit's class. The technic circuits share one page name,
    // yet their fields and units still differ.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.circuitClass);
        TQDBasicCircuit *circuit = newCircuit(c.circuitClass, QStringLiteral("Kreis"));
        if (!circuit) {
            // The general technic circuit has no menu entry: made below the technic circuits.
            circuit = qobject_cast<TQDBasicCircuit *>(
                technicCircuits->oCreateChild(ClassRegistry::instance().find(QString::fromLatin1(c.circuitClass))));
        }
        ASSERT_NE(circuit, nullptr);
        ASSERT_NE(show(circuit), nullptr);
        EXPECT_EQ(page->objectName(), c.pageName);
        EXPECT_EQ(visible(combo("AdvComboBox_enumDirectIndirect")), c.kind);
        EXPECT_EQ(visible(edit("AdvEdit_ntheta_va")), c.temperatures);
        EXPECT_EQ(visible(edit("AdvEdit_ntheta_ra")), c.temperatures);
        EXPECT_EQ(offered(), c.units);
        if (c.firstTab)
            EXPECT_EQ(currentTab(), c.firstTab);
        circuit->pHide();
    }
}

TEST_F(CircuitPage, TechnicTemperaturesShowOneDecimal)
{
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitColdWaterAC", "Kaltwasser");
    circuit->SetnTheta_VA(TKXCurrency(6.0));
    ASSERT_NE(show(circuit), nullptr);
    EXPECT_EQ(edit("AdvEdit_ntheta_va")->text(), "6,0");
    // One decimal applies to the display only: the typed 7,25 is stored in full as 72500 raw.
    user::typeInto(edit("AdvEdit_ntheta_va"), "7,25");
    user::leave(edit("AdvEdit_ntheta_va"));
    EXPECT_EQ(circuit->GetnTheta_VA().raw(), 72500);
}

TEST_F(CircuitPage, HeatingTemperaturesShowOnlyWithTheLoweredLevelTicked)
{
    auto *circuit = qobject_cast<TQDCircuitHeat *>(newCircuit("TQDCircuitHeat", "Heizkreis"));
    ASSERT_NE(circuit, nullptr);
    // The temperature is stored while its field is still hidden, so the later check proves that
    // ticking the box reveals the stored value.
    circuit->SetnTheta_VA(TKXCurrency(55.0));
    ASSERT_NE(show(circuit), nullptr);
    auto *lower = field<QCheckBox>("CheckBox_bLowerTemperatureLevel");
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(lower->text(), "Abgesenkte Vor-/Rücklauftemperatur");
    EXPECT_FALSE(visible(edit("AdvEdit_ntheta_va")));
    // The caption and unit labels are separate widgets and must follow the edit, or they would
    // stand alone beside an empty space.
    EXPECT_FALSE(visible(field<QLabel>("Label_AdvEdit_ntheta_va")));
    EXPECT_FALSE(visible(field<QLabel>("Unit_AdvEdit_ntheta_ra")));
    lower->click();
    EXPECT_TRUE(circuit->GetbLowerTemperatureLevel());
    EXPECT_TRUE(visible(edit("AdvEdit_ntheta_va")));
    EXPECT_TRUE(visible(field<QLabel>("Unit_AdvEdit_ntheta_ra")));
    EXPECT_EQ(edit("AdvEdit_ntheta_va")->text(), "55");

    circuit->pHide();
    ASSERT_NE(show(circuit), nullptr);
    // The check box pointer was taken before hiding, so this relies on the page object being
    // reused when the circuit is shown again. The tick itself comes back from the value stored in
    // the circuit.
    EXPECT_TRUE(lower->isChecked());
    EXPECT_TRUE(visible(edit("AdvEdit_ntheta_va")));
}

TEST_F(CircuitPage, ListsAreHostedInTheirTabsAndStoredWhenThePageHides)
{
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis");
    auto *distributions = qobject_cast<TKXBusinessObject *>(circuit->oGetChildList("TQDCircuitDistributions"));
    ASSERT_NE(distributions, nullptr);
    HostedListAdapter hosted;
    // The test adapter has to be in place before the circuit is shown, because showing the circuit
    // is what assigns the tab and shows the hosted list.
    distributions->pSetAdapter(&hosted);
    circuit->SetbAdoptGeometry(circuit->GetbAdoptGeometry());

    ASSERT_NE(show(circuit), nullptr);
    // The list is shown once together with the circuit, although its tab is not the one opened
    // first.
    EXPECT_EQ(hosted.shows, 1);
    QWidget *tab = field<QWidget>("AdvOfficePage_Distribution");
    EXPECT_EQ(hosted.oGetParentControl(), tab);
    auto *hostedPage = dynamic_cast<HostedListPage *>(hosted.oGetPage());
    ASSERT_NE(hostedPage, nullptr);
    EXPECT_EQ(hostedPage->parentWidget(), tab);
    EXPECT_FALSE(hostedPage->isHidden());
    // Being a child of the tab is not enough: the page must also be in the tab's layout, which
    // gives it its size.
    EXPECT_GE(tab->layout()->indexOf(hostedPage), 0);

    // Shown again, the page stays the one in the tab.
    circuit->pHide();
    EXPECT_EQ(hosted.hides, 1);
    // The list is marked as modified while the page is hidden. The next show and hide must then
    // store it, which the cleared flag proves.
    distributions->SetbModified(true);
    ASSERT_TRUE(distributions->bModified());
    show(circuit);
    EXPECT_EQ(hosted.oGetPage(), static_cast<PageView *>(hostedPage));
    EXPECT_EQ(hostedPage->parentWidget(), tab);
    circuit->pHide();
    EXPECT_EQ(hosted.hides, 2);
    EXPECT_FALSE(distributions->bModified());
    // The list outlives this test's local adapter, so the adapter is detached before it goes out
    // of scope; otherwise the list would keep a dangling pointer.
    distributions->pSetAdapter(nullptr);
}

TEST_F(CircuitPage, ChoosingTheEmissionTabOfAColdCircuitShowsItsEmissionListAgain)
{
    const struct
    {
        const char *circuitClass;
        // Total number of shows, including the one made when the circuit page opens: the cold
        // circuit adds one when the tab is chosen (1 + 1 = 2), the heating circuit adds none.
        int showsAfterChoice;
    } cases[] = {{"TQDCircuitCold", 2}, {"TQDCircuitHeat", 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.circuitClass);
        TQDBasicCircuit *circuit = newCircuit(c.circuitClass, QStringLiteral("Kreis"));
        auto *emissions = qobject_cast<TKXBusinessObject *>(circuit->oGetChildList("TQDCircuitEmissions"));
        ASSERT_NE(emissions, nullptr);
        HostedListAdapter hosted;
        emissions->pSetAdapter(&hosted);
        ASSERT_NE(show(circuit), nullptr);
        EXPECT_EQ(hosted.oGetParentControl(), field<QWidget>("AdvOfficePage_Emission"));
        EXPECT_EQ(hosted.shows, 1);
        // Moving to the first tab beforehand guarantees a real tab change, since Qt emits no
        // change signal when the current tab is selected again.
        page->oGetPager()->setCurrentIndex(0);
        page->oGetPager()->setCurrentWidget(field<QWidget>("AdvOfficePage_Emission"));
        EXPECT_EQ(hosted.shows, c.showsAfterChoice);
        circuit->pHide();
        // Needed in every pass, because the adapter is local to the loop body and is destroyed
        // when the pass ends.
        emissions->pSetAdapter(nullptr);
    }
}

TEST_F(CircuitPage, AHostedPageMovesIntoTheNewParentHidden)
{
    QWidget first;
    QWidget second;
    HostedListAdapter hosted;
    // Here the adapter is used alone, without a circuit page. The parent is set before the page
    // has been shown, and the page must still end up in it.
    hosted.pSetParentControl(&first);
    TKXBusinessObject *circuit = newCircuit("TQDCircuitHeat", "Heizkreis");
    hosted.pShow(circuit);
    // This local variable hides the fixture's page member, which stays unset in this test.
    auto *page = dynamic_cast<HostedListPage *>(hosted.oGetPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), &first);
    hosted.pSetParentControl(&second);
    EXPECT_EQ(page->parentWidget(), &second);
    // Moving the page does not show it; it stays hidden in its new parent. The second widget had
    // no layout of its own, so hosting must also have given it one.
    EXPECT_TRUE(page->isHidden());
    ASSERT_NE(second.layout(), nullptr);
    EXPECT_GE(second.layout()->indexOf(page), 0);
    hosted.pHide();
}

TEST_F(CircuitPage, DeletingALinkAsksFirstAndTheLastOneClosesTheDetails)
{
    addUnits();
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis");
    link(circuit, kessel);
    ASSERT_NE(show(circuit), nullptr);
    ASSERT_EQ(grid()->rowCount(), 1);
    EXPECT_TRUE(action("Action_GUDelete")->isEnabled());

    // The answer is set before the trigger because the question is asked during the action. After
    // "No", the link, the grid row and the open delete action must all be unchanged.
    dialogs.answer(KXModalResult::No);
    action("Action_GUDelete")->trigger();
    EXPECT_EQ(links(circuit).size(), 1);
    EXPECT_EQ(grid()->rowCount(), 1);
    EXPECT_EQ(cell(0, 1), "Kessel");
    EXPECT_TRUE(action("Action_GUDelete")->isEnabled());

    dialogs.answer(KXModalResult::Yes);
    action("Action_GUDelete")->trigger();
    EXPECT_EQ(links(circuit).size(), 0);
    EXPECT_EQ(grid()->rowCount(), 0);
    // With the last link gone the details return to their closed state: no unit is selected, and
    // the share shows "0,0" and not an empty text.
    EXPECT_FALSE(action("Action_GUDelete")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_GU")->isEnabled());
    EXPECT_EQ(combo("AdvComboBox_GU")->currentIndex(), -1);
    EXPECT_FALSE(edit("AdvEdit_nContribution")->isEnabled());
    EXPECT_EQ(edit("AdvEdit_nContribution")->text(), "0,0");
}

TEST_F(CircuitPage, EnglishCaptions)
{
    // The language is switched before the circuit is created and the page is shown, so the
    // captions are read with English already active.
    german.language->SetiLanguage(1);
    TQDBasicCircuit *circuit = newCircuit("TQDCircuitHeat", "Heizkreis");
    ASSERT_NE(show(circuit), nullptr);
    EXPECT_EQ(field<QLabel>("Label_AdvEdit_aBezeichnungKreis")->text(), "Circuit name");
    EXPECT_EQ(field<QCheckBox>("CheckBox_bAdoptBuildingGeometry")->text(), "Geometry from the generation unit");
    EXPECT_EQ(action("Action_GUInsert")->text(), "New");
    QTabWidget *pager = page->oGetPager();
    // The tab is looked up through its widget, so the check does not depend on the tab's position.
    EXPECT_EQ(pager->tabText(pager->indexOf(field<QWidget>("AdvOfficePage1"))), "Generation unit");
}

} // namespace
