#include "RtfReader.h"

#include <QHash>
#include <QList>

#include <memory>

namespace RtfReader {

namespace {

// The font and colour tables of one RTF document; joined documents each bring their own.
struct Tables
{
    QHash<int, QString> fonts;
    QList<QColor> colours;   // entry 0: the automatic colour
};

struct GroupState
{
    enum class Destination { Text, FontTable, ColourTable, Skip };
    Destination destination = Destination::Text;
    ReportRunFormat format;
    int skipAfterUnicode = 1;   // \uc
    std::shared_ptr<Tables> tables;
};

class Parser
{
public:
    Parser(const QString &rtf, const ReportRunFormat &base) : m_text(rtf), m_base(base)
    {
        GroupState top;
        top.format = base;
        top.tables = std::make_shared<Tables>();
        m_stack.append(top);
        m_current = std::make_unique<ReportParagraph>();
    }

    std::vector<std::unique_ptr<ReportParagraph>> run()
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == QLatin1Char('{')) {
                ++m_pos;
                m_stack.append(m_stack.last());
            } else if (c == QLatin1Char('}')) {
                ++m_pos;
                // A closing brace too many (joined table texts end with one) is harmless.
                if (m_stack.size() > 1)
                    closeGroup();
            } else if (c == QLatin1Char('\\')) {
                controlWord();
            } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                ++m_pos;
            } else {
                ++m_pos;
                character(c);
            }
        }
        finishParagraph();
        return std::move(m_out);
    }

private:
    GroupState &state() { return m_stack.last(); }

    void closeGroup()
    {
        GroupState closed = m_stack.takeLast();
        if (closed.destination == GroupState::Destination::FontTable && m_fontIndex >= 0) {
            QString name = m_fontName.trimmed();
            if (name.endsWith(QLatin1Char(';')))
                name.chop(1);
            if (!name.isEmpty())
                closed.tables->fonts.insert(m_fontIndex, name);
            m_fontIndex = -1;
            m_fontName.clear();
        }
    }

    void character(QChar c)
    {
        switch (state().destination) {
        case GroupState::Destination::Skip:
            return;
        case GroupState::Destination::FontTable:
            m_fontName += c;
            return;
        case GroupState::Destination::ColourTable:
            if (c == QLatin1Char(';')) {
                state().tables->colours.append(m_haveColour ? m_colour : QColor(Qt::black));
                m_colour = QColor(0, 0, 0);
                m_haveColour = false;
            }
            return;
        case GroupState::Destination::Text:
            appendText(QString(c));
            return;
        }
    }

    void appendText(const QString &text)
    {
        if (state().destination == GroupState::Destination::FontTable) {
            m_fontName += text;
            return;
        }
        if (state().destination != GroupState::Destination::Text)
            return;
        QList<ReportInline> &inlines = m_current->inlines;
        if (!inlines.isEmpty() && inlines.last().kind == ReportInline::Kind::Text && inlines.last().format == state().format)
            inlines.last().text += text;
        else
            inlines.append({ReportInline::Kind::Text, text, state().format, {}, {}, {}, {}});
    }

    void controlWord()
    {
        ++m_pos;   // the backslash
        if (m_pos >= m_text.size())
            return;
        const QChar first = m_text[m_pos];
        if (!first.isLetter()) {
            ++m_pos;
            if (first == QLatin1Char('\'')) {
                const int byte = m_text.mid(m_pos, 2).toInt(nullptr, 16);
                m_pos += 2;
                if (m_pendingSkip > 0)
                    --m_pendingSkip;
                else
                    appendText(QString(QChar(byte)));
            } else if (first == QLatin1Char('*')) {
                state().destination = GroupState::Destination::Skip;
            } else if (first == QLatin1Char('~')) {
                appendText(QString(QChar(0xA0)));
            } else if (first == QLatin1Char('\\') || first == QLatin1Char('{') || first == QLatin1Char('}')) {
                appendText(QString(first));
            }
            return;
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text[m_pos].isLetter())
            ++m_pos;
        const QString word = m_text.mid(start, m_pos - start);
        bool hasNumber = false;
        int number = 0;
        const qsizetype digits = m_pos;
        if (m_pos < m_text.size() && (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos].isDigit())) {
            ++m_pos;
            while (m_pos < m_text.size() && m_text[m_pos].isDigit())
                ++m_pos;
            number = m_text.mid(digits, m_pos - digits).toInt(&hasNumber);
        }
        if (m_pos < m_text.size() && m_text[m_pos] == QLatin1Char(' '))
            ++m_pos;   // the delimiter belongs to the control word
        apply(word, hasNumber, number);
    }

    void apply(const QString &word, bool hasNumber, int number)
    {
        GroupState &s = state();
        ReportRunFormat &f = s.format;
        const bool on = !hasNumber || number != 0;
        if (word == QLatin1String("u")) {
            appendText(QString(QChar(char16_t(number < 0 ? number + 65536 : number))));
            m_pendingSkip = s.skipAfterUnicode;
            skipFallback();
        } else if (word == QLatin1String("uc")) {
            s.skipAfterUnicode = number;
        } else if (word == QLatin1String("rtf")) {
            s.tables = std::make_shared<Tables>();
            s.format = m_base;
        } else if (word == QLatin1String("fonttbl")) {
            s.destination = GroupState::Destination::FontTable;
        } else if (word == QLatin1String("colortbl")) {
            s.destination = GroupState::Destination::ColourTable;
        } else if (word == QLatin1String("stylesheet") || word == QLatin1String("info") || word == QLatin1String("pict")) {
            s.destination = GroupState::Destination::Skip;
        } else if (s.destination == GroupState::Destination::ColourTable) {
            if (word == QLatin1String("red"))
                m_colour.setRed(number);
            else if (word == QLatin1String("green"))
                m_colour.setGreen(number);
            else if (word == QLatin1String("blue"))
                m_colour.setBlue(number);
            m_haveColour = true;
        } else if (s.destination == GroupState::Destination::FontTable) {
            if (word == QLatin1String("f"))
                m_fontIndex = number;
        } else if (word == QLatin1String("f")) {
            f.family = s.tables->fonts.value(number, m_base.family);
        } else if (word == QLatin1String("fs")) {
            f.pointSize = hasNumber && number > 0 ? number / 2.0 : m_base.pointSize;
        } else if (word == QLatin1String("cf")) {
            const QColor entry = colour(number);
            f.colour = entry.isValid() ? entry : m_base.colour;
        } else if (word == QLatin1String("b")) {
            f.bold = on;
        } else if (word == QLatin1String("i")) {
            f.italic = on;
        } else if (word == QLatin1String("ul")) {
            f.underline = on;
        } else if (word == QLatin1String("ulnone")) {
            f.underline = false;
        } else if (word == QLatin1String("plain")) {
            f = m_base;
        } else if (word == QLatin1String("tab")) {
            m_current->inlines.append({ReportInline::Kind::Tab, {}, f, {}, {}, {}, {}});
        } else if (word == QLatin1String("qr")) {
            m_current->alignment = Qt::AlignRight;
        } else if (word == QLatin1String("qc")) {
            m_current->alignment = Qt::AlignHCenter;
        } else if (word == QLatin1String("ql") || word == QLatin1String("qj")) {
            m_current->alignment = Qt::AlignLeft;
        } else if (word == QLatin1String("pard")) {
            m_current->alignment = Qt::AlignLeft;
            m_current->background = QColor();
            m_current->borderFlags = 0;
            m_current->frameColour = QColor();
            m_inTable = false;
        } else if (word == QLatin1String("cbpat")) {
            m_current->background = colour(number);
        } else if (word == QLatin1String("clcbpat")) {
            m_pendingBackground = colour(number);
        } else if (const int side = sideOf(word, QLatin1String("brdr")); side != 0) {
            m_current->borderFlags |= side;
            m_bordersOfCell = false;
        } else if (word == QLatin1String("brdrcf")) {
            // The colour belongs to the border named last: a cell's in a row definition, else the paragraph's.
            (m_bordersOfCell ? m_pendingFrame : m_current->frameColour) = colour(number);
        } else if (word == QLatin1String("intbl")) {
            m_inTable = true;
        } else if (word == QLatin1String("trowd")) {
            m_cellRights.clear();
            m_cellBorders.clear();
            m_cellBackgrounds.clear();
            m_cellFrames.clear();
            m_pendingBorders = 0;
            m_pendingBackground = QColor();
            m_pendingFrame = QColor();
        } else if (const int cellSide = sideOf(word, QLatin1String("clbrdr")); cellSide != 0) {
            m_pendingBorders |= cellSide;
            m_bordersOfCell = true;
        } else if (word == QLatin1String("cellx")) {
            m_cellRights.append(number);
            m_cellBorders.append(m_pendingBorders);
            m_cellBackgrounds.append(m_pendingBackground);
            m_cellFrames.append(m_pendingFrame);
            m_pendingBorders = 0;
            m_pendingBackground = QColor();
            m_pendingFrame = QColor();
        } else if (word == QLatin1String("cell")) {
            m_cells.push_back(std::move(m_current));
            m_current = std::make_unique<ReportParagraph>();
        } else if (word == QLatin1String("row")) {
            finishRow();
        } else if (word == QLatin1String("par") || word == QLatin1String("line")) {
            if (m_inTable)
                appendText(QStringLiteral("\n"));
            else
                finishParagraph();
        }
    }

    // An entry of the colour table; nothing for the automatic colour and numbers outside the table.
    QColor colour(int number)
    {
        const QList<QColor> &colours = state().tables->colours;
        return number > 0 && number < colours.size() ? colours[number] : QColor();
    }

    // The border flag a word like "brdrt" ("clbrdrt" with prefix "clbrdr") names; 0 for other words.
    static int sideOf(const QString &word, QLatin1String prefix)
    {
        if (word.size() != prefix.size() + 1 || !word.startsWith(prefix))
            return 0;
        switch (word.back().toLatin1()) {
        case 'l':
            return BorderLeft;
        case 't':
            return BorderTop;
        case 'r':
            return BorderRight;
        case 'b':
            return BorderBottom;
        }
        return 0;
    }

    // The characters a reader without Unicode would show instead (one per \uc count, an escape counting
    // as one) are skipped.
    void skipFallback()
    {
        while (m_pendingSkip > 0 && m_pos < m_text.size()) {
            const QChar c = m_text[m_pos];
            if (c == QLatin1Char('\\') && m_pos + 1 < m_text.size() && m_text[m_pos + 1] == QLatin1Char('\'')) {
                m_pos += 4;
            } else if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\')) {
                break;
            } else {
                ++m_pos;
            }
            --m_pendingSkip;
        }
        m_pendingSkip = 0;
    }

    // Whether the row's cells end where those of the table's last row do: a row defined otherwise (a joined
    // document's table) begins a table of its own, whose columns are its own.
    bool bSameCells(const ReportParagraph &table) const
    {
        if (table.rows.empty() || table.rows.back().size() != m_cells.size())
            return false;
        int left = 0;
        for (size_t k = 0; k < m_cells.size(); ++k) {
            const int width = qsizetype(k) < m_cellRights.size() ? m_cellRights[k] - left : 0;
            if (table.rows.back()[k]->cellWidth != width)
                return false;
            if (qsizetype(k) < m_cellRights.size())
                left = m_cellRights[k];
        }
        return true;
    }

    void finishRow()
    {
        ReportParagraph *table = nullptr;
        if (m_lastWasRow && !m_out.empty() && m_out.back()->kind == ReportParagraph::Kind::Table
            && bSameCells(*m_out.back())) {
            table = m_out.back().get();
        } else {
            finishParagraph();
            auto created = std::make_unique<ReportParagraph>();
            created->kind = ReportParagraph::Kind::Table;
            m_out.push_back(std::move(created));
            table = m_out.back().get();
        }
        table->rows.emplace_back();
        int left = 0;
        for (size_t k = 0; k < m_cells.size(); ++k) {
            ReportParagraph &cell = *m_cells[k];
            if (qsizetype(k) < m_cellRights.size()) {
                cell.cellWidth = m_cellRights[k] - left;
                cell.borderFlags = m_cellBorders[k];
                if (m_cellBackgrounds[k].isValid())
                    cell.background = m_cellBackgrounds[k];
                cell.frameColour = m_cellFrames[k];
                left = m_cellRights[k];
            }
            table->appendCell(table->rows.back(), std::move(m_cells[k]));
        }
        m_cells.clear();
        m_current = std::make_unique<ReportParagraph>();
        m_lastWasRow = true;
    }

    void finishParagraph()
    {
        if (m_current->inlines.isEmpty())
            return;
        m_out.push_back(std::move(m_current));
        m_current = std::make_unique<ReportParagraph>();
        m_lastWasRow = false;
    }

    const QString &m_text;
    const ReportRunFormat m_base;
    qsizetype m_pos = 0;
    QList<GroupState> m_stack;
    std::unique_ptr<ReportParagraph> m_current;
    std::vector<std::unique_ptr<ReportParagraph>> m_cells;
    std::vector<std::unique_ptr<ReportParagraph>> m_out;
    QList<int> m_cellRights;
    QList<int> m_cellBorders;
    QList<QColor> m_cellBackgrounds;
    QList<QColor> m_cellFrames;
    int m_pendingBorders = 0;
    QColor m_pendingBackground;
    QColor m_pendingFrame;
    bool m_bordersOfCell = false;
    int m_pendingSkip = 0;
    bool m_inTable = false;
    bool m_lastWasRow = false;
    int m_fontIndex = -1;
    QString m_fontName;
    QColor m_colour = QColor(0, 0, 0);
    bool m_haveColour = false;
};

} // namespace

std::vector<std::unique_ptr<ReportParagraph>> read(const QString &rtf, const ReportRunFormat &base)
{
    return Parser(rtf, base).run();
}

} // namespace RtfReader
