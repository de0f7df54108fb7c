// The look-ups that reading a project repeats for every object: by GUID, by object, by element name.

#include "GuidRegistry.h"
#include "TKXBusinessObject.h"
#include "TXMLDataBase.h"

#include "ProjectTreeFixture.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

TKXBusinessObject *object(const QString &guid)
{
    auto *made = kxCreate<TKXBusinessObject>();
    made->SetaGUID(guid);
    return made;
}

} // namespace

TEST(GuidRegistryLookups, KeepOrderFindTheFirstLiveObjectOfAGuidAndForgetFreedObjects)
{
    GuidRegistry registry;
    TKXBusinessObject *a = object("{A}");
    TKXBusinessObject *b = object("{B}");
    TKXBusinessObject *twin = object("{A}");
    EXPECT_TRUE(registry.bAdd("{A}", a));
    EXPECT_TRUE(registry.bAdd("{B}", b));
    EXPECT_FALSE(registry.bAdd("{B}", b));
    EXPECT_TRUE(registry.bAdd("{A}", twin));
    EXPECT_EQ(registry.objects(), QList<TKXBusinessObject *>({a, b, twin}));
    EXPECT_EQ(registry.oFind("{A}"), a);
    EXPECT_EQ(registry.iIndexOf(twin), 2);
    EXPECT_EQ(registry.oFind(QString()), nullptr);
    EXPECT_EQ(registry.oFind("{C}"), nullptr);

    // A freed object reads as absent; the next of its GUID is found, and an object made afterwards (possibly
    // at the freed one's address) is a new entry.
    a->Free();
    EXPECT_EQ(registry.oFind("{A}"), twin);
    EXPECT_EQ(registry.iCount(), 3);
    TKXBusinessObject *late = object("{L}");
    EXPECT_TRUE(registry.bAdd("{L}", late));
    EXPECT_EQ(registry.iIndexOf(late), 3);

    EXPECT_TRUE(registry.bRemove(b));
    EXPECT_EQ(registry.iIndexOf(twin), 1);
    EXPECT_EQ(registry.iIndexOf(late), 2);
    EXPECT_TRUE(registry.bRemoveGUID("{A}"));   // the freed entry, the first of its GUID
    EXPECT_EQ(registry.oFind("{A}"), twin);
    EXPECT_TRUE(registry.bRemoveGUID("{A}"));
    EXPECT_EQ(registry.oFind("{A}"), nullptr);
    EXPECT_FALSE(registry.bRemoveGUID("{A}"));
    EXPECT_EQ(registry.objects(), QList<TKXBusinessObject *>({late}));
    for (TKXBusinessObject *o : {b, twin, late})
        o->Free();
}

TEST(XmlChildLookups, ManyChildrenAreFoundByNameThroughAdditionsCopiesAndDeletions)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    auto *db = kxCreate<TXMLDataBase>(nullptr, "Travendix", &stream);
    db->pNew();
    for (int i = 1; i <= 100; ++i)
        ASSERT_TRUE(db->bWriteValue(QStringLiteral("List,Item%1,aName").arg(i), QStringLiteral("Eintrag %1").arg(i)));
    for (int i = 1; i <= 100; ++i)
        EXPECT_EQ(db->strReadValue(QStringLiteral("List,Item%1,aName").arg(i)), QStringLiteral("Eintrag %1").arg(i));
    EXPECT_FALSE(db->bExists("List,Item101"));

    // Added after the list was indexed.
    db->bWriteValue("List,Item101,aName", "neu");
    EXPECT_EQ(db->strReadValue("List,Item101,aName"), "neu");
    // Deleted: gone, the others still found (also those written at the end again).
    db->pDelete("List,Item50");
    EXPECT_FALSE(db->bExists("List,Item50"));
    EXPECT_EQ(db->strReadValue("List,Item51,aName"), "Eintrag 51");
    db->bWriteValue("List,Item50,aName", "wieder");
    EXPECT_EQ(db->strReadValue("List,Item50,aName"), "wieder");
    QStringList names;
    db->pReadNames("List", names);
    EXPECT_EQ(names.size(), 101);
    EXPECT_EQ(names.last(), "Item50");   // document order: appended at the end
    // Copied children below an indexed node.
    db->bWriteValue("Source,Copy1,aName", "Kopie");
    db->pCopyNode("Source", "List");
    EXPECT_EQ(db->strReadValue("List,Copy1,aName"), "Kopie");
    // A value written over a structured element drops what was below it.
    db->bWriteValue("List", "flach");
    EXPECT_FALSE(db->bExists("List,Item1"));
    db->bWriteValue("List,Item1,aName", "danach");
    EXPECT_EQ(db->strReadValue("List,Item1,aName"), "danach");
    db->Free();
}

TEST(XmlChildLookups, OfTwoElementsOfOneNameTheFirstIsFoundInEveryListLength)
{
    for (int count : {3, 40}) {
        QByteArray xml = "<?xml version=\"1.0\"?><R><L>";
        for (int i = 0; i < count; ++i)
            xml += QStringLiteral("<E%1>%1</E%1>").arg(i).toUtf8();
        xml += "<Twin>first</Twin><Twin>second</Twin></L></R>";
        QBuffer stream;
        stream.setData(xml);
        stream.open(QIODevice::ReadWrite);
        auto *db = kxCreate<TXMLDataBase>(nullptr, "R", &stream);
        EXPECT_EQ(db->strReadValue("L,Twin"), "first") << count;
        EXPECT_EQ(db->strReadValue(QStringLiteral("L,E%1").arg(count - 1)), QString::number(count - 1));
        db->Free();
    }
}

TEST_F(ProjectTreeTest, AnUnresolvedObjectIsListedOnceAndAFreedOneMakesRoomForANewOne)
{
    treetest::Project project(treetest::handWrittenProject());
    TQDObjectFactory *context = project.context();
    ASSERT_EQ(context->iUnresolvedCount(), 0);
    auto *first = context->oCreate<TKXBusinessObject>();
    context->pAddUnresolvedObject(first);
    context->pAddUnresolvedObject(first);
    EXPECT_EQ(context->iUnresolvedCount(), 1);
    first->Free();
    auto *second = context->oCreate<TKXBusinessObject>();
    context->pAddUnresolvedObject(second);
    EXPECT_EQ(context->iUnresolvedCount(), 2);
    context->pResolveLinks();
    EXPECT_EQ(context->iUnresolvedCount(), 0);
    context->pAddUnresolvedObject(second);
    EXPECT_EQ(context->iUnresolvedCount(), 1);
}
