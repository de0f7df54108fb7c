#include "PageAdapterOf.h"
#include "PageFixtures.h"
#include "TFrameQDParent.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

class TFrameRoomList : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameRoomList(QWidget *parent, TKXBAObject *adapter) : TFrameQDParent(parent, adapter) { ++made; }
    static inline int made = 0;
};

class TBARoomList : public PageAdapterOf<TFrameRoomList>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBARoomList(QObject *owner = nullptr) : PageAdapterOf(owner) {}
};

TEST(PageAdapterOf, MakesItsPageOnceKeepsItAndForgetsItOnceFreed)
{
    TFrameRoomList::made = 0;
    QWidget area;
    auto *factory = kxCreate<TKXObjectFactory>();
    factory->SetoDefaultPageControl(&area);
    auto *adapter = qobject_cast<TBARoomList *>(factory->pCreateAdapter(&TBARoomList::staticMetaObject));
    ASSERT_NE(adapter, nullptr);
    // The info texts are stored under the page's class name without its "T".
    EXPECT_EQ(adapter->strGetGUIName(), "FrameRoomList");
    EXPECT_EQ(adapter->oGetPage(), nullptr);
    auto *room = factory->oCreate<TestRoom>();

    adapter->pShow(room);
    TFrameRoomList *page = adapter->oGetPage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->parentWidget(), &area);
    adapter->pHide();
    adapter->pShow(room);
    EXPECT_EQ(adapter->oGetPage(), page);
    EXPECT_EQ(TFrameRoomList::made, 1);

    adapter->SetbFreeOnHide(true);
    adapter->pHide();
    EXPECT_EQ(adapter->oGetPage(), nullptr);
    EXPECT_TRUE(area.findChildren<TFrameRoomList *>().isEmpty());
    adapter->pShow(room);
    EXPECT_NE(adapter->oGetPage(), nullptr);
    EXPECT_EQ(TFrameRoomList::made, 2);
    kxFree(factory);
}

} // namespace

#include "PageAdapterOfTest.moc"
