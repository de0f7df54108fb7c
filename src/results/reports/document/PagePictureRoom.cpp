#include "PagePictureRoom.h"

#include "ReportDocument.h"
#include "ReportLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextObjectInterface>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The room is an object of its own kind, so that nothing draws it: the picture is drawn at its place on the
// page by the page painting.
constexpr int kRoomObject = QTextFormat::UserObject + 31;

class RoomHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        const QTextImageFormat room = format.toImageFormat();
        return QSizeF(room.width(), room.height());
    }
    void drawObject(QPainter *, const QRectF &, QTextDocument *, int, const QTextFormat &) override {}
};

// The distance kept between a picture and the text beside or below it.
double gap()
{
    return ReportLayout::units(2);
}

struct PagePicture
{
    int position = 0;   // of its mark
    QRectF place;       // on the page, from the page's top left corner
    bool wrap = false;  // the text may run beside it
};

// The n-th picture anchored to the page, in document order.
std::optional<PagePicture> pictureAt(const QTextDocument &text, int n)
{
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat() || !format.hasProperty(ReportLayout::kPagePositionProperty))
                continue;
            if (n-- > 0)
                continue;
            const QPoint corner = format.property(ReportLayout::kPagePositionProperty).toPoint();
            const QSize size = format.property(ReportLayout::kPictureSizeProperty).toSize();
            return PagePicture{it.fragment().position(), QRectF(corner, size),
                               format.intProperty(ReportLayout::kPlacementProperty)
                                   == int(ReportImagePlacement::PageWrapBoth)};
        }
    return std::nullopt;
}

// The first line of the text's own flow (not in a table) that reaches below the top; nil when none does.
struct FlowLine
{
    int position = 0;
    double top = 0;
};
std::optional<FlowLine> firstLineBelow(const QTextDocument &text, double top)
{
    QAbstractTextDocumentLayout *layout = text.documentLayout();
    for (auto it = text.rootFrame()->begin(); !it.atEnd(); ++it) {
        const QTextBlock block = it.currentBlock();
        if (!block.isValid() || !block.layout())
            continue;
        const QRectF box = layout->blockBoundingRect(block);
        if (box.bottom() <= top)
            continue;
        for (int k = 0; k < block.layout()->lineCount(); ++k) {
            const QTextLine line = block.layout()->lineAt(k);
            if (box.top() + line.y() + line.height() > top + 0.5)
                return FlowLine{block.position() + line.textStart(), box.top() + line.y()};
        }
    }
    return std::nullopt;
}

// Puts the room for one picture into the text; false when no line of the text meets it.
bool bMakeRoomFor(QTextDocument &text, const PagePicture &picture)
{
    const double pageHeight = text.pageSize().height();
    const QTextFrameFormat root = text.rootFrame()->frameFormat();
    const double textLeft = root.leftMargin();
    const double textRight = text.pageSize().width() - root.rightMargin();
    const QRectF &place = picture.place;
    if (place.right() <= textLeft || place.left() >= textRight || place.isEmpty())
        return false;   // in the margin: the text does not reach it
    const double markTop = ReportLayout::lineTop(text, picture.position);
    const double pageTop = pageHeight > 0 ? std::floor(markTop / pageHeight) * pageHeight : 0.0;
    const QRectF onPage = place.translated(0, pageTop);
    const std::optional<FlowLine> line = firstLineBelow(text, onPage.top());
    if (!line || line->top >= onPage.bottom() + gap() || (pageHeight > 0 && line->top >= pageTop + pageHeight))
        return false;
    // The room stands at the picture's side of the text area: the text keeps the wider side.
    const bool left = (place.left() - textLeft) < (textRight - place.right());
    double width = textRight - textLeft;
    if (picture.wrap)
        width = left ? place.right() - textLeft + gap() : textRight - place.left() + gap();
    width = std::clamp(width, 1.0, textRight - textLeft);
    QTextImageFormat room;
    room.setObjectType(kRoomObject);
    room.setWidth(width);
    room.setHeight(onPage.bottom() + gap() - line->top);
    QTextCursor cursor(&text);
    cursor.setPosition(line->position);
    cursor.insertImage(room, left || !picture.wrap ? QTextFrameFormat::FloatLeft : QTextFrameFormat::FloatRight);
    return true;
}

} // namespace

int PagePictureRoom::iMakeRoom(QTextDocument &text, const QList<int *> &positions)
{
    if (!pictureAt(text, 0))
        return 0;
    static RoomHandler handler;
    text.documentLayout()->registerHandler(kRoomObject, &handler);
    // Cursors follow the text as the rooms go in.
    QList<QTextCursor> kept;
    for (const int *position : positions) {
        QTextCursor cursor(&text);
        cursor.setPosition(*position);
        kept.append(cursor);
    }
    int made = 0;
    for (int n = 0; const std::optional<PagePicture> picture = pictureAt(text, n); ++n)
        made += bMakeRoomFor(text, *picture) ? 1 : 0;
    for (qsizetype k = 0; k < positions.size(); ++k)
        *positions[k] = kept[k].position();
    return made;
}

#include "PagePictureRoom.moc"
