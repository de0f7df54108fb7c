/*
 * Tests the merging of several XML source texts into one language database. Sources are added one
 * by one with bAddText, which returns false and sets errorText() when it refuses one; combined()
 * then gives the result as UTF-8. The order of the calls matters: sections and entries keep the
 * order in which they arrive, and the first source decides the identifiers of the languages for
 * those after it.
 */
#include "LanguageSourceCombiner.h"

#include <gtest/gtest.h>

TEST(LanguageSourceCombiner, MergesSectionsOfAllFilesInOrder)
{
    LanguageSourceCombiner combiner;
    // The first source carries comments at two places, one of them inside a text element; neither
    // may reach the result.
    ASSERT_TRUE(combiner.bAddText("<Travendix><!-- base --><Constants><A><DEU>a<!-- note --></DEU></A></Constants>"
                                  "<Languages><DEU><EnumValue>0</EnumValue></DEU></Languages></Travendix>",
                                  "base.xml"));
    // This source brings a section the first one lacks, an entry for a section it has, and
    // indentation between the elements.
    ASSERT_TRUE(combiner.bAddText("<Travendix>\n  <Enums>\n    <TQDX><V><EnumValue>1</EnumValue></V></TQDX>\n"
                                  "  </Enums>\n  <Constants><B><DEU>b</DEU></B></Constants>\n</Travendix>",
                                  "enums.xml"));
    // Expected is one Constants section with A before B, at the place where the first source had
    // it, and Enums after Languages although it comes before Constants in its own file. The
    // indentation is gone.
    const QString xml = QString::fromUtf8(combiner.combined());
    EXPECT_TRUE(xml.contains("<Travendix><Constants><A><DEU>a</DEU></A><B><DEU>b</DEU></B></Constants>"
                             "<Languages><DEU><EnumValue>0</EnumValue></DEU></Languages>"
                             "<Enums><TQDX><V><EnumValue>1</EnumValue></V></TQDX></Enums></Travendix>"))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("<!--"));
}

TEST(LanguageSourceCombiner, RefusesWhatWouldLoseOrHideTexts)
{
    // A null error marks the case in which acceptance is left open and the combined output is
    // checked instead.
    struct Case { const char *name; const char *xml; const char *error; };
    for (const Case &c : {
             Case{"duplicate", "<Travendix><Constants><A><DEU>x</DEU></A></Constants></Travendix>",
                  "Constants,A is defined twice"},
             Case{"unknown section", "<Travendix><Texts/></Travendix>", "unknown section \"Texts\""},
             Case{"wrong root", "<Kaltrex><Constants/></Kaltrex>", "root element"},
             Case{"broken", "<Travendix><Constants>", "not well-formed"},
             Case{"external entity",
                  "<!DOCTYPE Travendix [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"
                  "<Travendix><Constants><B><DEU>&e;</DEU></B></Constants></Travendix>",
                  nullptr},
         }) {
        LanguageSourceCombiner combiner;
        // The constant A is already there from a first source, so the "duplicate" case is a clash
        // between two files and not within one.
        ASSERT_TRUE(combiner.bAddText("<Travendix><Constants><A><DEU>a</DEU></A></Constants></Travendix>", "a.xml"));
        const bool added = combiner.bAddText(c.xml, "b.xml");
        if (c.error) {
            EXPECT_FALSE(added) << c.name;
            // Compared by a part of the message, so the wording around it may change.
            EXPECT_TRUE(combiner.errorText().contains(c.error)) << c.name << ": " << combiner.errorText().toStdString();
        } else {
            // The entity names a file on the machine. Whether the source is accepted or not, that
            // file's content must not turn up in the output.
            EXPECT_FALSE(combiner.combined().contains("root:")) << c.name;
        }
    }
}

TEST(LanguageSourceCombiner, LaterSourcesTakeTheFirstSourcesLanguageIdentifiers)
{
    LanguageSourceCombiner combiner;
    // Fixes the identifiers: number 0 is DEU and number 1 is ENG.
    ASSERT_TRUE(combiner.bAddText("<Travendix><Languages>"
                                  "<DEU><EnumValue>0</EnumValue><StringValue>Deutsch</StringValue><Ident>DEU</Ident></DEU>"
                                  "<ENG><EnumValue>1</EnumValue><StringValue>English</StringValue><Ident>ENG</Ident></ENG>"
                                  "</Languages></Travendix>",
                                  "base.xml"));
    // The same two languages come as DE and EN here, with equal numbers and names, beside a third
    // one, FRA, which the first source does not have. In the entry below, DE occurs in three
    // roles: as the entry's own name, which stays, as a text's language, which becomes DEU, and as
    // the ending of dChangeDate_DE, which becomes dChangeDate_DEU.
    ASSERT_TRUE(combiner.bAddText("<Travendix><Languages>"
                                  "<DE><EnumValue>0</EnumValue><StringValue>Deutsch</StringValue><Ident>DE</Ident></DE>"
                                  "<EN><EnumValue>1</EnumValue><StringValue>English</StringValue><Ident>EN</Ident></EN>"
                                  "<FRA><EnumValue>2</EnumValue><StringValue>Francais</StringValue><Ident>FRA</Ident></FRA>"
                                  "</Languages><Enums><TQDX><DE><EnumValue>3</EnumValue><DE>Nord</DE><EN>north</EN>"
                                  "<dChangeDate_DE>1</dChangeDate_DE></DE></TQDX></Enums>"
                                  "<GUI><TBAPage><Label_a>Name</Label_a><EN><Label_a>Name in English</Label_a></EN></TBAPage></GUI>"
                                  "</Travendix>",
                                  "enums.xml"));
    const QString xml = QString::fromUtf8(combiner.combined());
    // A language unknown to the first source is taken over with its own identifier and number.
    EXPECT_TRUE(xml.contains("<FRA><EnumValue>2</EnumValue>")) << xml.toStdString();
    // The second description of German is dropped; otherwise the same language would be listed
    // twice under two identifiers.
    EXPECT_FALSE(xml.contains("<Ident>DE</Ident>")) << xml.toStdString();
    // Texts move to the first source's identifiers; an entry that only happens to carry such a name stays.
    EXPECT_TRUE(xml.contains("<TQDX><DE><EnumValue>3</EnumValue><DEU>Nord</DEU><ENG>north</ENG>"
                             "<dChangeDate_DEU>1</dChangeDate_DEU></DE></TQDX>"))
        << xml.toStdString();
    // A page's group of English captions is found under the English identifier.
    EXPECT_TRUE(xml.contains("<TBAPage><Label_a>Name</Label_a><ENG><Label_a>Name in English</Label_a></ENG></TBAPage>"))
        << xml.toStdString();
}
