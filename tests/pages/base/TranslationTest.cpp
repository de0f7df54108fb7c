#include "../../framework/FactoryLanguage.h"
#include "PageFixtures.h"
#include "TKXObjectFactory.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// The room page with the language object: captions come from the language database's GUI section.
class Translation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        factory = kxCreate<TKXObjectFactory>(nullptr, nullptr, language.language);
        adapter = static_cast<TestPageAdapter *>(factory->pCreateAdapter(&TestPageAdapter::staticMetaObject));
        room = factory->oCreate<TestRoom>();
        room->SetaName("Flur");
        room->pShow();
        page = static_cast<TestPage *>(adapter->oGetPage());
    }
    void TearDown() override { kxFree(factory); }

    FactoryLanguage language;
    TKXObjectFactory *factory = nullptr;
    TestPageAdapter *adapter = nullptr;
    TestRoom *room = nullptr;
    TestPage *page = nullptr;
};

TEST_F(Translation, CaptionsReachTheControlsThatCarryOne)
{
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->label->text(), "Name der Zone");
    EXPECT_EQ(page->button->text(), "Übernehmen");
    // The page was translated before it was loaded: the edit shows the object's value.
    EXPECT_EQ(page->edit->text(), "Flur");
    // A combo box keeps its items; a caption for a control the page lacks is ignored.
    EXPECT_EQ(page->combo->count(), 2);
    EXPECT_EQ(page->combo->currentText(), "Büro");
    EXPECT_TRUE(adapter->captions().contains("Missing_Control=Nirgends"));
}

TEST_F(Translation, OnlyTheLanguageObjectRetranslatesThePage)
{
    page->label->setText("unverändert");
    room->pNotifyObservers(room, KXNotify::Changed);
    EXPECT_EQ(page->label->text(), "unverändert");

    language.language->SetiLanguage(1);
    EXPECT_EQ(page->label->text(), "Zone name");
    EXPECT_EQ(page->button->text(), "Übernehmen");   // no English caption: the plain one serves
}

TEST_F(Translation, HintsAndListEntriesFollowTheLanguageAndLeaveTheRestAsItIs)
{
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->tool->toolTip(), "Raum hinzufügen");
    EXPECT_EQ(page->combo->itemText(0), "Büro");
    page->combo->setCurrentIndex(1);

    language.language->SetiLanguage(1);
    EXPECT_EQ(page->tool->toolTip(), "Add room");
    EXPECT_EQ(page->button->toolTip(), "Takes the name over");
    // The entries are renamed in place: the list keeps its length and the chosen entry.
    EXPECT_EQ(page->combo->count(), 2);
    EXPECT_EQ(page->combo->itemText(0), "Office");
    EXPECT_EQ(page->combo->currentIndex(), 1);
    EXPECT_EQ(page->combo->currentText(), "Storage");
    // A part no control has changes nothing.
    EXPECT_EQ(page->label->text(), "Zone name");
    EXPECT_EQ(page->label->toolTip(), "");
}

} // namespace
