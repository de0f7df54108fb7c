/*
 * Drives the main page of the building assistant through its real adapter and compares what its
 * labels and buttons show with the model behind them. The fixture opens a project, creates the
 * adapters in a page area, lets the first variant's wizard find its own and shows the page. Tests
 * then click controls by object name or change the building parts directly, calling pRefresh()
 * before they read the labels after a direct change. Taking the data over and locking are also
 * started from the wizard, where the shown pages have to follow without that call. The project
 * must be closed before the page area is deleted.
 */
#include "AssistantFixture.h"

#include "NameValueCodec.h"
#include "PageAdapterRegistry.h"
#include "ResidentialPages.h"
#include "InEnglish.h"
#include "TFrameQDLumoraMain.h"
#include "TBAQDBasicFrameObject.h"
#include "TQDBuilding.h"
#include "TQDConstructionElement.h"
#include "TQDConstructionElementDirs.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "TVLBuildingToHalvek18599.h"
#include "TVLGeometricParameter.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <functional>

// Stands for the construction-elements page's adapter, which lives in a library above this one: it counts
// the reloads it is asked for.
class TBAZones41ConstructionElements : public TBAQDBasicFrameObject
{
    Q_OBJECT
public:
    // Invokable, so that an instance can be made from the meta-object alone, which is all that
    // pCreateAdapter() is given.
    Q_INVOKABLE explicit TBAZones41ConstructionElements(QObject *owner = nullptr) : TBAQDBasicFrameObject(owner) {}
    // Invokable, so that code which does not know this class can call it by name.
    Q_INVOKABLE void pRefresh() { ++refreshed; }
    int refreshed = 0;
};

namespace {

// The main page of the first variant's wizard, shown in a page area of the opened project's context.
class AssistantMainPage : public AssistantFixture
{
protected:
    void SetUp() override
    {
        AssistantFixture::SetUp();
        pageArea = new QWidget;
        pageArea->resize(900, 600);
        // The layout belongs to the page area through its parent and goes with it.
        new QVBoxLayout(pageArea);
        // The program's adapters of this library, as the desktop makes them; the wizard finds its own.
        PageAdapterRegistry registry;
        registerResidentialPageAdapters(registry);
        context->pCreateAdapters(registry, pageArea);
        wizard = qobject_cast<TVLProjectWizard *>(all<TQDVariant>().constFirst()->oGetAssistantProject());
        ASSERT_NE(wizard, nullptr);
        // The adapters must have been created in the context before the wizard can look for its
        // own among them.
        wizard->pFindAdapter(context->adapters());
        adapter = qobject_cast<TBALumoraMain *>(wizard->oGetAdapter());
        ASSERT_NE(adapter, nullptr);
        ASSERT_NE(project(), nullptr);
        // Shown before the page, because a widget does not count as visible while one of its
        // ancestors is hidden, and the last check here asks for a visible page.
        pageArea->show();
        wizard->pShow();
        page = adapter->oGetPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
    }
    void TearDown() override
    {
        // The order matters: the project, whose context holds the adapters, ends before the widget
        // in which their pages are shown.
        opened.reset();
        delete pageArea;
    }
    // Searches the page at any depth for a child with both this type and this object name. A miss
    // is reported with the name and gives nullptr.
    template <class T> T *find(const char *name) const
    {
        T *found = page->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char *label) const { return find<QLabel>(label)->text(); }
    QString status() const { return text("AdvLabel_Status"); }
    void click(const char *name) { find<QPushButton>(name)->click(); }
    QStringList assistantElements() const
    {
        // The assistant's elements in the first zone's receiving list.
        QStringList guids;
        TQDBuilding *building = mainPart()->oGetBuilding();
        TQDZone *zone = building && building->oGetZones() ? building->oGetZones()->oGetFirstZone() : nullptr;
        // A missing building, zone or list leads to an empty result instead of a null access. A
        // test that compares two results should therefore first check that one is not empty.
        TQDElementList *receiving = zone ? TVLBuildingToHalvek18599::oGetReceivingList(zone, nullptr) : nullptr;
        for (int i = 0; receiving && i < receiving->iCount(); ++i)
            if (TQDConstructionElement *one = receiving->oGetElement(i); one && one->GetbIsElementMadeByAssi())
                guids.append(one->GetaGUID());
        return guids;
    }

    // Owned by the fixture and deleted in TearDown(); the three pointers below are borrowed.
    QWidget *pageArea = nullptr;
    TBALumoraMain *adapter = nullptr;
    TVLProjectWizard *wizard = nullptr;
    TFrameQDLumoraMain *page = nullptr;
};

TEST_F(AssistantMainPage, ShowsTheBuildingPanelWithItsCommandsAndTotals)
{
    EXPECT_EQ(page->objectName(), QStringLiteral("FrameQDLumoraMain"));
    EXPECT_EQ(adapter->strGetGUIName(), QStringLiteral("FrameQDLumoraMain"));
    EXPECT_EQ(page->oGetPager()->tabText(0), QStringLiteral("Assistent Gebäudegeometrie"));
    EXPECT_EQ(find<QGroupBox>("AdvGroupBox_GesamtesGebaeude")->title(), QStringLiteral("Gesamtes Gebäude"));
    const std::pair<const char *, const char *> captions[] = {
        {"AdvButton_DatenUebernehmen", "Daten übernehmen"},
        {"AdvToggleButton_bLocked", "   Assistent sperren"},
        {"AdvButton_BauteileNeuErstellen", "Bauteile neu erstellen"},
        {"AdvButton_GebaeudeteilHinzufuegen", "Gebäudeteil hinzufügen"},
    };
    // The captions hold umlauts, hence the conversion from UTF-8 instead of Latin-1.
    for (const auto &[name, caption] : captions)
        EXPECT_EQ(find<QPushButton>(name)->text(), QString::fromUtf8(caption)) << name;
    auto *naming = find<QComboBox>("AdvComboBox_eSurfaceNameType");
    ASSERT_EQ(naming->count(), 2);
    EXPECT_EQ(naming->itemText(0), QStringLiteral("Flächen nach Himmelsrichtung"));
    EXPECT_EQ(naming->itemText(1), QStringLiteral("Flächen nach Seitennamen"));
    EXPECT_EQ(text("AdvLabel_Volumenzuschlag"), QStringLiteral("0,00"));

    // A second part of two storeys: the sums of the parts with two decimals, the usable area by the flat
    // rule over the gross volume whatever the storey heights.
    click("AdvButton_GebaeudeteilHinzufuegen");
    ASSERT_EQ(project()->parts().size(), 2);
    TVLBuildingPart *second = project()->oGetBuildingPart(1);
    // Two storeys make the second part larger than the first, so a total that merely doubled one
    // part would not match the sum.
    second->SetiStorys(2);
    second->SetnStoryHeight(TKXCurrency(2.5));
    adapter->pRefresh();
    TKXCurrency volume;
    TKXCurrency area;
    // The expected totals are summed from the parts' own values, so the check does not depend on
    // the sample building's size.
    for (TVLBuildingPart *part : project()->parts()) {
        volume += part->GetnVolume();
        area += part->GetnBaseArea();
    }
    ASSERT_GT(second->GetnVolume().toDouble(), project()->oGetBuildingPart(0)->GetnVolume().toDouble());
    EXPECT_EQ(text("AdvLabel_GesamtesBruttovolumen"), NameValueCodec::strFormatFixed(volume.raw(), 2));
    EXPECT_EQ(text("AdvLabel_GesamteGrundflaeche"), NameValueCodec::strFormatFixed(area.raw(), 2));
    // The flat rule is 0.32 × gross volume: 750 m³, for example, give 240,00.
    EXPECT_EQ(text("AdvLabel_GesamteNutzflaeche"), NameValueCodec::strFormatNumber(0.32 * volume.toDouble(), 2));
    // The expected text above comes from the same formatter, so the decimal comma is checked on
    // its own.
    EXPECT_TRUE(text("AdvLabel_GesamteNutzflaeche").contains(u',')) << text("AdvLabel_GesamteNutzflaeche").toStdString();
}

TEST_F(AssistantMainPage, TheStatusFollowsTheChangesAndEachTakeOver)
{
    // The first take-over sets the starting point, so that the status seen in a step comes from
    // that step's change.
    click("AdvButton_DatenUebernehmen");
    EXPECT_EQ(status(), QStringLiteral("Flächen sind aktuell"));
    EXPECT_FALSE(project()->bIsChanged());
    EXPECT_FALSE(assistantElements().isEmpty());

    // The change is kept as a function because it must run when its turn comes in the loop, not
    // while the table is built.
    struct Step
    {
        const char *what;
        std::function<void()> change;
        const char *shown;
    };
    // More storeys alter the areas of the existing elements, while a new roof type, a further part
    // or another naming is reported as a changed number of elements.
    const Step steps[] = {
        {"storeys", [this] { mainPart()->SetiStorys(2); }, "Flächen verändert"},
        {"roof type", [this] { mainPart()->SeteRoofType(3); }, "Anzahl Bauteile verändert"},
        {"new part", [this] { click("AdvButton_GebaeudeteilHinzufuegen"); },
         "Anzahl Bauteile verändert"},
        {"naming", [this] {
             auto *naming = find<QComboBox>("AdvComboBox_eSurfaceNameType");
             naming->setCurrentIndex(1);
             // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by
             // the user, so the test emits it itself.
             emit naming->activated(1);
             EXPECT_EQ(project()->GeteSurfaceNameType(), 1);
         }, "Anzahl Bauteile verändert"},
    };
    for (const Step &step : steps) {
        step.change();
        adapter->pRefresh();
        EXPECT_EQ(status(), QString::fromUtf8(step.shown)) << step.what;
        // Brings the status back to up to date; otherwise the next step would start with this
        // step's change still pending.
        click("AdvButton_DatenUebernehmen");
        EXPECT_EQ(status(), QStringLiteral("Flächen sind aktuell")) << step.what;
    }
}

TEST_F(AssistantMainPage, TheLockDisablesTheCommandsAndKeepsChangesFromTheTakeOver)
{
    click("AdvButton_DatenUebernehmen");
    mainPart()->SetiStorys(2);
    adapter->pRefresh();
    // The lock button is not in the list, since it has to stay usable for unlocking.
    const char *commands[] = {"AdvButton_DatenUebernehmen", "AdvButton_BauteileNeuErstellen",
                              "AdvButton_GebaeudeteilHinzufuegen", "AdvComboBox_eSurfaceNameType"};
    ASSERT_TRUE(wizard->bIsModified());

    click("AdvToggleButton_bLocked");
    EXPECT_TRUE(project()->GetbLocked());
    EXPECT_TRUE(wizard->bIsLocked());
    // The storey change is still there, but a locked wizard does not report it as something to
    // take over. It is reported again after unlocking.
    EXPECT_FALSE(wizard->bIsModified());
    EXPECT_TRUE(find<QPushButton>("AdvToggleButton_bLocked")->isChecked());
    // Looked up as QWidget because the list mixes buttons and a combo box.
    for (const char *name : commands)
        EXPECT_FALSE(find<QWidget>(name)->isEnabled()) << name;
    EXPECT_EQ(status(), QStringLiteral("Flächen verändert"));   // locking keeps the state shown

    // click() has no effect on a disabled button, so this also shows that the lock button itself
    // stayed enabled.
    click("AdvToggleButton_bLocked");
    EXPECT_FALSE(project()->GetbLocked());
    EXPECT_TRUE(wizard->bIsModified());
    for (const char *name : commands)
        EXPECT_TRUE(find<QWidget>(name)->isEnabled()) << name;
}

TEST_F(AssistantMainPage, RebuildingAProjectEnteredWithoutTheAssistantChangesNoElement)
{
    click("AdvButton_DatenUebernehmen");
    const QStringList before = assistantElements();
    // Without this check two empty lists would pass as equal below.
    ASSERT_FALSE(before.isEmpty());
    ASSERT_NE(context->oGetProjectGeneral(), nullptr);
    // Type 1 stands for a project entered without the assistant, type 2 for one entered with it.
    // The value is set on the general project object and read back through the context.
    context->oGetProjectGeneral()->setProperty("eAssistentType", 1);
    ASSERT_EQ(context->GeteAssistentType(), 1);
    click("AdvButton_BauteileNeuErstellen");
    EXPECT_EQ(status(), QStringLiteral("Projekt verändert"));
    // The GUIDs are compared in order, so an element replaced by an equal one would be noticed as
    // well.
    EXPECT_EQ(assistantElements(), before);

    // Entered with the assistant, the rebuild translates every part again, without doubles, and clears
    // the mark.
    context->oGetProjectGeneral()->setProperty("eAssistentType", 2);
    click("AdvButton_BauteileNeuErstellen");
    EXPECT_EQ(status(), QStringLiteral("Flächen sind aktuell"));
    EXPECT_FALSE(project()->bRebuildAll());
    // Here the number alone is compared: an old element left beside its new translation would
    // raise it.
    EXPECT_EQ(assistantElements().size(), before.size());
}

TEST_F(AssistantMainPage, ATranslationOrALockElsewhereReloadsTheShownPages)
{
    // Created in the same context as the shown page, and found there by its class name, as the
    // next check confirms.
    auto *elementsPage = qobject_cast<TBAZones41ConstructionElements *>(
        context->pCreateAdapter(&TBAZones41ConstructionElements::staticMetaObject));
    ASSERT_NE(elementsPage, nullptr);
    ASSERT_EQ(context->oGetAdapter(QStringLiteral("TBAZones41ConstructionElements")), elementsPage);

    // As the main window's bar takes the data over: the shown page follows without being asked.
    ASSERT_NE(status(), QStringLiteral("Flächen sind aktuell"));
    wizard->pTransferToModel();
    // Read without calling pRefresh(), so the page must have been reloaded by the take-over
    // itself.
    EXPECT_EQ(status(), QStringLiteral("Flächen sind aktuell"));
    EXPECT_EQ(elementsPage->refreshed, 1);
    // A translation with nothing changed reloads as well.
    wizard->pTransferToModel();
    EXPECT_EQ(elementsPage->refreshed, 2);

    wizard->SetbLocked(true);
    EXPECT_TRUE(find<QPushButton>("AdvToggleButton_bLocked")->isChecked());
    EXPECT_FALSE(find<QPushButton>("AdvButton_DatenUebernehmen")->isEnabled());
    wizard->SetbLocked(false);
    EXPECT_FALSE(find<QPushButton>("AdvToggleButton_bLocked")->isChecked());
    EXPECT_TRUE(find<QPushButton>("AdvButton_DatenUebernehmen")->isEnabled());
    // Locking and unlocking may reload too. How often is not laid down here, so the count is noted
    // and the last check looks for no further reload.
    const int afterLock = elementsPage->refreshed;

    // A project entered without the assistant translates nothing and reloads nothing.
    context->oGetProjectGeneral()->setProperty("eAssistentType", 1);
    wizard->pTransferToModel();
    EXPECT_EQ(elementsPage->refreshed, afterLock);
}

TEST_F(AssistantMainPage, PartsOf500And250CubicMetresShow240AsUsableArea)
{
    // One storey of 3 m on the slab of 0,2 m: 156,25 m² give 500 m³, 78,125 m² give 250 m³.
    click("AdvButton_GebaeudeteilHinzufuegen");
    ASSERT_EQ(project()->parts().size(), 2);
    const struct
    {
        int part;
        double a;
        // 12.5 × 12.5 = 156.25 and 12.5 × 6.25 = 78.125, the two slab areas named above.
        double b;
    } sizes[] = {{0, 12.5, 12.5}, {1, 12.5, 6.25}};
    for (const auto &size : sizes) {
        TVLBuildingPart *part = project()->oGetBuildingPart(size.part);
        ASSERT_NE(part, nullptr);
        part->oFindEdge(QStringLiteral("nA"))->SetnValue(TKXCurrency(size.a));
        part->oFindEdge(QStringLiteral("nB"))->SetnValue(TKXCurrency(size.b));
        // Called once both edges are set, before the volume is read.
        part->pRebuild();
    }
    adapter->pRefresh();
    // The volumes are asserted first, so a wrong label below points to the totals and not to the
    // input.
    ASSERT_EQ(project()->oGetBuildingPart(0)->GetnVolume(), TKXCurrency(500.0));
    ASSERT_EQ(project()->oGetBuildingPart(1)->GetnVolume(), TKXCurrency(250.0));
    EXPECT_EQ(text("AdvLabel_GesamtesBruttovolumen"), QStringLiteral("750,00"));
    // 0.32 × (500 + 250) = 240.
    EXPECT_EQ(text("AdvLabel_GesamteNutzflaeche"), QStringLiteral("240,00"));
}

using AssistantMainPageInEnglish = InEnglish<AssistantMainPage>;

TEST_F(AssistantMainPageInEnglish, CaptionsAndStatusAreEnglish)
{
    EXPECT_EQ(page->oGetPager()->tabText(0), QStringLiteral("Building geometry assistant"));
    EXPECT_EQ(find<QGroupBox>("AdvGroupBox_GesamtesGebaeude")->title(), QStringLiteral("Whole building"));
    EXPECT_EQ(find<QPushButton>("AdvButton_GebaeudeteilHinzufuegen")->text(), QStringLiteral("Add building part"));
    // The caption beside a control carries the control's own name with "Label_" in front.
    EXPECT_EQ(text("Label_AdvLabel_GesamteNutzflaeche"), QStringLiteral("total usable area A(N) [m²]:"));
    EXPECT_EQ(text("Label_AdvComboBox_eSurfaceNameType"), QStringLiteral("Naming of surfaces:"));
    // Which status the freshly opened project has does not matter here; a text left in German
    // matches none of the four.
    const QStringList english = {"Project changed", "Number of elements changed", "Areas changed", "Areas are up to date"};
    EXPECT_TRUE(english.contains(status())) << status().toStdString();
}

} // namespace

#include "AssistantMainPageTest.moc"
