#pragma once

#include "CatalogueListBase.h"

class CatalogueEntryRoot;
class TKXBPBasicObjectInstance;

// The list window of a simple catalogue (windows, sun protections): the label with the count, a tool bar
// (insert, menu, delete) and one node per entry of the catalogue's result list. Loading starts the refresh
// timer; accepting chooses the focused entry.
class CatalogueListWindow : public CatalogueListBase
{
    Q_OBJECT
public:
    CatalogueListWindow(QWidget *parent, TKXBAObject *adapter, const QString &caption);

    void pLoadFromObject() override;
    // Reads the catalogue again and rebuilds the tree (timer, after a delete).
    void pRefresh();
    TKXBPBasicObjectInstance *oFocusedEntry() const;

public slots:
    void AdvToolBarButton_InsertClick() override;
    void AdvToolBarButton_DeleteClick() override;
    void TreeViewDblClick() override;
    void accept() override;

protected:
    void pUpdateMenu() override;
    void pRefreshStep() override { pRefresh(); }

private:
    CatalogueEntryRoot *oRoot() const;
    void pAddNode(TKXBPBasicObjectInstance *entry);
};

class TFormKXBPGuiWindows : public CatalogueListWindow
{
    Q_OBJECT
public:
    TFormKXBPGuiWindows(QWidget *parent, TKXBAObject *adapter) : CatalogueListWindow(parent, adapter, QStringLiteral("Fenster")) {}
};

class TFormKXBPGuiSunProtections : public CatalogueListWindow
{
    Q_OBJECT
public:
    TFormKXBPGuiSunProtections(QWidget *parent, TKXBAObject *adapter)
        : CatalogueListWindow(parent, adapter, QStringLiteral("Sonnenschutz"))
    {
    }
};
