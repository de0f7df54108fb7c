/*
 * Checks reading and rewriting INI files, the settings kept in them (recent files, dock layout,
 * database path) and the computed program folders. Most INI tests take the same path: put bytes or
 * values in, let an IniFile work on them, call bUpdateFile() and look at the result. That result
 * is either compared byte for byte or read through a fresh IniFile, so that it comes from the disk
 * and not from the memory of the object that wrote it. Several tests repeat this in rounds,
 * because a quoting mistake may show only on the second rewrite.
 */
#include "IniFile.h"
#include "ProgramFolders.h"
#include "ProgramSettings.h"

#include "TestFiles.h"

#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(IniFile, ReadsTheLineFormatAndKeepsForeignLinesOnRewrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Kaltrex18599.ini");
    writeTestFile(path, "; von Hand\r\n[Programm]\r\nProjektpfad = C:\\Projekte \r\n\r\n[main]\r\nTop=12\r\n"
                     "Width=abc\r\nquoted=\"a b\"\r\n");
    IniFile ini(path);
    // Section and key names match in any case, and the blanks around "=" and at the line's end do
    // not belong to the value.
    EXPECT_EQ(ini.strReadString("PROGRAMM", "projektpfad"), "C:\\Projekte");
    EXPECT_EQ(ini.iReadInteger("Main", "Top", 0), 12);
    EXPECT_EQ(ini.iReadInteger("Main", "Width", 1920), 1920);   // not a number: the default
    EXPECT_EQ(ini.iReadInteger("Main", "Height", 1080), 1080);
    EXPECT_EQ(ini.strReadString("Main", "quoted"), "a b");
    // Reading, even where it fell back to a default, does not count as a change.
    EXPECT_FALSE(ini.bModified());

    ini.pWriteInteger("Main", "Top", 40);
    ini.pWriteString("Language", "ID", "EN");
    ASSERT_TRUE(ini.bUpdateFile());
    // What a rewrite changes: CR LF becomes LF, blanks around "=" go, and quotes that protect
    // nothing are dropped. What it keeps: the comment, the blank line and the unreadable number
    // "abc". Top is replaced in its place; the new section goes to the end after a blank line.
    EXPECT_EQ(QString::fromUtf8(readTestFile(path)), "; von Hand\n[Programm]\nProjektpfad=C:\\Projekte\n\n[main]\nTop=40\nWidth=abc\n"
                              "quoted=a b\n\n[Language]\nID=EN\n");
}

TEST(IniFile, ValuesCannotBreakOutOfTheirLine)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("x.ini"));
    // Written as it stands, this value would take three lines and bring its own [Programm] section
    // with a Projektpfad.
    ini.pWriteString("LastFiles", "File0", "/home/a/b.halvek18599\n[Programm]\nProjektpfad=/etc");
    ASSERT_TRUE(ini.bUpdateFile());
    IniFile again(dir.filePath("x.ini"));
    EXPECT_EQ(again.sections(), QStringList{"LastFiles"});
    EXPECT_FALSE(again.bValueExists("Programm", "Projektpfad"));
}

TEST(IniFile, EveryValueReadsBackAsWrittenHoweverOftenTheFileIsRewritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Kaltrex18599.ini");
    // Values a bare "key=value" line would lose: outer blanks are trimmed on reading and a
    // surrounding pair of quotes is taken off. So " führend" needs protection, and "\"zitiert\""
    // must not come back without its own quotes.
    const QStringList values = {"\"zitiert\"", "\"\"zweimal\"\"", " führend", "folgend ", "  ", "\"", "a \"b\" c",
                                "\" halb", "", "C:\\Projekte"};
    for (int round = 0; round < 3; ++round) {
        IniFile ini(path);
        for (int i = 0; i < values.size(); ++i) {
            // In round 0 there is no file yet, so the expected value itself is the default. From
            // round 1 on the default is "?", which none of the values equals, so an entry that was
            // lost shows up.
            EXPECT_EQ(ini.strReadString("Programm", QString("Wert%1").arg(i), round == 0 ? values.at(i) : "?"),
                      values.at(i)) << "round " << round << ": " << values.at(i).toStdString();
            ini.pWriteString("Programm", QString("Wert%1").arg(i), values.at(i));
        }
        ini.pWriteInteger("Programm", "Runde", round);   // the file is written anew each round
        ASSERT_TRUE(ini.bUpdateFile());
    }
}

// A key and a value that must come back as they were written, with the value written after them.
struct AwkwardEntry
{
    // UTF-8 text, turned into QString with fromUtf8() in the test; one entry has an umlaut in key
    // and value.
    const char *key;
    const char *value;
};

// The test's listing goes into CTest's generated script, where "]=" and "=]" would end a bracket argument:
// brackets are shown as angle brackets there (a failure prints the file's own text).
void PrintTo(const AwkwardEntry &e, std::ostream *os)
{
    // googletest finds this overload by argument-dependent lookup, so it must stay in the
    // namespace of AwkwardEntry.
    std::string text = std::string(e.key) + " = " + e.value;
    for (char &c : text) {
        if (c == '[')
            c = '<';
        else if (c == ']')
            c = '>';
    }
    *os << text;
}

// Holds no state: each entry of the list below runs as a test of its own with a new folder.
class IniFileRoundTrip : public ::testing::TestWithParam<AwkwardEntry> {};

// Written, read, written again three times: the entry keeps its value, and the entry after it stays in its
// section (a line that read as a section header took every later line of the section with it).
TEST_P(IniFileRoundTrip, AnAwkwardEntryReadsBackAndKeepsTheNextOneInItsSection)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Kaltrex18599.ini");
    const QString key = QString::fromUtf8(GetParam().key);
    const QString value = QString::fromUtf8(GetParam().value);
    {
        // The inner block ends the writing object before the first round, so the rounds start from
        // the file alone.
        IniFile ini(path);
        ini.pWriteString("Programm", key, value);
        ini.pWriteString("Programm", "Projektpfad", "/home/u/Projekte");
        ASSERT_TRUE(ini.bUpdateFile());
    }
    for (int round = 0; round < 3; ++round) {
        IniFile ini(path);
        // An entry taken for a header would appear here as a second section. The file's text is
        // added to the message because the entry alone does not show how it was written.
        EXPECT_EQ(ini.sections(), QStringList{"Programm"}) << round << "\n" << ini.strText().toStdString();
        EXPECT_EQ(ini.strReadString("Programm", key, "?"), value) << round << "\n" << ini.strText().toStdString();
        EXPECT_EQ(ini.strReadString("Programm", "Projektpfad"), "/home/u/Projekte") << round;
        ini.pWriteInteger("Programm", "Runde", round);   // written anew each round
        ASSERT_TRUE(ini.bUpdateFile());
    }
}

// The last argument names each test by its index, as test names may hold only letters, digits and
// underscores, and these keys are full of other signs.
INSTANTIATE_TEST_SUITE_P(Settings, IniFileRoundTrip, ::testing::Values(
    AwkwardEntry{"[x", "b]"},                 // together "[x=b]", a section header
    AwkwardEntry{"[x", "\"b]\""},
    AwkwardEntry{"[Programm", "]"},
    AwkwardEntry{"[", "[]"},
    AwkwardEntry{"[x]", ""},
    AwkwardEntry{"x]", "[y]"},
    AwkwardEntry{"Pfad", "[C:\\Projekte]"},
    AwkwardEntry{"\"zitiert\"", "\"\""},
    AwkwardEntry{"a\"b", " = "},
    AwkwardEntry{"Schlüssel", "Wert mit ü ; und # "},
    AwkwardEntry{"x", "=[y]="}),
    [](const auto &info) { return "entry" + std::to_string(info.index); });

// A key as an outside editor may have left it: "[x="b]"" under [Programm] is the key "[x" with the value
// "b]", and so it stays when the program rewrites the file.
TEST(IniFile, AKeyThatLooksLikeASectionSurvivesTheRewrite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Kaltrex18599.ini");
    writeTestFile(path, "[Programm]\n[x=\"b]\"\nProjektpfad=/home/u/Projekte\n");
    for (int round = 0; round < 2; ++round) {
        IniFile ini(path);
        EXPECT_EQ(ini.sections(), QStringList{"Programm"}) << round;
        EXPECT_EQ(ini.strReadString("Programm", "[x"), "b]") << round;
        EXPECT_EQ(ini.strReadString("Programm", "Projektpfad"), "/home/u/Projekte") << round;
        // True in round 0 and false in round 1, so that each round has a changed value to write.
        ini.pWriteBool("Programm", "Start", round == 0);
        ASSERT_TRUE(ini.bUpdateFile());
    }
}

// A key whose line would read as a comment is not written: the file keeps what it had.
TEST(IniFile, AKeyThatWouldReadAsACommentIsNotStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Kaltrex18599.ini");
    IniFile ini(path);
    ini.pWriteString("Programm", "Projektpfad", "/p");
    // The blank in front does not help: leading blanks do not count in a line, which would then
    // begin with ";".
    ini.pWriteString("Programm", " ;Notiz", "x");
    ASSERT_TRUE(ini.bUpdateFile());
    // Refusing the key is no write error: bUpdateFile() answered true and the entry before it is
    // there.
    EXPECT_EQ(QString::fromUtf8(readTestFile(path)), "[Programm]\nProjektpfad=/p\n");
}

TEST(IniFile, BooleansAndSectionsAndTheWindowsCodePage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Dock.ini");
    // The byte FC is "ü" in Windows-1252 but is not valid UTF-8. No format is given to the
    // constructor, so the reader has to notice this by itself.
    writeTestFile(path, "[DockPanels]\nBottomVisible=0\nRightVisible=true\nPfad=M\xfcnchen\n");
    IniFile ini(path);
    EXPECT_FALSE(ini.bReadBool("DockPanels", "BottomVisible", true));
    EXPECT_TRUE(ini.bReadBool("DockPanels", "RightVisible", false));
    EXPECT_TRUE(ini.bReadBool("DockPanels", "Missing", true));
    EXPECT_EQ(ini.strReadString("DockPanels", "Pfad"), QString::fromUtf8("München"));
    ini.pDeleteKey("DockPanels", "Pfad");
    EXPECT_EQ(ini.sectionKeys("DockPanels"), (QStringList{"BottomVisible", "RightVisible"}));
    // The section is found in any case here too. It was the only one, so the update below succeeds
    // with nothing left to write.
    ini.pEraseSection("dockpanels");
    EXPECT_FALSE(ini.bSectionExists("DockPanels"));
    EXPECT_TRUE(ini.bUpdateFile());
    EXPECT_EQ(QString::fromUtf8(readTestFile(path)), "");
}

TEST(IniFile, AFolderThatCannotBeWrittenReportsFailure)
{
    // The folder is missing and is not created on the way; the failure arrives as the return value
    // of bUpdateFile().
    IniFile ini("/nonexistent-folder/x.ini");
    ini.pWriteString("A", "B", "C");
    EXPECT_FALSE(ini.bUpdateFile());
}

TEST(ProgramSettings, RecentFilesKeepExistingOnesUpToFive)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("Kaltrex18599.ini"));
    QStringList files;
    // Seven names, p0 to p6, of which p1 is never created on disk.
    for (int i = 0; i < 7; ++i) {
        files.append(dir.filePath(QString("p%1.halvek18599").arg(i)));
        if (i != 1)
            writeTestFile(files.last(), "x");
    }
    for (int i = 0; i < files.size(); ++i)
        ini.pWriteString("LastFiles", QString("File%1").arg(i), files.at(i));
    ini.pWriteString("LastFiles", "File9", files.at(0));   // a duplicate
    // p1 is left out because the file does not exist, the second p0 adds nothing, and p5 is the
    // fifth hit, so p6 no longer fits.
    EXPECT_EQ(recentFiles(ini), (QStringList{files[0], files[2], files[3], files[4], files[5]}));

    // Seven names are handed over and five are kept. The earlier File5, File6 and File9 must be
    // gone as well, not just File0 to File4 overwritten.
    pWriteRecentFiles(ini, files);
    EXPECT_EQ(ini.sectionKeys("LastFiles"), (QStringList{"File0", "File1", "File2", "File3", "File4"}));
}

TEST(ProgramSettings, DockLayoutDefaultsHiddenBottomAndLeftoverForms)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Dock.ini");
    {
        // Without a file the layout consists of its defaults.
        const DockLayout d = DockLayout::read(IniFile(path));
        EXPECT_EQ(d.navigation, 200);
        EXPECT_EQ(d.right, 150);
        EXPECT_EQ(d.bottom, 250);
        EXPECT_TRUE(d.bottomVisible);
    }
    // [Forms] and Foo are leftovers the layout does not know; they are there to be removed by
    // pWrite().
    writeTestFile(path, "[Forms]\nA=1\n[DockPanels]\nBottom=30\nBottomVisible=0\nNavigation=310\nFoo=1\n");
    IniFile ini(path);
    DockLayout d = DockLayout::read(ini);
    EXPECT_EQ(d.bottom, 250);   // not read while the bottom area is hidden
    EXPECT_EQ(d.navigation, 310);
    EXPECT_FALSE(d.bottomVisible);

    d.bottom = 30;
    // Writing clears the section's unknown keys and the [Forms] section, and puts out all seven
    // keys, even those the file did not have.
    d.pWrite(ini);
    ASSERT_TRUE(ini.bUpdateFile());
    IniFile again(path);
    EXPECT_EQ(again.sections(), QStringList{"DockPanels"});
    EXPECT_EQ(again.sectionKeys("DockPanels"),
              (QStringList{"Navigation", "Right", "Bottom", "BottomVisible", "RightVisible", "ActivePageRight",
                           "ActivePageBottom"}));
    // The height is stored although the bottom area is hidden; only read() passes over it in that
    // state.
    EXPECT_EQ(again.iReadInteger("DockPanels", "Bottom", 0), 30);
}

// The text of a configuration file and the database path that must follow from it.
struct ServerCase
{
    const char *config;   // nullptr: no "Config.ini"
    const char *expected;
};

// The null check is needed because streaming a null char pointer is undefined behaviour.
void PrintTo(const ServerCase &c, std::ostream *os)
{
    *os << (c.config ? c.config : "no file");
}

class MasterDBPath : public ::testing::TestWithParam<ServerCase> {};

TEST_P(MasterDBPath, LocalFileUnlessAServerIsNamed)
{
    QTemporaryDir dir;
    const QString config = dir.filePath("Config.ini");
    if (GetParam().config)
        writeTestFile(config, GetParam().config);
    // The local folder comes without a closing slash, so the function has to put one before the
    // file name.
    EXPECT_EQ(strGetMasterDBPath(config, "/data/db"), QString::fromUtf8(GetParam().expected));
}

// An empty name and one of blanks count as no server. A named one gives "name:alias" instead of a
// file path, and an addition such as "/3051" stays part of the name. The last case also finds
// section and key in lower case.
INSTANTIATE_TEST_SUITE_P(Config, MasterDBPath, ::testing::Values(
    ServerCase{nullptr, "/data/db/Halvek18599.FDB"},
    ServerCase{"[Server]\nServername=\n", "/data/db/Halvek18599.FDB"},
    ServerCase{"[Server]\nServername=  \n", "/data/db/Halvek18599.FDB"},
    ServerCase{"[Server]\nServername=dbhost\n", "dbhost:Halvek18599DB"},
    ServerCase{"[server]\nservername=dbhost/3051\n", "dbhost/3051:Halvek18599DB"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(IniFile, WindowsFilesKeepOrderAndDuplicatesAndAreWrittenInTheirCodePageWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("map.dena");
    // A mapping file: the same name twice in one section, a section header that comes back later.
    writeTestFile(path, "[B]\r\nz=1\r\nMultiValues=Zonen\r\na=2\r\nMultiValues=Sonderzonen\r\n[A]\r\nK\xfchlung=\x80\r\n"
                        "[b]\r\ny=3\r\n");
    // The format is stated here rather than detected, and it decides the encoding and line ends
    // when writing.
    IniFile map(path, IniFile::Format::Windows1252);
    // [b] continues [B]: the first spelling stays, no third section appears, and y=3 follows the
    // entries of the first part.
    EXPECT_EQ(map.sections(), (QStringList{"B", "A"}));
    QStringList lines;
    for (const IniFile::Entry &e : map.sectionEntries("B"))
        lines << e.key + '=' + e.value;
    EXPECT_EQ(lines, (QStringList{"z=1", "MultiValues=Zonen", "a=2", "MultiValues=Sonderzonen", "y=3"}));
    // The byte 80 is the euro sign in Windows-1252.
    EXPECT_EQ(map.strReadString("A", QString::fromUtf8("Kühlung")), QString::fromUtf8("€"));

    // A data file: a rewritten key keeps its place; umlauts and the euro sign in the code page, CR LF.
    const QString out = dir.filePath("out.depa");
    IniFile data(out, IniFile::Format::Windows1252);
    data.pWriteString("Energiebedarf", "HT_Ist", "1");
    data.pWriteString("Energiebedarf", QString::fromUtf8("ErneuerbarKühlung"), "0");
    // Meets HT_Ist from above: the new value takes over the old place, and the key keeps its first
    // spelling.
    data.pWriteString("Energiebedarf", "ht_ist", QString::fromUtf8("0,5 €"));
    // U+4E2D has no place in Windows-1252 and is written as "?"; the update still succeeds.
    data.pWriteString("Energiebedarf", "Name", QString::fromUtf8("Zone \u4e2d"));
    data.pWriteString("Energiebedarf", "Software", "Halvek18599 ");   // as it stands, no quotes
    ASSERT_TRUE(data.bUpdateFile());
    EXPECT_EQ(readTestFile(out), QByteArray("[Energiebedarf]\r\nHT_Ist=0,5 \x80\r\nErneuerbarK\xfchlung=0\r\nName=Zone ?\r\n"
                                            "Software=Halvek18599 \r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"map.dena", "out.depa"}));   // no temporary left
}

TEST(ProgramFolders, ComputedFromTheDesktopsFoldersWithFallbacks)
{
    // In order: the program's folder, then those for settings, data, documents and cache, as the
    // results below show.
    FolderRoots roots{"/opt/k/bin/", "/home/u/.config/", "/home/u/.local/share/", "/home/u/Dokumente/",
                      "/home/u/.cache/"};
    ProgramFolders f = ProgramFolders::compute(roots);
    EXPECT_EQ(f.user, "/home/u/.config/Kaltrex18599/");
    EXPECT_EQ(f.mainSettingsFile(), "/home/u/.config/Kaltrex18599/Kaltrex18599.ini");
    EXPECT_EQ(f.dockSettingsFile(), "/home/u/.config/Kaltrex18599/Dock.ini");
    EXPECT_EQ(f.database, "/home/u/.local/share/Kaltrex18599/Datenbank/");
    EXPECT_EQ(f.dena, "/home/u/.local/share/Kaltrex18599/DENA/");
    EXPECT_EQ(f.tempProjectFile(), "/home/u/.cache/Kaltrex18599/Temp/TempProject.halvek18599");
    EXPECT_EQ(f.example, "/home/u/Dokumente/Kaltrex18599 Projekte/");
    // An empty setting gives the default folder, here without its closing slash; a set one comes
    // back as it is.
    EXPECT_EQ(f.projectFolder(""), "/home/u/Dokumente/Kaltrex18599 Projekte");
    EXPECT_EQ(f.projectFolder("/srv/p"), "/srv/p");
    EXPECT_EQ(f.serverConfigFile(), "/opt/k/bin/Config.ini");
    EXPECT_EQ(f.languageFile(), "/opt/k/bin/Kaltrex18599.lng");

    // With the other roots empty, all falls back to the program's folder, whose missing slash is
    // added. The temporary folder is then that folder itself, without a subfolder.
    f = ProgramFolders::compute({"/opt/k/bin", "", "", "", ""});
    EXPECT_EQ(f.user, "/opt/k/bin/Kaltrex18599/");
    EXPECT_EQ(f.temp, "/opt/k/bin/");
    EXPECT_EQ(f.example, "/opt/k/bin/Kaltrex18599 Projekte/");
}

TEST(ProgramFolders, PrivateFolderIsTheUsersAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a/b/Temp");
    // The parents "a" and "a/b" do not exist yet and have to be created along the way.
    ASSERT_TRUE(bForcePrivateFolder(path));
    // The mask leaves out the owner's bits, which are set and would spoil the comparison with an
    // empty set.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
}

} // namespace
