/*
 * Tests the info texts of a page, from reading them in the current language to storing an edit.
 * InfoFixture adds a user copy and an info list to the language fixture, with the path made of
 * "InfoBox", the page's name and the control's name. An edit changes the database in memory, and
 * it reaches the user copy's file just when the editing mode is on; the program's file keeps its
 * bytes throughout. The tests therefore take the existence of the user file as the sign that
 * something was written.
 */
#include "LanguageTestSupport.h"
#include "ClassRegistry.h"
#include "TKXTransResults.h"
#include "TQDInfos.h"

#include <gtest/gtest.h>

namespace {

// The fixture with a per-user copy in the same temporary folder and an info list of the page
// "FrameProjectData".
struct InfoFixture : LanguageFixture
{
    QString userFile;
    TXMLDataBase *userCopy = nullptr;
    TQDInfos *infos = nullptr;
    FakeAdapter adapter{QStringLiteral("FrameProjectData")};

    InfoFixture()
    {
        // The folder "user" is not created here, and creating the database below leaves no file
        // either. The file appears with the first write.
        userFile = dir.filePath(QStringLiteral("user/Kaltrex18599.xml"));
        userCopy = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Travendix"), userFile);
        dbInterface->SetoUserCopy(userCopy);
        // The base part is built first, so the language object and its interface already exist at
        // this point.
        infos = makeInfos(language, &adapter);
    }
    ~InfoFixture()
    {
        // Runs before the base class's destructor, so the list and the user copy go first, then
        // the language, its interface and the database.
        kxFree(infos);
        kxFree(userCopy);
    }
};

} // namespace

TEST(TQDInfos, LoadsThePageTextsOfTheCurrentLanguage)
{
    InfoFixture f;
    EXPECT_EQ(f.infos->strDBPath(), "InfoBox,FrameProjectData");
    EXPECT_EQ(f.infos->componentNames(), (QStringList{"Edit_Name", "NoComponent"}));
    // Controls are found without regard to letter case: "edit_name" gives the entry "Edit_Name".
    TQDInfo *info = f.infos->oGetInfo("edit_name");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetaInfo(), "ZGV1dHNjaA==");
    EXPECT_EQ(info->GetdDate(), QDateTime(QDate(2023, 3, 15), QTime(12, 0)));
    EXPECT_EQ(info->strDBPath(), "InfoBox,FrameProjectData,Edit_Name");
    // An entry without a stored date gives an invalid date, not day 0.
    EXPECT_FALSE(f.infos->oGetInfo("NoComponent")->GetdDate().isValid());

    f.language->SetiLanguage(1);
    // The adapter is set again after the change of language, and the entries are then fetched anew
    // instead of through the earlier pointer.
    f.infos->SetoAdapter(&f.adapter);
    EXPECT_EQ(f.infos->oGetInfo("Edit_Name")->GetaInfo(), "ZW5nbGlzaA==");
    EXPECT_EQ(f.infos->oGetInfo("Edit_Name")->GetdDate(), QDateTime(QDate(2020, 6, 18), QTime(0, 0)));
}

TEST(TQDInfos, PageWithoutNameHasNoTexts)
{
    InfoFixture f;
    FakeAdapter unnamed{QString()};
    f.infos->SetoAdapter(&unnamed);
    EXPECT_EQ(f.infos->strDBPath(), "");
    EXPECT_EQ(f.infos->iGetCount(), 0);
    // No entry either: its path would otherwise land at the root of the language database.
    f.dbInterface->SetbInfoEditing(true);
    // Checked with editing switched on, the one mode in which a new entry could be written at all.
    EXPECT_EQ(f.infos->oInfoFor("Edit_Name"), nullptr);
    EXPECT_FALSE(QFile::exists(f.userFile));
}

TEST(TQDInfos, EnteringAControlCreatesItsEntryOnce)
{
    InfoFixture f;
    // Neither an empty name nor this one gets an entry, and the count stays at the two loaded from
    // the fixture.
    EXPECT_EQ(f.infos->oInfoFor(""), nullptr);
    EXPECT_EQ(f.infos->oInfoFor("FrameEmbedded"), nullptr);
    EXPECT_EQ(f.infos->iGetCount(), 2);

    TQDInfo *created = f.infos->oInfoFor("Edit_Street");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->strDBPath(), "InfoBox,FrameProjectData,Edit_Street");
    // A second request gives the same object, so a pointer held by a caller still belongs to the
    // list.
    EXPECT_EQ(f.infos->oInfoFor("Edit_Street"), created);
    EXPECT_EQ(f.infos->iGetCount(), 3);
    // Outside the editing mode the new entry lives in memory only.
    EXPECT_FALSE(QFile::exists(f.userFile));
    EXPECT_FALSE(f.database->bExists("InfoBox,FrameProjectData,Edit_Street"));
}

TEST(TQDInfos, EditLandsInThePerUserCopyOnlyAndOnlyInEditingMode)
{
    InfoFixture f;
    const QByteArray programBefore = fileBytes(f.file);
    TQDInfo *info = f.infos->oGetInfo("Edit_Name");
    const QDateTime when(QDate(2026, 12, 14), QTime(9, 30));

    // Returns true although nothing is stored: the result tells that the text changed, not that it
    // was written.
    EXPECT_TRUE(info->bApplyEdit("bmV1", when));
    EXPECT_FALSE(QFile::exists(f.userFile)) << "written outside the editing mode";

    f.dbInterface->SetbInfoEditing(true);
    // The edit made outside the editing mode already holds this text in memory, so here it counts
    // as unchanged. A different text is needed for the first write.
    EXPECT_FALSE(info->bApplyEdit("bmV1", when)) << "an unchanged text is stored again";
    EXPECT_FALSE(info->bApplyEdit("", when)) << "an emptied box wipes the text";
    EXPECT_TRUE(info->bApplyEdit("bmV1ZXI=", when));

    ASSERT_TRUE(QFile::exists(f.userFile));
    // A separate database reads the file from disk, so the checks do not see values that exist in
    // memory alone.
    TXMLDataBase *saved = kxCreate<TXMLDataBase>(nullptr, QStringLiteral("Travendix"), f.userFile);
    EXPECT_EQ(saved->strReadValue("InfoBox,FrameProjectData,Edit_Name,DEU"), "bmV1ZXI=");
    // 14 December 2026 is day 46370, and 9:30 is 9.5 / 24 = 0.3958333333 of a day, written with a
    // decimal comma.
    EXPECT_EQ(saved->strReadValue("InfoBox,FrameProjectData,Edit_Name,dChangeDate_DEU"), "46370,3958333333");
    // The copy holds the edited language of the edited entry, not a copy of the whole database.
    EXPECT_FALSE(saved->bExists("InfoBox,FrameProjectData,Edit_Name,ENG"));
    EXPECT_FALSE(saved->bExists("Constants"));
    kxFree(saved);

    // The database in memory shows the new text at once; the other language's text stays as it was.
    EXPECT_EQ(f.database->strReadValue("InfoBox,FrameProjectData,Edit_Name,DEU"), "bmV1ZXI=");
    EXPECT_EQ(f.database->strReadValue("InfoBox,FrameProjectData,Edit_Name,ENG"), "ZW5nbGlzaA==");
    EXPECT_EQ(fileBytes(f.file), programBefore);
}

TEST(TQDInfo, DayNumbersInTheGermanFormat)
{
    struct Case { QDateTime date; const char *text; };
    // Day 0 is 30 December 1899, earlier days are negative, and the time is the fraction: 12:00
    // gives ",5".
    for (const Case &c : {Case{QDateTime(QDate(1899, 12, 30), QTime(0, 0)), "0"},
                          Case{QDateTime(QDate(2023, 3, 15), QTime(12, 0)), "45000,5"},
                          Case{QDateTime(QDate(1899, 12, 29), QTime(0, 0)), "-1"},
                          Case{QDateTime(QDate(2026, 12, 14), QTime(9, 30)), "46370,3958333333"}}) {
        EXPECT_EQ(TQDInfo::strDayNumber(c.date), c.text);
        // The way back needs rounding: ten decimals of 9:30 amount to a few millionths of a second
        // less than 34200 seconds.
        EXPECT_EQ(TQDInfo::dFromDayNumber(c.text), c.date) << c.text;
    }
    // Starts as true, so the false below must come from the call. A decimal point is refused, not
    // read as a comma.
    bool ok = true;
    EXPECT_FALSE(TQDInfo::dFromDayNumber("45000.5", &ok).isValid());
    EXPECT_FALSE(ok);
}

TEST(TQDInfos, FactoryCreatesInfoListsByClassName)
{
    for (const char *name : {"TQDInfos", "TQDInfo", "TKXTransResults"}) {
        TKXObject *object = ClassRegistry::instance().create(name);
        ASSERT_NE(object, nullptr) << name;
        // Compares the exact class name, so an object of a base class would not pass; QByteArray
        // makes it a comparison of text, not of pointers.
        EXPECT_EQ(object->metaObject()->className(), QByteArray(name));
        object->Free();
    }
}

TEST(TKXLngDBInterface, WritesNothingButInfoTextsEvenInEditingMode)
{
    InfoFixture f;
    f.dbInterface->SetbInfoEditing(true);
    const QByteArray before = fileBytes(f.file);
    f.infos->pSave();
    f.language->pSave();
    const KXResultTranslations *group = f.language->oGetResultTranslations("fQ_w");
    ASSERT_NE(group, nullptr);
    // oEntry() gives access for reading, so the cast is needed to try a save on a result entry.
    const_cast<TKXTransResults *>(group->oEntry(0))->pSave();
    TKXBusinessObject other;
    other.SetoDBInterface(f.dbInterface);
    // This path lies below the page's info texts, but the object is a plain business object: the
    // right path alone must not open the way to the file.
    other.pSetDBPath("InfoBox,FrameProjectData,Other");
    other.pSave();
    EXPECT_FALSE(QFile::exists(f.userFile));
    EXPECT_FALSE(f.database->bExists("InfoBox,FrameProjectData,Other"));
    EXPECT_EQ(fileBytes(f.file), before);
}
