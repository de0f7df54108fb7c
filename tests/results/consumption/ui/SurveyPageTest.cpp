/*
 * Drives the consumption survey's page through its own widgets and checks both what the page shows
 * and what reaches the objects behind it. The SurveyPage fixture prepares a page area and adapter
 * registry; show() then makes the adapters, shows the survey and sets the page pointer that the
 * other helpers read, so it has to run before them. Input goes in through named controls, menu
 * actions and grid cells, and the results are read back from grids, labels and the survey's
 * objects. Questions and file dialogs are answered by a script queued beforehand.
 * BuildingTypePicker builds on the same fixture with extra master data and operates a modal window
 * from a timer.
 */
#include "ConsumptionPages.h"
#include "NameValueCodec.h"
#include "PageAdapterRegistry.h"
#include "ScriptedDialogs.h"
#include "SurveyFixture.h"
#include "TFrameConsumptionSurvey.h"
#include "TFrameXMLResults.h"
#include "TQDConsumptionLists.h"
#include "TQDFormBuildingType.h"
#include "TQDXSLTContainer.h"
#include "TSkala.h"
#include "TXMLTree.h"
#include "TestOutput.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QScopedValueRollback>

namespace {

// The survey page of the test's project in a page area; the project residential or not.
class SurveyPage : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        // The adapters have to be registered before show(), which creates them from this registry.
        registerConsumptionPageAdapters(registry);
        pageArea.resize(1200, 900);
        new QHBoxLayout(&pageArea);
    }
    void TearDown() override
    {
        // The pointer is only borrowed from the adapter, so it is dropped before the base class
        // takes the project down.
        page = nullptr;
        SurveyFixture::TearDown();
    }
    // Opens the hand-written project with its project type swapped in the raw XML, for example 4
    // to 1 for a residential one. The replacement matches the element text exactly; if the file
    // held another type, it would change nothing and the project would open with the type it has.
    void reopenAs(int projectType)
    {
        QFile file(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        bytes.replace("<eProjectType>4</eProjectType>", "<eProjectType>" + QByteArray::number(projectType) + "</eProjectType>");
        open(bytes);
    }
    // Makes the adapters, shows the survey and stores its page. A failing ASSERT leaves only this
    // helper, not the calling test, so page can still be null afterwards. Call it again after
    // another project is opened, because the pointer belongs to the adapter of the project shown.
    void show()
    {
        context->pCreateAdapters(registry, &pageArea);
        auto *adapter = qobject_cast<TBAConsumptionSurvey *>(context->oGetAdapter(&TBAConsumptionSurvey::staticMetaObject));
        ASSERT_NE(adapter, nullptr);
        // The survey was read before the adapters were made.
        if (!survey->oGetAdapter())
            survey->pSetAdapter(adapter);
        survey->pShow();
        page = adapter->oGetPage();
        ASSERT_NE(page, nullptr);
    }
    // Searches the page's whole widget tree by object name and type. The result is null when
    // either does not match, and most callers use it without a check, so a renamed control shows
    // up as a crash rather than a failed expectation.
    template <class T> T *control(const char *name) const { return page->findChild<T *>(QLatin1String(name)); }
    // A tab that is not in the pager has index -1 and counts as not shown. The check asks whether
    // the tab is offered, not whether it is the current one.
    bool tabShown(const char *name) const
    {
        QTabWidget *pager = page->oGetPager();
        const int index = pager->indexOf(page->oGetTab(name));
        return index >= 0 && pager->isTabVisible(index);
    }
    // Keeps the order of the list, so comparing the result checks the sequence as well as the
    // texts.
    QStringList items(const char *combo) const
    {
        QStringList texts;
        auto *box = control<QComboBox>(combo);
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
    // The category is needed beside the caption because captions repeat: "Abrechnungszeitraum
    // löschen" exists for Period, Carrier and Electricity. The caption is read as UTF-8 for its
    // umlauts.
    QAction *action(const char *caption, const char *category) const
    {
        return page->oGetAction(QString::fromUtf8(caption), QString::fromLatin1(category));
    }
    // Types into a field and leaves it, as the user does.
    void typeInto(const char *name, const QString &text)
    {
        auto *edit = control<QLineEdit>(name);
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->setText(text);
        // setText() does not send textEdited, which Qt keeps for typing, so the signal is sent by
        // hand before the field is left.
        emit edit->textEdited(text);
        page->pLeave();
    }
    void choose(const char *name, int index)
    {
        auto *combo = control<QComboBox>(name);
        combo->setCurrentIndex(index);
        // setCurrentIndex() does not send activated, which Qt keeps for a choice made by the user.
        // Without this line the page would not hear of the choice through that signal.
        emit combo->activated(index);
    }

    PageAdapterRegistry registry;
    // As a member it is destroyed only after TearDown() has finished, so the project is closed
    // while the page area still exists.
    QWidget pageArea;
    TFrameConsumptionSurvey *page = nullptr;
    // Answers are queued before the action that asks for them, since the question is put while
    // that action is still running.
    ScriptedDialogs dialogs;
};

// Project type 4 stands for the non-residential case and 1 for the residential one. Each is opened
// in turn, and the tabs, hot water choices, scales and footnote are compared with that kind.
TEST_F(SurveyPage, TabsAndHotWaterChoicesFollowTheProjectKind)
{
    struct Case
    {
        int projectType;
        bool residential;
        QStringList hotWater;
    } const cases[] = {
        {4, false, {"Pauschal 5%", "Pauschal 50%", "Eingabewert (kWh)", "Sommermonate (kWh)"}},
        {1, true, {"Pauschal 18%", "Eingabewert (kWh)"}},
    };
    for (const Case &c : cases) {
        reopenAs(c.projectType);
        show();
        SCOPED_TRACE(c.projectType);
        EXPECT_EQ(tabShown("AdvOfficePage_Geometry"), !c.residential);
        EXPECT_EQ(tabShown("AdvOfficePage_Electricity"), !c.residential);
        EXPECT_EQ(tabShown("AdvOfficePage_Residential"), c.residential);
        EXPECT_TRUE(tabShown("AdvOfficePage_Heating"));
        EXPECT_TRUE(tabShown("AdvOfficePage_Advice"));
        EXPECT_TRUE(tabShown("AdvOfficePage_Results"));
        EXPECT_FALSE(tabShown("AdvOfficePage_Online"));   // nothing imported
        EXPECT_EQ(items("AdvComboBoxCarrier_p_eDHWConsider"), c.hotWater);
        // isHidden() looks at the widget's own state, whereas isVisible() would also be false
        // whenever a parent or the window is not on screen.
        EXPECT_EQ(page->oGetElectricityScale()->isHidden() == false, !c.residential);
        EXPECT_EQ(control<QLabel>("Label_Footnote")->isHidden() == false, !c.residential);
        EXPECT_EQ(page->oGetHeatingScale()->GetaUnit(), QStringLiteral("kWh/m²a "));
        EXPECT_EQ(page->oGetHeatingScale()->GetArrowHeight(), 35);
        // Until the results are painted the scales span 0 to 110.
        for (const TSkala *scale : {page->oGetHeatingScale(), page->oGetElectricityScale()}) {
            EXPECT_EQ(scale->Getmin_Value(), 0);
            EXPECT_EQ(scale->Getmax_Value(), 110);
        }
        EXPECT_EQ(page->oGetElectricityScale()->GetaRefLabel(), QStringLiteral("für Strom"));
        if (c.residential)
            EXPECT_EQ(control<QLineEdit>("AdvEdit_WeatherStation")->text(), QStringLiteral("nicht gewählt!"));
        // The page is left and the survey hidden before the next round opens another project.
        page->pLeave();
        survey->pHide();
    }
    // After the loop the residential project is the one still open, so these lists are read from
    // its page even though its area tab is hidden.
    EXPECT_EQ(items("AdvComboBoxArea_p_eAreaScale"),
              (QStringList{"NGF (Nettogrundfläche)", "BG (Bruttogrundfläche)", "HNF (Hauptnutzfläche)", "NF (Nutzfläche)"}));
    EXPECT_EQ(items("AdvComboBoxAdvice_p_aUpgradingPart").size(), 7);
}

TEST_F(SurveyPage, AnImportedDocumentShowsItsTreeOnTheOnlineTab)
{
    auto *templates = kxCreate<TQDXSLTContainer>();
    templates->SetTemplateFolder(QStringLiteral(KX_BINARY_DIR "/Tree"));
    // The templates are set through a static function and so are shared beyond this test. They are
    // in place before the page is shown with the document.
    TQDXSLTContainer::SetProgramTemplates(templates);
    survey->SetaXML(QStringLiteral("<data><gebaeude name=\"Gebäude\"><plz name=\"Postleitzahl\" value=\"10115\"/>"
                                   "</gebaeude></data>"));
    show();
    EXPECT_TRUE(tabShown("AdvOfficePage_Online"));
    const QString shown = page->oGetXMLResults()->oGetTree()->GetXml();
    EXPECT_TRUE(shown.contains(QStringLiteral("Postleitzahl"))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("10115")));
    page->pLeave();
    survey->pHide();

    // Without a document the tab goes again.
    survey->SetaXML(QString());
    survey->pShow();
    EXPECT_FALSE(tabShown("AdvOfficePage_Online"));
    // The shared pointer is reset before the container is freed; otherwise later code would reach
    // a deleted object through it.
    TQDXSLTContainer::SetProgramTemplates(nullptr);
    kxFree(templates);
}

// The header of the online tab lists the survey's own groups: all of them first, then each by its name; the
// tree follows the chosen one, the choice stays while the group does, and the saved text is named after it.
TEST_F(SurveyPage, TheOnlineTabsHeaderListsTheSurveysGroupsAndShowsTheChosenOne)
{
    auto *templates = kxCreate<TQDXSLTContainer>();
    templates->SetTemplateFolder(QStringLiteral(KX_BINARY_DIR "/Tree"));
    TQDXSLTContainer::SetProgramTemplates(templates);
    // Three groups have a name and one has none. The nameless one must appear neither in the list
    // of groups nor, with its entry, in the text for all groups. The escaped ampersand checks that
    // the tree shows the decoded character.
    survey->SetaXML(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><data>"
                                   "<g name=\"gebaeudedaten\"><i name=\"gebaeude_ort\" value=\"10115 Berlin\"/></g>"
                                   "<g name=\"kontaktdaten\"><i name=\"name\" value=\"Müller &amp; Söhne\"/></g>"
                                   "<g><i name=\"ohne_gruppe\" value=\"x\"/></g>"
                                   "<g name=\"abrechnungszeitraum1\"><i name=\"menge1\" value=\"1200\"/></g></data>"));
    show();
    TFrameXMLResults *frame = page->oGetXMLResults();
    const auto texts = [](QComboBox *combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list.append(combo->itemText(i));
        return list;
    };
    EXPECT_EQ(texts(frame->oGetComboCase()), (QStringList{QStringLiteral("Alle Bereiche"), QStringLiteral("gebaeudedaten"),
                                                          QStringLiteral("kontaktdaten"), QStringLiteral("abrechnungszeitraum1")}));
    EXPECT_EQ(texts(frame->oGetComboView()), QStringList{QStringLiteral("Onlineerfassung")});
    EXPECT_EQ(texts(frame->oGetComboReference()), QStringList{QStringLiteral("Absolut")});
    // Reads the tree anew at each call, because its content changes with the chosen group.
    const auto shown = [frame] { return frame->oGetTree()->strContentToText(QLatin1Char('\t')); };
    for (const char *text : {"gebaeude_ort", "10115 Berlin", "Müller & Söhne", "menge1"})
        EXPECT_TRUE(shown().contains(QString::fromUtf8(text))) << text << "\n" << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("ohne_gruppe"))) << shown().toStdString();

    QComboBox *cases = frame->oGetComboCase();
    // Entry 0 is "Alle Bereiche", so the three named groups take 1 to 3 and index 3 is
    // abrechnungszeitraum1.
    cases->setCurrentIndex(3);
    emit cases->activated(3);
    EXPECT_TRUE(shown().contains(QStringLiteral("menge1"))) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("gebaeude_ort"))) << shown().toStdString();

    page->pLeave();
    survey->pHide();
    survey->pShow();
    // Compared by text rather than index, since it is the group that has to survive hiding and
    // showing again.
    EXPECT_EQ(cases->currentText(), QStringLiteral("abrechnungszeitraum1"));
    EXPECT_FALSE(shown().contains(QStringLiteral("gebaeude_ort"))) << shown().toStdString();
    page->oGetPager()->setCurrentWidget(page->oGetTab("AdvOfficePage_Online"));
    page->grab().save(testOutputDir() + QStringLiteral("/consumption-online-tab.png"));

    // An empty file name makes the save return false, but the request is still recorded with its
    // proposed name: the chosen group, an underscore, the view "Onlineerfassung" and ".txt".
    dialogs.answerFile(QString());
    EXPECT_FALSE(frame->pSaveToFile());
    ASSERT_EQ(dialogs.fileDialogs().size(), 1);
    EXPECT_EQ(dialogs.fileDialogs().at(0).proposedName, QStringLiteral("abrechnungszeitraum1_Onlineerfassung.txt"));
    TQDXSLTContainer::SetProgramTemplates(nullptr);
    kxFree(templates);
}

TEST_F(SurveyPage, HotWaterInputsFollowTheDetermination)
{
    TQDConsumptionHeating *entry = addCarrier();
    show();
    page->oGetPager()->setCurrentWidget(page->oGetTab("AdvOfficePage_Heating"));
    QTableWidget *periods = page->oGetGrid(TFrameConsumptionSurvey::Periods);
    ASSERT_EQ(periods->rowCount(), 1);
    // The grid reports a change of current cell only when the cell really changes. Clearing it
    // first makes the selection of row 0 count even if that row was current already.
    periods->setCurrentCell(-1, -1);
    periods->setCurrentCell(0, 1);
    ASSERT_EQ(page->oSelectedCarrier(), entry);   // the period's only entry
    struct Case
    {
        int item;    // of the non-residential list
        int value;
        bool quantity, unit, summer;
    } const cases[] = {{0, 0, false, false, false}, {2, 4, true, true, false}, {3, 5, false, false, true}};
    // The position in the list and the stored value differ: item 2 stores 4 and opens the quantity
    // with its unit, item 3 stores 5 and opens the three summer months instead, and item 0 stores
    // 0 and opens neither.
    for (const Case &c : cases) {
        choose("AdvComboBoxCarrier_p_eDHWConsider", c.item);
        EXPECT_EQ(entry->GeteDHWConsider(), c.value);
        EXPECT_EQ(control<QWidget>("AdvEditCarrier_p_nQuantityDHW")->isHidden() == false, c.quantity) << c.value;
        EXPECT_EQ(control<QWidget>("Unit_AdvEditCarrier_p_nQuantityDHW")->isHidden() == false, c.unit) << c.value;
        for (const char *month : {"AdvEditCarrier_p_nJune", "AdvEditCarrier_p_nJuly", "AdvEditCarrier_p_nAugust"})
            EXPECT_EQ(control<QWidget>(month)->isHidden() == false, c.summer) << c.value;
    }
    // A stored determination 3 (the amount without its unit, which no list offers) shows the amount's field and
    // caption but not its "[kWh]".
    entry->SeteDHWConsider(3);
    // The value was set on the object and not through the combo box, so the page is told to read
    // it again.
    page->pLoadFromObject();
    EXPECT_FALSE(control<QWidget>("AdvEditCarrier_p_nQuantityDHW")->isHidden());
    EXPECT_FALSE(control<QWidget>("Label_AdvEditCarrier_p_nQuantityDHW")->isHidden());
    EXPECT_TRUE(control<QWidget>("Unit_AdvEditCarrier_p_nQuantityDHW")->isHidden());

    // The unit stays "[kWh]" whatever carrier is chosen while the quantity is given in kWh.
    auto *kWh = control<QCheckBox>("CheckBoxCarrier_p_bkWh");
    // A click toggles the box, so the next line makes sure that it ended up ticked; the unit check
    // further down depends on it.
    kWh->click();
    ASSERT_TRUE(entry->GetbkWh());
    // Index 1 is chosen next, so the list needs at least two carriers.
    ASSERT_GT(control<QComboBox>("AdvComboBoxCarrier_EnergySource")->count(), 1);
    choose("AdvComboBoxCarrier_EnergySource", 1);
    EXPECT_EQ(entry->GetaEnergySourceName(), control<QComboBox>("AdvComboBoxCarrier_EnergySource")->itemText(1));
    EXPECT_EQ(control<QLabel>("AdvLabelCarrier_Unit")->text(), QStringLiteral("[kWh]"));
    QTableWidget *carriers = page->oGetGrid(TFrameConsumptionSurvey::Carriers);
    EXPECT_EQ(carriers->item(0, 1)->text(), entry->GetaEnergySourceName());

    // The climate factor is open only while it is set by hand.
    EXPECT_FALSE(control<QWidget>("AdvEditCarrier_p_nClimateFactor")->isEnabled());
    control<QCheckBox>("CheckBoxCarrier_p_bSetClimaticFactor")->click();
    EXPECT_TRUE(control<QWidget>("AdvEditCarrier_p_nClimateFactor")->isEnabled());
}

// A post code no station serves (Potsdam's among them: the master data ship no climate factor without a
// published one): the message says what to enter and where, the carrier entry counts no heating value and
// says which factor is missing, and the factor entered by hand counts.
TEST_F(SurveyPage, APostCodeWithoutStationAsksForTheFactorAndCountsNoHeatingValue)
{
    setReferenceArea(100);
    TQDConsumptionHeating *entry = addCarrier();
    entry->SetbkWh(true);
    entry->SetnQuantityFuel(TKXCurrency(10000.0));
    // The post code is set before show(), because the message about the missing station is
    // expected right after the survey is shown.
    projectData()->SetaObjectPostCode(QStringLiteral("14467"));
    show();
    const QString posted = messages().join(QLatin1Char('\n'));
    EXPECT_TRUE(posted.contains(TQDConsumptionSurvey::kNoStation.arg(QStringLiteral("14467")))) << posted.toStdString();
    // These wordings are looked up in the message's template, which tells the user what to tick
    // and which field to fill.
    EXPECT_TRUE(TQDConsumptionSurvey::kNoStation.contains(QStringLiteral("„Klimafaktor selbst eingeben“")));
    EXPECT_TRUE(TQDConsumptionSurvey::kNoStation.contains(QStringLiteral("„Faktor zur Klimabereinigung“")));
    EXPECT_EQ(control<QLineEdit>("AdvEdit_WeatherStation")->text(), QStringLiteral("nicht gewählt!"));

    page->oGetPager()->setCurrentWidget(page->oGetTab("AdvOfficePage_Heating"));
    QTableWidget *periods = page->oGetGrid(TFrameConsumptionSurvey::Periods);
    periods->setCurrentCell(-1, -1);
    periods->setCurrentCell(0, 1);
    ASSERT_EQ(page->oSelectedCarrier(), entry);
    QTableWidget *carriers = page->oGetGrid(TFrameConsumptionSurvey::Carriers);
    // Column 6 shows the climate factor: 0,00 as long as none is known and 1,10 once it is entered
    // below. With no factor the heating value stays zero instead of being counted uncorrected.
    EXPECT_EQ(carriers->item(0, 6)->text(), QStringLiteral("0,00"));
    EXPECT_EQ(entry->GetnCharacteristicHeating(), TKXCurrency());
    auto *hint = control<QLabel>("AdvLabelCarrier_NoClimateFactor");
    EXPECT_FALSE(hint->isHidden());
    EXPECT_EQ(hint->text(), TFrameConsumptionSurvey::kNoClimateFactor.arg(QStringLiteral("01.2003"), QStringLiteral("14467")));
    auto *carrierTab = control<QWidget>("AdvOfficePage_Carriers");
    // A tab's direct parent is the tab widget's inner stack, so the loop climbs until it meets the
    // QTabWidget itself. This only brings the hint into the picture; the checks do not need it.
    for (QWidget *up = carrierTab->parentWidget(); up; up = up->parentWidget())
        if (auto *details = qobject_cast<QTabWidget *>(up)) {
            details->setCurrentWidget(carrierTab);
            break;
        }
    page->grab().save(testOutputDir() + QStringLiteral("/consumption-no-climate-factor.png"));

    // The box comes first, since the factor's field is enabled only while it is ticked. The factor
    // is typed with a decimal comma and arrives as 1.1.
    control<QCheckBox>("CheckBoxCarrier_p_bSetClimaticFactor")->click();
    typeInto("AdvEditCarrier_p_nClimateFactor", QStringLiteral("1,1"));
    EXPECT_EQ(entry->GetnClimateFactor(), TKXCurrency(1.1));
    EXPECT_TRUE(hint->isHidden());
    // 10000 kWh on 100 m² are 100 kWh/m², and times 1,1 that gives 110.
    EXPECT_EQ(entry->GetnCharacteristicHeating(), TKXCurrency(110.0));
    EXPECT_EQ(carriers->item(0, 6)->text(), QStringLiteral("1,10"));
}

TEST_F(SurveyPage, YearListReachesCurrentYearsAndSetsTheCarrierDates)
{
    TQDConsumptionHeating *entry = addCarrier();
    // The carrier entry hangs directly below its billing period, so the parent is the period whose
    // year is changed.
    auto *period = qobject_cast<TQDConsumptionPerHeating *>(entry->oParent());
    period->SetiYear(2010);
    show();
    QTableWidget *periods = page->oGetGrid(TFrameConsumptionSurvey::Periods);
    periods->setCurrentCell(-1, -1);
    periods->setCurrentCell(0, 1);
    auto *year = control<QComboBox>("AdvComboBoxPeriod_p_iYear");
    EXPECT_EQ(year->currentText(), QStringLiteral("2010"));
    EXPECT_EQ(year->itemText(0), QStringLiteral("2002"));
    // The end of the list is derived from today's date, so the expectation moves along with the
    // calendar.
    EXPECT_EQ(year->itemText(year->count() - 1), QString::number(QDate::currentDate().year() + 1));
    choose("AdvComboBoxPeriod_p_iYear", year->findText(QStringLiteral("2024")));
    EXPECT_EQ(period->GetiYear(), 2024);
    // Choosing a year for the period also sets its carrier entry to the full calendar year, and
    // the carrier grid shows the new start in column 2.
    EXPECT_EQ(entry->GetdFrom(), QDate(2024, 1, 1));
    EXPECT_EQ(entry->GetdTo(), QDate(2024, 12, 31));
    EXPECT_EQ(page->oGetGrid(TFrameConsumptionSurvey::Carriers)->item(0, 2)->text(), QStringLiteral("01.01.2024"));
}

TEST_F(SurveyPage, DeletingTheOnlyPeriodLeavesOnlyPeriodAddition)
{
    show();
    QTableWidget *periods = page->oGetGrid(TFrameConsumptionSurvey::Periods);
    ASSERT_EQ(periods->rowCount(), 0);
    // Adding a period also gives it a first carrier entry, which is why the carrier grid has one
    // row below.
    action("Abrechnungszeitraum hinzufügen", "Period")->trigger();
    ASSERT_EQ(periods->rowCount(), 1);
    EXPECT_EQ(survey->oGetHeating()->children().size(), 1);
    EXPECT_EQ(page->oGetGrid(TFrameConsumptionSurvey::Carriers)->rowCount(), 1);
    EXPECT_TRUE(action("Abrechnungszeitraum löschen", "Period")->isEnabled());
    EXPECT_TRUE(action("Neuer Abrechnungszeitraum", "Carrier")->isEnabled());

    // A refusal changes nothing.
    dialogs.answer(KXModalResult::No);
    action("Abrechnungszeitraum löschen", "Period")->trigger();
    EXPECT_EQ(periods->rowCount(), 1);
    EXPECT_EQ(survey->oGetHeating()->children().size(), 1);

    dialogs.answer(KXModalResult::Yes);
    action("Abrechnungszeitraum löschen", "Period")->trigger();
    EXPECT_EQ(periods->rowCount(), 0);
    EXPECT_TRUE(survey->oGetHeating()->children().isEmpty());
    // Once the last period is gone, the carrier menu's period actions are closed too; only adding
    // a period remains, and both selections are null.
    EXPECT_FALSE(action("Abrechnungszeitraum löschen", "Period")->isEnabled());
    EXPECT_FALSE(action("Neuer Abrechnungszeitraum", "Carrier")->isEnabled());
    EXPECT_FALSE(action("Abrechnungszeitraum löschen", "Carrier")->isEnabled());
    EXPECT_TRUE(action("Abrechnungszeitraum hinzufügen", "Period")->isEnabled());
    EXPECT_EQ(page->oSelectedPeriod(), nullptr);
    EXPECT_EQ(page->oSelectedCarrier(), nullptr);
}

TEST_F(SurveyPage, EachListAddsAndDeletesThroughItsToolBarMenu)
{
    show();
    struct Case
    {
        const char *category;
        const char *add;
        const char *remove;
        TFrameConsumptionSurvey::Grid grid;
        int menuItems;
    } const cases[] = {
        {"Area", "Gebäudefläche hinzufügen", "Gebäudefläche löschen", TFrameConsumptionSurvey::Areas, 3},
        {"SpecialZone", "Sonderzone hinzufügen", "Sonderzone löschen", TFrameConsumptionSurvey::SpecialZones, 2},
        {"Electricity", "Abrechnungszeitraum hinzufügen", "Abrechnungszeitraum löschen", TFrameConsumptionSurvey::Bills, 2},
        {"Advice", "Modernisierungsvorschlag hinzufügen", "Modernisierungsvorschlag löschen",
         TFrameConsumptionSurvey::Advices, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.category);
        // The object name is built from the category, for example AdvToolBarButton_Area. The
        // temporary text lives until the end of the full expression, which covers the search.
        auto *button = control<QToolButton>(qPrintable(QStringLiteral("AdvToolBarButton_") + QLatin1String(c.category)));
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->menu(), nullptr);
        EXPECT_EQ(button->menu()->actions().size(), c.menuItems);
        EXPECT_EQ(button->menu()->actions().at(0)->text(), QString::fromUtf8(c.add));

        QTableWidget *grid = page->oGetGrid(c.grid);
        // Rows are counted relative to this number, so the list does not have to start empty.
        const int before = grid->rowCount();
        action(c.add, c.category)->trigger();
        // With two new rows, deleting one shows that just the selected one goes and the other
        // stays.
        action(c.add, c.category)->trigger();
        ASSERT_EQ(grid->rowCount(), before + 2);
        TKXObject *added = page->oGetGridObject(grid, before + 1);
        ASSERT_NE(added, nullptr);
        // Column 1 of a new row is empty for advice and filled for the other three lists.
        EXPECT_EQ(grid->item(before + 1, 1)->text().isEmpty(), c.grid == TFrameConsumptionSurvey::Advices);

        {
            // Sets the flag to false for this block, so that the page's handling of the selection
            // is not suppressed, and restores the earlier value at the closing brace.
            const QScopedValueRollback quiet(page->bSuppressEvents, false);
            grid->setCurrentCell(before + 1, 1);
        }
        dialogs.answer(KXModalResult::Yes);
        action(c.remove, c.category)->trigger();
        EXPECT_EQ(grid->rowCount(), before + 1);
        // The removed object may no longer exist, so its address is only compared and never
        // followed.
        for (int row = 0; row < grid->rowCount(); ++row)
            EXPECT_NE(page->oGetGridObject(grid, row), added);
    }
}

TEST_F(SurveyPage, AnAreaTypedInUpdatesItsRowAndTheTotals)
{
    show();
    QTableWidget *areas = page->oGetGrid(TFrameConsumptionSurvey::Areas);
    const int before = areas->rowCount();
    action("Gebäudefläche hinzufügen", "Area")->trigger();
    ASSERT_EQ(areas->rowCount(), before + 1);
    TQDConsumptionArea *area = page->oSelectedArea();
    ASSERT_NE(area, nullptr);
    // The new area is in the last row and is already selected, so the page's field edits it
    // without a click in the grid.
    EXPECT_EQ(page->oGetGridObject(areas, areas->rowCount() - 1), area);
    area->pSetBuildingType(survey->oGetBuildingTypes()->oFindByBWZK(901));
    TQDConsumptionAreas *list = survey->oGetAreas();
    // The total is taken with the type already assigned but before the area is typed, so the
    // difference below comes from the typed value alone.
    list->pCalcComparisonValues();
    const TKXCurrency total = list->GetnA_NGF();
    typeInto("AdvEditArea_p_nA_X", QStringLiteral("150"));
    EXPECT_EQ(area->GetnA_X(), TKXCurrency(150.0));
    EXPECT_EQ(areas->item(areas->rowCount() - 1, 3)->text(), QStringLiteral("150,00"));
    EXPECT_EQ(areas->item(areas->rowCount() - 1, 4)->text(), QStringLiteral("150,00"));
    // The typed 150 is shown unchanged in columns 3 and 4 and raises the total by the same 150, so
    // this building type counts the area one to one.
    EXPECT_EQ(list->GetnA_NGF(), total + TKXCurrency(150.0));
    EXPECT_EQ(control<QLineEdit>("AdvEditAreas_p_nA_NGF")->text(),
              NameValueCodec::strFormatFixed(list->GetnA_NGF().raw(), 2));

    page->grab().save(testOutputDir() + QStringLiteral("/consumption-page.png"));
}

// The picker's window as the page opens it: what it lists, and how it closes.
struct PickerRun
{
    // Filled by pick() with the texts of grid column 1 in row order. Texts are appended, so clear
    // the list before using a run again.
    QStringList firstColumn;
    int chooseRow = -1;   // -1: leave the current row
    bool accept = false;
    QString picture;      // a file name for the window's picture
};

// Adds building types to the master data and prepares one area of 100 with type 901, so that each
// test can open the picker on a known selection.
class BuildingTypePicker : public SurveyPage
{
protected:
    void SetUp() override
    {
        SurveyPage::SetUp();
        // The four area columns are fixed at 1; the placeholders are the id, the name, the type
        // number and the reference values for electricity and heating.
        const QString type = QStringLiteral(
            "INSERT INTO TQDComparativeValue (iID, aBuildingType, iBWZK_ID, nBGF, nHNF, nNF, nNGF, nRefValueElectricity, "
            "nRefValueHeating) VALUES (?, ?, ?, 1, 1, 1, 1, ?, ?)");
        // Three types share number 5, so that a listing by category has something to count; 7
        // stands alone, and 100 lies on the boundary between the two modes.
        master->pExecute(type, {201, QStringLiteral("Kat 5 a"), 5, 10, 50});
        master->pExecute(type, {202, QStringLiteral("Kat 5 b"), 5, 11, 51});
        master->pExecute(type, {203, QStringLiteral("Kat 5 c"), 5, 12, 52});
        master->pExecute(type, {204, QStringLiteral("Kat 7"), 7, 13, 53});
        master->pExecute(type, {205, QStringLiteral("Grenze"), 100, 14, 54});
        // Reopens after the inserts, so the project is read with the new types in the master data.
        reopen();
        show();
        action("Gebäudefläche hinzufügen", "Area")->trigger();
        area = page->oSelectedArea();
        // A fatal failure in SetUp() keeps the test body from running, so the tests use area
        // without checking it.
        ASSERT_NE(area, nullptr);
        area->SetnA_X(TKXCurrency(100.0));
        area->pSetBuildingType(survey->oGetBuildingTypes()->oFindByBWZK(901));
        survey->oGetAreas()->pCalcComparisonValues();
    }
    // Opens the picker from the popup beside the area's type and closes it as the run says.
    void pick(bool byCategory, PickerRun &run)
    {
        // The picker is modal, so trigger() below returns only after it has closed. The timer is
        // therefore set first and fires inside the window's own event loop; run may be captured by
        // reference because pick() is still waiting then.
        QTimer::singleShot(0, [&run] {
            auto *form = qobject_cast<TQDFormBuildingType *>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(form->windowTitle(), QStringLiteral("Gebäudetypen"));
            QTableWidget *grid = form->oGetGrid();
            for (int row = 0; row < grid->rowCount(); ++row)
                run.firstColumn.append(grid->item(row, 1)->text());
            if (run.chooseRow >= 0)
                grid->setCurrentCell(run.chooseRow, 1);
            if (!run.picture.isEmpty())
                form->grab().save(testOutputDir() + QLatin1Char('/') + run.picture);
            if (run.accept)
                form->accept();
            else
                form->reject();
        });
        QMenu *menu = page->oGetBuildingTypeMenu();
        // Entry 0 of the popup lists the types by number and entry 1 by category.
        menu->actions().at(byCategory ? 1 : 0)->trigger();
    }

    TQDConsumptionArea *area = nullptr;
};

// By category a type appears as its number and a running count, so the three types numbered 5
// become 5.1, 5.2 and 5.3. Type 100 belongs to both listings, as 100.1 and as 100, while 5 and 7
// appear only by category and 901 only by number.
TEST_F(BuildingTypePicker, CategoriesAreNumberedAndTheBoundaryIsInBothModes)
{
    PickerRun byCategory;
    byCategory.picture = QStringLiteral("building-type-picker.png");
    pick(true, byCategory);
    const QStringList numbered = {"5.1", "5.2", "5.3", "7.1", "100.1"};
    for (const QString &text : numbered)
        EXPECT_TRUE(byCategory.firstColumn.contains(text)) << text.toStdString();
    EXPECT_FALSE(byCategory.firstColumn.contains(QStringLiteral("901.1")));
    EXPECT_LT(byCategory.firstColumn.indexOf(QStringLiteral("5.1")), byCategory.firstColumn.indexOf(QStringLiteral("7.1")));

    PickerRun byNumber;
    pick(false, byNumber);
    EXPECT_TRUE(byNumber.firstColumn.contains(QStringLiteral("100")));
    EXPECT_TRUE(byNumber.firstColumn.contains(QStringLiteral("901")));
    EXPECT_FALSE(byNumber.firstColumn.contains(QStringLiteral("5")));
    EXPECT_FALSE(byNumber.firstColumn.contains(QStringLiteral("7")));
}

TEST_F(BuildingTypePicker, OnlyAnAcceptedChoiceLinksTheType)
{
    TQDConsumptionAreas *list = survey->oGetAreas();
    const TKXCurrency heating = list->oGetBuildingType()->GetnRefValueHeating();
    PickerRun cancelled;
    // The first run is cancelled and only serves to find the row of type 902; list positions and
    // grid rows agree because one text is read per row.
    pick(false, cancelled);
    const int rowOf902 = int(cancelled.firstColumn.indexOf(QStringLiteral("902")));
    ASSERT_GE(rowOf902, 0);
    // Emptied because the next run appends to the same list.
    cancelled.firstColumn.clear();
    cancelled.chooseRow = rowOf902;
    // The row is chosen but the window rejected, so the area has to keep type 901.
    pick(false, cancelled);
    EXPECT_EQ(area->GetiBWZK_ID(), 901);

    PickerRun accepted;
    accepted.chooseRow = rowOf902;
    accepted.accept = true;
    pick(false, accepted);
    EXPECT_EQ(area->GetiBWZK_ID(), 902);
    // The comparison type of the whole list follows the accepted choice, which is seen by its
    // reference value differing from the one read at the start.
    EXPECT_NE(list->oGetBuildingType()->GetnRefValueHeating(), heating);
    QTableWidget *areas = page->oGetGrid(TFrameConsumptionSurvey::Areas);
    const int row = int(areas->rowCount()) - 1;
    EXPECT_EQ(areas->item(row, 2)->text(), QStringLiteral("B"));
}

TEST_F(BuildingTypePicker, AModeListingNoRowKeepsTheType)
{
    // Without types numbered from 100 on, the listing by number is empty.
    TQDBuldingTypeBWZKs *types = survey->oGetBuildingTypes();
    // Iterates over a copy of the list, since the loop removes children from the original.
    const QList<TKXDBObject *> all = types->children();
    for (TKXDBObject *child : all)
        if (qobject_cast<TQDBuldingTypeBWZK *>(child)->GetiBWZK_ID() >= 100 && child != area->oGetBuildingType()) {
            // Taking a child out of the list does not delete it, so that is done separately.
            types->pRemoveChild(child);
            delete child;
        }
    // The area's own type is only taken out of the list and not deleted, because the area still
    // refers to it.
    types->pRemoveChild(area->oGetBuildingType());
    PickerRun empty;
    // Accepting with no row to choose from must behave like no choice, leaving the area at type
    // 901.
    empty.accept = true;
    pick(false, empty);
    EXPECT_TRUE(empty.firstColumn.isEmpty());
    EXPECT_EQ(area->GetiBWZK_ID(), 901);
}

} // namespace
