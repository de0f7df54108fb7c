#include "BandScale.h"
#include "EKXException.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QSize kSize(600, 160);

BandScaleSettings settingsFor(double value, double refValue, bool residential = false, bool consumption = false)
{
    BandScaleSettings settings;
    settings.font = QFont(QStringLiteral("Liberation Sans"));
    settings.font.setPixelSize(12);
    settings.value = value;
    settings.refValue = refValue;
    settings.arrowHeight = 24;
    settings.unit = QStringLiteral("kWh/m²a");
    settings.label = QStringLiteral("Primärenergie");
    settings.refLabel = QStringLiteral("Bürogebäude");
    settings.residential = residential;
    settings.consumption = consumption;
    return settings;
}

BandScaleLayout layoutFor(const BandScaleSettings &settings)
{
    return BandScale::layout(settings, kSize, QFontMetrics(settings.font));
}

QStringList texts(const QList<BandScaleText> &list)
{
    QStringList result;
    for (const BandScaleText &text : list)
        result << text.text;
    return result;
}

TEST(BandScale, RangeAndTicksFollowTheReferenceValueOutsideResidentialMode)
{
    struct Case { double refValue; bool residential; int step; int end; };
    const Case cases[] = {{100, false, 40, 440}, {200, false, 60, 660}, {200, true, 40, 440},
                          {133, false, 40, 440}, {0, false, 40, 440},  {500, false, 140, 1540}};
    for (const Case &c : cases) {
        const BandScaleLayout layout = layoutFor(settingsFor(50, c.refValue, c.residential));
        SCOPED_TRACE(testing::Message() << "RefValue " << c.refValue << " residential " << c.residential);
        EXPECT_EQ(layout.minimum, 0);
        EXPECT_EQ(layout.step, c.step);
        EXPECT_EQ(layout.maximum, c.end);
        ASSERT_EQ(layout.ticks.size(), 12);
        for (int i = 0; i <= 10; ++i)
            EXPECT_EQ(layout.ticks[i].text, QString::number(i * c.step));
        EXPECT_EQ(layout.ticks[11].text, QStringLiteral(">") + QString::number(10 * c.step));
    }
    // Ticks sit at i × round(S / 11) + 20, centred on the text, all on the control's middle.
    const BandScaleSettings settings = settingsFor(50, 100);
    const BandScaleLayout layout = layoutFor(settings);
    const QFontMetrics metrics(settings.font);
    const int tickStep = qRound((kSize.width() - 40) / 11.0);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(layout.ticks[i].at.x(), i * tickStep + 20 - metrics.horizontalAdvance(layout.ticks[i].text) / 2);
        EXPECT_EQ(layout.ticks[i].at.y(), kSize.height() / 2 - metrics.height() / 2);
    }
}

TEST(BandScale, TheValueArrowStopsAtTheEndAndItsTextShowsTheRealValue)
{
    struct Case { double value; bool arrow; int x; const char *text; bool rightOfArrow; };
    const int scale = kSize.width() - 40;
    const Case cases[] = {
        {5000, true, scale + 20, "5.000,0 kWh/m²a", false},
        {440, true, scale + 20, "440,0 kWh/m²a", false},
        {110, true, qRound(scale / 440.0 * 110 + 20), "110,0 kWh/m²a", true},
        {0, false, 0, "", false},
        {-20, true, qRound(scale / 440.0 * -20 + 20), "-20,0 kWh/m²a", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const BandScaleLayout layout = layoutFor(settingsFor(c.value, 100));
        EXPECT_EQ(layout.valueArrow, c.arrow);
        if (!c.arrow) {
            EXPECT_TRUE(layout.valueTexts.isEmpty());
            continue;
        }
        EXPECT_EQ(layout.valueX, c.x);
        EXPECT_EQ(texts(layout.valueTexts), QStringList({QStringLiteral("Primärenergie"), QString::fromUtf8(c.text)}));
        // Beside the arrow's head, on the side the scale has room, never under it.
        const QFontMetrics metrics(settingsFor(c.value, 100).font);
        for (const BandScaleText &text : layout.valueTexts) {
            const int left = text.at.x(), right = left + metrics.horizontalAdvance(text.text);
            if (c.rightOfArrow)
                EXPECT_GT(left, c.x + layout.halfWidth) << text.text.toStdString();
            else
                EXPECT_LT(right, c.x - layout.halfWidth) << text.text.toStdString();
            EXPECT_GE(left, 0);
            EXPECT_LE(right, kSize.width());
        }
        EXPECT_EQ(layout.valueTexts[0].at.y(), 10);
    }
}

TEST(BandScale, ReferenceArrowsByMode)
{
    struct Case
    {
        const char *name;
        double refValue;
        bool residential;
        bool consumption;
        int arrows;
        bool dashed;
        bool gap;
        QStringList texts;
    };
    const Case cases[] = {
        {"normal", 100, false, false, 2, true, true,
         {QStringLiteral("EnEV-Anfordungswert"), QStringLiteral("Neubau 100,0 kWh/m²a"),
          QStringLiteral("modernisierter Altbau"), QStringLiteral("140,0 kWh/m²a")}},
        {"residential", 100, true, false, 1, false, true, {QStringLiteral("EnEV-Anfordungswert")}},
        {"consumption", 100, false, true, 1, false, false,
         {QStringLiteral("Häufigster Wert in dieser Gebäudekategorie"),
          QStringLiteral("Bürogebäude (Vergleichswert)*")}},
        {"both modes", 100, true, true, 0, false, false, {}},
        {"no reference", 0, false, false, 0, false, false, {}},
    };
    const int scale = kSize.width() - 40;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BandScaleLayout layout = layoutFor(settingsFor(80, c.refValue, c.residential, c.consumption));
        ASSERT_EQ(layout.refArrows.size(), c.arrows);
        EXPECT_EQ(texts(layout.refTexts), c.texts);
        for (const BandScaleRefArrow &arrow : layout.refArrows) {
            EXPECT_EQ(arrow.dashed, c.dashed);
            EXPECT_EQ(arrow.gap, c.gap);
        }
        if (c.arrows > 0)
            EXPECT_EQ(layout.refArrows[0].x, qRound(scale / 440.0 * 100 + 20));
        if (c.arrows == 2) {
            EXPECT_EQ(layout.refArrows[1].x, qRound(scale / 440.0 * 140 + 20));
            // "Neubau …" ends 5 pixels left of its arrow.
            const QFontMetrics metrics(settingsFor(0, 0).font);
            EXPECT_EQ(layout.refTexts[1].at.x() + metrics.horizontalAdvance(layout.refTexts[1].text),
                      layout.refArrows[0].x - 5);
        }
    }
}

// A reference text beside an arrow keeps clear of its head: "modernisierter Altbau", 5 pixels right of its
// arrow's shaft, ran into the head, as did the consumption texts. Where a text stands as high as the head it
// starts 5 pixels beyond the head; lower down 5 pixels beside the shaft.
TEST(BandScale, TheReferenceTextsStandClearOfTheArrowHeads)
{
    struct Case
    {
        const char *name;
        bool residential, consumption;
        int arrowHeight;
    };
    const Case cases[] = {{"normal", false, false, 24}, {"normal, tall arrows", false, false, 40},
                          {"residential", true, false, 24}, {"consumption", false, true, 24}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BandScaleSettings settings = settingsFor(80, 100, c.residential, c.consumption);
        settings.arrowHeight = c.arrowHeight;
        const QFontMetrics metrics(settings.font);
        const BandScaleLayout layout = BandScale::layout(settings, kSize, metrics);
        ASSERT_FALSE(layout.refArrows.isEmpty());
        const int top = kSize.height() - c.arrowHeight - 9;
        for (const BandScaleRefArrow &arrow : layout.refArrows) {
            const QRect head(QPoint(arrow.x - layout.halfWidth, top), QPoint(arrow.x + layout.halfWidth, top + layout.halfWidth));
            for (const BandScaleText &text : layout.refTexts) {
                const QRect box(text.at, QSize(metrics.horizontalAdvance(text.text), metrics.height()));
                EXPECT_FALSE(box.intersects(head)) << text.text.toStdString() << " at " << arrow.x;
                // Right of the arrow: 5 pixels off what it stands beside.
                if (box.left() > arrow.x && box.left() < arrow.x + 40) {
                    const bool asHighAsTheHead = box.top() <= head.bottom() && box.bottom() + 1 >= head.top();
                    EXPECT_EQ(box.left(), arrow.x + 5 + (asHighAsTheHead ? layout.halfWidth : 0)) << text.text.toStdString();
                }
            }
        }
    }
}

TEST(BandScale, BandsRunFromGreenThroughYellowToRedAndNeedTwoColours)
{
    const BandScaleSettings settings = settingsFor(100, 100);
    QImage image(kSize, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        BandScale::paint(painter, settings, kSize);
    }
    // Inside the upper band (between the arrow area and the middle), away from the rounded corners.
    const int y = (settings.arrowHeight + 10 + kSize.height() / 2 - kSize.height() / 20) / 2;
    const QColor left = image.pixelColor(12, y);
    const QColor middle = image.pixelColor(kSize.width() / 2, y);
    const QColor right = image.pixelColor(kSize.width() - 14, y);
    EXPECT_GT(left.green(), 240);
    EXPECT_LT(left.red(), 80);
    EXPECT_GT(middle.red(), 240);
    EXPECT_GT(middle.green(), 240);
    EXPECT_GT(right.red(), 240);
    EXPECT_LT(right.green(), 30);
    // The rounded corner leaves the very first column's top white.
    EXPECT_EQ(image.pixelColor(0, settings.arrowHeight + 10), QColor(Qt::white));

    QPainter painter(&image);
    for (const QList<QColor> &colours : {QList<QColor>{}, QList<QColor>{Qt::red}}) {
        try {
            BandScale::paintGradient(painter, 100, 0, 10, colours, 2, true);
            ADD_FAILURE() << "a gradient of " << colours.size() << " colours was drawn";
        } catch (const EKXException &error) {
            EXPECT_TRUE(error.message().startsWith(QStringLiteral("Es müssen mindestens zwei Farben angegeben werden.")));
        }
    }
}

// At the arrow height and the control height the scale asks for, every text stands inside the control (a
// comma clipped at the bottom edge reads as a point), the value texts stay above the reference texts and
// each band keeps at least a text line; one pixel less arrow height cuts the lowest reference text.
TEST(BandScale, TheNeededSizeKeepsEveryTextInsideAndTheBandsOpen)
{
    struct Mode { const char *name; bool residential; bool consumption; };
    const Mode modes[] = {{"EnEV", false, false}, {"residential", true, false}, {"consumption", false, true}};
    for (int pixels : {9, 12, 16, 22}) {
        for (const Mode &mode : modes) {
            SCOPED_TRACE(testing::Message() << pixels << " px, " << mode.name);
            BandScaleSettings settings = settingsFor(170.29, 159.36, mode.residential, mode.consumption);
            settings.font.setPixelSize(pixels);
            const QFontMetrics metrics(settings.font);
            const int h = metrics.height();
            settings.arrowHeight = BandScale::iArrowHeightForTexts(metrics);
            const QSize size(600, BandScale::iNeededHeight(settings, metrics));
            const BandScaleLayout layout = BandScale::layout(settings, size, metrics);
            ASSERT_FALSE(layout.refTexts.isEmpty());
            int valueBottom = 0;
            for (const BandScaleText &text : layout.valueTexts) {
                EXPECT_GE(text.at.y(), 0) << text.text.toStdString();
                valueBottom = std::max(valueBottom, text.at.y() + h);
            }
            for (const BandScaleText &text : layout.refTexts) {
                EXPECT_LE(text.at.y() + h, size.height()) << text.text.toStdString();
                EXPECT_GE(text.at.y(), valueBottom) << text.text.toStdString();
            }
            const int middle = qRound(size.height() / 2.0);
            const int f = qRound(size.height() / 20.0);
            EXPECT_GE(middle - f - (settings.arrowHeight + 10), h);
            EXPECT_GE(size.height() - settings.arrowHeight - 10 - (middle + f), h);

            settings.arrowHeight -= 1;
            int lowest = 0;
            for (const BandScaleText &text : BandScale::layout(settings, size, metrics).refTexts)
                lowest = std::max(lowest, text.at.y() + h);
            if (!mode.residential && !mode.consumption)
                EXPECT_GT(lowest, size.height());
        }
    }
}

// At the needed width the reference texts stand apart and off the arrows' shafts: at the 300 px the result box
// gave its scale, "EnEV-Anfordungswert" ran over the arrow "Neubau". Narrower than needed they meet.
TEST(BandScale, TheNeededWidthKeepsTheTextsApart)
{
    BandScaleSettings settings = settingsFor(152.8, 159.3);
    const QFontMetrics metrics(settings.font);
    settings.arrowHeight = BandScale::iArrowHeightForTexts(metrics);
    const int height = BandScale::iNeededHeight(settings, metrics);
    const int width = BandScale::iNeededWidth(settings, metrics, height);
    EXPECT_GT(width, 300);
    const auto boxes = [&](int w) {
        QList<QRect> result;
        for (const BandScaleText &text : BandScale::layout(settings, QSize(w, height), metrics).refTexts)
            result << QRect(text.at, QSize(metrics.horizontalAdvance(text.text), metrics.height()));
        return result;
    };
    const auto shaftsCrossed = [&](int w) {
        const BandScaleLayout layout = BandScale::layout(settings, QSize(w, height), metrics);
        for (const BandScaleRefArrow &arrow : layout.refArrows)
            for (const QRect &box : boxes(w))
                if (box.left() <= arrow.x && box.right() >= arrow.x && box.bottom() >= height - settings.arrowHeight - 9)
                    return true;
        return false;
    };
    const QList<QRect> apart = boxes(width);
    for (qsizetype i = 0; i < apart.size(); ++i) {
        EXPECT_TRUE(QRect(0, 0, width, height).contains(apart[i])) << i;
        for (qsizetype j = i + 1; j < apart.size(); ++j)
            EXPECT_FALSE(apart[i].intersects(apart[j])) << i << " " << j;
    }
    EXPECT_FALSE(shaftsCrossed(width));
    EXPECT_TRUE(shaftsCrossed(300));
}

} // namespace
