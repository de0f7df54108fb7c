// The air distribution page through the real circuit page of cold-air and heating-air circuits, hosted in
// its tab "Verteilung": the duct area outside the envelope, its column, the tabs it never shows and its
// captions in both languages.

#include "StructureFixture.h"

#include "MessageDialogs.h"
#include "TBACircu51CircuitKinds.h"
#include "TFrameCircu51CircuitDistributionAir.h"
#include "TQDCircuitDistribution.h"

#include <QHeaderView>
#include <QTabWidget>
#include <QTableWidget>

using namespace pagetest;
using Level = TFrameCircu51CircuitDistribution::Level;

namespace {

class AirDistributionPage : public structuretest::StructureProject, public testing::WithParamInterface<const char *>
{
protected:
    // A new circuit of the tested class shown on its page; answers the air page hosted in "Verteilung".
    TFrameCircu51CircuitDistributionAir *showNew()
    {
        circuit = newCircuit(GetParam(), QStringLiteral("Luftkreis"));
        return circuit ? show() : nullptr;
    }
    TFrameCircu51CircuitDistributionAir *show()
    {
        circuit->pShow();
        auto *list = qobject_cast<TKXBusinessObject *>(distributions());
        adapter = list ? qobject_cast<TBACircu51Distribution *>(list->oGetAdapter()) : nullptr;
        page = structuretest::distributionPageOf<TFrameCircu51CircuitDistributionAir>(circuit);
        return page;
    }
    TKXDBObject *distributions() const { return structuretest::distributionsOf(circuit); }
    TQDCircuitDistributionAir *distribution() const
    {
        return structuretest::firstDistributionOf<TQDCircuitDistributionAir>(circuit);
    }
    template <class T> T *field(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    QLineEdit *area() const { return field<QLineEdit>("AdvEdit_nA_K_A"); }
    void trigger(const char *action) const { field<QAction>(action)->trigger(); }
    bool saveOpen() const { return field<QAction>("Action_DistributionPost")->isEnabled(); }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = page->oGetGrid(Level::Distribution)->item(row, column);
        return item ? item->text() : QString();
    }
    bool tabShown(const char *name) const
    {
        QTabWidget *pager = page->oGetPager();
        return pager->isTabVisible(pager->indexOf(field<QWidget>(name)));
    }

    TQDBasicCircuit *circuit = nullptr;
    TBACircu51Distribution *adapter = nullptr;
    TFrameCircu51CircuitDistributionAir *page = nullptr;
};

TEST_P(AirDistributionPage, DuctAreaIsStoredWhenLeftShownInItsColumnAndSurvivesReopen)
{
    ASSERT_NE(showNew(), nullptr);
    EXPECT_EQ(page->objectName(), "FrameCircu51CircuitDistributionAir");
    EXPECT_EQ(adapter->strGetGUIName(), "FrameCircu51CircuitDistributionAir");
    EXPECT_FALSE(area()->isEnabled());
    EXPECT_TRUE(area()->alignment() & Qt::AlignRight);
    QTableWidget *grid = page->oGetGrid(Level::Distribution);
    EXPECT_EQ(grid->columnCount(), 3);
    ASSERT_NE(grid->horizontalHeaderItem(2), nullptr);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Luftkanalfläche");
    EXPECT_EQ(grid->horizontalHeader()->sectionSize(2), 120);

    trigger("Action_DistributionInsert");
    TQDCircuitDistributionAir *made = distribution();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->metaObject()->className(),
              QByteArray(qstrcmp(GetParam(), "TQDCircuitColdAir") == 0 ? "TQDCircuitDistributionColdAir"
                                                                      : "TQDCircuitDistributionHeatAir"));
    EXPECT_TRUE(area()->isEnabled());
    EXPECT_EQ(cell(0, 2), "0,00");

    user::typeInto(area(), "12,5");
    EXPECT_TRUE(saveOpen());
    user::leave(area());
    EXPECT_EQ(made->GetnA_K_A().raw(), 125000);
    EXPECT_EQ(cell(0, 2), "12,50");
    EXPECT_FALSE(saveOpen());

    circuit = reopenedCircuit(circuit);
    ASSERT_NE(circuit, nullptr);
    ASSERT_NE(show(), nullptr);
    ASSERT_NE(distribution(), nullptr);
    EXPECT_EQ(distribution()->GetnA_K_A().raw(), 125000);
    EXPECT_EQ(area()->text(), "12,5");
    EXPECT_EQ(cell(0, 2), "12,50");
    circuit->pHide();
}

TEST_P(AirDistributionPage, PipeAndPumpTabsNeverShowAndAfterTheLastDistributionGoesTheFieldWritesNothing)
{
    ASSERT_NE(showNew(), nullptr);
    EXPECT_FALSE(tabShown("AdvOfficePage_Pipes"));
    EXPECT_FALSE(tabShown("AdvOfficePage_Pumps"));
    trigger("Action_DistributionInsert");
    ASSERT_NE(distribution(), nullptr);
    user::typeInto(area(), "3,2");
    user::leave(area());
    EXPECT_FALSE(tabShown("AdvOfficePage_Pipes"));
    EXPECT_FALSE(tabShown("AdvOfficePage_Pumps"));

    dialogs.answer(KXModalResult::Yes);
    trigger("Action_DistributionDelete");
    ASSERT_EQ(distribution(), nullptr);
    EXPECT_EQ(page->oGetGrid(Level::Distribution)->rowCount(), 0);
    // The last value stays in sight, but the field takes no input that would belong to no object.
    EXPECT_EQ(area()->text(), "3,2");
    EXPECT_FALSE(area()->isEnabled());
    user::typeInto(area(), "7");
    user::leave(area());
    EXPECT_EQ(distribution(), nullptr);
    EXPECT_FALSE(saveOpen());

    // Shown again, the circuit keeps its empty list and the tabs stay hidden.
    circuit->pHide();
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(distributions()->children().size(), 0);
    EXPECT_FALSE(tabShown("AdvOfficePage_Pipes"));
    EXPECT_FALSE(tabShown("AdvOfficePage_Pumps"));
    circuit->pHide();
}

TEST_P(AirDistributionPage, CaptionsFollowTheLanguage)
{
    const struct
    {
        int language;
        const char *areaLabel;
        const char *insert;
        const char *tab;
    } cases[] = {{1, "Air duct area (surface) outside the thermal envelope", "New", "General"},
                 {0, "Luftkanalfläche (Oberfläche) außerhalb der thermischen Hülle", "Neu", "Allgemein"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.language);
        german.language->SetiLanguage(c.language);
        ASSERT_NE(showNew(), nullptr);
        EXPECT_EQ(field<QLabel>("Label_AdvEdit_nA_K_A")->text(), c.areaLabel);
        EXPECT_EQ(field<QLabel>("Unit_AdvEdit_nA_K_A")->text(), "[m²]");
        EXPECT_EQ(field<QAction>("Action_DistributionInsert")->text(), c.insert);
        QTabWidget *pager = page->oGetPager();
        EXPECT_EQ(pager->tabText(pager->indexOf(field<QWidget>("AdvOfficePage_DistributionGeneral"))), c.tab);
        circuit->pHide();
    }
}

INSTANTIATE_TEST_SUITE_P(AirCircuits, AirDistributionPage, ::testing::Values("TQDCircuitColdAir", "TQDCircuitHeatAir"));

} // namespace
