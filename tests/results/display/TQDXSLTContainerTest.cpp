#include "TQDXSLTContainer.h"

#include "ScriptedDialogs.h"
#include "TEncryption.h"
#include "TestFiles.h"
#include "XmlDocument.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray kStyleSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="/"><Ergebnis caption="Übersicht"/></xsl:template>
</xsl:stylesheet>
)";

const QByteArray kOtherStyleSheet = R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:template match="/"><Alt/></xsl:template>
</xsl:stylesheet>
)";

class TemplateContainer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/Tree/");
        QDir().mkpath(folder);
        container = kxCreate<TQDXSLTContainer>();
        container->SetTemplateFolder(folder);
    }
    void TearDown() override { kxFree(container); }

    // Writes the document enciphered as the shipped templates are.
    void writeTree(const QString &name, const QByteArray &xml)
    {
        QByteArray enciphered;
        ASSERT_TRUE(TEncryption::bEncipher(TQDXSLTContainer::strTemplateKey(), xml, enciphered));
        writeTestFile(folder + name + QStringLiteral(".tree"), enciphered);
    }
    QByteArray decipherTree(const QString &name)
    {
        QByteArray plain;
        EXPECT_EQ(TEncryption::decipher(TQDXSLTContainer::strTemplateKey(),
                                        readTestFile(folder + name + QStringLiteral(".tree")), plain),
                  CipherFailure::None);
        return plain;
    }
    static QByteArray rootName(const std::shared_ptr<const XmlDocument> &document)
    {
        const QByteArray text = document->serialized();
        return text.contains("<Alt/>") ? "Alt" : text.contains("Ergebnis") ? "Ergebnis" : "?";
    }

    QTemporaryDir dir;
    QString folder;
    TQDXSLTContainer *container = nullptr;
    ScriptedDialogs dialogs;
};

TEST_F(TemplateContainer, APlainTemplateWinsAndReplacesTheEncipheredCopy)
{
    writeTestFile(folder + QStringLiteral("Sicht.xslt"), kStyleSheet);
    writeTree(QStringLiteral("Sicht"), kOtherStyleSheet);

    const auto document = container->oGetTemplate(QStringLiteral("Sicht"));
    ASSERT_TRUE(document);
    EXPECT_EQ(rootName(document), "Ergebnis");
    // The copy is the plain template enciphered: deciphered, it is the same document.
    const auto reread = XmlDocument::parse(decipherTree(QStringLiteral("Sicht")));
    ASSERT_TRUE(reread);
    EXPECT_EQ(reread->serialized(), document->serialized());
    EXPECT_EQ(dialogs.shown().size(), 0);
}

TEST_F(TemplateContainer, RequestsAnswerFromTheCacheOnlyForEncipheredTemplates)
{
    writeTree(QStringLiteral("Onlineerfassung"), kStyleSheet);
    const auto first = container->oGetTemplate(QStringLiteral("Onlineerfassung"));
    ASSERT_TRUE(first);
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("Onlineerfassung.tree")));
    // Read once and kept: the file is not needed again, and the cache does not care about case.
    EXPECT_EQ(container->oGetTemplate(QStringLiteral("Onlineerfassung")), first);
    EXPECT_EQ(container->oGetTemplate(QStringLiteral("onlineerfassung")), first);

    // A plain template is read afresh on every request.
    writeTestFile(folder + QStringLiteral("Plain.xslt"), kStyleSheet);
    const auto plain1 = container->oGetTemplate(QStringLiteral("Plain"));
    const auto plain2 = container->oGetTemplate(QStringLiteral("Plain"));
    ASSERT_TRUE(plain1 && plain2);
    EXPECT_NE(plain1, plain2);
    writeTestFile(folder + QStringLiteral("Plain.xslt"), kOtherStyleSheet);
    EXPECT_EQ(rootName(container->oGetTemplate(QStringLiteral("Plain"))), "Alt");
    EXPECT_EQ(dialogs.shown().size(), 0);
}

TEST_F(TemplateContainer, AMissingTemplateIsReportedOnEveryRequest)
{
    container->SetTemplateFolder(dir.path() + QStringLiteral("/NoSuchFolder"));
    for (int request = 1; request <= 2; ++request) {
        EXPECT_FALSE(container->oGetTemplate(QStringLiteral("18599_ResultOverview_building")));
        ASSERT_EQ(dialogs.shown().size(), request);
        const DialogRequest &shown = dialogs.last();
        EXPECT_EQ(shown.kind, DialogKind::Information);
        EXPECT_EQ(shown.title, QStringLiteral("Kaltrex18599"));
        EXPECT_EQ(shown.instruction, QStringLiteral("Vorlage für Ergebnisanzeige nicht gefunden."));
        EXPECT_EQ(shown.content, QStringLiteral("Die Anzeigedatei (*.tree) wurde nicht gefunden, wenden Sie "
                                                "sich bitte an den Support oder versuchen Sie eine Neuinstallation."));
        EXPECT_TRUE(shown.details.isEmpty());
    }
}

TEST_F(TemplateContainer, APlainTemplateWorksWhereItsCopyCannotBeWritten)
{
    writeTestFile(folder + QStringLiteral("Sicht.xslt"), kStyleSheet);
    // A folder of that name can be written by no one, not even by an administrator.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("Sicht.tree")));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);

    const auto document = container->oGetTemplate(QStringLiteral("Sicht"));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(document);
    EXPECT_EQ(rootName(document), "Ergebnis");
    EXPECT_EQ(dialogs.shown().size(), 0);
}

TEST_F(TemplateContainer, UnusableFilesGiveNothingAndTheUserIsToldWhichFileIsDamaged)
{
    struct Case { const char *name; QByteArray plain; QByteArray tree; bool encipher; };
    const Case cases[] = {
        {"Beschaedigt", {}, "no enciphered template at all", false},
        {"FremderSchluessel", {}, kStyleSheet, false},   // enciphered with another key below
        {"KeinXml", {}, "<not xml", true},
        {"KaputtesXslt", "<xsl:stylesheet", {}, false},
    };
    for (const Case &c : cases) {
        const QString name = QString::fromLatin1(c.name);
        if (!c.plain.isEmpty())
            writeTestFile(folder + name + QStringLiteral(".xslt"), c.plain);
        if (!c.tree.isEmpty()) {
            if (c.encipher) {
                writeTree(name, c.tree);
            } else if (name == QLatin1String("FremderSchluessel")) {
                QByteArray enciphered;
                ASSERT_TRUE(TEncryption::bEncipher(QStringLiteral("00000000-0000-0000-0000-000000000000"), c.tree,
                                                   enciphered));
                writeTestFile(folder + name + QStringLiteral(".tree"), enciphered);
            } else {
                writeTestFile(folder + name + QStringLiteral(".tree"), c.tree);
            }
        }
        const int before = dialogs.shown().size();
        EXPECT_FALSE(container->oGetTemplate(name)) << c.name;
        // An empty result page with no word of why would look like a calculation that gave nothing.
        ASSERT_EQ(dialogs.shown().size(), before + 1) << c.name;
        EXPECT_EQ(dialogs.last().instruction, QStringLiteral("Vorlage für Ergebnisanzeige beschädigt.")) << c.name;
        EXPECT_TRUE(dialogs.last().content.contains(name)) << c.name;
        EXPECT_FALSE(dialogs.last().details.isEmpty()) << c.name;
    }
}

TEST(ShippedTemplates, TheBuildEnciphersEachSourceIntoTheTreeFolder)
{
    const QString source = QStringLiteral(KX_SOURCE_DATA_DIR "/templates/Onlineerfassung.xslt");
    const QString tree = QStringLiteral(KX_BINARY_DIR "/Tree/Onlineerfassung.tree");
    ASSERT_TRUE(QFile::exists(tree));
    EXPECT_FALSE(QFile::exists(QStringLiteral(KX_BINARY_DIR "/Tree/Onlineerfassung.xslt")));

    auto *container = kxCreate<TQDXSLTContainer>();
    container->SetTemplateFolder(QStringLiteral(KX_BINARY_DIR "/Tree"));
    const auto shipped = container->oGetTemplate(QStringLiteral("Onlineerfassung"));
    ASSERT_TRUE(shipped);
    const auto plain = XmlDocument::fromFile(source);
    ASSERT_TRUE(plain);
    const auto reparsed = XmlDocument::parse(plain->serialized(), nullptr, XmlDocument::Blanks::Drop);
    const auto shippedReparsed = XmlDocument::parse(shipped->serialized(), nullptr, XmlDocument::Blanks::Drop);
    EXPECT_EQ(shippedReparsed->serialized(), reparsed->serialized());
    kxFree(container);
}

} // namespace
