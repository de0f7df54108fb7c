// The inputs of an opaque construction element on the construction-elements page: tabs "Allgemein",
// "Wärmebrücken", "Verschattung" and "Fx Einstellungen", and the rules by construction type that fill,
// show and hide them.

#include "TBAZones41ConstructionElements.h"
#include "TBAZones41InputLines.h"

#include "NameValueCodec.h"
#include "PageBinder.h"
#include "PageHelpers.h"
#include "TQDBuilding.h"
#include "TQDBuildingPart.h"
#include "TQDConstructionElement.h"
#include "TQDLighteningDomain.h"
#include "TQDZone.h"
#include "TQDZones.h"
#include "enums/KXEnumClassesEnvelope.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTreeWidget>

#include <algorithm>
#include <initializer_list>

using namespace ConstructionElementInputs;

namespace {

using Type = KXEnums::QDConstructionType;

// Every value of an opaque element the page shows through the binder; the zone and domain on the other
// side are chosen from lists of model objects and written by the page's own rules.
const PageBinding kOpaqueBindings[] = {
    kOpaqueName, kConstructionType, kFx, kCalculateWithFx, kConductance, kSurface, kAbsorption, kOpaqueU, kInclines,
    kOrientations, kOpaqueArea, kBridgePreferences, kBridgeMode, kBridgeSurcharge, kSimplifiedShading, kLargeComponent,
    kShadingAngles[0], kShadingAngles[1], kShadingAngles[2], kShadingAngles[3], kBaseplateArea, kBaseplatePerimeter,
    kWallCeiling, kGlazedBufferGlazing, kPerimeterInsulation, kGroundWater,
};

// The inputs of an element against the ground.
const PageBinding kGroundInputs[] = {kGroundWater, kBaseplateArea, kBaseplatePerimeter, kPerimeterInsulation};
// Types the type combo does not offer: windows, doors and roof lights have their own commands, walls to
// unheated spaces are no longer made.
const int kTypesNotOffered[] = {50, 51, 11, 55, 56};

bool bIsOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

QObject *asItem(QObject *object)
{
    return object;
}

// The items of an enumeration, leaving out the given ordinals.
void fillFromEnum(QComboBox *combo, const TKXEnumObject *enumeration, std::initializer_list<int> without = {})
{
    PageHelpers::pFillComboFromEnum(combo, enumeration);
    for (int ordinal : without)
        if (const int row = combo->findData(ordinal); row >= 0)
            combo->removeItem(row);
}

// The items of an enumeration from first to last ordinal.
void fillRange(QComboBox *combo, const TKXEnumObject *enumeration, int first, int last)
{
    combo->clear();
    if (enumeration)
        for (int ordinal = first; ordinal <= last; ++ordinal)
            combo->addItem(enumeration->strGetText(ordinal), ordinal);
}

// The lighting domains of a zone: those its lighting part lists, or those of its construction elements.
QList<TQDLighteningDomain *> domainsOf(const TQDZone *zone)
{
    QList<TQDLighteningDomain *> domains;
    if (!zone)
        return domains;
    TKXDBObject *holder = zone->oGetLightening();
    if (!holder)
        holder = zone->oGetConstructionElements();
    for (TKXDBObject *child : holder ? holder->children() : QList<TKXDBObject *>())
        if (auto *domain = qobject_cast<TQDLighteningDomain *>(child))
            domains.append(domain);
    return domains;
}

} // namespace

// ---- building the tabs ----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::buildOpaqueTabs()
{
    QGridLayout *grid = oTabGrid("AdvOfficePage_OpakAllgemein");
    // What every element has comes first: the lines the type rules leave out keep their places below it, so
    // U-value and area stand under the type in any element pane, not below a gap of empty lines.
    for (const PageBinding &row : {kOpaqueName, kConstructionType, kOpaqueU, kOpaqueArea, kInclines, kOrientations,
                                   kAdjacentZone, kAdjacentDomain})
        addInput(grid, row);
    display(addInput(grid, kFx).edit());
    addInput(grid, kCalculateWithFx);
    display(addInput(grid, kConductance).edit());
    addInput(grid, kSurface);
    display(addInput(grid, kAbsorption).edit());

    grid = oTabGrid("AdvOfficePage_OpakWB");
    for (const PageBinding &row : {kBridgePreferences, kBridgeMode, kBridgeSurcharge})
        addInput(grid, row);

    grid = oTabGrid("AdvOfficePage_opakVerschattung");
    addInput(grid, kSimplifiedShading);
    addInput(grid, kLargeComponent);
    for (const PageBinding &row : kShadingAngles)
        addInput(grid, row);

    grid = oTabGrid("AdvOfficePage_OpakFX");
    for (const PageBinding &row : {kBaseplateArea, kBaseplatePerimeter, kWallCeiling, kGlazedBufferGlazing,
                                   kPerimeterInsulation, kGroundWater})
        addInput(grid, row);

    m_binder = new PageBinder(this, &bSuppressEvents);
    connect(m_binder, &PageBinder::written, this, &TFrameZones41ConstructionElements::OnOpaqueWritten);
    // An edit marks the element worth saving until it is written.
    const auto changed = [this] {
        if (!bSuppressEvents)
            pSetModified(true);
    };
    for (const PageBinding &binding : kOpaqueBindings) {
        if (auto *edit = oControlOf<QLineEdit>(this, binding))
            connect(edit, &QLineEdit::textEdited, this, changed);
    }
    connect(oControlOf<QComboBox>(this, kAdjacentZone), &QComboBox::activated, this,
            &TFrameZones41ConstructionElements::AdvComboBox_ZoneChange);
    connect(oControlOf<QComboBox>(this, kAdjacentDomain), &QComboBox::activated, this,
            &TFrameZones41ConstructionElements::AdvComboBox_DomainChange);
}

TQDConstructionElement *TFrameZones41ConstructionElements::oGetOpaqueElement() const
{
    return m_opaque;
}

void TFrameZones41ConstructionElements::pSetInputShown(const PageBinding &row, bool shown)
{
    const QList<QWidget *> line = PageHelpers::oLineOf(this, row.control);
    // A line the rules leave out keeps its place: the lines below must not move up under the pointer while
    // the user picks a type and goes on to the next field.
    PageHelpers::pKeepRoomWhenHidden(line);
    PageHelpers::pSetLineVisible(line, shown);
}

void TFrameZones41ConstructionElements::pReloadInput(const PageBinding &row)
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->reload(oControlOf<QWidget>(this, row));
}

void TFrameZones41ConstructionElements::pRepaintSelected()
{
    QTreeWidgetItem *node = m_tree->currentItem();
    pPaintNode(node);
    // The enclosing element's net area follows its openings.
    if (node && node->parent())
        pPaintNode(node->parent());
}

// ---- the adjacent zones ---------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pFillAdjacentZones()
{
    auto *combo = oControlOf<QComboBox>(this, kAdjacentZone);
    combo->clear();
    TQDZone *own = oGetZone();
    TQDZones *zones = own ? own->oGetZones() : nullptr;
    if (!zones)
        return;
    // Unconditioned neighbours count through Fx, unless this zone is cooled or calculates without Fx.
    const bool unconditioned = own->bFxCalculationOff();
    for (TKXDBObject *child : zones->children()) {
        auto *zone = qobject_cast<TQDZone *>(child);
        if (!zone || zone == own || zone->metaObject() != &TQDZone::staticMetaObject)
            continue;
        if (zone->GetIsUnconditionedZone() && !unconditioned)
            continue;
        combo->addItem(zone->GetaName(), QVariant::fromValue(asItem(zone)));
    }
    combo->setCurrentIndex(-1);
}

void TFrameZones41ConstructionElements::pFillAdjacentDomains(TQDZone *zone)
{
    auto *combo = oControlOf<QComboBox>(this, kAdjacentDomain);
    QStringList names;
    QList<QObject *> objects;
    for (TQDLighteningDomain *domain : domainsOf(zone)) {
        names.append(domain->GetaName());
        objects.append(domain);
    }
    PageHelpers::pFillComboFromList(combo, names, objects);
    // A single domain needs no choice: it is taken.
    if (combo->count() >= 2)
        combo->setCurrentIndex(-1);
    pSetInputShown(kAdjacentDomain, combo->count() >= 2);
}

void TFrameZones41ConstructionElements::pSelectFarSideDomain(TQDConstructionElement *element)
{
    auto *combo = oControlOf<QComboBox>(this, kAdjacentDomain);
    const QString first = element->GetaAdjacentToDomainGUID();
    const QString second = element->GetaOtherAdjacentToDomainGUID();
    const auto here = [this](const QString &guid) {
        TKXDBObject *shown = oGetShownObject();
        for (TKXDBObject *child : shown ? shown->children() : QList<TKXDBObject *>())
            if (auto *domain = qobject_cast<TQDLighteningDomain *>(child); domain && domain->GetaGUID() == guid)
                return !guid.isEmpty();
        return false;
    };
    const bool firstHere = here(first);
    const bool secondHere = here(second);
    QString far;
    if (firstHere)
        far = secondHere ? first : second;
    else if (secondHere)
        far = first;
    else
        return;
    TQDObject *domain = far.isEmpty() ? nullptr : element->oGetDomainByGUID(far);
    if (domain)
        combo->setCurrentIndex(combo->findData(QVariant::fromValue(asItem(domain))));
}

void TFrameZones41ConstructionElements::AdvComboBox_ZoneChange()
{
    TQDConstructionElement *element = m_opaque;
    auto *combo = oControlOf<QComboBox>(this, kAdjacentZone);
    auto *zone = combo->currentIndex() < 0 ? nullptr : qobject_cast<TQDZone *>(combo->currentData().value<QObject *>());
    if (!element || !zone)
        return;
    pFillAdjacentDomains(zone);
    if (!bSuppressEvents) {
        element->SetaOtherAdjacentToZoneGUID(zone->GetaGUID());
        // A single domain is the far side at once.
        if (oControlOf<QComboBox>(this, kAdjacentDomain)->count() == 1)
            AdvComboBox_DomainChange();
        pRepaintSelected();
        pSetModified(false);
    }
    pApplyAdjacencyRules(element);
}

void TFrameZones41ConstructionElements::AdvComboBox_DomainChange()
{
    TQDConstructionElement *element = m_opaque;
    auto *combo = oControlOf<QComboBox>(this, kAdjacentDomain);
    if (!element || bSuppressEvents || combo->currentIndex() < 0)
        return;
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(combo->currentData().value<QObject *>()))
        element->SetaOtherAdjacentToDomainGUID(domain->GetaGUID());
}

// ---- enabling and loading -------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pEnableOpaqueInputs(TQDConstructionElement *element)
{
    const bool free = element && !element->bIsInFlankedRoofLight();
    for (const PageBinding &row : {kConstructionType, kOrientations, kOpaqueArea})
        oControlOf<QWidget>(this, row)->setEnabled(free);
    for (const PageBinding &row : {kSurface, kInclines, kOpaqueU, kBridgePreferences})
        oControlOf<QWidget>(this, row)->setEnabled(true);
    oControlOf<QWidget>(this, kConductance)->setEnabled(false);
}

void TFrameZones41ConstructionElements::pFillOpaqueCombos(TQDConstructionElement *element)
{
    auto *types = oControlOf<QComboBox>(this, kConstructionType);
    fillFromEnum(types, element->GetoConstructionType());
    for (int ordinal : kTypesNotOffered)
        if (const int row = types->findData(ordinal); row >= 0)
            types->removeItem(row);
    fillFromEnum(oControlOf<QComboBox>(this, kOrientations), element->GetoOrientation());
    fillFromEnum(oControlOf<QComboBox>(this, kInclines), element->oGetEnumeration("eInclines"));
    fillFromEnum(oControlOf<QComboBox>(this, kBridgeMode), element->oGetEnumeration("eModeThermalBridge"), {5, 6});
    fillFromEnum(oControlOf<QComboBox>(this, kPerimeterInsulation), element->oGetEnumeration("ePerimeterInsualtion"));
    fillFromEnum(oControlOf<QComboBox>(this, kGlazedBufferGlazing), element->oGetEnumeration("eGlazingGlazedBuffer"));
    fillFromEnum(oControlOf<QComboBox>(this, kSurface), element->oGetEnumeration("eSurfaceAlpha"));
    fillFromEnum(oControlOf<QComboBox>(this, kWallCeiling), element->oGetEnumeration("eConstructionWallCeiling"));
}

void TFrameZones41ConstructionElements::pLoadOpaqueElement(TQDConstructionElement *element)
{
    if (!element)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_opaque = element;
    auto *types = oControlOf<QComboBox>(this, kConstructionType);
    if (types->count() == 0)
        pFillOpaqueCombos(element);
    // A door's own type is offered only while a door is shown.
    if (const int row = types->findData(int(Type::Door)); row >= 0)
        types->removeItem(row);
    pShowDetailTabs(OpaqueDetails, element);
    const bool doorInElement = element->bIsOfType(Type::Door) && element->oGetHost();
    if (doorInElement)
        types->addItem(element->GetoConstructionType()->strGetText(int(Type::Door)), int(Type::Door));

    // An element without a zone belongs to the zone it is entered in.
    TQDZone *pageZone = oGetZone();
    if (element->GetaAdjacentToZoneGUID().isEmpty() && pageZone)
        element->SetaAdjacentToZoneGUID(pageZone->GetaGUID());
    m_binder->load(element, kOpaqueBindings);
    oControlOf<QWidget>(this, kOpaqueU)->setEnabled(element->GetaConstructionGUID().isEmpty());

    // The zone on the other side; an element of another zone seen from here shows its owning zone, and
    // neither its zone, its domain nor its type can be changed here.
    auto *zones = oControlOf<QComboBox>(this, kAdjacentZone);
    auto *domains = oControlOf<QComboBox>(this, kAdjacentDomain);
    zones->setEnabled(true);
    domains->setEnabled(true);
    bool locked = false;
    TQDZone *far = nullptr;
    if (!element->GetaOtherAdjacentToZoneGUID().isEmpty()) {
        far = element->oGetOtherZone();
        if (far && far == pageZone) {
            far = element->oGetAdjacentZone();
            if (far) {
                locked = true;
                zones->setEnabled(false);
                domains->setEnabled(false);
            }
        }
    }
    if (far) {
        int row = zones->findData(QVariant::fromValue(asItem(far)));
        if (row < 0) {
            // A neighbour the list does not offer (an unconditioned zone) is still shown where it is named.
            zones->addItem(far->GetaName(), QVariant::fromValue(asItem(far)));
            row = zones->count() - 1;
        }
        zones->setCurrentIndex(row);
        pFillAdjacentDomains(far);
        pSelectFarSideDomain(element);
    } else {
        zones->setCurrentIndex(-1);
        domains->clear();
        pSetInputShown(kAdjacentDomain, false);
    }

    pShowThermalBridge(element);
    pLoadShadingInputs(element);

    // Locks: elements inside a roof light and doors inside an element keep their type and position.
    const bool inRoofLight = element->bHasAncestorOfType(Type::RoofLight) || element->bHasAncestorOfType(Type::ShedRoofLight);
    if (inRoofLight || doorInElement) {
        for (const PageBinding &row : {kConstructionType, kOrientations, kInclines})
            oControlOf<QWidget>(this, row)->setEnabled(false);
    } else if (locked) {
        types->setEnabled(false);
    } else if (!element->bIsInFlankedRoofLight()) {
        types->setEnabled(true);
    }
}

void TFrameZones41ConstructionElements::pShowThermalBridge(TQDConstructionElement *element)
{
    const bool preferences = element->GetbThermalBridgePreferences();
    auto *mode = oControlOf<QComboBox>(this, kBridgeMode);
    auto *surcharge = oControlOf<QLineEdit>(this, kBridgeSurcharge);
    pReloadInput(kBridgeMode);
    pReloadInput(kBridgeSurcharge);
    mode->setEnabled(!preferences);
    if (QWidget *caption = findChild<QWidget *>(QStringLiteral("Label_") + QLatin1String(kBridgeMode.control)))
        caption->setEnabled(!preferences);
    if (TQDZone *zone = preferences ? oGetZone() : nullptr) {
        // The zone's own choice is shown; the element keeps its values for when the box is cleared.
        mode->setCurrentIndex(mode->findData(int(zone->GeteModeThermalBridge())));
        surcharge->setText(NameValueCodec::strFormatNumber(zone->GetnThermalBridge(), 2));
    }
    surcharge->setEnabled(!preferences && element->GeteModeThermalBridge() == KXEnums::QDThermalBridge::UserDefined);
}

void TFrameZones41ConstructionElements::pLoadShadingInputs(TQDConstructionElement *element)
{
    const bool simplified = element->GetbSimplifiedCalculationShading();
    auto *large = oControlOf<QCheckBox>(this, kLargeComponent);
    pReloadInput(kLargeComponent);
    for (const PageBinding &angle : kShadingAngles)
        pReloadInput(angle);
    large->setEnabled(!simplified);
    for (const PageBinding &angle : kShadingAngles)
        oControlOf<QWidget>(this, angle)->setEnabled(!simplified);
    if (simplified) {
        // A pauschal factor: the exact inputs are shown empty, the element keeps what it holds.
        large->setChecked(false);
        for (const PageBinding &angle : kShadingAngles)
            oControlOf<QLineEdit>(this, angle)->setText(NameValueCodec::strFormatFixed(0, angle.decimals));
    }
}

// ---- the rules by construction type ---------------------------------------------------------------------

void TFrameZones41ConstructionElements::pApplyAdjacencyRules(TQDConstructionElement *element)
{
    const int type = int(element->type());
    TQDZone *zone = element->oGetAdjacentZone();
    pSetInputShown(kConductance,
                   zone && type >= 20 && type <= 23 && (zone->bIsCooled() || !element->bIsFxApplicable()));
    const bool zoneChoice = bIsOneOf(type, {10, 11, 15}) && zone
                            && (!zone->GetbEnableFxCalculation() || zone->bIsCooled() || !element->GetbCalcFx());
    pSetInputShown(kAdjacentZone, zoneChoice);
    pSetInputShown(kAdjacentDomain, zoneChoice && oControlOf<QComboBox>(this, kAdjacentDomain)->count() > 1);
    const bool placed = element->bIsWallOrRoof() || element->bAdjoinsUnconditionedZoneType1();
    for (const PageBinding &row : {kOrientations, kInclines})
        pSetInputShown(row, placed);
    pShowFxInputs(element);
}

void TFrameZones41ConstructionElements::pShowFxInputs(TQDConstructionElement *element)
{
    const bool fx = element->bIsFxApplicable();
    pSetInputShown(kFx, fx);
    pSetTabShown("AdvOfficePage_OpakFX", fx);
    TQDZone *zone = oGetZone();
    const bool residential = zone && zone->GetbIsResidental();
    pSetInputShown(kCalculateWithFx, fx && element->bCanCalculateFx() && !residential);
    if (fx)
        pReloadInput(kFx);
}

void TFrameZones41ConstructionElements::pApplyConstructionTypeRules(TQDConstructionElement *element)
{
    if (!element || element != m_opaque)
        return;
    const bool loading = bSuppressEvents;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pSetTabShown("AdvOfficePage_OpakFX", false);
    const int type = int(element->type());
    pSetInputShown(kSurface, type == 0 || type == 2);
    pSetInputShown(kAbsorption, type == 0 || type == 2);
    pApplyAdjacencyRules(element);
    for (const PageBinding &row : kGroundInputs)
        pSetInputShown(row, false);
    pSetInputShown(kWallCeiling, false);
    pSetInputShown(kGlazedBufferGlazing, false);
    pSetTabShown("AdvOfficePage_opakVerschattung", bIsOneOf(type, {0, 1, 2, 50, 51}));

    auto *surface = oControlOf<QComboBox>(this, kSurface);
    auto *wallCeiling = oControlOf<QComboBox>(this, kWallCeiling);
    const TKXEnumObject *surfaces = element->oGetEnumeration("eSurfaceAlpha");
    const TKXEnumObject *wallCeilingClasses = element->oGetEnumeration("eConstructionWallCeiling");
    const auto adjacentTo = [element](KXEnums::QDAdjacentTo value) { element->SeteAdjacentTo(value); };
    const auto noOrientation = [this, element] {
        element->SeteOrientation(KXEnums::QDOrientations::oNone);
        m_binder->reload(oControlOf<QWidget>(this, kOrientations));
    };
    const auto groundInputs = [this] {
        for (const PageBinding &row : kGroundInputs)
            pSetInputShown(row, true);
    };
    const auto wallCeilingInputs = [&](int without) {
        fillFromEnum(wallCeiling, wallCeilingClasses, {without});
        m_binder->reload(wallCeiling);
        pSetInputShown(kWallCeiling, true);
        pSetInputShown(kGlazedBufferGlazing, true);
        pApplyWallCeilingRule(element);
    };

    switch (type) {
    case 0:
        fillRange(surface, surfaces, 0, 4);
        PageHelpers::pAdjustComboDropWidth(surface);
        m_binder->reload(surface);
        adjacentTo(KXEnums::QDAdjacentTo::OutsideAir);
        if (TQDZone *zone = oGetZone())
            element->SetaAdjacentToZoneGUID(zone->GetaGUID());
        break;
    case 1:
        adjacentTo(KXEnums::QDAdjacentTo::OutsideAir);
        noOrientation();
        break;
    case 2: {
        fillRange(surface, surfaces, 5, 8);
        m_binder->reload(surface);
        if (surface->currentIndex() < 0) {
            // A wall's surface on a roof: the roof's usual dark class.
            surface->setCurrentIndex(surface->findData(int(KXEnums::QDSurfaceAlpha::RoofDark)));
            if (!loading)
                element->SeteSurfaceAlpha(KXEnums::QDSurfaceAlpha::RoofDark);
        }
        adjacentTo(KXEnums::QDAdjacentTo::OutsideAir);
        break;
    }
    case 10:
        adjacentTo(KXEnums::QDAdjacentTo::ZoneToZoneWall);
        wallCeilingInputs(0);
        break;
    case 11:
        adjacentTo(KXEnums::QDAdjacentTo::UnheatedSpace);
        break;
    case 15:
        adjacentTo(KXEnums::QDAdjacentTo::ZoneToZoneWall);
        noOrientation();
        wallCeilingInputs(3);
        break;
    case 20:
        adjacentTo(KXEnums::QDAdjacentTo::Ground);
        groundInputs();
        break;
    case 21:
    case 23:
        adjacentTo(KXEnums::QDAdjacentTo::Ground);
        noOrientation();
        groundInputs();
        break;
    case 22:
        noOrientation();
        break;
    default:
        break;
    }
    if (!surface->isHidden())
        m_binder->reload(oControlOf<QWidget>(this, kAbsorption));
    // The element lays itself by its type (a roof made of a new upright wall lies flat): shown as it lies.
    for (const PageBinding &row : {kInclines, kOrientations})
        m_binder->reload(oControlOf<QWidget>(this, row));
}

void TFrameZones41ConstructionElements::pApplyWallCeilingRule(TQDConstructionElement *element)
{
    const int wallCeiling = int(element->GeteConstructionWallCeiling());
    pSetInputShown(kGlazedBufferGlazing, wallCeiling == 3);
    for (const PageBinding &row : {kPerimeterInsulation, kBaseplateArea, kBaseplatePerimeter})
        pSetInputShown(row, wallCeiling == 4);
    pReloadInput(kFx);
}

// ---- the user's edits -----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::OnOpaqueWritten(QWidget *written)
{
    TQDConstructionElement *element = m_opaque;
    if (!written || !element || m_binder->oGetObject() != element)
        return;
    const auto is = [this, written](const PageBinding &row) { return m_binder->bIs(written, row); };
    if (is(kConstructionType)) {
        pApplyConstructionTypeRules(element);
        element->pSave();
        pRepaintSelected();
    } else if (is(kOpaqueName) || is(kOpaqueArea)) {
        pRepaintSelected();
    } else if (is(kOpaqueU)) {
        pRepaintSelected();
        if (!oControlOf<QWidget>(this, kFx)->isHidden())
            pReloadInput(kFx);
    } else if (is(kCalculateWithFx)) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pApplyAdjacencyRules(element);
    } else if (is(kSurface)) {
        pReloadInput(kAbsorption);
    } else if (is(kOrientations)) {
        pCoupleInclineToOrientation(element);
        pReloadInput(kInclines);
        pRepaintSelected();
    } else if (is(kInclines)) {
        // An inclined element without a direction faces north; one laid flat faces none.
        const bool flat = element->GeteInclines() == KXEnums::QDInclines::Horizontal;
        if (!flat && element->GeteOrientation() == KXEnums::QDOrientations::oNone)
            element->SeteOrientation(KXEnums::QDOrientations::oNorth);
        else if (flat && !element->bInheritsIncline())
            element->SeteOrientation(KXEnums::QDOrientations::oNone);
        pReloadInput(kOrientations);
        pRepaintSelected();
    } else if (is(kBridgePreferences) || is(kBridgeMode)) {
        pShowThermalBridge(element);
    } else if (is(kSimplifiedShading)) {
        pLoadShadingInputs(element);
    } else if (is(kWallCeiling)) {
        pApplyWallCeilingRule(element);
    } else if (is(kGlazedBufferGlazing) || is(kPerimeterInsulation) || is(kGroundWater) || is(kBaseplateArea)
               || is(kBaseplatePerimeter)) {
        pReloadInput(kFx);
    }
    // What was written is in the element: nothing is left to save.
    pSetModified(false);
}

void TFrameZones41ConstructionElements::pCoupleInclineToOrientation(TQDConstructionElement *element)
{
    // No direction means lying flat; a direction on a flat element stands it upright. An element that lies
    // with its host (a roof light on its roof) keeps the host's inclination: nothing to couple there.
    if (!element || element->bInheritsIncline())
        return;
    if (element->GeteOrientation() == KXEnums::QDOrientations::oNone)
        element->SeteInclines(KXEnums::QDInclines::Horizontal);
    else if (element->GeteInclines() == KXEnums::QDInclines::Horizontal)
        element->SeteInclines(KXEnums::QDInclines::Vertical);
}
