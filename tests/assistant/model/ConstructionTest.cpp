/*
 * Checks the constructions of a building part: their folders and defaults, the U-values taken from
 * a table by type and age class, entered values with insulation, and the link to a construction of
 * the project. A container holds one folder per group, and the constructions to choose from are
 * the children of these folders. The table and insulation cases use constructions created on their
 * own in the context, while the others take theirs from the main part, where a change can also
 * mark the part.
 */
#include "AssistantFixture.h"

#include "TQDBuilding.h"
#include "TVLConstruction.h"

namespace {

using Constructions = AssistantFixture;

TEST_F(Constructions, NewPartHasOneFolderPerGroupWithItsDefault)
{
    TVLConstructionContainer *container = mainPart()->oGetConstructions();
    ASSERT_TRUE(container);
    EXPECT_EQ(container->GetaName(), QStringLiteral("Ignore"));
    ASSERT_EQ(container->iChildCount(), 9);
    // The default construction type of each group in group order; groups count from 1, hence the
    // index group - 1. Group 3, for example, starts with type 4.
    const qint32 types[] = {1, 2, 4, 6, 9, 12, 14, 5, 1};
    for (qint32 group = 1; group <= 9; ++group) {
        TVLConstruction *folder = container->oGetFolderOfGroup(group);
        ASSERT_TRUE(folder) << group;
        EXPECT_EQ(folder->GetaName(), QStringLiteral("IgnoreFolder"));
        ASSERT_EQ(folder->iChildCount(), 1);
        TVLConstruction *construction = container->oGetConstructionOfGroup(group);
        EXPECT_EQ(construction->GeteConstructionType(), types[group - 1]) << group;
        // The folder itself carries a fixed name; the default construction is named after the
        // group's text instead.
        EXPECT_EQ(construction->GetaName(), folder->GetaConstructionTypeSimple());
        EXPECT_FALSE(construction->GetaName().isEmpty());
    }
    EXPECT_EQ(container->oGetConstructionByTypeName(container->strGroupText(AssistantGroup::Window)),
              container->oGetConstructionOfGroup(AssistantGroup::Window));

    // A second construction: the former single one becomes "… 1".
    TVLConstruction *folder = container->oGetFolderOfGroup(AssistantGroup::ExternalWall);
    // The group's text is the stem of the names. With a second construction the first gets the
    // suffix 1, and the new one starts with the same text and takes the group and default type of
    // its folder.
    const QString text = folder->GetaConstructionTypeSimple();
    TVLConstruction *added = container->oAddConstruction(folder);
    ASSERT_TRUE(added);
    EXPECT_EQ(qobject_cast<TVLConstruction *>(folder->oGetChild(0))->GetaName(), text + QStringLiteral(" 1"));
    EXPECT_EQ(added->GeteConstructionGroupType(), AssistantGroup::ExternalWall);
    EXPECT_EQ(added->GeteConstructionType(), 4);
    EXPECT_TRUE(added->GetaName().startsWith(text + QLatin1Char(' ')));
}

// The U-values expected for one construction type in age classes 0, 4 and 7.
struct TableRow
{
    qint32 type;
    double u0, u4, u7;
};

class UTable : public AssistantFixture, public ::testing::WithParamInterface<TableRow> {};

TEST_P(UTable, FlatValueByTypeAndAgeClass)
{
    const TableRow &row = GetParam();
    auto *construction = context->oCreate<TVLConstruction>();
    ASSERT_TRUE(construction);
    construction->SeteConstructionType(row.type);
    const std::pair<qint32, double> cells[] = {{0, row.u0}, {4, row.u4}, {7, row.u7}};
    for (const auto &[ageClass, u] : cells) {
        // The class is set directly instead of through a year. The type stays as it is, even for
        // type 8 in class 7, where the table gives 0. Without insulation the total equals the
        // plain U-value.
        construction->SeteBuildingAgeClass(ageClass);
        EXPECT_EQ(construction->GetnU(), TKXCurrency(u)) << row.type << " " << ageClass;
        EXPECT_EQ(construction->GetnUTotal(), TKXCurrency(u));
    }
}

INSTANTIATE_TEST_SUITE_P(Types, UTable, ::testing::Values(
    TableRow{0, 2.1, 0.6, 0.3}, TableRow{1, 2.6, 0.8, 0.3}, TableRow{2, 2.1, 0.6, 0.3}, TableRow{3, 1.0, 0.6, 0.3},
    TableRow{4, 1.7, 1.0, 0.5}, TableRow{5, 2.0, 0.6, 0.4}, TableRow{6, 1.2, 1.0, 0.6}, TableRow{7, 1.0, 0.6, 0.4},
    TableRow{8, 5.0, 5.0, 0}, TableRow{9, 2.7, 2.7, 1.8}, TableRow{10, 0, 3.0, 1.8}, TableRow{11, 0, 4.3, 1.8},
    TableRow{12, 3.0, 3.0, 3.0}, TableRow{13, 1.8, 1.8, 1.8}, TableRow{14, 3.5, 3.5, 3.5}));

TEST_F(Constructions, AgeClassFromYearAndWindowFallback)
{
    // The years stand at the edges of the classes: 1917 is the last year of class 0 and 1918 the
    // first of class 1, and 1994 and 1995 part classes 6 and 7 in the same way.
    const std::pair<qint32, qint32> years[] = {{1917, 0}, {1918, 1}, {1948, 1}, {1949, 2}, {1978, 4},
                                               {1983, 5}, {1994, 6}, {1995, 7}};
    for (const auto &[year, ageClass] : years)
        EXPECT_EQ(TVLConstruction::iAgeClassOfYear(year), ageClass) << year;

    TVLConstruction *window = mainPart()->oGetConstructions()->oGetConstructionOfGroup(AssistantGroup::Window);
    ASSERT_TRUE(window);
    // Type 8 is chosen while the window dates from 1960. Moving the year to 1990 puts it into
    // class 6, where the window switches to type 9 and its U-value drops from 5.0 to 2.7.
    window->SetiBuildingAge(1960);
    window->SeteConstructionType(8);
    EXPECT_EQ(window->GetnU(), TKXCurrency(5.0));
    window->SetiBuildingAge(1990);
    EXPECT_EQ(window->GeteBuildingAgeClass(), 6);
    EXPECT_EQ(window->GeteConstructionType(), 9);
    EXPECT_EQ(window->GetnU(), TKXCurrency(2.7));
    EXPECT_EQ(window->GetaBuildingAgeClass(), QStringLiteral("1984 bis 1994"));

    // The group is known by its ordinal, whatever text the language gives it.
    window->SetaConstructionTypeSimple(QStringLiteral("Window"));
    window->SetiBuildingAge(1960);
    window->SeteConstructionType(8);
    window->SetiBuildingAge(1999);
    EXPECT_EQ(window->GeteConstructionType(), 9);
    EXPECT_EQ(window->GetnU(), TKXCurrency(1.8));
}

TEST_F(Constructions, InsulationAndEnteredValues)
{
    auto *construction = context->oCreate<TVLConstruction>();
    // Approach type 2 takes the entered U-value. The insulation adds its resistance to that of the
    // construction: 1 / (1 / 1.4 + 10 / 4) = 0.3111.
    construction->SeteApproachType(2);
    construction->SetnU(TKXCurrency(1.4));
    construction->SetnInsulationThickness(TKXCurrency(10.0));
    EXPECT_EQ(construction->GetnUTotal(), TKXCurrency(0.3111));
    // An entered U-value of 0 has no reciprocal, so the total must come out as 0 too.
    construction->SetnU(TKXCurrency());
    EXPECT_EQ(construction->GetnUTotal(), TKXCurrency());
    construction->SeteApproachType(1);
    EXPECT_EQ(construction->GetnU(), TKXCurrency());
    construction->SeteApproachType(5);
    EXPECT_EQ(construction->GetnU(), TKXCurrency());
}

TEST_F(Constructions, LinkedProjectConstructionFollowsNameAndValue)
{
    TVLBuildingPart *part = mainPart();
    TQDBuilding *building = part->oGetBuilding();
    ASSERT_TRUE(building);
    auto *copy = qobject_cast<TKXBusinessObject *>(
        context->oCreateObject(ClassRegistry::instance().find(QStringLiteral("TKXBPConstruction")), QString(), nullptr));
    ASSERT_TRUE(copy);
    TVLConstruction *wall = part->oGetConstructions()->oGetConstructionOfGroup(AssistantGroup::ExternalWall);
    // The shared name is set before the link, because a later renaming reaches the copy if both
    // names agreed until then.
    copy->SetaName(wall->GetaName());
    building->pAddToConstructionsDB(copy);
    wall->SeteApproachType(2);
    // The link is held as a GUID and looked up among the building's constructions, so the copy has
    // to be added there first.
    wall->SetaConstructionGUID(copy->GetaGUID());
    ASSERT_EQ(wall->oGetProjectConstruction(), copy);

    part->SetbChanged(false);
    wall->SetaName(QStringLiteral("Ziegel 36,5"));
    EXPECT_EQ(copy->GetaName(), QStringLiteral("Ziegel 36,5"));
    wall->SetnU(TKXCurrency(1.2));
    // The linked construction is addressed as a general business object, so its U-value is read
    // through the Qt property name.
    EXPECT_EQ(copy->property("nUValue").value<TKXCurrency>(), TKXCurrency(1.2));
    EXPECT_TRUE(part->GetbChanged());

    // A name the copy does not share stays its own.
    copy->SetaName(QStringLiteral("eigene Kopie"));
    wall->SetaName(QStringLiteral("Ziegel 24"));
    EXPECT_EQ(copy->GetaName(), QStringLiteral("eigene Kopie"));
}

} // namespace
