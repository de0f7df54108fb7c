#include "KernelEvents.h"
#include "KernelFixture.h"
#include "KernelStandIns.h"
#include "TEventHandler.h"
#include "TQDEventhandling.h"
#include "TQDRefBuilding.h"
#include "BuildingModel.h"

#include "Calculator.h"

// Kernel messages reach the message list of the current variant, on the object they name.
class KernelMessages : public KernelProject
{
protected:
    void SetUp() override
    {
        KernelProject::SetUp();
        variants->pSetCurrentVariant(0);
        ASSERT_EQ(context->oGetCurrentVariant(), variant);
    }
    void post(din18599::EventKind kind, const QString &elementID, const QString &code = "P2-TEST")
    {
        din18599::KernelMessage message;
        message.elementId = elementID.toStdString();
        message.code = code.toStdString();
        message.header = "Kopf";
        message.message = "Text";
        message.objectName = "Objekt";
        factory->oGetCalculator()->events().post(kind, message);
    }
    QList<TQDEvent *> events() const { return variant->oGetEventhandling()->events(); }
};

TEST_F(KernelMessages, WarningsAndErrorsAreListedOnTheirObjectInformationIsNot)
{
    ASSERT_NE(variant->oGetEventhandling(), nullptr);
    const qsizetype before = events().size();
    post(din18599::EventKind::Information, building->strGetElementID());
    EXPECT_EQ(events().size(), before);

    post(din18599::EventKind::Warning, building->strGetElementID());
    ASSERT_EQ(events().size(), before + 1);
    EXPECT_EQ(events().last()->GetiKind(), 3);
    EXPECT_EQ(events().last()->oGetObject(), building);
    EXPECT_EQ(events().last()->GetaHeader(), "Kopf");
    EXPECT_EQ(events().last()->GetaEventCode(), "P2-TEST");

    post(din18599::EventKind::Error, building->strGetElementID(), "P2-OTHER");
    ASSERT_EQ(events().size(), before + 2);
    EXPECT_EQ(events().last()->GetiKind(), 4);

    // Unknown dispatch identifiers are ignored.
    TEventHandler handler(context);
    din18599::KernelMessage message;
    message.code = "X";
    handler.Invoke(3, message);
    handler.Invoke(0, message);
    EXPECT_EQ(events().size(), before + 2);
}

TEST_F(KernelMessages, AnUnknownOrEmptyElementIsListedWithoutObject)
{
    const qsizetype before = events().size();
    post(din18599::EventKind::Warning, QString(), "P2-A");
    post(din18599::EventKind::Warning, "idNothing", "P2-B");
    ASSERT_EQ(events().size(), before + 2);
    EXPECT_EQ(events().at(before)->oGetObject(), nullptr);
    EXPECT_EQ(events().at(before + 1)->oGetObject(), nullptr);
}

TEST_F(KernelMessages, AVentilationMessageOnAZoneGoesToItsVentilation)
{
    auto *zone = make<::TQDZone>(building, "Zone");
    auto *ventilation = make<::TQDVentilation>(zone);
    auto *element = make<::TQDConstructionElement>(zone);
    post(din18599::EventKind::Warning, zone->strGetElementID(), "P3-AIR");
    EXPECT_EQ(events().last()->oGetObject(), ventilation);
    post(din18599::EventKind::Warning, element->strGetElementID(), "P3-AIR");
    EXPECT_EQ(events().last()->oGetObject(), element);

    // Without a project nothing is routed.
    factory->pSetProject(static_cast<TQDObjectFactory *>(nullptr));
    const qsizetype before = events().size();
    post(din18599::EventKind::Warning, zone->strGetElementID(), "P3-OTHER");
    EXPECT_EQ(events().size(), before);
    factory->pSetProject(context);
}

TEST_F(KernelMessages, MessagesOfARunGoToTheCalculatedVariant)
{
    auto *other = context->oCreate<TQDVariant>(QString(), variants);
    auto *otherBuilding = context->oCreate<TQDBuilding>(QString(), other);
    ASSERT_NE(otherBuilding, nullptr);
    variants->pSetCurrentVariant(0);
    ASSERT_EQ(context->oGetCurrentVariant(), variant);
    const qsizetype before = other->oGetEventhandling()->events().size();
    const qsizetype currentBefore = events().size();
    // A message posted while the run makes the reference building.
    auto *ref = context->oCreate<TQDRefBuilding>(QString(), other);
    otherBuilding->SetoRefBuilding(ref);
    factory->SetReferenceStep([this, otherBuilding](const din18599::BuildingModel &) {
        post(din18599::EventKind::Warning, otherBuilding->strGetElementID(), "P9-REF");
        return std::make_unique<din18599::BuildingModel>();
    });
    factory->CalculateBuilding(otherBuilding);
    EXPECT_EQ(events().size(), currentBefore);
    EXPECT_GT(other->oGetEventhandling()->events().size(), before);
    for (TQDEvent *event : events())
        EXPECT_NE(event->oGetObject(), otherBuilding);
}

TEST_F(KernelMessages, AnErrorOfTheRunMakesTheCalculationNotSucceed)
{
    building->SetbCalculate(true);
    EXPECT_TRUE(context->calculation().bCalculateCurrentVariant());
    EXPECT_TRUE(factory->bLastRunValid());
    // A zone the kernel cannot balance: its error is listed, and the run does not count as a success.
    din18599::Zone *zone = factory->oGetKernelBuilding()->createZone("idNoProfile", "Ohne Profil");
    zone->setProfileId("no_such_profile");
    zone->setNetFloorArea(10.0);
    const int errors = variant->oGetEventhandling()->iGetErrorCount();
    building->SetbCalculate(true);
    EXPECT_FALSE(context->calculation().bCalculateCurrentVariant());
    EXPECT_FALSE(factory->bLastRunValid());
    EXPECT_GT(variant->oGetEventhandling()->iGetErrorCount(), errors);
}
