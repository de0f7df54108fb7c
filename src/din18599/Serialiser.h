#pragma once

#include <filesystem>
#include <string>

namespace din18599 {

class KernelElement;
class Zone;

// Writes a building model (or any element of it) with its results as XML in the documented schema
// (namespace kXmlNamespace), or wrapped in a SOAP envelope.
class Serialiser
{
public:
    static constexpr const char *kXmlNamespace = "urn:kaltrex:din18599:model:1";

    bool writeXml(const std::filesystem::path &file, const KernelElement &element) const;
    bool writeSoap(const std::filesystem::path &file, const KernelElement &element) const;
    std::string toXml(const KernelElement &element) const;
    // A zone's part-2 results (heating and cooling balances with the transmission) and its part-3 results
    // (air handling) on their own; empty before a run and, for the air handling, without such results.
    std::string zoneBalancesXml(const Zone &zone) const;
    std::string zoneAirHandlingXml(const Zone &zone) const;
};

} // namespace din18599
