#pragma once

#include "CatalogueListFilter.h"
#include "TQDObject.h"

#include <QPointer>

class TQDContact;

// The address book of the master database: one contact per stored record that is not marked deleted.
// Every read replaces the list; the search text counts for the next read only. The address-book window
// names the chosen contact, which every read clears again.
class TQDContacts : public TQDObject, public CatalogueListFilter
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDContacts(QObject *owner = nullptr);

    void SetaSearchText(const QString &text) { m_searchText = text; }
    QString GetaSearchText() const { return m_searchText; }
    QString strFilterText() const override { return m_searchText; }

    TQDContact *oChosenContact() const { return m_chosen; }
    void SetoChosenContact(TQDContact *contact) { m_chosen = contact; }

    // A new contact below the address book, made through the factory; unsaved (loading) and not numbered
    // yet (-1) until its window is accepted.
    TQDContact *oCreateContact();

    void pLoadFromStrings(const NameValueList &lines) override;

protected:
    void pInit() override;
    void pBeforeRead() override;
    void pAfterRead() override;

private:
    TQDContact *oMakeContact();

    QString m_searchText;
    QPointer<TQDContact> m_chosen;
};
