#include "FixedSaltCipher.h"
#include "ProgramSecrets.h"
#include "TEncryption.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

namespace {

const QString kGuidPassword = QStringLiteral("0D01B726-DCFB-442B-811A-25476B494C80");

QByteArray encipherWithFixedSalt(const QString &password, char first, const QByteArray &plain)
{
    fixedsalt::Encryption encryption(password, 4096, first, fixedsalt::Encryption::Pattern::Counting);
    const QByteArray result = fixedsalt::encipher(encryption, plain);
    EXPECT_FALSE(result.isEmpty());
    return result;
}

QByteArray pattern(int length)
{
    QByteArray data(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        data[i] = char(i % 251);
    return data;
}

struct StrengthCase
{
    QString password;
    int strength;
    int overhead;
    QByteArray sha1OfFixedResult;   // of 5000 pattern bytes with the salt 100, 101, ...; empty: not compared
};

void PrintTo(const StrengthCase &c, std::ostream *out)
{
    *out << "password of " << c.password.size() << " characters";
}

class CipherStrength : public ::testing::TestWithParam<StrengthCase>
{
};

} // namespace

TEST(TEncryption, MatchesAnIndependentlyComputedStream)
{
    // Salt 0..11, the 36-character password, a text that ends inside a key-stream block.
    const QByteArray expected = QByteArray::fromHex(
        "000102030405060708090a0bc204ba6ee8da54886399cce67efe6f531465038d138f2910980ed8cf6d8432f94eb655526"
        "7c232cf8f8052ea13eea4f9594f8e5a");
    EXPECT_EQ(encipherWithFixedSalt(kGuidPassword, 0, "Kaltrex enciphered text, 40 bytes long!!"), expected);
}

TEST_P(CipherStrength, KeyStrengthSaltAndLengthFollowThePasswordLength)
{
    const StrengthCase &c = GetParam();
    EXPECT_EQ(TCrypt::iKeyStrengthFor(c.password), c.strength);
    EXPECT_EQ(TCrypt(c.password, 1).iOverhead(), c.overhead);

    // Long enough to run past one batch of key stream and to carry into the second counter byte.
    const QByteArray plain = pattern(5000);
    const QByteArray fixed = encipherWithFixedSalt(c.password, 100, plain);
    EXPECT_EQ(fixed.size(), plain.size() + c.overhead);
    if (!c.sha1OfFixedResult.isEmpty())
        EXPECT_EQ(QCryptographicHash::hash(fixed, QCryptographicHash::Sha1).toHex(), c.sha1OfFixedResult);

    for (int n : {0, 1, 15, 16, 17, 4096, 70000}) {
        const QByteArray text = pattern(n);
        QByteArray enciphered;
        ASSERT_TRUE(TEncryption::bEncipher(c.password, text, enciphered));
        EXPECT_EQ(enciphered.size(), n + c.overhead);
        QByteArray back;
        EXPECT_EQ(TEncryption::decipher(c.password, enciphered, back), CipherFailure::None);
        EXPECT_EQ(back, text) << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Passwords, CipherStrength,
    ::testing::Values(StrengthCase{"short password", 1, 20, "959ea05a355e0a6ab2b382e6cb459b35556ce64b"},
                      StrengthCase{QString(31, 'p'), 1, 20, {}},
                      StrengthCase{kGuidPassword, 2, 24, "c49c5ecb404f17f3fbdc7fd2808def7ee619a0e9"},
                      StrengthCase{QString(47, 'p'), 2, 24, {}},
                      StrengthCase{QString(48, 'x'), 3, 28, "42d944858df21d88a8d3d239693b6595251018cc"}),
    [](const auto &info) { return QStringLiteral("Length%1").arg(info.param.password.size()).toStdString(); });

TEST(TEncryption, TwoEncipheringsDifferAndBothDecipher)
{
    const QByteArray text = "Projektdaten";
    QByteArray first, second, back;
    ASSERT_TRUE(TEncryption::bEncipher(kGuidPassword, text, first));
    ASSERT_TRUE(TEncryption::bEncipher(kGuidPassword, text, second));
    EXPECT_NE(first, second);
    for (const QByteArray &enciphered : {first, second}) {
        EXPECT_EQ(TEncryption::decipher(kGuidPassword, enciphered, back), CipherFailure::None);
        EXPECT_EQ(back, text);
    }
}

TEST(TEncryption, FlippedBitFailsTheCodeButDeliversTheDataWithThatBitFlipped)
{
    const QByteArray text = pattern(1000);
    QByteArray enciphered, back;
    ASSERT_TRUE(TEncryption::bEncipher(kGuidPassword, text, enciphered));
    const int dataStart = 12 + 2;
    enciphered[dataStart + 500] = char(enciphered[dataStart + 500] ^ 0x10);

    QBuffer source(&enciphered);
    source.open(QIODevice::ReadOnly);
    QBuffer target(&back);
    target.open(QIODevice::WriteOnly);
    TEncryption encryption(kGuidPassword, enciphered.size());
    EXPECT_FALSE(encryption.bDecryptStream(source, &target, enciphered.size()));
    EXPECT_EQ(encryption.failure(), CipherFailure::Code);

    QByteArray flipped = text;
    flipped[500] = char(flipped[500] ^ 0x10);
    EXPECT_EQ(back, flipped);
}

TEST(TEncryption, WrongPasswordShortInputAndCutCodeAreToldApart)
{
    QByteArray enciphered, back;
    ASSERT_TRUE(TEncryption::bEncipher(kGuidPassword, "text", enciphered));

    EXPECT_EQ(TEncryption::decipher(QStringLiteral("11111111-2222-3333-4444-555555555555"), enciphered, back),
              CipherFailure::Header);
    EXPECT_TRUE(back.isEmpty()) << "nothing is written after a wrong verification value";

    EXPECT_EQ(TEncryption::decipher(kGuidPassword, enciphered.left(10), back), CipherFailure::Header);
    EXPECT_EQ(TEncryption::decipher(kGuidPassword, enciphered.chopped(1), back), CipherFailure::Code);
    EXPECT_EQ(TEncryption::decipher(kGuidPassword, enciphered + "x", back), CipherFailure::Code);
}

TEST(TEncryption, EmptyTextGivesSaltVerificationValueAndCodeOnly)
{
    QByteArray enciphered, back = "stale";
    ASSERT_TRUE(TEncryption::bEncipher(kGuidPassword, QByteArray(), enciphered));
    EXPECT_EQ(enciphered.size(), 12 + 2 + 10);
    EXPECT_EQ(TEncryption::decipher(kGuidPassword, enciphered, back), CipherFailure::None);
    EXPECT_TRUE(back.isEmpty());
}

TEST(TEncryption, PasswordOverTheLimitIsRefused)
{
    QByteArray enciphered;
    EXPECT_FALSE(TEncryption::bEncipher(QString(129, 'p'), "text", enciphered));
    ASSERT_TRUE(TEncryption::bEncipher(QString(128, 'p'), "text", enciphered));
}

TEST(TEncryption, PasswordsOutsideLatin1AreRefusedNotFoldedIntoQuestionMarks)
{
    // Both would have become "Schl?ssel" and so the same key.
    QByteArray enciphered;
    EXPECT_FALSE(TEncryption::bEncipher(QStringLiteral("Schl\u0171ssel"), "text", enciphered));
    EXPECT_FALSE(TEncryption::bEncipher(QStringLiteral("Schl\u20ACssel"), "text", enciphered));
    EXPECT_FALSE(TCrypt::bIsUsablePassword(QStringLiteral("Schl\u0171ssel")));
    // Latin-1 beyond ASCII keeps its key derivation: files written with it still open.
    ASSERT_TRUE(TEncryption::bEncipher(QStringLiteral("Schl\u00FCssel"), "text", enciphered));
    QByteArray back;
    EXPECT_EQ(TEncryption::decipher(QStringLiteral("Schl\u00FCssel"), enciphered, back), CipherFailure::None);
    EXPECT_EQ(back, "text");
}

TEST(ProgramSecrets, DefaultsAreDistinctGuidsAndASettingReplacesThem)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());

    using ProgramSecrets::Secret;
    const QRegularExpression guid(QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QStringList seen;
    for (Secret s : {Secret::ProjectFiles, Secret::LanguageDatabase, Secret::ResultTemplates}) {
        const QString fallback = ProgramSecrets::defaultPassword(s);
        EXPECT_TRUE(guid.match(fallback).hasMatch()) << fallback.toStdString();
        EXPECT_EQ(ProgramSecrets::password(s), fallback);
        EXPECT_EQ(TCrypt::iKeyStrengthFor(fallback), 2);
        EXPECT_FALSE(seen.contains(fallback));
        seen << fallback;
    }

    {
        QSettings settings;
        settings.setValue(ProgramSecrets::settingsKey(Secret::LanguageDatabase), "own site password");
        settings.setValue(ProgramSecrets::settingsKey(Secret::ResultTemplates), QString(200, 'x'));
    }
    EXPECT_EQ(ProgramSecrets::password(Secret::LanguageDatabase), "own site password");
    EXPECT_EQ(ProgramSecrets::password(Secret::ResultTemplates),
              ProgramSecrets::defaultPassword(Secret::ResultTemplates))
        << "a password the key derivation would refuse falls back to the default";
    EXPECT_EQ(ProgramSecrets::password(Secret::ProjectFiles), ProgramSecrets::defaultPassword(Secret::ProjectFiles));
}
