#include "ModelFixtures.h"
#include "ModelStandIns.h"
#include "TQDEventhandling.h"

class MessageListTest : public ModelTest
{
protected:
    void SetUp() override
    {
        ModelTest::SetUp();
        variant = makeVariant();
        events = variant->oGetEventhandling();
        a = make<TestPart>(variant->oGetBuilding());
        b = make<TestPart>(variant->oGetBuilding());
    }
    void post(quint8 kind, const char *code, TQDObject *object)
    {
        events->pAddEvent(kind, QStringLiteral("Kopf"), QStringLiteral("Text"), QString::fromLatin1(code), QString(), object);
    }

    TQDVariant *variant = nullptr;
    TQDEventhandling *events = nullptr;
    TestPart *a = nullptr;
    TestPart *b = nullptr;
};

TEST_F(MessageListTest, KernelDuplicatesAreSuppressed)
{
    post(3, "E1", a);
    post(3, "E1", a);   // same code, same object: once
    post(4, "E1", a);   // other kind, still the same code and object
    post(3, "E1", b);   // other object
    post(3, "e1", b);   // the code is compared with case
    post(3, "E1", nullptr);
    post(3, "E1", nullptr);   // without object never a duplicate
    post(2, "", a);
    post(2, "", a);     // program messages are listed per posting
    EXPECT_EQ(events->events().size(), 7);
}

TEST_F(MessageListTest, KindsCountInTheirGroups)
{
    struct Case { quint8 kind; int info, warnings, errors; };
    const Case cases[] = {{0, 1, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {3, 0, 1, 0}, {4, 0, 0, 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        events->pClearEvents();
        post(c.kind, "X", a);
        EXPECT_EQ(events->iGetInfoCount(), c.info);
        EXPECT_EQ(events->iGetWarningCount(), c.warnings);
        EXPECT_EQ(events->iGetErrorCount(), c.errors);
        EXPECT_EQ(events->events().first()->GetiKind(), c.kind);
    }
}

TEST_F(MessageListTest, ExplanationAndEventMessage)
{
    struct Case { const char *header, *message, *expected; };
    const Case cases[] = {
        {"Fläche", "Fläche", "Keine weiteren Informationen verfügbar"},
        {"Fläche", "", "Keine weiteren Informationen verfügbar"},
        {"Fläche", "Die Fläche fehlt", "Die Fläche fehlt"},
    };
    for (const Case &c : cases) {
        events->pAddEvent(2, QString::fromUtf8(c.header), QString::fromUtf8(c.message), QString(), QString(), a);
        TQDEvent *event = events->events().last();
        EXPECT_EQ(event->GetaMessage(), QString::fromUtf8(c.expected));
        EXPECT_TRUE(event->GetaEventMessage().endsWith(QChar(13)));
    }
    events->pAddEvent(3, QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("C"), QStringLiteral("Zone 1"), a);
    EXPECT_EQ(events->events().last()->GetaEventMessage(), QStringLiteral("M\rZone 1"));
}

TEST_F(MessageListTest, OnlyModelObjectsAreKept)
{
    auto *event = make<TQDEvent>(nullptr);
    event->SetoObject(context);
    EXPECT_EQ(event->oGetObject(), nullptr);
    event->SetoObject(a);
    EXPECT_EQ(event->oGetObject(), a);
    event->pSelectObject();
    EXPECT_EQ(context->selected, a);
}

TEST_F(MessageListTest, ClearedMessagesAreFreedAndCountersZero)
{
    context->currentVariant = variant;
    post(0, "", a);
    post(1, "", a);
    post(4, "K", a);
    EXPECT_EQ(context->shown.size(), 3);   // the current variant's list is shown as it grows
    QList<QPointer<TQDEvent>> messages;
    for (TQDEvent *event : events->events())
        messages.append(event);
    events->pClearEvents();
    EXPECT_EQ(events->iGetInfoCount() + events->iGetWarningCount() + events->iGetErrorCount(), 0);
    EXPECT_FALSE(events->bHasChildren());
    for (const QPointer<TQDEvent> &message : messages)
        EXPECT_TRUE(message.isNull());
    EXPECT_EQ(context->viewCleared, 1);
}

TEST_F(MessageListTest, MessagesOfAnotherVariantAreNotShown)
{
    context->currentVariant = makeVariant();
    post(2, "", a);
    EXPECT_TRUE(context->shown.isEmpty());
    context->currentVariant = variant;
    events->pShowEvents();
    EXPECT_EQ(context->shown.size(), 1);
    EXPECT_EQ(context->viewCleared, 1);
}

TEST_F(MessageListTest, KernelMessageLandsInTheCalculatedVariant)
{
    // A copied variant shares the GUIDs of its objects.
    TQDVariant *second = makeVariant();
    auto *copy = make<TestPart>(second->oGetBuilding());
    copy->SetaGUID(a->GetaGUID());
    auto *later = makeVariant();   // made last: a search over the whole project would find its object
    make<TestPart>(later->oGetBuilding())->SetaGUID(a->GetaGUID());

    context->currentVariant = second;
    second->RouteKernelMessage(3, QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("C1"), QString(),
                               a->strGetElementID(), 0);
    ASSERT_EQ(second->oGetEventhandling()->events().size(), 1);
    EXPECT_EQ(second->oGetEventhandling()->events().first()->oGetObject(), copy);
    EXPECT_TRUE(events->events().isEmpty());

    // Unknown and empty identifiers: listed without object.
    second->RouteKernelMessage(3, QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("C2"), QString(),
                               QStringLiteral("idFFFF"), 0);
    second->RouteKernelMessage(3, QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("C3"), QString(), QString(), 0);
    ASSERT_EQ(second->oGetEventhandling()->events().size(), 3);
    EXPECT_EQ(second->oGetEventhandling()->events().at(1)->oGetObject(), nullptr);
    EXPECT_EQ(second->oGetEventhandling()->events().at(2)->oGetObject(), nullptr);
}

TEST_F(MessageListTest, AirHandlingMessageAboutAZoneGoesToItsVentilation)
{
    auto *zone = make<TQDZone>(variant->oGetBuilding());
    auto *ventilation = make<TQDVentilation>(zone);
    variant->RouteKernelMessage(4, QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("P3-17"), QString(),
                                zone->strGetElementID(), 0);
    variant->RouteKernelMessage(4, QStringLiteral("K"), QStringLiteral("M"), QStringLiteral("P1-17"), QString(),
                                zone->strGetElementID(), 0);
    ASSERT_EQ(events->events().size(), 2);
    EXPECT_EQ(events->events().at(0)->oGetObject(), ventilation);
    EXPECT_EQ(events->events().at(1)->oGetObject(), zone);
}
