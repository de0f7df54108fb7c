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
    {"AdvEdit_aNameOpak", "aName"},
    {"AdvComboBox_ConstructionType", "eConstructionType"},
    {"AdvEdit_nFx", "nFX", 2},
    {"CheckBox_bCalculateWithFx", "bCalcFx"},
    {"AdvEdit_nL_s", "nL_s", 2},
    {"AdvComboBox_eAlpha", "eSurfaceAlpha"},
    {"AdvEdit_nAlpha", "nAlpha", 2, WriteOn::Never},
    {"AdvEdit_nUWert", "nUWert", 2},
    {"AdvComboBox_eInclines", "eInclines"},
    {"AdvComboBox_eOrientations", "eOrientation"},
    {"AdvEdit_nArea", "nArea", 2},
    {"CheckBox_bThermalBridgePreferences", "bThermalBridgePreferences"},
    {"AdvComboBox_eThermalBridge", "eModeThermalBridge"},
    {"AdvEdit_nThermalBridge", "nThermalBridge", 2},
    {"CheckBox_bSimplifiedCalculationShading", "bSimplifiedCalculationShading"},
    {"CheckBox_bIsLargeComponent", "bIsLargeComponent"},
    {"AdvEdit_ngamma_V_lV", "ngamma_V_lV", 2},
    {"AdvEdit_ngamma_V_hA", "ngamma_V_hA", 2},
    {"AdvEdit_ngamma_V_vA_left", "ngamma_V_vA_left", 2},
    {"AdvEdit_ngamma_V_vA_right", "ngamma_V_vA_right", 2},
    {"AdvEdit_nABaseplate", "nABasePlate", 2},
    {"AdvEdit_nUBaseplate", "nUBasePlate", 2},
    {"AdvComboBox_eConstructionWallCeiling", "eConstructionWallCeiling"},
    {"AdvComboBox_eGlazingGlazedbuffer", "eGlazingGlazedBuffer"},
    {"AdvComboBox_enumPerimeterInsulation", "ePerimeterInsualtion"},
    {"CheckBox_bGroundWater", "bGroundWater"},
};

// The four shading angles, enabled only when the shading is given exactly.
const char *const kShadingAngles[] = {"AdvEdit_ngamma_V_lV", "AdvEdit_ngamma_V_hA", "AdvEdit_ngamma_V_vA_left",
                                      "AdvEdit_ngamma_V_vA_right"};
// The inputs of an element against the ground.
const char *const kGroundInputs[] = {"CheckBox_bGroundWater", "AdvEdit_nABaseplate", "AdvEdit_nUBaseplate",
                                     "AdvComboBox_enumPerimeterInsulation"};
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
    QGridLayout *grid = oGetTabGrid(control<QWidget>("AdvOfficePage_OpakAllgemein"));
    addInput(grid, "AdvEdit_aNameOpak", new QLineEdit, QStringLiteral("Bezeichnung Bauteil"));
    addInput(grid, "AdvComboBox_ConstructionType", new QComboBox, QStringLiteral("Gewerk oder Bauteiltyp"));
    // What every element has comes first: the lines the type rules leave out keep their places below it, so
    // U-value and area stand under the type in any element pane, not below a gap of empty lines.
    addInput(grid, "AdvEdit_nUWert", new QLineEdit, QStringLiteral("U-Wert"), QStringLiteral("[W/m²K]"));
    addInput(grid, "AdvEdit_nArea", new QLineEdit, QStringLiteral("Fläche"), QStringLiteral("[m²]"));
    addInput(grid, "AdvComboBox_eInclines", new QComboBox, QStringLiteral("Neigung"), QStringLiteral("[°]"));
    addInput(grid, "AdvComboBox_eOrientations", new QComboBox, QStringLiteral("Ausrichtung"));
    addInput(grid, "AdvComboBox_Zone", new QComboBox, QStringLiteral("angrenzende Zone"));
    addInput(grid, "AdvComboBox_Domain", new QComboBox, QStringLiteral("angrenzender Bereich"));
    addInput(grid, "AdvEdit_nFx", display(new QLineEdit), QStringLiteral("Temperaturkorr.-faktor Fx"));
    addInput(grid, "CheckBox_bCalculateWithFx", new QCheckBox,
             QStringLiteral("Angrenzende Zone über Fx berechnen (Heizfall)"));
    addInput(grid, "AdvEdit_nL_s", display(new QLineEdit), QStringLiteral("Stationärer Leitwert [W/K]"));
    addInput(grid, "AdvComboBox_eAlpha", new QComboBox, QStringLiteral("Oberfläche"));
    addInput(grid, "AdvEdit_nAlpha", display(new QLineEdit), QStringLiteral("Strahlungsabsorptionskoef."));

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_OpakWB"));
    addInput(grid, "CheckBox_bThermalBridgePreferences", new QCheckBox,
             QStringLiteral("Voreinstellung aus Zone übernehmen"));
    addInput(grid, "AdvComboBox_eThermalBridge", new QComboBox, QStringLiteral("Art der Berücksichtigung Wärmebrücken"));
    addInput(grid, "AdvEdit_nThermalBridge", new QLineEdit, QStringLiteral("Pauschaler Aufschlag U(wb)"),
             QStringLiteral("[W/m²K]"));

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_opakVerschattung"));
    addInput(grid, "CheckBox_bSimplifiedCalculationShading", new QCheckBox,
             QStringLiteral("Verschattung wird nicht genau angegeben. Verwendung eines pauschalen Abminderungsfaktors"));
    addInput(grid, "CheckBox_bIsLargeComponent", new QCheckBox,
             QStringLiteral("Das Bauteil ist großflächig und die Verschattungsanteile treffen nicht überall zu"));
    addInput(grid, "AdvEdit_ngamma_V_lV", new QLineEdit, QStringLiteral("linearer Verbauungshöhenwinkel"), QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_ngamma_V_hA", new QLineEdit, QStringLiteral("horizontale Auskragung"), QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_ngamma_V_vA_left", new QLineEdit, QStringLiteral("vertikale Auskragung links"),
             QStringLiteral("[°]"));
    addInput(grid, "AdvEdit_ngamma_V_vA_right", new QLineEdit, QStringLiteral("vertikale Auskragung rechts"),
             QStringLiteral("[°]"));

    grid = oGetTabGrid(control<QWidget>("AdvOfficePage_OpakFX"));
    addInput(grid, "AdvEdit_nABaseplate", new QLineEdit, QStringLiteral("Fläche Bodenplatte"), QStringLiteral("[m²]"));
    addInput(grid, "AdvEdit_nUBaseplate", new QLineEdit, QStringLiteral("Umfang Bodenplatte"), QStringLiteral("[m]"));
    addInput(grid, "AdvComboBox_eConstructionWallCeiling", new QComboBox, QStringLiteral("angrenzende Zone"));
    addInput(grid, "AdvComboBox_eGlazingGlazedbuffer", new QComboBox, QStringLiteral("Verglasung des Glasvorbaus mit"));
    addInput(grid, "AdvComboBox_enumPerimeterInsulation", new QComboBox, QStringLiteral("Randdämmung"));
    addInput(grid, "CheckBox_bGroundWater", new QCheckBox, QStringLiteral("Grundwasser vorhanden"));

    m_binder = new PageBinder(this, &bSuppressEvents);
    connect(m_binder, &PageBinder::written, this, &TFrameZones41ConstructionElements::OnOpaqueWritten);
    // An edit marks the element worth saving until it is written.
    const auto changed = [this] {
        if (!bSuppressEvents)
            pSetModified(true);
    };
    for (const PageBinding &binding : kOpaqueBindings) {
        if (auto *edit = control<QLineEdit>(binding.control))
            connect(edit, &QLineEdit::textEdited, this, changed);
    }
    connect(control<QComboBox>("AdvComboBox_Zone"), &QComboBox::activated, this,
            &TFrameZones41ConstructionElements::AdvComboBox_ZoneChange);
    connect(control<QComboBox>("AdvComboBox_Domain"), &QComboBox::activated, this,
            &TFrameZones41ConstructionElements::AdvComboBox_DomainChange);
}

TQDConstructionElement *TFrameZones41ConstructionElements::oGetOpaqueElement() const
{
    return m_opaque;
}

void TFrameZones41ConstructionElements::pSetInputShown(const char *name, bool shown)
{
    const QString base = QLatin1String(name);
    for (const QString &part : {base, QStringLiteral("Label_") + base, QStringLiteral("LabelUnit_") + base})
        if (QWidget *widget = findChild<QWidget *>(part)) {
            // A line the rules leave out keeps its place: the lines below must not move up under the
            // pointer while the user picks a type and goes on to the next field.
            PageHelpers::pKeepRoomWhenHidden({widget});
            widget->setVisible(shown);
        }
}

void TFrameZones41ConstructionElements::pReloadInput(const char *name)
{
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_binder->reload(control<QWidget>(name));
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
    auto *combo = control<QComboBox>("AdvComboBox_Zone");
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
    auto *combo = control<QComboBox>("AdvComboBox_Domain");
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
    pSetInputShown("AdvComboBox_Domain", combo->count() >= 2);
}

void TFrameZones41ConstructionElements::pSelectFarSideDomain(TQDConstructionElement *element)
{
    auto *combo = control<QComboBox>("AdvComboBox_Domain");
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
    auto *combo = control<QComboBox>("AdvComboBox_Zone");
    auto *zone = combo->currentIndex() < 0 ? nullptr : qobject_cast<TQDZone *>(combo->currentData().value<QObject *>());
    if (!element || !zone)
        return;
    pFillAdjacentDomains(zone);
    if (!bSuppressEvents) {
        element->SetaOtherAdjacentToZoneGUID(zone->GetaGUID());
        // A single domain is the far side at once.
        if (control<QComboBox>("AdvComboBox_Domain")->count() == 1)
            AdvComboBox_DomainChange();
        pRepaintSelected();
        pSetModified(false);
    }
    pApplyAdjacencyRules(element);
}

void TFrameZones41ConstructionElements::AdvComboBox_DomainChange()
{
    TQDConstructionElement *element = m_opaque;
    auto *combo = control<QComboBox>("AdvComboBox_Domain");
    if (!element || bSuppressEvents || combo->currentIndex() < 0)
        return;
    if (auto *domain = qobject_cast<TQDLighteningDomain *>(combo->currentData().value<QObject *>()))
        element->SetaOtherAdjacentToDomainGUID(domain->GetaGUID());
}

// ---- enabling and loading -------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::pEnableOpaqueInputs(TQDConstructionElement *element)
{
    const bool free = element && !element->bIsInFlankedRoofLight();
    for (const char *name : {"AdvComboBox_ConstructionType", "AdvComboBox_eOrientations", "AdvEdit_nArea"})
        control<QWidget>(name)->setEnabled(free);
    for (const char *name : {"AdvComboBox_eAlpha", "AdvComboBox_eInclines", "AdvEdit_nUWert",
                             "CheckBox_bThermalBridgePreferences"})
        control<QWidget>(name)->setEnabled(true);
    control<QWidget>("AdvEdit_nL_s")->setEnabled(false);
}

void TFrameZones41ConstructionElements::pFillOpaqueCombos(TQDConstructionElement *element)
{
    auto *types = control<QComboBox>("AdvComboBox_ConstructionType");
    fillFromEnum(types, element->GetoConstructionType());
    for (int ordinal : kTypesNotOffered)
        if (const int row = types->findData(ordinal); row >= 0)
            types->removeItem(row);
    fillFromEnum(control<QComboBox>("AdvComboBox_eOrientations"), element->GetoOrientation());
    fillFromEnum(control<QComboBox>("AdvComboBox_eInclines"), element->oGetEnumeration("eInclines"));
    fillFromEnum(control<QComboBox>("AdvComboBox_eThermalBridge"), element->oGetEnumeration("eModeThermalBridge"), {5, 6});
    fillFromEnum(control<QComboBox>("AdvComboBox_enumPerimeterInsulation"), element->oGetEnumeration("ePerimeterInsualtion"));
    fillFromEnum(control<QComboBox>("AdvComboBox_eGlazingGlazedbuffer"), element->oGetEnumeration("eGlazingGlazedBuffer"));
    fillFromEnum(control<QComboBox>("AdvComboBox_eAlpha"), element->oGetEnumeration("eSurfaceAlpha"));
    fillFromEnum(control<QComboBox>("AdvComboBox_eConstructionWallCeiling"),
                 element->oGetEnumeration("eConstructionWallCeiling"));
}

void TFrameZones41ConstructionElements::pLoadOpaqueElement(TQDConstructionElement *element)
{
    if (!element)
        return;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    m_opaque = element;
    auto *types = control<QComboBox>("AdvComboBox_ConstructionType");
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
    control<QWidget>("AdvEdit_nUWert")->setEnabled(element->GetaConstructionGUID().isEmpty());

    // The zone on the other side; an element of another zone seen from here shows its owning zone, and
    // neither its zone, its domain nor its type can be changed here.
    auto *zones = control<QComboBox>("AdvComboBox_Zone");
    auto *domains = control<QComboBox>("AdvComboBox_Domain");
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
        pSetInputShown("AdvComboBox_Domain", false);
    }

    pShowThermalBridge(element);
    pLoadShadingInputs(element);

    // Locks: elements inside a roof light and doors inside an element keep their type and position.
    const bool inRoofLight = element->bHasAncestorOfType(Type::RoofLight) || element->bHasAncestorOfType(Type::ShedRoofLight);
    if (inRoofLight || doorInElement) {
        for (const char *name : {"AdvComboBox_ConstructionType", "AdvComboBox_eOrientations", "AdvComboBox_eInclines"})
            control<QWidget>(name)->setEnabled(false);
    } else if (locked) {
        types->setEnabled(false);
    } else if (!element->bIsInFlankedRoofLight()) {
        types->setEnabled(true);
    }
}

void TFrameZones41ConstructionElements::pShowThermalBridge(TQDConstructionElement *element)
{
    const bool preferences = element->GetbThermalBridgePreferences();
    auto *mode = control<QComboBox>("AdvComboBox_eThermalBridge");
    auto *surcharge = control<QLineEdit>("AdvEdit_nThermalBridge");
    pReloadInput("AdvComboBox_eThermalBridge");
    pReloadInput("AdvEdit_nThermalBridge");
    mode->setEnabled(!preferences);
    if (QWidget *label = findChild<QWidget *>(QStringLiteral("Label_AdvComboBox_eThermalBridge")))
        label->setEnabled(!preferences);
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
    auto *large = control<QCheckBox>("CheckBox_bIsLargeComponent");
    pReloadInput("CheckBox_bIsLargeComponent");
    for (const char *name : kShadingAngles)
        pReloadInput(name);
    large->setEnabled(!simplified);
    for (const char *name : kShadingAngles)
        control<QWidget>(name)->setEnabled(!simplified);
    if (simplified) {
        // A pauschal factor: the exact inputs are shown empty, the element keeps what it holds.
        large->setChecked(false);
        for (const char *name : kShadingAngles)
            control<QLineEdit>(name)->setText(NameValueCodec::strFormatFixed(0, 2));
    }
}

// ---- the rules by construction type ---------------------------------------------------------------------

void TFrameZones41ConstructionElements::pApplyAdjacencyRules(TQDConstructionElement *element)
{
    const int type = int(element->type());
    TQDZone *zone = element->oGetAdjacentZone();
    pSetInputShown("AdvEdit_nL_s",
                   zone && type >= 20 && type <= 23 && (zone->bIsCooled() || !element->bIsFxApplicable()));
    const bool zoneChoice = bIsOneOf(type, {10, 11, 15}) && zone
                            && (!zone->GetbEnableFxCalculation() || zone->bIsCooled() || !element->GetbCalcFx());
    pSetInputShown("AdvComboBox_Zone", zoneChoice);
    pSetInputShown("AdvComboBox_Domain", zoneChoice && control<QComboBox>("AdvComboBox_Domain")->count() > 1);
    const bool placed = element->bIsWallOrRoof() || element->bAdjoinsUnconditionedZoneType1();
    for (const char *name : {"AdvComboBox_eOrientations", "AdvComboBox_eInclines"})
        pSetInputShown(name, placed);
    pShowFxInputs(element);
}

void TFrameZones41ConstructionElements::pShowFxInputs(TQDConstructionElement *element)
{
    const bool fx = element->bIsFxApplicable();
    pSetInputShown("AdvEdit_nFx", fx);
    pSetTabShown("AdvOfficePage_OpakFX", fx);
    TQDZone *zone = oGetZone();
    const bool residential = zone && zone->GetbIsResidental();
    pSetInputShown("CheckBox_bCalculateWithFx", fx && element->bCanCalculateFx() && !residential);
    if (fx)
        pReloadInput("AdvEdit_nFx");
}

void TFrameZones41ConstructionElements::pApplyConstructionTypeRules(TQDConstructionElement *element)
{
    if (!element || element != m_opaque)
        return;
    const bool loading = bSuppressEvents;
    const QScopedValueRollback quiet(bSuppressEvents, true);
    pSetTabShown("AdvOfficePage_OpakFX", false);
    const int type = int(element->type());
    pSetInputShown("AdvComboBox_eAlpha", type == 0 || type == 2);
    pSetInputShown("AdvEdit_nAlpha", type == 0 || type == 2);
    pApplyAdjacencyRules(element);
    for (const char *name : kGroundInputs)
        pSetInputShown(name, false);
    pSetInputShown("AdvComboBox_eConstructionWallCeiling", false);
    pSetInputShown("AdvComboBox_eGlazingGlazedbuffer", false);
    pSetTabShown("AdvOfficePage_opakVerschattung", bIsOneOf(type, {0, 1, 2, 50, 51}));

    auto *surface = control<QComboBox>("AdvComboBox_eAlpha");
    auto *wallCeiling = control<QComboBox>("AdvComboBox_eConstructionWallCeiling");
    const TKXEnumObject *surfaces = element->oGetEnumeration("eSurfaceAlpha");
    const TKXEnumObject *wallCeilingClasses = element->oGetEnumeration("eConstructionWallCeiling");
    const auto adjacentTo = [element](KXEnums::QDAdjacentTo value) { element->SeteAdjacentTo(value); };
    const auto noOrientation = [this, element] {
        element->SeteOrientation(KXEnums::QDOrientations::oNone);
        m_binder->reload(control<QWidget>("AdvComboBox_eOrientations"));
    };
    const auto groundInputs = [this] {
        for (const char *name : kGroundInputs)
            pSetInputShown(name, true);
    };
    const auto wallCeilingInputs = [&](int without) {
        fillFromEnum(wallCeiling, wallCeilingClasses, {without});
        m_binder->reload(wallCeiling);
        pSetInputShown("AdvComboBox_eConstructionWallCeiling", true);
        pSetInputShown("AdvComboBox_eGlazingGlazedbuffer", true);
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
        m_binder->reload(control<QWidget>("AdvEdit_nAlpha"));
    // The element lays itself by its type (a roof made of a new upright wall lies flat): shown as it lies.
    for (const char *name : {"AdvComboBox_eInclines", "AdvComboBox_eOrientations"})
        m_binder->reload(control<QWidget>(name));
}

void TFrameZones41ConstructionElements::pApplyWallCeilingRule(TQDConstructionElement *element)
{
    const int wallCeiling = int(element->GeteConstructionWallCeiling());
    pSetInputShown("AdvComboBox_eGlazingGlazedbuffer", wallCeiling == 3);
    for (const char *name : {"AdvComboBox_enumPerimeterInsulation", "AdvEdit_nABaseplate", "AdvEdit_nUBaseplate"})
        pSetInputShown(name, wallCeiling == 4);
    pReloadInput("AdvEdit_nFx");
}

// ---- the user's edits -----------------------------------------------------------------------------------

void TFrameZones41ConstructionElements::OnOpaqueWritten(QWidget *written)
{
    TQDConstructionElement *element = m_opaque;
    if (!written || !element || m_binder->oGetObject() != element)
        return;
    const QString name = written->objectName();
    const auto is = [&name](const char *control) { return name == QLatin1String(control); };
    if (is("AdvComboBox_ConstructionType")) {
        pApplyConstructionTypeRules(element);
        element->pSave();
        pRepaintSelected();
    } else if (is("AdvEdit_aNameOpak") || is("AdvEdit_nArea")) {
        pRepaintSelected();
    } else if (is("AdvEdit_nUWert")) {
        pRepaintSelected();
        if (!control<QWidget>("AdvEdit_nFx")->isHidden())
            pReloadInput("AdvEdit_nFx");
    } else if (is("CheckBox_bCalculateWithFx")) {
        const QScopedValueRollback quiet(bSuppressEvents, true);
        pApplyAdjacencyRules(element);
    } else if (is("AdvComboBox_eAlpha")) {
        pReloadInput("AdvEdit_nAlpha");
    } else if (is("AdvComboBox_eOrientations")) {
        pCoupleInclineToOrientation(element);
        pReloadInput("AdvComboBox_eInclines");
        pRepaintSelected();
    } else if (is("AdvComboBox_eInclines")) {
        // An inclined element without a direction faces north; one laid flat faces none.
        const bool flat = element->GeteInclines() == KXEnums::QDInclines::Horizontal;
        if (!flat && element->GeteOrientation() == KXEnums::QDOrientations::oNone)
            element->SeteOrientation(KXEnums::QDOrientations::oNorth);
        else if (flat && !element->bInheritsIncline())
            element->SeteOrientation(KXEnums::QDOrientations::oNone);
        pReloadInput("AdvComboBox_eOrientations");
        pRepaintSelected();
    } else if (is("CheckBox_bThermalBridgePreferences") || is("AdvComboBox_eThermalBridge")) {
        pShowThermalBridge(element);
    } else if (is("CheckBox_bSimplifiedCalculationShading")) {
        pLoadShadingInputs(element);
    } else if (is("AdvComboBox_eConstructionWallCeiling")) {
        pApplyWallCeilingRule(element);
    } else if (is("AdvComboBox_eGlazingGlazedbuffer") || is("AdvComboBox_enumPerimeterInsulation")
               || is("CheckBox_bGroundWater") || is("AdvEdit_nABaseplate") || is("AdvEdit_nUBaseplate")) {
        pReloadInput("AdvEdit_nFx");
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
