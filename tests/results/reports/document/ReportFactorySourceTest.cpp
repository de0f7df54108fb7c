// The document engine over the report object factory of the sample project.
#include "FactoryDataSource.h"
#include "FakeProviders.h"

#include "ClassRegistry.h"
#include "ReportClasses.h"
#include "SampleProject.h"
#include "TKXDataProvider.h"
#include "TQDReportObjectFactory.h"

#include <gtest/gtest.h>

namespace {

TEST(ReportFactorySource, ChaptersAndVariantsComeFromTheProjectsProviders)
{
    registerReportClasses(ClassRegistry::instance());
    SampleProject sample;
    auto *factory = kxCreate<TQDReportObjectFactory>(sample.context());
    factory->oDefaultProvider = factory->oGetDataProvider(QStringLiteral("par13"));
    FactoryDataSource source(*factory);

    TKXWPReport report(nullptr);
    FixtureData fixture;
    // The fixture installs its fake factory here, so the project's source must be set after it, or
    // the fakes would answer.
    fixture.setUp(report);
    report.oFactory = &source;
    report.pLoadTemplate();
    report.pCollectChapters(report.document().firstParagraph(), 0);
    report.pMailMergeSubDocuments();

    TKXDataProvider *zones = factory->oGetDataProvider(QStringLiteral("zones"));
    ASSERT_NE(zones, nullptr);
    // Without a zone both lists below would be empty and equal, and the comparison would prove
    // nothing.
    ASSERT_GT(zones->iGetInstanceCount(), 0);
    QStringList expected, rows;
    for (int k = 0; k < zones->iGetInstanceCount(); ++k)
        expected << zones->strGetCaption(k) + QLatin1Char('=') + zones->strGetInstanceKey(k);
    const ReportParagraph *detail = report.document().findByName(QStringLiteral("Zonen_detail"));
    ASSERT_NE(detail, nullptr);
    for (const auto &row : detail->children)
        rows << row->name + QLatin1Char('=') + row->parCommand;
    // Comparing lists checks the order as well: the rows must follow the instance index, each with
    // the caption and key of its own instance.
    EXPECT_EQ(rows, expected);

    // Every variant but the main one gets the sub-document, bound to its instance.
    TKXDataProvider *variants = factory->oGetDataProvider(QStringLiteral("WohnbauMain"));
    ASSERT_NE(variants, nullptr);
    QStringList bound, others;
    for (int k = 1; k < variants->iGetInstanceCount(); ++k)   // the main variant's instance comes first
        others << QStringLiteral("WohnbauMain;") + variants->strGetInstanceKey(k);
    report.document().body().walk([&](ReportParagraph &paragraph) {
        for (const ReportInline &piece : paragraph.inlines)
            if (piece.object.name == QLatin1String("aVariantName"))
                bound << piece.object.source;
    });
    // Guards the next comparison: with the main variant alone, both lists would be empty and
    // match.
    EXPECT_FALSE(others.isEmpty());
    EXPECT_EQ(bound, others);
    // The merge has to end with the main variant, instance 0, selected again, so that later fields
    // without a key do not answer from the last copy's variant.
    EXPECT_EQ(variants->iCurrent, 0);
    EXPECT_EQ(source.strMainVariant(), variants->strGetInstanceKey(0));
    kxFree(factory);
}

} // namespace
