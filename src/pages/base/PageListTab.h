#pragma once

#include <QString>

#include <functional>

class QAction;
class QTabWidget;
class QTableWidget;
class QWidget;
class TFramesNorFrameDesktopPageControl;

// The names of a list tab. Its actions are "Action_<category>Insert", "…Post" and "…Delete", shown by the
// buttons "AdvToolBarButton_Insert<category>", "…Post…" and "…Delete…" of the tool bar
// "AdvToolBar_<category>"; the grid is "AdvStringGrid_<category>" in a group box of the caption, the
// details' pager "AdvOfficePager_<category>".
struct PageListTabNames
{
    QString category;
    QString menuButton;
    QString menu;
    QString caption;
};

// A tab of a page that lists objects of one kind. Its commands "Neu", "Speichern" and "Löschen" are actions
// of the page in the tab's category (so the menu of the tab's menu button lists them); the grid selects one
// row at a time and shows the object of a row the user moves to; below it the pager takes the details of
// the selected object. "Speichern" and "Löschen" are closed until the page opens them.
struct PageListTab
{
    QAction *insert = nullptr;
    QAction *post = nullptr;
    QAction *remove = nullptr;
    QTableWidget *grid = nullptr;
    QTabWidget *details = nullptr;
    // "Löschen" stays open while the selected object is being edited (a tab where deleting ends the edit).
    bool deleteWhileEditing = false;

    // Editing opens "Speichern" and closes "Neu"; its end reverses that. "Löschen" is open while the grid
    // has a row, and not during editing unless the tab deletes while editing.
    void pSetEditing(bool editing) const;
};

// Builds the list tab into the tab (which must already belong to the page, so that the page finds the
// controls by name): the tool bar, the grid and the details' pager, one under the other. showSelected runs
// when the user moves to another row, never while the page suppresses its events.
PageListTab oBuildListTab(TFramesNorFrameDesktopPageControl *page, QWidget *tab, const PageListTabNames &names,
                          std::function<void()> showSelected);

// Runs onExit whenever the user leaves the field, not when a popup of the field takes the focus (the
// details' exit handlers). The watch goes with the field.
void pOnFieldExit(QWidget *field, std::function<void()> onExit);
// Ends the exit watches of every field inside the page. A page that goes calls it before its fields are
// destroyed: the field with the focus loses it then, when the page's own parts (which the handlers use)
// are gone already.
void pStopFieldExits(QWidget *page);
