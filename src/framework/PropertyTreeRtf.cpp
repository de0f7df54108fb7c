// A property table's export as an RTF table: one bordered table row per shown row, in display order.
#include "PropertyTreeModel.h"
#include "TKXFieldPropertyColumn.h"

#include <algorithm>
#include <functional>

namespace {

// Font and colour tables, filled while the body is written (the header is put in front at the end).
struct RtfTables
{
    QStringList fonts;
    QList<quint32> colours;   // 0xRRGGBB
    int font(const QString &family)
    {
        if (!fonts.contains(family))
            fonts.append(family);
        return int(fonts.indexOf(family));
    }
    int colour(quint32 colour)
    {
        if (!colours.contains(colour))
            colours.append(colour);
        return int(colours.indexOf(colour)) + 1;   // entry 0 is the automatic colour
    }
};

// A run's character format; a switch is written only where the previous run had another.
struct RunFormat
{
    int font = -1;
    int colour = -1;
    int size = -1;
};

// Every UTF-16 unit as "\u" with its signed 16-bit value (RTF's control words take signed numbers, so a
// unit above 32767 is written negative and a character beyond the basic plane as its two surrogates),
// followed by a question mark for readers without Unicode.
void appendText(QString &out, const QString &text)
{
    for (const QChar unit : text)
        out += QStringLiteral("\\u%1\\'3f").arg(qint16(unit.unicode()));
}

using Font = PropertyTableRtfStyle::Font;

void appendRun(QString &out, RtfTables &tables, RunFormat &current, const Font &font, quint32 colour,
               const QString &text)
{
    const int fontIndex = tables.font(font.family);
    const int colourIndex = tables.colour(colour);
    const int size = qMax(1, qRound(font.pointSize * 2));
    QString switches;
    if (fontIndex != current.font)
        switches += QStringLiteral("\\f%1").arg(fontIndex);
    if (colourIndex != current.colour)
        switches += QStringLiteral("\\cf%1").arg(colourIndex);
    if (size != current.size)
        switches += QStringLiteral("\\fs%1").arg(size);
    current = {fontIndex, colourIndex, size};
    out += switches;
    if (font.bold)
        out += QLatin1String("\\b");
    if (font.italic)
        out += QLatin1String("\\i");
    if (font.underline)
        out += QLatin1String("\\ul");
    if (!switches.isEmpty() || font.bold || font.italic || font.underline)
        out += QLatin1Char(' ');
    appendText(out, text);
    if (font.bold)
        out += QLatin1String("\\b0");
    if (font.italic)
        out += QLatin1String("\\i0");
    if (font.underline)
        out += QLatin1String("\\ul0");
}

QString alignmentOf(Qt::Alignment alignment)
{
    if (alignment & Qt::AlignRight)
        return QStringLiteral("\\qr");
    if (alignment & Qt::AlignHCenter)
        return QStringLiteral("\\qc");
    return QStringLiteral("\\ql");
}

} // namespace

QString PropertyTreeModel::strContentToRTF(const PropertyTableRtfStyle &style) const
{
    RtfTables tables;
    RunFormat current;
    const auto shown = [&](int k) {
        return style.isColumnShown ? style.isColumnShown(k) : (bIsPropertyWindow || m_columns[k]->isVisible());
    };
    const auto widthOf = [&](int k) { return style.columnWidth ? style.columnWidth(k) : m_columns[k]->width(); };
    QList<int> visible;
    for (int k = 0; k < columnCount(); ++k)
        if (shown(k))
            visible.append(k);

    const double dpi = style.dpi > 0 ? style.dpi : 96.0;
    const auto twips = [dpi](int pixels) { return qRound(pixels * 1440.0 / dpi); };

    QString body = QStringLiteral("\\uc1\\trowd\\trgaph70");
    const QString borders = QStringLiteral(
        "\\clbrdrb\\brdrs\\brdrw10\\clbrdrt\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10");
    if (visible.isEmpty()) {
        body += borders + QStringLiteral("\\cellx%1").arg(twips(style.clientWidth));
    } else {
        int right = 0;
        for (int k : visible) {
            right += widthOf(k);
            body += borders + QStringLiteral("\\cellx%1").arg(twips(right));
        }
    }

    const quint32 textColour = (quint32(style.red) << 16) | (quint32(style.green) << 8) | style.blue;
    QString previousAlignment = QStringLiteral("\\ql");
    const auto appendCell = [&](const QString &text, const Font &font, Qt::Alignment alignment, int level) {
        const QString align = alignmentOf(alignment);
        if (align != previousAlignment)
            body += align;
        previousAlignment = align;
        for (int t = 0; t < level; ++t)
            body += QLatin1String("\\tab");
        if (level > 0)
            body += QLatin1Char(' ');
        appendRun(body, tables, current, font, textColour, text);
        body += QLatin1String("\\cell");
    };

    if (!bIsPropertyWindow && !visible.isEmpty()) {
        body += QLatin1String("\\pard\\intbl");
        previousAlignment = QStringLiteral("\\ql");
        for (int k : visible)
            appendCell(m_columns[k]->caption(), style.captionFont, m_columns[k]->alignment(), 0);
        body += QLatin1String("\\row");
    }
    if (!visible.isEmpty()) {
        // Display order: what is open is listed, depth first.
        const auto isOpen = [&](const QModelIndex &row) {
            return style.isExpanded ? style.isExpanded(row) : !row.parent().isValid();
        };
        std::function<void(const QModelIndex &)> writeRows = [&](const QModelIndex &parent) {
            for (int r = 0; r < rowCount(parent); ++r) {
                const QModelIndex row = index(r, 0, parent);
                body += QLatin1String("\\pard\\intbl");
                previousAlignment = QStringLiteral("\\ql");
                const int level = nodeOf(row)->level();
                for (int k : visible) {
                    const QModelIndex cell = row.siblingAtColumn(k);
                    const Font font = style.fontOf ? style.fontOf(cell) : style.cellFont;
                    QString text;
                    try {
                        text = strCellText(cell);
                    } catch (const std::exception &error) {
                        // As on the screen: a value that cannot be read leaves its cell empty.
                        qWarning("cell %d/%d not written: %s", r, k, error.what());
                    }
                    appendCell(text, font, m_columns[k]->alignment(), k == MainColumn ? level : 0);
                }
                body += QLatin1String("\\row");
                if (isOpen(row))
                    writeRows(row);
            }
        };
        writeRows({});
    }
    body += QLatin1String("\\pard\\par");

    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1043{\\fonttbl");
    for (int k = 0; k < tables.fonts.size(); ++k) {
        rtf += QStringLiteral("{\\f%1 ").arg(k);
        // Font names are matched by readers as they stand: plain where they are plain ASCII.
        const QString &family = tables.fonts[k];
        const bool plain = std::all_of(family.begin(), family.end(), [](QChar c) {
            return c.unicode() >= 32 && c.unicode() < 127 && !QStringLiteral("\\{};").contains(c);
        });
        if (plain)
            rtf += family;
        else
            appendText(rtf, family);
        rtf += QLatin1String(";}");
    }
    rtf += QLatin1String("}{\\colortbl;");
    for (const quint32 colour : std::as_const(tables.colours))
        rtf += QStringLiteral("\\red%1\\green%2\\blue%3;").arg(colour >> 16).arg((colour >> 8) & 0xFF).arg(colour & 0xFF);
    rtf += QLatin1Char('}') + body + QLatin1Char('}');
    return rtf;
}
