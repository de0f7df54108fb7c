#pragma once

#include "EconomicsNode.h"

class TQDEERenewal;

// The renewal measures and packages of a project; its children are the top-level entries in list order.
// New entries are offered to the upgrading offer of the current variant.
class TQDEERenewals : public EconomicsNode
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDEERenewals(QObject *owner = nullptr);

    QList<TQDEERenewal *> renewals() const;
    // Searches each top-level entry's tree depth-first, the entry before its members.
    TQDEERenewal *oFindByGUID(const QString &guid) const;
    // A new entry below the package, or at top level without one.
    TQDEERenewal *oAddRenewal(TQDEERenewal *parent);
    // A new entry with every published value of the source but its own ID and GUID, and copies of the
    // source's members below it.
    TQDEERenewal *oCopyRenewal(const TQDEERenewal *source, TQDEERenewal *parent);
    // Lets the user pick an entry of the renewal catalogue and copies it to top level; answers the copy,
    // nil when nothing was picked or no catalogue is at hand.
    TQDEERenewal *pImportFromCatalogue();

private:
    TQDEERenewal *oMake(TQDEERenewal *parent);
    TQDEERenewal *oCopyInto(const TQDEERenewal *source, TQDEERenewal *parent);
    void pOfferToCurrentVariant(TQDEERenewal *renewal);
};
