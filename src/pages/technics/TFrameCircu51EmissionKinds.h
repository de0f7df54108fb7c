#pragma once

// The emission pages of cooling circuits, of the circuits that feed air-handling units and chillers, and of
// warm-air and cold-air circuits.

#include "OwnedEnumerations.h"
#include "PageBinder.h"
#include "TFrameCircu51CircuitEmission.h"

class QCheckBox;

namespace TechnicsPages {
class StandardPairs;
} // namespace TechnicsPages

// Cooling circuit: the emission systems offered follow the cooling system of the circuit's cooling unit.
class TFrameCircu51CircuitEmissionCooling : public TFrameCircu51CircuitEmission
{
    Q_OBJECT
public:
    TFrameCircu51CircuitEmissionCooling(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pShowEmission(TQDCircuitEmission *emission) override;
    void pFillTypeLists(TQDCircuitEmission *emission) override;
    void pFillZoneList() override;

protected:
    void pAddKindBindings(std::vector<PageBinding> &table) const override;
    bool bIsKindEmission(const TQDCircuitEmission *emission) const override;

private:
    void pTypeChosen();

    QLabel *m_hint = nullptr;
    QList<QWidget *> m_efficiencyLines;
    TechnicsPages::StandardPairs *m_pairs = nullptr;
    // The cooling system the type list was filled for.
    int m_system = -1;
    OwnedEnumerations m_texts;
};

// Circuits of heating or cooling water for air-handling units and of heating water for chillers: the
// emission serves a unit, not a zone.
class TFrameCircu51CircuitEmissionWaterForAC : public TFrameCircu51CircuitEmission
{
    Q_OBJECT
public:
    TFrameCircu51CircuitEmissionWaterForAC(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pShowEmission(TQDCircuitEmission *emission) override;
    void pFillTypeLists(TQDCircuitEmission *emission) override;
    void pEnableDetails(bool enabled) override;
    void pAfterAddRow(TQDCircuitEmission *emission) override;

protected:
    QStringList columns() const override;

private:
    void pWriteUnit();

    QLabel *m_demandLabel = nullptr;
    QComboBox *m_units = nullptr;
};

// Warm-air and cold-air circuits: no type, the standard efficiency of the emission or the user's own.
class TFrameCircu51CircuitEmissionAir : public TFrameCircu51CircuitEmission
{
    Q_OBJECT
public:
    struct Fields
    {
        PageBinding box;   // the standard's box
        PageBinding edit;  // the user's own efficiency
        const QMetaObject *emissionClass;
        bool (*zoneOffered)(const TQDZone *zone);
        const char *noZone;
    };

    TFrameCircu51CircuitEmissionAir(QWidget *parent, TKXBAObject *adapter, const Fields &fields);

    void pShowEmission(TQDCircuitEmission *emission) override;
    void pFillTypeLists(TQDCircuitEmission *) override {}
    void pFillZoneList() override;

protected:
    void pAddKindBindings(std::vector<PageBinding> &table) const override;
    bool bIsKindEmission(const TQDCircuitEmission *emission) const override;

private:
    Fields m_fields;
    QCheckBox *m_box = nullptr;
    QLineEdit *m_edit = nullptr;
};

class TFrameCircu51CircuitEmissionHeatAir : public TFrameCircu51CircuitEmissionAir
{
    Q_OBJECT
public:
    TFrameCircu51CircuitEmissionHeatAir(QWidget *parent, TKXBAObject *adapter);
};

class TFrameCircu51CircuitEmissionColdAir : public TFrameCircu51CircuitEmissionAir
{
    Q_OBJECT
public:
    TFrameCircu51CircuitEmissionColdAir(QWidget *parent, TKXBAObject *adapter);
};

class TBACircu51CircuitEmissionCooling : public EmissionAdapterOf<TFrameCircu51CircuitEmissionCooling>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitEmissionCooling(QObject *owner = nullptr);
};

class TBACircu51CircuitEmissionWaterAC : public EmissionAdapterOf<TFrameCircu51CircuitEmissionWaterForAC>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitEmissionWaterAC(QObject *owner = nullptr);
};

class TBACircu51CircuitEmissionHeatAir : public EmissionAdapterOf<TFrameCircu51CircuitEmissionHeatAir>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitEmissionHeatAir(QObject *owner = nullptr);
};

class TBACircu51CircuitEmissionColdAir : public EmissionAdapterOf<TFrameCircu51CircuitEmissionColdAir>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBACircu51CircuitEmissionColdAir(QObject *owner = nullptr);
};
