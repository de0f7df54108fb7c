#pragma once

#include <QAbstractItemModel>
#include <QColor>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "EKXException.h"
#include "KXProperty.h"

struct _xmlDoc;
struct _xmlNode;

// A text handed to the tree that is no well-formed XML: "Parse Error: <reason>(Line: <n>, Pos: <n>)".
class EXMLTreeParseError : public KXError
{
public:
    using KXError::KXError;
};

// The display XML of a result view as a column tree. Parses a text into a DOM (white space kept) and shows
// its elements and attributes as rows; the other columns come from the presentation attributes the result
// templates write (value, comparison, unit, symbol, annual unit, twelve months; docs/results/display-xml.md).
// Rows are made when their parent is first asked for its children, cell texts when they are asked for.
// The model also keeps which rows are expanded, the focused and the top row, so a reload of the same
// structure restores them; the view in ui/ follows these states.
class TXMLTree : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum TAutoExpand { aeDisabled, aeRootNodes, aeFullExpand };
    Q_ENUM(TAutoExpand)
    enum TGridMode { gmCustom, gmNoGrid, gmNormal, gmBands };
    Q_ENUM(TGridMode)
    enum TTreeType { xMonthly, xVariant };
    Q_ENUM(TTreeType)

    // Node kinds: what a row's DOM node is.
    enum NodeKind {
        OtherKind = 0, DocumentKind = 1, CommentKind = 2, TextKind = 3, AttributeKind = 4, LeafElementKind = 5,
        ParentElementKind = 6
    };

private:
    Q_PROPERTY(QString Xml READ GetXml WRITE SetXml)
    Q_PROPERTY(QString Xml_Compare1 READ GetXml_Compare1 WRITE SetXml_Compare1)
    KX_PROPERTY_SETTER(QStringList, XmlNamespaces)
    KX_PROPERTY_SETTER_DEFAULT(qint32, ValueColumn, -2)
    KX_PROPERTY_SETTER_DEFAULT(TAutoExpand, AutoExpand, aeRootNodes)
    KX_PROPERTY_SETTER_DEFAULT(TGridMode, GridMode, gmBands)
    KX_PROPERTY_DEFAULT(bool, UseTextNodes, true)
    KX_PROPERTY_SETTER(bool, HideDocumentElement)
    KX_PROPERTY(qint32, iSymbolColumn)
    KX_PROPERTY(qint32, iUnitColumn)
    KX_PROPERTY(qint32, iMonthlyUnitColumn)
    KX_PROPERTY_DEFAULT(TTreeType, TreeType, xMonthly)

public:
    // Asked for every candidate row before the built-in filter; may change the DOM node, the verdict and
    // the kind. The parent is invalid for top-level rows.
    using CheckNodeHandler = std::function<void(const QModelIndex &parent, _xmlNode *&node, bool &accept, int &kind)>;
    using BackColorHandler = std::function<void(const QModelIndex &row, QColor &color, int kind, _xmlNode *node)>;
    using LookupTextHandler = std::function<void(TXMLTree *sender, const QModelIndex &row, QString &text,
                                                 const QString &key)>;
    // Asked for every cell text after the tree has made it (shown, copied and exported alike); may change
    // the text, never the document.
    using CellTextHandler = std::function<void(_xmlNode *node, int column, QString &text)>;

    explicit TXMLTree(QObject *parent = nullptr);
    ~TXMLTree() override;

    // Parses and shows the text (throws EXMLTreeParseError and keeps what was shown); empty clears.
    void SetXml(const QString &text);
    // The shown document serialised, without the declarations added for XmlNamespaces; empty without one.
    QString GetXml() const;
    // Parses the text as the comparison document (throws EXMLTreeParseError); the rows stay as they are.
    void SetXml_Compare1(const QString &text);
    QString GetXml_Compare1() const { return GetXml(); }
    void pClear();
    bool bHasDocument() const { return m_doc != nullptr; }

    void SetOnCheckNode(CheckNodeHandler handler) { m_onCheckNode = std::move(handler); }
    void SetOnGetBackColor(BackColorHandler handler) { m_onGetBackColor = std::move(handler); }
    void SetOnGetLookupText(LookupTextHandler handler) { m_onGetLookupText = std::move(handler); }
    void SetOnGetCellText(CellTextHandler handler) { m_onGetCellText = std::move(handler); }
    // Shows every cell text anew (after what a cell-text handler answers has changed).
    void pRefreshTexts() { refreshAll(); }
    // An attribute of a row's DOM node; empty when it has none.
    static QString strNodeAttribute(const _xmlNode *node, const QString &name);

    // Column captions; the column count is theirs (at least the tree column).
    void SetColumns(const QStringList &captions);
    const QStringList &columns() const { return m_captions; }
    // Where the tree options allow editing: comments in the tree column, texts, attributes and leaf
    // elements in the value column. Off unless set.
    void SetEditable(bool editable) { m_editable = editable; }

    // Per row.
    QString strPath(const QModelIndex &index) const;
    int iKind(const QModelIndex &index) const;
    _xmlNode *oDomNode(const QModelIndex &index) const;
    QString strCellText(const QModelIndex &index, int column) const;
    QColor backColor(const QModelIndex &index) const;
    // The row of a path; invalid when none is made or there is none.
    QModelIndex indexOfPath(const QString &path);

    // Expansion, as the view shows it. Expanding makes the row's children.
    bool bExpanded(const QModelIndex &index) const;
    void SetExpanded(const QModelIndex &index, bool expanded);
    void pFullExpand();
    void pFullCollapse();
    // How many rows have been made (rows are made as their parents are expanded or asked for children).
    int iMadeRows() const;

    // The focused row and the top row of the view, restored by path after a reload.
    void SetFocusedIndex(const QModelIndex &index) { m_focusedPath = strPath(index); }
    void SetTopIndex(const QModelIndex &index) { m_topPath = strPath(index); }
    QModelIndex focusedIndex() { return indexOfPath(m_focusedPath); }
    QModelIndex topIndex() { return indexOfPath(m_topPath); }

    // Every row (all levels, children made as needed) as text: cells joined by the separator, a cell
    // holding the separator, a quote or a line break quoted; the captions first when there are any.
    QString strContentToText(QChar separator);
    // The same rows as an HTML table and as an RTF table (the clipboard's other forms).
    QString strContentToHtml();
    QByteArray baContentToRtf();

    // Reads a number as the templates write it (decimal point); false for anything else.
    static bool bReadNumber(const QString &text, double &value);
    // A "color" attribute: a colour name (also "clRed" and the like), "#rrggbb", or a number, whose bytes
    // are blue, green, red from high to low ("$0000FF" and "255" are red).
    static QColor colorFromText(const QString &text);

    // QAbstractItemModel
    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // A column's caption in the language of the page that shows the tree.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

signals:
    // A row's expansion changed in the model (the view follows).
    void expansionChanged(const QModelIndex &index, bool expanded);
    // A document was loaded and its expansion, focus and top row are set (the view applies them).
    void treeLoaded();

private:
    struct Node;

    template <class T>
    void pSetValue(T &member, const T &value)
    {
        if (member != value)
            member = value;
    }

    Node *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const Node *node, int column = 0) const;
    void ensureChildren(Node *node) const;
    void pLoadDocument(_xmlDoc *doc);
    _xmlDoc *parseText(const QString &text) const;
    QString strPresentationText(const Node *node, int column) const;
    QString strOwnText(const Node *node, int column) const;
    _xmlNode *compareNode(const QString &path) const;
    void indexComparison();
    void walk(Node *node, const std::function<void(Node *)> &visit);
    void setExpandedNode(Node *node, bool expanded);
    void refreshAll();

    std::unique_ptr<Node> m_root;
    _xmlDoc *m_doc = nullptr;
    _xmlDoc *m_compareDoc = nullptr;
    QHash<QString, _xmlNode *> m_comparePaths;
    QStringList m_captions;
    bool m_editable = false;
    QString m_focusedPath;
    QString m_topPath;
    CheckNodeHandler m_onCheckNode;
    BackColorHandler m_onGetBackColor;
    LookupTextHandler m_onGetLookupText;
    CellTextHandler m_onGetCellText;
};
