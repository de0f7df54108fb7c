/*
 * Checks the thermal figures of building constructions against values worked out by hand:
 * U-values, the text protocol that goes with them, air layer resistances, temperature profiles and
 * the table values of windows. The fixture builds walls in memory, and GetnUValue() then returns
 * the result and fills protocol(), so a test has to call it before it reads the protocol. Expected
 * protocol text is German, with decimal commas. TKXCurrency holds four decimals, so results are
 * compared either as such rounded values or with a small tolerance.
 */
#include "TKXBPConstruction.h"
#include "TKXBPMaterial.h"
#include "TKXBPWindow.h"
#include "NameValueCodec.h"
#include <QLocale>
#include "enums/TQDGlazingValues.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Constructions built in memory: the calculation reads layers and materials only.
class UValue : public ::testing::Test
{
protected:
    // Thickness is in centimetres, so the tests divide it by 100 when they work out a resistance
    // themselves. The width is a share relative to the other parts of the same layer, which is why
    // a single part can leave it at 1.
    struct Part { double cm; double lambda; double width = 1.0; QString guid = {}; double rho = 0; };

    TKXBPConstruction *construction(double rsi, double rse)
    {
        auto *made = kxCreate<TKXBPConstruction>(owner.get());
        made->SetnRsi(rsi);
        made->SetnRse(rse);
        return made;
    }
    // A layer (the first part) with its further parts as sub-layers.
    TKXBPConstructionLayer *layer(TKXBPConstruction *wall, const QList<Part> &parts, double orientation = 0,
                                  const QString &name = QStringLiteral("Schicht"))
    {
        // While top is null the new layer belongs to the wall itself; once the first part is
        // stored here, the further parts go in beneath it. An empty list of parts adds nothing and
        // returns null.
        TKXBPConstructionLayer *top = nullptr;
        for (const Part &part : parts) {
            TKXBPConstructionLayer *made = wall->oAddLayer(top);
            made->SetaName(top ? name + QStringLiteral(" Teil") : name);
            made->SetnThickness(part.cm);
            made->SetnWidth(part.width);
            made->SetnOrientation(orientation);
            made->oGetMaterial()->SetnLambda(part.lambda);
            made->oGetMaterial()->SetnRho(part.rho);
            // Without a GUID in the part, the material keeps the one it was created with and
            // counts as an ordinary material.
            if (!part.guid.isEmpty())
                made->oGetMaterial()->SetaGUID(part.guid);
            if (!top)
                top = made;
        }
        return top;
    }
    static bool has(const QStringList &protocol, const QString &line) { return protocol.contains(line); }
    static int count(const QStringList &protocol, const QString &start)
    {
        // A line that both starts and ends with the text still counts once. Matching the end as
        // well finds figures that close a line, such as the share in "Fläche=0,9".
        int n = 0;
        for (const QString &line : protocol)
            n += line.startsWith(start) || line.endsWith(start) ? 1 : 0;
        return n;
    }

    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
};

} // namespace

TEST_F(UValue, HomogeneousStackIsTheInverseOfItsResistances)
{
    TKXBPConstruction *brick = construction(0.13, 0.04);
    layer(brick, {{17.5, 0.7}}, 0, QStringLiteral("Ziegel"));
    // 0.175 m / 0.7 gives R = 0.25; with 0.13 and 0.04 the total is 0.42, and 1 / 0.42 = 2.38095
    // is kept as 2.3810, raw 23810.
    EXPECT_EQ(brick->GetnUValue().raw(), 23810);
    const QStringList protocol = brick->protocol();
    EXPECT_FALSE(has(protocol, QStringLiteral("2D Berechnung")));
    EXPECT_FALSE(has(protocol, QStringLiteral("3D Berechnung")));
    EXPECT_EQ(count(protocol, QStringLiteral("Neuer Bereich: ")), 1);
    // The protocol prints U after rounding to four decimals, hence 2,381000 and not 2,380952. The
    // empty string stands for a blank line that has to be present too.
    for (const char *line : {"", "Rsi=0,130  Rse=0,040", "Roben= 0,420000", "R= 0,420000", "U= 2,381000", "0 Ziegel R= 0,25"})
        EXPECT_TRUE(has(protocol, QString::fromUtf8(line))) << line << "\n" << protocol.join(QLatin1Char('\n')).toStdString();

    struct Case { double rsi; double rse; QList<Part> layers; };
    const Case cases[] = {
        {0.13, 0.04, {{1.5, 0.7}, {24, 0.58}, {12, 0.035}, {1, 1.0}}},
        {0.10, 0.04, {{20, 2.3}, {16, 0.024}}},
        {0.17, 0.0, {{5, 1.4}, {8, 0.035}, {20, 2.5}}},
    };
    for (const Case &c : cases) {
        TKXBPConstruction *wall = construction(c.rsi, c.rse);
        // The expected value adds the surface resistances and d / λ of each layer. For the third
        // case that is 0.17 + 0.0357 + 2.2857 + 0.08 = 2.5714, so U is 0.3889.
        double r = c.rsi + c.rse;
        for (const Part &part : c.layers) {
            layer(wall, {part});
            r += part.cm / 100 / part.lambda;
        }
        EXPECT_EQ(wall->GetnUValue(), TKXCurrency(1.0 / r)) << r;
    }
}

TEST_F(UValue, ProtocolNumbersAreGermanWhateverTheLocale)
{
    // The default locale is shared by the whole process, so it is remembered here and put back at
    // the end. The checks between are EXPECT and not ASSERT, because a failing ASSERT would return
    // before the locale is restored.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    using N = NameValueCodec::Notation;
    EXPECT_EQ(NameValueCodec::strFormatNotation(1234.56789, N::Fixed6), QStringLiteral("1.234,567890"));
    EXPECT_EQ(NameValueCodec::strFormatNotation(0.13, N::Fixed3), QStringLiteral("0,130"));
    // The general notation drops trailing zeros and stops at 15 significant digits, while the
    // fixed ones pad to their number of decimals, as in 0,130.
    EXPECT_EQ(NameValueCodec::strFormatNotation(0.7 * 0.5, N::General), QStringLiteral("0,35"));
    EXPECT_EQ(NameValueCodec::strFormatNotation(1.0 / 3.0, N::General), QStringLiteral("0,333333333333333"));
    QLocale::setDefault(before);
}

TEST_F(UValue, AirLayersTakeTheirResistanceFromThicknessAndDirection)
{
    EXPECT_NEAR(TKXBPConstructionLayer::nGetRadiativeCoefficient(), 4.172727, 5e-7);
    struct Case { QString guid; double cm; double r; };
    // Expected air values are 1 / (h_a + 4.172727). For the horizontal 2 cm layer h_a is 0.025 /
    // 0.02 = 1.25, giving 1 / 5.422727 = 0.184409, and the ventilated kind gets half of that. A
    // thickness of 0 yields 0.
    const Case cases[] = {
        {TKXBPMaterial::kAirHorizontal, 2, 0.184409},
        {TKXBPMaterial::kAirHorizontalVentilated, 2, 0.092205},
        {TKXBPMaterial::kAirDownwards, 10, 0.222063},
        {TKXBPMaterial::kAirUpwards, 2, 1.0 / (1.95 + 4.172727)},
        {TKXBPMaterial::kAirHorizontal, 0, 0},
        {QStringLiteral("{OTHER}"), 10, 4.0},   // an ordinary material: thickness over λ
    };
    for (const Case &c : cases) {
        TKXBPConstruction *wall = construction(0.13, 0.04);
        // Each case has the same λ of 0.025, so only the GUID separates air from ordinary
        // material: thickness over λ would make the 2 cm layers 0.8.
        TKXBPConstructionLayer *air = layer(wall, {{c.cm, 0.025, 1.0, c.guid}});
        EXPECT_NEAR(air->nCalcR(), c.r, 5e-7) << c.guid.toStdString() << " " << c.cm;
    }
    // h_a of the downward 10 cm layer.
    EXPECT_NEAR(0.12 * std::pow(0.1, -0.44), 0.330507, 5e-7);

    TKXBPConstructionLayer *bare = kxCreate<TKXBPConstructionLayer>(owner.get());
    // A λ of zero has to give a resistance of 0 and not a division by zero.
    bare->oGetMaterial()->SetnLambda(0);
    EXPECT_EQ(bare->nCalcR(), 0.0);
}

TEST_F(UValue, PartsSideBySideGiveTwoAreasAndCrossedLayersFour)
{
    TKXBPConstruction *studs = construction(0.13, 0.04);
    layer(studs, {{12, 0.035, 0.9}, {12, 0.13, 0.1}}, 0, QStringLiteral("Dämmung"));
    const double u = studs->GetnUValue().toDouble();
    QStringList protocol = studs->protocol();
    EXPECT_TRUE(has(protocol, QStringLiteral("2D Berechnung")));
    EXPECT_TRUE(has(protocol, QStringLiteral("Bereich 0 Orientierung=0")));
    // The lower limit joins the two parts within their layer first and then adds the surfaces:
    // 0.17 + 2.6966 = 2.8666. The upper limit follows each part from surface to surface and joins
    // the paths last: 2.9275. U is the inverse of their mean, about 0.3452.
    const double lower = 0.17 + 1.0 / (0.9 / (0.12 / 0.035) + 0.1 / (0.12 / 0.13));
    const double upper = 1.0 / (0.9 / (0.17 + 0.12 / 0.035) + 0.1 / (0.17 + 0.12 / 0.13));
    EXPECT_NEAR(u, 1.0 / ((lower + upper) / 2), 0.0001);
    EXPECT_EQ(count(protocol, QStringLiteral("Neuer Bereich: ")), 2);
    EXPECT_EQ(count(protocol, QStringLiteral("Fläche=0,9")), 1);
    EXPECT_EQ(count(protocol, QStringLiteral("Fläche=0,1")), 1);

    TKXBPConstruction *crossed = construction(0.13, 0.04);
    // Two parts running at 0 and two at 90 degrees cross into 2 x 2 areas. Their shares are
    // products of the widths, 0.7 x 0.5 = 0.35 and 0.3 x 0.5 = 0.15, each twice and listed with
    // the first layer's parts in the outer loop.
    layer(crossed, {{10, 0.04, 0.7}, {10, 0.13, 0.3}}, 0);
    layer(crossed, {{5, 0.04, 0.5}, {5, 0.2, 0.5}}, 90);
    crossed->GetnUValue();
    protocol = crossed->protocol();
    EXPECT_TRUE(has(protocol, QStringLiteral("3D Berechnung")));
    EXPECT_EQ(count(protocol, QStringLiteral("Neuer Bereich: ")), 4);
    QStringList shares;
    for (const QString &line : protocol)
        if (line.startsWith(QStringLiteral("R Bereich = ")))
            shares.append(line.mid(line.indexOf(QStringLiteral("Fläche=")) + 7));
    EXPECT_EQ(shares, QStringList({"0,35", "0,35", "0,15", "0,15"}));
}

TEST_F(UValue, LayersBehindASlightlyVentilatedAirLayerCountAtMostTheCap)
{
    struct Case { double outerCm; int capLines; };
    // The air layer's own R is about 0,09; an outer brick of 11,5 cm adds 0,16, of 17,5 cm 0,25.
    for (const Case &c : {Case{11.5, 0}, Case{17.5, 1}}) {
        TKXBPConstruction *wall = construction(0.13, 0.04);
        layer(wall, {{17.5, 0.99}});
        layer(wall, {{4, 0.025, 1.0, TKXBPMaterial::kAirHorizontalVentilated}}, 0, QStringLiteral("Luft"));
        layer(wall, {{c.outerCm, 0.7}}, 0, QStringLiteral("Vormauer"));
        wall->GetnUValue();
        const QStringList protocol = wall->protocol();
        EXPECT_EQ(count(protocol, QStringLiteral(" Alle Schichten nach der Luftschicht werden mit R=0,15 angesetzt (EN ISO 6946)")),
                  c.capLines) << c.outerCm;
        EXPECT_EQ(count(protocol, QStringLiteral(" nach schwach belüfteter Luftschicht!")), 1) << c.outerCm;
    }
}

TEST_F(UValue, WithoutLayersTheStoredValueAndAnUntouchedProtocol)
{
    TKXBPConstruction *empty = construction(0.13, 0.04);
    empty->SetnUValue(0.35);
    // The old text makes it visible if the calculation clears or extends the protocol although
    // there is nothing to calculate.
    empty->protocol() = QStringList{QStringLiteral("alt")};
    EXPECT_EQ(empty->GetnUValue(), TKXCurrency(0.35));
    EXPECT_EQ(empty->protocol(), QStringList{QStringLiteral("alt")});

    QList<TKXCurrency> flat;
    construction(0.13, 0.04)->pCalcTemperatureProfile(flat);
    for (const TKXCurrency &t : flat)
        EXPECT_EQ(t, TKXCurrency(20));

    TKXBPConstruction *wall = construction(0.13, 0.04);
    // R is 0.13 + 0.33 + 0.04 = 0.5, so U = 2 and the 30 K between 20 and -10 degrees drive a flow
    // of 60. The temperature falls by 60 x 0.13 = 7.8, then 19.8, then 2.4, giving the four values
    // below.
    layer(wall, {{33, 1.0}});
    EXPECT_EQ(wall->GetnUValue(), TKXCurrency(2.0));
    QList<TKXCurrency> profile;
    wall->pCalcTemperatureProfile(profile);
    EXPECT_EQ(profile, (QList<TKXCurrency>{TKXCurrency(20), TKXCurrency(12.2), TKXCurrency(-7.6), TKXCurrency(-10)}));
}

// Orientation counts only where layers differ, and widths are shares of their own layer.
TEST_F(UValue, AllNinetyAndScaledWidthsGiveTheFiguresOfTheirPlainForm)
{
    const auto build = [this](double orientation, double homogeneousWidth, double scale) {
        TKXBPConstruction *wall = construction(0.13, 0.04);
        layer(wall, {{1.5, 0.7, homogeneousWidth}}, orientation);
        // The widths add up to 0.6 or, scaled by 10, to 6; both mean shares of 5/6 and 1/6.
        layer(wall, {{16, 0.035, 0.5 * scale}, {16, 0.13, 0.1 * scale}}, orientation);
        layer(wall, {{2, 0.04, homogeneousWidth}}, orientation);
        return wall->GetnUValue();
    };
    const TKXCurrency plain = build(0, 1.0, 1.0);
    // Rules out that the comparisons below pass merely because each wall yields 0.
    EXPECT_GT(plain.raw(), 0);
    EXPECT_EQ(build(90, 1.0, 1.0), plain);
    EXPECT_EQ(build(0, 0.6, 1.0), plain);
    EXPECT_EQ(build(0, 1.0, 10.0), plain);
}

TEST_F(UValue, TransparentConstructionsReadTheirValuesFromTheTablesUnlessEntered)
{
    struct Case { qint32 glazing; double frame; double u; };
    // A pair without a table value gives 0. Glazing 4 has 1.6 for the frame value 1.4 but 0 for
    // 1.5, so the frame value is not moved to a neighbouring entry.
    const Case cases[] = {{4, 1.4, 1.6}, {4, 1.5, 0}, {0, 7.0, 6.1}, {12, 1.4, 0}, {11, 3.8, 2.2}, {-1, 1.4, 0}};
    for (const Case &c : cases) {
        auto *window = kxCreate<TKXBPTransparentConstruction>(owner.get());
        window->SeteGlazing(c.glazing);
        window->SetnUR(c.frame);
        window->SetnUValue(9.9);   // stored, but not entered
        EXPECT_EQ(window->GetnUValue(), TKXCurrency(c.u)) << c.glazing << " " << c.frame;
        window->SetbUValueUserDefined(true);
        EXPECT_EQ(window->GetnUValue(), TKXCurrency(9.9));
    }

    auto *window = kxCreate<TKXBPTransparentConstruction>(owner.get());
    EXPECT_EQ(window->GetnF_F(), TKXCurrency(70));
    EXPECT_EQ(window->GetnUR(), TKXCurrency(2.2));
    EXPECT_EQ(window->GetnK2(), TKXCurrency(0.9));
    EXPECT_FALSE(window->GetbUValueUserDefined());
    EXPECT_FALSE(window->GetbGValueUserDefined());

    // Order matters here: setting the sun protection to 0 puts the type back to 0 and the shading
    // to 3, which takes the factor from 0.40 to 0.70.
    window->SeteGlazing(4);
    window->SeteSunProtection(5);
    window->SeteTypeSolarProtection(2);
    window->SeteShadingType(1);
    EXPECT_EQ(window->GetnC_TL_Vers_Sa(), TKXCurrency(0.40));
    window->SeteSunProtection(0);
    EXPECT_EQ(window->GeteTypeSolarProtection(), 0);
    EXPECT_EQ(window->GeteShadingType(), 3);
    EXPECT_EQ(window->GetnC_TL_Vers_Sa(), TKXCurrency(0.70));

    window->SeteSunProtection(5);
    EXPECT_EQ(window->GetnG_tot(), TQDGlazingValues::nGetGValue(4, 5));
    EXPECT_EQ(window->GetnG_Perpendicular(), TQDGlazingValues::nGetGValue(4, 0));
    EXPECT_EQ(window->GetntD65(), TQDGlazingValues::nGetLightTransmittance(4));
    // Keeps the comparison before it from passing with 0 on both sides.
    EXPECT_GT(window->GetntD65().raw(), 0);

    // The g flag alone takes the entered g-values and keeps the table U-value.
    window->SetnG_tot(0.33);
    window->SetnG_Perpendicular(0.55);
    // Puts the frame value back on the pair 4 and 1.4, whose table U-value of 1.6 is known from
    // the cases above.
    window->SetnUR(1.4);
    window->SetbGValueUserDefined(true);
    EXPECT_TRUE(window->GetbGValueUserDefined());
    EXPECT_EQ(window->GetnG_tot(), TKXCurrency(0.33));
    EXPECT_EQ(window->GetnG_Perpendicular(), TKXCurrency(0.55));
    EXPECT_EQ(window->GetnUValue(), TKXCurrency(1.6));
}
