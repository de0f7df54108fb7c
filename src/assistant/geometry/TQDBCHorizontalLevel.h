#pragma once

#include "PlaneGeometry.h"
#include "TQDBCVolumeBody.h"

#include <QList>
#include <QStringList>

class LevelStack;
class TQDBCSurface;
class TQDBCUnit;
class TQDBCVector;

// A point of a level's outline, in metres.
struct TQDBCPlanPoint
{
    TKXCurrency x;
    TKXCurrency y;
};

// One closed outline at one height, counterclockwise seen from above, the first point not repeated. Its
// vectors are the outline's edges in order; its surfaces are the strips that span from it to the level
// above. A level lives between its unit's build and the next clear; it is never stored.
class TQDBCHorizontalLevel : public TQDBCVolumeBody
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDBCHorizontalLevel(QObject *owner = nullptr);
    ~TQDBCHorizontalLevel() override;

    TKXCurrency nGetHeight() const { return m_height; }
    void SetnHeight(TKXCurrency height) { m_height = height; }
    TQDBCUnit *oGetParentUnit() const { return m_parentUnit; }
    void pSetParentUnit(TQDBCUnit *unit) { m_parentUnit = unit; }
    // The stack the level finds its neighbours in: the one set here, else the building container that holds
    // the parent unit, else the parent unit itself.
    void pSetLevelStack(const LevelStack *stack) { m_stack = stack; }
    const LevelStack *oGetLevelStack() const;

    // Appends an outline point (metres).
    void pAddPoint(TKXCurrency x, TKXCurrency y);
    // Copies the height and appends every outline point to the other level (which starts empty).
    void pAssignTo(TQDBCHorizontalLevel *other) const;
    const QList<TQDBCPlanPoint> &outline() const { return m_outline; }
    const QList<T2DPoint> &points2D() const { return m_points2D; }
    const QList<TQDBCVector *> &vectors() const { return m_vectors; }
    const QList<TQDBCSurface *> &surfaces() const { return m_surfaces; }
    QStringList surfaceNames() const;
    const QList<T2DTriangle> &triangles() const { return m_triangles; }

    // Signed shoelace area of the outline; 0 for a ridge line or fewer than three points.
    TKXCurrency nGetGroundArea() override;
    // Sum of the areas of its surfaces.
    TKXCurrency nGetArea() override;
    // Volume between this level and the next one up in its stack.
    TKXCurrency nGetVolume() override;
    void pCreateParamList() override {}

    // Makes one vector per outline edge, names them from the parent unit's parameter list and builds the
    // surfaces from the level below.
    void pCreateVectors();
    // The strips from the level below up to this one, in the lower level's surface list.
    void pCreateSurfaces();
    // Area of the strip between a lower and an upper edge that lie dz apart: 0 when the edges are not
    // parallel (with a message), the slanted area for a set-back upper edge, else the mean length × dz.
    static TKXCurrency nStripArea(const TQDBCVector *lower, const TQDBCVector *upper, TKXCurrency dz);

    void pSetLengthReduction(TKXCurrency reduction) { m_lengthReduction = reduction; }
    TKXCurrency nGetLengthReduction() const { return m_lengthReduction; }
    // Characteristic length: the ground plan's less the length reduction; 0 without ground plan.
    TKXCurrency nGetLength() const;
    // Ground area over the characteristic length; 0 when the length is 0.
    TKXCurrency nGetWidth();
    // Largest distance between two outline points.
    TKXCurrency nGetDiameter() const;
    // Replaces the triangles by a triangulation of the outline (none for a self-intersecting one).
    void pTriangulate();

    void pClearVectors();
    void pClearSurfaces();

protected:
    void pDone() override;

private:
    friend class TQDBCVector;
    friend class TQDBCSurface;
    void pAppendVector(TQDBCVector *vector) { m_vectors.append(vector); }
    void pAppendSurface(TQDBCSurface *surface) { m_surfaces.append(surface); }
    TKXCurrency nRoofVolume(const TQDBCHorizontalLevel *next);

    TKXCurrency m_height;
    TKXCurrency m_lengthReduction;
    TQDBCUnit *m_parentUnit = nullptr;
    const LevelStack *m_stack = nullptr;
    QList<TQDBCPlanPoint> m_outline;
    QList<T2DPoint> m_points2D;
    QList<TQDBCVector *> m_vectors;
    QList<TQDBCSurface *> m_surfaces;
    QList<T2DTriangle> m_triangles;
};
