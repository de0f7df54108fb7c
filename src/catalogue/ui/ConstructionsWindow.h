#pragma once

#include "CatalogueFilterWindow.h"

class TKXBPConstruction;
class TKXBPConstructionCatalog;
class TKXBPConstructionType;
class TKXBPConstructions;

// The construction catalogue "Aufbauten": on the left the construction types (top-level types and the
// sub-types of the selected one), the catalogues and the search; on the right the filtered constructions.
// A filter click reloads after a short delay and focuses the construction focused before again. New
// constructions need a writable catalogue and a sub-type; "in eigene Kopieren" copies the focused one with
// its layers into the own catalogue. Accepting chooses the focused construction.
class TFormKXBPGuiConstructionsNew : public CatalogueFilterWindow
{
    Q_OBJECT
public:
    TFormKXBPGuiConstructionsNew(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    // Reads the constructions of the chosen filters and refills the tree, keeping the focused construction.
    void TimerTimer();

    TKXBPConstruction *oFocusedConstruction() const;
    TKXBPConstruction *oAcceptedConstruction() const;

public slots:
    void ListBoxTypesClick() override;
    void ListBoxSubTypesClick() override;
    void ListBoxCatalogsClick() override;
    void AdvToolBarButton_InsertClick() override;
    void TreeViewDblClick() override;
    void mnCopyToOwnClick();

protected:
    void pUpdateMenu() override;
    void pRefreshStep() override { TimerTimer(); }
    bool eventFilter(QObject *watched, QEvent *event) override;
    const QMetaObject *entryClass() const override;
    void pShowNode(QTreeWidgetItem *node, const TKXDBObject *entry) override;

private:
    TKXBPConstructions *oRoot() const;
    TKXBPConstructionCatalog *oSelectedCatalog() const;
    void pFillSubTypes();
    void pUpdateAccept();
    QTreeWidgetItem *oAddNode(TKXBPConstruction *construction);
};
