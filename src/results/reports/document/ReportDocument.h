#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// The document a report is made of: a tree of paragraphs. Named paragraphs carry the chapter structure
// (chapters, generated sections, rows); their own text and their children are shown like any other.
// Tables are paragraphs whose rows hold cell paragraphs.

// The character format of a run.
struct ReportRunFormat
{
    QString family = QStringLiteral("Liberation Sans");
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor colour = Qt::black;
    bool operator==(const ReportRunFormat &) const = default;
};

// A text object (field): a merge field named after its data, or one of "FORMCHECKBOX", "EDITFIELD",
// "page", "CHAPTER" and "PAGENUMBER" (the number of the page it is drawn on, for headers and footers).
struct ReportTextObject
{
    QString name;
    QString source;
    QString params;
    int iParam = 0;

    static inline const QString kPageNumber = QStringLiteral("PAGENUMBER");
    // True for the objects answered from the data when the report is made: all but the named kinds above.
    bool bIsMergeField() const;
};

// Where a picture stands: in the line like a character, or anchored to its paragraph or the page.
enum class ReportImagePlacement { AsCharacter, ParagraphAutoWrap, ParagraphWrapBoth, PageNoWrap, PageWrapBoth };

// One piece of a paragraph's content.
struct ReportInline
{
    enum class Kind { Text, Field, Image, Tab };
    Kind kind = Kind::Text;
    QString text;              // Text: the text; Field: the text it shows
    ReportRunFormat format;
    ReportTextObject object;   // Field only
    QString imageName;         // Image only
    QImage image;              // Image: the picture, null when the placeholder is empty
    QSize size;                // Image: shown size in pixels at 96 dpi; Field: the size of a picture it holds
    ReportImagePlacement placement = ReportImagePlacement::AsCharacter;   // Image only
    // Image anchored to the page: its top left corner from the page's top left corner, in pixels at 96 dpi.
    QPoint pagePosition = QPoint();
    bool bAnchoredToPage() const
    {
        return placement == ReportImagePlacement::PageNoWrap || placement == ReportImagePlacement::PageWrapBoth;
    }
};

// The component's border flags: 1 left, 2 top, 4 right, 8 bottom.
enum ReportBorder { BorderLeft = 1, BorderTop = 2, BorderRight = 4, BorderBottom = 8, BorderAll = 15 };

class ReportParagraph
{
public:
    enum class Kind { Text, Table, PageBreak };
    Kind kind = Kind::Text;

    // Structure attributes.
    QString name;          // the paragraph's name: chapter, section or row
    QString parName;       // PAR_NAME
    QString parCommand;    // PAR_COMMAND
    int parFormat = 0;     // PAR_FORMAT: 0/1 sum, 2 detail, 3 row, 4 generated sum
    int parProtected = 0;  // ParProtected
    int numberStyle = 0;
    int numberLevel = 0;
    int borderFlags = 0;
    bool newPageBefore = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    QList<int> rightTabs;  // twips from the left margin
    int cellWidth = 0;     // twips; cells of a table only
    QColor background;     // paragraph shading; invalid: none
    QColor frameColour;    // colour of the borders; invalid: black

    QList<ReportInline> inlines;
    std::vector<std::unique_ptr<ReportParagraph>> children;
    // Table rows; each cell is a paragraph (with its own children).
    std::vector<std::vector<std::unique_ptr<ReportParagraph>>> rows;

    ReportParagraph *parent() const { return m_parent && !m_parent->m_isRoot ? m_parent : nullptr; }
    ReportParagraph *container() const { return m_parent; }
    bool isRoot() const { return m_isRoot; }

    ReportParagraph *appendChild(std::unique_ptr<ReportParagraph> child = {});
    ReportParagraph *insertChild(size_t index, std::unique_ptr<ReportParagraph> child);
    void appendCell(std::vector<std::unique_ptr<ReportParagraph>> &row, std::unique_ptr<ReportParagraph> cell);
    // The sibling after this one; nil at the end.
    ReportParagraph *next() const;
    // Removes the given child; false when it is not one.
    bool removeChild(ReportParagraph *child);
    // Text and children removed; attributes kept.
    void clearContent();
    bool isEmpty() const { return inlines.isEmpty() && children.empty() && rows.empty(); }
    QString plainText() const;
    std::unique_ptr<ReportParagraph> clone() const;
    void adoptChildren(std::vector<std::unique_ptr<ReportParagraph>> paragraphs);

    // Depth first over this paragraph, its table cells and children.
    template <typename F> void walk(F &&visit)
    {
        visit(*this);
        for (auto &row : rows)
            for (auto &cell : row)
                cell->walk(visit);
        for (auto &child : children)
            child->walk(visit);
    }
    template <typename F> void walk(F &&visit) const
    {
        visit(*this);
        for (const auto &row : rows)
            for (const auto &cell : row)
                std::as_const(*cell).walk(visit);
        for (const auto &child : children)
            std::as_const(*child).walk(visit);
    }

private:
    friend class ReportDocument;
    ReportParagraph *m_parent = nullptr;
    bool m_isRoot = false;
};

// The page set-up in millimetres, A4 upright unless changed. The orientation is the sheet's: landscape when
// it is wider than high.
struct ReportPageSetup
{
    double widthMm = 210;
    double heightMm = 297;
    double leftMm = 15;    // with the right margin, room for the contents' tab at 18 cm
    double rightMm = 12;
    double topMm = 25;
    double bottomMm = 20;
    double headerMm = 10;   // distance of the header from the top edge
    double footerMm = 10;   // distance of the footer from the bottom edge

    // The smallest text area the margins must leave, each way.
    static constexpr double kMinTextMm = 30;

    bool bLandscape() const { return widthMm > heightMm; }
    // Turns the sheet when the orientation changes; margins stay where they are.
    void pSetLandscape(bool landscape);
    // Why the set-up cannot be used (margins leave no room for text, a header or footer inside the text
    // area, a length below zero); empty when it can.
    QString strProblem() const;
    bool operator==(const ReportPageSetup &) const = default;
};

class ReportDocument
{
public:
    ReportDocument();
    ReportParagraph &body() { return *m_body; }
    const ReportParagraph &body() const { return *m_body; }
    ReportParagraph &header() { return *m_header; }
    const ReportParagraph &header() const { return *m_header; }
    ReportParagraph &footer() { return *m_footer; }
    const ReportParagraph &footer() const { return *m_footer; }
    ReportPageSetup page;
    // The document's colours, by number; entries from kFirstCustomColour on are the user's own.
    QList<QColor> colourTable;
    static constexpr int kFirstCustomColour = 14;
    // The user's colours as lines "Color" + the character of code number + 50 + "=" + 8 hex digits
    // (entry 14 gives "Color@=00RRGGBB").
    QStringList customColourLines() const;

    ReportParagraph *firstParagraph() const;
    // The first paragraph of that name, compared without regard to case; nil when none.
    ReportParagraph *findByName(const QString &name) const;
    void clear();
    // Every paragraph of body, header and footer, depth first.
    template <typename F> void walkAll(F &&visit)
    {
        m_body->walk(visit);
        m_header->walk(visit);
        m_footer->walk(visit);
    }

    // One line per paragraph: indentation by depth, the name, the PAR_ attributes and the plain text.
    QString strDumpTree() const;

private:
    std::unique_ptr<ReportParagraph> m_body;
    std::unique_ptr<ReportParagraph> m_header;
    std::unique_ptr<ReportParagraph> m_footer;
};
