// Thermal resistance and U-value of layered constructions after EN ISO 6946, the surface mass and the
// temperature profile.
#include "TKXBPConstruction.h"

#include "TKXBPMaterial.h"

#include "NameValueCodec.h"

#include <cmath>
#include <limits>

namespace {

constexpr qint64 kNinety = 900000;   // 90° as stored

// Division by zero gives infinities and NaN; every test for zero counts NaN as zero.
bool isZero(double value)
{
    return value == 0.0 || std::isnan(value);
}

// The protocol's numbers are German whatever the process's locale.
QString f6(double value)
{
    return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::Fixed6);
}

QString f3(double value)
{
    return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::Fixed3);
}

QString general(double value)
{
    return NameValueCodec::strFormatNotation(value, NameValueCodec::Notation::General);
}

qint64 orientationOf(const TKXBPConstructionLayer *layer, bool allNinety)
{
    // Orientation counts only where it differs between layers: all at 90° is the same as all at 0°.
    return allNinety ? 0 : layer->GetnOrientation().raw();
}

struct Strip
{
    qint64 width = 0;   // fixed-point units
    QList<const TKXBPConstructionLayer *> layers;
};

// Lays the parts of an inhomogeneous layer over the strips of its family. Widths are shares of their own
// layer: the parts are scaled to the family's width, so a narrower layer covers the family as a wider one.
void pSplitStrips(QList<Strip> &strips, const TKXBPConstructionLayer *layer, qint64 familyWidth)
{
    QList<const TKXBPConstructionLayer *> parts{layer};
    for (const TKXBPConstructionLayer *subLayer : layer->subLayers())
        parts.append(subLayer);
    const double total = layer->nGetTotalWidth().toDouble();
    const double scale = total > 0 ? double(familyWidth) / 10000.0 / total : 1.0;
    int strip = 0;
    for (const TKXBPConstructionLayer *part : parts) {
        qint64 remaining = TKXCurrency(part->GetnWidth().toDouble() * scale).raw();
        if (remaining <= 0)
            return;   // a part of width 0 ends the sweep
        while (remaining > 0 && strip < strips.size()) {
            Strip &current = strips[strip];
            if (current.width > remaining) {
                Strip rest{current.width - remaining, current.layers};
                current.width = remaining;
                current.layers.append(part);
                strips.insert(strip + 1, rest);
                ++strip;
                remaining = 0;
            } else {
                current.layers.append(part);
                remaining -= current.width;
                ++strip;
            }
        }
        if (strip >= strips.size())
            return;
    }
}

struct Area
{
    QString text;
    double size = 0;
    QList<const TKXBPConstructionLayer *> layers;
};

QList<Area> pCombineStrips(const QList<Strip> &at0, const QList<Strip> &at90)
{
    QList<Area> areas;
    const bool zero0 = at0.isEmpty() || at0.first().width == 0;
    const bool zero90 = at90.isEmpty() || at90.first().width == 0;
    const auto single = [&](const QList<Strip> &strips) {
        for (const Strip &strip : strips)
            areas.append({general(strip.width / 10000.0), strip.width / 10000.0, strip.layers});
    };
    if (zero0 && !zero90)
        single(at90);
    else if (!zero0 && zero90)
        single(at0);
    else if (!zero0 && !zero90) {
        for (const Strip &i : at0) {
            for (const Strip &j : at90) {
                Area area{general(i.width / 10000.0) + QStringLiteral(" x ") + general(j.width / 10000.0),
                          (i.width / 10000.0) * (j.width / 10000.0), i.layers};
                for (const TKXBPConstructionLayer *layer : j.layers)
                    if (!area.layers.contains(layer))
                        area.layers.append(layer);
                areas.append(area);
            }
        }
    }
    return areas;
}

}

// --- layers --------------------------------------------------------------------------------------------

double TKXBPConstructionLayer::nGetRadiativeCoefficient()
{
    const double emissivity1 = TKXCurrency(0.9).toDouble();
    const double emissivity2 = TKXCurrency(0.9).toDouble();
    const double blackBody = TKXCurrency(5.1).toDouble();
    return blackBody / (1.0 / emissivity1 + 1.0 / emissivity2 - 1.0);
}

double TKXBPConstructionLayer::nCalcR() const
{
    const TKXBPMaterial *material = oGetMaterial();
    if (!material)
        return 0;
    const double metres = GetnThickness().toDouble() / 100.0;
    const double lambda = material->GetnLambda().toDouble();
    double r = isZero(lambda) ? 0.0 : metres / lambda;
    const QString guid = material->GetaGUID();
    if (!TKXBPMaterial::bIsAirLayer(guid))
        return r;
    if (metres <= 0)
        return 0;
    double ha = 0;
    if (guid == TKXBPMaterial::kAirUpwards || guid == TKXBPMaterial::kAirUpwardsVentilated)
        ha = std::max(1.95, 0.025 / metres);
    else if (guid == TKXBPMaterial::kAirHorizontal || guid == TKXBPMaterial::kAirHorizontalVentilated)
        ha = std::max(1.25, 0.025 / metres);
    else
        ha = std::max(0.12 * std::pow(metres, -0.44), 0.025 / metres);
    if (!isZero(ha)) {
        r = 1.0 / (ha + nGetRadiativeCoefficient());
        if (TKXBPMaterial::bIsVentilatedAirLayer(guid))
            r /= 2.0;
    }
    return r;
}

TKXCurrency TKXBPConstructionLayer::nGetTotalWidth() const
{
    TKXCurrency total = GetnWidth();
    for (const TKXBPConstructionLayer *subLayer : subLayers())
        total += subLayer->GetnWidth();
    return total;
}

double TKXBPConstructionLayer::nCalcREquivalent() const
{
    const double total = nGetTotalWidth().toDouble();
    double g = (GetnWidth().toDouble() / total) / nCalcR();
    for (const TKXBPConstructionLayer *subLayer : subLayers())
        g += (subLayer->GetnWidth().toDouble() / total) / subLayer->nCalcR();
    return isZero(g) ? 0.0 : 1.0 / g;
}

// --- constructions -------------------------------------------------------------------------------------

bool TKXBPConstruction::bHasMixedOrientation() const
{
    const QList<TKXBPConstructionLayer *> list = layers();
    for (const TKXBPConstructionLayer *layer : list)
        if (layer->GetnOrientation() != list.first()->GetnOrientation())
            return true;
    return false;
}

bool TKXBPConstruction::bHasSubLayers() const
{
    for (const TKXBPConstructionLayer *layer : layers())
        if (!layer->subLayers().isEmpty())
            return true;
    return false;
}

TKXCurrency TKXBPConstruction::nGetMaxWidth0() const
{
    TKXCurrency widest;
    for (const TKXBPConstructionLayer *layer : layers())
        if (layer->GetnOrientation().raw() == 0)
            widest = std::max(widest, layer->nGetTotalWidth());
    return widest;
}

TKXCurrency TKXBPConstruction::nGetMaxWidth90() const
{
    TKXCurrency widest;
    for (const TKXBPConstructionLayer *layer : layers())
        if (layer->GetnOrientation().raw() == kNinety)
            widest = std::max(widest, layer->nGetTotalWidth());
    return widest;
}

double TKXBPConstruction::nCalcRLowerLimitLayers() const
{
    double sum = 0;
    for (const TKXBPConstructionLayer *layer : layers()) {
        const double r = layer->nCalcREquivalent();
        m_protocol.append(layer->GetaName() + QStringLiteral(" R=") + f6(r));
        sum += r;
    }
    return sum + GetnRsi().toDouble() + GetnRse().toDouble();
}

double TKXBPConstruction::nCalcRLowerLimitAreas() const
{
    m_protocol.append(QStringLiteral("Rsi=") + f3(GetnRsi().toDouble()) + QStringLiteral("  Rse=") + f3(GetnRse().toDouble()));
    const QList<TKXBPConstructionLayer *> list = layers();
    bool allNinety = !list.isEmpty();
    for (const TKXBPConstructionLayer *layer : list)
        allNinety = allNinety && layer->GetnOrientation().raw() == kNinety;
    double sum = 0;
    for (int j = 0; j < list.size(); ++j) {
        const TKXBPConstructionLayer *layer = list.at(j);
        if (!layer->oGetMaterial())
            continue;
        QList<const TKXBPConstructionLayer *> parts{layer};
        for (const TKXBPConstructionLayer *subLayer : layer->subLayers())
            parts.append(subLayer);
        if (orientationOf(layer, allNinety) == kNinety) {
            m_protocol.append(QStringLiteral("Bereich %1 Orientierung=90").arg(j));
            double s = 0;
            for (const TKXBPConstructionLayer *part : parts) {
                const double r = part->nCalcR();
                m_protocol.append(part->GetaName() + QStringLiteral(" R=") + f6(r));
                s += r;
            }
            if (!isZero(s)) {
                sum += s;
                m_protocol.append(QStringLiteral("R_Bereich=") + f6(s));
            }
            continue;
        }
        m_protocol.append(QStringLiteral("Bereich %1 Orientierung=0").arg(j));
        double width = 0;
        double s = 0;
        for (const TKXBPConstructionLayer *part : parts) {
            const double w = part->GetnWidth().toDouble();
            const double r = part->nCalcR();
            width += w;
            if (!isZero(r)) {
                s += w / r;
                m_protocol.append(part->GetaName() + QStringLiteral(" R=") + f6(w / r));
            }
        }
        if (!isZero(s)) {
            const double r = width / s;
            m_protocol.append(QStringLiteral("R_Bereich=") + f6(r));
            sum += r;
        }
    }
    return isZero(sum) ? 0.0 : sum + GetnRsi().toDouble() + GetnRse().toDouble();
}

double TKXBPConstruction::nCalcRUpperLimit() const
{
    const QList<TKXBPConstructionLayer *> list = layers();
    bool allNinety = !list.isEmpty();
    for (const TKXBPConstructionLayer *layer : list)
        allNinety = allNinety && layer->GetnOrientation().raw() == kNinety;
    // Each family's strips start at its widest inhomogeneous layer (or its widest layer when it has none).
    qint64 width0 = 0, width90 = 0, widest0 = 0, widest90 = 0;
    for (const TKXBPConstructionLayer *layer : list) {
        const qint64 total = layer->nGetTotalWidth().raw();
        const bool ninety = orientationOf(layer, allNinety) == kNinety;
        (ninety ? widest90 : widest0) = std::max(ninety ? widest90 : widest0, total);
        if (!layer->subLayers().isEmpty())
            (ninety ? width90 : width0) = std::max(ninety ? width90 : width0, total);
    }
    if (width0 == 0)
        width0 = widest0;
    if (width90 == 0)
        width90 = widest90;

    QList<Strip> at0{Strip{width0, {}}};
    QList<Strip> at90{Strip{width90, {}}};
    const double rsi = GetnRsi().toDouble();
    const double rse = GetnRse().toDouble();
    m_protocol.append(QStringLiteral("Rsi=") + f3(rsi) + QStringLiteral("  Rse=") + f3(rse));
    for (const TKXBPConstructionLayer *layer : list) {
        if (layer->subLayers().isEmpty()) {
            // Homogeneous layers lie in every area, whatever their width.
            for (Strip &strip : at0)
                strip.layers.append(layer);
        } else if (orientationOf(layer, allNinety) == kNinety) {
            pSplitStrips(at90, layer, width90);
        } else {
            pSplitStrips(at0, layer, width0);
        }
    }
    const QList<Area> areas = pCombineStrips(at0, at90);
    const double total = width90 != 0 ? (width0 / 10000.0) * (width90 / 10000.0) : width0 / 10000.0;
    if (isZero(total))
        return 0;
    double sum = 0;
    for (const Area &area : areas) {
        m_protocol.append(QStringLiteral("Neuer Bereich: ") + area.text + QLatin1Char(' ') + general(area.size));
        const double share = area.size / total;
        // The air-layer marker starts unset in every area: what lies before it counts inside.
        int airPosition = std::numeric_limits<int>::max();
        bool airFound = false;
        double rAir = 0, rIn = 0, rBehind = 0;
        for (int k = 0; k < area.layers.size(); ++k) {
            const TKXBPConstructionLayer *layer = area.layers.at(k);
            const double r = layer->nCalcR();
            const TKXBPMaterial *material = layer->oGetMaterial();
            if (!airFound && material && TKXBPMaterial::bIsVentilatedAirLayer(material->GetaGUID())) {
                airFound = true;
                rAir = r;
                airPosition = layer->GetiTreeNode();
            }
            const QString line = QString::number(k) + QLatin1Char(' ') + layer->GetaName() + QStringLiteral(" R= ") + general(r);
            if (layer->GetiTreeNode() > airPosition) {
                rBehind += r;
                m_protocol.append(line + QStringLiteral(" nach schwach belüfteter Luftschicht!"));
            } else {
                rIn += r;
                m_protocol.append(line);
            }
        }
        double rArea = rIn + rsi + rse;
        if (airFound) {
            if (rBehind - rAir > 0.15) {
                rBehind = 0.15;
                m_protocol.append(QString::number(area.layers.size()) + QLatin1Char(' ')
                                  + (area.layers.isEmpty() ? QString() : area.layers.last()->GetaName())
                                  + QStringLiteral(" Alle Schichten nach der Luftschicht werden mit R=0,15 angesetzt (EN ISO 6946)"));
            }
            rArea += rBehind;
        }
        m_protocol.append(QStringLiteral("R Bereich = ") + general(rArea) + QStringLiteral("  Fläche=") + general(share));
        if (!isZero(rArea))
            sum += share / rArea;
    }
    return isZero(sum) ? 0.0 : 1.0 / sum;
}

TKXCurrency TKXBPConstruction::nCalcUValue() const
{
    m_protocol.clear();
    double lower = 0;
    if (bHasMixedOrientation()) {
        m_protocol.append(QStringLiteral("3D Berechnung"));
        lower = nCalcRLowerLimitLayers();
        m_protocol.append(QStringLiteral("Runten= ") + f6(lower));
    } else if (bHasSubLayers()) {
        m_protocol.append(QStringLiteral("2D Berechnung"));
        lower = nCalcRLowerLimitAreas();
        m_protocol.append(QStringLiteral("Runten= ") + f6(lower));
    }
    m_protocol.append(QString());
    const double upper = nCalcRUpperLimit();
    m_protocol.append(QStringLiteral("Roben= ") + f6(upper));
    const double r = isZero(lower) ? upper : (upper + lower) / 2.0;
    m_protocol.append(QStringLiteral("R= ") + f6(r));
    if (isZero(r) || std::isinf(r))
        return TKXCurrency();
    const TKXCurrency u(1.0 / r);
    m_protocol.append(QStringLiteral("U= ") + f6(u.toDouble()));
    return u;
}

TKXCurrency TKXBPConstruction::GetnUValue() const
{
    return layers().isEmpty() ? m_nUValue : nCalcUValue();
}

TKXCurrency TKXBPConstruction::nCalcSurfaceMass() const
{
    TKXCurrency mass;
    for (const TKXBPConstructionLayer *layer : layers()) {
        QList<const TKXBPConstructionLayer *> parts{layer};
        for (const TKXBPConstructionLayer *subLayer : layer->subLayers())
            parts.append(subLayer);
        TKXCurrency m;
        TKXCurrency width;
        for (const TKXBPConstructionLayer *part : parts) {
            width += part->GetnWidth();
            if (part->GetnWidth().raw() == 0)
                continue;
            const double rho = part->oGetMaterial() ? part->oGetMaterial()->GetnRho().toDouble() : 0.0;
            m += TKXCurrency(rho * part->GetnThickness().toDouble() / 100.0 * part->GetnWidth().toDouble());
        }
        if (width.raw() != 0)
            mass += TKXCurrency(m.toDouble() / width.toDouble());
    }
    return mass;
}

void TKXBPConstruction::pCalcTemperatureProfile(QList<TKXCurrency> &temperatures) const
{
    const TKXCurrency q(GetnUValue().toDouble() * 30.0);
    TKXCurrency t(20.0);
    temperatures.append(t);
    t = TKXCurrency(t.toDouble() - q.toDouble() * GetnRsi().toDouble());
    temperatures.append(t);
    for (const TKXBPConstructionLayer *layer : layers()) {
        t = TKXCurrency(t.toDouble() - q.toDouble() * layer->nCalcREquivalent());
        temperatures.append(t);
    }
    t = TKXCurrency(t.toDouble() - q.toDouble() * GetnRse().toDouble());
    temperatures.append(t);
}
