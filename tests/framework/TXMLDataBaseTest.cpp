/*
 * Exercises a store of values kept as an XML document, where a comma-separated path leads from the
 * root element down to a node and a line "name=value" stands for a child element with text.
 * Written data stays in memory until pSave puts the document into its file or stream. Results are
 * checked by reading through the same object, through a second database on the same file or
 * stream, from the raw bytes, or with the external program xmllint, which must be installed. Tests
 * build their own databases and temporary directories and share no document. The last one puts a
 * tree of persistent objects on top and takes it through a file and back.
 */
#include "ClassRegistry.h"
#include "EKXException.h"
#include "PersistProbes.h"
#include "TXMLDataBase.h"

#include <gtest/gtest.h>

#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>

namespace {

// Lets a unique_ptr release these objects through kxFree instead of delete, so a database is also
// released when an ASSERT leaves the test early or an exception passes through.
struct Freer
{
    void operator()(TKXObject *o) const { kxFree(o); }
};
using Db = std::unique_ptr<TXMLDataBase, Freer>;

// The root element is named Project throughout. Without a file name the document lives in memory
// only; with one, an existing file is loaded at once, so a refused document throws here and not at
// the first read.
Db newDb(const QString &file = QString())
{
    return Db(kxCreate<TXMLDataBase>(nullptr, "Project", file));
}

// Answers an empty array when the file cannot be opened, so a missing file and an empty one look
// the same to the caller.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper, and the calling test runs on. The QFile closes on
// return, which flushes the bytes before a database opens the same path.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Runs xmllint on a file; answers its exit code and puts its output into out.
int xmllint(const QStringList &arguments, QString *out = nullptr)
{
    QProcess p;
    p.start("xmllint", arguments);
    // False when the program could not be started or ran longer than 20 seconds. The -1 then
    // differs from the 0 that callers expect for a well-formed file.
    if (!p.waitForFinished(20000))
        return -1;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitCode();
}

TEST(TKXXMLDataBase, WritingCreatesThePathAndASecondWriteReplacesOnlyTheText)
{
    auto db = newDb();
    NameValueList lines{"aName=Zone 1"};
    db->pWriteValues("Variants,Variant1", lines);
    EXPECT_EQ(db->strReadValue("Variants,Variant1,aName"), "Zone 1");
    // Hangs a structured element beside the text element aName, so the second write below has a
    // sibling it must leave alone.
    db->bWriteValue("Variants,Variant1,Building,aName", "B");

    NameValueList again{"aName=Zone 2"};
    db->pWriteValues("Variants,Variant1", again);
    QStringList names;
    db->pReadNames("Variants,Variant1", names);
    // Names come in document order, text and structured elements alike. One aName in first place
    // shows that its text was replaced, not a second element appended.
    EXPECT_EQ(names, (QStringList{"aName", "Building"}));
    EXPECT_EQ(db->strReadValue("Variants,Variant1,aName"), "Zone 2");
    EXPECT_EQ(db->strReadValue("Variants,Variant1,Building,aName"), "B");
}

TEST(TKXXMLDataBase, ReadValuesTakesOnlyTextElements)
{
    auto db = newDb();
    db->bWriteValue("Zone,aName", "Büro");
    // Condition holds a child element and no text of its own, so it gives no line for Zone.
    db->bWriteValue("Zone,Condition,nTemp", "21");
    // An element with empty text gives no line either, which leaves aName as the only one
    // expected.
    db->bWriteValue("Zone,aEmpty", "");
    NameValueList lines;
    db->pReadValues("Zone", lines);
    EXPECT_EQ(lines.texts(), (QStringList{"aName=Büro"}));

    NameValueList missing;
    db->pReadValues("No,Such,Path", missing);
    EXPECT_TRUE(missing.isEmpty());
    // A path that leads nowhere reads as an empty string, just like an element without text. Only
    // bExists tells the two apart.
    EXPECT_EQ(db->strReadValue("No,Such"), "");
}

// The children of a node with a mark for each name one of its values has: the same answer as the names
// and the values read one after the other, also for a structured element named like a value, empty
// elements and a list long enough to be indexed.
TEST(TKXXMLDataBase, ChildNamesAreMarkedWhereAValueHasTheirName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Zone has aName twice, first with text and then as a structured element, because marks go by
    // name and not by element. The umlauts are written as UTF-8 bytes, the encoding XML assumes
    // without a declaration.
    QByteArray xml = "<Project><Zone><aName>B\xc3\xbcro</aName><Condition><nTemp>21</nTemp></Condition><aEmpty/>"
                     "<aName><Sub>1</Sub></aName><R\xc3\xa4ume><x>1</x></R\xc3\xa4ume><iID>4</iID></Zone><List>";
    // Forty differently named children, each with a value of its own, followed by nCount as the
    // only text value directly below List.
    for (int i = 0; i < 40; ++i)
        xml += "<Element" + QByteArray::number(i) + "><iID>" + QByteArray::number(i) + "</iID></Element"
               + QByteArray::number(i) + ">";
    xml += "<nCount>40</nCount></List></Project>";
    const QString file = dir.filePath("names.xml");
    writeFile(file, xml);
    auto db = newDb(file);

    for (const QString &path : {QStringLiteral("Zone"), QStringLiteral("List"), QStringLiteral("Zone,Condition"),
                                QStringLiteral("Zone,aEmpty"), QStringLiteral("No,Such")}) {
        // Both calls start from lists that already hold an entry. If one implementation cleared
        // them and the other appended, the results would differ.
        QStringList names{QStringLiteral("kept")};
        QList<bool> marks{false};
        db->pReadChildNames(path, names, marks);
        QStringList general{QStringLiteral("kept")};
        QList<bool> generalMarks{false};
        // The qualified name bypasses the virtual override and runs the base class's general
        // implementation, whose answer serves as the reference.
        db->TKXDatabase::pReadChildNames(path, general, generalMarks);
        EXPECT_EQ(names, general) << qPrintable(path);
        EXPECT_EQ(marks, generalMarks) << qPrintable(path);
        ASSERT_EQ(names.size(), marks.size()) << qPrintable(path);
    }
    QStringList names;
    QList<bool> marks;
    db->pReadChildNames("Zone", names, marks);
    EXPECT_EQ(names, (QStringList{"aName", "Condition", "aEmpty", "aName", QString::fromUtf8("Räume"), "iID"}));
    // The second aName is structured but still marked, since the first one is a value of that
    // name. Condition and Räume have no text, and aEmpty has none to read, so these three stay
    // unmarked.
    EXPECT_EQ(marks, (QList<bool>{true, false, false, true, false, true}));
}

TEST(TKXXMLDataBase, ValueLinesKeepEveryCharacterAndNamesOutsideAsciiAreFound)
{
    // Each line is decoded where plain ASCII ends: what follows must come out as the whole text decodes.
    const QChar bom(0xFEFF);
    // The first non-ASCII character sits at the start, in the middle or nowhere. A decoder may
    // swallow U+FEFF at the front as a byte order mark, but here it belongs to the value. The clef
    // lies beyond U+FFFF and takes two QChars and four UTF-8 bytes.
    const QString texts[] = {
        QStringLiteral("12,5"),
        QString::fromUtf8("Büro"),
        QString::fromUtf8("ÄÖÜ am Anfang"),
        QString(bom) + QStringLiteral("Marke vorn"),
        QStringLiteral("Marke ") + bom + QStringLiteral("mitten"),
        QString::fromUtf8("Zeichen 𝄞 außerhalb der Grundebene"),
        QString::fromUtf8("中文"),
        QStringLiteral("x"),
    };
    auto db = newDb();
    for (const QString &text : texts) {
        // Each round overwrites the same two elements, so Zone has exactly two lines however many
        // texts have been tried.
        ASSERT_TRUE(db->bWriteValue("Zone,aName", text));
        ASSERT_TRUE(db->bWriteValue(QString::fromUtf8("Zone,aStraße"), text));
        NameValueList lines;
        db->pReadValues("Zone", lines);
        EXPECT_EQ(lines.texts(), (QStringList{"aName=" + text, QString::fromUtf8("aStraße=") + text}));
        EXPECT_TRUE(db->bExists(QString::fromUtf8("Zone, aStraße")));
        // Names are compared character by character: ß does not match ss.
        EXPECT_FALSE(db->bExists(QString::fromUtf8("Zone,aStrasse")));
    }
}

TEST(TKXXMLDataBase, PathSyntax)
{
    // Blanks and line breaks after a comma are dropped, so a long path may be wrapped over several
    // lines.
    EXPECT_EQ(TKXXMLDataBase::splitPath("Variants, Variant1,\r\n Building"),
              (QStringList{"Variants", "Variant1", "Building"}));
    // Empty parts vanish, wherever the extra commas stand.
    EXPECT_EQ(TKXXMLDataBase::splitPath(",,Zones,,Zone2,"), (QStringList{"Zones", "Zone2"}));
    // A blank before the comma stays part of the name, which makes "Variants " a different name
    // from "Variants".
    EXPECT_EQ(TKXXMLDataBase::splitPath("Variants ,Variant1"), (QStringList{"Variants ", "Variant1"}));

    auto db = newDb();
    db->bWriteValue("Variants,Variant1,aName", "x");
    EXPECT_EQ(db->strReadValue(" Variants,  Variant1, aName"), "x");
    EXPECT_EQ(db->strReadValue("Variants ,Variant1,aName"), "");
    // A name with a blank is no element name: nothing is created that would spoil the file.
    EXPECT_FALSE(db->bWriteValue("Variants ,Variant1,aName", "y"));
    NameValueList lines{"aName=y"};
    // The same bad path that makes bWriteValue answer false makes pWriteValues throw.
    EXPECT_THROW(db->pWriteValues("Variants ,Variant1", lines), EKXException);
    QStringList names;
    // An empty path stands for the root element. Variants as its only child proves that neither
    // refused write left an element behind.
    db->pReadNames("", names);
    EXPECT_EQ(names, (QStringList{"Variants"}));
}

TEST(TKXXMLDataBase, WriteValuesLineRules)
{
    auto db = newDb();
    int changes = 0;
    // The counter is captured by reference and set back to 0 before each part that checks it.
    db->SetOnChange([&](TKXXMLDataBase *sender) { ++changes; EXPECT_EQ(sender, db.get()); });

    NameValueList lines;
    lines.append("aName=first");
    // This line carries a stream as its object beside a blank value. Such a line creates no
    // element, as the bExists check for oPhoto shows.
    lines.appendStream("oPhoto= ", "JPEG");
    lines.append("aName=second");   // same name: the first value wins for both
    lines.append("aNote=");         // empty value: element without text
    // A line with a list becomes a structured element: Layers with the child nD.
    lines.appendList("Layers", NameValueList{"nD=0,2"});
    db->pWriteValues("Element1", lines);

    EXPECT_EQ(db->strReadValue("Element1,aName"), "first");
    EXPECT_FALSE(db->bExists("Element1,oPhoto"));
    EXPECT_FALSE(lines.at(1).bHasObject());   // the stream was taken off its line
    // Index 4 is the Layers line. Writing takes the objects off the caller's lines, so a
    // NameValueList with lists or streams cannot be written twice; further down, the same content
    // is built anew for that reason.
    EXPECT_FALSE(lines.at(4).bHasObject());
    EXPECT_EQ(db->strReadValue("Element1,Layers,nD"), "0,2");
    EXPECT_TRUE(db->bExists("Element1,aNote"));
    NameValueList read;
    db->pReadValues("Element1", read);
    EXPECT_EQ(read.texts(), (QStringList{"aName=first"}));
    // At least one event is required, not an exact number, because one call may change several
    // elements.
    EXPECT_GE(changes, 1);

    // Reads never raise the change event, nor does a write that changes nothing: an empty path, or the
    // values the document holds already (an object that saves itself unchanged).
    changes = 0;
    db->pReadValues("Element1", read);
    QList<NameValueList> records;
    db->pReadRecordList("", records);
    EXPECT_EQ(changes, 0);
    // An empty path writes nothing and raises no exception, so no value lands directly below the
    // root.
    NameValueList none{"aName=x"};
    db->pWriteValues("", none);
    EXPECT_FALSE(db->bExists("aName"));
    // Repeats what Element1 holds already: the text of aName, the empty aNote and nD inside
    // Layers. One differing value would raise the event and spoil the count of 0.
    NameValueList same{"aName=first", "aNote="};
    same.appendList("Layers", NameValueList{"nD=0,2"});
    db->pWriteValues("Element1", same);
    EXPECT_TRUE(db->bWriteValue("Element1,aName", "first"));
    EXPECT_TRUE(db->bWriteNameValues("Element1", NameValueList{"aNote="}));
    EXPECT_EQ(changes, 0);

    // Each write that changes the document says so: a new text, an emptied one, a new element.
    struct Case
    {
        // The writes are stored as functions so that the counter can be reset right before each
        // one runs.
        const char *what;
        std::function<void()> write;
    } const cases[] = {
        {"text changed", [&] { NameValueList l{"aName=third"}; db->pWriteValues("Element1", l); }},
        {"text emptied", [&] { db->bWriteValue("Element1,aName", ""); }},
        {"element made", [&] { db->bWriteNameValues("Element2", NameValueList{"aNote="}); }},
        {"list value changed", [&] {
             NameValueList l;
             l.appendList("Layers", NameValueList{"nD=0,3"});
             db->pWriteValues("Element1", l);
         }},
    };
    // The cases build on each other in the same document: aName goes from first to third to empty,
    // and nD from 0,2 to 0,3. Reordering them may turn one into a write that changes nothing.
    for (const Case &c : cases) {
        changes = 0;
        c.write();
        EXPECT_GE(changes, 1) << c.what;
    }
    EXPECT_EQ(db->strReadValue("Element1,Layers,nD"), "0,3");
}

TEST(TKXXMLDataBase, RecordQueries)
{
    auto db = newDb();
    db->bWriteValue("Rules,Rule,aField", "a");
    db->bWriteValue("Rules,Rule,iLimit", "1");
    // A second record of the same name, copied in (paths alone always reach the first one).
    db->bWriteValue("Tmp,Rule,aField", "b");
    // Copies the children of Tmp, not Tmp itself, so a second Rule is appended behind the first.
    // Deleting Tmp afterwards does not touch the copy.
    db->pCopyNode("Tmp", "Rules");
    db->pDelete("Tmp");
    db->bWriteValue("Rules,Other,iLimit", "3");

    QList<NameValueList> records;
    db->pReadRecordList("Rules", records);
    // One record per structured child, in document order. Elements of the same name stay separate
    // records.
    ASSERT_EQ(records.size(), 3);
    EXPECT_EQ(records[0].texts(), (QStringList{"aField=a", "iLimit=1"}));
    EXPECT_EQ(records[1].texts(), (QStringList{"aField=b"}));
    EXPECT_EQ(records[2].texts(), (QStringList{"iLimit=3"}));

    NameValueList recordLines;
    // The same records in another shape: each line has the element name as its text and the
    // record's values as its list.
    db->pReadRecords("Rules", recordLines);
    ASSERT_EQ(recordLines.count(), 3);
    EXPECT_EQ(recordLines.at(0).text, "Rule");
    ASSERT_TRUE(recordLines.at(0).list);
    EXPECT_EQ(recordLines.at(0).list->value("iLimit"), "1");
    EXPECT_EQ(recordLines.at(1).text, "Rule");
    EXPECT_EQ(recordLines.at(1).list->value("aField"), "b");

    NameValueList limits;
    db->pReadChildValues("Rules", "iLimit", limits);
    // Each line pairs a record's name with its iLimit. The second Rule has no iLimit and is left
    // out, not listed with an empty value.
    EXPECT_EQ(limits.texts(), (QStringList{"Rule=1", "Other=3"}));

    QStringList names;
    db->pReadNames("Rules", names);
    EXPECT_EQ(names, (QStringList{"Rule", "Rule", "Other"}));
}

TEST(TKXXMLDataBase, CopyNodeTakesOnlyStructuredChildren)
{
    auto db = newDb();
    db->bWriteValue("Source,aName", "not copied");
    db->bWriteValue("Source,Layers,Layer1,nD", "0,1");
    db->bWriteValue("Source,Layers,Layer2,nD", "0,2");
    // Neither Target nor Deep exists yet; the copy creates the path it needs.
    db->pCopyNode("Source", "Target,Deep");
    EXPECT_FALSE(db->bExists("Target,Deep,aName"));
    EXPECT_EQ(db->strReadValue("Target,Deep,Layers,Layer2,nD"), "0,2");
    // Into its own subtree: copies what was there when the copy began, and ends.
    db->pCopyNode("Source", "Source,Layers");
    QStringList names;
    db->pReadNames("Source,Layers", names);
    // The only structured child of Source is Layers with Layer1 and Layer2. Its copy goes to the
    // end of Layers itself, which then lists Layer1, Layer2 and the copied Layers.
    EXPECT_EQ(names, (QStringList{"Layer1", "Layer2", "Layers"}));
}

TEST(TKXXMLDataBase, DeleteAndNameValueWrites)
{
    auto db = newDb();
    // Here the last line of a repeated name wins, while pWriteValues gives the first value to all
    // of them.
    EXPECT_TRUE(db->bWriteNameValues("Owner", NameValueList{"aName=A", "aName=B", "aCity=Köln"}));
    EXPECT_EQ(db->strReadValue("Owner,aName"), "B");   // each line its own value
    db->pDelete("Owner,aCity");
    EXPECT_FALSE(db->bExists("Owner,aCity"));
    // Deleting a path that leads nowhere is allowed and changes nothing.
    db->pDelete("Owner,Missing");
    db->pDelete("");                                 // the root stays
    EXPECT_TRUE(db->bWriteValue("Owner,aName", "C"));
    EXPECT_EQ(db->strReadValue("Owner,aName"), "C");
}

TEST(TKXXMLDataBase, PathsFindTheNodesOfTheDocumentAsItIsNow)
{
    auto db = newDb();
    // Twenty children, so that lookups, deletions and additions below meet a list with an index
    // that has to follow each change.
    for (int i = 1; i <= 20; ++i)   // a long list, looked up through its index
        db->bWriteValue(QStringLiteral("Zones,Zone%1,aName").arg(i), QStringLiteral("Z%1").arg(i));
    EXPECT_EQ(db->strReadValue("Zones,Zone5,aName"), "Z5");
    EXPECT_EQ(db->strReadValue("Zones, Zone5,\taName"), "Z5");
    EXPECT_EQ(db->strReadValue("Zones,Zone20,aName"), "Z20");
    EXPECT_EQ(db->strReadValue("Zones,Zone21,aName"), "");

    // Gone, then made again: the new element is found, not the freed one.
    db->pDelete("Zones,Zone5");
    EXPECT_FALSE(db->bExists("Zones,Zone5"));
    EXPECT_FALSE(db->bExists("Zones,Zone5,aName"));
    // Removing one element must not shift or lose its neighbours in the lookup.
    EXPECT_EQ(db->strReadValue("Zones,Zone6,aName"), "Z6");
    db->bWriteValue("Zones,Zone5,aName", "neu");
    EXPECT_EQ(db->strReadValue("Zones,Zone5,aName"), "neu");
    // A path that was not there before is found once it is.
    db->bWriteValue("Zones,Zone21,aName", "Z21");
    EXPECT_EQ(db->strReadValue("Zones,Zone21,aName"), "Z21");

    // A later element of the same name does not take the place of the first one.
    db->bWriteValue("Source,Zone1,aName", "Kopie");
    // Zones now holds two elements named Zone1. A path takes the first in document order, so it
    // still reads Z1 and not Kopie.
    db->pCopyNode("Source", "Zones");
    EXPECT_EQ(db->strReadValue("Zones,Zone1,aName"), "Z1");

    // A value written over a node takes the elements below it out of the document.
    db->bWriteValue("Zones", "leer");
    EXPECT_FALSE(db->bExists("Zones,Zone6"));
    EXPECT_EQ(db->strReadValue("Zones"), "leer");
    // Zones holds plain text at this point. Writing below it makes the elements of the path again.
    db->bWriteValue("Zones,Zone6,aName", "wieder");
    EXPECT_EQ(db->strReadValue("Zones,Zone6,aName"), "wieder");

    // A name cut at a NUL finds nothing, also below a known node.
    EXPECT_FALSE(db->bExists(QStringLiteral("Zones,Zone6") + QChar(0) + QStringLiteral("x")));
    // The comma at the end adds only an empty part, which is dropped, so this is the path
    // Zones,Zone6.
    EXPECT_TRUE(db->bExists("Zones,Zone6,"));
}

TEST(TKXXMLDataBase, GraphicsTravelAsBase64)
{
    auto db = newDb();
    const QByteArray jpeg("\xff\xd8\xff\xe0binary\x00\x01", 12);
    EXPECT_TRUE(db->bWriteGraphic("ProjectData,Photo", jpeg));
    EXPECT_EQ(db->baReadGraphic("ProjectData,Photo"), jpeg);
    // Text that is no valid Base64 reads as an empty graphic, not as a partly decoded one.
    db->bWriteValue("ProjectData,Bad", "not base64 !");
    EXPECT_TRUE(db->baReadGraphic("ProjectData,Bad").isEmpty());
    // An empty graphic is a valid write that clears the stored one, hence the true.
    EXPECT_TRUE(db->bWriteGraphic("ProjectData,Photo", QByteArray()));
    EXPECT_TRUE(db->baReadGraphic("ProjectData,Photo").isEmpty());
}

TEST(TXMLDataBase, CharactersXmlForbidsAreLeftOutSoTheFileReadsAgain)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.xml");
    {
        auto db = newDb(file);
        // U+0001, U+FFFE and a surrogate without its partner are not allowed in XML 1.0 and are
        // dropped, which joins a and b. The emoji is a complete surrogate pair and stays. The
        // carriage return needs care too: a parser turns a raw CR LF into LF, so it survives only
        // as a character reference.
        const QString text = QString("a") + QChar(0x01) + "b" + QChar(0xFFFE) + QChar(0xD800) + "\t<&>\"c\r\nd"
                             + QString::fromUcs4(U"\U0001F600");
        db->bWriteValue("Zone,aName", text);
        db->pSave();
    }
    // An exit code of 0 means that a parser other than the database's own caller accepts the file
    // as well-formed.
    EXPECT_EQ(xmllint({"--noout", file}), 0);
    auto db = newDb(file);
    EXPECT_EQ(db->strReadValue("Zone,aName"),
              QString("ab\t<&>\"c\r\nd") + QString::fromUcs4(U"\U0001F600"));
}

TEST(TXMLDataBase, SavedFileIsWellFormedAndHoldsValuesAtTheirPaths)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("project.xml");
    auto db = newDb(file);
    NameValueList lines{"aName=Zone 1", "nA_NGF=1234,5"};
    db->pWriteValues("Variants,Variant1,Building,Zones,Zone2", lines);
    db->pSave();

    const QByteArray bytes = readFile(file);
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\"")) << bytes.left(60).toStdString();
    EXPECT_EQ(xmllint({"--noout", file}), 0);
    QString out;
    // The comma path becomes an XPath below the root Project, which proves the file's structure
    // without help from the reading code. The number keeps its decimal comma because values are
    // stored as text.
    EXPECT_EQ(xmllint({"--xpath", "string(/Project/Variants/Variant1/Building/Zones/Zone2/nA_NGF)", file}, &out), 0);
    EXPECT_EQ(out.trimmed(), "1234,5");
}

TEST(TXMLDataBase, LoadsExistingFileOrStartsNewAndNeverOverwritesABrokenOne)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("new.xml");
    auto fresh = newDb(missing);
    // A missing file is no error: the database starts with a new document and can be used at once.
    EXPECT_TRUE(fresh->bActive());
    EXPECT_FALSE(QFile::exists(missing));   // nothing is written before pSave

    const QString broken = dir.filePath("broken.xml");
    // The end tag of Project is missing, so the document is not well-formed. The bytes are
    // compared afterwards because a failed load must leave the file as it was.
    writeFile(broken, "<Project><a>1</a>");
    EXPECT_THROW(newDb(broken), EKXException);
    EXPECT_EQ(readFile(broken), "<Project><a>1</a>");

    // A pretty-printed file by another tool reads the same as our own.
    const QString pretty = dir.filePath("pretty.xml");
    // The byte FC is ü in ISO-8859-1 and would be invalid as UTF-8, so the declared encoding has
    // to be followed. Line breaks and indentation between elements count as layout, but the three
    // blanks in aBlank are the whole text of an element and therefore its value.
    writeFile(pretty, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<Project>\n  <Owner>\n    <aName>M\xfcller</aName>\n"
                      "    <aBlank>   </aBlank>\n  </Owner>\n</Project>\n");
    auto db = newDb(pretty);
    NameValueList lines;
    db->pReadValues("Owner", lines);
    EXPECT_EQ(lines.texts(), (QStringList{QString::fromUtf8("aName=Müller"), "aBlank=   "}));
}

TEST(TXMLDataBase, ParsesWithoutExternalEntitiesOrNetwork)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath("secret.txt");
    // The file really exists, so its content would show up in aName if the entity were resolved.
    writeFile(secret, "TOP SECRET");
    const QString file = dir.filePath("evil.xml");
    writeFile(file, QString("<?xml version=\"1.0\"?>\n<!DOCTYPE Project [\n"
                            "  <!ENTITY ext SYSTEM \"file://%1\">\n"
                            "  <!ENTITY net SYSTEM \"http://127.0.0.1:9/x\">\n"
                            "  <!ENTITY big \"bigbigbigbig\">\n]>\n"
                            "<Project><Owner><aName>&ext;</aName><aCity>&net;</aCity><aNote>&big;</aNote>"
                            "<aPlain>a &amp; b</aPlain></Owner></Project>")
                        .arg(secret)
                        .toUtf8());
    auto db = newDb(file);
    NameValueList lines;
    db->pReadValues("Owner", lines);
    // The values made of declared entities give no line, whether the entity points to a file, to
    // the network or to text inside the document. The predefined &amp; is still resolved, so
    // aPlain reads "a & b".
    EXPECT_EQ(lines.texts(), (QStringList{"aPlain=a & b"}));
    EXPECT_FALSE(db->strReadValue("Owner,aName").contains("SECRET"));
}

TEST(TXMLDataBase, NestedEntitiesDoNotExpand)
{
    QByteArray doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE Project [\n<!ENTITY e0 \"lollollollol\">\n";
    // Each entity refers ten times to the one before it. Fully expanded, e11 would be 10^11 times
    // the 12 characters of e0, about 1.2 * 10^12 characters.
    for (int i = 1; i < 12; ++i)
        doc += QString("<!ENTITY e%1 \"&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;&e%2;\">\n").arg(i).arg(i - 1).toUtf8();
    doc += "]>\n<Project><Owner><aName>&e11;</aName><aCity>Ulm</aCity></Owner></Project>";
    QTemporaryDir dir;
    const QString file = dir.filePath("laughs.xml");
    writeFile(file, doc);
    // Two outcomes are accepted: the load throws, or the document opens with a short aName and the
    // value behind it still readable.
    try {
        auto db = newDb(file);
        EXPECT_LT(db->strReadValue("Owner,aName").size(), 1000);
        EXPECT_EQ(db->strReadValue("Owner,aCity"), "Ulm");
    } catch (const EKXException &) {
        // Refusing the document outright is just as safe.
    }
}

TEST(TXMLDataBase, LargeValuesReadBack)
{
    // A photo of a few megabytes becomes a long Base64 text; what is saved must open again.
    QTemporaryDir dir;
    const QString file = dir.filePath("photo.xml");
    // Base64 turns 3 bytes into 4 characters, so these 9 MiB become 12 MiB in one single text
    // element.
    const QByteArray photo(9 * 1024 * 1024, '\x5a');
    {
        auto db = newDb(file);
        ASSERT_TRUE(db->bWriteGraphic("ProjectData,Photo", photo));
        db->pSave();
    }
    auto db = newDb(file);
    // A text that could not be decoded would come back with size 0.
    EXPECT_EQ(db->baReadGraphic("ProjectData,Photo").size(), photo.size());
}

TEST(TXMLDataBase, StreamHoldsTheDocument)
{
    QBuffer buffer;
    // The buffer is opened for reading and writing before the database gets it, as loading and
    // saving both go through it.
    buffer.open(QIODevice::ReadWrite);
    {
        auto db = Db(kxCreate<TXMLDataBase>(nullptr, "Project", &buffer));
        db->bWriteValue("Owner,aName", "Stream");
        db->pSave();
    }
    // The buffer outlives the first database and stands at its start again, so the next one reads
    // the document from the beginning.
    EXPECT_EQ(buffer.pos(), 0);
    EXPECT_TRUE(buffer.data().contains("<aName>Stream</aName>"));
    auto again = Db(kxCreate<TXMLDataBase>(nullptr, "Project", &buffer));
    EXPECT_EQ(again->strReadValue("Owner,aName"), "Stream");
    // A shorter document replaces the longer one completely.
    again->pDelete("Owner");
    // If saving only wrote over the start of the buffer, the tail of the longer document would
    // remain after the new end.
    again->pSave();
    EXPECT_FALSE(buffer.data().contains("Stream"));
}

TEST(TXMLDataBase, RegisteredAndSafeWithoutRootName)
{
    for (const char *name : {"TKXDBObject", "TKXDBConnectionObject", "TKXDatabase", "TKXXMLDataBase", "TXMLDataBase"})
        EXPECT_TRUE(ClassRegistry::instance().contains(name)) << name;
    // Creation by class name passes neither root name nor file, so there is no document to work
    // on. Writes then answer false and reads give empty text, without an exception.
    auto *made = ClassRegistry::instance().create("TXMLDataBase");
    auto *db = qobject_cast<TXMLDataBase *>(made);
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->iKind(), KXDatabaseKind::XML);
    EXPECT_FALSE(db->bWriteValue("a", "1"));
    EXPECT_TRUE(db->strReadValue("a").isEmpty());
    // No unique_ptr holds this object, so it is released by hand.
    made->Free();
}

TEST(TKXXMLDataBase, NamesAreExactNeverEmptyAndNeverCutAtANul)
{
    auto db = newDb();
    ASSERT_TRUE(db->bWriteValue("Owner,aCity", "Berlin"));

    // A line without a name would have written onto the object's own element and wiped its values.
    for (const char *text : {"=leer", ",=komma", ""}) {
        NameValueList lines{"aName=Zone 1"};
        lines.append(text);
        // Lines are written in order and not rolled back: aName is in the document when the bad
        // line throws. A caller that catches the exception has a partly written object.
        EXPECT_THROW(db->pWriteValues("Owner", lines), EKXException) << text;
        EXPECT_EQ(db->strReadValue("Owner,aCity"), "Berlin") << text;
        EXPECT_EQ(db->strReadValue("Owner,aName"), "Zone 1") << "the lines before it are written";
    }
    NameValueList unnamed{"=x"};
    // bWriteNameValues reports the same nameless line by its return value instead of throwing.
    EXPECT_FALSE(db->bWriteNameValues("Owner", unnamed));
    EXPECT_EQ(db->strReadValue("Owner,aCity"), "Berlin");

    // Names that differ only in case are two values, each with its own text.
    NameValueList cased{"aName=klein", "AName=groß"};
    db->pWriteValues("Zone", cased);
    EXPECT_EQ(db->strReadValue("Zone,aName"), "klein");
    EXPECT_EQ(db->strReadValue("Zone,AName"), QString::fromUtf8("groß"));

    // The library would take "aNote\0x" as "aNote".
    NameValueList nul;
    // The NUL is added as a QChar because a plain string literal would end at it.
    nul.append(QString("aNote") + QChar(0) + "x=versteckt");
    EXPECT_THROW(db->pWriteValues("Zone", nul), EKXException);
    EXPECT_FALSE(db->bExists("Zone,aNote"));
    EXPECT_FALSE(db->bWriteValue(QString("Zone,aName") + QChar(0) + "x", "y"));
    EXPECT_EQ(db->strReadValue("Zone,aName"), "klein");
    // Reading refuses such a name as well: the answer is empty, not the "klein" stored under the
    // shorter name.
    EXPECT_EQ(db->strReadValue(QString("Zone,aName") + QChar(0) + "x"), QString());

    // A value with a NUL is refused whole, never stored cut or joined: the old value stays.
    const QString hidden = QString("sichtbar") + QChar(0) + "versteckt";
    EXPECT_FALSE(db->bWriteValue("Zone,aName", hidden));
    EXPECT_EQ(db->strReadValue("Zone,aName"), "klein");
    NameValueList nulValue{"aCity=Ulm"};
    nulValue.append("aName=" + hidden);
    // The NUL rule holds for all three ways of writing: bWriteValue and bWriteNameValues answer
    // false, pWriteValues throws.
    EXPECT_FALSE(db->bWriteNameValues("Zone", nulValue));
    EXPECT_EQ(db->strReadValue("Zone,aName"), "klein");
    EXPECT_THROW(db->pWriteValues("Zone", nulValue), EKXException);
    EXPECT_EQ(db->strReadValue("Zone,aName"), "klein");
}

// The parser's bounds are in force: a document beyond the size limit is refused before parsing, and
// nesting deeper than the parser allows is refused by it.
TEST(TXMLDataBase, DocumentsBeyondTheParsersBoundsAreRefused)
{
    QTemporaryDir dir;
    QByteArray deep = "<Project>";
    // The 300 start tags are matched by 300 end tags, so the document is well-formed and only its
    // depth can be the reason for refusal.
    for (int i = 0; i < 300; ++i)
        deep += "<a>";
    for (int i = 0; i < 300; ++i)
        deep += "</a>";
    deep += "</Project>";
    writeFile(dir.filePath("deep.xml"), deep);
    EXPECT_THROW(newDb(dir.filePath("deep.xml")), EKXException);

    QByteArray big = "<Project><aName>";
    // The text alone has the size of the limit. The tags around it add 34 bytes, so the document
    // is over the limit even if the limit itself is still allowed.
    big += QByteArray(TKXXMLDataBase::kMaxDocumentBytes, 'x');
    big += "</aName></Project>";
    writeFile(dir.filePath("big.xml"), big);
    // Gives the memory back before the load.
    big.clear();
    try {
        newDb(dir.filePath("big.xml"));
        ADD_FAILURE() << "a document beyond the limit must be refused";
    } catch (const EKXException &error) {
        // EXPECT_THROW would also pass on a parser error. The message proves that the size check
        // refused the document.
        EXPECT_TRUE(error.message().contains("zu groß")) << error.message().toStdString();
    }
}

TEST(TXMLDataBase, ValuesWithMarkupCharactersReadBackAndAForeignRootIsRefused)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.xml");
    // Besides markup characters this holds text that looks like escapes. The literal &amp; must be
    // stored as &amp;amp; to come back unchanged, and &#38; must not turn into an ampersand. The
    // sequence ]]> is not allowed unescaped in element text.
    const QString tricky = QString::fromUtf8("Müller & Söhne <GmbH> \"a\" 'b' &amp; ]]> &#38;");
    {
        auto db = newDb(file);
        ASSERT_TRUE(db->bWriteValue("Owner,aName", tricky));
        db->pSave();
    }
    auto db = newDb(file);
    EXPECT_EQ(db->strReadValue("Owner,aName"), tricky);
    NameValueList lines;
    db->pReadValues("Owner", lines);
    EXPECT_EQ(lines.texts(), QStringList{"aName=" + tricky});

    // Another kind of document would load as empty and be saved over.
    const QString foreign = dir.filePath("foreign.xml");
    writeFile(foreign, "<Other><Owner><aName>x</aName></Owner></Other>");
    try {
        newDb(foreign);
        FAIL() << "a document with another root must not load";
    } catch (const EKXException &error) {
        // The message names both the root found and the one expected, so a user can tell that the
        // wrong kind of file was chosen.
        EXPECT_TRUE(error.message().contains("Wurzelelement \"Other\" statt \"Project\"")) << error.message().toStdString();
    }
    EXPECT_EQ(readFile(foreign), "<Other><Owner><aName>x</aName></Owner></Other>");
}

TEST(TXMLDataBase, FailedSaveIsReported)
{
    QTemporaryDir dir;
    // The directories sub and missing do not exist. Opening still succeeds, as for any missing
    // file, and the failure shows only when pSave has to write.
    const QString file = dir.filePath("sub/missing/p.xml");
    auto db = newDb(file);
    db->bWriteValue("a", "1");
    EXPECT_THROW(db->pSave(), EKXException);
}

// --- a whole object tree through a file ----------------------------------------------------------------

TEST(TXMLDataBase, ObjectTreeReadsBackIntoFreshObjectsUnderEveryLocale)
{
    // The whole round trip runs once per locale, since number and date formatting must not depend
    // on the one in force.
    for (auto kind : {LocaleScope::C, LocaleScope::German}) {
        LocaleScope scope(kind);
        QTemporaryDir dir;
        const QString file = dir.filePath("tree.xml");
        const QDateTime created(QDate(2024, 3, 1), QTime(18, 0));

        QList<TPersistProbe *> originals;
        {
            auto db = newDb(file);
            // Objects made by plain kxCreate have no smart pointer and are freed by hand at the
            // end of the block, the interfaces before the databases they were given.
            auto *dbInterface = kxCreate<ProbeInterface>(db.get());
            auto *list = kxCreate<TPersistList>();
            list->SetoDBInterface(dbInterface);
            list->m_aTitle = "Zonen";
            for (int i = 0; i < 3; ++i) {
                auto *zone = kxCreate<TPersistProbe>();
                zone->SetoDBInterface(dbInterface);
                list->pAddChild(zone);
                // The text contains an equals sign itself, so only the first one in a line may
                // separate name and value.
                zone->SetaText(QString("Zone %1 – Büro; a=b").arg(i));
                zone->SetnArea(TKXCurrency(1234.5678 * (i + 1)));
                // Multiples of 0.125 are exact in binary, which allows the comparison below
                // without a tolerance.
                zone->m_fRatio = -0.125 * i;
                zone->m_bFlag = i % 2;
                zone->m_iCount = -7 * i;
                // Values from 2^40 upwards do not fit into 32 bits, so a narrower conversion on
                // the way would be noticed.
                zone->m_iBig = qint64(1) << (40 + i);
                zone->m_eKind = TPersistProbe::ProbeKind(i);
                zone->m_dCreated = created.addDays(i);
                // Dates before 1970 show that days are not limited to the Unix epoch.
                zone->m_dDay = QDate(1850 + i, 5, 6);
                zone->m_cMark = QChar('A' + i);
                zone->SetiStrict(i);
                originals.append(zone);
            }
            // These two calls put the list and then its children into the document in memory. Only
            // db->pSave writes the file, and it has to come before the second database opens it.
            list->pSave();
            list->pSaveChildren();
            EXPECT_FALSE(list->bModified());
            db->pSave();

            // Fresh objects, loaded from the file through a fresh database.
            auto db2 = newDb(file);
            auto *interface2 = kxCreate<ProbeInterface>(db2.get());
            auto *list2 = kxCreate<TPersistList>();
            list2->SetoDBInterface(interface2);
            list2->pLoad();
            EXPECT_EQ(list2->m_aTitle, "Zonen");
            EXPECT_EQ(list2->GetaGUID(), list->GetaGUID());
            // The highest child ID comes from the file: list2 has been given no children yet.
            EXPECT_EQ(list2->GetiMaxChildID(), 3);
            for (TPersistProbe *original : originals) {
                auto *copy = kxCreate<TPersistProbe>();
                // The ID is set before the copy joins the list and loads, so that it reads the
                // record of its original.
                copy->SetiID(original->GetiID());
                list2->pAddChild(copy);
                copy->SetoDBInterface(interface2);
                copy->pLoad();
                // Goes through all published properties by way of the meta object, so a property
                // published later is compared without a change here.
                for (const PublishedProperty &p : ClassRegistry::properties(copy->metaObject()))
                    EXPECT_EQ(copy->property(p.meta.name()), original->property(p.meta.name()))
                        << LocaleScope::name(kind) << " " << p.name.toStdString();
                copy->Free();
            }
            // Each copy was freed inside the loop, so only the list and its interface are left on
            // the loading side.
            list2->Free();
            interface2->Free();

            for (TPersistProbe *zone : originals)
                zone->Free();
            list->Free();
            dbInterface->Free();
        }
        EXPECT_EQ(xmllint({"--noout", file}), 0);
        QString out;
        xmllint({"--xpath", "string(/Project/PersistList0/PersistProbe2/nArea)", file}, &out);
        // PersistProbe2 is the second zone: 1234.5678 * 2 = 2469.1356. The file must show a
        // decimal comma and all four decimals under the C locale as well as the German one.
        EXPECT_EQ(out.trimmed(), "2469,1356") << LocaleScope::name(kind);
    }
}

} // namespace
