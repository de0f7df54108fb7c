#include "Zone.h"

#include <algorithm>

namespace din18599 {

int mechanicalVentilation(const Zone &zone)
{
    if (zone.has(zonekey::airConditioning) && zone.integer(zonekey::airConditioning) == 0)
        return mechanicalkind::none;
    if (!zone.ventilation().has(ventilationkey::type))
        return mechanicalkind::none;
    switch (zone.ventilation().integer(ventilationkey::type)) {
    case ventilationtype::supplyPartial:
    case ventilationtype::supply: return mechanicalkind::supply;
    case ventilationtype::exhaust: return mechanicalkind::exhaust;
    case ventilationtype::supplyExhaustPartial:
    case ventilationtype::supplyExhaust:
    case ventilationtype::other: return mechanicalkind::supplyExhaust;
    default: return mechanicalkind::none;
    }
}

bool coversPartOfFlow(const Zone &zone)
{
    const int type = zone.ventilation().integer(ventilationkey::type, -1);
    return type == ventilationtype::supplyPartial || type == ventilationtype::supplyExhaustPartial;
}

void ZoneVentilation::setExchange(double supplyFlow, double exhaustFlow, std::string zoneId)
{
    for (AirExchange &e : m_exchanges)
        if (e.zoneId == zoneId) {
            e.supplyFlow = supplyFlow;
            e.exhaustFlow = exhaustFlow;
            return;
        }
    m_exchanges.push_back({std::move(zoneId), supplyFlow, exhaustFlow});
}

void ZoneVentilation::endExchange(std::string_view zoneId)
{
    std::erase_if(m_exchanges, [zoneId](const AirExchange &e) { return e.zoneId == zoneId; });
}

Zone::Zone(std::string id, std::string name) : KernelElement(ElementKind::Zone, std::move(id), std::move(name))
{
    // The sub-objects carry identifiers derived from the zone's, so that they can be found and written
    // like any other element while they cannot clash with the bridge's identifiers.
    m_usage = createChild(ElementKind::Usage, this->id() + "#usage");
    m_ventilation = static_cast<ZoneVentilation *>(createChild(ElementKind::ZoneVentilation, this->id() + "#ventilation"));
    m_acConfiguration = createChild(ElementKind::AcConfiguration, this->id() + "#ac");
    m_ground = createChild(ElementKind::Part, this->id() + "#ground", "ground");
}

OpaqueElement *Zone::createElement(std::string id, std::string name)
{
    return dynamic_cast<OpaqueElement *>(createChild(ElementKind::OpaqueElement, std::move(id), std::move(name)));
}

OpaqueElement *Zone::createDoor(std::string id, std::string name)
{
    return dynamic_cast<OpaqueElement *>(createChild(ElementKind::Door, std::move(id), std::move(name)));
}

OpaqueElement *Zone::element(std::string_view id) const
{
    KernelElement *c = child(id);
    return c && isOpaque(c->kind()) ? static_cast<OpaqueElement *>(c) : nullptr;
}

bool Zone::removeElement(std::string_view id)
{
    return element(id) && removeChild(id);
}

std::vector<OpaqueElement *> Zone::elements() const
{
    std::vector<OpaqueElement *> result;
    for (const auto &c : children())
        if (isOpaque(c->kind()))
            result.push_back(static_cast<OpaqueElement *>(c.get()));
    return result;
}

KernelElement *Zone::createPartialUse(std::string id, std::string name, double area, std::string profileId)
{
    KernelElement *use = m_usage->createChild(ElementKind::PartialUse, std::move(id), std::move(name));
    if (use) {
        use->setNumber(partialusekey::area, area);
        use->setText(partialusekey::profile, std::move(profileId));
    }
    return use;
}

void Zone::addServingElement(const std::string &id)
{
    if (std::find(m_servingElements.begin(), m_servingElements.end(), id) == m_servingElements.end())
        m_servingElements.push_back(id);
}

void Zone::removeServingElement(std::string_view id)
{
    std::erase_if(m_servingElements, [id](const std::string &s) { return s == id; });
}

bool Zone::removeOfKind(std::string_view id, ElementKind kind)
{
    return childOfKind(id, kind) && removeChild(id);
}

bool Zone::removeUsageChild(std::string_view id, ElementKind kind)
{
    return m_usage->childOfKind(id, kind) && m_usage->removeChild(id);
}

} // namespace din18599
