#pragma once

#include "PageFrame.h"

#include <QStringList>

#include <functional>

class QComboBox;
class QTableWidget;
class QVBoxLayout;
class TKXEnumObject;

// Base of every page in the page area, the docks and the start page. The page's controls go into its
// client panel AdvPanelMain. While bSuppressEvents is set (loading, destruction) the page's change and exit
// handlers must do nothing; every handler begins by checking it.
class TFramesNorDesktop : public PageFrame
{
    Q_OBJECT
public:
    // Whether the page scrolls where the page area is smaller than its controls need, or lays itself out
    // for whatever room it gets.
    enum class Room { Scrolls, Adapts };
    TFramesNorDesktop(QWidget *parent, TKXBAObject *adapter, Room room = Room::Scrolls);
    ~TFramesNorDesktop() override;

    bool bSuppressEvents = false;

    void pSetStyle(quint8 styleNumber) override;
    quint8 iGetStyle() const { return m_style; }
    // Every grid with a row filler (PageHelpers::pSetRowFiller) rewrites its rows from their objects.
    void pFollowModel() override;

    // The nearest enclosing page; nil when there is none.
    TFramesNorDesktop *oGetParentDesktop() const;
    QWidget *oGetPanelMain() const { return m_panelMain; }
    QVBoxLayout *oGetPanelLayout() const { return m_panelLayout; }

    void pFillComboFromEnum(QComboBox *combo, const TKXEnumObject *enumObject);
    void pFillComboFromList(QComboBox *combo, const QStringList &texts, const QList<QObject *> &objects = {});
    void pSelectComboText(QComboBox *combo, const QString &text);
    void pAdjustComboDropWidth(QComboBox *combo);
    // Runs handler when the user picks an entry of combo; filling or selecting by code says nothing, and
    // nothing runs while bSuppressEvents is set.
    void pOnUserChoice(QComboBox *combo, std::function<void()> handler);
    void pSetGridColumns(QTableWidget *grid, const QStringList &list);
    virtual void pAddGridObject(QTableWidget *grid, TKXObject *object);
    TKXObject *oGetGridObject(const QTableWidget *grid, int row = -1) const;
    // Rows' objects stop telling the page's adapter about changes, then the grid is emptied.
    void pClearGridObjects(QTableWidget *grid);

protected:
    // Run first when the page goes, so no handler runs while its controls are destroyed.
    virtual void pBeforeDestroy() { bSuppressEvents = true; }

private:
    QWidget *m_panelMain;
    QVBoxLayout *m_panelLayout;
    quint8 m_style = 0;
};
