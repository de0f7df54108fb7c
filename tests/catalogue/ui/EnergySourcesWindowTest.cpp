// The window of the master carriers on a fresh embedded master database made from the program's script,
// through a project context with the program's language, offscreen, with scripted dialogs.
#include "CatalogueWindows.h"
#include "ClassRegistry.h"
#include "FirebirdTestSupport.h"
#include "MasterDatabaseStartup.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProgramLanguage.h"
#include "RequiredChild.h"
#include "ScriptedDialogs.h"
#include "TFirebirdDatabase.h"
#include "TFormKXGuiEnergySources.h"
#include "TKXEnergySource.h"
#include "TKXEnergySources.h"
#include "TQDDBInterfaceStammdaten.h"
#include "TQDObjectFactory.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// Types like a user: key by key into the emptied field.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(edit, &erase);
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// The user moves on to another field.
void leave(QWidget *field)
{
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &out);
}

// The guarded inputs: a carrier delivered with the master database keeps these values.
const char *const kGuarded[] = {"AdvEdit_aName", "AdvComboBox_Calculation", "AdvComboBox_Category",
                                "AdvComboBox_enumTypeOfPrimaryEnergyFactor", "AdvEdit_nF_p_Total",
                                "AdvEdit_nF_p_notRenewable", "AdvEdit_nF_HS_HI", "AdvEdit_nF_U"};
const char *const kOpen[] = {"AdvEdit_nUnitPrice", "AdvEdit_nBasicPrice", "AdvEdit_aUnitI", "AdvEdit_aUnitS",
                             "AdvEdit_nHs", "AdvEdit_nHi", "AdvEdit_nF_p", "AdvEdit_nF_p_multiplied_ff_U",
                             "AdvEdit_nCostDevelopmentPercent"};

class EnergySourcesWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        PageAdapterRegistry registry;
        registerCatalogueWindowAdapters(registry);
        MasterDatabaseSettings settings;
        settings.strDatabaseName = m_folder.path(QStringLiteral("db/Halvek18599.FDB"));
        settings.strUserName = kTestUser;
        settings.bForcedWrites = false;
        db = oOpenMasterDatabase(nullptr, settings, FirebirdTestFolder::scriptFile());
        ASSERT_NE(db, nullptr);
        context = openContext();
        ASSERT_NE(context, nullptr);
        sources = carrierList(context);
        ASSERT_NE(sources, nullptr);
        adapter = qobject_cast<TKXBAEnergySources *>(
            context->pCreateAdapter(&TKXBAEnergySources::staticMetaObject, &host));
        ASSERT_NE(adapter, nullptr);
        sources->pFindAdapter({adapter});
        ASSERT_EQ(sources->oGetAdapter(), adapter);
    }
    void TearDown() override
    {
        TKXBAFormObject::installModalRunner(previous);
        kxFree(context);
        kxFree(db);
    }

    TQDObjectFactory *openContext()
    {
        ProjectContextOptions o;
        o.masterDatabase = db;
        o.language = language.language;
        auto *made = kxCreate<TQDObjectFactory>(o);
        EXPECT_FALSE(made->bSetupFailed());
        return made;
    }
    static TKXEnergySources *carrierList(TQDObjectFactory *on)
    {
        auto *list = on->oCreate<TKXEnergySources>(QString(), nullptr);
        if (list)
            list->pSetMasterDataInterface(on->catalogues().oGetMasterDataInterface());
        return list;
    }

    // Shows the list's window; the user's actions run while it is open. Answers how often it was shown.
    int show(const std::function<void(TFormKXGuiEnergySources *)> &user)
    {
        int shown = 0;
        previous = TKXBAFormObject::installModalRunner([&](PageView *view) {
            ++shown;
            auto *form = dynamic_cast<TFormKXGuiEnergySources *>(view);
            EXPECT_NE(form, nullptr);
            if (form) {
                window = form;
                user(form);
            }
            return form && form->result() == QDialog::Accepted ? KXModalResult::Ok : KXModalResult::Cancel;
        });
        sources->pShow();
        return shown;
    }

    template <class T = QWidget> T *control(const char *name) const { return requiredChild<T>(window, name); }
    QLineEdit *edit(const char *name) const { return control<QLineEdit>(name); }
    QTreeWidget *tree() const { return control<QTreeWidget>("VirtualStringTreeEnergySources"); }
    QToolButton *button(const char *name) const { return control<QToolButton>(name); }
    QString quantity() const { return control<QLabel>("Label_EnergySourceQuantity")->text(); }
    QStringList nodeTexts() const
    {
        QStringList texts;
        for (int i = 0; i < tree()->topLevelItemCount(); ++i)
            texts.append(tree()->topLevelItem(i)->text(0));
        return texts;
    }
    // Focuses the node of the carrier with that name.
    void choose(const QString &name) const
    {
        const QList<QTreeWidgetItem *> found = tree()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        tree()->setCurrentItem(found.first());
    }
    // The buttons insert, delete, save as on/off.
    std::array<bool, 3> buttons() const
    {
        return {button("AdvToolBarButton_EnergySourceInsert")->isEnabled(),
                button("AdvToolBarButton_EnergySourceDelete")->isEnabled(),
                button("AdvToolBarButton_EnergySourcePost")->isEnabled()};
    }

    // A value of the carrier with that GUID as a new project context reads it from the master database.
    QVariant stored(const QString &guid, const char *property)
    {
        TQDObjectFactory *other = openContext();
        QVariant value;
        if (TKXEnergySources *list = carrierList(other))
            for (TKXEnergySource *source : list->masterList())
                if (source->GetaGUID() == guid)
                    value = source->property(property);
        kxFree(other);
        return value;
    }
    QString column(const QString &sql, const QVariantList &parameters, const QString &name)
    {
        NameValueList lines;
        db->pReadValues(sql, lines, parameters);
        return lines.value(name);
    }
    // Marks every master carrier deleted and reads the list again: the list is empty.
    void emptyMasterList()
    {
        db->pExecute(QStringLiteral("UPDATE TKXEnergySource SET bDeleted = 'true'"));
        sources->pLoadMasterData();
        ASSERT_TRUE(sources->masterList().isEmpty());
    }

    ScriptedDialogs dialogs;
    ProgramLanguage language;
    QWidget host;
    FirebirdTestFolder m_folder;
    TFirebirdDatabase *db = nullptr;
    TQDObjectFactory *context = nullptr;
    TKXEnergySources *sources = nullptr;
    TKXBAEnergySources *adapter = nullptr;
    TFormKXGuiEnergySources *window = nullptr;
    TKXBAFormObject::ModalRunner previous;
};

} // namespace

TEST_F(EnergySourcesWindow, ListsTheMasterCarriersByNameInListOrder)
{
    QStringList names;
    for (TKXEnergySource *source : sources->masterList())
        names.append(source->GetaName());
    ASSERT_EQ(names.size(), 21);
    const TKXEnergySource *first = sources->masterList().first();
    // A project's own copy is no master carrier and is not listed.
    ASSERT_NE(sources->oGetProjectCopy(sources->masterList().at(3)), nullptr);

    EXPECT_EQ(show([&](TFormKXGuiEnergySources *form) {
                  EXPECT_EQ(form->windowTitle(), "Energieträger");
                  EXPECT_EQ(quantity(), "(21)");
                  EXPECT_EQ(nodeTexts(), names);
                  EXPECT_EQ(tree()->headerItem()->text(0), "Bezeichnung");
                  EXPECT_EQ(tree()->topLevelItem(0)->data(0, Qt::UserRole + 1).toInt(), 2);
                  // Nothing is focused yet: nothing to edit, nothing to delete.
                  EXPECT_EQ(form->oGetSelectedEnergySource(), nullptr);
                  for (const char *name : kGuarded)
                      EXPECT_FALSE(control(name)->isEnabled()) << name;
                  for (const char *name : kOpen)
                      EXPECT_FALSE(control(name)->isEnabled()) << name;
                  EXPECT_EQ(buttons(), (std::array<bool, 3>{true, false, false}));

                  choose(first->GetaName());
                  EXPECT_EQ(form->oGetSelectedEnergySource(), first);
                  EXPECT_EQ(edit("AdvEdit_aName")->text(), first->GetaName());
              }),
              1);
}

TEST_F(EnergySourcesWindow, ShowsTheFocusedCarriersValuesWithTheirDecimals)
{
    show([&](TFormKXGuiEnergySources *) {
        choose("Erdgas H");
        TKXEnergySource *gas = window->oGetSelectedEnergySource();
        ASSERT_NE(gas, nullptr);
        EXPECT_EQ(edit("AdvEdit_nF_p")->text(), "1,100");
        EXPECT_EQ(edit("AdvEdit_nF_HS_HI")->text(), "1,110");
        EXPECT_EQ(edit("AdvEdit_nF_p_notRenewable")->text(),
                  QString::number(gas->GetnF_p_notRenewable().toDouble(), 'f', 4).replace('.', ','));
        EXPECT_EQ(edit("AdvEdit_nUnitPrice")->text(),
                  QString::number(gas->GetnUnitPrice().toDouble(), 'f', 3).replace('.', ','));
        EXPECT_EQ(edit("AdvEdit_aUnitI")->text(), gas->GetaUnitI());
        EXPECT_EQ(control<QComboBox>("AdvComboBox_Category")->currentText(), "Gas");
        EXPECT_EQ(control<QComboBox>("AdvComboBox_enumTypeOfPrimaryEnergyFactor")->currentText(),
                  "Primärenergiefaktor, nicht erneuerbarer Anteil");
        // The hidden fields are there but not shown.
        for (const char *name : {"AdvEdit_aUnitS", "AdvEdit_nF_p", "AdvEdit_nF_p_multiplied_ff_U", "AdvEdit_nF_U"})
            EXPECT_TRUE(control(name)->isHidden()) << name;
        EXPECT_FALSE(control("AdvEdit_nHs")->isHidden());
    });
}

TEST_F(EnergySourcesWindow, ReadOnlyCarrierKeepsNameKindsAndFactorsButNotPricesUnitsAndEnergyContent)
{
    show([&](TFormKXGuiEnergySources *form) {
        ASSERT_NO_FATAL_FAILURE(choose("Erdgas H"));
        ASSERT_TRUE(form->oGetSelectedEnergySource()->GetbReadOnly());
        for (const char *name : kGuarded)
            EXPECT_FALSE(control(name)->isEnabled()) << name;
        for (const char *name : kOpen)
            EXPECT_TRUE(control(name)->isEnabled()) << name;
        // Insert stays, delete does not.
        EXPECT_EQ(buttons(), (std::array<bool, 3>{true, false, false}));
        // Even when asked directly, a delivered carrier is not deleted and nobody is asked.
        form->AdvToolBarButton_DeleteClick();
        EXPECT_TRUE(dialogs.shown().isEmpty());
        EXPECT_EQ(quantity(), "(21)");

        // An own carrier opens everything and can be deleted.
        form->AdvToolBarButton_InsertClick();
        for (const char *name : kGuarded)
            EXPECT_TRUE(control(name)->isEnabled()) << name;
        for (const char *name : kOpen)
            EXPECT_TRUE(control(name)->isEnabled()) << name;
        EXPECT_EQ(buttons(), (std::array<bool, 3>{true, true, false}));
    });
}

TEST_F(EnergySourcesWindow, InsertOnAnEmptyListGivesANewCarrierWithItsKindsShown)
{
    ASSERT_NO_FATAL_FAILURE(emptyMasterList());
    show([&](TFormKXGuiEnergySources *form) {
        EXPECT_EQ(quantity(), "(0)");
        EXPECT_EQ(tree()->topLevelItemCount(), 0);
        // The choices come from their enumerations, not from a first carrier the list does not have.
        auto *calculation = control<QComboBox>("AdvComboBox_Calculation");
        auto *category = control<QComboBox>("AdvComboBox_Category");
        auto *factorType = control<QComboBox>("AdvComboBox_enumTypeOfPrimaryEnergyFactor");
        EXPECT_EQ(calculation->count(), 3);
        EXPECT_EQ(category->count(), 8);
        EXPECT_EQ(factorType->count(), 3);
        EXPECT_FALSE(calculation->isEditable());

        form->AdvToolBarButton_InsertClick();
        TKXEnergySource *own = form->oGetSelectedEnergySource();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(sources->masterList(), QList<TKXEnergySource *>{own});
        EXPECT_EQ(quantity(), "(1)");
        EXPECT_EQ(nodeTexts(), QStringList{own->GetaName()});
        EXPECT_FALSE(own->GetaName().isEmpty());
        EXPECT_EQ(tree()->currentItem(), tree()->topLevelItem(0));
        EXPECT_TRUE(tree()->topLevelItem(0)->isSelected());
        EXPECT_EQ(edit("AdvEdit_aName")->text(), own->GetaName());
        EXPECT_EQ(calculation->currentText(), "Bedarf und Verbrauch");
        EXPECT_EQ(calculation->currentData().toInt(), 2);
        EXPECT_EQ(category->currentText(), "feste fossile Brennstoffe");
        EXPECT_EQ(factorType->currentText(), "Primärenergiefaktor, nicht erneuerbarer Anteil");

        // Choosing a category writes it at once, with the calculation kind the window showed.
        category->setCurrentIndex(category->findText("Biomasse"));
        emit category->activated(category->currentIndex());
        EXPECT_EQ(own->iCategory(), 7);
        ASSERT_GT(own->GetiID(), 0);
        EXPECT_EQ(column("SELECT eEnergySourceCategory, eEnergySourceCalculation FROM TKXEnergySource WHERE iID = ?",
                         {own->GetiID()}, "EENERGYSOURCECALCULATION"),
                  "2");
        EXPECT_EQ(stored(own->GetaGUID(), "eEnergySourceCategory").toInt(), 7);
    });
}

TEST_F(EnergySourcesWindow, LeftFieldsAreStoredInTheMasterDatabase)
{
    struct Case
    {
        const char *field;
        const char *typed;
        const char *property;
        QVariant expected;
    };
    const Case cases[] = {
        {"AdvEdit_nF_p_Total", "2,6", "nF_p_Total", 26000},
        {"AdvEdit_nF_p_notRenewable", "0,1234", "nF_p_notRenewable", 1234},
        {"AdvEdit_nUnitPrice", "0,085", "nUnitPrice", 850},
        {"AdvEdit_nHs", "10,4", "nHs", 104000},
        {"AdvEdit_aName", "Pellets vom Hof", "aName", QStringLiteral("Pellets vom Hof")},
        {"AdvEdit_aUnitI", "kg", "aUnitI", QStringLiteral("kg")},
    };
    QString guid;
    show([&](TFormKXGuiEnergySources *form) {
        form->AdvToolBarButton_InsertClick();
        guid = form->oGetSelectedEnergySource()->GetaGUID();
        for (const Case &c : cases) {
            typeInto(edit(c.field), QString::fromUtf8(c.typed));
            leave(edit(c.field));
        }
        EXPECT_EQ(nodeTexts().last(), "Pellets vom Hof");
    });
    for (const Case &c : cases) {
        const QVariant value = stored(guid, c.property);
        if (c.expected.typeId() == QMetaType::QString)
            EXPECT_EQ(value.toString(), c.expected.toString()) << c.field;
        else
            EXPECT_EQ(value.value<TKXCurrency>().raw(), c.expected.toLongLong()) << c.field;
    }
}

TEST_F(EnergySourcesWindow, PricesOfADeliveredCarrierAreStoredToo)
{
    QString guid;
    show([&](TFormKXGuiEnergySources *form) {
        choose("Erdgas H");
        guid = form->oGetSelectedEnergySource()->GetaGUID();
        typeInto(edit("AdvEdit_nBasicPrice"), "120,5");
        leave(edit("AdvEdit_nBasicPrice"));
    });
    EXPECT_EQ(stored(guid, "nBasicPrice").value<TKXCurrency>().raw(), 1205000);
    EXPECT_EQ(stored(guid, "bReadOnly").toBool(), true);
}

TEST_F(EnergySourcesWindow, TypingTurnsInsertAndDeleteOffUntilTheFieldIsLeft)
{
    show([&](TFormKXGuiEnergySources *form) {
        form->AdvToolBarButton_InsertClick();
        for (const char *field : {"AdvEdit_aUnitI", "AdvEdit_nHi", "AdvEdit_nF_p_Total"}) {
            EXPECT_EQ(buttons(), (std::array<bool, 3>{true, true, false})) << field;
            typeInto(edit(field), "3");
            EXPECT_EQ(buttons(), (std::array<bool, 3>{false, false, true})) << field;
            leave(edit(field));
            EXPECT_EQ(buttons(), (std::array<bool, 3>{true, true, false})) << field;
        }
        // Typed and typed back: nothing to write, but the field is left all the same.
        typeInto(edit("AdvEdit_aUnitI"), "3");
        EXPECT_EQ(buttons(), (std::array<bool, 3>{false, false, true}));
        leave(edit("AdvEdit_aUnitI"));
        EXPECT_EQ(buttons(), (std::array<bool, 3>{true, true, false}));
    });
}

TEST_F(EnergySourcesWindow, SaveAndUebernehmenWriteTheFieldBeingEdited)
{
    QString guid;
    bool accepted = false;
    show([&](TFormKXGuiEnergySources *form) {
        form->AdvToolBarButton_InsertClick();
        TKXEnergySource *own = form->oGetSelectedEnergySource();
        guid = own->GetaGUID();
        typeInto(edit("AdvEdit_nHi"), "9,8");
        button("AdvToolBarButton_EnergySourcePost")->click();
        EXPECT_EQ(own->GetnHi().raw(), 98000);
        EXPECT_EQ(buttons(), (std::array<bool, 3>{true, true, false}));

        typeInto(edit("AdvEdit_nHs"), "10,9");
        button("AdvToolBarButton_Save")->click();   // "Übernehmen"
        accepted = form->result() == QDialog::Accepted;
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(stored(guid, "nHi").value<TKXCurrency>().raw(), 98000);
    EXPECT_EQ(stored(guid, "nHs").value<TKXCurrency>().raw(), 109000);
}

TEST_F(EnergySourcesWindow, OwnCarrierIsDeletedWithItsNodeOnlyAfterYes)
{
    struct Case
    {
        int answer;
        bool gone;
    };
    for (const Case c : {Case{KXModalResult::No, false}, Case{KXModalResult::Yes, true}}) {
        dialogs.answer(c.answer);
        show([&](TFormKXGuiEnergySources *form) {
            form->AdvToolBarButton_InsertClick();
            TKXEnergySource *own = form->oGetSelectedEnergySource();
            typeInto(edit("AdvEdit_aName"), "Hackschnitzel");
            leave(edit("AdvEdit_aName"));
            const qint32 id = own->GetiID();
            ASSERT_GT(id, 0);
            const int asked = int(dialogs.shown().size());

            button("AdvToolBarButton_EnergySourceDelete")->click();
            EXPECT_EQ(int(dialogs.shown().size()), asked + 1);
            EXPECT_EQ(dialogs.last().kind, DialogKind::Question);
            EXPECT_EQ(nodeTexts().contains("Hackschnitzel"), !c.gone) << c.answer;
            EXPECT_EQ(quantity(), c.gone ? "(21)" : "(22)");
            EXPECT_EQ(column("SELECT bDeleted FROM TKXEnergySource WHERE iID = ?", {id}, "BDELETED"),
                      c.gone ? "true" : "false");
            if (c.gone) {
                EXPECT_EQ(form->oGetSelectedEnergySource(), nullptr);
                EXPECT_FALSE(edit("AdvEdit_aName")->isEnabled());
            } else {
                EXPECT_EQ(form->oGetSelectedEnergySource(), own);
            }
        });
        // The first round's own carrier stays in the list for the second.
        if (!c.gone) {
            bool deleted = false;
            dialogs.answer(KXModalResult::Yes);
            sources->pDeleteEnergySource(sources->masterList().last(), deleted);
            ASSERT_TRUE(deleted);
        }
    }
}

TEST_F(EnergySourcesWindow, RefusedWriteIsReportedAndTheStoredValueShownAgain)
{
    const QString tooLong(300, QLatin1Char('x'));
    show([&](TFormKXGuiEnergySources *form) {
        form->AdvToolBarButton_InsertClick();
        TKXEnergySource *own = form->oGetSelectedEnergySource();
        typeInto(edit("AdvEdit_aName"), "Biogas");
        leave(edit("AdvEdit_aName"));
        ASSERT_TRUE(dialogs.shown().isEmpty());

        typeInto(edit("AdvEdit_aName"), tooLong);
        leave(edit("AdvEdit_aName"));
        ASSERT_EQ(dialogs.count(DialogKind::Error), 1);
        EXPECT_EQ(dialogs.last().instruction, "Der Energieträger konnte nicht gespeichert werden.");
        EXPECT_TRUE(dialogs.last().content.contains("truncation", Qt::CaseInsensitive))
            << dialogs.last().content.toStdString();
        EXPECT_EQ(edit("AdvEdit_aName")->text(), "Biogas");
        EXPECT_EQ(own->GetaName(), "Biogas");
        EXPECT_EQ(nodeTexts().last(), "Biogas");
        EXPECT_EQ(buttons(), (std::array<bool, 3>{true, true, false}));

        // The report was answered: a later write that goes through says nothing.
        typeInto(edit("AdvEdit_nHi"), "4,2");
        leave(edit("AdvEdit_nHi"));
        EXPECT_EQ(dialogs.count(DialogKind::Error), 1);
        EXPECT_EQ(stored(own->GetaGUID(), "aName").toString(), "Biogas");
        EXPECT_EQ(stored(own->GetaGUID(), "nHi").value<TKXCurrency>().raw(), 42000);
    });
}

TEST_F(EnergySourcesWindow, OneWindowReloadedOnTheListsNotificationsButNotTheLanguages)
{
    TFormKXGuiEnergySources *first = nullptr;
    show([&](TFormKXGuiEnergySources *form) {
        first = form;
        form->show();
        choose("Strom-Mix");
        // A carrier added elsewhere appears when the list says it changed; the focused carrier stays.
        TKXEnergySource *added = sources->oAddNewEnergySource();
        EXPECT_EQ(quantity(), "(21)");
        sources->pNotifyObservers(sources, 0);
        EXPECT_EQ(quantity(), "(22)");
        EXPECT_EQ(nodeTexts().last(), added->GetaName());
        EXPECT_EQ(form->oGetSelectedEnergySource()->GetaName(), "Strom-Mix");

        sources->oAddNewEnergySource();
        adapter->OnNotify(language.language, 0);
        EXPECT_EQ(quantity(), "(22)");
        form->hide();
    });
    show([&](TFormKXGuiEnergySources *form) {
        EXPECT_EQ(form, first);
        EXPECT_EQ(quantity(), "(23)");
    });
}

TEST_F(EnergySourcesWindow, CaptionsFollowTheLanguageWithoutReloadingTheList)
{
    show([&](TFormKXGuiEnergySources *form) {
        form->show();
        struct Case
        {
            const char *control;
            const char *german;
            const char *english;
        };
        const Case cases[] = {
            {"Label_EnergySources", "Energieträger", "Energy sources"},
            {"Label_AdvEdit_nF_p_Total", "Primärenergiefaktor insgesamt", "Primary energy factor, total"},
            {"Label_AdvComboBox_Calculation", "Berechnungsgrundlage für", "Basis of calculation for"},
            {"Label_Unit_AdvEdit_nHs", "[kWh/Einheit]", "[kWh/unit]"},
            {"AdvToolBarButton_EnergySourceInsert", "Neu", "New"},
        };
        for (const Case &c : cases)
            EXPECT_EQ(control(c.control)->property("text").toString(), QString::fromUtf8(c.german)) << c.control;
        choose("Strom-Mix");
        typeInto(edit("AdvEdit_aUnitI"), "MWh");
        language.language->SetiLanguage(1);
        for (const Case &c : cases)
            EXPECT_EQ(control(c.control)->property("text").toString(), QString::fromUtf8(c.english)) << c.control;
        // The window, its tabs and its groups too.
        EXPECT_EQ(form->windowTitle(), "Energy sources");
        auto *pages = form->findChild<QTabWidget *>("AdvPageControl_EnergySource");
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->tabText(0), "General");
        EXPECT_EQ(pages->tabText(1), "Figures for the demand");
        EXPECT_EQ(form->findChild<QGroupBox *>("AdvGroupBox_Content")->title(), "Energy content");
        // The list was not reloaded: the carrier and the text being typed stay.
        EXPECT_EQ(form->oGetSelectedEnergySource()->GetaName(), "Strom-Mix");
        EXPECT_EQ(edit("AdvEdit_aUnitI")->text(), "MWh");
        form->hide();
    });
}

TEST_F(EnergySourcesWindow, RightClickFocusesTheNodeUnderThePointer)
{
    show([&](TFormKXGuiEnergySources *form) {
        form->resize(900, 600);
        form->show();
        QTreeWidgetItem *node = tree()->topLevelItem(2);
        const QPoint at = tree()->visualItemRect(node).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, tree()->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(tree()->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, tree()->viewport()->mapToGlobal(at), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tree()->viewport(), &release);
        EXPECT_EQ(tree()->currentItem(), node);
        EXPECT_TRUE(node->isSelected());
        EXPECT_EQ(form->oGetSelectedEnergySource(), sources->masterList().at(2));
        EXPECT_EQ(edit("AdvEdit_aName")->text(), sources->masterList().at(2)->GetaName());
        form->hide();
    });
}
