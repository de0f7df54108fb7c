#pragma once

#include "TFramesNorDesktop.h"
#include "TKXBAFrameObject.h"

#include <QHash>
#include <QPointer>

class ClassRegistry;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TKXDBObject;
class TQDProject;

// The page of the projects stored in the master database: one row per record with its address, the day
// it was last changed and its two energy values. Rows sort by the four text columns; a record is opened
// into the main window or deleted from the database.
class TFrameQDProjects : public TFramesNorDesktop
{
    Q_OBJECT
public:
    enum Column { Name, Street, PostCode, City, DateLastChanged, PrimaryEnergy, FinalEnergy, ColumnCount };

    TFrameQDProjects(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;

    int iSortColumn() const { return m_sortColumn; }
    Qt::SortOrder eSortDirection() const { return m_sortOrder; }
    // The record of a row; nil for none.
    TQDProject *oRecordOf(const QTreeWidgetItem *item) const;

    // Handlers of the tree, its menu and the search.
    void VirtualStringTreeProjectsHeaderClick(int column, Qt::MouseButton button = Qt::LeftButton);
    void VirtualStringTreeProjectsDblClick();
    void Delete1Click();
    void SearchClick();

private:
    void pAddRecords(QTreeWidgetItem *parent, TKXDBObject *object);
    void pSort();

    QTreeWidget *m_tree = nullptr;
    QMenu *m_menu = nullptr;
    QLineEdit *m_search = nullptr;
    QPushButton *m_searchButton = nullptr;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    int m_loaded = 0;
    // The record of each row; a record the list freed in a read of its own reads as none.
    QHash<const QTreeWidgetItem *, QPointer<TQDProject>> m_records;
};

// Adapter of the project list: shows the list on its page inside its parent control.
class TBAProjects : public TKXBAFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAProjects(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameQDProjects"); }

protected:
    void pInit() override;
};

// The adapter the catalogue factory makes for the project list.
void registerProjectListAdapter(ClassRegistry &registry);
