#include "XsltTransform.h"

#include "TestFiles.h"
#include "XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kSurvey = QStringLiteral(KX_TEST_DATA_DIR "/results/survey.qvv");
const QString kTemplate = QStringLiteral(KX_SOURCE_DATA_DIR "/templates/Onlineerfassung.xslt");

std::unique_ptr<XmlDocument> parsed(const QByteArray &text)
{
    XmlParseProblem problem;
    auto document = XmlDocument::parse(text, &problem);
    EXPECT_TRUE(document) << problem.reason.toStdString();
    return document;
}

TEST(SurveyTemplate, GivesWhatTheReferenceProcessorGives)
{
    const QString xsltproc = QStandardPaths::findExecutable(QStringLiteral("xsltproc"));
    if (xsltproc.isEmpty())
        GTEST_SKIP() << "xsltproc is not installed (scripts/install-deps.sh installs it)";
    QProcess process;
    process.start(xsltproc, {QStringLiteral("--nonet"), kTemplate, kSurvey});
    ASSERT_TRUE(process.waitForFinished(30000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QByteArray expected = process.readAllStandardOutput();

    const auto style = XmlDocument::fromFile(kTemplate);
    const auto survey = XmlDocument::fromFile(kSurvey);
    ASSERT_TRUE(style && survey);
    QByteArray output;
    QString error;
    ASSERT_TRUE(XsltTransform::bTransform(*style, *survey, output, &error)) << error.toStdString();
    EXPECT_EQ(output, expected);

    // One node per named group, one single value per answer: caption the name, text the value, no unit.
    const QString text = XsltTransform::strTransform(*style, *survey);
    EXPECT_TRUE(text.contains(QStringLiteral("<Gruppe caption=\"gebaeudedaten\">")));
    EXPECT_TRUE(text.contains(QStringLiteral(
        "<Wert elementtype=\"SingleValue\" caption=\"gebaeude_strasse\">Hauptstraße 7</Wert>")));
    EXPECT_TRUE(text.contains(QStringLiteral("caption=\"name\">Erika Beispiel &amp; Söhne</Wert>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Wert elementtype=\"SingleValue\" caption=\"email\"/>")));
    EXPECT_FALSE(text.contains(QStringLiteral("gezeigt")));
    EXPECT_FALSE(text.contains(QStringLiteral("unit")));
}

// Templates are outside input: they may not write files, make folders or reach the network.
TEST(TransformSafety, RefusedAccessFailsTheTransformationAndLeavesNoFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("sub/written.xml"));
    struct Case { const char *what; QByteArray style; };
    const Case cases[] = {
        {"exsl:document", R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
              xmlns:exsl="http://exslt.org/common" extension-element-prefixes="exsl">
              <xsl:template match="/"><exsl:document href=")" + target.toUtf8() + R"("><x/></exsl:document><done/></xsl:template>
            </xsl:stylesheet>)"},
        {"xsl:document", R"(<xsl:stylesheet version="1.1" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
              <xsl:template match="/"><xsl:document href=")" + target.toUtf8() + R"("><x/></xsl:document><done/></xsl:template>
            </xsl:stylesheet>)"},
        {"document() over http", R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
              <xsl:template match="/"><done><xsl:copy-of select="document('http://127.0.0.1:9/x.xml')"/></done></xsl:template>
            </xsl:stylesheet>)X"},
    };
    const auto input = parsed("<data/>");
    for (const Case &c : cases) {
        const auto style = parsed(c.style);
        ASSERT_TRUE(style) << c.what;
        QByteArray output;
        QString error;
        EXPECT_FALSE(XsltTransform::bTransform(*style, *input, output, &error)) << c.what;
        EXPECT_FALSE(error.isEmpty()) << c.what;
        EXPECT_FALSE(QFile::exists(target)) << c.what;
        EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("sub"))).exists()) << c.what;
        EXPECT_TRUE(XsltTransform::strTransform(*style, *input).isEmpty()) << c.what;
    }
}

TEST(TransformSafety, DocumentsAreParsedWithoutEntitiesFromOutside)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("secret.txt"));
    writeTestFile(secret, "geheim");
    const QByteArray text = "<!DOCTYPE data [<!ENTITY e SYSTEM \"file://" + secret.toUtf8() + "\">]><data>&e;</data>";
    const auto input = parsed(text);
    const auto style = parsed(R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
        <xsl:output method="text"/><xsl:template match="/"><xsl:value-of select="data"/></xsl:template>
      </xsl:stylesheet>)");
    ASSERT_TRUE(input && style);
    EXPECT_FALSE(XsltTransform::strTransform(*style, *input).contains(QStringLiteral("geheim")));
}

TEST(TransformErrors, NoStyleSheetGivesAReason)
{
    const auto input = parsed("<data/>");
    const auto notStyle = parsed("<nothing/>");
    QByteArray output;
    QString error;
    EXPECT_FALSE(XsltTransform::bTransform(*notStyle, *input, output, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
