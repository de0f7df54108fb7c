#pragma once

#include "TFrameCircu51CircuitDistribution.h"

class ColdWaterPumpEditor;
class QCheckBox;
class QComboBox;

// The distribution of the cold-water circuits (cooling circuits and the cold water of air-handling
// units): placement and whether the machine already accounts for it on "Allgemein", the cold-water pump
// on "Pumpen"; there are no pipe sections. The pump's inputs stay open whether or not the distribution
// has a pump; its rules come with the shared pump editor.
class TFrameCircu51CircuitDistributionCooling : public TFrameCircu51CircuitDistribution
{
    Q_OBJECT
public:
    TFrameCircu51CircuitDistributionCooling(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pDefineGridColumns(QTableWidget *grid) override;
    void pShowDistribution(TKXObject *distribution) override;
    void pShowPump(TKXObject *pump) override;

protected:
    void pAddBindings(Level level, std::vector<PageBinding> &table) const override;
    void pOnWritten(Level level, QWidget *control) override;

private:
    // The box "already in the machine" applies when the circuit's last link leads to a unit whose
    // cooling system is a direct evaporator.
    bool bMachineBoxApplies(const TKXObject *distribution) const;

    ColdWaterPumpEditor *m_pump = nullptr;
    QList<QWidget *> m_ductLine;
    QList<QWidget *> m_placementLine;
    QCheckBox *m_inMachine = nullptr;
    QComboBox *m_zone = nullptr;
};
