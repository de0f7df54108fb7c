#pragma once

#include "TFrameCircu51CircuitDistribution.h"

class QComboBox;
class QListWidget;

namespace TechnicsPages {
class StandardPairs;
}

// The water distribution of heating and hot-water circuits and of the heating-water circuits of
// air-handling units and chillers: network, hot-water distribution, circulation and heater on "Allgemein";
// kind, insulation, U-value, length, surroundings and geometry of the pipe sections on "Rohrabschnitte".
// Below a hot-water circuit the page shows its hot-water layout, below the others its heating layout.
class TFrameCircu51CircuitDistributionHeating : public TFrameCircu51CircuitDistribution
{
    Q_OBJECT
public:
    TFrameCircu51CircuitDistributionHeating(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void AdvStringGridVerteilungClick() override;
    void pDefineGridColumns(QTableWidget *grid) override;
    void pFillGridRow(QTableWidget *grid, int row, TKXObject *object) override;
    void pShowDistribution(TKXObject *distribution) override;
    void pShowPipe(TKXObject *pipe) override;
    void pShowPump(TKXObject *pump) override;
    void pEnableDistribution(bool enabled) override;
    void pEnablePipe(bool enabled) override;
    void pEnablePump(bool enabled) override;

    bool bDHWLayout() const { return m_dhw; }
    void pSetDHWLayout(bool dhw);

protected:
    void pAddBindings(Level level, std::vector<PageBinding> &table) const override;
    void pOnWritten(Level level, QWidget *control) override;

private:
    // What the distribution's kind shows: the pump tab and the circulation pump's running time, the
    // decentral kind of the pipes and their decentral devices.
    void pShowDistributionKind();
    // Where the pipe section lies: a fixed or stored annual temperature, or the zones around it.
    void pApplyAmbientType();
    void pWriteZones();
    bool bBelowDHWCircuit() const;
    // The pump tab: control, overflow and balancing on "Allgemein", the sizing figures with their standard
    // boxes on "Kennwerte", the building geometry for the standard maximum pipe length on "Geometrie".
    void pBuildPumpTab();
    // With standard sizing the pump asks for the figures the standard sizing uses; otherwise for its power.
    void pShowStandardPumpSizing(bool standard);
    // The geometry only matters to the standard maximum pipe length.
    void pShowPumpGeometry(bool visible);
    // The proportional mass flow belongs to one-pipe heating networks.
    void pShowMassFlowRatio();

    QList<QWidget *> m_networkLine;
    QList<QWidget *> m_dhwLines;
    QList<QWidget *> m_runningTime;
    QList<QWidget *> m_decentralKind;
    QList<QWidget *> m_decentralDevices;
    QList<QWidget *> m_annualLine;
    QList<QWidget *> m_zoneLine;
    QListWidget *m_zones = nullptr;
    TechnicsPages::StandardPairs *m_distributionPairs = nullptr;
    TechnicsPages::StandardPairs *m_pipePairs = nullptr;
    // Pump tab lines: those of hot-water pumps, those of heating pumps, those of the standard sizing.
    QList<QWidget *> m_pumpDHWLines;
    QList<QWidget *> m_pumpControlDHW;
    QList<QWidget *> m_pumpHeatingLines;
    QList<QWidget *> m_pumpControl;
    QList<QWidget *> m_waterContent;
    QList<QWidget *> m_massFlowRatio;
    QList<QWidget *> m_generatorPressure;
    QList<QWidget *> m_standardSizingLines;
    QList<QWidget *> m_pumpGeometry;
    TechnicsPages::StandardPairs *m_pumpPairs = nullptr;
    bool m_dhw = false;
};
