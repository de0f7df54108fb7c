#include "TQDConstructionElement.h"

#include "CalculatorList.h"
#include "KernelCounterpart.h"
#include "TKXBPConstruction.h"
#include "TKXBPWindow.h"
#include "TKXLanguageObject.h"
#include "TQD4108Results.h"
#include "TQDBuildingContainer.h"
#include "TQDConstructionElementsDB.h"
#include "TQDLighteningDomain.h"
#include "TQDKernelProfile.h"
#include "ProjectContext.h"
#include "TKXObjectFactory.h"
#include "TQDZone.h"
#include "enums/KXEnumClassesEnvelope.h"
#include "enums/KXEnumClassesLighting.h"

#include <QMetaEnum>
#include <algorithm>

#include <cmath>

namespace {
using Type = KXEnums::QDConstructionType;
} // namespace

TQDConstructionElement::TQDConstructionElement(QObject *owner) : TQDObject(owner) {}

void TQDConstructionElement::pInit()
{
    TQDObject::pInit();
    m_construction = nullptr;
    m_transparentConstruction = nullptr;
    m_window = nullptr;
    m_sunProtection = nullptr;
    m_bThermalBridgePreferences = m_bUseWhichObstruction = m_bSimplifiedCalculationShading = true;
    m_bZoneIsNotDefined = false;
    m_nkObl1 = TKXCurrency(0.9);
    m_nKobl2 = TKXCurrency(0.9);
    m_nKobl3 = TKXCurrency(0.85);
    m_nFX = TKXCurrency(1.0);
    m_iQuantity = 1;
}

void TQDConstructionElement::pDone()
{
    for (TKXEnumObject *enumeration : {static_cast<TKXEnumObject *>(m_roofLightDomeRefValue.data()),
                                       static_cast<TKXEnumObject *>(m_constructionTypes.data()),
                                       static_cast<TKXEnumObject *>(m_orientations.data())})
        if (enumeration)
            enumeration->Free();
    if (m_din4108Results)
        m_din4108Results->Free();
    m_enumerations.pFree();
    TQDObject::pDone();
}

void TQDConstructionElement::OnLanguageSet()
{
    TQDObject::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    m_enumerations.add<TQDSurfaceAlpha>(this, "eSurfaceAlpha", language);
    m_enumerations.add<TQDInclines>(this, "eInclines", language);
    m_enumerations.add<TQDThermalBridge>(this, "eModeThermalBridge", language);
    m_enumerations.add<TQDAdjacentTo>(this, "eAdjacentTo", language);
    m_enumerations.add<TQDConstructionConsiderAs>(this, "eConstructionConsiderAs", language);
    m_enumerations.add<TQDConstructionWallCeiling>(this, "eConstructionWallCeiling", language);
    m_enumerations.add<TQDGlazingGlazedBuffer>(this, "eGlazingGlazedBuffer", language);
    m_enumerations.add<TQDRoomIndex>(this, "eRoomIndex", language);
    m_enumerations.add<TQDPerimeterInsulation>(this, "ePerimeterInsualtion", language);
    if (m_constructionTypes)
        return;
    m_constructionTypes = kxCreate<TQDConstructionType>(this);
    m_orientations = kxCreate<TQDOrientations>(this);
    m_roofLightDomeRefValue = kxCreate<TQDRoofLightDomeRefValue>(this);
    m_constructionTypes->pSetLanguage(language);
    m_orientations->pSetLanguage(language);
    m_roofLightDomeRefValue->pSetLanguage(language);
    m_din4108Results = kxCreate<TQD4108ContructionElementResults>(this);
    m_din4108Results->pSetLanguage(language);
}

TQD4108ContructionElementResults *TQDConstructionElement::GetoDIN4108Results() const
{
    return m_din4108Results;
}

TQDConstructionType *TQDConstructionElement::GetoConstructionType() const
{
    if (m_constructionTypes)
        m_constructionTypes->SeteValue(int(m_eConstructionType));
    return m_constructionTypes;
}

TQDOrientations *TQDConstructionElement::GetoOrientation() const
{
    if (m_orientations)
        m_orientations->SeteValue(int(GeteOrientation()));
    return m_orientations;
}

TQDRoofLightDomeRefValue *TQDConstructionElement::GetoRoofLightDomeRefValue() const
{
    if (m_roofLightDomeRefValue)
        m_roofLightDomeRefValue->SeteValue(int(m_eRoofLightDomeRefValue));
    return m_roofLightDomeRefValue;
}

void TQDConstructionElement::OnFactorySet()
{
    TQDObject::OnFactorySet();
    m_nUR = TKXCurrency(2.2);
}

// ---- hierarchy --------------------------------------------------------------------------------------------

TQDConstructionElement *TQDConstructionElement::oGetHost() const
{
    if (auto *host = qobject_cast<TQDConstructionElement *>(oParent()))
        return host;
    return m_insertedHost;
}

QList<TQDConstructionElement *> TQDConstructionElement::childElements() const
{
    QList<TQDConstructionElement *> list;
    for (TKXDBObject *child : children())
        if (auto *element = qobject_cast<TQDConstructionElement *>(child))
            list.append(element);
    return list;
}

bool TQDConstructionElement::bHasAncestorOfType(Type t) const
{
    for (TQDConstructionElement *host = oGetHost(); host; host = host->oGetHost())
        if (host->bIsOfType(t))
            return true;
    return false;
}

bool TQDConstructionElement::bIsInRoofLight(bool defaultValue) const
{
    TKXDBObject *parent = oParent();
    if (bIsOfType(Type::Window) && parent)
        parent = parent->oParent();
    auto *element = qobject_cast<TQDConstructionElement *>(parent);
    if (!element)
        return defaultValue;
    return element->bIsOfType(Type::RoofLight) || element->bIsOfType(Type::ShedRoofLight);
}

bool TQDConstructionElement::bIsGroundElement() const
{
    const int t = int(m_eConstructionType);
    return t >= 20 && t <= 23;
}

bool TQDConstructionElement::bIsBasicElementType() const
{
    return bIsWallOrRoof() || bIsOfType(Type::CeilingToOutside) || bIsOfType(Type::Window) || bIsOfType(Type::Door);
}

// ---- values inherited from the host -----------------------------------------------------------------------

bool TQDConstructionElement::bInheritsIncline() const
{
    TQDConstructionElement *host = oGetHost();
    return host && !host->bIsOfType(Type::RoofLight) && !host->bIsOfType(Type::ShedRoofLight);
}

KXEnums::QDInclines TQDConstructionElement::GeteInclines() const
{
    if (bInheritsIncline())
        return oGetHost()->GeteInclines();
    return m_eInclines;
}

KXEnums::QDOrientations TQDConstructionElement::GeteOrientation() const
{
    TQDConstructionElement *host = oGetHost();
    if (!bIsOfType(Type::ShedRoofLight) && host && !host->bIsOfType(Type::ShedRoofLight))
        return host->GeteOrientation();
    return m_eOrientation;
}

KXEnums::QDAdjacentTo TQDConstructionElement::GeteAdjacentTo() const
{
    if (bIsOfType(Type::Door)) {
        TQDConstructionElement *host = oGetHost();
        return host ? host->GeteAdjacentTo() : KXEnums::QDAdjacentTo{};
    }
    return m_eAdjacentTo;
}

// Windows and doors take the four GUIDs from their host. Without a host they answer their own stored
// values: an orphaned opening still names the zone it was made in.
#define KX_HOST_GUID(Name)                                                                                   \
    QString TQDConstructionElement::Get##Name() const                                                        \
    {                                                                                                        \
        if (bIsOfType(Type::Window) || bIsOfType(Type::Door))                                                \
            if (TQDConstructionElement *host = oGetHost())                                                   \
                return host->Get##Name();                                                                    \
        return m_##Name;                                                                                     \
    }
KX_HOST_GUID(aAdjacentToZoneGUID)
KX_HOST_GUID(aAdjacentToDomainGUID)
KX_HOST_GUID(aOtherAdjacentToDomainGUID)
KX_HOST_GUID(aOtherAdjacentToZoneGUID)
#undef KX_HOST_GUID

// ---- other read rules -------------------------------------------------------------------------------------

TKXCurrency TQDConstructionElement::GetnUWert() const
{
    return m_construction ? m_construction->GetnUValue() : m_nUWert;
}

float TQDConstructionElement::GetnThermalBridge() const
{
    if (m_bThermalBridgePreferences)
        return float(TQDThermalBridge::nGetThermalBridge(int(m_eModeThermalBridge)));
    return m_nThermalBridge;
}

TKXCurrency TQDConstructionElement::GetnK2() const
{
    TKXCurrency value = m_transparentConstruction ? m_transparentConstruction->GetnK2() : TKXCurrency();
    if (TQDZone *zone = oGetAdjacentZone())
        if (TQDKernelProfile *profile = zone->oGetProfile())
            value = profile->property("fk_2").value<TKXCurrency>();
    return value;
}

TKXCurrency TQDConstructionElement::GetnAlpha() const
{
    return TQDSurfaceAlpha::nGetAlphaOf(int(m_eSurfaceAlpha));
}

bool TQDConstructionElement::GetbPerimeterInsulation() const
{
    return m_ePerimeterInsualtion == 1 || m_ePerimeterInsualtion == 2;
}

void TQDConstructionElement::SetbPerimeterInsulation(bool value)
{
    m_bPerimeterInsulation = value;
    if (GetbPerimeterInsulation())
        m_bHeatedBasement = false;
    pChanged();
}

void TQDConstructionElement::SetbHeatedBasement(const bool &value)
{
    m_bHeatedBasement = value;
    if (value)
        m_bPerimeterInsulation = false;
    pChanged();
}

TKXCurrency TQDConstructionElement::GetnChildrenArea() const
{
    if (bIsOfType(Type::ShedRoofLight))
        return TKXCurrency();
    TKXCurrency sum;
    for (TQDConstructionElement *child : childElements()) {
        if (child->bIsOfType(Type::ShedRoofLight) && child->m_ngamma_W != TKXCurrency()) {
            const double toRad = M_PI / 180.0;
            const double gw = child->m_ngamma_W.toDouble() * toRad;
            const double gf = child->m_ngamma_f.toDouble() * toRad;
            sum += TKXCurrency(std::sin(M_PI - gw - gf) * child->m_nh_W.toDouble() / std::sin(gw)
                               * child->m_nb_RB.toDouble() * child->m_iQuantityRoofLights);
        } else {
            sum += child->GetnAreaNetto();
        }
    }
    return sum;
}

TKXCurrency TQDConstructionElement::GetnAreaNetto() const
{
    const TKXCurrency netto = TKXCurrency::fromRaw(m_nArea.raw() * m_iQuantity) - GetnChildrenArea();
    return netto < TKXCurrency() ? TKXCurrency() : netto;
}

double TQDConstructionElement::GetnEnvelopeArea() const
{
    return m_envelopeArea;
}

bool TQDConstructionElement::bCountsInEnvelope() const
{
    if (m_envelopeArea > 0)
        return true;
    const QList<TQDConstructionElement *> openings = childElements();
    return std::any_of(openings.begin(), openings.end(), [](const TQDConstructionElement *e) { return e->bCountsInEnvelope(); });
}

bool TQDConstructionElement::GetbIsWindowCorrect() const
{
    return !(bIsOfType(Type::Window) && m_aBPTransparentConstructionGUID.isEmpty());
}

// ---- write rules ------------------------------------------------------------------------------------------

void TQDConstructionElement::SeteConstructionType(const Type &value)
{
    if (m_eConstructionType == value)
        return;
    m_eConstructionType = value;
    if (value == Type::Window)
        return;
    if (value != Type::WallToZone && value != Type::CeilingToZone) {
        SetaOtherAdjacentToZoneGUID(QString());
        SetaOtherAdjacentToDomainGUID(QString());
    }
    switch (value) {
    case Type::CeilingToOutside:
    case Type::CeilingToZone:
    case Type::FloorSlabOnGround:
    case Type::ElevatedFloor:
    case Type::BasementFloor:
        m_eInclines = KXEnums::QDInclines::Horizontal;
        m_eOrientation = KXEnums::QDOrientations::oNone;
        break;
    case Type::Roof:
        // A new element stands upright; a roof the user makes of it lies flat until given its pitch (a roof at
        // 90° would count as a façade, with a façade's sun and window share). Lying flat it faces no direction:
        // the wall's north would stay on the flat roof in every list. A stored or chosen inclination stays.
        if (m_eInclines == KXEnums::QDInclines::Vertical && !bLoading() && !bReading()) {
            m_eInclines = KXEnums::QDInclines::Horizontal;
            m_eOrientation = KXEnums::QDOrientations::oNone;
        }
        break;
    default:
        break;
    }
    if (value == Type::WallToGround || value == Type::FloorSlabOnGround || value == Type::BasementFloor)
        m_eAdjacentTo = KXEnums::QDAdjacentTo::Ground;
    pChanged();
}

void TQDConstructionElement::SeteInclines(const KXEnums::QDInclines &value)
{
    if (GeteInclines() == value)
        return;
    m_eInclines = value;
    for (const QPointer<TQDConstructionElement> &window : std::as_const(m_insertedWindows))
        if (window)
            window->SeteInclines(value);
    pChanged();
}

void TQDConstructionElement::SeteOrientation(const KXEnums::QDOrientations &value)
{
    if (m_eOrientation == value)
        return;
    m_eOrientation = value;
    const QList<TQDConstructionElement *> parts = childElements();
    if (bIsOfType(Type::ShedRoofLight) && parts.size() >= 4) {
        // The flanks face the sides, the leg the back, the window leg the roof light's own direction.
        const int ordinal = int(value);
        parts[0]->m_eOrientation = KXEnums::QDOrientations(TQDOrientations::iRotate(ordinal, 6));
        parts[1]->m_eOrientation = KXEnums::QDOrientations(TQDOrientations::iRotate(ordinal, 2));
        parts[2]->m_eOrientation = KXEnums::QDOrientations(TQDOrientations::iRotate(ordinal, 4));
        parts[3]->m_eOrientation = value;
    }
    for (TQDConstructionElement *child : parts)
        if (child->bIsOfType(Type::Window)) {
            child->m_eOrientation = GeteOrientation();
            child->pChanged();
        }
    pChanged();
}

void TQDConstructionElement::SetnArea(const TKXCurrency &value)
{
    m_nArea = value;
    if (TQDConstructionElement *host = qobject_cast<TQDConstructionElement *>(oParent()))
        host->pChanged();
    pChanged();
}

void TQDConstructionElement::SetiQuantity(const qint32 &value)
{
    pSetValue(m_iQuantity, value < 0 ? 1 : value);
}

void TQDConstructionElement::SeteModeThermalBridge(const KXEnums::QDThermalBridge &value)
{
    m_eModeThermalBridge = value;
    m_nThermalBridge = float(TQDThermalBridge::nGetThermalBridge(int(value)));
    pChanged();
}

void TQDConstructionElement::SeteAdjacentTo(const KXEnums::QDAdjacentTo &value)
{
    if (GeteAdjacentTo() == value)
        return;
    m_eAdjacentTo = value;
    pUpdateDomainRegistration();
    pChanged();
}

void TQDConstructionElement::SetaOtherAdjacentToZoneGUID(const QString &value)
{
    m_aOtherAdjacentToZoneGUID = value;
    // A zone read later than the element: the element is linked again once the project is complete.
    if (!value.isEmpty() && !oGetZoneByGUID(value))
        if (ProjectContext *context = oGetProjectContext())
            context->pAddUnresolvedObject(this);
    pChanged();
}

void TQDConstructionElement::SetaOtherAdjacentToDomainGUID(const QString &value)
{
    m_previousOtherDomainGUID = m_aOtherAdjacentToDomainGUID;
    m_aOtherAdjacentToDomainGUID = value;
    pChanged();
    pUpdateDomainRegistration();
}

void TQDConstructionElement::SetbCalcFx(const bool &value)
{
    m_bCalcFx = value;
    if (value)
        if (TQDZone *other = oGetOtherZone(); other && !other->GetIsUnconditionedZone())
            m_aOtherAdjacentToZoneGUID.clear();
    pChanged();
}

void TQDConstructionElement::SeteRoofLightDomeRefValue(const KXEnums::QDRoofLightDomeRefValue &value)
{
    m_eRoofLightDomeRefValue = value;
    // The table's U-value comes with the choice; a stored element keeps the U-value stored with it.
    if (bLoading())
        return;
    TQDRoofLightDomeRefValue table;
    table.SeteValue(int(value));
    SetnUWert(table.nGetUValue());
}

void TQDConstructionElement::SetiQuantityRoofLights(const qint32 &value)
{
    m_iQuantityRoofLights = value;
    pChanged();
    pUpdateFlankedRoofLight();
}

#define KX_GEOMETRY_SETTER(Name)                                                                             \
    void TQDConstructionElement::Set##Name(const TKXCurrency &value)                                         \
    {                                                                                                        \
        m_##Name = value;                                                                                    \
        pUpdateFlankedRoofLight();                                                                           \
        pChanged();                                                                                          \
    }
KX_GEOMETRY_SETTER(nb_RB)
KX_GEOMETRY_SETTER(ngamma_W)
KX_GEOMETRY_SETTER(nh_G)
KX_GEOMETRY_SETTER(nh_W)
KX_GEOMETRY_SETTER(ngamma_f)
#undef KX_GEOMETRY_SETTER

void TQDConstructionElement::SetaConstructionGUID(const QString &value)
{
    m_aConstructionGUID = value;
    TQDBuildingContainer *container = oGetBuildingContainer();
    m_construction = container && !value.isEmpty() ? container->oFindProjectConstruction(value) : nullptr;
    pChanged();
}

void TQDConstructionElement::SetaBPWindowGUID(const QString &value)
{
    m_aBPWindowGUID = value;
    TQDBuildingContainer *container = oGetBuildingContainer();
    m_window = container && !value.isEmpty() ? container->oFindProjectWindow(value) : nullptr;
    pChanged();
}

void TQDConstructionElement::SetaBPSunProtectionGUID(const QString &value)
{
    m_aBPSunProtectionGUID = value;
    TQDBuildingContainer *container = oGetBuildingContainer();
    m_sunProtection = container && !value.isEmpty() ? container->oFindProjectSunProtection(value) : nullptr;
    pChanged();
}

void TQDConstructionElement::SetaBPTransparentConstructionGUID(const QString &value)
{
    if (m_aBPTransparentConstructionGUID != value) {
        m_aBPTransparentConstructionGUID = value;
        TQDBuildingContainer *container = oGetBuildingContainer();
        m_transparentConstruction =
            container && !value.isEmpty() ? container->oFindProjectTransparentConstruction(value) : nullptr;
        pChanged();
    }
    // Also when unchanged: the construction's U-value may have been edited since.
    if (bIsOfType(Type::Window))
        SetnUWert(m_transparentConstruction ? m_transparentConstruction->GetnUValue() : TKXCurrency());
}

void TQDConstructionElement::SetaGDFTransparentConstructionGUID(const QString &value)
{
    if (m_aGDFTransparentConstructionGUID != value) {
        m_aGDFTransparentConstructionGUID = value;
        pChanged();
    }
    pTransferToKernel(0);
}

void TQDConstructionElement::pResolveReferences()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container)
        return;
    m_construction = container->oFindProjectConstruction(m_aConstructionGUID);
    m_window = container->oFindProjectWindow(m_aBPWindowGUID);
    m_sunProtection = container->oFindProjectSunProtection(m_aBPSunProtectionGUID);
    m_transparentConstruction = container->oFindProjectTransparentConstruction(m_aBPTransparentConstructionGUID);
}

// ---- catalogue references ---------------------------------------------------------------------------------

void TQDConstructionElement::pChooseConstruction()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container)
        return;
    if (TKXBPConstruction *chosen = container->oChooseConstructionFromCatalogue()) {
        SetaConstructionGUID(chosen->GetaGUID());
        SetnUWert(chosen->GetnUValue());
    }
    pSave();
}

void TQDConstructionElement::pCopyConstruction()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (container && m_construction)
        if (TKXBPConstruction *copy = container->oCopyProjectConstruction(m_construction)) {
            SetaConstructionGUID(copy->GetaGUID());
            SetnUWert(copy->GetnUValue());
        }
    pSave();
}

void TQDConstructionElement::pSelectProjectConstruction(const QString &guid)
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (TKXBPConstruction *found = container ? container->oFindProjectConstruction(guid) : nullptr) {
        SetaConstructionGUID(found->GetaGUID());
        SetnUWert(found->GetnUValue());
    }
    pSave();
}

void TQDConstructionElement::pClearConstruction()
{
    // Through the setter: dropping the link is a change like any other, so the project is worth saving and
    // the element is calculated again.
    SetaConstructionGUID(QString());
}

void TQDConstructionElement::pChooseWindow()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (TKXBPWindow *chosen = container ? container->oChooseWindowFromCatalogue() : nullptr)
        SetaBPWindowGUID(chosen->GetaGUID());
    pSave();
}

void TQDConstructionElement::pChooseSunProtection()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (TKXBPSunProtection *chosen = container ? container->oChooseSunProtectionFromCatalogue() : nullptr)
        SetaBPSunProtectionGUID(chosen->GetaGUID());
    pSave();
}

// Both through their setters, as for the construction: a dropped link is a change to save and calculate.
void TQDConstructionElement::pClearWindow()
{
    SetaBPWindowGUID(QString());
}

void TQDConstructionElement::pClearSunProtection()
{
    SetaBPSunProtectionGUID(QString());
}

namespace {

// A new catalogue object that is no one's yet: the element's language, owned like the building's copies.
template <class T> T *newFreeObject(const TQDConstructionElement *element, TQDBuildingContainer *container)
{
    auto *object = kxCreate<T>(container->parent());
    object->pSetLanguage(element->oGetLanguage());
    return object;
}

// A new transparent construction in the building's collection, made through the project context.
TKXBPTransparentConstruction *newTransparentConstruction(const TQDConstructionElement *element,
                                                         TQDBuildingContainer *container)
{
    TKXObjectFactory *factory = element->oGetFactory();
    TQDObject *collection = container->oGetTransparentConstructionsDB();
    if (!factory || !collection)
        return nullptr;
    auto *construction = factory->oCreate<TKXBPTransparentConstruction>(QString(), collection);
    if (construction)
        construction->pStartAsNew();
    return construction;
}

} // namespace

void TQDConstructionElement::pEditConstruction()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container)
        return;
    TKXBPConstruction *construction = m_construction;
    if (!construction) {
        construction = newFreeObject<TKXBPConstruction>(this, container);
        construction->SetaName(strTypeText(m_eConstructionType) + QLatin1Char(' ') + QString::number(GetiID()));
        construction->pMarkNewEntry(true);
    }
    container->pEditProjectConstruction(construction);
    m_construction = construction;
    m_nUWert = construction->GetnUValue();
    m_aConstructionGUID = construction->GetaGUID();
    pSave();
}

void TQDConstructionElement::pEditTransparentConstruction()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container)
        return;
    TKXBPTransparentConstruction *construction = m_transparentConstruction;
    if (!construction)
        construction = newTransparentConstruction(this, container);
    if (!construction)
        return;
    container->pEditTransparentConstruction(construction);
    m_transparentConstruction = construction;
    m_aBPTransparentConstructionGUID = construction->GetaGUID();
    // The editor may have changed the U-value a window takes from its glazing.
    if (bIsOfType(Type::Window))
        m_nUWert = construction->GetnUValue();
    pSave();
    pTransferToKernel(0);
}

void TQDConstructionElement::pEditWindow()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container)
        return;
    TKXBPWindow *window = m_window ? m_window.data() : newFreeObject<TKXBPWindow>(this, container);
    container->pEditWindow(window);
    m_window = window;
    m_aBPWindowGUID = window->GetaGUID();
    pSave();
}

void TQDConstructionElement::pEditSunProtection()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container)
        return;
    TKXBPSunProtection *sunProtection =
        m_sunProtection ? m_sunProtection.data() : newFreeObject<TKXBPSunProtection>(this, container);
    container->pEditSunProtection(sunProtection);
    m_sunProtection = sunProtection;
    m_aBPSunProtectionGUID = sunProtection->GetaGUID();
    pSave();
}

void TQDConstructionElement::pEditGlazedBufferConstruction()
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container)
        return;
    TKXBPTransparentConstruction *construction = oGetGlazedBufferConstruction();
    if (!construction)
        construction = newTransparentConstruction(this, container);
    if (!construction)
        return;
    container->pEditTransparentConstruction(construction);
    SetaGDFTransparentConstructionGUID(construction->GetaGUID());
    pSave();
    pTransferToKernel(0);
}

TKXBusinessObject *TQDConstructionElement::oGetAreaCalculator()
{
    return CalculatorLists::oGetOrCreate(this, "TKXShapes", CalculatorLists::AreaNode);
}

void TQDConstructionElement::pShowAreaCalculator()
{
    if (TKXBusinessObject *list = oGetAreaCalculator())
        list->pShow();
}

bool TQDConstructionElement::bHasAreaCalculatorRows() const
{
    CalculatorList *list = CalculatorLists::asList(CalculatorLists::oFind(this, "TKXShapes", CalculatorLists::AreaNode));
    return list && list->bHasRows();
}

void TQDConstructionElement::pAfterWrite(bool rewrite)
{
    TQDObject::pAfterWrite(rewrite);
    CalculatorLists::pSaveOwned(this);
}

TKXCurrency TQDConstructionElement::nGetCalculatorArea() const
{
    CalculatorList *list = CalculatorLists::asList(CalculatorLists::oFind(this, "TKXShapes", CalculatorLists::AreaNode));
    return list ? list->nGetTotal() : TKXCurrency();
}

QString TQDConstructionElement::GetaShapes() const
{
    CalculatorList *list = CalculatorLists::asList(CalculatorLists::oFind(this, "TKXShapes", CalculatorLists::AreaNode));
    return list ? list->strGetFormula() : QString();
}

TKXBPTransparentConstruction *TQDConstructionElement::oGetGlazedBufferConstruction() const
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    if (!container || m_aGDFTransparentConstructionGUID.isEmpty())
        return nullptr;
    return container->oFindProjectTransparentConstruction(m_aGDFTransparentConstructionGUID);
}

// ---- look-ups ---------------------------------------------------------------------------------------------

TQDObject *TQDConstructionElement::oGetZoneByGUID(const QString &guid) const
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    return container ? container->oGetZoneByGUID(guid) : nullptr;
}

TQDObject *TQDConstructionElement::oGetDomainByGUID(const QString &guid) const
{
    TQDBuildingContainer *container = oGetBuildingContainer();
    return container ? container->oGetDomainByGUID(guid) : nullptr;
}

TQDZone *TQDConstructionElement::oGetAdjacentZone() const
{
    return qobject_cast<TQDZone *>(oGetZoneByGUID(GetaAdjacentToZoneGUID()));
}

TQDZone *TQDConstructionElement::oGetOtherZone() const
{
    return qobject_cast<TQDZone *>(oGetZoneByGUID(GetaOtherAdjacentToZoneGUID()));
}

// ---- domain registration ----------------------------------------------------------------------------------

void TQDConstructionElement::pMoveToDomain(TQDObject *oldDomain, TQDObject *newDomain)
{
    auto *from = qobject_cast<TQDLighteningDomain *>(oldDomain);
    auto *to = qobject_cast<TQDLighteningDomain *>(newDomain);
    if (!from || !to)
        return;
    if (m_aAdjacentToDomainGUID == from->GetaGUID())
        m_aAdjacentToDomainGUID = to->GetaGUID();
    if (m_aOtherAdjacentToDomainGUID == from->GetaGUID())
        m_aOtherAdjacentToDomainGUID = to->GetaGUID();
    from->pRemoveElement(this);
    to->pAddElement(this);
}

void TQDConstructionElement::pUpdateDomainRegistration()
{
    if (bCreating() || bLoading())
        return;
    const int adjacency = int(m_eAdjacentTo);
    if (adjacency != 0 && adjacency != 2 && adjacency != 4)
        return;
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(oGetDomainByGUID(m_aOtherAdjacentToDomainGUID)))
        domain->pAddElement(this);
    if (!m_previousOtherDomainGUID.isEmpty() && m_previousOtherDomainGUID != m_aOtherAdjacentToDomainGUID)
        if (auto *previous = qobject_cast<TQDLighteningDomain *>(oGetDomainByGUID(m_previousOtherDomainGUID)))
            previous->pRemoveElement(this);
}

void TQDConstructionElement::pAddInsertedWindow(TQDConstructionElement *window)
{
    if (!window || m_insertedWindows.contains(window))
        return;
    m_insertedWindows.append(window);
    window->m_insertedHost = this;
    window->pNotifyObservers(window, 0);
    pTransferToKernel(0);
}

// ---- checks, deletion, copy -------------------------------------------------------------------------------

void TQDConstructionElement::pCheckInput(bool &ok)
{
    TQDObject::pCheckInput(ok);
    if (bIsOfType(Type::Window) && m_aBPTransparentConstructionGUID.isEmpty()) {
        ok = false;
        pAddEvent(2, QStringLiteral("Aufbau ist nicht zugewiesen!"),
                  QStringLiteral("Beim Fenster %1 muss noch ein Aufbau ausgewählt werden!").arg(GetaName()), QString(), this);
    }
    if (bIsOfType(Type::Window) && GeteInclines() == KXEnums::QDInclines::Horizontal) {
        ok = false;
        pAddEvent(2, QStringLiteral("Horizontales Fenster kann nicht berechnet werden!"),
                  QStringLiteral("Das Fenster %1 ist als horizontales Fenster definiert. Das kann aber nicht berechnet "
                                 "werden! Verwenden Sie für Dachfenster bitte Dachoberlichter!")
                      .arg(GetaName()),
                  QString(), this);
    }
    if (m_nArea <= TKXCurrency()) {
        ok = false;
        pAddEvent(2, QStringLiteral("Fläche eingeben!"),
                  QStringLiteral("Das Bauteil %1 hat eine Fläche <=0! Bitte geben Sie eine größere Fläche ein!").arg(GetaName()),
                  QString(), this);
    }
}

void TQDConstructionElement::pDelete()
{
    TQDObject::pDelete();
    for (const QString &guid : {m_aAdjacentToDomainGUID, m_aOtherAdjacentToDomainGUID})
        if (auto *domain = qobject_cast<TQDLighteningDomain *>(oGetDomainByGUID(guid)))
            domain->pRemoveElement(this);
    if (bIsOfType(Type::ShedRoofLight))
        for (TKXDBObject *child : children())
            pRemoveChild(child);
    const QList<TKXDBObject *> remaining = children();
    for (TKXDBObject *child : remaining)
        child->pDeleteAsChild();
    if (KernelCounterpart *kernel = oGetKernelObject())
        kernel->pRemoveFromKernel();
}

void TQDConstructionElement::pDeleteAsChild()
{
    TQDObject::pDeleteAsChild();
    if (TKXDBObject *parent = oParent())
        parent->pRemoveChild(this);
}

void TQDConstructionElement::pResolveLinks()
{
    TQDObject::pResolveLinks();
    pResolveReferences();
    pTransferToKernel(0);
}

void TQDConstructionElement::pAfterCopy(TKXBusinessObject *copy)
{
    TQDObject::pAfterCopy(copy);
    auto *element = qobject_cast<TQDConstructionElement *>(copy);
    if (!element)
        return;
    // A window, door or roof-light part is listed under the element it sits in, never in a domain.
    if (!qobject_cast<TQDConstructionElement *>(element->oParent()))
        for (const QString &guid : {element->m_aAdjacentToDomainGUID, element->m_aOtherAdjacentToDomainGUID})
            if (auto *domain = qobject_cast<TQDLighteningDomain *>(oGetDomainByGUID(guid)))
                domain->pAddElement(element);
    element->SetaName(QStringLiteral("Kopie von ") + GetaName());
    for (TQDConstructionElement *child : childElements())
        child->oCopyTo(element);
}

#include "moc_TQDConstructionElement.cpp"
