#pragma once

#include "CatalogueListBase.h"

#include <QPointer>

class CatalogueListRoot;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;

// A catalogue list window with filters (materials, constructions): on the left the types (top-level types
// and the sub-types of the selected one), the catalogues and the search; on the right the caption with the
// count, the tool bar, the entry menu and the flat tree of the filtered entries. The search narrows one read.
// Deleting needs a focused writable entry in a writable catalogue; accepting chooses the focused entry, read
// whole.
class CatalogueFilterWindow : public CatalogueListBase
{
    Q_OBJECT
public:
    TKXDBObject *oAcceptedEntry() const;

public slots:
    virtual void ListBoxTypesClick() {}
    virtual void ListBoxSubTypesClick() {}
    virtual void ListBoxCatalogsClick() {}
    void SearchClick() override;
    void AdvToolBarButton_DeleteClick() override;
    void accept() override;

protected:
    CatalogueFilterWindow(QWidget *parent, TKXBAObject *adapter);

    // The filter column: the caption over the two type lists, "Katalog" over the catalogue list, the search.
    void pAddFilters(QHBoxLayout *columns, const QString &typesCaption);
    // The entry column: the caption with the count, the entry menu, the tool bar and the tree with the given
    // headers (none: one column without header); then the refresh timer.
    void pAddEntries(QHBoxLayout *columns, const QString &caption, const QString &menuName, const KXPopupMenu &items,
                     const QString &toolBarName, const QString &treeName, const QStringList &headers, int stretch);

    CatalogueListRoot *oListRoot() const;
    // The object a line of a filter list stands for; nil for none.
    static QObject *oLineObject(const QListWidgetItem *line);
    QObject *oSelectedCatalogObject() const { return oLineObject(currentLine(m_catalogs)); }
    // One line per child of the parent, carrying it. With keepSelection the line of the number selected before
    // is selected again.
    static void pFillList(QListWidget *list, const TKXDBObject *parent, bool keepSelection);

    // The entries the tree shows (the others of a result list are skipped) and how a node shows one.
    virtual const QMetaObject *entryClass() const = 0;
    virtual void pShowNode(QTreeWidgetItem *node, const TKXDBObject *entry) = 0;
    // The GUID of the focused entry; empty for none.
    QString strFocusedGUID() const;
    // Empties the tree and fills it with one node per entry of rows; focuses the entry of the GUID, else the
    // first, and updates the delete button. The accept button waits for the next focus change.
    void pRefillTree(const QList<TKXDBObject *> &rows, const QString &focusGUID);
    bool bCanDelete() const;
    void pUpdateDelete();

    QListWidget *m_types = nullptr;
    QListWidget *m_subTypes = nullptr;
    QListWidget *m_catalogs = nullptr;

private:
    static QListWidgetItem *currentLine(const QListWidget *list);

    QPointer<TKXDBObject> m_accepted;
};
