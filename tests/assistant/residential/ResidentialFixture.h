/*
 * Gives the residential geometry tests a fresh object factory and geometry for each test, with the
 * wall and roof lists already made. Tests set values on the geometry, usually through the build
 * helper, and then read the resulting parts through the list helpers. Since a rebuild replaces the
 * walls, they should be fetched again afterwards.
 */
#pragma once

#include "ClassRegistry.h"
#include "ModelClasses.h"
#include "ResidentialClasses.h"
#include "TKXObjectFactory.h"
#include "TKXWBBuildingCalculation.h"
#include "TKXWBBuildingParts.h"
#include "TKXWBGeometry.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest calls this for failed comparisons, so messages show the amount as a number.
inline void PrintTo(TKXCurrency value, std::ostream *os)
{
    *os << value.toDouble();
}

// A geometry made through an object factory of its own, outside any project.
class ResidentialGeometryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The registry is a shared instance, so registration is repeated on it for every test.
        registerModelClasses(ClassRegistry::instance());
        registerResidentialClasses(ClassRegistry::instance());
        factory = kxCreate<TKXObjectFactory>();
        geometry = factory->oCreate<TKXWBGeometry>();
        ASSERT_NE(geometry, nullptr);
        geometry->pEnsureLists();
    }
    // Runs even after a fatal failure in SetUp; tests leave the objects they create to the
    // factory.
    void TearDown() override { factory->Free(); }

    QList<TKXWBBuildingWall *> walls() const { return geometry->oGetWalls()->walls(); }
    QList<TKXWBBuildingRoof *> roofs() const { return geometry->oGetRoofs()->roofs(); }
    QStringList wallNames() const
    {
        QStringList names;
        for (TKXWBBuildingWall *wall : walls())
            names.append(wall->GetaName());
        return names;
    }
    // Ground area and plan as the page sets them: the plan last, which rebuilds.
    void build(double area, int plan)
    {
        geometry->SetnBuildingArea(area);
        geometry->SeteHousePlan(quint16(plan));
    }
    static TKXWBBuildingWindow *windowOf(const TKXDBObject *part)
    {
        const QList<TKXWBBuildingWindow *> list = windowsOf(part);
        return list.isEmpty() ? nullptr : list.first();
    }

    TKXObjectFactory *factory = nullptr;
    TKXWBGeometry *geometry = nullptr;
};
