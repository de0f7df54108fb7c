#include "KernelResultReader.h"

#include "BuildingModel.h"
#include "ProjectCalculation.h"
#include "Serialiser.h"
#include "TKernelBuilding.h"
#include "TKernelZone.h"
#include "TQDBuilding.h"
#include "TQDBuildingContainer.h"
#include "TQDZone.h"
#include "Zone.h"

namespace {

const din18599::Zone *kernelZoneOf(const TQDZone *zone)
{
    const auto *transfer = zone ? dynamic_cast<const TKernelZone *>(zone->oGetKernelObject()) : nullptr;
    return transfer ? transfer->oGetKernelZone() : nullptr;
}

} // namespace

QString KernelResultReader::strBuildingXml(const TQDBuildingContainer *building)
{
    if (!building)
        return QString();
    if (const ProjectCalculation *calculation = ProjectCalculation::of(building))
        if (!calculation->bHasValidResults(building->oGetBuilding()))
            return QString();
    const auto *transfer = dynamic_cast<const TKernelBuilding *>(building->oGetKernelObject());
    const din18599::BuildingModel *model = transfer ? transfer->oGetModel() : nullptr;
    return model ? strXmlText(din18599::Serialiser().toXml(*model)) : QString();
}

QString KernelResultReader::strZoneXml(const TQDZone *zone, ZoneText text)
{
    const din18599::Zone *kernel = kernelZoneOf(zone);
    if (!kernel)
        return QString();
    const din18599::Serialiser serialiser;
    switch (text) {
    case ZoneText::Element: return strXmlText(serialiser.toXml(*kernel));
    case ZoneText::Balances: return strXmlText(serialiser.zoneBalancesXml(*kernel));
    case ZoneText::AirHandling: return strXmlText(serialiser.zoneAirHandlingXml(*kernel));
    }
    return QString();
}

QString KernelResultReader::strZoneChildXml(const TQDZone *zone, int index)
{
    const din18599::Zone *kernel = kernelZoneOf(zone);
    if (!kernel || index < 0 || std::size_t(index) >= kernel->children().size())
        return QString();
    return strXmlText(din18599::Serialiser().toXml(*kernel->children()[std::size_t(index)]));
}

QString KernelResultReader::strLightingDomainXml(const TQDZone *zone, int index)
{
    const din18599::Zone *kernel = kernelZoneOf(zone);
    if (!kernel || index < 0)
        return QString();
    int found = 0;
    for (const auto &child : kernel->children())
        if (child->kind() == din18599::ElementKind::LightingDomain && found++ == index)
            return strXmlText(din18599::Serialiser().toXml(*child));
    return QString();
}

QString KernelResultReader::strXmlText(const std::string &xml)
{
    QString text = QString::fromStdString(xml);
    // The serialiser writes no byte-order mark; one that is there is not part of the text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
