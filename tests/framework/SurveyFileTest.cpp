#include "EKXException.h"
#include "SurveyFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString write(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("erfassung.qvb"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
    return path;
}

struct EncodingCase
{
    const char *what;
    QByteArray bytes;
    SurveyFile::Encoding encoding;
    QString street;
};

// Every file names its encoding differently; the street arrives as written, and the text kept with the
// project says UTF-8, as it now is.
TEST(SurveyFileEncoding, StreetArrivesAsWritten)
{
    const QByteArray body = "<data><g name=\"d\"><i name=\"strasse\" value=\"K\xFChlweg 3 \x80\"/></g></data>";
    const QByteArray utf8Body = QStringLiteral("<data><g name=\"d\"><i name=\"strasse\" value=\"Kühlweg 3 €\"/></g></data>").toUtf8();
    QByteArray utf16("\xFF\xFE", 2);
    const QString utf16Text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + QString::fromUtf8(utf8Body);
    utf16.append(reinterpret_cast<const char *>(utf16Text.utf16()), utf16Text.size() * 2);
    const QString street = QStringLiteral("Kühlweg 3 €");
    const EncodingCase cases[] = {
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + utf8Body, SurveyFile::Encoding::Declared, street},
        {"UTF-8 undeclared", utf8Body, SurveyFile::Encoding::Declared, street},
        {"Windows-1252 declared", "<?xml version='1.0' encoding='windows-1252'?>" + body, SurveyFile::Encoding::Declared, street},
        {"Latin-1 declared", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + body, SurveyFile::Encoding::Declared, street},
        {"not UTF-8 though declared so", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, SurveyFile::Encoding::Declared, street},
        {"not UTF-8, undeclared", body, SurveyFile::Encoding::Declared, street},
        {"UTF-16 with byte-order mark", utf16, SurveyFile::Encoding::Declared, street},
        {"Windows-1252 by the caller", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body, SurveyFile::Encoding::Windows1252, street},
    };
    QTemporaryDir dir;
    for (const EncodingCase &c : cases) {
        const SurveyFile survey = SurveyFile::read(write(dir, c.bytes), c.encoding, QStringLiteral("test"));
        ASSERT_EQ(survey.groups().size(), 1) << c.what;
        ASSERT_EQ(survey.groups().constFirst().items.size(), 1) << c.what;
        EXPECT_EQ(survey.groups().constFirst().items.constFirst().value, c.street) << c.what;
        EXPECT_TRUE(survey.text().contains(c.street)) << c.what;
        if (survey.text().startsWith(QStringLiteral("<?xml")))
            EXPECT_TRUE(survey.text().contains(QStringLiteral("encoding=\"UTF-8\"")) || survey.text().contains(QStringLiteral("encoding='UTF-8'")))
                << c.what;
    }
}

TEST(SurveyFileEncoding, UnknownEncodingIsRefusedByName)
{
    QTemporaryDir dir;
    try {
        SurveyFile::read(write(dir, "<?xml version=\"1.0\" encoding=\"EBCDIC-XY\"?><data/>"), SurveyFile::Encoding::Declared,
                         QStringLiteral("test"));
        ADD_FAILURE() << "taken";
    } catch (const EKXException &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("ebcdic-xy"))) << error.message().toStdString();
    }
}

// Groups are the named children of "data" in document order; items keep missing attributes as empty text.
TEST(SurveyFileGroups, NamedGroupsInDocumentOrder)
{
    QTemporaryDir dir;
    const SurveyFile survey = SurveyFile::read(
        write(dir, "<data><a name=\"zwei\"><x name=\"n\"/><y value=\"v\"/></a>text<b><x name=\"los\"/></b>"
                   "<!-- c --><c name=\"eins\"/></data>"),
        SurveyFile::Encoding::Declared, QStringLiteral("test"));
    ASSERT_EQ(survey.groups().size(), 2);
    EXPECT_EQ(survey.groups().at(0).name, QStringLiteral("zwei"));
    EXPECT_EQ(survey.groups().at(1).name, QStringLiteral("eins"));
    const QList<SurveyItem> &items = survey.groups().at(0).items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(0).name, QStringLiteral("n"));
    EXPECT_TRUE(items.at(0).value.isEmpty());
    EXPECT_TRUE(items.at(1).name.isEmpty());
    EXPECT_EQ(items.at(1).value, QStringLiteral("v"));
}

TEST(SurveyFileValues, DecimalCommaWhateverTheLocale)
{
    struct Case
    {
        const char *text;
        bool number;
        double value;
    } const cases[] = {{"6,5", true, 6.5}, {" 12 ", true, 12.0}, {"6.5", false, 0}, {"", false, 0}, {"zwei", false, 0}};
    for (const Case &c : cases) {
        TKXCurrency value;
        EXPECT_EQ(SurveyFile::bNumber(QString::fromUtf8(c.text), value), c.number) << c.text;
        if (c.number)
            EXPECT_EQ(value, TKXCurrency(c.value)) << c.text;
    }
    qint32 whole = 0;
    EXPECT_TRUE(SurveyFile::bInteger(QStringLiteral(" 1965 "), whole));
    EXPECT_EQ(whole, 1965);
    EXPECT_FALSE(SurveyFile::bInteger(QStringLiteral("2,5"), whole));
    EXPECT_FALSE(SurveyFile::bInteger(QStringLiteral("99999999999"), whole));
    EXPECT_EQ(SurveyFile::splitAtBlank(QStringLiteral("12345 Bad Muster")),
              std::make_pair(QStringLiteral("12345"), QStringLiteral("Bad Muster")));
    EXPECT_EQ(SurveyFile::splitAtBlank(QStringLiteral("12345")), std::make_pair(QStringLiteral("12345"), QString()));
}

} // namespace
