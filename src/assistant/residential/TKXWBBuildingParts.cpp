/*
 * Holds the generated surfaces and keeps dependent values in step: length and height give the
 * area, and a window's area is booked into one of five fields by glazing. Setters tell an edit
 * from a value read out of the document, which leaves the stored area and bookings as they are.
 * Windows take orientation and inclination from the wall or roof face above them. Correcting a
 * wall's length or setting a window's area switches off the automatic rebuild of the geometry
 * above.
 */
#include "TKXWBBuildingParts.h"

#include "TKXWBBuildingCalculation.h"
#include "TKXWBGeometry.h"
#include "enums/KXEnumClassesEnvelope.h"

// ---- TKXWBBuildingPart ------------------------------------------------------------------------------------

TKXWBBuildingPart::TKXWBBuildingPart(QObject *owner) : TQDObject(owner) {}

void TKXWBBuildingPart::pInit()
{
    TQDObject::pInit();
    // Made with the part rather than with its language, so that a value read before the language is set
    // is kept.
    m_orientation = kxCreate<TQDOrientations>(this);
    m_incline = kxCreate<TQDInclines>(this);
}

void TKXWBBuildingPart::pDone()
{
    // Freed before the base class is done, and set to null so that the getters answer 0 and the
    // setters do nothing from then on.
    kxFree(m_orientation);
    kxFree(m_incline);
    m_orientation = nullptr;
    m_incline = nullptr;
    TQDObject::pDone();
}

void TKXWBBuildingPart::SetnLength(const TKXCurrency &value)
{
    // Decided before the assignment, since it compares with the old length. Setting the same
    // length again is no correction.
    const bool edited = bEditing() && !bCreating() && m_nLength != value;
    m_nLength = value;
    pCalcArea();
    // A length the user corrects stays until the ground plan is chosen again.
    if (edited && qobject_cast<TKXWBBuildingWall *>(this))
        if (TKXWBGeometry *geometry = oGetGeometry())
            geometry->m_autoRebuild = false;
    pChanged();
}

// Unlike a new length, a new height leaves the automatic rebuild switched on for a wall.
void TKXWBBuildingPart::SetnWidhtHeight(const TKXCurrency &value)
{
    m_nWidhtHeight = value;
    pCalcArea();
    pChanged();
}

void TKXWBBuildingPart::SetnA(const TKXCurrency &value)
{
    pSetValue(m_nA, value);
}

void TKXWBBuildingPart::pCalcArea()
{
    // Read from the document, the stored area stands as it was written (a window's area is its own).
    if (!bEditing())
        return;
    // A wall 10 long and 2.3 high gets 23. SetnA is virtual, so on a window this also books the
    // area and ends the automatic rebuild.
    SetnA(R(m_nLength.toDouble() * m_nWidhtHeight.toDouble()));
}

void TKXWBBuildingPart::pSetSize(TKXCurrency height, TKXCurrency length)
{
    // Both fields are set before the area is computed once, so no area mixes a new height with an
    // old length. The automatic rebuild of a wall's geometry is not touched.
    m_nWidhtHeight = height;
    m_nLength = length;
    pCalcArea();
    pChanged();
}

quint16 TKXWBBuildingPart::GeteIncline() const
{
    return m_incline ? m_incline->GeteValue() : 0;
}

void TKXWBBuildingPart::SeteIncline(quint16 value)
{
    if (!m_incline || m_incline->GeteValue() == value)
        return;
    m_incline->SeteValue(value);
    pChanged();
}

quint16 TKXWBBuildingPart::GeteOrientation() const
{
    return m_orientation ? m_orientation->GeteValue() : 0;
}

void TKXWBBuildingPart::SeteOrientation(quint16 value)
{
    // Compares with the part's own enumeration, not with the virtual getter, which a window
    // answers from its parent.
    if (!m_orientation || m_orientation->GeteValue() == value)
        return;
    m_orientation->SeteValue(value);
    pChanged();
}

TKXWBGeometry *TKXWBBuildingPart::oGetGeometry() const
{
    // The cast is unchecked and relies on the lookup by the class's meta-object.
    return static_cast<TKXWBGeometry *>(oGetParentOfClass(&TKXWBGeometry::staticMetaObject));
}

// ---- walls, roof faces ------------------------------------------------------------------------------------

TKXWBBuildingWall::TKXWBBuildingWall(QObject *owner) : TKXWBBuildingPart(owner) {}

TKXWBBuildingRoof::TKXWBBuildingRoof(QObject *owner) : TKXWBBuildingPart(owner) {}

// ---- TKXWBBuildingWindow ----------------------------------------------------------------------------------

TKXWBBuildingWindow::TKXWBBuildingWindow(QObject *owner) : TKXWBBuildingPart(owner) {}

void TKXWBBuildingWindow::SetnA(const TKXCurrency &value)
{
    if (!bEditing()) {
        // The booked areas are read with the window; only the area itself is taken here.
        m_nA = value;
        return;
    }
    m_nA = value;
    // Generated windows pass through here too, so adding windows to a geometry ends its automatic
    // rebuild just as a correction by hand does.
    if (TKXWBGeometry *geometry = oGetGeometry())
        geometry->m_autoRebuild = false;
    pBook(iGlazing(), value);
    pChanged();
}

int TKXWBBuildingWindow::iGlazing() const
{
    TKXWBGeometry *geometry = oGetGeometry();
    // Outside a geometry the area is booked as glazing 0.
    if (!geometry)
        return 0;
    return qobject_cast<TKXWBBuildingWall *>(oParent()) ? geometry->GeteGlazingWindows()
                                                        : geometry->GeteGlazingRoofWindow();
}

void TKXWBBuildingWindow::pBook(int glazing, TKXCurrency area)
{
    if (glazing == 0)
        m_nA_EV = area;
    else if (glazing == 1)
        m_nA_DV = area;
    else if (glazing == 2)
        m_nA_TV = area;
    else if (glazing >= 3 && glazing <= 7)
        m_nA_WV = area;
    else if (glazing >= 8 && glazing <= 10)
        m_nA_SV = area;
}

void TKXWBBuildingWindow::pRebook(int glazing)
{
    // Cleared first because pBook writes one field only; after a change from 0 to 1 the area would
    // otherwise stand in two fields.
    m_nA_EV = m_nA_DV = m_nA_TV = m_nA_WV = m_nA_SV = TKXCurrency();
    pBook(glazing, m_nA);
    pChanged();
}

quint16 TKXWBBuildingWindow::GeteIncline() const
{
    if (auto *part = qobject_cast<TKXWBBuildingPart *>(oParent());
        part && (qobject_cast<TKXWBBuildingWall *>(part) || qobject_cast<TKXWBBuildingRoof *>(part)))
        return part->GeteIncline();
    // A window below neither a wall nor a roof face answers 0, whatever its own enumeration holds.
    return 0;
}

quint16 TKXWBBuildingWindow::GeteOrientation() const
{
    if (auto *part = qobject_cast<TKXWBBuildingPart *>(oParent());
        part && (qobject_cast<TKXWBBuildingWall *>(part) || qobject_cast<TKXWBBuildingRoof *>(part)))
        return part->GeteOrientation();
    return 0;
}

// ---- lists ------------------------------------------------------------------------------------------------

TKXWBBuildingWalls::TKXWBBuildingWalls(QObject *owner) : TQDObject(owner) {}

QList<TKXWBBuildingWall *> TKXWBBuildingWalls::walls() const
{
    // Keeps the order of the children, on which callers that pick walls by index depend.
    QList<TKXWBBuildingWall *> list;
    for (TKXDBObject *child : children())
        if (auto *wall = qobject_cast<TKXWBBuildingWall *>(child))
            list.append(wall);
    return list;
}

TKXWBBuildingRoofs::TKXWBBuildingRoofs(QObject *owner) : TQDObject(owner) {}

QList<TKXWBBuildingRoof *> TKXWBBuildingRoofs::roofs() const
{
    QList<TKXWBBuildingRoof *> list;
    for (TKXDBObject *child : children())
        if (auto *roof = qobject_cast<TKXWBBuildingRoof *>(child))
            list.append(roof);
    return list;
}

QList<TKXWBBuildingWindow *> windowsOf(const TKXDBObject *part)
{
    QList<TKXWBBuildingWindow *> list;
    // A null part gives an empty list, so callers need no test of their own.
    if (part)
        for (TKXDBObject *child : part->children())
            if (auto *window = qobject_cast<TKXWBBuildingWindow *>(child))
                list.append(window);
    return list;
}

#include "moc_TKXWBBuildingParts.cpp"
