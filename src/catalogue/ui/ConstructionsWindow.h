#pragma once

#include "CatalogueListBase.h"

#include <QPointer>

class QListWidget;
class TKXBPConstruction;
class TKXBPConstructionCatalog;
class TKXBPConstructionType;
class TKXBPConstructions;

// The construction catalogue "Aufbauten": on the left the construction types (top-level types and the
// sub-types of the selected one), the catalogues and the search; on the right the filtered constructions.
// A filter click reloads after a short delay and focuses the construction focused before again. New
// constructions need a writable catalogue and a sub-type; "in eigene Kopieren" copies the focused one with
// its layers into the own catalogue. Accepting chooses the focused construction.
class TFormKXBPGuiConstructionsNew : public CatalogueListBase
{
    Q_OBJECT
public:
    TFormKXBPGuiConstructionsNew(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    // Reads the constructions of the chosen filters and refills the tree, keeping the focused construction.
    void TimerTimer();

    TKXBPConstruction *oFocusedConstruction() const;
    TKXBPConstruction *oAcceptedConstruction() const { return m_accepted.data(); }

public slots:
    void ListBoxTypesClick();
    void ListBoxSubTypesClick();
    void ListBoxCatalogsClick();
    void SearchClick() override;
    void AdvToolBarButton_InsertClick() override;
    void AdvToolBarButton_DeleteClick() override;
    void TreeViewDblClick() override;
    void mnCopyToOwnClick();
    void accept() override;

protected:
    void pUpdateMenu() override;
    void pRefreshStep() override { TimerTimer(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TKXBPConstructions *oRoot() const;
    TKXBPConstructionCatalog *oSelectedCatalog() const;
    void pFillSubTypes();
    void pUpdateDelete();
    void pUpdateAccept();
    QTreeWidgetItem *oAddNode(TKXBPConstruction *construction);
    static void pShowNode(QTreeWidgetItem *node, const TKXBPConstruction *construction);

    QListWidget *m_types;
    QListWidget *m_subTypes;
    QListWidget *m_catalogs;
    QPointer<TKXBPConstruction> m_accepted;
};
