// The child elements an element adds (windows, doors, roof lights and the parts of a flanked roof light)
// and the geometry that keeps a flanked roof light's parts in step with its own values.

#include "TQDConstructionElement.h"

#include "TQDConstructionElementsDB.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QMetaEnum>

#include <cmath>

namespace {
using Type = KXEnums::QDConstructionType;
} // namespace

// ---- child elements ---------------------------------------------------------------------------------------

QString TQDConstructionElement::strTypeText(Type t) const
{
    if (m_constructionTypes) {
        const QString text = m_constructionTypes->strGetText(int(t));
        if (!text.isEmpty())
            return text;
    }
    return QString::fromLatin1(QMetaEnum::fromType<Type>().valueToKey(int(t)));
}

TQDConstructionElement *TQDConstructionElement::oAddChildElement(Type childType, bool setTypeDirectly)
{
    TQDConstructionElement *child = TQDConstructionElementsDB::oAddConstructionElement(this, this);
    if (!child)
        return nullptr;
    child->m_aAdjacentToZoneGUID = GetaAdjacentToZoneGUID();
    child->m_aAdjacentToDomainGUID = GetaAdjacentToDomainGUID();
    child->m_aOtherAdjacentToZoneGUID = GetaOtherAdjacentToZoneGUID();
    child->m_aOtherAdjacentToDomainGUID = GetaOtherAdjacentToDomainGUID();
    if (setTypeDirectly)
        child->m_eConstructionType = childType;
    else
        child->SeteConstructionType(childType);
    if (childType != Type::Door)
        child->SetaName(strTypeText(childType) + QLatin1Char(' ') + QString::number(child->GetiID()));
    return child;
}

TQDConstructionElement *TQDConstructionElement::oAddWindow()
{
    TQDConstructionElement *window = oAddChildElement(Type::Window, false);
    if (window) {
        window->m_eOrientation = m_eOrientation;
        window->m_eInclines = m_eInclines;
        window->pSave();
    }
    return window;
}

TQDConstructionElement *TQDConstructionElement::oAddDoor()
{
    TQDConstructionElement *door = oAddChildElement(Type::Door, true);
    if (door)
        door->pSave();
    return door;
}

bool TQDConstructionElement::bRefuseRoofLightOffRoof()
{
    if (bIsOfType(Type::Roof))
        return false;
    pAddEvent(2, QStringLiteral("Ein Dachoberlichter darf nur am Dach erzeugt werden."), QString(), QString(), this);
    return true;
}

TQDConstructionElement *TQDConstructionElement::oAddRoofLightDome()
{
    if (bRefuseRoofLightOffRoof())
        return nullptr;
    TQDConstructionElement *dome = oAddChildElement(Type::RoofLight, false);
    if (dome)
        dome->pSave();
    return dome;
}

TQDConstructionElement *TQDConstructionElement::oAddFlankedRoofLight()
{
    if (bRefuseRoofLightOffRoof())
        return nullptr;
    TQDConstructionElement *light = oAddChildElement(Type::ShedRoofLight, false);
    if (!light)
        return nullptr;
    static const char *const kParts[] = {"Flanke 1", "Flanke 2", "Schenkel", "Fensterschenkel"};
    for (const char *name : kParts) {
        TQDConstructionElement *part = TQDConstructionElementsDB::oAddConstructionElement(light, light);
        if (!part)
            continue;
        part->m_aAdjacentToZoneGUID = GetaAdjacentToZoneGUID();
        part->m_aAdjacentToDomainGUID = GetaAdjacentToDomainGUID();
        part->m_aOtherAdjacentToZoneGUID = GetaOtherAdjacentToZoneGUID();
        part->m_aOtherAdjacentToDomainGUID = GetaOtherAdjacentToDomainGUID();
        part->m_eConstructionType = Type::Wall;
        part->SetaName(QString::fromUtf8(name));
    }
    if (light->childElements().size() == 4)
        light->childElements().at(3)->oAddWindow();
    const KXEnums::QDOrientations orientation = light->GeteOrientation();
    light->SeteOrientation(KXEnums::QDOrientations::oNone);
    light->SeteOrientation(orientation);
    light->pSave();
    return light;
}

// ---- flanked roof light -----------------------------------------------------------------------------------

void TQDConstructionElement::pUpdateFlankedRoofLight()
{
    const QList<TQDConstructionElement *> parts = childElements();
    if (!bIsOfType(Type::ShedRoofLight) || parts.size() != 4)
        return;
    parts[0]->m_eInclines = parts[1]->m_eInclines = KXEnums::QDInclines(TQDInclines::iClassOfAngle(TKXCurrency(90.0)));
    parts[2]->m_eInclines = KXEnums::QDInclines(TQDInclines::iClassOfAngle(m_ngamma_W));
    parts[3]->m_eInclines = KXEnums::QDInclines(TQDInclines::iClassOfAngle(m_ngamma_f));
    SetnArea(TKXCurrency());
    for (TQDConstructionElement *part : parts)
        part->SetnArea(TKXCurrency());

    const double toRad = M_PI / 180.0;
    const double gw = m_ngamma_W.toDouble() * toRad;
    const double gf = m_ngamma_f.toDouble() * toRad;
    const double bRB = m_nb_RB.toDouble();
    const double hW = m_nh_W.toDouble();
    const int n = m_iQuantityRoofLights;
    if (std::abs(std::sin(gw)) < 1e-12 || std::abs(std::sin(gf)) < 1e-12 || bRB <= 0 || hW <= 0 || n <= 0)
        return;
    const double length = std::sin(M_PI - gw - gf) * hW / std::sin(gw);
    SetnArea(TKXCurrency(length * bRB * n));
    const TKXCurrency flank(std::sin(gf) * hW * 0.5 * length * n);
    parts[0]->SetnArea(flank);
    parts[1]->SetnArea(flank);
    parts[2]->SetnArea(TKXCurrency(std::sin(gf) * hW / std::sin(gw) * bRB * n));
    parts[3]->SetnArea(TKXCurrency(bRB * hW * n));
    if (TQDConstructionElement *window = oGetFlankedRoofLightWindow()) {
        window->SetnOrigin_fh(TKXCurrency(n * m_nh_G.toDouble()));
        window->Setnfw(m_nb_RB);
        window->SetnOrigin_y(TKXCurrency(n * 0.00001));
        window->SetnArea(TKXCurrency((window->GetnOrigin_fh() - window->GetnOrigin_y()).toDouble()
                                     * window->Getnfw().toDouble()));
    }
}

TQDConstructionElement *TQDConstructionElement::oGetFlankedRoofLightWindow() const
{
    const QList<TQDConstructionElement *> parts = childElements();
    if (parts.size() <= 3)
        return nullptr;
    const QList<TQDConstructionElement *> windows = parts[3]->childElements();
    return windows.size() == 1 ? windows.first() : nullptr;
}
