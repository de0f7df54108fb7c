#pragma once

#include <QHash>
#include <QTreeView>

class TXMLTree;

// Shows a TXMLTree: follows the expansion, focus and top row the model keeps (and tells it the user's), paints
// the grid and the colour bands of the tree's grid mode, and copies the tree's content to the clipboard.
class XMLTreeView : public QTreeView
{
    Q_OBJECT
public:
    explicit XMLTreeView(QWidget *parent = nullptr);

    TXMLTree *tree() const { return m_tree; }
    void SetColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;
    // A column that is widened to its contents whenever a document is loaded, never below that width
    // (which it gets at once).
    void SetFittedColumn(int column, int minimumWidth);

    // Selects every row, puts the whole content on the clipboard as text (";"-separated), HTML and RTF,
    // and clears the selection again.
    void pCopyToClipboard();

protected:
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void applyModelState();
    void applyExpansion(const QModelIndex &parent);
    void fitColumns();

    TXMLTree *m_tree;
    QHash<int, Qt::Alignment> m_alignments;
    QHash<int, int> m_fittedColumns; // column -> its smallest width
    bool m_applying = false;
};
