#include "TXMLTree.h"

#include <QColor>
#include <QFont>

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <cstdlib>

namespace {

// The layout of the result pages: value 1 (comparison 2), annual unit 2, months 3-14, monthly unit 15.
class ResultTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStringList captions;
        for (int column = 0; column < 16; ++column)
            captions.append(QStringLiteral("C%1").arg(column));
        tree.SetColumns(captions);
        tree.SetValueColumn(1);
        tree.SetiUnitColumn(2);
        tree.SetiMonthlyUnitColumn(15);
    }

    // The row of a path, expanding the rows on the way.
    QModelIndex row(const QString &path)
    {
        QModelIndex parent;
        QModelIndex found;
        for (int guard = 0; guard < 50 && !found.isValid(); ++guard) {
            bool descended = false;
            for (int r = 0; r < tree.rowCount(parent); ++r) {
                const QModelIndex candidate = tree.index(r, 0, parent);
                const QString candidatePath = tree.strPath(candidate);
                if (candidatePath == path)
                    return candidate;
                if (path.startsWith(candidatePath + QLatin1Char('/'))) {
                    parent = candidate;
                    descended = true;
                    break;
                }
            }
            if (!descended)
                break;
        }
        ADD_FAILURE() << "no row " << path.toStdString();
        return {};
    }
    QString cell(const QString &path, int column) { return tree.strCellText(row(path), column); }

    TXMLTree tree;
};

TEST_F(ResultTree, SingleValuesShowCaptionUnitAndNumbersWithTheDecimalComma)
{
    // Whatever the process locale says, numbers are German.
    setenv("LANG", "en_US.UTF-8", 1);
    tree.SetXml(QStringLiteral(
        "<r><Q elementtype=\"SingleValue\" caption=\"Heizwärmebedarf\" unit=\"kWh/a\" symbol=\"Q_h\">1234.5678</Q>"
        "<T caption=\"Text\">1234.5678</T><Heiz_Last>x</Heiz_Last><Feld>y</Feld>"
        "<N unit=\"kWh\">keine Zahl</N><G unit=\"kWh\">1234567.891</G><E unit=\"kWh\"></E></r>"));
    struct Case { const char *path; int column; const char *text; };
    const Case cases[] = {
        {"r/Q", 0, "Heizwärmebedarf"}, {"r/Q", 1, "1234,57"}, {"r/Q", 2, "kWh/a"},
        {"r/T", 0, "Text"},            {"r/T", 1, "1234.5678"},
        {"r/Heiz_Last", 0, "Heiz Last"}, {"r/Feld", 0, ""},
        {"r/N", 1, "keine Zahl"},      {"r/G", 1, "1234567,89"}, {"r/E", 1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cell(QString::fromUtf8(c.path), c.column), QString::fromUtf8(c.text)) << c.path << " column " << c.column;

    tree.SetiSymbolColumn(3);
    EXPECT_EQ(cell(QStringLiteral("r/Q"), 3), QStringLiteral("Q_h"));
}

TEST_F(ResultTree, RepeatedNamesAreNumberedWithoutRegardToCase)
{
    tree.SetXml(QStringLiteral("<x><a/><b/><A/><a><c/></a></x>"));
    const QModelIndex x = row(QStringLiteral("x"));
    QStringList paths;
    for (int r = 0; r < tree.rowCount(x); ++r)
        paths.append(tree.strPath(tree.index(r, 0, x)));
    EXPECT_EQ(paths, (QStringList{"x/a", "x/b", "x/A[1]", "x/a[2]"}));
    EXPECT_TRUE(row(QStringLiteral("x/a[2]/c")).isValid());
    EXPECT_EQ(tree.data(row(QStringLiteral("x/A[1]")), Qt::ToolTipRole).toString(), QStringLiteral("x/A[1]"));
}

TEST_F(ResultTree, TheFilterHidesWhatTheTemplatesWriteForTheColumns)
{
    tree.SetXml(QStringLiteral(
        "<r><v elementtype=\"Monthly\" unit_annual=\"kWh/a\" unit_monthly=\"kWh/mth\" caption=\"c\" color=\"clRed\""
        " lookup=\"k\" symbol=\"s\" din_reference=\"d\" unit=\"u\" keep=\"1\"><Monthly><Jahreswert>1</Jahreswert>"
        "<Monat>2</Monat></Monthly></v><w><Jahreswert>5</Jahreswert><Monat>6</Monat><MonthlyValue>7</MonthlyValue>"
        "<Monat><x/></Monat></w><!-- Hinweis --></r>"));
    const QModelIndex v = row(QStringLiteral("r/v"));
    ASSERT_EQ(tree.rowCount(v), 1);
    EXPECT_EQ(tree.strPath(tree.index(0, 0, v)), QStringLiteral("r/v/@keep"));
    const QModelIndex w = row(QStringLiteral("r/w"));
    ASSERT_EQ(tree.rowCount(w), 1);   // the value elements go, a "Monat" with structure stays
    EXPECT_EQ(tree.strPath(tree.index(0, 0, w)), QStringLiteral("r/w/Monat[1]"));
    // The annual value of a "Jahreswert" that comes first.
    EXPECT_EQ(cell(QStringLiteral("r/w"), 1), QString());
    const QModelIndex comment = row(QStringLiteral("r/!"));
    EXPECT_EQ(tree.iKind(comment), TXMLTree::CommentKind);
    EXPECT_EQ(tree.strCellText(comment, 0), QStringLiteral("Hinweis"));
    EXPECT_EQ(tree.strCellText(comment, 1), QString());
    EXPECT_TRUE(tree.data(comment, Qt::FontRole).value<QFont>().italic());
}

TEST_F(ResultTree, MonthlyRowsShowTheAnnualValueMonthsAndUnits)
{
    QString months;
    for (int month = 1; month <= 12; ++month)
        months += month == 5 ? QStringLiteral("<Monat></Monat>") : QStringLiteral("<Monat>%1.125</Monat>").arg(month);
    tree.SetXml(QStringLiteral(
        "<r><h elementtype=\"AnnualAndMonthly_header\" unit_annual=\"kWh/a\" unit_monthly=\"kWh/mth\"/>"
        "<m elementtype=\"AnnualAndMonthly\" unit_annual=\"kWh/a\" unit_monthly=\"kWh/mth\">"
        "<Monthly><Jahreswert>100.005</Jahreswert>%1</Monthly></m>"
        "<d elementtype=\"AnnualAndMonthly\" unit_annual=\"kWh/a\" unit_monthly=\"kWh/mth\">"
        "<Monthly><Jahreswert>-</Jahreswert><Monat>1</Monat><Monat>2</Monat></Monthly></d>"
        "<k elementtype=\"Monthly\" unit_monthly=\"kWh/d\">"
        "<Monthly>\n  <Jahreswert>7</Jahreswert>\n  <Monat>3</Monat>\n</Monthly></k></r>").arg(months));
    struct Case { const char *path; int column; const char *text; };
    const Case cases[] = {
        {"r/h", 1, "kWh/a"},  {"r/h", 3, "kWh/mth"}, {"r/h", 14, "kWh/mth"},
        // Each figure rounded once, halves away from zero.
        {"r/m", 1, "100,01"}, {"r/m", 2, "kWh/a"},   {"r/m", 3, "1,13"},  {"r/m", 7, "kWh/mth"},
        {"r/m", 14, "12,13"}, {"r/m", 15, "kWh/mth"},
        {"r/d", 1, ""},       {"r/d", 4, "2,00"},    {"r/d", 5, "kWh/mth"},
        {"r/k", 1, "7,00"},   {"r/k", 3, "3,00"},    {"r/k", 15, "kWh/d"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cell(QString::fromUtf8(c.path), c.column), QString::fromUtf8(c.text)) << c.path << " column " << c.column;
}

TEST_F(ResultTree, TheComparisonColumnReadsTheSamePathInTheSecondDocument)
{
    tree.SetValueColumn(3);   // comparison in column 4
    tree.SetXml(QStringLiteral("<r><a unit=\"kWh\">1.5</a><b unit=\"kWh\">2</b><b unit=\"kWh\">3</b></r>"));
    EXPECT_EQ(cell(QStringLiteral("r/b[1]"), 4), QString());   // no comparison document yet
    tree.SetXml_Compare1(QStringLiteral("<r><a unit=\"kWh\">10.255</a><B>20</B><b>30</b></r>"));
    EXPECT_EQ(cell(QStringLiteral("r/a"), 4), QStringLiteral("10,26"));
    EXPECT_EQ(cell(QStringLiteral("r/b"), 4), QStringLiteral("20,00"));
    EXPECT_EQ(cell(QStringLiteral("r/b[1]"), 4), QStringLiteral("30,00"));
    // Loading another shown document keeps the comparison.
    tree.SetXml(QStringLiteral("<r><a unit=\"kWh\">4</a><c>5</c></r>"));
    EXPECT_EQ(cell(QStringLiteral("r/a"), 4), QStringLiteral("10,26"));
    EXPECT_EQ(cell(QStringLiteral("r/c"), 4), QString());
}

TEST_F(ResultTree, LookupValuesAreAskedFromThePage)
{
    QStringList keys;
    tree.SetOnGetLookupText([&](TXMLTree *sender, const QModelIndex &, QString &text, const QString &key) {
        EXPECT_EQ(sender, &tree);
        keys.append(key);
        text = QStringLiteral("12.5");
    });
    tree.SetXml(QStringLiteral("<r><a unit=\"kWh\" lookup=\"Q_h_b\">lookup</a></r>"));
    EXPECT_EQ(cell(QStringLiteral("r/a"), 1), QStringLiteral("12,50"));
    EXPECT_EQ(keys, QStringList{QStringLiteral("Q_h_b")});
}

TEST_F(ResultTree, RowColoursFollowKindSiblingIndexAndTheColorAttribute)
{
    tree.SetOnCheckNode([](const QModelIndex &, _xmlNode *&node, bool &accept, int &kind) {
        if (node->type == XML_ELEMENT_NODE && QByteArray(reinterpret_cast<const char *>(node->name)) == "odd") {
            kind = TXMLTree::OtherKind;
            accept = true;
        }
    });
    tree.SetXml(QStringLiteral("<r><odd/><odd/><leaf/><p><q/></p><c color=\"#102030\"/><d color=\"$0000FF\"/></r>"));
    const QModelIndex r = row(QStringLiteral("r"));
    EXPECT_EQ(tree.backColor(r), QColor(255, 255, 255));
    EXPECT_EQ(tree.backColor(tree.index(0, 0, r)), QColor(255, 51, 51));   // kind 0, even index
    EXPECT_EQ(tree.backColor(tree.index(1, 0, r)), QColor(238, 0, 0));     // kind 0, odd index
    EXPECT_EQ(tree.backColor(tree.index(2, 0, r)), QColor(255, 255, 255)); // leaf (238, 255, 238), even
    EXPECT_EQ(tree.backColor(tree.index(3, 0, r)), QColor(255, 255, 255)); // parent element white
    EXPECT_EQ(tree.backColor(tree.index(4, 0, r)), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(tree.backColor(tree.index(5, 0, r)), QColor(255, 0, 0));

    tree.SetOnGetBackColor([](const QModelIndex &, QColor &color, int kind, _xmlNode *) {
        if (kind == TXMLTree::OtherKind)
            color = QColor(100, 100, 100);
    });
    EXPECT_EQ(tree.backColor(tree.index(0, 0, r)), QColor(151, 151, 151));
    EXPECT_EQ(tree.backColor(tree.index(1, 0, r)), QColor(100, 100, 100));
    EXPECT_EQ(tree.data(tree.index(1, 0, r), Qt::BackgroundRole).value<QColor>(), QColor(100, 100, 100));

    struct Case { const char *text; QColor color; };
    const Case colours[] = {{"clRed", QColor(255, 0, 0)}, {"clSkyBlue", QColor(166, 202, 240)},
                            {"16711680", QColor(0, 0, 255)}, {"$00FF00", QColor(0, 255, 0)},
                            {"navy", QColor(0, 0, 128)}, {"kein", QColor()}};
    for (const Case &c : colours)
        EXPECT_EQ(TXMLTree::colorFromText(QString::fromLatin1(c.text)), c.color) << c.text;
}

TEST_F(ResultTree, ReloadingKeepsCollapsedRowsFocusAndTopRow)
{
    const QString text = QStringLiteral("<r><a><a1/></a><b><b1><b2/></b1></b><c><c1/></c></r>");
    tree.SetXml(text);
    const QModelIndex r = row(QStringLiteral("r"));
    EXPECT_TRUE(tree.bExpanded(r));   // top-level rows start expanded
    EXPECT_FALSE(tree.bExpanded(row(QStringLiteral("r/a"))));
    tree.SetExpanded(row(QStringLiteral("r/a")), true);
    tree.SetExpanded(row(QStringLiteral("r/b")), true);
    tree.SetExpanded(row(QStringLiteral("r/c")), true);
    tree.SetExpanded(row(QStringLiteral("r/c")), false);
    tree.SetFocusedIndex(row(QStringLiteral("r/b/b1")));
    tree.SetTopIndex(row(QStringLiteral("r/b")));

    tree.SetXml(text);
    EXPECT_TRUE(tree.bExpanded(row(QStringLiteral("r"))));
    EXPECT_TRUE(tree.bExpanded(row(QStringLiteral("r/a"))));
    EXPECT_TRUE(tree.bExpanded(row(QStringLiteral("r/b"))));
    EXPECT_FALSE(tree.bExpanded(row(QStringLiteral("r/c"))));
    EXPECT_FALSE(tree.bExpanded(row(QStringLiteral("r/b/b1"))));   // was visible and collapsed
    EXPECT_EQ(tree.strPath(tree.focusedIndex()), QStringLiteral("r/b/b1"));
    EXPECT_EQ(tree.strPath(tree.topIndex()), QStringLiteral("r/b"));

    // A collapsed top-level row stays collapsed too.
    tree.SetExpanded(row(QStringLiteral("r")), false);
    tree.SetXml(text);
    EXPECT_FALSE(tree.bExpanded(row(QStringLiteral("r"))));
}

TEST_F(ResultTree, RowsAreMadeAsTheirParentsAreOpened)
{
    tree.SetAutoExpand(TXMLTree::aeDisabled);
    tree.SetXml(QStringLiteral("<r><a><a1/><a2/></a><b><b1/></b></r>"));
    EXPECT_EQ(tree.iMadeRows(), 1);
    EXPECT_FALSE(tree.bExpanded(tree.index(0, 0)));
    tree.SetExpanded(tree.index(0, 0), true);
    EXPECT_EQ(tree.iMadeRows(), 3);
    tree.SetAutoExpand(TXMLTree::aeFullExpand);
    EXPECT_EQ(tree.iMadeRows(), 6);
    EXPECT_TRUE(tree.bExpanded(row(QStringLiteral("r/a"))));
    tree.SetAutoExpand(TXMLTree::aeDisabled);
    EXPECT_FALSE(tree.bExpanded(row(QStringLiteral("r"))));
    EXPECT_FALSE(tree.bExpanded(row(QStringLiteral("r/a"))));
}

TEST_F(ResultTree, ABrokenTextRaisesAndKeepsTheTree)
{
    tree.SetXml(QStringLiteral("<r><a/></r>"));
    try {
        tree.SetXml(QStringLiteral("<r>\n<a></b></r>"));
        FAIL() << "no error raised";
    } catch (const EXMLTreeParseError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Parse Error: "))) << error.what();
        EXPECT_TRUE(error.message().contains(QStringLiteral("(Line: 2, Pos: "))) << error.what();
    }
    EXPECT_TRUE(row(QStringLiteral("r/a")).isValid());
    EXPECT_TRUE(tree.GetXml().contains(QStringLiteral("<r><a/></r>")));
    EXPECT_THROW(tree.SetXml_Compare1(QStringLiteral("<x")), EXMLTreeParseError);
    tree.SetXml(QString());
    EXPECT_FALSE(tree.bHasDocument());
    EXPECT_EQ(tree.rowCount(), 0);
    EXPECT_TRUE(tree.GetXml().isEmpty());
}

TEST_F(ResultTree, NamespacePrefixesAreDeclaredForParsingOnly)
{
    tree.SetXmlNamespaces({QStringLiteral(" x "), QStringLiteral("y")});
    tree.SetXml(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<x:a><y:b>ä</y:b></x:a>"));
    EXPECT_TRUE(row(QStringLiteral("x:a/y:b")).isValid());
    const QString back = tree.GetXml();
    EXPECT_FALSE(back.contains(QStringLiteral("dummy"))) << back.toStdString();
    EXPECT_TRUE(back.contains(QStringLiteral("<x:a><y:b>ä</y:b></x:a>"))) << back.toStdString();
    // A text read back (declarations already gone) or still carrying them parses again.
    tree.SetXml(back);
    tree.SetXml(QStringLiteral("<x:a xmlns:x=\"dummy\"/>"));
    EXPECT_TRUE(row(QStringLiteral("x:a")).isValid());
}

TEST_F(ResultTree, SettingsBehaveAsPublished)
{
    tree.SetValueColumn(-5);
    EXPECT_EQ(tree.GetValueColumn(), -2);
    tree.SetValueColumn(0);   // the tree column is never the value column
    EXPECT_EQ(tree.GetValueColumn(), -2);
    tree.SetValueColumn(3);
    EXPECT_EQ(tree.GetValueColumn(), 3);
    EXPECT_EQ(tree.property("AutoExpand").value<TXMLTree::TAutoExpand>(), TXMLTree::aeRootNodes);
    EXPECT_EQ(tree.property("GridMode").value<TXMLTree::TGridMode>(), TXMLTree::gmBands);
    EXPECT_TRUE(tree.setProperty("TreeType", QVariant::fromValue(TXMLTree::xVariant)));
    EXPECT_EQ(tree.GetTreeType(), TXMLTree::xVariant);

    tree.SetXml(QStringLiteral("<r a=\"1\"><t>text</t></r>"));
    EXPECT_EQ(tree.strCellText(tree.index(0, 0), 0), QStringLiteral("r"));   // expanded: no attributes
    tree.SetExpanded(tree.index(0, 0), false);
    EXPECT_EQ(tree.strCellText(tree.index(0, 0), 0), QStringLiteral("r a=\"1\""));

    tree.SetHideDocumentElement(true);
    ASSERT_EQ(tree.rowCount(), 2);
    EXPECT_EQ(tree.strPath(tree.index(0, 0)), QStringLiteral("a"));
    EXPECT_EQ(tree.strPath(tree.index(1, 0)), QStringLiteral("t"));
    EXPECT_EQ(tree.strCellText(tree.index(1, 0), 3), QStringLiteral("text"));

    // Text nodes become rows only where the page accepts them.
    tree.SetHideDocumentElement(false);
    tree.SetOnCheckNode([](const QModelIndex &, _xmlNode *&node, bool &accept, int &) {
        accept = accept || node->type == XML_TEXT_NODE;
    });
    tree.SetXml(QStringLiteral("<r><t>text</t></r>"));
    EXPECT_EQ(tree.rowCount(row(QStringLiteral("r/t"))), 1);
    tree.SetUseTextNodes(false);
    tree.SetXml(QStringLiteral("<r><t>text</t></r>"));
    EXPECT_EQ(tree.rowCount(row(QStringLiteral("r/t"))), 0);
}

TEST_F(ResultTree, EditsWriteIntoTheDocument)
{
    tree.SetXml(QStringLiteral("<r><a>1</a><b x=\"2\"/><!--c--><p><q/></p></r>"));
    tree.SetEditable(true);
    tree.SetValueColumn(1);
    EXPECT_FALSE(tree.flags(row(QStringLiteral("r/p"))).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(tree.setData(row(QStringLiteral("r/a")).siblingAtColumn(1), QStringLiteral("5 & <6>")));
    EXPECT_TRUE(tree.setData(row(QStringLiteral("r/b/@x")).siblingAtColumn(1), QStringLiteral("\"3\"")));
    EXPECT_TRUE(tree.setData(row(QStringLiteral("r/!")), QStringLiteral("neu")));
    const QString xml = tree.GetXml();
    EXPECT_TRUE(xml.contains(QStringLiteral("<a>5 &amp; &lt;6&gt;</a>"))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("x=\"&quot;3&quot;\""))) << xml.toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<!--neu-->"))) << xml.toStdString();
    EXPECT_TRUE(tree.setData(row(QStringLiteral("r/a")).siblingAtColumn(1), QString()));
    EXPECT_TRUE(tree.GetXml().contains(QStringLiteral("<a/>")));
}

TEST_F(ResultTree, ContentExportCoversEveryRowInEachForm)
{
    tree.SetColumns({QStringLiteral("Bezeichner"), QStringLiteral("Wert")});
    tree.SetAutoExpand(TXMLTree::aeDisabled);
    tree.SetXml(QStringLiteral("<r caption=\"Alle; \"><g><v unit=\"kWh\">1.5</v><t>a\"b</t></g></r>"));
    EXPECT_EQ(tree.strContentToText(QLatin1Char('\t')).toStdString(),
              "Bezeichner\tWert\nAlle; \t\ng\t\nv\t1,50\nt\t\"a\"\"b\"\n");
    EXPECT_EQ(tree.strContentToText(QLatin1Char(';')).toStdString(),
              "Bezeichner;Wert\n\"Alle; \";\ng;\nv;1,50\nt;\"a\"\"b\"\n");
    const QString html = tree.strContentToHtml();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>a&quot;b</td>"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("<td>1,50</td>")));
    const QByteArray rtf = tree.baContentToRtf();
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("1,50\\cell"));
}

} // namespace
