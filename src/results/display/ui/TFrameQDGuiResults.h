#pragma once

#include "PageAdapterOf.h"
#include "TFramesNorDesktop.h"

class QTabWidget;
class XMLTreeView;
class TFrameQDGuiResults;

// Adapter of the building's result overview. Its page has no name of its own for the info texts.
class TBAQDResults : public PageAdapterOf<TFrameQDGuiResults>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAQDResults(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QString(); }
};

// The result overview of the building after DIN V 18599: one tab with the tree of the template
// "18599_ResultOverview_building", copied to the clipboard or saved as a tab-separated file.
class TFrameQDGuiResults : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameQDGuiResults(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;

    XMLTreeView *oGetTreeView() const { return m_view; }
    void pCopyToClipboard();
    // "Ergebnisübersicht speichern": false when cancelled.
    bool pSaveToFile();

private:
    QTabWidget *m_tabs;
    XMLTreeView *m_view;
};
