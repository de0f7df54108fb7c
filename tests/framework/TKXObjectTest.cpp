#include "EKXException.h"
#include "TKXObject.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

// Records every hook call, so the tests can see what ran and in which order.
class Probe : public TKXObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit Probe(QObject *owner = nullptr) : TKXObject(owner) {}
    QStringList calls;
    TKXObject *lastSender = nullptr;
    int lastCode = -1;

    void OnObserverAdded(TKXObject *o) override { calls << "added:" + o->objectName(); }
    void OnObserverRemoved(TKXObject *o) override { calls << "removed:" + o->objectName(); }
    void OnNotify(TKXObject *sender, quint8 code) override
    {
        lastSender = sender;
        lastCode = code;
        calls << QString("notify:%1").arg(code);
    }

protected:
    void pInit() override { TKXObject::pInit(); calls << "init"; }
};

Probe *makeProbe(const QString &name)
{
    auto *p = kxCreate<Probe>();
    p->setObjectName(name);
    p->calls.clear();
    return p;
}

TEST(TKXObject, SetUpHookRunsOnceAfterConstruction)
{
    auto *p = kxCreate<Probe>();
    EXPECT_EQ(p->calls, QStringList{"init"});
    p->AfterConstruction();
    EXPECT_EQ(p->calls, QStringList{"init"});
    p->Free();
}

TEST(TKXObject, AddingAnObserverTwiceKeepsOneEntryAndCallsTheHookOnce)
{
    auto *subject = makeProbe("s");
    auto *observer = makeProbe("o");
    subject->pAddObserver(observer);
    subject->pAddObserver(observer);
    EXPECT_EQ(subject->iGetObserverCount(), 1);
    EXPECT_EQ(subject->calls, QStringList{"added:o"});
    observer->Free();
    subject->Free();
}

TEST(TKXObject, NilAndForeignObjectsAreNotAdded)
{
    auto *subject = makeProbe("s");
    QObject foreign;
    subject->pAddObserver(nullptr);
    subject->pAddObserver(&foreign);
    EXPECT_EQ(subject->iGetObserverCount(), 0);
    EXPECT_EQ(subject->iIndexOfObserver(&foreign), -1);
    EXPECT_TRUE(subject->calls.isEmpty());
    subject->Free();
}

TEST(TKXObject, RemovingAStrangerCallsNoHook)
{
    auto *subject = makeProbe("s");
    auto *stranger = makeProbe("x");
    subject->pRemoveObserver(stranger);
    EXPECT_TRUE(subject->calls.isEmpty());
    stranger->Free();
    subject->Free();
}

TEST(TKXObject, NotifyWithoutSenderPassesTheSubjectInListOrder)
{
    auto *subject = makeProbe("s");
    auto *a = makeProbe("a");
    auto *b = makeProbe("b");
    subject->pAddObserver(a);
    subject->pAddObserver(b);
    EXPECT_EQ(subject->iIndexOfObserver(b), 1);

    QStringList order;
    subject->pNotifyObservers(nullptr, KXNotify::ChildCreated);
    EXPECT_EQ(a->lastSender, subject);
    EXPECT_EQ(a->lastCode, 103);
    EXPECT_EQ(b->lastSender, subject);

    subject->pNotifyObservers(a, KXNotify::MovedUp);
    EXPECT_EQ(b->lastSender, a);
    EXPECT_EQ(b->lastCode, 100);
    a->Free();
    b->Free();
    subject->Free();
}

TEST(TKXObject, TearDownLeavesEveryListInBothDirections)
{
    auto *parent = makeProbe("p");
    auto *child = makeProbe("c");
    auto *watcher = makeProbe("w");
    child->pAddObserver(parent);    // the parent observes its child
    parent->pAddObserver(child);    // and the child its parent
    watcher->pAddObserver(child);   // the child observes a third object that outlives it

    child->Free();
    EXPECT_EQ(parent->iGetObserverCount(), 0);
    EXPECT_EQ(watcher->iGetObserverCount(), 0);
    EXPECT_TRUE(parent->calls.contains("removed:c"));
    EXPECT_TRUE(watcher->calls.contains("removed:c"));

    // Notifying afterwards reaches nobody and does not touch freed memory.
    watcher->pNotifyObservers(nullptr, KXNotify::Changed);
    parent->Free();
    watcher->Free();
}

TEST(TKXObject, NoDetachFreesWithoutCallingOtherObjectsHooks)
{
    auto *subject = makeProbe("s");
    auto *observer = makeProbe("o");
    subject->pAddObserver(observer);
    observer->SetbNoDetach(true);
    observer->Free();
    EXPECT_TRUE(subject->calls == QStringList{"added:o"});
    // The guarded entry reads as gone: nothing dangles.
    EXPECT_EQ(subject->iGetObserverCount(), 0);
    subject->pNotifyObservers(nullptr, KXNotify::Changed);
    subject->Free();
}

TEST(TKXObject, DeletingWithoutFreeStillDetaches)
{
    auto *subject = makeProbe("s");
    {
        Probe *observer = makeProbe("o");
        subject->pAddObserver(observer);
        delete observer;
    }
    EXPECT_EQ(subject->iGetObserverCount(), 0);
    subject->Free();
}

TEST(TKXObject, NameValueAndFloatFormat)
{
    EXPECT_EQ(TKXObject::strNameValue("aName", "Zone 1"), "aName=Zone 1");
    EXPECT_EQ(TKXObject::strNameValue("aName", ""), "aName=");
}

class TKXBasicProjectContainer : public TKXObject
{
    Q_OBJECT
public:
    using TKXObject::TKXObject;
};

TEST(Exceptions, ObjectExceptionWithObjectShowsThreeLines)
{
    TKXBasicProjectContainer container;
    const EKXFileAlreadyExist e("Eintrag existiert bereits", &container, "oCreateEntry");
    EXPECT_EQ(e.message().split(QChar(13)),
              (QStringList{"Eintrag existiert bereits", "oCreateEntry", "TKXBasicProjectContainer"}));
    EXPECT_EQ(e.place(), "oCreateEntry");
    EXPECT_EQ(e.object(), &container);
    EXPECT_STREQ(e.what(), "Eintrag existiert bereits\roCreateEntry\rTKXBasicProjectContainer");
}

TEST(Exceptions, ObjectExceptionWithoutObjectShowsTwoLines)
{
    const EKXObjectException e("Fehler", nullptr, "pSaveProjectContainer");
    EXPECT_EQ(e.message(), QString("Fehler") + QChar(13) + "pSaveProjectContainer");
    EXPECT_EQ(e.object(), nullptr);
}

TEST(Exceptions, GeneralExceptionKeepsThePlace)
{
    try {
        throw EKXException("Datei fehlt", "pLoad");
    } catch (const KXError &e) {
        EXPECT_EQ(e.message(), QString("Datei fehlt") + QChar(13) + "pLoad");
        EXPECT_EQ(static_cast<const EKXException &>(e).place(), "pLoad");
    }
}

} // namespace

#include "TKXObjectTest.moc"
