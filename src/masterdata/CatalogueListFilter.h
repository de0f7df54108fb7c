#pragma once

#include <QString>

// The filter state a catalogue list hands to the catalogue interface: the chosen type and catalogue (0 or
// less: none), the search text and, for renewal measures, the upgrading area (below 0: none). Lists come
// from other libraries; the interface knows them by this accessor only.
class CatalogueListFilter
{
public:
    virtual ~CatalogueListFilter() = default;
    // Materials: the type number; constructions: the iID of the chosen type object.
    virtual qint64 iFilterType() const { return 0; }
    // Materials: the catalogue number; constructions and renewals: the iID of the chosen catalogue.
    virtual qint64 iFilterCatalogue() const { return 0; }
    virtual QString strFilterText() const { return QString(); }
    virtual qint32 iFilterUpgradingArea() const { return -1; }
};
