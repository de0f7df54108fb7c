#include "LanguageSourceCombiner.h"

#include <gtest/gtest.h>

TEST(LanguageSourceCombiner, MergesSectionsOfAllFilesInOrder)
{
    LanguageSourceCombiner combiner;
    ASSERT_TRUE(combiner.bAddText("<Travendix><!-- base --><Constants><A><DEU>a<!-- note --></DEU></A></Constants>"
                                  "<Languages><DEU><EnumValue>0</EnumValue></DEU></Languages></Travendix>",
                                  "base.xml"));
    ASSERT_TRUE(combiner.bAddText("<Travendix>\n  <Enums>\n    <TQDX><V><EnumValue>1</EnumValue></V></TQDX>\n"
                                  "  </Enums>\n  <Constants><B><DEU>b</DEU></B></Constants>\n</Travendix>",
                                  "enums.xml"));
    const QString xml = QString::fromUtf8(combiner.combined());
    EXPECT_TRUE(xml.contains("<Travendix><Constants><A><DEU>a</DEU></A><B><DEU>b</DEU></B></Constants>"
                             "<Languages><DEU><EnumValue>0</EnumValue></DEU></Languages>"
                             "<Enums><TQDX><V><EnumValue>1</EnumValue></V></TQDX></Enums></Travendix>"))
        << xml.toStdString();
    EXPECT_FALSE(xml.contains("<!--"));
}

TEST(LanguageSourceCombiner, RefusesWhatWouldLoseOrHideTexts)
{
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
        ASSERT_TRUE(combiner.bAddText("<Travendix><Constants><A><DEU>a</DEU></A></Constants></Travendix>", "a.xml"));
        const bool added = combiner.bAddText(c.xml, "b.xml");
        if (c.error) {
            EXPECT_FALSE(added) << c.name;
            EXPECT_TRUE(combiner.errorText().contains(c.error)) << c.name << ": " << combiner.errorText().toStdString();
        } else {
            EXPECT_FALSE(combiner.combined().contains("root:")) << c.name;
        }
    }
}
