#pragma once

#include <QList>

#include "TQDBuildingPart.h"

// The technics node of a building: generation units, distribution circuits and technic circuits.
class TQDTechnic : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDTechnic(QObject *owner = nullptr);

protected:
    void pInit() override;
};

// One new-circuit entry of a circuit container's menu.
struct CircuitMenuItem
{
    const char *name;
    const char *caption;
    const char *listClass;
    const char *circuitClass;
};

// Base of the two circuit containers: each holds one circuit list per circuit kind it offers.
class TQDCircuitContainer : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitContainer(QObject *owner = nullptr) : TQDBuildingPart(owner) {}

    // The new-circuit entries of the container's menu, in menu order.
    virtual QList<CircuitMenuItem> menuItems() const { return {}; }
    // The list of that class (made under its node when missing) gets a new circuit of the class; nil when
    // either class is unknown.
    TKXBusinessObject *AddCircuitOfClass(const QString &listClass, const QString &circuitClass);
    // Menu handler: the entry of that item name.
    void OnAddCircuit(const QString &itemName);
    // One new-circuit item per circuit kind, in menu order.
    void pFillPopupMenu(KXPopupMenu &menu) override;
};

// The distribution circuits: heating, domestic hot water, cooling, cold air and warm air.
class TQDCircuits : public TQDCircuitContainer
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuits(QObject *owner = nullptr) : TQDCircuitContainer(owner) {}
    QList<CircuitMenuItem> menuItems() const override;

protected:
    void pInit() override;
};

// The technic circuits feeding air-handling units and chillers.
class TQDCircuitsTechnic : public TQDCircuitContainer
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDCircuitsTechnic(QObject *owner = nullptr) : TQDCircuitContainer(owner) {}
    QList<CircuitMenuItem> menuItems() const override;

protected:
    void pInit() override;
};

// A list of circuits of one kind, named with its class caption.
class TQDBasicCircuits : public TQDBuildingPart
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDBasicCircuits(QObject *owner = nullptr) : TQDBuildingPart(owner) {}

    // The class of the circuits this list makes; nil for the base.
    virtual const char *circuitClass() const { return nullptr; }
    // The node under which the list is stored, "%1" standing for the variant and "%2" for the building.
    virtual const char *nodePattern() const { return ""; }
    // Menu handler: a new circuit of the list's kind.
    void OnAddChild(QObject *sender) override;
    void pSetDefaultName() override;
    void pFillPopupMenu(KXPopupMenu &menu) override;

protected:
    void pInit() override;
};

#define KX_CIRCUIT_LIST(Name, Circuit, Pattern)                                                            \
    class Name : public TQDBasicCircuits                                                                   \
    {                                                                                                      \
        Q_OBJECT                                                                                           \
    public:                                                                                                \
        Q_INVOKABLE explicit Name(QObject *owner = nullptr) : TQDBasicCircuits(owner) {}                   \
        const char *circuitClass() const override { return Circuit; }                                      \
        const char *nodePattern() const override { return Pattern; }                                       \
    };

KX_CIRCUIT_LIST(TQDCircuitsHeat, "TQDCircuitHeat", "Variants,%1,%2,Technics,Circuits,Heating")
KX_CIRCUIT_LIST(TQDCircuitsDHW, "TQDCircuitDHW", "Variants,%1,%2,Technics,Circuits,DomesticHotWater")
KX_CIRCUIT_LIST(TQDCircuitsCold, "TQDCircuitCold", "Variants,%1,%2,Technics,Circuits,Cooling")
KX_CIRCUIT_LIST(TQDCircuitsColdAir, "TQDCircuitColdAir", "Variants,%1,%2,Technics,Circuits,ColdAir")
KX_CIRCUIT_LIST(TQDCircuitsHeatAir, "TQDCircuitHeatAir", "Variants,%1,%2,Technics,Circuits,HeatAir")
KX_CIRCUIT_LIST(TQDCircuitsColdWaterAC, "TQDCircuitColdWaterAC",
                "Variants,%1,%2,Technics,CircuitsTechnic,CircuitsColdWaterAC")
KX_CIRCUIT_LIST(TQDCircuitsHeatWaterAC, "TQDCircuitHeatWaterAC",
                "Variants,%1,%2,Technics,CircuitsTechnic,CircuitsHeatWaterAC")
KX_CIRCUIT_LIST(TQDCircuitsHeatWaterChiller, "TQDCircuitHeatWaterChiller",
                "Variants,%1,%2,Technics,CircuitsTechnic,CircuitsHeatWaterChiller")
