/*
 * Drives two project pages through their real widgets and checks that the model and the widgets
 * agree: the tab pager of the variants and the modal contact dialog. Each test gets its own
 * context, and an adapter is made on a bare host widget before the model object that is to use it.
 * Variant tests act on the tab bar and the model in turn. Contact tests first install a runner
 * that stands in for the modal loop, then call pShow(), which runs it. Dialog answers are given
 * before the call that asks.
 */
#include "ClassRegistry.h"
#include "MessageDialogs.h"
#include "ModelClasses.h"
#include "ScriptedDialogs.h"
#include "TBAContact.h"
#include "TBAVariants.h"
#include "TFormContact.h"
#include "TFrameQDVariants.h"
#include "TKXBAFormObject.h"
#include "TQDContact.h"
#include "TQDObjectFactory.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Types like a user: key by key, so the page sees an edit of the user.
void typeInto(QLineEdit *edit, const QString &text)
{
    // Selecting all first makes the first key replace the old text instead of adding to it.
    edit->setFocus();
    edit->selectAll();
    for (const QChar c : text) {
        // QLineEdit inserts the text carried by the event, so key code 0 is enough.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

class ProjectPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerModelClasses(ClassRegistry::instance());
        host.resize(400, 300);
        context = kxCreate<TQDObjectFactory>(ProjectContextOptions{});
        // After a fatal failure here gtest skips the test body but still runs TearDown().
        ASSERT_FALSE(context->bSetupFailed());
    }
    // Runs before the members are destroyed, so the context goes while the host widget of its
    // adapters still exists.
    void TearDown() override { kxFree(context); }

    ScriptedDialogs dialogs;
    QWidget host;
    TQDObjectFactory *context = nullptr;
};

} // namespace

TEST_F(ProjectPages, TheVariantPagerHasAnActiveTabPerNewVariantAndATabChoiceMakesItsVariantCurrent)
{
    auto *adapter = qobject_cast<TBAVariants *>(context->pCreateAdapter(&TBAVariants::staticMetaObject, &host));
    ASSERT_NE(adapter, nullptr);
    auto *variants = context->oCreate<TQDVariants>();
    // The adapter was made first; the variants object created after it must have found it without
    // being told.
    ASSERT_EQ(variants->oGetAdapter(), adapter);
    auto *first = context->oCreate<TQDVariant>(QString(), variants);
    first->SetaName("Bestand");
    ASSERT_NE(adapter->oGetPager(), nullptr);
    QTabWidget *pager = adapter->oGetPager()->oGetPager();
    EXPECT_EQ(pager->count(), 1);
    EXPECT_EQ(pager->tabText(0), "Bestand");

    // Unlike the variant made directly above, one made by pNewVariant() also becomes current,
    // together with its tab.
    auto *second = context->variants().pNewVariant(nullptr);
    ASSERT_NE(second, nullptr);
    second->SetaName("Sanierung");
    EXPECT_EQ(pager->count(), 2);
    EXPECT_EQ(pager->currentIndex(), 1);
    EXPECT_EQ(pager->tabText(1), "Sanierung");
    EXPECT_EQ(context->oGetCurrentVariant(), second);

    pager->tabBar()->setCurrentIndex(0);   // what a click on the tab does
    EXPECT_EQ(variants->iGetCurrentIndex(), 0);
    EXPECT_EQ(context->oGetCurrentVariant(), first);

    // Deleting the current first variant leaves one tab, and the former second variant current.
    dialogs.answer(KXModalResult::Yes);
    // No variant is passed: the current one goes, which is "Bestand" since the tab choice.
    // "Sanierung" then moves from index 1 to 0.
    EXPECT_TRUE(context->variants().pDeleteVariant());
    EXPECT_EQ(pager->count(), 1);
    EXPECT_EQ(pager->tabText(0), "Sanierung");
    EXPECT_EQ(context->oGetCurrentVariant(), second);
    EXPECT_EQ(variants->iGetCurrentIndex(), 0);
}

TEST_F(ProjectPages, TheVariantPagerTakesThePaletteOfEachStyle)
{
    auto *adapter = qobject_cast<TBAVariants *>(context->pCreateAdapter(&TBAVariants::staticMetaObject, &host));
    auto *variants = context->oCreate<TQDVariants>();
    context->oCreate<TQDVariant>(QString(), variants);
    QTabWidget *pager = adapter->oGetPager()->oGetPager();
    QList<QRgb> highlights;
    for (quint8 style = 0; style <= 6; ++style) {
        context->SetiStyle(style);
        highlights.append(pager->palette().color(QPalette::Highlight).rgb());
    }
    // A set drops duplicates, so size 7 means that the styles 0 to 6 give seven different
    // highlight colours.
    EXPECT_EQ(QSet<QRgb>(highlights.begin(), highlights.end()).size(), 7);
    context->SetiStyle(9);   // no such style: the look stays
    EXPECT_EQ(pager->palette().color(QPalette::Highlight).rgb(), highlights.last());
}

class ContactForm : public ProjectPages
{
protected:
    void SetUp() override
    {
        // The base must run first, as it creates the context that makes the adapter.
        ProjectPages::SetUp();
        adapter = context->pCreateAdapter(&TBAContact::staticMetaObject, &host);
        ASSERT_NE(adapter, nullptr);
    }
    void TearDown() override
    {
        // The installed runner captures this fixture, so it must be taken out before the fixture
        // goes.
        TKXBAFormObject::installModalRunner(previous);
        ProjectPages::TearDown();
    }
    // Runs the dialog: the user types into the named edits and accepts.
    void userTypes(QMap<QString, QString> texts, const QString &description)
    {
        // Only installs the runner; it runs later, inside pShow(). Texts and description are
        // therefore captured by value, as the arguments are gone by then.
        previous = TKXBAFormObject::installModalRunner([this, texts, description](PageView *view) {
            auto *form = dynamic_cast<TFormContact *>(view);
            EXPECT_NE(form, nullptr);
            ++runs;
            // Read before any typing, so these hold what the form loaded from the contact.
            shownName = form->findChild<QLineEdit *>("AdvEdit_aName")->text();
            shownCity = form->findChild<QLineEdit *>("AdvEdit_aCity")->text();
            // QMap iterates by key, so the edits are filled in the order of their names, not in
            // the order listed by the test.
            for (auto it = texts.begin(); it != texts.end(); ++it)
                typeInto(form->findChild<QLineEdit *>(it.key()), it.value());
            if (!description.isEmpty())
                form->findChild<QPlainTextEdit *>("Memo_aDescription")->setPlainText(description);
            form->findChild<QAction *>("mnItem_Accept")->trigger();
            return form->result() == QDialog::Accepted ? KXModalResult::Ok : KXModalResult::Cancel;
        });
    }

    TKXBAObject *adapter = nullptr;
    TKXBAFormObject::ModalRunner previous;
    QString shownName;
    QString shownCity;
    int runs = 0;
};

TEST_F(ContactForm, AnAddressBookContactIsEditedAndAccepted)
{
    auto *contact = context->oCreate<TQDContact>();
    ASSERT_EQ(contact->oGetAdapter(), adapter);
    contact->SetaCity("Lindau");
    contact->SetaName("Kontakt 1");
    userTypes({{"AdvEdit_aName1", "Muster GmbH"}, {"AdvEdit_aWeb", "www.muster.example"},
               {"AdvEdit_aPostCode", "88131"}},
              "Statiker");
    contact->pShow();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(shownCity, "Lindau");
    EXPECT_EQ(shownName, "Kontakt 1");
    EXPECT_EQ(contact->GetaName1(), "Muster GmbH");
    EXPECT_EQ(contact->GetaWeb(), "www.muster.example");
    EXPECT_EQ(contact->GetaPostCode(), "88131");
    EXPECT_EQ(contact->GetaDescr(), "Statiker");
    // The city was not typed, so accepting must hand back the loaded value unchanged.
    EXPECT_EQ(contact->GetaCity(), "Lindau");
    EXPECT_EQ(dynamic_cast<TKXBAFormObject *>(adapter)->iModalResult(), KXModalResult::Ok);
    EXPECT_EQ(adapter->oGetPage()->pageObject()->property("windowTitle").toString(), "Adresse");
}

TEST_F(ContactForm, AProjectContactShowsNothingAndWritesNothing)
{
    auto *architect = context->oCreate<TQDArchitect>();
    architect->SetaCity("Lindau");
    // The project's contacts are edited on the project data's page; the dialog leaves them alone.
    userTypes({{"AdvEdit_aCity", "Bregenz"}}, "Statiker");
    architect->pShow();
    adapter->pHide();
    // One run proves that the dialog did open, so the empty city and the unwritten "Bregenz" are
    // not due to a skipped runner.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(shownCity.isEmpty());
    EXPECT_EQ(architect->GetaCity(), "Lindau");
    EXPECT_TRUE(architect->GetaDescr().isEmpty());
}
