// The cooling distribution page through the real circuit page, hosted in its tab "Verteilung", on the
// kind-4 project opened by the project context: the machine box by the linked unit, what the circuit kind
// shows, and the cold-water pump's standard values, pressures and distance.

#include "StructureFixture.h"

#include "MessageDialogs.h"
#include "TBACircu51CircuitKinds.h"
#include "TFrameCircu51CircuitDistributionCooling.h"
#include "TQDCircuitDistribution.h"
#include "TQDCircuitPump.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace pagetest;
using Level = TFrameCircu51CircuitDistribution::Level;

namespace {

const char *const kPressureBoxes[] = {"CheckBox_bR",          "CheckBox_bZ",          "CheckBox_bdeltap_WUeE",
                                      "CheckBox_bWUeV",       "CheckBox_bdeltap_RV",  "CheckBox_bdeltap_KT",
                                      "CheckBox_bdeltap_UeG", "CheckBox_bdeltap_RSV", "CheckBox_bdeltap_WUe"};
const char *const kPressureFlags[] = {"bR",          "bZ",          "bdeltap_WUeE", "bWUeV",      "bdeltap_RV",
                                      "bdeltap_KT",  "bdeltap_UeG", "bdeltap_RSV",  "bdeltap_WUe"};

class CoolingDistributionPage : public structuretest::StructureProject
{
protected:
    TFrameCircu51CircuitDistributionCooling *show(TKXBusinessObject *shown)
    {
        shown->pShow();
        page = structuretest::distributionPageOf<TFrameCircu51CircuitDistributionCooling>(shown);
        return page;
    }
    static TKXDBObject *distributions(const TKXBusinessObject *shown) { return structuretest::distributionsOf(shown); }
    static TQDCircuitDistributionCooling *distributionOf(const TKXBusinessObject *shown)
    {
        return structuretest::firstDistributionOf<TQDCircuitDistributionCooling>(shown);
    }
    static TQDCircuitPumpColdWater *pumpOf(const TKXDBObject *distribution)
    {
        for (TKXDBObject *list : distribution ? distribution->children() : QList<TKXDBObject *>())
            if (qstrcmp(list->metaObject()->className(), "TQDCircuitPumps") == 0 && !list->children().isEmpty())
                return qobject_cast<TQDCircuitPumpColdWater *>(list->children().first());
        return nullptr;
    }

    template <class T> T *field(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QLineEdit *edit(const char *name) const { return field<QLineEdit>(name); }
    QComboBox *combo(const char *name) const { return field<QComboBox>(name); }
    QCheckBox *box(const char *name) const { return field<QCheckBox>(name); }
    QAction *action(const char *name) const { return field<QAction>(name); }
    static bool visible(const QWidget *w) { return w && !w->isHidden(); }
    bool tabShown(const char *name) const
    {
        QTabWidget *pager = page->oGetPager();
        return pager->isTabVisible(pager->indexOf(field<QWidget>(name)));
    }
    void click(const char *boxName)
    {
        user::enter(box(boxName));
        box(boxName)->click();
    }
    void clickAndLeave(const char *boxName)
    {
        click(boxName);
        user::leave(box(boxName));
    }

    // A circuit of the class with a distribution and a pump made through the page's commands.
    TQDCircuitPumpColdWater *newPump(const char *circuitClass = "TQDCircuitCold")
    {
        circuit = newCircuit(circuitClass, QStringLiteral("Kältekreis"));
        if (!circuit || !show(circuit))
            return nullptr;
        action("Action_DistributionInsert")->trigger();
        action("Action_PumpInsert")->trigger();
        return pumpOf(distributionOf(circuit));
    }
    void reopenAndShow()
    {
        circuit = reopenedCircuit(circuit);
        ASSERT_NE(circuit, nullptr);
        ASSERT_NE(show(circuit), nullptr);
    }

    TQDBasicCircuit *circuit = nullptr;
    TFrameCircu51CircuitDistributionCooling *page = nullptr;
};

TEST_F(CoolingDistributionPage, TheMachineBoxShowsTheStoredFlagOnlyForADirectEvaporatorAtTheLastLink)
{
    const struct
    {
        int coolingSystem; // -1: no link
        bool stored;
        bool shown;
        bool ticked;
    } cases[] = {{1, true, true, true}, {1, false, true, false}, {0, true, false, false}, {-1, true, false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "system " << c.coolingSystem << " stored " << c.stored);
        circuit = newCircuit("TQDCircuitCold", QStringLiteral("Kältekreis"));
        ASSERT_NE(circuit, nullptr);
        if (c.coolingSystem >= 0) {
            TQDGUCooling *unit = coolingUnit(QStringLiteral("Kälte"));
            ASSERT_NE(unit, nullptr);
            unit->SeteCoolingSystem(KXEnums::QDCoolingSystem(c.coolingSystem));
            link(circuit, unit);
        }
        auto *distribution = qobject_cast<TQDCircuitDistributionCooling *>(added(distributions(circuit)));
        ASSERT_NE(distribution, nullptr);
        distribution->SetbDistributionInMashine(c.stored);
        ASSERT_NE(show(circuit), nullptr);
        EXPECT_EQ(visible(box("CheckBox_bDistributionInMashine")), c.shown);
        EXPECT_EQ(box("CheckBox_bDistributionInMashine")->isChecked(), c.ticked);
        circuit->pHide();
    }
}

TEST_F(CoolingDistributionPage, TheCircuitKindDecidesThePlacementLineAndPipeSectionsNeverShow)
{
    const struct
    {
        const char *circuitClass;
        bool placement;
    } cases[] = {{"TQDCircuitCold", false}, {"TQDCircuitColdWaterAC", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.circuitClass);
        ASSERT_NE(newPump(c.circuitClass), nullptr);
        EXPECT_EQ(visible(combo("AdvComboBox_enumPipePlacement")), c.placement);
        EXPECT_EQ(visible(field<QWidget>("Label_AdvComboBox_enumPipePlacement")), c.placement);
        EXPECT_FALSE(visible(edit("AdvEdit_nA_K_A")));
        EXPECT_FALSE(visible(combo("AdvComboBox_enumAmbientZone")));
        EXPECT_FALSE(tabShown("AdvOfficePage_Pipes"));
        EXPECT_TRUE(tabShown("AdvOfficePage_Pumps"));
        EXPECT_EQ(page->oGetGrid(Level::Distribution)->columnCount(), 2);
        EXPECT_EQ(page->oGetGrid(Level::Pump)->rowCount(), 1);
        circuit->pHide();
    }
}

TEST_F(CoolingDistributionPage, ThePlacementChosenIsStored)
{
    ASSERT_NE(newPump("TQDCircuitColdWaterAC"), nullptr);
    QComboBox *placement = combo("AdvComboBox_enumPipePlacement");
    ASSERT_GE(placement->count(), 2);
    user::choose(placement, 1);
    user::leave(placement);
    EXPECT_EQ(distributionOf(circuit)->GetePipePlacement(), 1);
    EXPECT_FALSE(action("Action_DistributionPost")->isEnabled());
}

TEST_F(CoolingDistributionPage, StandardPowerTicksStoresAndOpensTheNineStandardsAndClosesThePower)
{
    TQDCircuitPumpColdWater *pump = newPump();
    ASSERT_NE(pump, nullptr);
    // Stored without standards, as a user who entered own values left them.
    pump->SetbP_Pump(false);
    for (const char *flag : kPressureFlags)
        pump->setProperty(flag, false);
    circuit->pHide();
    ASSERT_NE(show(circuit), nullptr);
    ASSERT_FALSE(box("CheckBox_bP_Pump")->isChecked());
    EXPECT_TRUE(edit("AdvEdit_nP_Pump")->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_nc_cl")->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_nrho_cl")->isEnabled());
    for (const char *name : kPressureBoxes) {
        EXPECT_FALSE(box(name)->isChecked()) << name;
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    }

    click("CheckBox_bP_Pump");
    EXPECT_FALSE(edit("AdvEdit_nP_Pump")->isEnabled());
    EXPECT_TRUE(edit("AdvEdit_nc_cl")->isEnabled());
    EXPECT_TRUE(edit("AdvEdit_nrho_cl")->isEnabled());
    for (const char *name : kPressureBoxes) {
        EXPECT_TRUE(box(name)->isChecked()) << name;
        EXPECT_TRUE(box(name)->isEnabled()) << name;
    }
    // Stored without entering a single one of the nine boxes.
    EXPECT_TRUE(pump->GetbP_Pump());
    for (const char *flag : kPressureFlags)
        EXPECT_TRUE(pump->property(flag).toBool()) << flag;
    EXPECT_FALSE(edit("AdvEdit_nR")->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_enumPumpCoolingTower")->isEnabled());

    reopenAndShow();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(box("CheckBox_bP_Pump")->isChecked());
    for (const char *name : kPressureBoxes)
        EXPECT_TRUE(box(name)->isChecked()) << name;

    clickAndLeave("CheckBox_bP_Pump");
    EXPECT_TRUE(edit("AdvEdit_nP_Pump")->isEnabled());
    for (const char *name : kPressureBoxes)
        EXPECT_FALSE(box(name)->isEnabled()) << name;
    EXPECT_FALSE(pumpOf(distributionOf(circuit))->GetbP_Pump());
}

TEST_F(CoolingDistributionPage, AnOwnCoolingTowerPressureIsTypedAndTheStandardOneChosenByItsKind)
{
    TQDCircuitPumpColdWater *pump = newPump();
    ASSERT_NE(pump, nullptr);
    ASSERT_TRUE(box("CheckBox_bdeltap_KT")->isChecked());
    EXPECT_FALSE(edit("AdvEdit_ndeltap_KT")->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_enumPumpCoolingTower")->isEnabled());
    EXPECT_GT(combo("AdvComboBox_enumPumpCoolingTower")->count(), 0);

    clickAndLeave("CheckBox_bdeltap_KT");
    EXPECT_FALSE(pump->Getbdeltap_KT());
    EXPECT_TRUE(edit("AdvEdit_ndeltap_KT")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_enumPumpCoolingTower")->isEnabled());
    user::typeInto(edit("AdvEdit_ndeltap_KT"), QStringLiteral("12,5"));
    EXPECT_TRUE(action("Action_PumpPost")->isEnabled());
    user::leave(edit("AdvEdit_ndeltap_KT"));
    EXPECT_EQ(pump->Getndeltap_KT().raw(), 125000);
    EXPECT_FALSE(action("Action_PumpPost")->isEnabled());
    EXPECT_EQ(edit("AdvEdit_ndeltap_KT")->text(), "12,50");

    clickAndLeave("CheckBox_bdeltap_KT");
    EXPECT_TRUE(pump->Getbdeltap_KT());
    EXPECT_FALSE(edit("AdvEdit_ndeltap_KT")->isEnabled());
    EXPECT_TRUE(combo("AdvComboBox_enumPumpCoolingTower")->isEnabled());
}

TEST_F(CoolingDistributionPage, TheDistanceIsOpenOnlyWithTheStandardLengthOutsideACoolingCircuit)
{
    const struct
    {
        const char *circuitClass;
        bool standardLength;
        bool distance;
    } cases[] = {{"TQDCircuitCold", true, false}, {"TQDCircuitColdWaterAC", true, true}, {"TQDCircuitColdWaterAC", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.circuitClass << " standard " << c.standardLength);
        TQDCircuitPumpColdWater *pump = newPump(c.circuitClass);
        ASSERT_NE(pump, nullptr);
        if (!c.standardLength) {
            // Unticked on the page: stored at once, before the box is left.
            click("CheckBox_bL_max");
            EXPECT_FALSE(pump->GetbL_Max());
            EXPECT_TRUE(edit("AdvEdit_nL_max")->isEnabled());
            user::leave(box("CheckBox_bL_max"));
        } else {
            EXPECT_FALSE(edit("AdvEdit_nL_max")->isEnabled());
        }
        EXPECT_EQ(edit("AdvEdit_nDistance")->isEnabled(), c.distance);
        EXPECT_EQ(edit("AdvEdit_nDistance")->text(), "1,00");
        circuit->pHide();
    }
}

} // namespace
