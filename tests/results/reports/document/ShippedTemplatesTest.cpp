// Every shipped report template, its settings file and every provider key and merge field in it, resolved
// on the sample project.
#include "ClassRegistry.h"
#include "ConsumptionReports.h"
#include "DenaClasses.h"
#include "EconomicsReport.h"
#include "ReportClasses.h"
#include "ReportTemplate.h"
#include "SampleProject.h"
#include "TKXBADataSet.h"
#include "TKXChart.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TQDReportObjectFactory.h"

#include <QDir>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

namespace {

const QString kOriginals = QStringLiteral(KX_TEST_DATA_DIR "/../../data/reports/originals");

// The texts the engine fills itself.
const QStringList kOwnFields = {QStringLiteral("FORMCHECKBOX"), QStringLiteral("EDITFIELD"), QStringLiteral("page"),
                                QStringLiteral("CHAPTER"), QStringLiteral("PROGRAMVERSION"),
                                QStringLiteral("KERNELVERSION"), QStringLiteral("DATUMHEUTE"),
                                QStringLiteral("VARIANTEN"), QStringLiteral("HEIZUNGWB")};

// The provider that answers a main template's own fields, where it is not "par13": the consulting report for
// dwellings and its sub-documents for each variant and each combined installation, and the certificate for
// dwellings.
const QMap<QString, QString> kMainProviders = {{QStringLiteral("berat_wb.wpt"), QStringLiteral("WohnbauMain")},
                                               {QStringLiteral("rep_ber_enev_wg_bedarf.wpt"), QStringLiteral("WohnbauMain")},
                                               {QStringLiteral("berat_wb_variante.WPT"), QStringLiteral("WohnbauMain")},
                                               {QStringLiteral("berat_wb_anlage_heizung_dhw.WPT"),
                                                QStringLiteral("wb_heating_dhw")}};

// The construction-element rows of the input log and the envelope list, by element kind.
const QStringList kRowTemplates = {QStringLiteral("rep_prot_all_constele_row02.wpt"),
                                   QStringLiteral("rep_prot_all_constele_row_opak01.wpt"),
                                   QStringLiteral("rep_prot_all_constele_row_opak_aw01.wpt"),
                                   QStringLiteral("rep_prot_all_constele_row_transp01.wpt"),
                                   QStringLiteral("rep_prot_all_constele_row_lichtkuppel01.wpt")};

QList<QPair<QString, QString>> settingsOf(const QString &templateFile)
{
    QList<QPair<QString, QString>> lines;
    QFile file(templateFile + QStringLiteral(".conf"));
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines.append({line.section(QLatin1Char('='), 0, 0).trimmed(), line.section(QLatin1Char('='), 1).trimmed()});
    return lines;
}

class ShippedTemplates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerReportClasses(ClassRegistry::instance());
        // The consulting report for dwellings shows the economic evaluation, which the program adds.
        registerEconomicsReportPieces(ClassRegistry::instance());
        // The energy certificate's consumption page asks for the consumption survey, which the program adds.
        registerConsumptionReports(ClassRegistry::instance());
        // The certificates print the certificate data's statements, which the program adds.
        registerDenaClasses(ClassRegistry::instance());
        sample.pCalculate();
        factory = kxCreate<TQDReportObjectFactory>(sample.context());
        zone = factory->oGetDataProvider(QStringLiteral("zones"))->strGetInstanceKey(0);
        construction = QString();
    }
    void TearDown() override { kxFree(factory); }

    // The provider a key names, about the first zone where it needs one; nil for an unknown name.
    TKXDataProvider *provider(const QString &name)
    {
        factory->oDefaultProvider = nullptr;
        TKXDataProvider *found = factory->oGetDataProvider(QLatin1Char(';') + name);
        if (found && found->bIsEmpty())
            if (TKXDataProvider *aboutZone = factory->oGetDataProvider(zone + QLatin1Char(';') + name))
                found = aboutZone;
        return found;
    }

    // What is wrong with a merge field answered by the provider's first instance; empty when nothing.
    QString fault(TKXDataProvider *from, const QString &field)
    {
        if (!from)
            return QStringLiteral("unknown provider");
        if (from->bIsEmpty())
            return QString();   // nothing to show in the sample: nothing asked
        from->bSelectInstance(0);
        if (field == QLatin1String("aInstanceName"))
            return QString();
        const QString set = field.section(QLatin1Char('.'), 0, 0);
        const QString name = field.section(QLatin1Char('.'), 1);
        if (set == QLatin1String("Charts"))
            return from->oGetCurrentInstance()->oCharts.find(name, Qt::CaseInsensitive) ? QString()
                                                                                     : QStringLiteral("unknown chart");
        const TKXBADataSet *dataSet = from->oGetCurrentInstance()->oDataSets.find(set, Qt::CaseInsensitive);
        if (!dataSet)
            return QStringLiteral("unknown data set");
        std::unique_ptr<TKXField> answer(from->oGetField(field, 100, 100));
        if (!answer)
            return QStringLiteral("unknown property");
        // The field list holds "set.field=value" lines.
        bool listed = false;
        for (const QString &line : dataSet->oGetFieldList())
            listed = listed || line.section(QLatin1Char('='), 0, 0).compare(dataSet->aDataSetName + QLatin1Char('.') + name,
                                                                            Qt::CaseInsensitive) == 0;
        if (!answer->bIsTable && !listed)
            return QStringLiteral("unknown property");
        const QString text = answer->bIsTable ? answer->aText : answer->vValue.toString();
        if (text == QLatin1String("error") || text == QLatin1String("InG"))
            return text;
        return QString();
    }

    SampleProject sample;
    TQDReportObjectFactory *factory = nullptr;
    QString zone;
    QString construction;
};

TEST_F(ShippedTemplates, EveryKeyAndFieldResolves)
{
    const QStringList files =
        QDir(kOriginals).entryList({QStringLiteral("*.wpt"), QStringLiteral("*.WPT")}, QDir::Files, QDir::Name);
    for (const char *shipped : {"rep_ber_enev_nwg04.wpt", "rep_ber_enev_wg_bedarf.wpt", "berat1.wpt",
                                "rep_prot_all01.wpt", "rep_prot_all_einzoner.wpt", "rep_huell_01.wpt", "berat_wb.wpt",
                                "berat_wb_variante.WPT", "berat_wb_anlage_heizung_dhw.WPT"})
        EXPECT_TRUE(files.contains(QString::fromLatin1(shipped))) << shipped;
    for (const QString &row : kRowTemplates)
        EXPECT_TRUE(files.contains(row)) << row.toStdString();

    // Which provider answers the fields of a sub-template: the one its chapter names.
    QMap<QString, QString> providerOfSubTemplate;
    for (const QString &name : files)
        for (const auto &[chapter, value] : settingsOf(QDir(kOriginals).filePath(name))) {
            SCOPED_TRACE((name + QLatin1Char(' ') + chapter).toStdString());
            const QString subTemplate = value.section(QLatin1Char(';'), 0, 0);
            const QString key = value.section(QLatin1Char(';'), 1);
            ASSERT_FALSE(key.isEmpty());
            // A chapter without a sub-template keeps its own text, or loses it when its provider has nothing.
            EXPECT_TRUE(subTemplate.isEmpty() || files.contains(subTemplate)) << subTemplate.toStdString();
            EXPECT_NE(provider(key), nullptr) << key.toStdString();
            const QStringList targets = subTemplate == kRowTemplates.first() ? kRowTemplates : QStringList{subTemplate};
            for (const QString &target : targets)
                providerOfSubTemplate.insert(target, key);
        }

    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        const QString path = QDir(kOriginals).filePath(name);
        EXPECT_TRUE(QFile::exists(path + QStringLiteral(".conf")));
        ReportDocument document;
        QString error;
        ASSERT_TRUE(ReportTemplate::bReadFile(path, document, &error)) << error.toStdString();
        // The consumption certificate's lines, and those of the energy certificate's consumption page, exist
        // only with billing periods, which the sample has none of; the consumption tests render them over a
        // survey.
        if (name == QLatin1String("rep_ber_enev_wg2.wpt") || name == QLatin1String("rep_ber_enev_nwg04_verbrauch.wpt"))
            continue;
        const QString own = providerOfSubTemplate.value(name, kMainProviders.value(name, QStringLiteral("par13")));
        int fields = 0;
        document.walkAll([&](ReportParagraph &paragraph) {
            for (const ReportInline &piece : paragraph.inlines) {
                if (piece.kind != ReportInline::Kind::Field || kOwnFields.contains(piece.object.name))
                    continue;
                ++fields;
                const QString source = piece.object.source.section(QLatin1Char(';'), 0, 0);
                const QString problem = fault(provider(source.isEmpty() ? own : source), piece.object.name);
                EXPECT_TRUE(problem.isEmpty()) << piece.object.name.toStdString() << ": " << problem.toStdString();
            }
        });
        EXPECT_GT(fields, 0);
    }
}

} // namespace
