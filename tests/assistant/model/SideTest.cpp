/*
 * Checks the entry helpers of a ground plan side: the calculator buttons behind its area fields
 * and the menu that manages its dormers. A button works on a list of shapes stored under the side
 * and writes the list's total into the field. The menu entries act on the side's dormer container,
 * whose models supply the dormer count and the roof cut-out.
 */
#include "AssistantFixture.h"

#include "TKXCalculatorRows.h"
#include "TVLGaubenModel.h"
#include "TVLGeometricParameter.h"

namespace {

using Side = AssistantFixture;

TEST_F(Side, CalculatorButtonsOfTheSide)
{
    auto *side = qobject_cast<TVLGroundPlanEdge *>(mainPart()->oFindEdge(QStringLiteral("nB")));
    ASSERT_TRUE(side);
    // A property without a calculator yields an empty event, as nPercentCovered shows, so testing
    // the event tells whether a field has a button.
    for (const char *name : {"nWindowsArea", "nRoofWindowsArea", "nGaubenCount"})
        EXPECT_TRUE(side->GetPropertyEvent(QLatin1String(name))) << name;
    EXPECT_FALSE(side->GetPropertyEvent(QStringLiteral("nPercentCovered")));

    // A list that sums to nothing is dropped and the area stays.
    side->SetnWindowsArea(TKXCurrency(2.0));
    side->GetPropertyEvent(QStringLiteral("nWindowsArea"))(nullptr);
    EXPECT_EQ(side->oGetWindowShapes(), nullptr);
    EXPECT_EQ(side->GetnWindowsArea(), TKXCurrency(2.0));

    // A list with rows gives its total.
    auto *list = context->oCreate<TKXShapes>(side->strDBPath() + QStringLiteral(",WARShapes"), nullptr);
    // The list must sit under the side with this path ending before the button is pressed; the
    // event then finds and keeps it instead of working on another one.
    list->SetoParent(side);
    list->OnAddChild(nullptr);
    auto *row = qobject_cast<TKXShape *>(list->children().at(0));
    // Shape type 2 multiplies both sizes: 1.2 × 1.5 = 1.8.
    row->SeteShapeType(2);
    row->SetnSize1(1.2);
    row->SetnSize2(1.5);
    mainPart()->SetbChanged(false);
    side->GetPropertyEvent(QStringLiteral("nRoofWindowsArea"))(nullptr);
    EXPECT_EQ(side->oGetRoofWindowShapes(), list);
    EXPECT_EQ(side->GetnRoofWindowsArea(), TKXCurrency(1.8));
    // Taking over the total through the button does not mark the part as changed.
    EXPECT_FALSE(mainPart()->GetbChanged());
}

TEST_F(Side, DormerMenuAddsEditsAndDeletes)
{
    auto *side = qobject_cast<TVLGroundPlanEdge *>(mainPart()->oFindEdge(QStringLiteral("nA")));
    ASSERT_TRUE(side);
    KXPopupMenu menu;
    // Without dormers the menu offers just the entry for a new one.
    side->pFillDormerMenu(menu);
    EXPECT_EQ(menu.names(), QStringList{QStringLiteral("Neue_Gaube")});
    EXPECT_EQ(menu.items().constLast().caption, QStringLiteral("Neue Gaube"));
    mainPart()->SetbChanged(false);
    ASSERT_TRUE(menu.trigger(QStringLiteral("Neue_Gaube")));
    TVLGaubenContainer *container = side->oGetGaubenContainer();
    ASSERT_EQ(container->dormers().size(), 1);
    TVLGaubenModel *dormer = container->dormers().constFirst();
    EXPECT_EQ(dormer->GetiGaubenAnzahl(), 1);
    EXPECT_EQ(dormer->strAdapterClass(), QStringLiteral("TBAGaubenAssistent"));
    ASSERT_TRUE(dormer->oGetDormer());
    EXPECT_GT(dormer->nGetVolume(), TKXCurrency());

    // Counts below 1 and negative window areas are clamped; each change marks the part.
    dormer->SetiGaubenAnzahl(0);
    EXPECT_EQ(dormer->GetiGaubenAnzahl(), 1);
    dormer->SetnA_Fenster(TKXCurrency(-2.0));
    EXPECT_EQ(dormer->GetnA_Fenster(), TKXCurrency());
    dormer->SetiGaubenAnzahl(3);
    EXPECT_TRUE(mainPart()->GetbChanged());
    // The side counts dormers, not models: a single model with a count of 3 gives 3, and its
    // cut-out is three times that of one dormer.
    EXPECT_EQ(side->GetnGaubenCount(), TKXCurrency(3.0));
    EXPECT_EQ(dormer->nGetRoofCutOut(), dormer->oGetDormer()->oGetRoofCutOut()->GetnArea() * 3.0);

    // The names of a dormer's entries end in its index, counted from 0, and the entry for a new
    // dormer comes last. Filling again replaces the earlier entries.
    side->pFillDormerMenu(menu);
    EXPECT_EQ(menu.names(), (QStringList{QStringLiteral("Gaube0"), QStringLiteral("Gaube_bearbeiten0"),
                                         QStringLiteral("Gaube_loeschen0"), QStringLiteral("Neue_Gaube")}));
    EXPECT_EQ(menu.find(QStringLiteral("Gaube_loeschen0"))->caption, QStringLiteral("Gaube löschen"));
    EXPECT_EQ(menu.find(QStringLiteral("Gaube_bearbeiten0"))->caption, QStringLiteral("Gaube bearbeiten"));
    ASSERT_TRUE(menu.trigger(QStringLiteral("Gaube_loeschen0")));
    EXPECT_TRUE(container->dormers().isEmpty());
    EXPECT_EQ(side->GetnGaubenCount(), TKXCurrency());
}

} // namespace
