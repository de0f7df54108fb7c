#pragma once

#include <QObject>

class QPoint;
class QWidget;
class TmSysTas;
class TQDObjectFactory;

// The main window's support tools: the context help of "Kontext" and the object model viewer of "Allgemein" >
// "Support". The open project and the key navigation are read when a command runs, from the window's own
// members, so that this object lives as long as the window and never holds a closed project.
class SupportToolCommands : public QObject
{
    Q_OBJECT
public:
    // pageArea: the window's page area, where a click finds the page it asks about.
    SupportToolCommands(TQDObjectFactory *const &factory, TmSysTas *const &keys, QWidget *pageArea, QWidget *window);

    // "Kontext": the help cursor until the next left click, whose point on the shown page gets the page
    // control's info text; nothing without a project.
    void pStartContextHelp();
    void pShowContextInfoAt(const QPoint &globalPosition);
    // "ObjectModelViewer": the viewer on the current building, its results and the variants, in turn.
    void pShowObjectModelViewer();

private:
    TQDObjectFactory *const &m_factory;
    TmSysTas *const &m_keys;
    QWidget *m_pageArea;
    QWidget *m_window;
};
