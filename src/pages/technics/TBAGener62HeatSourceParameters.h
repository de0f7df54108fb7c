#pragma once

#include "TBAGener62Parameter.h"

#include <span>

class QCheckBox;
class QComboBox;
class QLineEdit;
struct PageBinding;

namespace TechnicsPages {

struct StandardPair;

// The lines of a parameter group from the row on, each made from its binding row (a check box over the whole
// row, or a field with its caption and unit); answers the next free row.
int iAddParameterLines(QGridLayout *grid, int row, std::span<const PageBinding> lines);
// The page's standard-value pairs, their edits opened and closed with every click of a box.
StandardPairs *oWatchStandardPairs(QWidget *page, std::span<const StandardPair> pairs);

} // namespace TechnicsPages

// A parameter page that is its binding table: standard-value pairs beside it and kind lists that offer every
// entry of their enumeration, refilled at every showing.
class TFrameGener62TableParameter : public TFrameGener62Parameter
{
    Q_OBJECT
public:
    // A kind list of the page and the class of its entries.
    struct KindList
    {
        const char *combo;
        const char *enumeration;
    };

    void pPrepare() override;
    void pLoadFromObject() override;

protected:
    TFrameGener62TableParameter(QWidget *parent, TKXBAObject *adapter, std::span<const PageBinding> bindings,
                                std::span<const TechnicsPages::StandardPair> pairs = {}, std::span<const KindList> lists = {});
    // Call once the controls stand.
    void pControlsMade();

private:
    std::span<const PageBinding> m_bindings;
    std::span<const TechnicsPages::StandardPair> m_pairSpecs;
    std::span<const KindList> m_lists;
    TechnicsPages::StandardPairs *m_pairs = nullptr;
};

// A solar system's parameters: collector, storage and size kinds, the collector field's values beside their
// standard-value boxes, the solar pump and the geometry, which may be taken over from the generation unit.
class TFrameGener62SolarParameter : public TFrameGener62TableParameter
{
    Q_OBJECT
public:
    TFrameGener62SolarParameter(QWidget *parent, TKXBAObject *adapter);
};

class TBAGener62SolarParameter : public ParameterAdapterOf<TFrameGener62SolarParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62SolarParameter(QObject *owner = nullptr);
};

// A manually loaded biomass boiler: temperatures, mixer, the values of its basic cycle and stationary
// operation beside their standard-value boxes, and its control.
class TFrameGener62BiomassManuallyLoadedParameter : public TFrameGener62TableParameter
{
    Q_OBJECT
public:
    TFrameGener62BiomassManuallyLoadedParameter(QWidget *parent, TKXBAObject *adapter);
};

class TBAGener62BiomassManuallyLoadedParameter : public ParameterAdapterOf<TFrameGener62BiomassManuallyLoadedParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62BiomassManuallyLoadedParameter(QObject *owner = nullptr);
};

// A combined heat and power unit: how its electricity counts, utilisation level or firing capacity, the
// power-to-heat ratio and load factor beside their standard-value boxes and the heating network.
class TFrameGener62CombinedHeatPowerParameter : public TFrameGener62Parameter
{
    Q_OBJECT
public:
    TFrameGener62CombinedHeatPowerParameter(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    // Utilisation level or firing capacity; the load factor only while it is not worked out from both.
    void pUpdateEnabling();

private:
    QCheckBox *box(const PageBinding &row) const;
    QLineEdit *edit(const PageBinding &row) const;
};

class TBAGener62CombinedHeatPowerParameter : public ParameterAdapterOf<TFrameGener62CombinedHeatPowerParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62CombinedHeatPowerParameter(QObject *owner = nullptr);
};

// A district heating house station: operating mode, station kind, insulation class, temperatures (not for a
// hot-water unit), control and nominal power.
class TFrameGener62DistrictHeatingParameter : public TFrameGener62Parameter
{
    Q_OBJECT
public:
    TFrameGener62DistrictHeatingParameter(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *m_principle = nullptr;
    QComboBox *m_station = nullptr;
    QComboBox *m_insulation = nullptr;
    QList<QWidget *> m_temperatureLines;
    TechnicsPages::StandardPairs *m_pairs = nullptr;
};

class TBAGener62DistrictHeating : public ParameterAdapterOf<TFrameGener62DistrictHeatingParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62DistrictHeating(QObject *owner = nullptr);
};
