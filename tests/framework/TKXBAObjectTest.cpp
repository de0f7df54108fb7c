#include "FactoryFixtures.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

namespace {

class Adapters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FakePage::reset();
        factory = kxCreate<TKXObjectFactory>();
        frames = static_cast<TKXBAFrameObject *>(factory->pCreateAdapter(&TestZoneAdapter::staticMetaObject));
        tools = static_cast<TKXBAFormObject *>(factory->pCreateAdapter(&TestToolAdapter::staticMetaObject));
        a = factory->oCreate<TestZone>();
        b = factory->oCreate<TestZone>();
    }
    void TearDown() override { kxFree(factory); }

    FakePage *framePage() const { return static_cast<FakePage *>(frames->oGetPage()); }
    FakePage *toolPage() const { return static_cast<FakePage *>(tools->oGetPage()); }

    TKXObjectFactory *factory = nullptr;
    TKXBAFrameObject *frames = nullptr;
    TKXBAFormObject *tools = nullptr;
    TestZone *a = nullptr;
    TestZone *b = nullptr;
};

TEST_F(Adapters, ShowingTwoObjectsCreatesThePageOnceAndLoadsItTwice)
{
    a->pShow();
    b->pShow();
    EXPECT_EQ(FakePage::created, 1);
    FakePage *page = framePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->loadedObjects, (QList<TKXObject *>{a, b}));
    EXPECT_EQ(page->calls.count("prepare"), 2);
    EXPECT_TRUE(page->visible);
    EXPECT_TRUE(frames->bActive());
    // Edits pending for the first object were written to it before the page was loaded with the second.
    EXPECT_EQ(page->leftObjects, (QList<TKXObject *>{a}));
    // Only the object shown is observed.
    EXPECT_EQ(frames->oGetObject(), b);
    EXPECT_GE(b->iIndexOfObserver(frames), 0);
    EXPECT_LT(a->iIndexOfObserver(frames), 0);

    // Hiding the first object leaves the page that shows the second alone.
    a->pHide();
    EXPECT_TRUE(page->visible);
    EXPECT_TRUE(frames->bActive());
}

TEST_F(Adapters, PageFreedOnHideIsCreatedAgainOnTheNextShow)
{
    frames->SetbFreeOnHide(true);
    a->pShow();
    a->pHide();
    EXPECT_EQ(FakePage::alive, 0);
    EXPECT_EQ(frames->oGetPage(), nullptr);
    EXPECT_FALSE(frames->bActive());
    a->pShow();
    EXPECT_EQ(FakePage::created, 2);
    EXPECT_EQ(FakePage::alive, 1);
    EXPECT_EQ(framePage()->loadedObjects, (QList<TKXObject *>{a}));
}

TEST_F(Adapters, PageKeptOnHideIsShownAgainWithoutBeingMadeAgain)
{
    a->pShow();
    a->pHide();
    EXPECT_EQ(FakePage::alive, 1);
    EXPECT_FALSE(framePage()->visible);
    EXPECT_EQ(framePage()->calls.mid(framePage()->calls.size() - 2), (QStringList{"leave", "visible:0"}));
    a->pShow();
    EXPECT_EQ(FakePage::created, 1);
    EXPECT_TRUE(framePage()->visible);
}

TEST_F(Adapters, CommitReachesThePageOnlyForTheObjectShown)
{
    EXPECT_EQ(frames->iShowGUI(), 0);   // no page yet
    frames->pCommitObject(a);
    a->pShow();
    EXPECT_EQ(frames->iShowGUI(), 1);
    frames->pCommitObject(b);
    EXPECT_EQ(framePage()->calls.count("leave"), 0);
    frames->pCommitObject(a);
    EXPECT_EQ(framePage()->calls.count("leave"), 1);
}

TEST_F(Adapters, ToolWindowCommitsWhenAcceptedAndNotWhenCancelled)
{
    struct Case
    {
        int answer;
        bool commits;
    };
    for (const Case c : {Case{KXModalResult::Ok, true}, Case{KXModalResult::Cancel, false}}) {
        FakePage::modalAnswer = c.answer;
        tools->pShow(a);
        EXPECT_EQ(tools->iModalResult(), c.answer);
        FakePage *page = toolPage();
        ASSERT_NE(page, nullptr);
        page->calls.clear();
        tools->pHide();
        EXPECT_EQ(page->calls.contains("commit"), c.commits) << c.answer;
        EXPECT_TRUE(page->calls.contains("close"));
        EXPECT_FALSE(page->visible);
    }
    EXPECT_EQ(FakePage::created, 1);
    tools->pCommitObject(a);
    EXPECT_EQ(toolPage()->calls.count("commit"), 1);
}

TEST_F(Adapters, ToolWindowFreedOnHideIsMadeAgainAndLoadedBeforeItRuns)
{
    tools->SetbFreeOnHide(true);
    tools->pShow(a);
    tools->pHide();
    EXPECT_EQ(FakePage::alive, 0);
    tools->pShow(b);
    EXPECT_EQ(FakePage::created, 2);
    EXPECT_EQ(toolPage()->calls.mid(toolPage()->calls.indexOf("load")), (QStringList{"load", "modal"}));
    EXPECT_EQ(toolPage()->loadedObjects, (QList<TKXObject *>{b}));
}

TEST_F(Adapters, ChildAdapterHasOneParentAtATime)
{
    auto *other = static_cast<TKXBAObject *>(factory->pCreateAdapter(&TestZonesAdapter::staticMetaObject));
    frames->pAddChildAdapter(tools);
    frames->pAddChildAdapter(tools);
    EXPECT_EQ(frames->childAdapters(), (QList<TKXBAObject *>{tools}));
    other->pAddChildAdapter(tools);
    EXPECT_TRUE(frames->childAdapters().isEmpty());
    EXPECT_EQ(tools->oGetParentAdapter(), other);
    frames->pRemoveChildAdapter(tools);   // not its child: nothing happens
    EXPECT_EQ(tools->oGetParentAdapter(), other);
    other->pRemoveChildAdapter(tools);
    EXPECT_EQ(tools->oGetParentAdapter(), nullptr);
    EXPECT_TRUE(other->childAdapters().isEmpty());
}

} // namespace
