#pragma once

#include "TKXBusinessObject.h"

#include <QPointer>

// The info texts of one page, one per control, kept in the language database below "InfoBox," + the page's
// name. Given its page adapter, it takes the page name from the adapter (its invokable strGetGUIName) and
// loads the page's texts; a page without a name has no info texts.
class TKXInfos : public TKXBusinessObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKXInfos(QObject *owner = nullptr);

    // The page adapter whose texts the list holds (the list's own adapter is the info box's).
    QObject *oGetPageAdapter() const { return m_adapter.data(); }
    // Stores the adapter and, when it is not nil, loads the page's info texts.
    virtual void SetoAdapter(QObject *adapter);
    // The page name the texts are kept under: the adapter's GUI name; empty without an adapter.
    QString strGetPageName() const;

protected:
    // Info texts are written one by one (TQDInfo); the list itself is never written or deleted.
    void pDBWrite(bool rewrite) override;
    void pDBDelete() override;

private:
    QPointer<QObject> m_adapter;
};
