#include "CatalogueAdapters.h"
#include "ClassRegistry.h"
#include "MasterDataFixture.h"
#include "OnScreen.h"
#include "ProgramLanguage.h"
#include "TKXBPConstructions.h"
#include "TKXBPFactory.h"
#include "TKXBPWindow.h"
#include "TransparentConstructionWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

namespace {

// A transparent construction with the program's language opened in its editor through the catalogue
// factory; the test answers the editor.
class TransparentConstructionEditor : public MasterDataFixture
{
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        registerCatalogueAdapters(ClassRegistry::instance());
        TKXBAFormObject::installModalRunner([this](PageView *form) -> int {
            if (auto *editor = dynamic_cast<TFormKXBPGuiTransparentConstruction *>(form))
                return onEditor ? onEditor(editor) : KXModalResult::Cancel;
            if (dynamic_cast<TFormKXBPGuiTransparentConstructions *>(form))
                ++listShown;
            return KXModalResult::Cancel;
        });
        catalogue = kxCreate<TKXBPFactory>(db, nullptr, language.language);
        holder = catalogue->oCreate<TKXBPBasicObject>();
        construction = catalogue->oCreate<TKXBPTransparentConstruction>(QString(), holder);
        ASSERT_NE(construction, nullptr);
        ASSERT_EQ(construction->enumerations().size(), 5);
    }
    void TearDown() override
    {
        kxFree(catalogue);
        TKXBAFormObject::installModalRunner({});
        MasterDataFixture::TearDown();
    }
    // Opens the editor and runs the step in it.
    void edit(const std::function<void(TFormKXBPGuiTransparentConstruction *)> &step)
    {
        bool shown = false;
        onEditor = [&](TFormKXBPGuiTransparentConstruction *editor) {
            shown = true;
            step(editor);
            return KXModalResult::Cancel;
        };
        catalogue->pEditTransparentConstruction(construction);
        EXPECT_TRUE(shown);
    }
    // The editor shown and active, to be worked by the hand of OnScreen.h.
    static void showOnScreen(QWidget *editor)
    {
        editor->show();
        QApplication::setActiveWindow(editor);
        onscreen::settle();
    }
    static QComboBox *combo(QWidget *editor, const char *name) { return editor->findChild<QComboBox *>(QLatin1String(name)); }
    static QLineEdit *field(QWidget *editor, const char *name) { return editor->findChild<QLineEdit *>(QLatin1String(name)); }
    static QWidget *save(QWidget *editor) { return editor->findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save")); }
    // Chooses the entry of that ordinal as the user does.
    static void choose(QWidget *editor, const char *name, int ordinal)
    {
        QComboBox *box = combo(editor, name);
        const int index = box->findData(ordinal);
        ASSERT_GE(index, 0) << name << " " << ordinal;
        box->setCurrentIndex(index);
    }
    static void chooseFrame(QWidget *editor, const QString &text)
    {
        QComboBox *box = combo(editor, "AdvComboBox_nUR");
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
    }
    static void enter(QWidget *editor, const char *name, const QString &text)
    {
        QLineEdit *edit = field(editor, name);
        edit->setText(text);
        emit edit->textEdited(text);
        emit edit->editingFinished();
    }

    ProgramLanguage language;
    std::function<int(TFormKXBPGuiTransparentConstruction *)> onEditor;
    TKXBPFactory *catalogue = nullptr;
    TKXBPBasicObject *holder = nullptr;
    TKXBPTransparentConstruction *construction = nullptr;
    int listShown = 0;
};

} // namespace

// Opening shows the page "Transparenter Aufbau" with the frame values in the German format and the stored
// frame value chosen, none where the value is not offered; "Übernehmen" is open from the start.
TEST_F(TransparentConstructionEditor, FrameChoiceOffersTheTableValuesAndSelectsTheStoredOne)
{
    struct Case
    {
        double frame;
        const char *shown;
    };
    const Case cases[] = {{2.2, "2,2"}, {7.0, "7,0"}, {2.0, ""}, {1.5, ""}};
    for (const Case &c : cases) {
        construction->SetnUR(TKXCurrency(c.frame));
        edit([&](TFormKXBPGuiTransparentConstruction *editor) {
            EXPECT_EQ(editor->windowTitle(), "Transparenter Aufbau");
            EXPECT_EQ(editor->pages()->tabText(editor->pages()->currentIndex()), "Transparenter Aufbau");
            QComboBox *frame = combo(editor, "AdvComboBox_nUR");
            QStringList offered;
            for (int i = 0; i < frame->count(); ++i)
                offered.append(frame->itemText(i));
            EXPECT_EQ(offered.join(QLatin1Char(' ')), "1,0 1,4 1,8 2,2 2,6 3,0 3,4 3,8 7,0");
            EXPECT_EQ(frame->currentText(), QString::fromUtf8(c.shown)) << c.frame;
            // Taken unchanged it can be saved as it is.
            EXPECT_TRUE(save(editor)->isEnabled());
        });
        // Opening wrote nothing.
        EXPECT_EQ(construction->GetnUR(), TKXCurrency(c.frame));
    }
}

// Glazing and frame choice look the U-value up; the choices write their ordinals.
TEST_F(TransparentConstructionEditor, GlazingAndFrameChoicesShowTheLookedUpUValue)
{
    struct Case
    {
        int glazing;
        const char *frame;
        const char *uValue;
    };
    const Case cases[] = {{0, "3,8", "5,1"}, {4, "1,4", "1,6"}, {0, "7,0", "6,1"}, {11, "1,0", "1,3"}};
    edit([&](TFormKXBPGuiTransparentConstruction *editor) {
        for (const Case &c : cases) {
            choose(editor, "AdvComboBox_eGlazing", c.glazing);
            chooseFrame(editor, QString::fromUtf8(c.frame));
            EXPECT_EQ(construction->GeteGlazing(), c.glazing);
            EXPECT_EQ(field(editor, "AdvEdit_nUValue")->text(), QString::fromUtf8(c.uValue)) << c.glazing << " " << c.frame;
            EXPECT_TRUE(save(editor)->isEnabled());
        }
    });
    EXPECT_EQ(construction->GetnUR(), TKXCurrency(1.0));
    EXPECT_EQ(construction->GetnUValue(), TKXCurrency(1.3));
}

// No sun-protection device: type and activation are closed, type and shading reset, the factor is that of
// shading kind 3; a device opens them again.
TEST_F(TransparentConstructionEditor, NoSunProtectionDeviceClosesTypeAndActivationAndResetsShading)
{
    construction->SeteSunProtection(1);
    construction->SeteTypeSolarProtection(2);
    construction->SeteShadingType(1);
    edit([&](TFormKXBPGuiTransparentConstruction *editor) {
        QComboBox *type = combo(editor, "AdvComboBox_eTypeSolarProtection");
        QComboBox *activation = combo(editor, "AdvComboBox_eControlShadingDevice");
        EXPECT_TRUE(type->isEnabled());
        EXPECT_TRUE(activation->isEnabled());
        EXPECT_EQ(field(editor, "AdvEdit_nC_TL_Vers_Sa")->text(), "0,40");

        choose(editor, "AdvComboBox_eSunProtection", 0);
        EXPECT_FALSE(type->isEnabled());
        EXPECT_FALSE(activation->isEnabled());
        EXPECT_EQ(construction->GeteTypeSolarProtection(), 0);
        EXPECT_EQ(construction->GeteShadingType(), 3);
        EXPECT_EQ(type->currentData().toInt(), 0);
        EXPECT_EQ(combo(editor, "AdvComboBox_eShadingType")->currentData().toInt(), 3);
        EXPECT_EQ(field(editor, "AdvEdit_nC_TL_Vers_Sa")->text(), "0,70");

        choose(editor, "AdvComboBox_eSunProtection", 1);
        EXPECT_TRUE(type->isEnabled());
        EXPECT_TRUE(activation->isEnabled());
        choose(editor, "AdvComboBox_eShadingType", 0);
        EXPECT_EQ(field(editor, "AdvEdit_nC_TL_Vers_Sa")->text(), "0,15");
        choose(editor, "AdvComboBox_eControlShadingDevice", 2);
        EXPECT_EQ(construction->GeteControlShadingDevice(), 2);
    });
}

// The U check box opens the U field and both g fields; the entered U-value counts once it is left.
TEST_F(TransparentConstructionEditor, EnteredUValueCountsWhileTheCheckBoxIsTicked)
{
    construction->SeteGlazing(0);
    construction->SetnUR(TKXCurrency(3.8));
    edit([&](TFormKXBPGuiTransparentConstruction *editor) {
        auto *entered = editor->findChild<QCheckBox *>(QStringLiteral("CheckBox_bUValueUserDefined"));
        const QList<QLineEdit *> fields = {field(editor, "AdvEdit_nUValue"), field(editor, "AdvEdit_nG_tot"),
                                           field(editor, "AdvEdit_nG_Perpendicular")};
        for (QLineEdit *edit : fields)
            EXPECT_FALSE(edit->isEnabled()) << edit->objectName().toStdString();
        entered->click();
        for (QLineEdit *edit : fields)
            EXPECT_TRUE(edit->isEnabled()) << edit->objectName().toStdString();
        EXPECT_TRUE(save(editor)->isEnabled());
        enter(editor, "AdvEdit_nUValue", QStringLiteral("1,3"));
        enter(editor, "AdvEdit_nG_Perpendicular", QStringLiteral("0,5"));
        editor->CheckBoxUValueExit();
        EXPECT_EQ(construction->GetnUValue(), TKXCurrency(1.3));
        EXPECT_EQ(construction->GetnG_Perpendicular(), TKXCurrency(0.5));
        EXPECT_EQ(field(editor, "AdvEdit_gValue")->text(), "0,5");

        entered->click();
        editor->CheckBoxUValueExit();
        for (QLineEdit *edit : fields)
            EXPECT_FALSE(edit->isEnabled());
        EXPECT_EQ(construction->GetnUValue(), TKXCurrency(5.1));
        EXPECT_EQ(field(editor, "AdvEdit_nUValue")->text(), "5,1");
    });
}

// Ticking a box of entered values starts the entry from the values in view, not from 0; a value typed
// before comes back when the box is ticked again. The g box alone opens the g fields, and what is typed
// there stays. Clicks and keys go to the shown window.
TEST_F(TransparentConstructionEditor, TickingABoxStartsTheEntryFromTheValuesInViewAndKeepsWhatWasTyped)
{
    construction->SeteGlazing(0);
    construction->SetnUR(TKXCurrency(3.8));
    edit([&](TFormKXBPGuiTransparentConstruction *editor) {
        showOnScreen(editor);
        auto *uEntered = editor->findChild<QCheckBox *>(QStringLiteral("CheckBox_bUValueUserDefined"));
        const QString u = field(editor, "AdvEdit_nUValue")->text();
        const QString gTotal = field(editor, "AdvEdit_nG_tot")->text();
        const QString gPerpendicular = field(editor, "AdvEdit_nG_Perpendicular")->text();
        ASSERT_EQ(u, QStringLiteral("5,1"));
        ASSERT_NE(gTotal, QStringLiteral("0"));

        ASSERT_NO_FATAL_FAILURE(onscreen::click(uEntered));
        EXPECT_EQ(field(editor, "AdvEdit_nUValue")->text(), u);
        EXPECT_EQ(field(editor, "AdvEdit_nG_tot")->text(), gTotal);
        EXPECT_EQ(field(editor, "AdvEdit_nG_Perpendicular")->text(), gPerpendicular);
        EXPECT_EQ(construction->GetnUValue(), TKXCurrency(5.1));

        ASSERT_NO_FATAL_FAILURE(onscreen::fill(field(editor, "AdvEdit_nUValue"), QStringLiteral("1,3")));
        ASSERT_NO_FATAL_FAILURE(onscreen::click(uEntered));   // the looked-up value is shown again
        EXPECT_EQ(field(editor, "AdvEdit_nUValue")->text(), u);
        ASSERT_NO_FATAL_FAILURE(onscreen::click(uEntered));   // and the typed one comes back
        EXPECT_EQ(field(editor, "AdvEdit_nUValue")->text(), QStringLiteral("1,3"));
        ASSERT_NO_FATAL_FAILURE(onscreen::click(uEntered));
        editor->hide();
    });

    construction->SetbUValueUserDefined(false);
    construction->SetbGValueUserDefined(false);
    construction->SetnG_tot(TKXCurrency());
    construction->SetnG_Perpendicular(TKXCurrency());
    edit([&](TFormKXBPGuiTransparentConstruction *editor) {
        showOnScreen(editor);
        auto *gEntered = editor->findChild<QCheckBox *>(QStringLiteral("CheckBox_bGValueUserDefined"));
        const QString gTotal = field(editor, "AdvEdit_nG_tot")->text();
        ASSERT_NO_FATAL_FAILURE(onscreen::click(gEntered));
        EXPECT_EQ(field(editor, "AdvEdit_nG_tot")->text(), gTotal);
        ASSERT_NO_FATAL_FAILURE(onscreen::fill(field(editor, "AdvEdit_nG_tot"), QStringLiteral("0,42")));
        ASSERT_NO_FATAL_FAILURE(onscreen::fill(field(editor, "AdvEdit_nG_Perpendicular"), QStringLiteral("0,55")));
        EXPECT_EQ(field(editor, "AdvEdit_nG_tot")->text(), QStringLiteral("0,42"));
        EXPECT_EQ(field(editor, "AdvEdit_gValue")->text(), QStringLiteral("0,55"));
        EXPECT_EQ(construction->GetnG_tot(), TKXCurrency(0.42));
        EXPECT_EQ(construction->GetnG_Perpendicular(), TKXCurrency(0.55));
        editor->hide();
    });
}

// Fields are written on leaving (numbers scaled by 10000), the frame factor included; "Übernehmen" writes
// the field still being edited and closes with acceptance.
TEST_F(TransparentConstructionEditor, FieldsAreWrittenOnLeavingAndByAccepting)
{
    edit([&](TFormKXBPGuiTransparentConstruction *editor) {
        EXPECT_EQ(field(editor, "AdvEdit_nF_F")->text(), "70");
        enter(editor, "AdvEdit_nF_F", QStringLiteral("65"));
        enter(editor, "AdvEdit_nK2", QStringLiteral("0,8"));
        enter(editor, "AdvEdit_aName", QStringLiteral("Fenster Süd"));
        EXPECT_EQ(construction->GetnF_F().raw(), 650000);
        EXPECT_EQ(construction->GetnK2(), TKXCurrency(0.8));
        EXPECT_EQ(construction->GetaName(), "Fenster Süd");

        // Not a number: a message, the window stays open, nothing written.
        enter(editor, "AdvEdit_nK2", QStringLiteral("viel"));
        EXPECT_TRUE(dialogs.bShown(QStringLiteral("Die Eingabe ist keine Zahl.")));
        EXPECT_EQ(construction->GetnK2(), TKXCurrency(0.8));
        editor->accept();
        EXPECT_NE(editor->result(), QDialog::Accepted);

        QLineEdit *pollution = field(editor, "AdvEdit_nK2");
        pollution->setText(QStringLiteral("0,75"));
        emit pollution->textEdited(pollution->text());
        editor->accept();
        EXPECT_EQ(editor->result(), QDialog::Accepted);
    });
    EXPECT_EQ(construction->GetnK2(), TKXCurrency(0.75));
}

// The catalogue keeps no transparent constructions: the list stays empty and its window shows.
TEST_F(TransparentConstructionEditor, CatalogueListOfTransparentConstructionsIsEmpty)
{
    auto *root = qobject_cast<TKXBPTransparentConstructions *>(catalogue->pCreateTransparentConstructions());
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->oList(), nullptr);
    root->pLoad();
    EXPECT_EQ(root->oList()->iChildCount(), 0);
    root->pShow();
    EXPECT_EQ(listShown, 1);
}
