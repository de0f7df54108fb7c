#pragma once

#include "PageBinder.h"
#include "TFormsModToolbox.h"

class QPlainTextEdit;
class QToolButton;
class TQDContact;

// The address-book dialog "Adresse": edits a contact of the master data. Only a plain contact is edited;
// for the project's own contacts (architect, owner, processor) it shows nothing and writes nothing.
class TFormContact : public TFormsModToolbox
{
    Q_OBJECT
public:
    TFormContact(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pCommit() override;

    // The contact edited now; nil for any other object.
    TQDContact *oGetContact() const;

public slots:
    // Moves the focus on, so that the edit being left writes its value.
    void AdvToolBarButton_PostClick();
    // Accept: the edits are posted, the contact is saved, the dialog closes with OK.
    void accept() override;

private:
    bool m_suppress = false;
    PageBinder m_binder;
    QPlainTextEdit *m_description;
    QToolButton *m_post;
    QString m_shownDescription;
};
