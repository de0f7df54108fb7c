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
    bool m_dhw = false;
};
