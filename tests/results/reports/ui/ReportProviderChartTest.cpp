/*
 * Asks a data provider for charts by request name and checks the field that comes back. The
 * provider is built from a calculated sample building, so class registration, painter
 * installation, calculation and pBuild all come before the first request. A known chart gives a
 * raster picture of the asked size with something drawn on it, plus SVG text. An unknown one still
 * gives a valid picture field, but both of its pictures are empty.
 */
#include "ClassRegistry.h"
#include "ReportChartDrawing.h"
#include "ReportClasses.h"
#include "ReportDataProviders.h"
#include "SampleProject.h"
#include "TKXField.h"
#include "TQDBuilding.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>

namespace {

bool bHasDrawing(const QImage &image)
{
    // The mask drops the alpha byte, so only colour decides; a null image has no rows and counts
    // as undrawn.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                return true;
    return false;
}

TEST(ProviderCharts, ChartRequestsAreDrawnAtTheAskedSize)
{
    registerReportClasses(ClassRegistry::instance());
    ReportChartDrawing::pInstallReportPainter();
    SampleProject sample;
    sample.pCalculate();
    TQDBADataProviderZones provider(sample.currentBuilding());
    provider.aName = QStringLiteral("zones");
    provider.pBuild();
    ASSERT_FALSE(provider.bIsEmpty());

    struct Case
    {
        const char *request;
        int width, height;
        bool drawn;
    };
    // The second case repeats the first name in capitals at another size, so the lookup has to
    // ignore case.
    for (const Case &c : {Case{"Charts.Energieaufteilung", 300, 200, true}, Case{"Charts.ENERGIEAUFTEILUNG", 600, 400, true},
                          Case{"Charts.Gibtesnicht", 300, 200, false}}) {
        const std::unique_ptr<TKXField> field(provider.oGetField(QString::fromUtf8(c.request), c.width, c.height));
        ASSERT_NE(field, nullptr) << c.request;
        EXPECT_TRUE(field->bIsPicture) << c.request;
        EXPECT_TRUE(field->bValid) << c.request;
        if (!c.drawn) {
            EXPECT_TRUE(field->oPicture.isNull()) << c.request;
            EXPECT_TRUE(field->oVectorPicture.isEmpty()) << c.request;
            continue;
        }
        EXPECT_EQ(field->oPicture.size(), QSize(c.width, c.height)) << c.request;
        EXPECT_TRUE(bHasDrawing(field->oPicture)) << c.request;
        EXPECT_TRUE(field->oVectorPicture.contains("<svg")) << c.request;
    }
}

} // namespace
