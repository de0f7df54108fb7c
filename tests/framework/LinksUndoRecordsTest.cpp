#include "NameValueList.h"
#include "TKXBPBasicObject.h"
#include "TKXCalcObject.h"
#include "TKXLinkedObject.h"
#include "TKXObjectFactory.h"
#include "TKXStructObject.h"
#include "TKXUndo.h"

#include <gtest/gtest.h>

namespace {

// A linked object that counts its look-ups and hooks.
class CountingLink : public TKXLinkedObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit CountingLink(QObject *owner = nullptr) : TKXLinkedObject(owner) {}
    int lookups = 0;
    int linkChanges = 0;

protected:
    void pResolveLink() override { ++lookups; TKXLinkedObject::pResolveLink(); }
    void OnLinkChanged() override { ++linkChanges; }
};

class Links : public ::testing::Test
{
protected:
    void SetUp() override
    {
        factory = kxCreate<TKXObjectFactory>();
        target = factory->oCreate<TKXBusinessObject>();
        link = factory->oCreate<CountingLink>();
        link->lookups = 0;
    }
    void TearDown() override { factory->Free(); }

    TKXObjectFactory *factory = nullptr;
    TKXBusinessObject *target = nullptr;
    CountingLink *link = nullptr;
};

TEST_F(Links, ResolvesByGuidAndAnEmptyGuidNeedsNoLookUp)
{
    EXPECT_EQ(link->GetoLink(), nullptr);
    EXPECT_EQ(link->lookups, 0);
    link->SetaLinkedGuid(target->GetaGUID());
    EXPECT_EQ(link->GetoLink(), target);
    EXPECT_EQ(link->linkChanges, 1);
    link->SetaLinkedGuid("{00000000-0000-0000-0000-000000000000}");
    EXPECT_EQ(link->GetoLink(), nullptr);
}

TEST_F(Links, SettingTheSameGuidDoesNothing)
{
    link->SetaLinkedGuid(target->GetaGUID());
    const int lookups = link->lookups;
    link->SetaLinkedGuid(target->GetaGUID());
    EXPECT_EQ(link->lookups, lookups);
    EXPECT_EQ(link->linkChanges, 1);
}

TEST_F(Links, ContainerFindsTheLastEntryToAnObject)
{
    auto *list = factory->oCreate<TKXLinkedObjects>();
    auto *first = factory->oCreate<TKXLinkedObject>(QString(), list);
    auto *second = factory->oCreate<TKXLinkedObject>(QString(), list);
    first->SetaLinkedGuid(target->GetaGUID());
    second->SetaLinkedGuid(target->GetaGUID());
    EXPECT_EQ(list->oFindLinkTo(target), second);
    EXPECT_EQ(list->oFindLinkTo(link), nullptr);
}

// Counts how often undo replays it.
class Replayed : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Replayed(QObject *owner = nullptr) : TKXBusinessObject(owner) {}
    int applied = 0;
    bool bApplyUndo(TKXUndoRecord *) override { ++applied; return true; }
};

TEST(Undo, UndoRedoUndoAppliesThreeTimesAndFlipsTheKind)
{
    auto *undo = kxCreate<TKXToolUnRedoObject>();
    EXPECT_FALSE(undo->undoCommand().enabled);
    EXPECT_FALSE(undo->redoCommand().enabled);
    EXPECT_EQ(undo->undoCommand().name, "mnItemUndo");
    EXPECT_EQ(undo->redoCommand().caption, "Redo");

    auto *object = kxCreate<Replayed>();
    auto *record = new TKXUndoRecord(object, TKXUndoRecord::ObjectAdded);
    undo->pPush(record);
    EXPECT_TRUE(undo->undoCommand().enabled);
    undo->pUndo();
    EXPECT_FALSE(undo->undoCommand().enabled);
    EXPECT_TRUE(undo->redoCommand().enabled);
    undo->pRedo();
    undo->pUndo();
    EXPECT_EQ(object->applied, 3);
    EXPECT_EQ(record->iKind(), TKXUndoRecord::ObjectDeleted);   // flipped three times

    undo->pClear();
    EXPECT_FALSE(undo->undoCommand().enabled);
    EXPECT_FALSE(undo->redoCommand().enabled);
    undo->pUndo();   // empty stacks: nothing happens
    object->Free();
    undo->Free();
}

TEST(Undo, ARecordWhoseObjectIsGoneIsPassedOver)
{
    auto *undo = kxCreate<TKXToolUnRedoObject>();
    auto *object = kxCreate<Replayed>();
    undo->pPush(new TKXUndoRecord(object, TKXUndoRecord::ObjectDeleted));
    object->Free();
    undo->pUndo();
    EXPECT_EQ(undo->iRedoCount(), 1);
    undo->Free();
}

class Contact : public TKXStructObject
{
    Q_OBJECT
    Q_PROPERTY(QString aName MEMBER m_aName)
    Q_PROPERTY(bool bPrivate MEMBER m_bPrivate)
    Q_PROPERTY(TKXCurrency nShare MEMBER m_nShare)
    Q_PROPERTY(QString aLabel READ GetaLabel)
public:
    Q_INVOKABLE explicit Contact(QObject *owner = nullptr) : TKXStructObject(owner) {}
    QString GetaLabel() const { return "label"; }
    QString m_aName;
    bool m_bPrivate = false;
    TKXCurrency m_nShare;
};

TEST(Records, WriteEveryPropertyAndReadTheStoredForms)
{
    Contact a;
    a.m_aName = "Müller";
    a.m_bPrivate = true;
    a.m_nShare = 12.5;
    NameValueList lines;
    a.pSaveToStrings(lines);
    EXPECT_EQ(lines.texts(), (QStringList{"aName=Müller", "bPrivate=True", "nShare=12,5", "aLabel=label"}));

    Contact b;
    lines.append("aUnknown=1");
    b.pLoadFromStrings(lines);
    EXPECT_EQ(b.m_aName, "Müller");
    EXPECT_TRUE(b.m_bPrivate);
    EXPECT_EQ(b.m_nShare, TKXCurrency(12.5));

    Contact c;
    c.pLoadFromStrings(NameValueList{"bPrivate=-1", "nShare=0.5"});
    EXPECT_TRUE(c.m_bPrivate);
    c.pLoadFromStrings(NameValueList{"bPrivate=0"});
    EXPECT_FALSE(c.m_bPrivate);
}

class CountingTransfer : public TKXCalcObject
{
    Q_OBJECT
public:
    using TKXCalcObject::TKXCalcObject;
    int transfers = 0;
    void pTransferData() override { ++transfers; }
    bool bCanCalculate() override { return true; }
};

TEST(CalculationBases, NotificationsPushAndOnlyClearingFreesTransferObjects)
{
    auto *model = kxCreate<TKXBusinessObject>();
    auto *transfer = kxCreate<CountingTransfer>(model);
    model->pAddObserver(transfer);
    model->pNotifyObservers(nullptr, 0);
    EXPECT_EQ(transfer->transfers, 1);
    EXPECT_EQ(transfer->oGetModelObject(), model);

    QPointer<CountingTransfer> watch(transfer);
    auto *kernel = kxCreate<TKXKernelFactory>();
    kernel->kernelObjects().append(transfer);
    kernel->Free();
    EXPECT_FALSE(watch.isNull());

    kernel = kxCreate<TKXKernelFactory>();
    kernel->kernelObjects().append(transfer);
    kernel->pClearKernelObjects();
    EXPECT_TRUE(watch.isNull());
    EXPECT_TRUE(kernel->kernelObjects().isEmpty());
    kernel->Free();
    model->Free();
}

TEST(CalculationBases, CatalogueObjectsNumberAsNewIDAndNoteReorders)
{
    auto *parent = kxCreate<TKXBPBasicObject>();
    auto *a = kxCreate<TKXBPBasicObject>();
    auto *b = kxCreate<TKXBPBasicObject>();
    parent->pAddCatalogueChild(a);
    parent->pAddCatalogueChild(b);
    EXPECT_EQ(b->property("iNewID").toInt(), 2);
    EXPECT_FALSE(parent->bOrderChanged());
    parent->pMoveChild(b, true);
    EXPECT_TRUE(parent->bOrderChanged());
    EXPECT_EQ(parent->oGetChild(0), b);
    a->Free();
    b->Free();
    parent->Free();
}

} // namespace

#include "LinksUndoRecordsTest.moc"
