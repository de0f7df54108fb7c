// Projects stored in the master database through the real main window: "Speichern in DB", the list of
// stored projects on the start page, opening, saving again, sorting, searching and deleting records.
#include "InstalledProgram.h"
#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "PageAdapterRegistry.h"
#include "ProgramObjects.h"
#include "ProjectPages.h"
#include "ScriptedDialogs.h"
#include "TBAEasyView.h"
#include "TFormmZuzAre.h"
#include "TFrameQDProjects.h"
#include "TFrameWelcome.h"
#include "TQDObjectFactory.h"
#include "TQDProject.h"
#include "TQDProjectContainer.h"
#include "TQDProjects.h"
#include "TQDVariant.h"
#include "TQDVariants.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <memory>

namespace {

// An installed program in a temporary home with a fresh master database; every dialog scripted.
class StoredProjects : public InstalledProgram
{
protected:
    void SetUp() override
    {
        InstalledProgram::SetUp();
        ASSERT_TRUE(createWindow(makeProgramHooks()));
        m_window->show();
        QApplication::processEvents();
        ASSERT_NE(m_window->oGetProjectList(), nullptr);
    }

    TFrameWelcome *welcome() const { return m_window->oGetWelcome(); }
    QString projectName() const
    {
        return project() ? project()->oGetProjectData()->property("aProjectName").toString() : QString();
    }

    // A new project with that name and address, stored with "Speichern in DB", then closed.
    void storeNewProject(const QString &name, const QString &city)
    {
        welcome()->findChild<QPushButton *>("Button_NewProject")->click();
        ASSERT_NE(project(), nullptr);
        project()->oGetProjectData()->setProperty("aProjectName", name);
        project()->oGetProjectData()->setProperty("aObjectCity", city);
        project()->oGetProjectData()->setProperty("aObjectStreet", QStringLiteral("Hauptstraße 1"));
        project()->oGetProjectData()->setProperty("aObjectPostCode", QStringLiteral("10115"));
        command("mnItemSaveToDB")->trigger();
        EXPECT_FALSE(command("acProjectSave")->isEnabled());
        // The user is told that the project went into the database, and where to find it.
        EXPECT_TRUE(m_dialogs.bShown(QStringLiteral("Das Projekt wurde in der Datenbank gespeichert.")));
        command("mnItemNew")->trigger();
        ASSERT_EQ(project(), nullptr);
    }

    // The start page's "Projekte" page, shown anew.
    TFrameQDProjects *showProjectList()
    {
        auto *pager = welcome()->findChild<QTabWidget *>("AdvOfficePager1");
        EXPECT_TRUE(pager->isTabVisible(1));
        pager->setCurrentIndex(0);
        pager->setCurrentIndex(1);
        auto *page = welcome()->findChild<TFrameQDProjects *>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    QTreeWidget *tree(TFrameQDProjects *page) const { return page->findChild<QTreeWidget *>("VirtualStringTreeProjects"); }
    QStringList column(TFrameQDProjects *page, int index, bool visibleOnly = false) const
    {
        QStringList texts;
        for (int i = 0; i < tree(page)->topLevelItemCount(); ++i)
            if (!visibleOnly || !tree(page)->topLevelItem(i)->isHidden())
                texts.append(tree(page)->topLevelItem(i)->text(index));
        return texts;
    }
    void select(TFrameQDProjects *page, const QString &name)
    {
        for (int i = 0; i < tree(page)->topLevelItemCount(); ++i)
            if (tree(page)->topLevelItem(i)->text(0) == name)
                tree(page)->setCurrentItem(tree(page)->topLevelItem(i));
        ASSERT_EQ(tree(page)->currentItem()->text(0), name);
    }
    void clickHeader(TFrameQDProjects *page, int section) { emit tree(page)->header()->sectionClicked(section); }
    int storedCount() const
    {
        TQDProjects *list = m_window->oGetProjectList();
        list->pLoad();
        return list->iChildCount();
    }

};

TEST_F(StoredProjects, AStoredProjectIsListedOpenedAndSavedBackIntoTheDatabase)
{
    EXPECT_FALSE(command("mnItemSaveToDB")->isEnabled());
    storeNewProject(QStringLiteral("Schule Nord"), QStringLiteral("Berlin"));
    EXPECT_TRUE(m_dialogs.fileDialogs().isEmpty());
    EXPECT_EQ(storedCount(), 1);

    TFrameQDProjects *page = showProjectList();
    ASSERT_EQ(tree(page)->topLevelItemCount(), 1);
    QTreeWidgetItem *row = tree(page)->topLevelItem(0);
    EXPECT_EQ(row->text(TFrameQDProjects::Name), "Schule Nord");
    EXPECT_EQ(row->text(TFrameQDProjects::Street), "Hauptstraße 1");
    EXPECT_EQ(row->text(TFrameQDProjects::PostCode), "10115");
    EXPECT_EQ(row->text(TFrameQDProjects::City), "Berlin");
    EXPECT_EQ(row->text(TFrameQDProjects::DateLastChanged), QDate::currentDate().toString("dd.MM.yyyy"));
    EXPECT_EQ(row->text(TFrameQDProjects::PrimaryEnergy), "0,00");
    EXPECT_EQ(row->text(TFrameQDProjects::FinalEnergy), "0,00");

    // Opened from the list: the project with its name, no file behind it.
    select(page, "Schule Nord");
    page->findChild<QAction *>("Update1")->trigger();
    ASSERT_NE(project(), nullptr);
    EXPECT_EQ(projectName(), "Schule Nord");
    EXPECT_TRUE(m_window->oGetContainer()->strFileName().isEmpty());
    EXPECT_FALSE(welcome()->isVisible());

    // "Speichern" stores it in the database again instead of asking for a file: the same record.
    m_dialogs.answerInput(QStringLiteral("Sanierung"));
    command("mnItemVariantRename")->trigger();
    ASSERT_TRUE(command("acProjectSave")->isEnabled());
    command("acProjectSave")->trigger();
    EXPECT_TRUE(m_dialogs.fileDialogs().isEmpty());
    EXPECT_FALSE(command("acProjectSave")->isEnabled());
    EXPECT_EQ(storedCount(), 1);

    command("mnItemNew")->trigger();
    page = showProjectList();
    select(page, "Schule Nord");
    emit tree(page)->itemDoubleClicked(tree(page)->currentItem(), 0);
    ASSERT_NE(variant(), nullptr);
    EXPECT_EQ(variant()->GetaName(), "Sanierung");
}

TEST_F(StoredProjects, TheListSortsSearchesAndDeletesRecords)
{
    storeNewProject(QStringLiteral("Rathaus"), QStringLiteral("Köln"));
    storeNewProject(QStringLiteral("alte Schule"), QStringLiteral("Bonn"));
    storeNewProject(QStringLiteral("Müllerhalle"), QStringLiteral("Aachen"));

    TFrameQDProjects *page = showProjectList();
    const QStringList loaded = column(page, TFrameQDProjects::Name);
    ASSERT_EQ(loaded.size(), 3);

    // "Bezeichnung": ascending without case, descending, then the loaded order again.
    clickHeader(page, TFrameQDProjects::Name);
    EXPECT_EQ(column(page, TFrameQDProjects::Name), (QStringList{"alte Schule", "Müllerhalle", "Rathaus"}));
    clickHeader(page, TFrameQDProjects::Name);
    EXPECT_EQ(column(page, TFrameQDProjects::Name), (QStringList{"Rathaus", "Müllerhalle", "alte Schule"}));
    clickHeader(page, TFrameQDProjects::Name);
    EXPECT_EQ(page->iSortColumn(), -1);
    EXPECT_EQ(column(page, TFrameQDProjects::Name), loaded);

    // The city sorts as text; "Bearbeitet am" and the energy values leave the order as it is.
    clickHeader(page, TFrameQDProjects::City);
    const QStringList byCity{"Müllerhalle", "alte Schule", "Rathaus"};
    EXPECT_EQ(column(page, TFrameQDProjects::Name), byCity);
    for (int section : {TFrameQDProjects::DateLastChanged, TFrameQDProjects::PrimaryEnergy, TFrameQDProjects::FinalEnergy}) {
        clickHeader(page, section);
        EXPECT_EQ(column(page, TFrameQDProjects::Name), byCity) << section;
    }
    // Only the left button sorts.
    page->VirtualStringTreeProjectsHeaderClick(TFrameQDProjects::Name, Qt::RightButton);
    EXPECT_EQ(column(page, TFrameQDProjects::Name), byCity);

    // The search: name, street, post code or city, without case; an empty text shows all again.
    auto *search = page->findChild<QLineEdit *>("AdvEdit_SearchString");
    search->setText("müller");
    page->findChild<QPushButton *>("Button_Search")->click();
    EXPECT_EQ(column(page, TFrameQDProjects::Name, true), QStringList{"Müllerhalle"});
    search->setText("BONN");
    emit search->returnPressed();
    EXPECT_EQ(column(page, TFrameQDProjects::Name, true), QStringList{"alte Schule"});
    search->setText("10115");
    page->SearchClick();
    EXPECT_EQ(column(page, TFrameQDProjects::Name, true).size(), 3);
    search->clear();
    page->SearchClick();
    EXPECT_EQ(column(page, TFrameQDProjects::Name, true).size(), 3);

    // "Löschen" asks; No keeps all three, Yes removes the record from the list and the database.
    select(page, "Rathaus");
    m_dialogs.answer(KXModalResult::No);
    page->findChild<QAction *>("Delete1")->trigger();
    EXPECT_EQ(tree(page)->topLevelItemCount(), 3);
    EXPECT_EQ(storedCount(), 3);
    // Counting read the list anew, so the page is shown anew as well.
    page = showProjectList();
    select(page, "Rathaus");
    m_dialogs.answer(KXModalResult::Yes);
    page->findChild<QAction *>("Delete1")->trigger();
    EXPECT_EQ(tree(page)->topLevelItemCount(), 2);
    EXPECT_FALSE(column(page, TFrameQDProjects::Name).contains("Rathaus"));
    EXPECT_EQ(storedCount(), 2);

    // "Öffnen" opens the chosen record.
    page = showProjectList();
    select(page, "Müllerhalle");
    page->findChild<QAction *>("Update1")->trigger();
    EXPECT_EQ(projectName(), "Müllerhalle");
}

} // namespace
