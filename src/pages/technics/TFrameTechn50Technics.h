#pragma once

#include "CoverageMatrix.h"
#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

#include <QAbstractTableModel>

class QLabel;
class QTableView;
class TFrameTechn50Technics;
class TQDTechnic;

// Adapter of the technics overview: one page for the technics of every variant, rebuilt at every showing.
class TBATechn50Technics : public PageAdapterOf<TFrameTechn50Technics>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBATechn50Technics(QObject *owner = nullptr);
};

// One coverage matrix as a read-only table: texts, colours and fonts of its cells; header cells are told
// apart so that the page's delegate draws them.
class CoverageMatrixModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    static constexpr int HeaderRole = Qt::UserRole + 1;
    static constexpr int VerticalRole = Qt::UserRole + 2;

    using QAbstractTableModel::QAbstractTableModel;

    void pSetMatrix(CoverageMatrix matrix);
    const CoverageMatrix &matrix() const { return m_matrix; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    CoverageMatrix m_matrix;
};

// The technics overview: the variant's circuits against its generation units, its zones and its
// air-handling units in three read-only grids with their coverage rows. It writes nothing into the model
// and follows no change while it is shown; every showing builds the grids anew.
class TFrameTechn50Technics : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameTechn50Technics(QWidget *parent, TKXBAObject *adapter);

    // Empties the grids.
    void pPrepare() override;
    // Builds the three grids from the adapter's technics.
    void pLoadFromObject() override;
    // The page only shows: it is filled anew from the model.
    void pFollowModel() override { pLoadFromObject(); }
    void pSetStyle(quint8 styleNumber) override;

    QTableView *oGetGrid(const QString &name) const;
    const CoverageMatrix &matrix(const QString &gridName) const;

private:
    QTableView *addGrid(QWidget *tab, const char *titleName, const QString &title, const char *gridName);
    void pShowMatrix(QTableView *grid, CoverageMatrix matrix);
    static void pFitNames(QTableView *grid);
    void pApplyGridColours();

    QList<QTableView *> m_grids;
};
