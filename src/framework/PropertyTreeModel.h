#pragma once

#include "PropertyValueText.h"

#include <QAbstractItemModel>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class TKXBusinessObject;
class TKXDBObject;
class TKXFieldPropertyColumn;

// A row of a property table: one object (never owned; a freed object leaves an empty row), the row's
// children and the text the main column shows as its hint.
struct PropertyTreeNode
{
    QPointer<QObject> object;
    PropertyTreeNode *parent = nullptr;
    std::vector<std::unique_ptr<PropertyTreeNode>> children;
    QString hint;
    bool checked = false;

    int row() const;
    int level() const;   // 0 for a top-level row
};

// How a table's RTF looks where no view is at hand to ask: the resolution that turns column widths into
// twips, the fonts of cells and captions, the text colour and which rows are open. The grid gives its
// screen's values, reports a fixed 96 dpi so that their output never depends on the screen.
struct PropertyTableRtfStyle
{
    struct Font
    {
        QString family = QStringLiteral("Arial");
        double pointSize = 10;
        bool bold = false;
        bool italic = false;
        bool underline = false;
    };
    double dpi = 96;
    Font cellFont;
    Font captionFont;
    quint8 red = 0, green = 0, blue = 0;   // text colour
    int clientWidth = 0;                  // pixels; the one cell of a table without columns
    // The cell's font (bold rows); cellFont when not given.
    std::function<Font(const QModelIndex &)> fontOf;
    // Whether a row shows its children; top-level rows only when not given (as a table is filled).
    std::function<bool(const QModelIndex &)> isExpanded;
    // The width of a column in pixels and whether it is shown; the column's own settings when not given.
    std::function<int(int)> columnWidth;
    std::function<bool(int)> isColumnShown;
};

// The item model of a property table: the children of a container object as rows, their published
// properties in columns bound to property names, optionally grouped and filtered by class. It keeps no
// values: every cell is read from the row's object when asked, so what a view or an export shows is always
// the object's current state. The grid shows it in a tree view; reports write it as an RTF table.
class PropertyTreeModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit PropertyTreeModel(QObject *parent = nullptr);
    ~PropertyTreeModel() override;

    static constexpr int MainColumn = 0;

    // ---- settings ----
    TKXDBObject *oContainerObject() const;
    // Clears the table and fills it with the object's children (in property-window mode: one row per
    // setting column, each for the object itself); nil leaves it empty.
    void setContainerObject(TKXDBObject *object);
    // Clears the table and fills it with these objects as its top-level rows, as if they were the children of
    // a container; the objects are only read (none of them is added to or taken from a list). The table
    // must be filled again or cleared before any of them is freed.
    void setRowObjects(const QList<TKXDBObject *> &objects);
    // Fills the table again from the same container.
    void refill();

    QString aFilter4Type;          // class filter: names each enclosed in double quotes
    bool bDoGrouping = false;      // top-level rows grouped by aConstructionTypeSimple
    qint32 iChildLevels = 0;       // levels of children below each row
    bool bIsPropertyWindow = false;   // caption and value of one setting column per row
    bool bCheckObjectReadOnly = false;
    bool bMarkFistLevelObjects = false;
    bool bShowContainerObject = false;
    bool bFlatChilds = false;
    bool bCheckSupport = false;    // a check box in the main column

    // A column bound to the property names (comma list), with the caption, width and decimals.
    TKXFieldPropertyColumn *oAddColumn(const QString &caption, const QString &propertyName, int digits = 2,
                                       bool visible = true, int width = 100);
    int iColumnCount() const { return int(m_columns.size()); }
    TKXFieldPropertyColumn *oColumn(int index) const { return m_columns.value(index); }
    // A right-aligned value column of a property-window table and its rows: caption, property (none for a
    // heading), decimals and width.
    void pAddPropertyRow(const QString &caption, const QString &propertyName, int digits, int width);

    // ---- rows and cells ----
    PropertyTreeNode *nodeOf(const QModelIndex &index) const;
    QModelIndex indexOf(const PropertyTreeNode *node, int column) const;
    QObject *oObjectAt(const QModelIndex &index) const;
    QString strCellText(const QModelIndex &index) const;
    // The column whose settings a cell follows (in property-window mode the row's column), and the object
    // and property an editor of the cell writes: the row's object, or its only child when the object has no
    // such property. False when there is none.
    TKXFieldPropertyColumn *oSettingsColumn(const QModelIndex &index) const;
    bool bEditTarget(const QModelIndex &index, QObject *&object, QString &propertyName) const;
    // Whether the row's object is marked read-only and the table honours the mark.
    bool bIsReadOnlyRow(const QModelIndex &index) const;
    bool bIsBold(const QModelIndex &index) const;
    PropertyEnumTexts &enumTexts() const { return m_enumTexts; }
    // Repaints one row.
    void rowChanged(const QModelIndex &index);

    // The shown content as an RTF table.
    QString strContentToRTF(const PropertyTableRtfStyle &style = {}) const;

    // What a view adds to the cells (colours, fonts) and whether it offers an editor for a cell.
    std::function<QVariant(const QModelIndex &, int role)> viewData;
    std::function<bool(const QModelIndex &)> canEdit;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // Around a change of the columns or of the check boxes.
    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }

signals:
    // A row's check box changed.
    void checkChanged(QObject *object, bool checked);

private:
    QVariant cellData(const QModelIndex &index, int role) const;
    void addChildren(PropertyTreeNode *row, TKXDBObject *object, const QList<TKXDBObject *> &children, int depth);
    PropertyTreeNode *addRow(PropertyTreeNode *parent, QObject *object);
    void deleteRow(PropertyTreeNode *row);
    void freeGroups();
    QString strGroupText(QObject *child) const;
    // The object whose property a cell of the column shows: the object itself, its page adapter for a
    // column that asks for it, or the object's only child.
    const QObject *sourceFor(const QObject *object, const QString &name, const TKXFieldPropertyColumn *column) const;
    QString strValueText(const QObject *object, const QString &name, const TKXFieldPropertyColumn *column) const;
    QString strColumnText(const QObject *object, const TKXFieldPropertyColumn *column) const;

    std::unique_ptr<PropertyTreeNode> m_root;
    QPointer<TKXDBObject> m_container;
    QList<TKXDBObject *> m_rowObjects;   // rows without a container
    QList<TKXFieldPropertyColumn *> m_columns;
    QList<TKXBusinessObject *> m_groupObjects;   // owned: the group rows' objects
    QStringList m_classFilter;                   // while filling
    mutable PropertyEnumTexts m_enumTexts;
};
