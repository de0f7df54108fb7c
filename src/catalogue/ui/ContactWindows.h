#pragma once

#include "TFormsModToolbox.h"
#include "TKXBAFormObject.h"

#include <QPointer>

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TQDContact;
class TQDContacts;

// The address book "Adressen": one node per contact (name; title and names; address), the search, new and
// deleted contacts, each contact edited in its own window. Accepting chooses the focused contact.
class TFormContacts : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormContacts(QWidget *parent, TKXBAObject *adapter);

    // Reads the address book again and rebuilds the tree; the chosen contact is cleared.
    void pLoadFromObject() override;
    TQDContact *oFocusedContact() const;
    QTreeWidget *tree() const { return m_tree; }
    QMenu *entryMenu() const { return m_menu; }

    // The texts of the second and third column.
    static QString strNamesText(const TQDContact *contact);
    static QString strAddressText(const TQDContact *contact);

public slots:
    void SearchClick();
    void NewClick();
    void DeleteClick();
    void TreeViewDblClick();
    void accept() override;

private:
    TQDContacts *oBook() const;
    void pUpdateMenu();
    void pShowNode(QTreeWidgetItem *node, const TQDContact *contact);

    QLineEdit *m_search;
    QTreeWidget *m_tree;
    QMenu *m_menu;
    QAction *m_delete;
    QList<QPointer<TQDContact>> m_contacts;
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
