#pragma once

#include "TFrameCircu51CircuitDistribution.h"

// The distribution of the cold-air and heating-air circuits: only the area of the air ducts outside the
// thermal envelope. Air distributions have neither pipe sections nor pumps here.
class TFrameCircu51CircuitDistributionAir : public TFrameCircu51CircuitDistribution
{
    Q_OBJECT
public:
    TFrameCircu51CircuitDistributionAir(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pDefineGridColumns(QTableWidget *grid) override;
    void pFillGridRow(QTableWidget *grid, int row, TKXObject *object) override;
    void pEnableDistribution(bool enabled) override;

protected:
    void pAddBindings(Level level, std::vector<PageBinding> &table) const override;
};
