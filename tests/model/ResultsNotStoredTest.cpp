// Results are rebuilt by every calculation: saving a model object that owns results leaves none of them in
// the project document, checked on the written file with xmllint.
#include "ModelFixtures.h"
#include "ProgramLanguage.h"
#include "TKXResult.h"
#include "TQDDBInterface.h"
#include "TQDEnergyResults.h"
#include "TXMLProjectDB18599.h"
#include "TQDZoneResult.h"

#include <QBuffer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// xmllint's answer to an XPath expression on the file; empty when xmllint could not run.
QString xpath(const QString &file, const QString &expression)
{
    QProcess process;
    process.start(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--xpath"), expression, file});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

void saveTree(TKXDBObject *object)
{
    object->pSave();
    if (auto *holder = qobject_cast<TQDObjectResults *>(object))
        for (const auto &[property, entry] : holder->entries())
            saveTree(entry);
    for (TKXDBObject *child : object->children())
        saveTree(child);
}

} // namespace

TEST_F(ModelTest, SavingAnObjectWithResultsWritesNoResult)
{
    if (QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--version")}) != 0)
        GTEST_SKIP() << "xmllint is not installed";
    ProgramLanguage texts;
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    auto *document = kxCreate<TXMLProjectDB18599>(nullptr, 4, [](const QString &name) { return name; }, &stream);
    auto *dbInterface = kxCreate<TQDDBInterface>(document, nullptr);
    context->SetoDBInterface(dbInterface);

    TQDVariant *variant = makeVariant();
    TQDBuilding *building = variant->oGetBuilding();
    building->SetaName(QStringLiteral("Haus am See"));
    TQDObjectResults *holder = building->oGetObjectResults();
    holder->SetoDBInterface(dbInterface);
    holder->pSetLanguage(texts.language);
    auto *net = TQDYearResult::Create<TQDNetEnergy>(QStringLiteral("Nutzenergie"), 0);
    net->SetoDBInterface(dbInterface);
    net->SetnYearSum(1234.5);
    holder->pAddChild(net);
    TKXResult *primary = holder->oCreateResult(dbInterface, 5, QStringLiteral("Qp"), QStringLiteral("Primärenergie"));
    primary->SetnValue(99);
    holder->pAddChild(primary);
    TQDObjectResults *zone = holder->oCreateResultsPart(&TQDZoneResult::staticMetaObject);
    holder->pAddChild(zone);

    saveTree(building);
    // Even results that were given a place in the document write nothing there.
    ASSERT_FALSE(building->strDBPath().isEmpty());
    holder->pSetDBPath(building->strDBPath() + QStringLiteral(",ObjectResults"));
    primary->pSetDBPath(building->strDBPath() + QStringLiteral(",Primary"));
    net->pSetDBPath(building->strDBPath() + QStringLiteral(",Net"));
    saveTree(holder);
    document->pSave();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("project.xml"));
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(stream.data());
    }

    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--noout"), file}), 0);
    // The building itself went in.
    EXPECT_EQ(xpath(file, QStringLiteral("count(//*[text()='Haus am See'])")), QStringLiteral("1"));
    // No result: neither by its values nor by its names.
    EXPECT_EQ(xpath(file, QStringLiteral("count(//nValue | //nYearSum | //aSymbol | //nJan | //cChartColor)")),
              QStringLiteral("0"));
    EXPECT_EQ(xpath(file, QStringLiteral("count(//*[contains(text(),'Nutzenergie') or contains(text(),'Primärenergie')"
                                         " or contains(text(),'Energiebedarf') or contains(text(),'Heizung')])")),
              QStringLiteral("0"));

    net->Free();
    primary->Free();
    zone->Free();
    context->SetoDBInterface(nullptr);
    dbInterface->Free();
    document->Free();
}
