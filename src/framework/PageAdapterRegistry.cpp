#include "PageAdapterRegistry.h"

#include "ClassRegistry.h"
#include "TKXBAObject.h"

PageAdapterRegistry &PageAdapterRegistry::program()
{
    static PageAdapterRegistry registry;
    return registry;
}

void PageAdapterRegistry::addClass(const QMetaObject *adapterClass)
{
    if (!adapterClass || !ClassRegistry::inheritsFrom(adapterClass, &TKXBAObject::staticMetaObject)
        || m_classes.contains(adapterClass))
        return;
    m_classes.append(adapterClass);
    ClassRegistry::instance().addMetaObject(adapterClass);
}

void PageAdapterRegistry::addHosted(const QString &adapterClass, const QMetaObject *hostClass, const char *hostProperty)
{
    if (adapterClass.isEmpty() || !hostClass || !hostProperty)
        return;
    for (const HostedAdapter &row : std::as_const(m_hosted))
        if (row.adapterClass == adapterClass)
            return;
    m_hosted.append({adapterClass, QString::fromLatin1(hostClass->className()), QByteArray(hostProperty)});
}

bool PageAdapterRegistry::contains(const QString &className) const
{
    for (const QMetaObject *meta : m_classes)
        if (QLatin1String(meta->className()) == className)
            return true;
    return false;
}

QStringList PageAdapterRegistry::missingKnownClasses() const
{
    // The adapters that registered classes name (ClassFacts::adapter), and the list of the pages of classes
    // that are not registered yet.
    QStringList known = knownAdapterClassNames();
    const ClassRegistry &classes = ClassRegistry::instance();
    for (const QString &className : classes.classNames())
        if (const ClassFacts *facts = classes.facts(classes.find(className)); facts && !facts->adapter.isEmpty())
            known.append(facts->adapter);
    known.removeDuplicates();
    QStringList missing;
    for (const QString &name : known)
        if (!contains(name))
            missing.append(name);
    return missing;
}

const QStringList &knownAdapterClassNames()
{
    static const QStringList names = {
        // Project and zone input pages.
        QStringLiteral("TBAProje19Navigation"),
        QStringLiteral("TBAProje20Condition"),
        QStringLiteral("TBARefBuilding"),
        QStringLiteral("TBAZones30ZoneMatrix"),
        QStringLiteral("TBAZones40Condition"),
        QStringLiteral("TBAZones44Ventilation"),
        QStringLiteral("TBAProje11Constructions"),
        QStringLiteral("TBAUsedTransparentConstructions"),
        QStringLiteral("TBAProje21ClimaticZone"),
        // Technical systems input pages: circuit side.
        QStringLiteral("TBATechn50Technics"),
        QStringLiteral("TBATechn50DistributionCircuits"),
        QStringLiteral("TBACircu50ZoneCircuitMatrix"),
        QStringLiteral("TBACircu51CircuitData"),
        QStringLiteral("TBACircu51HeatingCircuitData"),
        QStringLiteral("TBACircu51DHWCircuitData"),
        QStringLiteral("TBACircu51ColdCircuitData"),
        QStringLiteral("TBACircu51ColdAirCircuitData"),
        QStringLiteral("TBACircu51HeatAirCircuitData"),
        QStringLiteral("TBACircu51TechnicCircuitData"),
        QStringLiteral("TBACircu51CircuitHeatDistribution"),
        QStringLiteral("TBACircu51CircuitColdDistribution"),
        QStringLiteral("TBACircu51AirDistribution"),
        QStringLiteral("TBACircu51CircuitEmissionHeat"),
        QStringLiteral("TBACircu51CircuitEmissionCooling"),
        QStringLiteral("TBACircu51CircuitEmissionWaterAC"),
        QStringLiteral("TBACircu51CircuitEmissionHeatAir"),
        QStringLiteral("TBACircu51CircuitEmissionColdAir"),
        // Technical systems input pages: generation side.
        QStringLiteral("TBATechn50GeneratorUnits"),
        QStringLiteral("TBAGener60CircuitGUMatrix"),
        QStringLiteral("TBAGener61HeatingGU"),
        QStringLiteral("TBAGener61CoolingGU"),
        QStringLiteral("TBAGener61RLT"),
        QStringLiteral("TBACircu51CircuitPumpPrimaryCircuit"),
        QStringLiteral("TBACircu51CircuitPumpReCooling"),
        QStringLiteral("TBAGener62BoilerParameter"),
        QStringLiteral("TBAGener62DistrictHeating"),
        QStringLiteral("TBAGener62BiomassManuallyLoadedParameter"),
        QStringLiteral("TBAGener62DecentralFuelSystemParameter"),
        QStringLiteral("TBAGener62ElectricHeatingParameter"),
        QStringLiteral("TBAGener62HeatPumpParameter"),
        QStringLiteral("TBAGener62CombinedHeatPowerParameter"),
        QStringLiteral("TBAGener62SolarParameter"),
        QStringLiteral("TBAGener62DHWHeatedStorageParameter"),
        QStringLiteral("TBAGener62HallHeatingDecentralParameter"),
    };
    return names;
}
