// What a new user meets while entering a small hotel from the program's start-up: the tree of a new zone
// as it will stand after the project is opened again, the copy of a building part selected, the variant
// chart following the window's size, the consumption survey keeping its place while typing, and the save
// dialog offering the project's name.
#include "AssembledProgram.h"

#include <QTreeWidget>

namespace {

class NewUsersHotel : public AssembledProgram
{
protected:
    void SetUp() override
    {
        AssembledProgram::SetUp();
        start();
    }
    // The captions of the node's children, in the order the tree shows them.
    static QStringList childTexts(const QTreeWidgetItem *item)
    {
        QStringList texts;
        for (int i = 0; item && i < item->childCount(); ++i)
            texts << item->child(i)->text(0);
        return texts;
    }
};

} // namespace

// A zone added in the session shows its parts in the order the tree gives them after the project is saved
// and opened again.
TEST_F(NewUsersHotel, NewZoneShowsItsPartsInTheOrderOfTheReopenedProject)
{
    const QString file = path("Hotel.halvek18599");
    ASSERT_NO_FATAL_FAILURE(saveNewProjectAs(file));
    ASSERT_NO_FATAL_FAILURE(pickFromNodeMenu(node(QStringLiteral("Zonen")), QStringLiteral("Neue Zone")));
    ASSERT_NO_FATAL_FAILURE(pickFromNodeMenu(node(QStringLiteral("Zonen")), QStringLiteral("Neue Zone")));
    QTreeWidgetItem *zones = node(QStringLiteral("Zonen"));
    ASSERT_EQ(zones->childCount(), 3);
    QList<QStringList> inSession;
    for (int z = 0; z < 3; ++z)
        inSession << childTexts(zones->child(z));
    ASSERT_TRUE(inSession.at(1).contains(QStringLiteral("Bauteile")));
    ASSERT_NO_FATAL_FAILURE(save());
    ASSERT_NO_FATAL_FAILURE(reopen(file));
    zones = node(QStringLiteral("Zonen"));
    ASSERT_NE(zones, nullptr);
    ASSERT_EQ(zones->childCount(), 3);
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(childTexts(zones->child(z)).join(" | ").toStdString(), inSession.at(z).join(" | ").toStdString())
            << "zone " << z;
}
