#pragma once

// The six kinds of circuit data pages: which generation units each offers and which of the kind and
// temperature fields it shows.

#include "TBACircu51CircuitData.h"

class QCheckBox;

// Heating circuit: the temperatures show only while "Abgesenkte Vor-/Rücklauftemperatur" is ticked.
class TFrameCircu51HeatingCircuitData : public TFrameCircu51CircuitData
{
    Q_OBJECT
public:
    TFrameCircu51HeatingCircuitData(QWidget *parent, TKXBAObject *adapter);

protected:
    const char *strUnitClass(const TQDBasicCircuit *circuit) const override;
    void pApplyKindRules() override;
    void pAddBindings(std::vector<PageBinding> &table) const override;

private:
    QCheckBox *m_lower;
};

// Domestic hot water circuit: neither kind nor temperatures.
class TFrameCircu51DHWCircuitData : public TFrameCircu51CircuitData
{
    Q_OBJECT
public:
    TFrameCircu51DHWCircuitData(QWidget *parent, TKXBAObject *adapter);

protected:
    const char *strUnitClass(const TQDBasicCircuit *circuit) const override;
    void pApplyKindRules() override;
};

// Cold-water circuit: the temperatures show for an indirect circuit only; choosing "Übergabe" shows the
// emission list again.
class TFrameCircu51ColdCircuitData : public TFrameCircu51CircuitData
{
    Q_OBJECT
public:
    TFrameCircu51ColdCircuitData(QWidget *parent, TKXBAObject *adapter);

protected:
    const char *strUnitClass(const TQDBasicCircuit *circuit) const override;
    void pApplyKindRules() override;
    void pTabChosen(QWidget *tab) override;
};

// Warm-air circuit: neither kind nor temperatures.
class TFrameCircu51HeatAirCircuitData : public TFrameCircu51CircuitData
{
    Q_OBJECT
public:
    TFrameCircu51HeatAirCircuitData(QWidget *parent, TKXBAObject *adapter);

protected:
    const char *strUnitClass(const TQDBasicCircuit *circuit) const override;
    void pApplyKindRules() override;
};

// Cold-air circuit: neither kind nor temperatures; opens on "Kreis".
class TFrameCircu51ColdAirCircuitData : public TFrameCircu51CircuitData
{
    Q_OBJECT
public:
    TFrameCircu51ColdAirCircuitData(QWidget *parent, TKXBAObject *adapter);

protected:
    const char *strUnitClass(const TQDBasicCircuit *circuit) const override;
    void pApplyKindRules() override;
};

// Circuits of heating or cooling water for air-handling units and chillers, and the general technic
// circuit: no kind; the temperatures (one decimal) for the circuits that carry cooling water.
class TFrameCircu51TechnicCircuitData : public TFrameCircu51CircuitData
{
    Q_OBJECT
public:
    TFrameCircu51TechnicCircuitData(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;

protected:
    const char *strUnitClass(const TQDBasicCircuit *circuit) const override;
    void pApplyKindRules() override;
};

class TBACircu51HeatingCircuitData : public CircuitDataAdapterOf<TFrameCircu51HeatingCircuitData>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51HeatingCircuitData(QObject *owner = nullptr);
};

class TBACircu51DHWCircuitData : public CircuitDataAdapterOf<TFrameCircu51DHWCircuitData>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51DHWCircuitData(QObject *owner = nullptr);
};

class TBACircu51ColdCircuitData : public CircuitDataAdapterOf<TFrameCircu51ColdCircuitData>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51ColdCircuitData(QObject *owner = nullptr);
};

class TBACircu51HeatAirCircuitData : public CircuitDataAdapterOf<TFrameCircu51HeatAirCircuitData>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51HeatAirCircuitData(QObject *owner = nullptr);
};

class TBACircu51ColdAirCircuitData : public CircuitDataAdapterOf<TFrameCircu51ColdAirCircuitData>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51ColdAirCircuitData(QObject *owner = nullptr);
};

class TBACircu51TechnicCircuitData : public CircuitDataAdapterOf<TFrameCircu51TechnicCircuitData>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51TechnicCircuitData(QObject *owner = nullptr);
};
