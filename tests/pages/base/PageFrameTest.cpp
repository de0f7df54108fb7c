#include "PageFixtures.h"
#include "PageClassOf.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace {

// A factory with the room page and tool adapters, placing pages in a real page area.
class Pages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestPage::reset();
        pageArea = new QWidget;
        pageArea->resize(800, 600);
        factory = kxCreate<TKXObjectFactory>();
        factory->SetoDefaultPageControl(pageArea);
        adapter = static_cast<TestPageAdapter *>(factory->pCreateAdapter(&TestPageAdapter::staticMetaObject));
        tools = static_cast<TestToolAdapter *>(factory->pCreateAdapter(&TestToolAdapter::staticMetaObject));
        first = factory->oCreate<TestRoom>();
        first->SetaName("Flur");
        second = factory->oCreate<TestRoom>();
        second->SetaName("Küche");
    }
    void TearDown() override
    {
        kxFree(factory);
        delete pageArea;
    }

    TestPage *page() const { return static_cast<TestPage *>(adapter->oGetPage()); }

    QWidget *pageArea = nullptr;
    TKXObjectFactory *factory = nullptr;
    TestPageAdapter *adapter = nullptr;
    TestToolAdapter *tools = nullptr;
    TestRoom *first = nullptr;
    TestRoom *second = nullptr;
};

TEST_F(Pages, TwoRoomsShareOnePageThatIsLoadedForEach)
{
    first->pShow();
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->parentWidget(), pageArea);
    EXPECT_TRUE(page()->isVisibleTo(pageArea));
    EXPECT_EQ(page()->edit->text(), "Flur");

    page()->edit->setText("Diele");
    second->pShow();
    EXPECT_EQ(TestPage::made, 1);
    EXPECT_EQ(TestPage::loads, 2);
    EXPECT_EQ(page()->edit->text(), "Küche");
    // What was typed for the first room went to the first room.
    EXPECT_EQ(first->GetaName(), "Diele");

    page()->edit->setText("Wohnküche");
    second->pHide();
    EXPECT_EQ(second->GetaName(), "Wohnküche");
    EXPECT_FALSE(page()->isVisibleTo(pageArea));
}

TEST_F(Pages, PageFreedOnHideIsMadeAgain)
{
    adapter->SetbFreeOnHide(true);
    first->pShow();
    first->pHide();
    EXPECT_EQ(TestPage::alive, 0);
    EXPECT_TRUE(pageArea->findChildren<TestPage *>().isEmpty());
    second->pShow();
    EXPECT_EQ(TestPage::made, 2);
    EXPECT_EQ(page()->edit->text(), "Küche");
}

TEST_F(Pages, PageDeletedWithItsParentControlIsMadeAgain)
{
    first->pShow();
    delete pageArea;
    pageArea = nullptr;
    EXPECT_EQ(adapter->oGetPage(), nullptr);
    EXPECT_EQ(adapter->iShowGUI(), 0);
    first->pHide();   // nothing left to hide
    adapter->pSetParentControl(nullptr);
    first->pShow();
    EXPECT_EQ(TestPage::made, 2);
    ASSERT_NE(page(), nullptr);
    EXPECT_EQ(page()->parentWidget(), nullptr);
}

TEST_F(Pages, StyleAndReadOnlyStateReachThePage)
{
    factory->SetiStyle(2);
    factory->SetbReadOnly(true);
    first->pShow();
    EXPECT_EQ(page()->style, 2);
    EXPECT_TRUE(page()->edit->isReadOnly());
    factory->SetiStyle(5);
    factory->SetbReadOnly(false);
    EXPECT_EQ(page()->style, 5);
    EXPECT_FALSE(page()->edit->isReadOnly());
}

TEST_F(Pages, CaptionsGoOnlyToControlsThatCarryOne)
{
    first->pShow();
    TestPage *p = page();
    struct Case
    {
        QObject *control;
        const char *property;
        QString before;
        bool changes;
    };
    const Case cases[] = {
        {p->edit, "text", p->edit->text(), true},
        {p->label, "text", p->label->text(), true},
        {p->button, "text", p->button->text(), true},
        {p->tool, "text", p->tool->text(), true},
        {p->combo, "currentText", p->combo->currentText(), false},
        {p, "windowTitle", p->windowTitle(), false},
    };
    for (const Case &c : cases) {
        adapter->pSetControlCaption(c.control, "Neu");
        const QString now = c.control->property(c.property).toString();
        EXPECT_EQ(now, c.changes ? QString("Neu") : c.before) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(p->combo->count(), 2);
    adapter->pSetControlCaption(nullptr, "Neu");
}

TEST_F(Pages, InfoIsShownForTheNamedControlUnderThePoint)
{
    adapter->pShowInfoAt(20, 60);   // no page yet
    first->pShow();
    adapter->pShowInfoAt(20, 60);
    adapter->pShowInfoAt(210, 15);   // disabled controls count too
    adapter->pShowInfoAt(390, 290);  // nothing there
    EXPECT_EQ(adapter->infosShown, (QStringList{"Label_Name", "Label_Locked"}));
}

TEST_F(Pages, ToolWindowWritesTheObjectOnlyWhenAccepted)
{
    first->SetaRemark("alt");
    tools->typed = "neu";
    tools->accept = false;
    tools->pShow(first);
    EXPECT_EQ(tools->iModalResult(), KXModalResult::Cancel);
    tools->pHide();
    EXPECT_EQ(first->GetaRemark(), "alt");

    tools->accept = true;
    tools->pShow(first);
    EXPECT_EQ(tools->iModalResult(), KXModalResult::Ok);
    auto *window = static_cast<TestTool *>(tools->oGetForm());
    EXPECT_EQ(window->parentWidget(), pageArea);
    tools->pHide();
    EXPECT_EQ(first->GetaRemark(), "neu");
    EXPECT_FALSE(window->isVisible());
}

TEST(ToolWindow, ModalRunAnswersOkWhenAcceptedAndCancelOtherwise)
{
    struct Case
    {
        void (*close)(ToolWindow *);
        int expected;
    };
    const Case cases[] = {
        {[](ToolWindow *w) { w->mnItem_AcceptClick(); }, KXModalResult::Ok},
        {[](ToolWindow *w) { w->reject(); }, KXModalResult::Cancel},
        {[](ToolWindow *w) { w->done(KXModalResult::Yes); }, KXModalResult::Yes},
    };
    for (const Case &c : cases) {
        ToolWindow window(nullptr, nullptr);
        // The window closes itself as soon as its event loop runs, so the test never waits for a click.
        QTimer::singleShot(0, &window, [&window, &c] { c.close(&window); });
        EXPECT_EQ(window.iShowModal(), c.expected);
        EXPECT_EQ(window.oGetBusinessObject(), nullptr);
    }
}

} // namespace

namespace {

// An adapter that keeps the window's own modal run: the program-wide runner answers in its place.
class PlainToolAdapter : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit PlainToolAdapter(QObject *owner = nullptr) : TKXBAFormObject(owner) {}

protected:
    void pInit() override
    {
        TKXBAFormObject::pInit();
        SetPageClass(pageClassOf<TestTool>());
    }
};

TEST(ToolWindow, InstalledModalRunnerAnswersForEveryWindow)
{
    auto *factory = kxCreate<TKXObjectFactory>();
    auto *adapter = static_cast<TKXBAFormObject *>(factory->pCreateAdapter(&PlainToolAdapter::staticMetaObject));
    auto *room = factory->oCreate<TestRoom>();
    QList<PageView *> run;
    const auto previous = TKXBAFormObject::installModalRunner([&run](PageView *form) {
        run.append(form);
        return KXModalResult::Cancel;
    });
    adapter->pShow(room);
    EXPECT_EQ(adapter->iModalResult(), KXModalResult::Cancel);
    EXPECT_EQ(run, (QList<PageView *>{adapter->oGetForm()}));
    TKXBAFormObject::installModalRunner(previous);
    kxFree(factory);
}

} // namespace

#include "PageFrameTest.moc"
