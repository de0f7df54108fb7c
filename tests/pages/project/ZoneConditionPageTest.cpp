/*
 * Checks the page on which a zone's conditions are edited, in both directions: what is stored in
 * the zone decides which fields are open and what they show, and what is typed, chosen or ticked
 * has to arrive in the zone. A test usually prepares the zone through its setters, calls show() to
 * load it into the page, works the widgets and then reads both sides. Values set before show() are
 * picked up by the loading. Typed text reaches the zone when the field is left, when the save
 * action runs or when the page is hidden.
 */
#include "OpenProjectFixture.h"

#include "PageBinder.h"
#include "TBAZones40Condition.h"
#include "TKXBAFormObject.h"
#include "TKXCurrency.h"
#include "TQDMonthlyValues.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>
#include <QTabWidget>

using namespace pagetest;
using namespace pagetest::user;

namespace {

// Works on one zone of the first variant. Tests that need a second zone fetch it themselves and
// hand it to show().
class ZoneConditionPage : public OpenPage<TBAZones40Condition>
{
protected:
    void SetUp() override
    {
        OpenProject::SetUp();
        // The first variant is the one the page works in (certificate mode is the current variant's).
        context->variants().oGetVariantsObject()->pSetCurrentVariant(0);
        zoneUnderTest = zone(0, 0);
        ASSERT_NE(zoneUnderTest, nullptr);
    }
    // Without an argument the zone under test is shown. The parameter hides the fixture's zone()
    // function inside this method.
    TFrameZones40Condition *show(TQDZone *zone = nullptr) { return showSelected(zone ? zone : zoneUnderTest); }
    // Looks the tab up by its caption, so its position does not matter. The result is the tab's
    // own visible flag, not whether it is the current tab, and it is false when no tab has the
    // caption.
    bool groundTabShown() const
    {
        QTabWidget *pager = page->oGetPager();
        for (int i = 0; i < pager->count(); ++i)
            if (pager->tabText(i) == "unterer Gebäudeabschluss")
                return pager->isTabVisible(i);
        return false;
    }

    // Belongs to the open project and is set anew by SetUp for each test.
    TQDZone *zoneUnderTest = nullptr;
};

} // namespace

TEST_F(ZoneConditionPage, TheConstructionTypeDecidesTheCapacityFieldAndResidentialZonesAreNotOfferedType2)
{
    ASSERT_NE(show(), nullptr);
    EXPECT_EQ(edit("AdvEditaBezeichnung")->text(), zoneUnderTest->GetaName());
    QComboBox *type = combo("AdvComboBox_enumCalculateC_wirk");
    EXPECT_GE(type->findData(2), 0);
    // With type 0 the capacity is the user's own entry: the field is open and its unit is for the
    // whole zone, Wh/K.
    choose(type, 0);
    EXPECT_EQ(int(zoneUnderTest->GeteCalculateCWirk()), 0);
    EXPECT_TRUE(edit("AdvEdit_nCalculateC_wirk")->isEnabled());
    EXPECT_EQ(field<QLabel>("Label_EinheitCWirk")->text(), "[Wh/K]");
    for (int other : {1, 2, 3}) {
        choose(type, other);
        EXPECT_FALSE(edit("AdvEdit_nCalculateC_wirk")->isEnabled()) << other;
        EXPECT_EQ(field<QLabel>("Label_EinheitCWirk")->text(), "[Wh/m²K]") << other;
        // For the other types the zone supplies the figure, per square metre, and the field just
        // shows it. QString::number writes a decimal point whatever the locale, so it is exchanged
        // for the comma the page uses: 50 becomes "50,00".
        EXPECT_EQ(edit("AdvEdit_nCalculateC_wirk")->text(), QString::number(zoneUnderTest->GetnCWirk(), 'f', 2).replace('.', ','));
    }

    TQDZone *residential = zone(0, 1);
    // The flag is set before the zone is shown, because the list of types depends on the zone
    // being loaded.
    residential->SetbIsResidental(true);
    show(residential);
    EXPECT_EQ(combo("AdvComboBox_enumCalculateC_wirk")->findData(2), -1);
    // Type 1 must still be there, which shows that the list was shortened and not just empty.
    EXPECT_GE(combo("AdvComboBox_enumCalculateC_wirk")->findData(1), 0);
}

TEST_F(ZoneConditionPage, ThermalBridgeModes5And6AreNeverOfferedAndMode4EnablesDeltaU)
{
    show();
    QComboBox *bridges = combo("AdvComboBox_enumModeThermalBridge");
    // findData gives -1 for a value that no entry carries.
    EXPECT_EQ(bridges->findData(5), -1);
    EXPECT_EQ(bridges->findData(6), -1);
    for (int mode : {0, 1, 2, 3, 4}) {
        choose(bridges, mode);
        EXPECT_EQ(int(zoneUnderTest->GeteModeThermalBridge()), mode);
        // The number beside the list is an entry of its own in mode 4. In modes 0 to 3 the field
        // has to be closed.
        EXPECT_EQ(edit("AdvEdit_nModeThermalBridge")->isEnabled(), mode == 4) << mode;
    }
}

TEST_F(ZoneConditionPage, TheLowerClosureTabShowsExactlyWhileTheZoneIsCooledOrItsFxBoxIsClear)
{
    // The first three members are what is entered on the page, the last is whether the tab is
    // expected afterwards.
    struct Case
    {
        int statics;
        int air;
        bool fx;
        bool shown;
    };
    // The tab is expected if either list stands at 3 or the box is clear. The last case shows that
    // air conditioning 2 with the box ticked is not enough. The pair 0 and 0 is left out because
    // it disables the box.
    const Case cases[] = {
        {1, 0, true, false}, {1, 0, false, true}, {3, 0, true, true}, {0, 3, true, true}, {0, 2, true, false},
    };
    for (const Case &c : cases) {
        // The zone starts with the opposite of the wanted value, so that the single click below
        // ends exactly at c.fx and has to write it.
        zoneUnderTest->SetbEnableFxCalculation(!c.fx);
        show();
        choose(combo("AdvComboBox_enumConditioningByStaticSystems"), c.statics);
        choose(combo("AdvComboBox_enumAirConditioning"), c.air);
        QCheckBox *fx = box("CheckBox_bEnableFxCalculation");
        // A click on a disabled check box does nothing in Qt, so the box has to be open before it
        // is used.
        ASSERT_TRUE(fx->isEnabled());
        fx->click();
        EXPECT_EQ(zoneUnderTest->GetbEnableFxCalculation(), c.fx);
        EXPECT_EQ(groundTabShown(), c.shown) << c.statics << ' ' << c.air << ' ' << c.fx;
    }
}

TEST_F(ZoneConditionPage, NoStaticConditioningWithoutAirConditioningMakesAnUnconditionedZone)
{
    zoneUnderTest->SetbEnableFxCalculation(true);
    show();
    // Air conditioning goes to 0 first while static conditioning stays on, so the state changes at
    // one step, the later choice of 0.
    choose(combo("AdvComboBox_enumAirConditioning"), 0);
    choose(combo("AdvComboBox_enumConditioningByStaticSystems"), 1);
    EXPECT_FALSE(combo("AdvComboBox_enumTypeUnconditionedZone")->isEnabled());
    EXPECT_TRUE(box("CheckBox_bEnableFxCalculation")->isChecked());

    choose(combo("AdvComboBox_enumConditioningByStaticSystems"), 0);
    EXPECT_TRUE(combo("AdvComboBox_enumTypeUnconditionedZone")->isEnabled());
    // An unconditioned zone closes the box and also clears it, although it was ticked a moment
    // before.
    EXPECT_FALSE(box("CheckBox_bEnableFxCalculation")->isEnabled());
    EXPECT_FALSE(box("CheckBox_bEnableFxCalculation")->isChecked());
}

TEST_F(ZoneConditionPage, AGrossVolumeWithoutExactNetVolumeGivesEightyPercentNetVolume)
{
    zoneUnderTest->SetbExactNettoVolume(false);
    show();
    // While the net volume is derived from the gross volume, its field is closed to the user.
    EXPECT_FALSE(edit("AdvEdit_nV")->isEnabled());
    typeInto(edit("AdvEdit_nV_e"), "100");
    leave(edit("AdvEdit_nV_e"));
    EXPECT_EQ(zoneUnderTest->GetnV_e(), TKXCurrency(100.0));
    // The net volume is 80 percent of the gross volume: 100 × 0,8 = 80.
    EXPECT_EQ(zoneUnderTest->GetnV(), TKXCurrency(80.0));
    EXPECT_EQ(edit("AdvEdit_nV")->text(), "80,00");

    // With an exact net volume the two are entered each on its own.
    box("CheckBox_bExactNettoVolume")->click();
    EXPECT_TRUE(zoneUnderTest->GetbExactNettoVolume());
    EXPECT_TRUE(edit("AdvEdit_nV")->isEnabled());
    typeInto(edit("AdvEdit_nV_e"), "200");
    leave(edit("AdvEdit_nV_e"));
    // Derived, 200 would have given 160. The net volume stays at 80 because it now counts as
    // entered by hand.
    EXPECT_EQ(zoneUnderTest->GetnV(), TKXCurrency(80.0));
}

TEST_F(ZoneConditionPage, TheCalculatorsResultsShowInTheirFieldsTheNetVolumeToo)
{
    zoneUnderTest->SetbExactNettoVolume(true);
    // Each calculator window gets one value row; it is accepted unless the test closes it.
    double entered = 0.0;
    bool accepting = true;
    // Takes the place of showing the calculator modally, so no window waits for a user. The lambda
    // holds references to entered and accepting, which lets the test steer each run but ties the
    // runner to this test's lifetime.
    const auto previous = TKXBAFormObject::installModalRunner([&](PageView *view) {
        auto *form = dynamic_cast<CalculatorWindow *>(view);
        // EXPECT is used because ASSERT returns without a value and so cannot stand in a lambda
        // that returns a result. The null check below does the leaving instead.
        EXPECT_NE(form, nullptr);
        if (!form)
            return KXModalResult::Cancel;
        // The inserted row becomes the current one, so the value set next goes into it.
        form->OnInsert();
        qobject_cast<TKXBusinessObject *>(form->oGetCurrentRow())->setProperty("nSize1", QVariant::fromValue(TKXCurrency(entered)));
        // The row is already filled in at this point, so a cancelled run still leaves its entry in
        // the calculator.
        if (!accepting)
            return KXModalResult::Cancel;
        form->accept();
        return KXModalResult::Ok;
    });
    show();
    // Calls click by name through the meta-object, so the test needs no knowledge of the button's
    // class.
    const auto click = [this](const char *name) {
        field<QWidget>(QLatin1String(name))->metaObject()->invokeMethod(field<QWidget>(QLatin1String(name)), "click");
    };
    entered = 123.0;
    click("SpeedButton_AreaCalculatorWindow");
    EXPECT_EQ(edit("AdvEdit_nA_NGF")->text(), "123,00");
    // Besides the area the zone keeps the formula it came from, here the one row in brackets.
    EXPECT_EQ(zoneUnderTest->Geta_A_NGF_Formula(), "(123)");
    entered = 410.0;
    click("SpeedButton_NettoVolumeCalculator");
    EXPECT_EQ(edit("AdvEdit_nV")->text(), "410,00");
    EXPECT_EQ(zoneUnderTest->GetnV(), TKXCurrency(410.0));
    // A calculator closed without accepting changes nothing.
    accepting = false;
    entered = 999.0;
    click("SpeedButton_BruttoVolumeCalculator");
    EXPECT_EQ(zoneUnderTest->GetnV(), TKXCurrency(410.0));
    EXPECT_NE(zoneUnderTest->GetnV_e(), TKXCurrency(999.0));
    // The gross calculator accepted: its total is the gross volume, and the field shows it.
    accepting = true;
    entered = 500.0;
    click("SpeedButton_BruttoVolumeCalculator");
    // The total is 999 + 500 = 1499: the row entered in the cancelled run is still in the
    // calculator and counts once a later run is accepted.
    EXPECT_EQ(zoneUnderTest->GetnV_e(), TKXCurrency(1499.0));
    EXPECT_EQ(edit("AdvEdit_nV_e")->text(), "1499,00");
    // The former runner has to be put back, since this one refers to locals that end with the
    // test. The checks above do not leave the test when they fail, so this line is reached.
    TKXBAFormObject::installModalRunner(previous);
}

TEST_F(ZoneConditionPage, CertificateModeFixesTheOperationModesAndKeepsTheStoredHolidayFlag)
{
    zoneUnderTest->SeteOperationMode(KXEnums::QDOperationMode::SwitchOff);
    zoneUnderTest->SeteOperationModeNonOperatingTimes(KXEnums::QDOperationModeNonOperatingTimes::Continuous);
    zoneUnderTest->SetbIndividualHolidays(true);
    auto *variant = qobject_cast<TQDVariant *>(this->variant(0));
    // Certificate mode is switched off before the zone is shown, so the page first shows what the
    // zone itself holds: 2 for the operating times and 0 for the others.
    variant->SetbCertificationMode(false);
    show();
    QComboBox *operating = combo("AdvComboBox_enumOperationModeHeatingOperatingTimes");
    QComboBox *nonOperating = combo("AdvComboBox_enumOperationModeHeatingNonOperatingTimes");
    QCheckBox *holidays = box("CheckBox_bIndividualHolidays");
    EXPECT_EQ(operating->currentData().toInt(), 2);
    EXPECT_EQ(nonOperating->currentData().toInt(), 0);
    EXPECT_TRUE(holidays->isChecked());
    EXPECT_TRUE(edit("DBAdvEdit_nTheta_zul_Jan")->isEnabled());

    variant->SetbCertificationMode(true);
    // The switch is made on the variant and the page is not loaded again by hand, so it has to
    // follow the change by itself.
    EXPECT_EQ(operating->currentData().toInt(), 1);
    EXPECT_EQ(nonOperating->currentData().toInt(), 1);
    EXPECT_FALSE(operating->isEnabled());
    EXPECT_FALSE(nonOperating->isEnabled());
    EXPECT_FALSE(holidays->isEnabled());
    EXPECT_FALSE(holidays->isChecked());
    EXPECT_FALSE(edit("DBAdvEdit_nTheta_zul_Jan")->isEnabled());
    // The cleared box is display only. The stored flag stays set, which is what lets the tick
    // return when the mode is switched off.
    EXPECT_TRUE(zoneUnderTest->GetbIndividualHolidays());

    variant->SetbCertificationMode(false);
    EXPECT_EQ(operating->currentData().toInt(), 2);
    EXPECT_EQ(nonOperating->currentData().toInt(), 0);
    EXPECT_TRUE(operating->isEnabled());
    EXPECT_TRUE(holidays->isChecked());
    EXPECT_TRUE(edit("DBAdvEdit_nTheta_zul_Jan")->isEnabled());

    // A hall of more than 4 m room height shows the shut-down the certificate counts with, and set-back once a
    // larger floor area is typed on the page (600 m³ over 200 m²: 3 m).
    zoneUnderTest->SetnA_NGF(TKXCurrency(100.0));
    zoneUnderTest->SetnV(TKXCurrency(600.0));
    // The stored mode shows as 0, which is neither of the values certificate mode can show here,
    // so a 2 or a 1 below cannot come from the zone itself.
    zoneUnderTest->SeteOperationMode(KXEnums::QDOperationMode::Continuous);
    variant->SetbCertificationMode(true);
    // 600 m³ over 100 m² is 6 m, above the limit of 4 m, so both lists show 2.
    EXPECT_EQ(operating->currentData().toInt(), 2);
    EXPECT_EQ(nonOperating->currentData().toInt(), 2);
    typeInto(edit("AdvEdit_nA_NGF"), "200");
    leave(edit("AdvEdit_nA_NGF"));
    EXPECT_EQ(zoneUnderTest->GetnA_NGF(), TKXCurrency(200.0));
    // The lists have to change as soon as the area is left, with the mode still on.
    EXPECT_EQ(operating->currentData().toInt(), 1);
    EXPECT_EQ(nonOperating->currentData().toInt(), 1);
    variant->SetbCertificationMode(false);
    // Throughout all this the zone's own mode was not overwritten.
    EXPECT_EQ(operating->currentData().toInt(), 0);
}

TEST_F(ZoneConditionPage, IndividualHolidaysAreWrittenIntoTheZonesMonthlyValues)
{
    zoneUnderTest->SetbIndividualHolidays(false);
    show();
    // The monthly fields are closed until the zone has its own holidays.
    EXPECT_FALSE(edit("DBAdvEdit_nTheta_zul_Mrz")->isEnabled());
    box("CheckBox_bIndividualHolidays")->click();
    EXPECT_TRUE(zoneUnderTest->GetbIndividualHolidays());
    ASSERT_TRUE(edit("DBAdvEdit_nTheta_zul_Mrz")->isEnabled());
    typeInto(edit("DBAdvEdit_nTheta_zul_Mrz"), "3,5");
    leave(edit("DBAdvEdit_nTheta_zul_Mrz"));
    EXPECT_EQ(zoneUnderTest->GetoIndividualHolidays()->GetnMar(), TKXCurrency(3.5));
    EXPECT_EQ(edit("DBAdvEdit_nTheta_zul_Mrz")->text(), "3,5");
    // The field keeps the text as typed, while the zone's text form of the monthly values writes
    // two decimals, so the same number is "3,5" there and "3,50" here.
    EXPECT_TRUE(zoneUnderTest->GetaIndividualHolidays_MonthlyValues().contains("3,50"));
}

TEST_F(ZoneConditionPage, TheEdgeInsulationsOrientationDecidesWhichEditsAreOpen)
{
    zoneUnderTest->SetbFloorToGround(true);
    // The orientation is open only with edge insulation, and that in turn needs the floor on
    // ground.
    zoneUnderTest->SetbAdditionalEdgeInsulation(true);
    show();
    QComboBox *orientation = combo("AdvComboBox_enumGroundEdgeInsulationOrientation");
    ASSERT_TRUE(orientation->isEnabled());
    // Runs through at least three entries. If the list offers fewer, the missing one is added
    // inside the loop, so the case in which both directions are open is covered too.
    for (int item = 0; item < std::max(3, orientation->count()); ++item) {
        if (item >= orientation->count())
            orientation->addItem(QStringLiteral("beide"), item);
        orientation->setCurrentIndex(item);
        // Sent by hand, because setCurrentIndex does not emit activated and the page would not
        // react.
        emit orientation->activated(item);
        for (const char *name : {"AdvEdit_ndn_horizontal", "AdvEdit_nDn2_horizontal", "AdvEdit_nRn_horizontal"})
            EXPECT_EQ(edit(name)->isEnabled(), item != 1) << name << ' ' << item;
        for (const char *name : {"AdvEdit_ndn_vertical", "AdvEdit_nDn2_vertical", "AdvEdit_nRn_vertical"})
            EXPECT_EQ(edit(name)->isEnabled(), item != 0) << name << ' ' << item;
    }
    // Without edge insulation the orientation is closed, and so are all six.
    box("CheckBox_bAdditionalEdgeInsulation")->click();
    EXPECT_FALSE(orientation->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_ndn_horizontal")->isEnabled());
    EXPECT_FALSE(edit("AdvEdit_ndn_vertical")->isEnabled());
}

TEST_F(ZoneConditionPage, AnUntickedKindOfLowerClosureShowsZerosAndTickingItShowsWhatTheZoneHolds)
{
    zoneUnderTest->SetbFloorToGround(true);
    zoneUnderTest->SetbFloorToGround_HasNoPerimeter(false);
    zoneUnderTest->SetnP_FloorToGround(TKXCurrency(42.5));
    zoneUnderTest->SetbElevatedFloor(false);
    zoneUnderTest->SetnUw(TKXCurrency(0.35));
    show();
    EXPECT_EQ(edit("AdvEdit_nP_FloorToGround")->text(), "42,50");
    EXPECT_TRUE(edit("AdvEdit_nP_FloorToGround")->isEnabled());
    // The elevated floor is not ticked: its fields show 0 and are closed, whatever the zone holds.
    EXPECT_EQ(edit("AdvEdit_nUw")->text(), "0");
    EXPECT_FALSE(edit("AdvEdit_nUw")->isEnabled());
    EXPECT_FALSE(box("CheckBox_bElevatedFloor_HasNoPerimeter")->isEnabled());

    // Ticked, it shows the zone's own values again: what the calculation goes on with.
    box("CheckBox_bElevatedFloor")->click();
    EXPECT_TRUE(zoneUnderTest->GetbElevatedFloor());
    EXPECT_EQ(edit("AdvEdit_nUw")->text(), "0,350");
    EXPECT_TRUE(edit("AdvEdit_nUw")->isEnabled());
    EXPECT_TRUE(box("CheckBox_bElevatedFloor_HasNoPerimeter")->isEnabled());

    // Unticking the floor on ground: the zone gives up its values, the fields show 0 and close.
    box("CheckBox_bFloorToGround")->click();
    EXPECT_FALSE(zoneUnderTest->GetbFloorToGround());
    EXPECT_EQ(edit("AdvEdit_nP_FloorToGround")->text(), "0");
    EXPECT_FALSE(edit("AdvEdit_nP_FloorToGround")->isEnabled());
    EXPECT_FALSE(box("CheckBox_bAdditionalEdgeInsulation")->isEnabled());
    EXPECT_FALSE(combo("AdvComboBox_enumGroundEdgeInsulationOrientation")->isEnabled());

    box("CheckBox_bFloorToGround")->click();
    EXPECT_TRUE(edit("AdvEdit_nP_FloorToGround")->isEnabled());
    // Unticking dropped the old perimeter, so a new one is set on the zone directly. The page
    // learns of it with the next click.
    zoneUnderTest->SetnP_FloorToGround(TKXCurrency(17.0));
    box("CheckBox_bFloorToGround_HasNoPerimeter")->click();
    EXPECT_TRUE(zoneUnderTest->GetbFloorToGround_HasNoPerimeter());
    EXPECT_FALSE(edit("AdvEdit_nP_FloorToGround")->isEnabled());
    // This box closes the perimeter field but leaves its value readable, unlike unticking the
    // whole kind of floor, which shows 0. The field for nw opens instead.
    EXPECT_EQ(edit("AdvEdit_nP_FloorToGround")->text(), "17,00");
    EXPECT_TRUE(edit("AdvEdit_nw_FloorToGround")->isEnabled());
}

TEST_F(ZoneConditionPage, TypingEnablesSpeichernLeavingDisablesItAndSavingWritesTheZone)
{
    show();
    QAction *post = page->oGetPostAction();
    EXPECT_EQ(post->objectName(), "Action_ZonePost");
    EXPECT_EQ(post->text(), "Speichern");
    EXPECT_FALSE(post->isEnabled());
    typeInto(edit("AdvEdit_nA_NGF"), "250");
    // The action reports text that has not reached the zone yet, so the first keystrokes already
    // enable it.
    EXPECT_TRUE(post->isEnabled());
    EXPECT_TRUE(page->findChild<QAction *>("mnItemPost")->isEnabled());
    leave(edit("AdvEdit_nA_NGF"));
    EXPECT_FALSE(post->isEnabled());
    // Leaving the field has written the value, so nothing is pending and the action closes again.
    EXPECT_EQ(zoneUnderTest->GetnA_NGF(), TKXCurrency(250.0));

    typeInto(edit("AdvEdit_nh_G"), "3,2");
    ASSERT_TRUE(post->isEnabled());
    // The field has not been left this time: saving has to fetch the pending text itself before it
    // stores the zone.
    post->trigger();
    EXPECT_FALSE(post->isEnabled());
    EXPECT_EQ(zoneUnderTest->GetnH_G(), TKXCurrency(3.2));
    EXPECT_FALSE(zoneUnderTest->bModified());
}

TEST_F(ZoneConditionPage, TabbingThroughEveryFieldLeavesTheZoneAsStored)
{
    zoneUnderTest->SetbFloorToGround(true);
    zoneUnderTest->SetbIndividualHolidays(true);
    // This value and the next have more decimals than their fields show. Writing the displayed
    // text back would cut 333,3333 to 333,33, and the comparison below would notice.
    zoneUnderTest->SetnCWirk(47.123f);
    zoneUnderTest->SetnV_e(TKXCurrency(333.3333));
    // Saved first, so that the modified flag starts clear and any later write shows up in it.
    zoneUnderTest->pSave();
    ASSERT_FALSE(zoneUnderTest->bModified());
    // Records each property by name before the page is shown, so a changed value is found without
    // listing the fields here.
    QHash<QString, QVariant> before;
    const QMetaObject *meta = zoneUnderTest->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i)
        before.insert(meta->property(i).name(), meta->property(i).read(zoneUnderTest));
    const QString holidays = zoneUnderTest->GetaIndividualHolidays_MonthlyValues();

    show();
    for (QLineEdit *field : page->findChildren<QLineEdit *>()) {
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(field, &in);
        leave(field);
    }
    EXPECT_FALSE(zoneUnderTest->bModified());
    // Hiding the page runs its own leave, a second occasion on which values could be written back.
    tree(0)->pHideSelected();

    EXPECT_FALSE(zoneUnderTest->bModified());
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        // For a pointer a comparison would cover just the address, not what the object holds. The
        // monthly values are therefore compared as text after the loop.
        if (p.typeId() == QMetaType::QObjectStar || QByteArray(p.typeName()).endsWith('*'))
            continue;
        EXPECT_EQ(p.read(zoneUnderTest), before.value(p.name())) << p.name();
    }
    EXPECT_EQ(zoneUnderTest->GetaIndividualHolidays_MonthlyValues(), holidays);
}

TEST_F(ZoneConditionPage, LeavingThePageWritesTheName)
{
    show();
    QLineEdit *name = edit("AdvEditaBezeichnung");
    name->setText("Büro Nord");   // set without the binder seeing it: the page's leave writes it all the same
    tree(0)->pHideSelected();
    // The new name has to reach the zone, and the tree node as well, without a separate refresh.
    EXPECT_EQ(zoneUnderTest->GetaName(), "Büro Nord");
    EXPECT_EQ(nodeOf(0, zoneUnderTest)->text(0), "Büro Nord");
}

TEST_F(ZoneConditionPage, EveryFieldOfItsTabsIsNamedByTheCaptionBesideIt)
{
    ASSERT_NE(show(), nullptr);
    // The lower closure's tab is built by its own piece, shared with the residential building's page.
    EXPECT_EQ(unnamedFields(nullptr, {widget("AdvOfficePage_Ground")}).join(u'\n').toStdString(), "");
}
