// What a new user meets while entering a small hotel from the program's start-up: the tree of a new zone
// as it will stand after the project is opened again, the copy of a building part selected, the variant
// chart following the window's size, and the save dialog offering the project's name.
#include "AssembledProgram.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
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

// The variant comparison in the bottom area takes its room back when the window grows again after it was
// made small, and in the small window it keeps a readable size (scrolling where the room is too small).
TEST_F(NewUsersHotel, VariantChartFollowsTheWindowsSize)
{
    ASSERT_NO_FATAL_FAILURE(onscreen::click(m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject"))));
    ASSERT_NE(project(), nullptr);
    auto *pager = m_window->findChild<QTabWidget *>(QStringLiteral("AdvOfficePager_BottomDock"));
    ASSERT_NE(pager, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::pickTab(pager, QStringLiteral("Variantenvergleich")));
    auto *chart = m_window->findChild<QWidget *>(QStringLiteral("Chart_Variants"));
    ASSERT_TRUE(chart && chart->isVisible());
    const QSize large = chart->size();
    ASSERT_GE(large.height(), chart->minimumHeight()) << "the chart scrolls in the large window";
    m_window->resize(1280, 800);
    onscreen::settle();
    // Squeezed no smaller than readable: the rest scrolls.
    EXPECT_GE(chart->height(), chart->minimumHeight());
    EXPECT_GE(chart->width(), chart->minimumWidth());
    EXPECT_GE(chart->minimumHeight(), 150);
    m_window->resize(1600, 1000);
    onscreen::settle();
    EXPECT_EQ(chart->height(), large.height()) << "the chart keeps the height of the small window";
    EXPECT_EQ(chart->width(), large.width());
}

// "Speichern als" offers the project's name as the file name, with the characters a file name cannot hold
// replaced.
TEST_F(NewUsersHotel, SaveAsOffersTheProjectsName)
{
    ASSERT_NO_FATAL_FAILURE(onscreen::click(m_window->oGetWelcome()->findChild<QPushButton *>(QStringLiteral("Button_NewProject"))));
    QWidget *page = pick(QStringLiteral("Projektdaten"));
    ASSERT_NE(page, nullptr);
    ASSERT_NO_FATAL_FAILURE(onscreen::fill(page->findChild<QLineEdit *>(QStringLiteral("AdvEdit_ProjectName")),
                                           QString::fromUtf8("Hotel Zur Post: Küche/Restaurant")));
    m_dialogs.answerFile(path("Hotel.halvek18599"));
    ASSERT_NO_FATAL_FAILURE(onscreen::pickFromMenuOf(m_window->findChild<QToolButton *>(QStringLiteral("AdvToolBarMenuButton_General")),
                                                     QStringLiteral("Speichern als")));
    ASSERT_FALSE(m_dialogs.fileDialogs().isEmpty());
    EXPECT_EQ(m_dialogs.fileDialogs().last().proposedName.toStdString(), "Hotel Zur Post_ Küche_Restaurant.halvek18599");
    EXPECT_TRUE(QFileInfo::exists(path("Hotel.halvek18599")));
}
