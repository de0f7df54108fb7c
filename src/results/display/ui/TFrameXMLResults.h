#pragma once

#include "TFramesNorDesktop.h"

class QComboBox;
class QToolButton;
class TXMLTree;
class XMLTreeView;

// Embedded page of a result view: the XML result tree under a header with the selections of the shown
// case ("Bereich wählen:"), its view and the reference ("Bezug:"), and buttons that copy the tree to the
// clipboard and save it as a text file. The page that embeds it fills the lists and the tree.
class TFrameXMLResults : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameXMLResults(QWidget *parent, TKXBAObject *adapter);

    XMLTreeView *oGetTreeView() const { return m_view; }
    TXMLTree *oGetTree() const;
    QComboBox *oGetComboCase() const { return m_case; }
    QComboBox *oGetComboView() const { return m_view2; }
    QComboBox *oGetComboReference() const { return m_reference; }

    void pCopyToClipboard();
    // Asks for a file (proposed: case "_" view ".txt") and writes the whole tree into it, cells separated
    // by tabs. False when cancelled; a file that cannot be written is reported.
    bool pSaveToFile();

private:
    XMLTreeView *m_view;
    QComboBox *m_case;
    QComboBox *m_view2;
    QComboBox *m_reference;
    QToolButton *m_copy;
    QToolButton *m_save;
};
