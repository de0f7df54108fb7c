#include "ClassRegistry.h"
#include "InMemoryLanguage.h"
#include "ModelClasses.h"
#include "TQDEnergyResults.h"
#include "TQDZone.h"
#include "TSkala.h"
#include "TestOutput.h"
#include "ZoneResultChart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

TEST(Skala, EveryPaintRebuildsThePictureThatReplaysAtTheControlsSize)
{
    TSkala scale;
    scale.resize(640, 170);
    scale.SetArrowHeight(24);
    scale.SetaUnit(QStringLiteral("kWh/m²a"));
    scale.SetaLabel(QStringLiteral("Primärenergie"));
    scale.SetValue(120);
    scale.SetRefValue(200);
    const QImage shown = scale.grab().toImage();
    EXPECT_EQ(scale.GetoEMF().boundingRect(), QRect(0, 0, 640, 170));
    EXPECT_EQ(scale.Getmax_Value(), 660);

    QImage replayed(scale.size(), QImage::Format_ARGB32);
    replayed.fill(Qt::white);
    {
        QPainter painter(&replayed);
        painter.drawPicture(0, 0, scale.GetoEMF());
    }
    const int y = 24 + 10 + 4;
    EXPECT_GT(replayed.pixelColor(20, y).green(), 230);
    EXPECT_GT(replayed.pixelColor(620, y).red(), 230);
    EXPECT_LT(replayed.pixelColor(620, y).green(), 40);
    EXPECT_TRUE(replayed.save(testOutputDir() + QStringLiteral("/band-scale.png")));

    // Residential mode fixes the range; the next paint shows it.
    scale.SetbIsWohnbau(true);
    scale.grab();
    EXPECT_EQ(scale.Getmax_Value(), 440);
    EXPECT_FALSE(shown.isNull());
}

struct ProgramLanguage : InMemoryLanguage
{
    ProgramLanguage() : InMemoryLanguage(QStringLiteral(KX_SOURCE_DATA_DIR "/language/Kaltrex18599.xml"), 0) {}
};

TEST(ZoneResultChart, AZoneDrawsItsPrimaryEnergyChartWithoutAnyPage)
{
    registerModelClasses(ClassRegistry::instance());
    ProgramLanguage language;
    TQDZone *zone = kxCreate<TQDZone>();
    zone->SetaName(QStringLiteral("Zone1"));
    zone->pSetLanguage(language.language);
    auto *primary = zone->oGetObjectResults()->oGetChildOfClass<TQDPrimaryEnergy>(true);
    ASSERT_NE(primary, nullptr);
    auto *heating = primary->GetoHeating();
    for (int i = 0; i < 12; ++i)
        heating->SetByIndex(i, 100.0 * (12 - i));
    heating->SetnYearSum(7800);

    const int windowsBefore = int(QApplication::topLevelWidgets().size());
    ZoneResultChart::install();
    const QByteArray png = zone->GetoResultChart();
    TQDZone::SetChartPainter(nullptr);
    EXPECT_EQ(int(QApplication::topLevelWidgets().size()), windowsBefore) << "no page or frame stays behind";

    QImage picture;
    ASSERT_TRUE(picture.loadFromData(png, "PNG"));
    EXPECT_EQ(picture.size(), QSize(600, 400));
    // The heating bars are drawn in the heating colour somewhere in the picture.
    bool heatingColour = false;
    for (int x = 0; x < picture.width() && !heatingColour; x += 2)
        for (int y = 0; y < picture.height() && !heatingColour; y += 2) {
            const QColor c = picture.pixelColor(x, y);
            heatingColour = c.red() > 240 && c.green() > 40 && c.green() < 90 && c.blue() < 40;
        }
    EXPECT_TRUE(heatingColour);
    kxFree(zone);
}

} // namespace
