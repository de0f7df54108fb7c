#pragma once

#include "AssistantFixture.h"

#include "PageAdapterRegistry.h"
#include "ResidentialPages.h"
#include "TFormGaubenassistent.h"
#include "TKXBAFormObject.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"

// A dormer on side "nA" of the first variant's main part, with the program's assistant adapters. The dialog
// runs "modally" through a runner that answers at once, so a test shows it and then works in it.
class DormerDialogFixture : public AssistantFixture
{
protected:
    void SetUp() override
    {
        AssistantFixture::SetUp();
        PageAdapterRegistry registry;
        registerResidentialPageAdapters(registry);
        context->pCreateAdapters(registry, nullptr);
        previousRunner = TKXBAFormObject::installModalRunner([this](PageView *) {
            ++runs;
            return KXModalResult::Ok;
        });
        part = mainPart();
        ASSERT_TRUE(part);
        auto *side = qobject_cast<TVLGroundPlanEdge *>(part->oFindEdge(QStringLiteral("nA")));
        ASSERT_TRUE(side);
        dormer = side->oMakeGaubenContainer()->oAddDormer();
        ASSERT_TRUE(dormer);
    }
    void TearDown() override
    {
        TKXBAFormObject::installModalRunner(previousRunner);
        opened.reset();
    }

    // Shows the dormer as the side's menu does; the dialog afterwards.
    TFormGaubenassistent *show(TVLGaubenModel *model = nullptr)
    {
        EXPECT_EQ(TBAGaubenAssistent::iShowDormer(model ? model : dormer), KXModalResult::Ok);
        auto *adapter = qobject_cast<TBAGaubenAssistent *>(context->oGetAdapter(QStringLiteral("TBAGaubenAssistent")));
        form = adapter ? dynamic_cast<TFormGaubenassistent *>(adapter->oGetForm()) : nullptr;
        EXPECT_TRUE(form);
        return form;
    }
    template <class T> T *find(const char *name) const
    {
        T *found = form ? form->findChild<T *>(QLatin1String(name)) : nullptr;
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    TKXBAFormObject::ModalRunner previousRunner;
    int runs = 0;
    TVLBuildingPart *part = nullptr;
    TVLGaubenModel *dormer = nullptr;
    TFormGaubenassistent *form = nullptr;
};
