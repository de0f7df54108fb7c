/*
 * Checks copying a folder tree into a target and handing documents, folders and web addresses to
 * the desktop. Both tests build their files in a QTemporaryDir, which is removed when the test
 * ends. The copy is judged by what then lies on disk; the desktop calls go to a recording opener,
 * so no real program starts.
 */
#include "FileOperations.h"
#include "ui/DesktopServices.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {



TEST(FileOperations, CopiesWhatTheTargetLacksKeepingTheUsersFilesAndSkippingLinks)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("install/Tutorial");
    writeTestFile(source + "/Buero.halvek18599", "neu");
    writeTestFile(source + "/Halle.halvek18599", "neu");
    writeTestFile(source + "/Bilder/a.jpg", "jpg");
    // A source file its owner may only read: the copy must still be writable, or the user could
    // not save to it.
    QFile::setPermissions(source + "/Halle.halvek18599", QFileDevice::ReadOwner);
    QFile::link("/etc/passwd", source + "/passwd");
    const QString target = dir.filePath("docs/Kaltrex18599 Projekte");
    writeTestFile(target + "/Tutorial/Buero.halvek18599", "vom Benutzer geändert");
    QDir().mkpath(target + "/Tutorial");
    // A dangling link. QFileInfo::exists() follows links and answers false for it, so that check
    // alone would take the name for free.
    QFile::link(dir.filePath("nowhere"), target + "/Tutorial/Bilder.jpg");
    writeTestFile(source + "/Bilder.jpg", "jpg");

    EXPECT_TRUE(bCopyFolderInto(source, target));
    EXPECT_EQ(readTestFile(target + "/Tutorial/Buero.halvek18599"), "vom Benutzer geändert");
    EXPECT_EQ(readTestFile(target + "/Tutorial/Halle.halvek18599"), "neu");
    EXPECT_EQ(readTestFile(target + "/Tutorial/Bilder/a.jpg"), "jpg");
    EXPECT_FALSE(QFileInfo::exists(target + "/Tutorial/passwd"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("nowhere")));   // the link in the target is not written through
    EXPECT_TRUE(QFile::permissions(target + "/Tutorial/Halle.halvek18599") & QFileDevice::WriteOwner);
    EXPECT_FALSE(bCopyFolderInto(dir.filePath("missing"), target));
}

TEST(DesktopServices, OpensExistingDocumentsAndFoldersAndOnlyWebAddresses)
{
    QStringList opened;
    // The lambda holds a reference to the local list, so the previous opener goes back in before
    // the test ends.
    auto previous = DesktopServices::installOpener([&opened](const QString &t) { opened.append(t); return true; });
    QTemporaryDir dir;
    writeTestFile(dir.filePath("Bericht.pdf"), "%PDF");
    EXPECT_TRUE(DesktopServices::bOpenDocument(dir.filePath("Bericht.pdf")));
    EXPECT_FALSE(DesktopServices::bOpenDocument(dir.filePath("fehlt.pdf")));
    EXPECT_FALSE(DesktopServices::bOpenDocument(dir.path()));
    EXPECT_TRUE(DesktopServices::bOpenFolder(dir.path()));
    EXPECT_TRUE(DesktopServices::bOpenUrl("https://example.org/feeds/posts/default"));
    EXPECT_FALSE(DesktopServices::bOpenUrl("file:///etc/passwd"));
    EXPECT_FALSE(DesktopServices::bOpenUrl("javascript:alert(1)"));
    DesktopServices::installOpener(previous);
    // Seven calls, three accepted: the four refused ones must not reach the opener. Indexing below
    // needs the entries, hence ASSERT.
    ASSERT_EQ(opened.size(), 3);
    EXPECT_TRUE(opened[0].startsWith("file://"));
    EXPECT_TRUE(opened[0].endsWith("/Bericht.pdf"));
}

} // namespace
