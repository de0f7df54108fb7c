#pragma once

#include <QString>

// What the master-data interface needs to know of an object it reads that is not a published value: the
// climatic zone's key, which the zone is given before it loads and does not store.
class ClimaticZoneKey
{
public:
    virtual ~ClimaticZoneKey() = default;
    // The zone's key (aZone_ID in the master data); empty when none is set.
    virtual QString strZoneKey() const = 0;
};
