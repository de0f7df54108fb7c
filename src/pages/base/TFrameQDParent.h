#pragma once

#include "TFramesNorDesktop.h"

class QAction;
class QMenu;
class QScrollArea;
class QTabWidget;
class TBAQDBasicFrameObject;

// The tabbed page: the pager AdvOfficePage_Main with its first tab AdvOfficePageFirstPage, whose scroll box
// ScrollBoxFirstTab holds the controls of the first tab.
class TFramesNorFrameDesktopPageControl : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFramesNorFrameDesktopPageControl(QWidget *parent, TKXBAObject *adapter);

    QTabWidget *oGetPager() const { return m_pager; }
    QWidget *oGetFirstTab() const { return m_firstTab; }
    QScrollArea *oGetFirstScrollBox() const { return m_scrollBox; }
    // The widget inside the first tab's scroll box that the page's controls go into.
    QWidget *oGetFirstTabContent() const { return m_firstContent; }

    // A popup menu with one item per action of the page whose category (the action's "category"
    // property) is exactly the text, in the order the actions were added.
    QMenu *oCreateActionMenu(const QString &category);
    void pSetControlsVisible(const QList<QWidget *> &controls, bool visible);

private:
    QTabWidget *m_pager;
    QWidget *m_firstTab;
    QScrollArea *m_scrollBox;
    QWidget *m_firstContent;
};

// Base of the input pages. Its adapter is a TBAQDBasicFrameObject: whichever named control of the page
// gets the focus, its info text is shown; the page's general text ("NoComponent") when it is prepared.
class TFrameQDParent : public TFramesNorFrameDesktopPageControl
{
    Q_OBJECT
public:
    TFrameQDParent(QWidget *parent, TKXBAObject *adapter);
    ~TFrameQDParent() override;

    TBAQDBasicFrameObject *oGetInfoAdapter() const;

    // The info text of the sender's component name.
    virtual void pShowInfo(QObject *sender);
    // Empties the info box.
    virtual void pClearInfo();

    void pPrepare() override;
    void pLeave() override;

    void pApplyGridStyle(QTableWidget *grid);

private:
    void focusEntered(QWidget *now);
};
