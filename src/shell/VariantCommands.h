#pragma once

#include <QObject>

class QAction;
class QWidget;
class TQDObjectFactory;

// The main window's variant commands: new, rename, delete and the main variant. The open project and the
// menu items are read when a command runs, from the window's own members, so that this object lives as
// long as the window and never holds a closed project.
class VariantCommands : public QObject
{
    Q_OBJECT
public:
    // deleteItem and mainItem: the window's "Löschen" and "Hauptvariante" items, made with its layout.
    VariantCommands(TQDObjectFactory *const &factory, QAction *const &deleteItem, QAction *const &mainItem,
                    QWidget *window);

    void pNew();
    void pRename();
    void pDelete();
    void pSetMain();
    // "Löschen" is offered while the project has more than one variant.
    void pUpdateDeleteItem();

signals:
    // A variant was made or deleted: the window shows the state of the current one.
    void currentVariantChanged();

private:
    // The window is not drawn while the variants' pages are rebuilt.
    void pLockUpdate(bool lock);

    TQDObjectFactory *const &m_factory;
    QAction *const &m_deleteItem;
    QAction *const &m_mainItem;
    QWidget *m_window;
};
