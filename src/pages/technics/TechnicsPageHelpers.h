#pragma once

// What every page of the technical systems does alike: standard values beside their edits, enumeration
// lists of chosen entries, a list of child objects with its details and commands, pages hosted in a tab of
// another page, the ambient-temperature rule and the info text of the control entered.

#include "PageHelpers.h"
#include "TKXEnergySources.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>

class QAction;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QTableWidget;
class QWidget;
class TFramesNorDesktop;
class TKXBAObject;
class TKXBusinessObject;
class TKXDBObject;
class TKXEnergySource;
class TKXEnumObject;
class TKXObject;

namespace TechnicsPages {

// The pages of the technical systems build their lines with the helpers every page uses.
using namespace PageHelpers;

// A standard value beside its edits: while the box is ticked the object uses its standard value, so the
// edits are closed; a kind box (byKind) opens its edits while it is ticked instead.
struct StandardPair
{
    const char *box;
    std::initializer_list<const char *> edits;
    bool byKind = false;
};

// Keeps the edits of the page's pairs open or closed by their boxes: apply() after every load, and on its
// own with every click of a box.
class StandardPairs : public QObject
{
public:
    template <std::size_t N>
    StandardPairs(QWidget *root, const StandardPair (&pairs)[N]) : StandardPairs(root, std::span<const StandardPair>(pairs, N))
    {
    }
    StandardPairs(QWidget *root, std::span<const StandardPair> pairs);

    void apply() const;

private:
    QWidget *m_root;
    std::span<const StandardPair> m_pairs;
};

// The enumeration's entries of the given ordinals in the given order (ordinals it lacks are skipped), each
// carrying its ordinal; nothing selected.
void pFillEnumCombo(QComboBox *combo, const TKXEnumObject *enumObject, const QList<int> &ordinals);
// Every entry of the enumeration but the given ordinals, in the enumeration's order.
void pFillEnumComboExcept(QComboBox *combo, const TKXEnumObject *enumObject, const QList<int> &removed);
// The owner's own enumeration object of the class (the model objects keep theirs as QObject children, apart
// from their children in the project tree); nil without one.
const TKXEnumObject *oOwnedEnumeration(const QObject *owner, const char *className);
// Selects the entry of the ordinal; none when the list does not offer it.
void pSelectOrdinal(QComboBox *combo, int ordinal);

// The objects as list entries (text: the name, data: the object); nothing selected.
void pFillObjectCombo(QComboBox *combo, const QList<TKXObject *> &objects);
// Selects the entry of the object; none for nil or an object the list does not offer.
void pSelectComboObject(QComboBox *combo, const QObject *object);
QObject *oComboObject(const QComboBox *combo);

// A page's list of child objects with its details: the grid shows the object in column 0 and its name in
// column 1 (further columns from the page), "Neu" adds a child through the list, "Löschen" deletes the
// selected one after the model's question, and editing a detail switches the commands: a change opens
// "Speichern" and closes "Neu" and "Löschen", leaving the field reverses that.
class ListDetailController : public QObject
{
public:
    struct Parts
    {
        QTableWidget *grid = nullptr;
        QAction *insert = nullptr;
        QAction *post = nullptr;
        QAction *remove = nullptr;
    };

    // columns: the grid's column list (count, then caption=width lines).
    ListDetailController(TFramesNorDesktop *page, const Parts &parts, const QStringList &columns);

    // The row of a child beyond columns 0 and 1; the object is the child.
    std::function<void(int row, TKXObject *child)> fillRow;
    // Which children are rows (all when unset).
    std::function<bool(TKXDBObject *child)> accepts;
    // Shows the selected row's details (the row-click step), also run after loading, adding and deleting.
    std::function<void()> showSelected;
    // At most this many rows: "Neu" closes at the limit (no limit: -1).
    int limit = -1;
    // "Neu" stays closed while no list is loaded (the list belongs to an object selected elsewhere).
    bool insertNeedsList = false;
    // A further condition of "Neu" (none when unset).
    std::function<bool()> insertAllowed;
    // The column list the next pLoad applies.
    void pSetColumns(const QStringList &columns) { m_columns = columns; }

    // Fills the grid from the list's children (no list: the header alone); the commands as after editing.
    void pLoad(TKXDBObject *list);
    TKXDBObject *oGetList() const { return m_list.data(); }
    // The object of the selected row; nil for none.
    TKXObject *oSelected() const;
    int iRowOf(const TKXObject *child) const;
    void pSelectRow(int row);
    int iRowCount() const;
    // Rewrites the row of the child (name and the page's columns).
    void pUpdateRow(const TKXObject *child);

    // The list adds a child as its last; it gets a row, which becomes selected. Nil when none came.
    TKXDBObject *oInsert();
    // Deletes the selected child after the model's question; false when declined or nothing is selected.
    bool bDeleteSelected();

    void pSetEditing(bool editing);
    // A change of the field (typed or chosen, never while loading) starts editing; leaving it ends editing.
    void pWatchDetail(QWidget *field);

private:
    void pAddRow(TKXObject *child);
    void pRunShowSelected();

    TFramesNorDesktop *m_page;
    Parts m_parts;
    QStringList m_columns;
    QPointer<TKXDBObject> m_list;
};

// The adapter's page goes into its parent control (a tab of another page): a page elsewhere is hidden and
// moved, and the page is laid out there. Called when the adapter is given a new parent control, and once
// more after the first showing made the page; nothing while it has no page.
void pHostPageInParent(TKXBAObject *adapter);

// The ambient temperature of a generator, storage, pipe or heat pump: type 0 shows 20 °C and type 1 13 °C
// in the closed annual field (display only); type 2 shows the page's zone control; type 3 the stored
// annual temperature, open for editing.
void pApplyAmbientRule(int ambientType, QLineEdit *annual, QWidget *zoneControl, qint64 storedRaw, int decimals);

// Whichever named control of the page the user enters, its adapter shows that control's info text. The
// page disconnects the answer when it goes.
QMetaObject::Connection pShowInfoOnEnter(TFramesNorDesktop *page);

// A check list of model objects that stands for a text of their GUIDs: the objects as items (text: the
// name, data: the object), none checked.
void pFillObjectCheckList(QListWidget *list, const QList<TKXObject *> &objects);
// Checks exactly the items whose object has one of the GUIDs; a GUID of no item checks nothing.
void pCheckObjectGuids(QListWidget *list, const QStringList &guids);
// The GUIDs of the checked items' objects as comma text, in item order; empty when none is checked.
QString strCheckedObjectGuids(const QListWidget *list);

// The menu's items become one per energy source of the list (entries without a source are skipped): caption
// its name, data its GUID; a click runs the handler with the item. Nothing without a menu or a handler.
void pFillEnergySourceMenu(QMenu *menu, const TKXEnergySources::EntryList &list, const std::function<void(QAction *)> &handler);
// The pager styles by number, as the tabbed pages name them; empty for an unknown number.
QString strPagerStyle(quint8 style);
// Every zone of the building the object belongs to, unconditioned ones too; empty without a building.
QList<TKXObject *> oBuildingZones(const TKXObject *object);

// Every zone of the current building of the object's project as list entries (text: the name, data: the
// zone), the first selected; an empty list without an object of an open project.
void pFillZoneComboOf(QComboBox *combo, const TKXBusinessObject *object);

// The project's copy of the master-data energy source an item of the menu "Energieträger aus Datenbank"
// stands for (made on first use), in the object's project; nil without an item, object or project.
TKXEnergySource *oProjectCopyOfItem(const QAction *item, const TKXObject *object);

} // namespace TechnicsPages
