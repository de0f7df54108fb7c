#pragma once

#include "CatalogueListBase.h"
#include "TKXBAFormObject.h"

#include <QPointer>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TQDContact;
class TQDContacts;

// The address book "Adressen": one node per contact (name; title and names; address), the search, new and
// deleted contacts, each contact edited in its own window. Accepting chooses the focused contact.
class TFormContacts : public CatalogueListBase
{
    Q_OBJECT
public:
    TFormContacts(QWidget *parent, TKXBAObject *adapter);

    // Reads the address book again and rebuilds the tree; the chosen contact is cleared.
    void pLoadFromObject() override;
    TQDContact *oFocusedContact() const;

    // The texts of the second and third column.
    static QString strNamesText(const TQDContact *contact);
    static QString strAddressText(const TQDContact *contact);

public slots:
    void SearchClick() override;
    void NewClick();
    void DeleteClick();
    void TreeViewDblClick() override;
    void accept() override;
    void AdvToolBarButton_InsertClick() override { NewClick(); }
    void AdvToolBarButton_DeleteClick() override { DeleteClick(); }

protected:
    void pUpdateMenu() override;

private:
    TQDContacts *oBook() const;
    void pShowNode(QTreeWidgetItem *node, const TQDContact *contact);

    // The contact made last in this window, by GUID: every read makes new objects.
    QString m_createdGUID;
};

// Adapter of the address book: shows its window modally, made on first showing.
class TBAContacts : public TKXBAFormObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAContacts(QObject *owner = nullptr);

protected:
    void pInit() override;
};
