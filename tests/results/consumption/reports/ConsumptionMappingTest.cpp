// The shipped data-file mapping files of the consumption certificates against the real data layer: every
// request names a field of the export's consumption data set or one its default provider answers, and every list
// is one the export knows.
#include "ConsumptionReportFixture.h"

#include "TBADataSetConsumption.h"
#include "TKXDataProvider.h"
#include "TKXField.h"
#include "TQDReportObjectFactory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <memory>

namespace {

struct MappingLine
{
    QString section, key, value;
};

QList<MappingLine> readMapping(const QString &fileName)
{
    QList<MappingLine> lines;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QString section;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
            section = line.mid(1, line.size() - 2);
        else if (line.contains(QLatin1Char('=')))
            lines.append({section, line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1)});
    }
    return lines;
}

// True when the request names a property the data set has: its own, one of a searched object of that
// class, or a line of its list. (An unknown name would be answered too, with an empty text.)
bool bNamesAField(const TBADataSetConsumption &set, const QString &request)
{
    const QString className = request.contains(QLatin1Char('.')) ? request.section(QLatin1Char('.'), 0, 0) : QString();
    const QByteArray property = request.section(QLatin1Char('.'), -1).toLatin1();
    if (className.isEmpty() && set.metaObject()->indexOfProperty(property.constData()) >= 0)
        return true;
    for (const DataSetEntry &entry : set.oObjects()) {
        if (entry.bIsList && className.isEmpty() && entry.lines.indexOfName(request) >= 0)
            return true;
        if (entry.object && ClassRegistry::strShortClassName(entry.object->metaObject()) == className
            && entry.object->metaObject()->indexOfProperty(property.constData()) >= 0)
            return true;
    }
    return false;
}

using ConsumptionMapping = ConsumptionReport;

TEST_F(ConsumptionMapping, EveryRequestIsAnsweredAndEveryListKnown)
{
    fillTwoPeriods();
    struct Case
    {
        const char *file;
        const char *defaultProvider;
        QStringList lists;
    } const cases[] = {
        {"verbrauch_nwg.dena", "par13", {"Zonen", "Sonderzonen", "Verbrauch_NWG", "VerbrauchStrom_NWG", "Modernisierungsempfehlungen"}},
        {"verbrauch_wg.dena", "WohnbauMain", {"Verbrauch_WG", "Modernisierungsempfehlungen"}},
    };
    // Keys whose value the export writes itself, and literal texts.
    const QStringList fixedKeys = {QStringLiteral("GueltigBis"), QStringLiteral("Erstellungsdatum"),
                                   QStringLiteral("Gebaeudefoto_Pfad"), QStringLiteral("PROGRAMVERSION")};
    const QRegularExpression literal(QStringLiteral("^([0-9.]*|N?WG-Druck|PROGRAMVERSION|)$"));
    for (const Case &c : cases) {
        const QList<MappingLine> lines = readMapping(QDir::cleanPath(QStringLiteral(KX_SHIPPED_PROGRAM_DIR "/../originals/") + c.file));
        ASSERT_FALSE(lines.isEmpty()) << c.file;
        auto *factory = kxCreate<TQDReportObjectFactory>(context);
        factory->oDefaultProvider = factory->oGetDataProvider(QString::fromLatin1(c.defaultProvider));
        ASSERT_NE(factory->oDefaultProvider, nullptr);
        TBADataSetConsumption *set = oMakeExportConsumptionDataSet(*factory);
        QStringList lists;
        for (const MappingLine &line : lines) {
            if (line.key == QLatin1String("MultiValues")) {
                lists << line.value;
                bool known = false;
                consumptionExportList(*factory, line.value, &known);
                EXPECT_TRUE(known || line.value == QLatin1String("Zonen")) << c.file << " " << line.value.toStdString();
                continue;
            }
            const QString request = line.value.section(QStringLiteral("<f>"), 0, 0);
            if (fixedKeys.contains(line.key) || literal.match(request).hasMatch())
                continue;
            // What the survey does not hold (the building's construction years), the default provider
            // answers, as the export asks it after the consumption data set.
            const bool ofTheSurvey = bNamesAField(*set, request);
            std::unique_ptr<TKXField> answer(ofTheSurvey ? set->oGetField(request)
                                                         : factory->oDefaultProvider->oGetField(request + QLatin1Char(';'), 600, 400));
            EXPECT_TRUE(answer && answer->bValid && (ofTheSurvey || !answer->vValue.toString().isEmpty()))
                << c.file << " [" << line.section.toStdString() << "] " << line.key.toStdString() << "="
                << line.value.toStdString();
        }
        EXPECT_EQ(lists, c.lists) << c.file;
        kxFree(factory);
    }
}

} // namespace
