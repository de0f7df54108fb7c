/*
 * Exercises an XML database whose stored form is enciphered, first over files and then over a
 * buffer. Values go in under comma-separated paths, pSave writes them out, and a second database
 * opened on the same storage has to read them back. The file tests also look at the raw bytes and
 * tell apart two failures: a password or header that does not fit, and a damaged body. Each
 * database is released with Free before its storage is opened again.
 */
#include "EKXException.h"
#include "ProgramSecrets.h"
#include "TEncryption.h"
#include "TXMLSecureDatabase.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

namespace {

const QString kPassword = ProgramSecrets::defaultPassword(ProgramSecrets::Secret::LanguageDatabase);

TXMLSecureDatabase *openFile(const QString &fileName, const QString &password = kPassword)
{
    return kxCreate<TXMLSecureDatabase>(nullptr, password, "Travendix", fileName);
}

// A failing open throws while the object is still being created, so there is no pointer to free on
// that path. None means that the open succeeded and the database was released again.
CipherFailure openFailure(const QString &fileName, const QString &password)
{
    try {
        openFile(fileName, password)->Free();
    } catch (const EKXDecipherError &error) {
        return error.failure();
    }
    return CipherFailure::None;
}

} // namespace

TEST(TXMLSecureDatabase, FileIsEncipheredAndReadsBack)
{
    QTemporaryDir dir;
    const QString fileName = dir.path() + "/Kaltrex18599.lng";
    TXMLSecureDatabase *db = openFile(fileName);
    EXPECT_FALSE(QFile::exists(fileName)) << "a missing file gives a new document, nothing is written";
    ASSERT_TRUE(db->bWriteValue("Constants,ZoneName,DEU", "Zone"));
    db->pSave();
    db->Free();

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    EXPECT_FALSE(stored.contains("Travendix"));
    QByteArray plain;
    ASSERT_EQ(TEncryption::decipher(kPassword, stored, plain), CipherFailure::None);
    EXPECT_TRUE(plain.contains("<ZoneName>"));

    db = openFile(fileName);
    EXPECT_EQ(db->strReadValue("Constants,ZoneName,DEU"), "Zone");
    db->Free();
}

TEST(TXMLSecureDatabase, WrongPasswordAndDamageAreReportedNotParsed)
{
    QTemporaryDir dir;
    const QString fileName = dir.path() + "/Kaltrex18599.lng";
    TXMLSecureDatabase *db = openFile(fileName);
    db->bWriteValue("Constants,ZoneName,DEU", "Zone");
    db->pSave();
    db->Free();

    EXPECT_EQ(openFailure(fileName, "00000000-0000-0000-0000-000000000000"), CipherFailure::Header);

    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Flipping one bit in the middle keeps the length and the beginning intact, so the failure
    // moves from Header to Code.
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x04);
    // readAll left the position at the end; without the seek the changed bytes would be appended.
    file.seek(0);
    file.write(bytes);
    file.close();
    EXPECT_EQ(openFailure(fileName, kPassword), CipherFailure::Code);

    QFile plain(dir.path() + "/plain.lng");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("<?xml version=\"1.0\"?><Travendix/>");
    plain.close();
    EXPECT_EQ(openFailure(plain.fileName(), kPassword), CipherFailure::Header);
}

TEST(TXMLSecureDatabase, StreamHoldsTheEncipheredFormAndIsRewrittenWhole)
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    auto *db = kxCreate<TXMLSecureDatabase>(nullptr, kPassword, "Travendix", &stream);
    // The 2000 characters make the first save clearly longer than the second, so a tail left
    // behind would show in the size.
    db->bWriteValue("Templates,Result1,aName", QString(2000, 'x'));
    db->pSave();
    const qint64 longSize = stream.size();
    db->bWriteValue("Templates,Result1,aName", "kurz");
    db->pSave();
    EXPECT_LT(stream.size(), longSize) << "the stream is cut to the new length";
    db->Free();

    db = kxCreate<TXMLSecureDatabase>(nullptr, kPassword, "Travendix", &stream);
    EXPECT_EQ(db->strReadValue("Templates,Result1,aName"), "kurz");
    db->Free();
}
