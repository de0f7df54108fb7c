#include "tPicGrundriss.h"

#include "NameValueCodec.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Per shape: the direction of each step after the start corner (side 1 runs the first step, the last side
// closes back to the start). x to the right, y downwards.
const QList<QPointF> kWalks[5] = {
    {{-1, 0}, {0, 1}, {1, 0}},
    {{-1, 0}, {0, 1}, {-1, 0}, {0, 1}, {1, 0}},
    {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}},
    {{-1, 0}, {0, 1}, {1, 0}, {0, 1}, {1, 0}, {0, -1}, {1, 0}},
    {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 0}},
};

} // namespace

const std::array<QString, 10> tPicGrundriss::kSideNames = {"A", "B", "C", "D", "E", "F", "G", "H", "J", "K"};

tPicGrundriss::tPicGrundriss() = default;

void tPicGrundriss::setSide(int index, double length, double offset)
{
    if (index >= 1 && index <= 10)
        m_sides[size_t(index - 1)] = {length, offset};
}

double tPicGrundriss::side(int index) const
{
    return index >= 1 && index <= 10 ? m_sides[size_t(index - 1)].first : 0.0;
}

void tPicGrundriss::setSize(int width, int height)
{
    m_width = width;
    m_height = height;
}

// The sides of the shape with the lengths the painter derives itself.
QList<double> tPicGrundriss::shapeLengths() const
{
    QList<double> l(10);
    for (int i = 0; i < 10; ++i)
        l[i] = m_sides[size_t(i)].first;
    switch (m_shape) {
    case 1:
        l[2] = l[0];
        l[3] = l[1];
        return l.mid(0, 4);
    case 2:
        l[4] = l[0] + l[2];
        l[5] = l[1] + l[3];
        return l.mid(0, 6);
    case 3:
        l[1] = l[3] + l[5];
        l[2] = l[0] + l[4];
        return l.mid(0, 6);
    case 4:
        l[0] = l[2] + l[4] + l[6];
        l[1] = l[7];
        l[3] = l[5];
        return l.mid(0, 8);
    case 5:
        l[0] = l[2] + l[4] + l[6];
        return l.mid(0, 8);
    }
    return {};
}

tPicGrundriss::Layout tPicGrundriss::layout()
{
    m_size = std::min(m_width, m_height);
    m_margin = int(std::lround(0.2 * m_size));
    m_centre = QPointF(m_size / 2.0, m_size / 2.0);
    Layout l;
    if (!m_outline.isEmpty()) {
        // The outline at its real places, north up, its box centred.
        double minX = m_outline.first().x(), maxX = minX, minY = m_outline.first().y(), maxY = minY;
        for (const QPointF &p : m_outline) {
            minX = std::min(minX, p.x());
            maxX = std::max(maxX, p.x());
            minY = std::min(minY, p.y());
            maxY = std::max(maxY, p.y());
        }
        const double extent = std::max(maxX - minX, maxY - minY);
        if (!(extent > 0))
            return {};
        m_scale = (m_size - 2 * m_margin) / extent;
        for (qsizetype i = 0; i < m_outline.size(); ++i) {
            const QPointF &p = m_outline.at(i);
            l.corners.append(QPointF(std::round(m_centre.x() + (p.x() - (minX + maxX) / 2) * m_scale),
                                     std::round(m_centre.y() - (p.y() - (minY + maxY) / 2) * m_scale)));
            const QPointF d = m_outline.at((i + 1) % m_outline.size()) - p;
            l.lengths.append(std::hypot(d.x(), d.y()));
        }
        return l;
    }
    const QList<double> lengths = shapeLengths();
    const double largest = lengths.isEmpty() ? 0.0 : *std::max_element(lengths.begin(), lengths.end());
    if (!(largest > 0))
        return {};
    m_scale = (m_size - 2 * m_margin) / largest;
    QList<double> px;
    for (double length : lengths)
        px.append(std::round(length * m_scale));
    const double cx = m_centre.x(), cy = m_centre.y();
    QPointF start;
    switch (m_shape) {
    case 1: start = {cx + px[0] / 2, cy - px[1] / 2}; break;
    case 2: start = {cx + px[4] / 2, cy - px[5] / 2}; break;
    case 3: start = {cx + px[0] - px[2] / 2, cy - px[1] / 2}; break;
    case 4: start = {cx + px[0] / 2, cy - (px[5] + px[7]) / 2}; break;
    case 5: start = {cx + px[0] / 2, cy - std::max(px[7], px[1]) / 2}; break;
    }
    l.corners.append(start);
    const QList<QPointF> &walk = kWalks[m_shape - 1];
    for (qsizetype i = 0; i < walk.size(); ++i)
        l.corners.append(l.corners.last() + walk.at(i) * px.at(i));
    l.lengths = lengths;
    roofOfShape(l);
    return l;
}

namespace {

// The ridge of one rectangular wing for the roof kinds 1 to 3, running along x or along y through the wing's
// middle: shortened by 0.2 of the wing's width and joined to its corners for a hipped roof, by 0.1 with the
// short hips dotted out to the outline for a half-hipped one.
void addWingRoof(const QRectF &wing, bool alongX, int mode, QList<std::pair<QPointF, QPointF>> &roof,
                 QList<std::pair<QPointF, QPointF>> &dotted)
{
    // In wing coordinates u runs along the ridge, v across it; the points go back to x and y at the end.
    const double u0 = alongX ? wing.left() : wing.top(), u1 = alongX ? wing.right() : wing.bottom();
    const double v0 = alongX ? wing.top() : wing.left(), v1 = alongX ? wing.bottom() : wing.right();
    const double mid = (v0 + v1) / 2, width = v1 - v0;
    const auto at = [alongX](double u, double v) { return alongX ? QPointF(u, v) : QPointF(v, u); };
    const double cut = mode == 2 ? 0.2 * width : mode == 3 ? 0.1 * width : 0.0;
    const QPointF start = at(u0 + cut, mid), end = at(u1 - cut, mid);
    roof.append({start, end});
    if (mode == 2) {
        roof.append({start, at(u0, v0)});
        roof.append({start, at(u0, v1)});
        roof.append({end, at(u1, v0)});
        roof.append({end, at(u1, v1)});
    } else if (mode == 3) {
        roof.append({start, at(u0, mid)});
        roof.append({end, at(u1, mid)});
        for (const double side : {-0.1 * width, 0.1 * width}) {
            dotted.append({start, at(u0, mid + side)});
            dotted.append({end, at(u1, mid + side)});
        }
    }
}

QRectF spanning(const QPointF &a, const QPointF &b) { return QRectF(a, b).normalized(); }

} // namespace

// Silver roof lines of the residential roof kinds: a ridge along the middle of every wing of the shape for
// the gable, hipped and half-hipped roof (along side A on the rectangle, along the longer side of each wing
// of the other shapes), and the lines between the wings for the pent and the flat roof.
void tPicGrundriss::roofOfShape(Layout &l) const
{
    const QList<QPointF> &c = l.corners;
    if (m_roofMode >= 1 && m_roofMode <= 3) {
        // The wings as rectangles between corners of the walk (see the walk table): the same cuts that the
        // pent and flat roofs draw as lines.
        QList<QRectF> wings;
        switch (m_shape) {
        case 1: wings = {spanning(c[1], c[3])}; break;
        case 2: wings = {spanning(c[1], QPointF(c[0].x(), c[2].y())), spanning(c[3], c[5])}; break;
        case 3: wings = {spanning(c[0], c[2]), spanning(c[5], c[3])}; break;
        case 4: wings = {spanning(c[1], QPointF(c[0].x(), c[2].y())), spanning(c[3], c[5])}; break;
        case 5:
            wings = {spanning(c[1], QPointF(c[0].x(), c[4].y())), spanning(QPointF(c[1].x(), c[4].y()), c[3]),
                     spanning(c[5], c[7])};
            break;
        }
        for (const QRectF &wing : std::as_const(wings)) {
            if (wing.isEmpty())
                continue;
            const bool alongX = m_shape == 1 || wing.width() >= wing.height();
            addWingRoof(wing, alongX, m_roofMode, l.roof, l.dottedRoof);
        }
    } else if (m_roofMode == 4 || m_roofMode == 5) {
        // The borders between the wings, from an inner corner across to the outer side.
        switch (m_shape) {
        case 2: l.roof.append({c[3], QPointF(c[0].x(), c[3].y())}); break;
        case 3: l.roof.append({c[5], QPointF(c[5].x(), c[2].y())}); break;
        case 4: l.roof.append({c[3], c[6]}); break;
        case 5:
            l.roof.append({c[4], QPointF(c[1].x(), c[4].y())});
            l.roof.append({c[5], QPointF(c[0].x(), c[5].y())});
            break;
        }
    }
}

QString tPicGrundriss::labelText(int side, double length) const
{
    QString text;
    const QString number = NameValueCodec::strFormatNumber(length, 1);
    if (m_showNames && m_showLengths)
        text = kSideNames[size_t(side)] + QStringLiteral(" = ") + number;
    else if (m_showNames)
        text = kSideNames[size_t(side)];
    else if (m_showLengths)
        text = number;
    if (m_showLengths && m_appendUnit)
        text += QStringLiteral(" m");
    return text;
}

QPointF tPicGrundriss::rotated(const QPointF &p) const
{
    if (m_rotation % 360 == 0)
        return p;
    const double r = m_rotation * std::numbers::pi / 180.0;
    const double dx = p.x() - m_centre.x(), dy = p.y() - m_centre.y();
    return {std::round(std::cos(r) * dx - std::sin(r) * dy + m_centre.x()),
            std::round(std::sin(r) * dx + std::cos(r) * dy + m_centre.y())};
}

QList<QPointF> tPicGrundriss::outlinePoints() const
{
    QList<QPointF> points;
    for (const QPointF &p : m_last.corners)
        points.append(rotated(p));
    return points;
}

QList<std::pair<QPointF, QPointF>> tPicGrundriss::roofLines() const
{
    QList<std::pair<QPointF, QPointF>> lines;
    for (const auto &[a, b] : m_last.roof + m_last.dottedRoof)
        lines.append({rotated(a), rotated(b)});
    return lines;
}

QList<tPicGrundriss::Label> tPicGrundriss::labels() const
{
    QList<Label> result;
    const QList<QPointF> &c = m_last.corners;
    const double offset = std::round(0.025 * m_size) + 6;
    for (qsizetype i = 0; i < c.size() && i < 10; ++i) {
        const QString text = labelText(int(i), m_last.lengths.value(i));
        if (text.isEmpty())
            continue;
        const QPointF a = c.at(i), b = c.at((i + 1) % c.size());
        const QPointF d = b - a;
        const double length = std::hypot(d.x(), d.y());
        if (length == 0)
            continue;
        // The outline runs counterclockwise as seen (y downwards): (−d.y, d.x) points out of it.
        const QPointF outward(-d.y() / length, d.x() / length);
        const QPointF anchor = (a + b) / 2 + outward * offset;
        // The text runs along its side as turned, never upside down: 0° on a horizontal side, 90° (upwards)
        // on a vertical one, 45° or 315° on a slanted one.
        const QPointF turned = rotated(b) - rotated(a);
        double angle = std::round(std::atan2(-turned.y(), turned.x()) * 180.0 / std::numbers::pi);
        if (angle > 90)
            angle -= 180;
        else if (angle <= -90)
            angle += 180;
        if (angle == 0)
            angle = 0;   // no negative zero
        result.append({text, rotated(anchor), angle == 90, angle < 0 ? angle + 360 : angle});
    }
    return result;
}

QPicture tPicGrundriss::Draw()
{
    QPicture picture;
    m_last = layout();
    QPainter painter(&picture);
    // Fixes the picture's frame: an empty picture still has its size.
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(0, 0, m_size, m_size));
    if (m_last.corners.isEmpty()) {
        painter.end();
        picture.setBoundingRect(QRect(0, 0, m_size, m_size));
        return picture;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(192, 192, 192), 1));
    for (const auto &[a, b] : m_last.roof)
        painter.drawLine(rotated(a), rotated(b));
    painter.setPen(QPen(QColor(192, 192, 192), 1, Qt::DotLine));
    for (const auto &[a, b] : m_last.dottedRoof)
        painter.drawLine(rotated(a), rotated(b));
    painter.setPen(QPen(Qt::black, 1));
    const QList<QPointF> outline = outlinePoints();
    for (qsizetype i = 0; i < outline.size(); ++i)
        painter.drawLine(outline.at(i), outline.at((i + 1) % outline.size()));

    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    painter.setFont(font);
    painter.setPen(Qt::blue);
    const QFontMetricsF metrics(font);
    for (const Label &label : labels()) {
        const QRectF box = metrics.boundingRect(label.text);
        painter.save();
        painter.translate(label.anchor);
        painter.rotate(-label.angle);
        painter.drawText(QPointF(-box.width() / 2, metrics.ascent() / 2 - metrics.descent() / 2), label.text);
        painter.restore();
    }
    painter.end();
    picture.setBoundingRect(QRect(0, 0, m_size, m_size));
    return picture;
}
