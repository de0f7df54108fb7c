#pragma once

#include "TKXCalcObject.h"
#include "TKXCurrency.h"

class TKXWBBuildingPart;
class TKXWBBuildingRoof;
class TKXWBBuildingWall;
class TKXWBGeometry;

// Derives the walls, roof faces and windows of a residential geometry from its description. Every length
// and area is rounded to four decimals at the step that produces it.
class TKXWBBuildingCalculation : public TKXCalcObject
{
    Q_OBJECT
public:
    explicit TKXWBBuildingCalculation(TKXWBGeometry *geometry, QObject *owner = nullptr);

    bool bCanCalculate() override { return true; }

    // The wall list made again: the storeys' walls, then a heated basement's walls above and in the ground.
    void pBuildWalls();
    // One wall per side of the ground plan, named prefix + blank + letter.
    void pAddWalls(const QString &prefix, bool toEarth, TKXCurrency height);
    TKXWBBuildingWall *oAddWall(const QString &name, bool toEarth, TKXCurrency height, TKXCurrency length);
    // A window for every wall of the list.
    void pAddWindows();
    // One window on the part, its area the part's area times the share of its orientation.
    void pAddWindow(TKXWBBuildingPart *part);
    // The roof list made again for the heated roof storey of a rectangular plan.
    void pBuildRoofs();
    TKXWBBuildingRoof *oAddRoof(const QString &letter, TKXWBBuildingWall *wall, TKXCurrency inclination,
                                TKXCurrency area);
    void pBuildSaddleRoof();
    void pBuildHipRoof();
    void pBuildCrippleHipRoof();
    void pBuildDeskRoof();

    // The window share of an orientation ordinal (before halving).
    static double nWindowShare(int orientation);
    // The divisor k of the ground area and the side factors of a ground plan; empty for an unknown plan.
    static double nPlanDivisor(int plan);
    static QList<double> planFactors(int plan);

private:
    TKXWBGeometry *geometry() const;
    QList<TKXWBBuildingWall *> walls() const;
};

// x rounded to four decimals, half to even: the fixed-point value of x.
inline TKXCurrency R(double x)
{
    return TKXCurrency(x);
}
