#include "LumoraTabFixture.h"

#include "LumoraSurfacesTab.h"
#include "TKXFieldPropertyColumn.h"
#include "TKXPropertyTree.h"
#include "TVLConstruction.h"
#include "TVLGeometricParameter.h"
#include "TVLSurface.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class SurfacesTab : public LumoraTabFixture<LumoraSurfacesTab>
{
protected:
    TKXPropertyTree *tree() const { return tab->oGetTree(); }
    QAbstractItemModel *model() const { return tree()->model(); }
    QString cell(const QModelIndex &row, int column) const { return model()->data(row.siblingAtColumn(column)).toString(); }
    QStringList topRows() const
    {
        QStringList names;
        for (int row = 0; row < model()->rowCount(); ++row)
            names.append(cell(model()->index(row, 0), 0));
        return names;
    }
    QModelIndex row(const QString &name) const
    {
        for (int row = 0; row < model()->rowCount(); ++row)
            if (cell(model()->index(row, 0), 0) == name)
                return model()->index(row, 0);
        return {};
    }
    // Hidden and shown again, as when the user leaves the tab and comes back.
    void showAgain()
    {
        tab->hide();
        tab->show();
    }
};

TEST_F(SurfacesTab, ShowingTheTabListsTheRebuiltSurfacesWithTheirAreas)
{
    QStringList captions;
    for (int column = 0; column < tree()->iColumnCount(); ++column)
        captions.append(tree()->oColumn(column)->caption());
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Name"), QStringLiteral("Netto [m²]"), QStringLiteral("Brutto [m²]"),
                                     QStringLiteral("Abzugsfl. [m²]"), QStringLiteral("U-Wert [W/(m²K)]")}));
    EXPECT_EQ(topRows(), (QStringList{QStringLiteral("Oberste Geschossdecke"), QStringLiteral("Außenwand Nord"),
                                      QStringLiteral("Außenwand West"), QStringLiteral("Außenwand Süd"),
                                      QStringLiteral("Außenwand Ost"), QStringLiteral("Bodenplatte")}));
    EXPECT_TRUE(find<QPushButton>("AdvButton_FlaechenErzeugen")->isHidden());

    // A window on side A appears once the tab is shown again, under its wall.
    TVLGroundPlanEdge *sideA = qobject_cast<TVLGroundPlanEdge *>(mainPart()->oFindEdge(QStringLiteral("nA")));
    ASSERT_NE(sideA, nullptr);
    sideA->SetnWindowsArea(TKXCurrency(9.0));
    showAgain();
    const QModelIndex wall = row(QStringLiteral("Außenwand Nord"));
    ASSERT_TRUE(wall.isValid()) << topRows().join(u'|').toStdString();
    EXPECT_EQ(cell(wall, 2), QStringLiteral("24,00"));
    EXPECT_EQ(cell(wall, 1), QStringLiteral("15,00"));
    EXPECT_EQ(cell(wall, 3), QStringLiteral("0,00"));
    ASSERT_EQ(model()->rowCount(wall), 1);
    EXPECT_EQ(cell(model()->index(0, 0, wall), 2), QStringLiteral("9,00"));
    for (int column = 1; column < tree()->iColumnCount(); ++column)
        EXPECT_EQ(model()->data(wall.siblingAtColumn(column), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
                  Qt::AlignRight)
            << column;
    EXPECT_EQ(tree()->backColorOf(wall), QColor(0xEAEAEA));
    EXPECT_EQ(tree()->backColorOf(row(QStringLiteral("Bodenplatte"))), QColor(0xEDE79B));
}

TEST_F(SurfacesTab, ChoosingTheFoldersOtherConstructionChangesTheRowsU)
{
    TVLConstructionContainer *constructions = mainPart()->oGetConstructions();
    TVLConstruction *other = constructions->oAddConstruction(constructions->oGetFolderOfGroup(AssistantGroup::ExternalWall));
    ASSERT_NE(other, nullptr);
    other->SeteApproachType(2);
    other->SetnU(TKXCurrency(0.5));
    showAgain();
    mainPart()->SetbChanged(false);

    const QModelIndex wall = row(QStringLiteral("Außenwand Süd"));
    ASSERT_TRUE(wall.isValid());
    tree()->setCurrentIndex(wall);
    TVLSurface *surface = tab->oGetSelected();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(find<QLineEdit>("AdvEdit_BezeichnungBauteil")->text(), QStringLiteral("Außenwand Süd"));
    QComboBox *choice = find<QComboBox>("AdvComboBox_GewaehlterAufbau");
    ASSERT_EQ(choice->count(), 2);
    EXPECT_EQ(choice->itemText(0), QStringLiteral("Außenwand 1"));
    EXPECT_EQ(choice->itemText(1), other->GetaName());
    EXPECT_EQ(choice->currentIndex(), 0);
    EXPECT_EQ(cell(wall, 4), QStringLiteral("0,600"));

    user::chooseText(choice, other->GetaName());
    EXPECT_EQ(surface->oGetConstruction(), other);
    EXPECT_EQ(cell(wall, 4), QStringLiteral("0,500"));
    EXPECT_TRUE(mainPart()->GetbChanged());
    // The choice stays when the tab is shown again: the rebuild keeps a construction of the same folder.
    showAgain();
    EXPECT_EQ(cell(row(QStringLiteral("Außenwand Süd")), 4), QStringLiteral("0,500"));
    EXPECT_EQ(cell(row(QStringLiteral("Außenwand Nord")), 4), QStringLiteral("0,600"));
}

} // namespace
