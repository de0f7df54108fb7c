/*
 * Tests the language object on a temporary copy of the fixture: languages, constants, enumeration
 * texts, captions and result translations. SetiLanguage drives most of it, since a change empties
 * the cached enumeration lists before the observers are told, so that they already read new texts.
 * What happens to a missing text depends on its kind: constants and result captions come back
 * empty, while page captions fall back to the plain text. Letter case is ignored for constants and
 * enumeration classes but counts for result groups and entries. The object itself never changes
 * the database.
 */
#include "LanguageTestSupport.h"
#include "TKXTransResults.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(TQDLanguage, ListsOnlyLanguagesWithNumberAndIdentifier)
{
    LanguageFixture f;
    EXPECT_EQ(f.language->languageLines(), (QStringList{"DEU=Deutsch", "ENG=English"}));
    // The number is the value that SetiLanguage takes and GetiLanguage returns.
    EXPECT_EQ(f.language->languages().at(1).number, 1);
    EXPECT_EQ(f.language->GetiLanguage(), 0);
    EXPECT_EQ(f.language->strGetLanguageName(), "DEU");
    EXPECT_EQ(f.language->strDBPath(), "Languages");
}

TEST(TQDLanguage, ConstantsFollowTheCurrentLanguage)
{
    LanguageFixture f;
    EXPECT_EQ(f.language->strGetConstant("TQDZones"), "Zonen");
    // Constants are found whatever the letter case of their name.
    EXPECT_EQ(f.language->strGetConstant("tqdzones"), "Zonen");
    EXPECT_EQ(f.language->strGetConstant("GermanOnly"), "Nur deutsch");
    EXPECT_EQ(f.language->strGetConstant("Unknown"), "");

    f.language->SetiLanguage(1);
    EXPECT_EQ(f.language->strGetLanguageName(), "ENG");
    EXPECT_EQ(f.language->strGetConstant("StandardVariantName"), "Base variant");
    // A constant without a text in the current language gives no line at all.
    EXPECT_EQ(f.language->constants(), (QStringList{"TQDZones=Zones", "StandardVariantName=Base variant"}));
    // There is no fallback to the German text: the constant exists, but not in English, and so
    // reads as empty.
    EXPECT_EQ(f.language->strGetConstant("GermanOnly"), "");
}

TEST(TQDLanguage, UnknownLanguageIndexGivesEmptyNamesAndTexts)
{
    LanguageFixture f;
    // The fixture's languages have the numbers 0 and 1, so these are one far above, one below and
    // the first one past the end.
    for (int index : {5, -1, 2}) {
        f.language->SetiLanguage(index);
        EXPECT_EQ(f.language->strGetLanguageName(), "") << index;
        EXPECT_TRUE(f.language->constants().isEmpty()) << index;
        EXPECT_EQ(f.language->strGetConstant("TQDZones"), "") << index;
        QStringList captions;
        CaptionedPage page;
        f.language->pFillCaptions(captions, &page);
        // Captions still come, as their plain text does not depend on a language.
        EXPECT_EQ(captions, (QStringList{"Label_Area=Fläche", "Button_Ok=OK"})) << index;
        const KXEnumTexts texts = f.language->oGetEnumValues("TQDOrientations");
        // The list keeps its three entries with blank texts, so positions in it stay valid under
        // an unknown language.
        ASSERT_EQ(texts->size(), 3) << index;
        EXPECT_EQ(texts->at(0).text, "") << index;
    }
}

TEST(TQDLanguage, LanguageChangeTellsItselfFirstThenEveryObserver)
{
    LanguageFixture f;
    // The watchers get the language object so that they can read from it inside OnNotify; what
    // they saw then is checked afterwards.
    LanguageWatcher first(f.language);
    LanguageWatcher second(f.language);
    f.language->pAddObserver(&first);
    f.language->pAddObserver(&second);
    // Held over the change on purpose, to show that a list in use is not altered under its holder.
    const KXEnumTexts german = f.language->oGetEnumValues("TQDOrientations");

    f.language->SetiLanguage(1);

    for (const LanguageWatcher *watcher : {&first, &second}) {
        // One change gives one notification per observer.
        EXPECT_EQ(watcher->notifications, 1);
        EXPECT_EQ(watcher->lastCode, KXNotify::Changed);
        EXPECT_EQ(watcher->lastSender, f.language);
        // Observers read the new language's texts while they are told.
        EXPECT_EQ(watcher->constantSeen, "Zones");
        ASSERT_TRUE(watcher->enumsSeen);
        EXPECT_EQ(watcher->enumsSeen->at(0).text, "north");
    }
    // The list handed out before the change is still whole for whoever keeps it.
    EXPECT_EQ(german->at(0).text, "Nord");
    // The new texts are in a new list; the old one was not refilled.
    EXPECT_NE(german.get(), first.enumsSeen.get());

    f.language->pRemoveObserver(&first);
    f.language->pRemoveObserver(&second);
    EXPECT_EQ(f.language->observerLog(),
              (QStringList{"Add: LanguageWatcher", "Add: LanguageWatcher", "Del: LanguageWatcher",
                           "Del: LanguageWatcher"}));
}

// The language object lives as long as the program and every object of every project observes it: its log
// keeps the last changes only, oldest first, at the edge of the bound and beyond it, and after the log is
// emptied on set-up.
TEST(TQDLanguage, TheObserverLogKeepsTheLastChangesOldestFirst)
{
    constexpr int bound = TQDLanguage::kObserverLogLines;
    // The counts lie well below the bound, just around it and beyond twice its size, so that the
    // log has to drop old lines many times over.
    for (const int changes : {3, bound - 1, bound, bound + 1, 2 * bound + 7}) {
        LanguageFixture f;
        // Made without a language object, so it reads no texts; here it serves as an observer of
        // another class than TKXObject.
        LanguageWatcher watcher;
        TKXObject plain;
        QStringList expected;
        for (int i = 0; i < changes; ++i) {
            // Add and remove by turns, the two classes every other pair.
            TKXObject *observer = (i / 2) % 2 ? static_cast<TKXObject *>(&plain) : &watcher;
            // By i / 2 the steps 0 and 1 belong to the watcher, 2 and 3 to the plain object, 4 and
            // 5 to the watcher again. Even steps add and odd ones remove.
            const QString type = (i / 2) % 2 ? QStringLiteral("TKXObject") : QStringLiteral("LanguageWatcher");
            if (i % 2 == 0) {
                f.language->pAddObserver(observer);
                expected.append("Add: " + type);
            } else {
                f.language->pRemoveObserver(observer);
                expected.append("Del: " + type);
            }
        }
        const QStringList log = f.language->observerLog();
        // With bound + 1 changes this skips one line, with 3 changes none.
        const QStringList last = expected.mid(std::max(0, changes - bound));
        EXPECT_EQ(log.size(), std::min(changes, bound)) << changes;
        // Compared before the whole list because it names the line on failure. value(0) gives an
        // empty string if the log is empty, so the test fails here instead of reading past the
        // end.
        EXPECT_EQ(log.value(0).toStdString(), last.first().toStdString()) << changes;
        EXPECT_TRUE(log == last) << changes;
        // An odd number of changes ends with an add: after 3, the plain object is still
        // registered. It is taken out before it goes out of scope, as the language object outlives
        // both observers.
        f.language->pRemoveObserver(&watcher);
        f.language->pRemoveObserver(&plain);
    }
}

TEST(TQDLanguage, EnumerationTextsInDatabaseOrderCachedPerClass)
{
    LanguageFixture f;
    const KXEnumTexts texts = f.language->oGetEnumValues("TQDOrientations");
    ASSERT_EQ(texts->size(), 3);   // the entry with a non-numeric ordinal is skipped
    EXPECT_EQ(texts->at(0).text, "Nord");
    // The ordinal 8 comes before 0: the list follows the database and is not sorted, so a position
    // must not be taken for an ordinal.
    EXPECT_EQ(texts->at(0).ordinal, 8);
    EXPECT_EQ(texts->at(1).ordinal, 0);
    EXPECT_EQ(texts->at(2).text, "Ost");
    // Same list for every request, whatever the letter case of the class name.
    EXPECT_EQ(f.language->oGetEnumValues("tqdorientations").get(), texts.get());

    // A class without texts and one not in the database both give an empty list, not null, and it
    // is cached as well, so that the next request needs no new search.
    for (const char *name : {"TQDEmpty", "TQDNotInDatabase"}) {
        const KXEnumTexts empty = f.language->oGetEnumValues(name);
        ASSERT_TRUE(empty) << name;
        EXPECT_TRUE(empty->isEmpty()) << name;
        EXPECT_TRUE(f.language->bIsEnumCached(name)) << name;
    }
    f.language->SetiLanguage(1);
    // The change drops the cached list; the next request builds it in the new language.
    EXPECT_FALSE(f.language->bIsEnumCached("TQDOrientations"));
    EXPECT_EQ(f.language->oGetEnumValues("TQDOrientations")->at(2).text, "east");
}

TEST(TQDLanguage, CaptionsByClassWithTheCurrentLanguagesOwn)
{
    LanguageFixture f;
    CaptionedPage page;
    LanguageWatcher other;
    // The old line shows that pFillCaptions replaces the content of the list and does not append
    // to it.
    QStringList captions{"stale=line"};
    f.language->pFillCaptions(captions, &page);
    EXPECT_EQ(captions, (QStringList{"Label_Area=Fläche", "Button_Ok=OK"}));

    f.language->SetiLanguage(1);
    f.language->pFillCaptions(captions, &page);
    // The English text takes the place of the plain one, "OK" stays because it has no English one,
    // and the caption that exists in English alone comes last.
    EXPECT_EQ(captions, (QStringList{"Label_Area=Area", "Button_Ok=OK", "Label_New=New"}));

    // A class without captions also empties the list, so that no captions of the page before
    // remain.
    f.language->pFillCaptions(captions, &other);
    EXPECT_TRUE(captions.isEmpty());
}

TEST(TQDLanguage, ACaptionOfTheClassReplacesItsBaseClassesOneForTheSameComponent)
{
    LanguageFixture f;
    CaptionedSubPage page;
    QStringList captions;
    f.language->pFillCaptions(captions, &page);
    EXPECT_EQ(captions, (QStringList{"Label_Area=Grundfläche", "Button_Ok=Übernehmen", "Label_Own=Eigen"}));

    // In English the class's own English text wins over the base's, and the base's English one over the
    // class's plain one; plain texts serve where the family has no English one.
    f.language->SetiLanguage(1);
    // Traced: "Area" is the base's English text and beats the class's "Grundfläche"; "Übernehmen"
    // and "Eigen" have no English text and stay plain; "New one" is the class's own and beats the
    // base's "New".
    f.language->pFillCaptions(captions, &page);
    EXPECT_EQ(captions,
              (QStringList{"Label_Area=Area", "Button_Ok=Übernehmen", "Label_Own=Eigen", "Label_New=New one"}));
}

TEST(TQDLanguage, ResultTranslationsByGroupAndEntry)
{
    LanguageFixture f;
    EXPECT_EQ(f.language->resultGroups(), (QStringList{"fQ_w", "P5Results"}));
    const KXResultTranslations *group = f.language->oGetResultTranslations("fQ_w");
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->count(), 2);
    EXPECT_EQ(group->oFind("fValue")->oGerman().aDescription, "gesamt");

    struct Case { const char *group, *entry, *code, *caption; };
    // The empty captions cover an entry without an English text, entries that do not match, one of
    // them by letter case alone, an unknown language and a group that the fixture does not have.
    for (const Case &c : {Case{"fQ_w", "fValue", "DEU", "Endenergie"}, Case{"fQ_w", "fValue", "ENG", "Final energy"},
                          Case{"fQ_w", "b", "ENG", ""}, Case{"fQ_w", "outg", "DEU", ""},
                          Case{"fQ_w", "FVALUE", "DEU", ""}, Case{"fQ_w", "fValue", "FRA", ""},
                          Case{"P5Results", "Annual", "ENG", "Annual values"}, Case{"P4Results", "Annual", "DEU", ""}}) {
        // The result of the group search goes in unchecked, since strGetResultCaption gives an
        // empty caption for a group that was not found.
        EXPECT_EQ(KXResultTranslations::strGetResultCaption(f.language->oGetResultTranslations(c.group), c.entry,
                                                            c.code),
                  c.caption)
            << c.group << "," << c.entry << "," << c.code;
    }
    // Group names must match in letter case too, unlike the names of constants.
    EXPECT_EQ(f.language->oGetResultTranslations("fq_w"), nullptr);
}

TEST(TQDLanguage, NeverWritesTheLanguageDatabase)
{
    LanguageFixture f;
    const QByteArray before = fileBytes(f.file);
    f.language->pSave();
    f.language->SetiLanguage(1);
    // pDelete is called like pSave above: neither may touch the file, nor, as the last check
    // shows, the database in memory.
    f.language->pDelete();
    EXPECT_EQ(fileBytes(f.file), before);
    EXPECT_EQ(f.database->strReadValue("Constants,TQDZones,DEU"), "Zonen");
}
