#include "TechnicHelperRules.h"

#include "TQDTechnicHelperGUHeatingDHW.h"

namespace TechnicHelperRules {

QList<int> generatorTypesFor(int installationType)
{
    switch (installationType) {
    case 0:
    case 1:
    case 2:
        return {0, 1, 11, 2, 3, 5, 4, 10};
    case 3:
        return {8, 6, 7, 9};
    default:
        return {};
    }
}

QList<int> additionalGeneratorTypesOf(const TQDTechnicHelperGUHeatingDHW &installation)
{
    return installation.bCanHaveAdditionalGenerator() ? QList<int>{0, 1} : QList<int>{};
}

HeatingDHWView viewOf(const TQDTechnicHelperGUHeatingDHW &installation)
{
    HeatingDHWView view;
    view.decentralDHW = installation.bHasDecentralDHWDistribution();
    view.distributionTab = installation.bHasDistribution() || view.decentralDHW;
    view.additionalGroup = installation.bCanHaveAdditionalGenerator();
    view.dhwDistribution = installation.bHasDHWDistribution() || view.decentralDHW;
    view.heatingDistribution = installation.bHasHeatingDistribution() && !view.decentralDHW;
    view.dhwShare = installation.bHasDHWEmission();
    view.heatingShare = installation.bHasHeatingEmission();
    view.emissionControl = !installation.bIsGeneratorType6();
    view.emissionGroup = installation.bHasEmissionGroup();
    view.operationModeAndStorage = !installation.bIsInstallationType3();
    view.solarGroup = installation.bCanHaveSolarSupport();
    view.solarUseWithSolar = installation.bIsInstallationType1();
    return view;
}

} // namespace TechnicHelperRules
