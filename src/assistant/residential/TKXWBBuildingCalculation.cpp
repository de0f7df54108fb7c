/*
 * Turns the description held by a geometry into walls, roof faces and windows, created as child
 * objects of its lists. A wall build clears the list and derives the side lengths from the ground
 * area and the plan's factors; a roof build then measures its faces against those walls, found by
 * their position in the list. Orientations must be set between building the walls and adding the
 * windows, since a window's area is its part's area times a share chosen by orientation.
 * Intermediate results pass through R, so later steps work on rounded values.
 */
#include "TKXWBBuildingCalculation.h"

#include "TKXWBBuildingParts.h"
#include "TKXLanguageObject.h"
#include "TKXWBGeometry.h"

#include <QtMath>

#include <cmath>

namespace {

// One letter per side of a plan. The longest factor list has ten entries, so a plan with more
// sides needs more letters here.
const char kLetters[] = "ABCDEFGHIJ";
// Marks the gable walls of a saddle roof. pBuildRoofs finds them again by this ending, so the
// names given in pBuildSaddleRoof must keep it.
const char kGableSuffix[] = " (Giebel)";

// Side lengths of a ground plan relative to one base length a, where the ground area is k times a
// squared.
struct Plan
{
    double k;
    QList<double> factors;
};

// Answers an ordinal outside 0 to 4 with an empty plan whose k is 0, so callers must test the
// factors before they divide by k.
const Plan &planOf(int plan)
{
    static const Plan plans[] = {
        {0.75, {1, 0.75, 1, 0.75}},
        {1.9, {0.7, 1, 1, 0.7, 1.7, 1.7}},
        {1.9, {0.7, 1.7, 0.7, 1, 0.7, 1, 1}},
        {1.25, {1.5, 0.5, 0.5, 1, 0.5, 1, 0.5, 0.5}},
        {7, {3, 1, 2, 1, 2, 1, 2, 1, 2, 1}},
    };
    static const Plan none{0, {}};
    return plan >= 0 && plan < 5 ? plans[plan] : none;
}

// Makes a child of the class below the parent through the factory, or on its own where the parent has
// none (a geometry outside a project).
template <class T> T *makeChild(TKXBusinessObject *parent)
{
    if (!parent)
        return nullptr;
    if (parent->oGetFactory())
        return parent->oCreateChild<T>();
    // Without a factory the steps are done by hand: the links in both directions, then the
    // creating flag cleared, so that later length changes count as edits.
    auto *child = kxCreate<T>(parent->parent());
    child->SetoParent(parent);
    parent->pAddChild(child);
    child->SetbCreating(false);
    return child;
}

// Removes every child of the list with its stored node and frees it.
void clearList(TKXDBObject *list)
{
    if (!list)
        return;
    // A copy, because the loop takes children out of the list it walks.
    const QList<TKXDBObject *> children = list->children();
    for (TKXDBObject *child : children) {
        list->pRemoveChild(child);
        child->pDelete();
        // The windows below a wall or roof face are freed before the part itself.
        for (TKXDBObject *grandChild : QList<TKXDBObject *>(child->children()))
            kxFree(grandChild);
        kxFree(child);
    }
}

// The object's default name: the caption of its class in the current language, else the German caption
// given, a blank and its ID.
QString defaultName(const TKXBusinessObject *object, const QString &caption)
{
    const QString className = QString::fromLatin1(object->metaObject()->className());
    const TKXLanguageObject *language = object->oGetLanguage();
    const QString constant = language ? language->strGetConstant(className) : QString();
    return (constant.isEmpty() ? caption : constant) + QLatin1Char(' ') + QString::number(object->GetiID());
}

// The plain number behind a fixed-point value, used for areas and shares as well. metres(R(x))
// rounds an intermediate result before the next step uses it.
double metres(TKXCurrency value)
{
    return value.toDouble();
}

} // namespace

TKXWBBuildingCalculation::TKXWBBuildingCalculation(TKXWBGeometry *geometry, QObject *owner)
    : TKXCalcObject(geometry, owner)
{
}

TKXWBGeometry *TKXWBBuildingCalculation::geometry() const
{
    // Null when the model object is no geometry; the building methods test for that before they
    // use it.
    return qobject_cast<TKXWBGeometry *>(oGetModelObject());
}

QList<TKXWBBuildingWall *> TKXWBBuildingCalculation::walls() const
{
    TKXWBGeometry *g = geometry();
    // The caller gets a list of its own and can add or remove walls while walking it.
    return g && g->oGetWalls() ? g->oGetWalls()->walls() : QList<TKXWBBuildingWall *>();
}

double TKXWBBuildingCalculation::nPlanDivisor(int plan)
{
    return planOf(plan).k;
}

QList<double> TKXWBBuildingCalculation::planFactors(int plan)
{
    return planOf(plan).factors;
}

double TKXWBBuildingCalculation::nWindowShare(int orientation)
{
    if (orientation >= 1 && orientation <= 3)
        return 0.08;
    if (orientation == 4 || orientation == 5)
        return 0.075;
    if (orientation >= 6 && orientation <= 8)
        return 0.05;
    // Ordinal 0 and those above 8 have no share, so a window added there gets area 0.
    return 0;
}

void TKXWBBuildingCalculation::pBuildWalls()
{
    TKXWBGeometry *g = geometry();
    TKXWBBuildingWalls *list = g ? g->oGetWalls() : nullptr;
    if (!list)
        return;
    // The old walls take their windows with them, corrected values included.
    clearList(list);
    // The storey walls come first because the roof builders take the sides A to D from the first
    // positions of the list.
    pAddWalls(QStringLiteral("Wand"), false, g->nGetWallHeight());
    if (g->GetbBasement() && g->GetbBasementHeated()) {
        // A basement 2.2 high with 1.5 in the ground gives one set of walls 0.7 high and one 1.5
        // high. A height of 0 adds no set.
        const TKXCurrency above = R(metres(g->GetnRoomHeightBasement()) - metres(g->GetnBasementInGround()));
        if (above > TKXCurrency(0.0))
            pAddWalls(QStringLiteral("Keller"), false, above);
        const TKXCurrency inGround = R(metres(g->GetnRoomHeightBasement()) - metres(above));
        if (inGround > TKXCurrency(0.0))
            pAddWalls(QStringLiteral("Keller (in Erde)"), true, inGround);
    }
    list->pSave();
}

void TKXWBBuildingCalculation::pAddWalls(const QString &prefix, bool toEarth, TKXCurrency height)
{
    TKXWBGeometry *g = geometry();
    if (!g)
        return;
    const Plan &plan = planOf(g->GeteHousePlan());
    // Also keeps an unknown plan, whose k is 0, from reaching the division below.
    if (plan.factors.isEmpty())
        return;
    // An area of 75 on plan 0 gives a = sqrt(75 / 0.75) = 10 and sides of 10, 7.5, 10 and 7.5.
    const double a = metres(R(std::sqrt(metres(g->GetnBuildingArea()) / plan.k)));
    for (int i = 0; i < plan.factors.size(); ++i)
        oAddWall(prefix + QLatin1Char(' ') + QLatin1Char(kLetters[i]), toEarth, height, R(plan.factors.at(i) * a));
}

TKXWBBuildingWall *TKXWBBuildingCalculation::oAddWall(const QString &name, bool toEarth, TKXCurrency height,
                                                     TKXCurrency length)
{
    TKXWBGeometry *g = geometry();
    auto *wall = makeChild<TKXWBBuildingWall>(g ? g->oGetWalls() : nullptr);
    if (!wall)
        return nullptr;
    wall->SetaName(name);
    // pSetSize rather than SetnLength, which can count as a user's correction and end the
    // automatic rebuild.
    wall->pSetSize(height, length);
    wall->SetbBasementToEarth(toEarth);
    return wall;
}

void TKXWBBuildingCalculation::pAddWindows()
{
    for (TKXWBBuildingWall *wall : walls())
        pAddWindow(wall);
}

void TKXWBBuildingCalculation::pAddWindow(TKXWBBuildingPart *part)
{
    if (!part)
        return;
    // A wall of 23 with orientation 2 gets a window of 23 × 0.08 = 1.84; against earth the share
    // drops to 0.04 and the window to 0.92.
    double share = nWindowShare(part->GeteOrientation());
    if (qobject_cast<TKXWBBuildingRoof *>(part))
        share = metres(R(share * 0.5));
    else if (auto *wall = qobject_cast<TKXWBBuildingWall *>(part); wall && wall->GetbBasementToEarth())
        share = metres(R(share / 2));
    // The window must hang below its part before its area is set, because SetnA looks upwards for
    // the geometry and the glazing that applies.
    auto *window = makeChild<TKXWBBuildingWindow>(part);
    if (!window)
        return;
    window->SetnA(R(metres(part->GetnA()) * share));
    window->SetaName(defaultName(window, QStringLiteral("Fenster")) + QStringLiteral(" (") + part->GetaName() + QLatin1Char(')'));
}

void TKXWBBuildingCalculation::pBuildRoofs()
{
    TKXWBGeometry *g = geometry();
    TKXWBBuildingRoofs *list = g ? g->oGetRoofs() : nullptr;
    if (!list)
        return;
    // Cleared before the conditions are tested, so that a roof no longer heated, or another plan,
    // leaves no old faces behind.
    clearList(list);
    // The gable walls of an earlier saddle roof go with its faces; a roof chosen again would add them twice.
    for (TKXWBBuildingWall *wall : walls())
        if (wall->GetaName().endsWith(QLatin1String(kGableSuffix))) {
            TKXDBObject *wallList = wall->oParent();
            wallList->pRemoveChild(wall);
            wall->pDelete();
            for (TKXDBObject *window : QList<TKXDBObject *>(wall->children()))
                kxFree(window);
            kxFree(wall);
        }
    if (g->GetbRoofHeated() && g->GeteHousePlan() == 0 && !walls().isEmpty()) {
        switch (g->GeteRoof()) {
        case 0: pBuildSaddleRoof(); break;
        case 1: pBuildHipRoof(); break;
        case 2: pBuildCrippleHipRoof(); break;
        case 3: pBuildDeskRoof(); break;
        default: break;
        }
    }
    list->pSave();
}

TKXWBBuildingRoof *TKXWBBuildingCalculation::oAddRoof(const QString &letter, TKXWBBuildingWall *wall,
                                                     TKXCurrency inclination, TKXCurrency area)
{
    TKXWBGeometry *g = geometry();
    auto *roof = makeChild<TKXWBBuildingRoof>(g ? g->oGetRoofs() : nullptr);
    if (!roof)
        return nullptr;
    roof->SetaName(defaultName(roof, QStringLiteral("Dachfläche")) + QLatin1Char(' ') + letter);
    // Area and orientation go in before pAddWindow, which reads both. Length and height are left
    // unset; setting either later would compute the area anew from them.
    roof->SetnA(area);
    roof->SetnInclination(inclination);
    if (wall)
        roof->SeteOrientation(wall->GeteOrientation());
    pAddWindow(roof);
    return roof;
}

void TKXWBBuildingCalculation::pBuildSaddleRoof()
{
    TKXWBGeometry *g = geometry();
    const QList<TKXWBBuildingWall *> list = walls();
    if (list.size() < 4)
        return;
    TKXWBBuildingWall *wallA = list.at(0), *wallB = list.at(1), *wallC = list.at(2), *wallD = list.at(3);
    const double halfB = metres(wallB->GetnLength()) / 2;
    const double hR = metres(g->GetnRoofHeatedHeight());
    const double sill = metres(g->GetnSillHeight());
    // The slope is the hypotenuse over half of side B: 8 wide and 3 high gives sqrt(16 + 9) = 5.
    // Without a sill the faces are then 5 times the lengths of A and C.
    const double d = metres(R(std::sqrt(halfB * halfB + hR * hR)));
    const double f = sill > 0 ? metres(R(d - std::sqrt(halfB * halfB + sill * sill))) : d;
    if (f <= 0)
        return;
    oAddRoof(QStringLiteral("A"), wallA, g->GetnRoofInclination(), R(f * metres(wallA->GetnLength())));
    oAddRoof(QStringLiteral("C"), wallC, g->GetnRoofInclination(), R(f * metres(wallC->GetnLength())));
    // The gable walls face the way the walls below them do.
    const std::pair<const char *, TKXWBBuildingWall *> gables[] = {{"B (Giebel)", wallB}, {"D (Giebel)", wallD}};
    for (const auto &[name, below] : gables) {
        // Half the height makes the rectangle equal to the gable triangle: 3 high over 8 wide is
        // stored as 1.5 × 8 = 12.
        TKXWBBuildingWall *gable = oAddWall(QString::fromLatin1(name), false, R(hR / 2), wallB->GetnLength());
        if (!gable)
            continue;
        // Set before the window is added, whose share depends on it.
        gable->SeteOrientation(below->GeteOrientation());
        pAddWindow(gable);
    }
}

void TKXWBBuildingCalculation::pBuildHipRoof()
{
    TKXWBGeometry *g = geometry();
    const QList<TKXWBBuildingWall *> list = walls();
    const double gable = metres(g->GetnGableHeight());
    // The faces are measured against the gable height: without one there is no hip roof to build.
    if (list.size() < 4 || gable == 0)
        return;
    const double hR = metres(g->GetnRoofHeatedHeight());
    // Only the height above the sill counts; where the sill reaches the heated height, no face is
    // made.
    const double d = metres(R(hR - metres(g->GetnSillHeight())));
    if (d <= 0)
        return;
    const double lA = metres(list.at(0)->GetnLength());
    const double lB = metres(list.at(1)->GetnLength());
    const double h1 = metres(R(d * lB / 2 / gable));
    const double t = metres(R(d * hR / gable));
    const double s1 = metres(R(std::sqrt(d * d + h1 * h1)));
    const double s2 = metres(R(std::sqrt(d * d + t * t)));
    const TKXCurrency area1 = R((t + lA) / 2 * s2);
    const TKXCurrency area2 = R((h1 + lB) / 2 * s1);
    // Opposite faces share one area. A and C take the main pitch, B and D the pitch of the hip.
    oAddRoof(QStringLiteral("A"), list.at(0), g->GetnRoofInclination(), area1);
    oAddRoof(QStringLiteral("B"), list.at(1), g->GetnRoofHipInclination(), area2);
    oAddRoof(QStringLiteral("C"), list.at(2), g->GetnRoofInclination(), area1);
    oAddRoof(QStringLiteral("D"), list.at(3), g->GetnRoofHipInclination(), area2);
}

void TKXWBBuildingCalculation::pBuildCrippleHipRoof()
{
    TKXWBGeometry *g = geometry();
    const QList<TKXWBBuildingWall *> list = walls();
    if (list.size() < 3 || g->GetnRoofHeatedHeight() <= g->GetnH2())
        return;
    const double h2 = metres(g->GetnH2());
    const double u = metres(list.at(0)->GetnLength()) / 2 - metres(g->GetnS1());
    // The pitch comes from the measures here, not from the stored inclination. With side A 10, nS1
    // 1 and nH2 3, u is 4, the slope 5 and the pitch 36.8699 degrees; u = 0 would divide by zero
    // and is taken as vertical.
    const TKXCurrency alpha = R(qRadiansToDegrees(u == 0 ? M_PI / 2 : std::atan(h2 / u)));
    const double s = metres(R(std::sqrt(u * u + h2 * h2)));
    oAddRoof(QStringLiteral("A"), list.at(0), alpha, R(s * metres(list.at(0)->GetnLength())));
    oAddRoof(QStringLiteral("B"), list.at(2), alpha, R(s * metres(list.at(2)->GetnLength())));
}

void TKXWBBuildingCalculation::pBuildDeskRoof()
{
    TKXWBGeometry *g = geometry();
    const QList<TKXWBBuildingWall *> list = walls();
    // Exactly four walls are required here, where the other roofs also accept longer lists.
    if (list.size() != 4)
        return;
    const double lB = metres(list.at(1)->GetnLength());
    const double hR = metres(g->GetnRoofHeatedHeight());
    // The slope spans the whole of side B, not half of it as under a saddle roof: 4 wide and 3
    // high gives 5.
    const double s = metres(R(std::sqrt(lB * lB + hR * hR)));
    oAddRoof(QStringLiteral("A"), list.at(1), g->GetnRoofInclination(), R(s * lB));
}

#include "moc_TKXWBBuildingCalculation.cpp"
