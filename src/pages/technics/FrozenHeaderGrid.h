#pragma once

#include <QObject>

class QTableView;

// Keeps the first rows and columns of a table view in place while its body scrolls: three views over the
// same model (the fixed rows, the fixed columns and their corner) lie on the view's viewport and follow its
// scrolling along their free axis. The body scrolls by pixels, so the cells that pass under the fixed parts
// are the ones scrolled away.
class FrozenHeaderGrid : public QObject
{
    Q_OBJECT
public:
    // The overlays are children of the view and named after it: "<name>_FixedRows", "<name>_FixedColumns",
    // "<name>_FixedCorner".
    explicit FrozenHeaderGrid(QTableView *view);

    // Takes the number of fixed rows and columns and the view's row heights and column widths over; call
    // after every change of the model's shape.
    void pSetFixed(int rows, int columns);
    // Merged cells, on the view and its overlays alike.
    void pClearSpans();
    void pSetSpan(int row, int column, int rows, int columns);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *newOverlay(const char *suffix);
    void pCopyLayout(QTableView *overlay) const;
    void pPlace();

    QTableView *m_view;
    QTableView *m_rows;
    QTableView *m_columns;
    QTableView *m_corner;
    int m_fixedRows = 0;
    int m_fixedColumns = 0;
    // The height the fixed rows take on the viewport.
    int m_fixedHeight = 0;
};
