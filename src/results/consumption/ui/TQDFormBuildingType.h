#pragma once

#include "TFormsModToolbox.h"
#include "TQDConsumptionArea.h"

#include <QPointer>

class QTableWidget;

// The window "Gebäudetypen" in which the user picks the building type of an area: listed by their number in
// the building-category catalogue (numbers from 100 on, with the area ratios) or by category (numbers up to
// 100, with the comparison values).
class TQDFormBuildingType : public TFormsModToolbox
{
    Q_OBJECT
public:
    TQDFormBuildingType(QWidget *parent, TKXBAObject *adapter = nullptr);

    // Lists by category; called before the list is set.
    void pSetByCategory(bool byCategory) { m_byCategory = byCategory; }
    bool bByCategory() const { return m_byCategory; }
    // Keeps the list (not owned), fills the grid and styles it.
    void pSetBuildingTypes(TQDBuldingTypeBWZKs *types);
    // The type of the current row; none when the mode lists no row.
    TQDBuldingTypeBWZK *oGetSelected() const { return m_selected.data(); }
    QTableWidget *oGetGrid() const { return m_grid; }

    // Whether the mode lists a type of this number.
    static bool bListed(bool byCategory, int bwzk);

private:
    void pFillGrid();
    void OnGridClick();

    QTableWidget *m_grid;
    QPointer<TQDBuldingTypeBWZKs> m_types;
    QPointer<TQDBuldingTypeBWZK> m_selected;
    bool m_byCategory = false;
    int m_lastBWZK = 0;
    int m_counter = 0;
};
