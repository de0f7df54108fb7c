/*
 * Computes the values of one zone's ventilation by combining stored user input with the zone's air
 * conditioning, the zone's usage profile and tables of standard figures. Many getters derive their
 * result on every read, so a change in the zone or its profile shows without any update step here.
 * Setters store the user's own figures, which stay in the members while a standard figure is being
 * read in their place. The enumeration objects exist only once a language is bound, and pDone
 * releases them together with the monthly values. A missing zone or profile is a normal state, and
 * the calculations then fall back to zero, to a default case or to the stored value.
 */
#include "TQDVentilation.h"

#include "KernelCounterpart.h"
#include "ProjectContext.h"
#include "TKXLanguageObject.h"
#include "TQDKernelProfile.h"
#include "TQDMonthlyValues.h"
#include "TQDZone.h"

#include <QMetaEnum>

namespace {

using A = KXEnums::QDAirConditioning;

} // namespace

TQDVentilation::TQDVentilation(QObject *owner) : TQDZonePart(owner) {}

void TQDVentilation::pInit()
{
    TQDZonePart::pInit();
    SetAdapterClass(QStringLiteral("TBAZones44Ventilation"));
    SetiImageIndex(1);
    // The defaults a new ventilation shows: no extra wind exposure (f 20), moderate shielding (e 0.02),
    // air-tightness category 3. They are the members' initial values, not set when the language is bound,
    // so binding another language never resets what the user entered.
    if (!m_thetaZul) {
        // The guard above keeps a repeated pInit from replacing the object and losing its months.
        m_thetaZul = kxCreate<TQDMonthlyValues>(this);
        // Not a child (it is stored as our text), but a change of a month marks and saves the ventilation.
        m_thetaZul->SetoParent(this);
    }
}

// Owned objects go first and the base class last. The list is emptied and the pointer set to null,
// so the getters here return null or an empty text afterwards instead of reaching freed objects.
void TQDVentilation::pDone()
{
    for (TKXEnumObject *enumeration : std::as_const(m_enumerations))
        kxFree(enumeration);
    m_enumerations.clear();
    kxFree(m_thetaZul);
    m_thetaZul = nullptr;
    TQDZonePart::pDone();
}

// Builds the enumeration objects once, when a language is first available. A later binding finds
// the list filled and returns, so pointers already handed out stay valid.
void TQDVentilation::OnLanguageSet()
{
    TQDZonePart::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language || !m_enumerations.isEmpty())
        return;
    // The order matters at the end of the list: the two unit objects are fetched by the indexes 12
    // and 13 and only when the size is exactly 14. Adding or moving an entry means adapting
    // GetoV_Dot_Abl_Unit and GetoMech_Zul_Unit, or they return null or the wrong object.
    m_enumerations = {kxCreate<TQDCoverageVolumeFlow>(this), kxCreate<TQDAirTransportMode>(this),
                      kxCreate<TQDLocatedInBuilding>(this), kxCreate<TQDWindShieldClass>(this),
                      kxCreate<TQDAirTightness>(this), kxCreate<TQDVentilationType>(this),
                      kxCreate<TQDGUIVentilationType>(this), kxCreate<TQDVolumeFlow>(this),
                      kxCreate<TQDTypeHeatRecovery>(this), kxCreate<TQDHumidificationRequirement>(this),
                      kxCreate<TQDTypeHumidification>(this), kxCreate<TQDYearMonth>(this),
                      kxCreate<TQDVolumeFlowUnit>(this), kxCreate<TQDVolumeFlowUnit>(this)};
    for (TKXEnumObject *enumeration : std::as_const(m_enumerations))
        enumeration->pSetLanguage(language);
}

// The class name serves both as the key of the translated constant and as the fallback, so the
// stored name is not empty even without a language or when the constant is missing.
void TQDVentilation::pSetDefaultName()
{
    const QString name = QStringLiteral("TQDVentilation");
    TKXLanguageObject *language = oGetLanguage();
    const QString constant = language ? language->strGetConstant(name) : QString();
    pStoreName(constant.isEmpty() ? name : constant);
}

// Finds an object by its class and returns the first match, so it suits only classes that occur
// once in the list. It returns null before a language is bound.
template <class T> T *TQDVentilation::enumeration() const
{
    for (TKXEnumObject *object : m_enumerations)
        if (auto *typed = qobject_cast<T *>(object))
            return typed;
    return nullptr;
}

// The enumeration objects show the ventilation's current ordinals.
#define KX_VENTILATION_ENUMERATION(Class, Name, Value)                                                     \
    Class *TQDVentilation::Get##Name() const                                                               \
    {                                                                                                      \
        Class *object = enumeration<Class>();                                                              \
        if (object)                                                                                        \
            object->SeteValue(int(Value));                                                                 \
        return object;                                                                                     \
    }

// The ordinal is pushed into the object on each call, so an object fetched earlier shows a later
// change only after its getter runs again. The ventilation type and the humidification requirement
// pass through their getters rather than the members, because their values are derived.
KX_VENTILATION_ENUMERATION(TQDCoverageVolumeFlow, oCoverageVolumeFlow, m_eCoverageVolumeFlow)
KX_VENTILATION_ENUMERATION(TQDAirTransportMode, oAirTransportMode, m_eAirTransportMode)
KX_VENTILATION_ENUMERATION(TQDLocatedInBuilding, oLocatedInBuilding, m_eLocatedInBuilding)
KX_VENTILATION_ENUMERATION(TQDWindShieldClass, oWindShieldClass, m_eWindShieldClass)
KX_VENTILATION_ENUMERATION(TQDAirTightness, oAirTightness, m_eAirTightness)
KX_VENTILATION_ENUMERATION(TQDVentilationType, oVentilationType, GeteVentilationType())
KX_VENTILATION_ENUMERATION(TQDGUIVentilationType, oGuiVentilationType, m_eGuiVentilationType)
KX_VENTILATION_ENUMERATION(TQDVolumeFlow, oVolumeFlow, m_eVolumeFlow)
KX_VENTILATION_ENUMERATION(TQDTypeHeatRecovery, oTypeHeatRecovery, m_eTypeHeatRecovery)
KX_VENTILATION_ENUMERATION(TQDHumidificationRequirement, oHumidificationRequirement,
                           GeteHumidificationRequirement())
KX_VENTILATION_ENUMERATION(TQDTypeHumidification, oTypeHumidification, m_eTypeHumidification)
KX_VENTILATION_ENUMERATION(TQDYearMonth, oYearMonthSet_theta_Zul, m_eYearMonthSet_theta_Zul)
#undef KX_VENTILATION_ENUMERATION

// The two unit objects share a class: the first is the exhaust unit, the second the supply unit.
TQDVolumeFlowUnit *TQDVentilation::GetoV_Dot_Abl_Unit() const
{
    // Fetched by position, since a search by class would find this object for the supply unit too.
    // The size check also covers the empty list before a language is bound.
    auto *object = m_enumerations.size() == 14 ? qobject_cast<TQDVolumeFlowUnit *>(m_enumerations[12]) : nullptr;
    if (object)
        object->SeteValue(m_eVDot_Abl_Unit);
    return object;
}

TQDVolumeFlowUnit *TQDVentilation::GetoMech_Zul_Unit() const
{
    auto *object = m_enumerations.size() == 14 ? qobject_cast<TQDVolumeFlowUnit *>(m_enumerations[13]) : nullptr;
    if (object)
        object->SeteValue(m_eMech_Zul_Unit);
    return object;
}

// ---- the zone and its profile ------------------------------------------------------------------------------

TQDZone *TQDVentilation::oGetOwnZone() const
{
    return qobject_cast<TQDZone *>(oGetZone());
}

TQDKernelProfile *TQDVentilation::oZoneProfile() const
{
    TQDZone *zone = oGetOwnZone();
    return zone ? zone->oGetProfile() : nullptr;
}

// Ventilation alone counts as air conditioning here, as any setting other than Without does.
// Without a zone the answer is false.
bool TQDVentilation::bZoneHasAirConditioning() const
{
    TQDZone *zone = oGetOwnZone();
    return zone && zone->GeteAirConditioning() != A::Without;
}

bool TQDVentilation::bHasHeatRecovery() const
{
    return m_eTypeHeatRecovery != KXEnums::QDTypeHeatRecovery::Without;
}

// Asks the getter and not the member, so the profile's current requirement decides.
bool TQDVentilation::bHasHumidificationRequirement() const
{
    return GeteHumidificationRequirement() != KXEnums::QDHumidificationRequirement::NoRequirements;
}

// Needs three things together: a zone that is both heated and cooled, system kind 0 (supply and
// exhaust), and coverage of the whole volume flow. Partial coverage alone is enough to make it
// false.
bool TQDVentilation::bIsFullAirConditioning() const
{
    TQDZone *zone = oGetOwnZone();
    return zone && zone->GeteAirConditioning() == A::HeatingCooling && m_eGuiVentilationType == 0
        && m_eCoverageVolumeFlow == KXEnums::QDCoverageVolumeFlow::Whole;
}

bool TQDVentilation::bIsCoverageSelectable() const
{
    return m_eGuiVentilationType == 0 || m_eGuiVentilationType == 1;
}

bool TQDVentilation::bIsTimeAndUseControlled() const
{
    return m_eGuiVentilationType == 3;
}

TQDZone *TQDVentilation::oGetAdjacentZone() const
{
    return qobject_cast<TQDZone *>(GetoOtherAdjacentZoneWithAirExchange());
}

bool TQDVentilation::bZoneHasOutsideAirRate() const
{
    TQDZone *zone = oGetOwnZone();
    return zone && zone->bHasOutsideAirRate();
}

// ---- read-only values ----------------------------------------------------------------------------------------

TKXCurrency TQDVentilation::GetnVDot_a() const
{
    // The kernel's transfer object publishes the flow per m² after a calculation; before one (or without a
    // counterpart) the page shows the flow the zone's use asks, per m², rather than a 0 beside the air change.
    const auto *counterpart = dynamic_cast<const QObject *>(oGetKernelObject());
    // The value is read by property name, so this code does not depend on the counterpart's class.
    // A missing counterpart or property gives an invalid variant, which fails the conversion test
    // below.
    const QVariant value = counterpart ? counterpart->property("nVDot_a") : QVariant();
    // A published zero is treated like no result and leads to the estimate from the zone's use.
    if (value.canConvert<TKXCurrency>() && value.value<TKXCurrency>() != TKXCurrency())
        return value.value<TKXCurrency>();
    TQDZone *zone = oGetOwnZone();
    const double area = zone ? zone->GetnA_NGF().toDouble() : 0.0;
    return area > 0.0 ? TKXCurrency(nUseOutsideAirFlow() / area) : TKXCurrency();
}

// Uses one of two rules, chosen by the zone. Setting 1 multiplies the profile's flow per m² by the
// net floor area. Otherwise the flow per person is multiplied by the number of people, which is
// the area divided by the area per person: 30 m³/h per person on 100 m² with 10 m² per person
// gives 30 * 100 / 10 = 300 m³/h.
double TQDVentilation::nUseOutsideAirFlow() const
{
    TQDZone *zone = oGetOwnZone();
    TQDKernelProfile *profile = oZoneProfile();
    if (!zone || !profile)
        return 0.0;
    const double area = zone->GetnA_NGF().toDouble();
    double flow = 0.0;
    if (zone->GeteMinExternalAirFlow() == 1) {
        flow = profile->GetfV_dot_a_area().toDouble() * area;
    } else if (zone->GeteOccupancyDensity() <= 2) {
        // Only the densities 0 to 2 are looked up in the profile; a higher one leaves the flow at
        // 0. The zero test that follows prevents a division by zero when the profile states no
        // area per person.
        const double perPerson = profile->nGetAreaPerPerson(zone->GeteOccupancyDensity()).toDouble();
        if (perPerson != 0.0)
            flow = profile->GetfV_dot_a_people().toDouble() * area / perPerson;
    }
    return flow;
}

// The air change per hour that the zone's use asks: a flow of 300 m³/h in a volume of 250 m³ gives
// 1.2. A zero volume returns 0 instead of dividing.
TKXCurrency TQDVentilation::GetnN_Nutz() const
{
    TQDZone *zone = oGetOwnZone();
    if (!zone)
        return TKXCurrency();
    const double flow = nUseOutsideAirFlow();
    const double volume = zone->GetnV().toDouble();
    if (flow == 0.0 || volume == 0.0)
        return TKXCurrency();
    return TKXCurrency(flow / volume);
}

bool TQDVentilation::GetbIsAirTransportCalculated() const
{
    return m_eAirTransportMode == KXEnums::QDAirTransportMode::Calculated;
}

bool TQDVentilation::GetbIsZulAvailable() const
{
    return m_eGuiVentilationType == 0 || m_eGuiVentilationType == 1;
}

bool TQDVentilation::GetbIsAblAvailable() const
{
    return m_eGuiVentilationType == 0 || m_eGuiVentilationType == 2;
}

bool TQDVentilation::GetbIsAirTransportExistingTechnic() const
{
    return m_eAirTransportMode == KXEnums::QDAirTransportMode::Existing;
}

bool TQDVentilation::GetbIsMonthSetThetaZulActive() const
{
    return m_eYearMonthSet_theta_Zul == 1;
}

// The exhaust design flow applies to the kinds 0, 2 and 3, the supply one below to 0, 1 and 3.
// Both need the user's design flag, and kinds above 3 have neither.
bool TQDVentilation::GetbIsVdot_ac_ABL_Design() const
{
    return m_bVdot_ac_Design && m_eGuiVentilationType != 1 && m_eGuiVentilationType <= 3;
}

bool TQDVentilation::GetbIsVdot_ac_ZUL_Design() const
{
    return m_bVdot_ac_Design && m_eGuiVentilationType != 2 && m_eGuiVentilationType <= 3;
}

bool TQDVentilation::bIsCovarageVolumeFlowOnlyPartially() const
{
    return m_eCoverageVolumeFlow == KXEnums::QDCoverageVolumeFlow::Partial;
}

bool TQDVentilation::bIsExtractionAvailable() const
{
    return m_eGuiVentilationType == 0 || m_eGuiVentilationType == 2 || m_eGuiVentilationType == 3;
}

bool TQDVentilation::bIsVVS() const
{
    return m_eVolumeFlow == KXEnums::QDVolumeFlow::Variable;
}

TQDMonthlyValues *TQDVentilation::GetoTheta_Zul() const { return m_thetaZul; }

QString TQDVentilation::GetaTheta_Zul_mtl() const
{
    return m_thetaZul ? m_thetaZul->strGetDelimitedText() : QString();
}

QString TQDVentilation::GetaThetaZul_MonthlyValues() const { return GetaTheta_Zul_mtl(); }

void TQDVentilation::SetaThetaZul_MonthlyValues(const QString &value)
{
    if (m_thetaZul)
        m_thetaZul->pSetDelimitedText(value);
}

// Only the GUID is stored and the part is looked up on each call, so no pointer to a neighbour is
// kept that could outlive it. The result is null when no zone is named or the lookup gives no
// building part.
TQDBuildingPart *TQDVentilation::GetoOtherAdjacentZoneWithAirExchange() const
{
    if (m_aAdjacentZoneWithAirExchange.isEmpty())
        return nullptr;
    return qobject_cast<TQDBuildingPart *>(oGetZoneByGUID(m_aAdjacentZoneWithAirExchange));
}

// ---- values with standard figures ------------------------------------------------------------------------

TKXCurrency TQDVentilation::GetnN_50() const
{
    // A measured value takes precedence over the category.
    if (m_bAirTightnessMeasured)
        return m_nN_50;
    switch (m_eAirTightness) {
    // Only category 1 depends on the zone: it reads 1.0 with air conditioning and 2.0 without, so
    // changing the zone's air conditioning changes this figure too.
    case KXEnums::QDAirTightness::Category1: return TKXCurrency(bZoneHasAirConditioning() ? 1.0 : 2.0);
    case KXEnums::QDAirTightness::Category2: return TKXCurrency(4.0);
    case KXEnums::QDAirTightness::Category3: return TKXCurrency(6.0);
    case KXEnums::QDAirTightness::Category4: return TKXCurrency(10.0);
    default: return TKXCurrency();
    }
}

KXEnums::QDVentilationType TQDVentilation::GeteVentilationType() const
{
    using V = KXEnums::QDVentilationType;
    // Whatever is not Whole counts as partial. It affects only the kinds 0 and 1: kind 1 with
    // partial coverage gives SupplyPartial, while kind 2 stays Exhaust.
    const bool partial = m_eCoverageVolumeFlow != KXEnums::QDCoverageVolumeFlow::Whole;
    switch (m_eGuiVentilationType) {
    case 0: return partial ? V::SupplyExhaustPartial : V::SupplyExhaust;
    case 1: return partial ? V::SupplyPartial : V::Supply;
    case 2: return V::Exhaust;
    case 3: return V::Other;
    // For a kind outside 0 to 3 the stored type is the only source left.
    default: return m_eVentilationType;
    }
}

TKXCurrency TQDVentilation::GetnHeatRecoveryRate() const
{
    return bHasHeatRecovery() ? m_nHeatRecoveryRate : TKXCurrency();
}

// Translates the profile's text into the enum by its key name. Despite being const, it keeps the
// result in the mutable member, so the last known requirement remains when the profile is gone or
// its text matches no key. A value set by hand therefore lasts only until the next read with a
// profile whose text is known.
KXEnums::QDHumidificationRequirement TQDVentilation::GeteHumidificationRequirement() const
{
    if (TQDKernelProfile *profile = oZoneProfile()) {
        bool known = false;
        const QByteArray text = profile->GetsType_humidification_req().toLatin1();
        const int ordinal =
            QMetaEnum::fromType<KXEnums::QDHumidificationRequirement>().keyToValue(text.constData(), &known);
        if (known)
            m_eHumidificationRequirement = KXEnums::QDHumidificationRequirement(ordinal);
    }
    return m_eHumidificationRequirement;
}

void TQDVentilation::SeteHumidificationRequirement(const KXEnums::QDHumidificationRequirement &value)
{
    pSetValue(m_eHumidificationRequirement, value);
}

TKXCurrency TQDVentilation::GetnEta_ZUL() const
{
    return m_eAirTransportMode == KXEnums::QDAirTransportMode::Standard ? TKXCurrency(60.0) : m_nEta_ZUL;
}

TKXCurrency TQDVentilation::GetnEta_ABL() const
{
    return m_eAirTransportMode == KXEnums::QDAirTransportMode::Standard ? TKXCurrency(60.0) : m_nEta_ABL;
}

TKXCurrency TQDVentilation::GetnDelta_p_ac_ABL() const
{
    return m_eAirTransportMode == KXEnums::QDAirTransportMode::Standard ? TKXCurrency(750.0) : m_nDelta_p_ac_ABL;
}

TKXCurrency TQDVentilation::GetnDelta_p_const_ZUL() const
{
    return m_eAirTransportMode == KXEnums::QDAirTransportMode::Standard ? TKXCurrency(300.0) : m_nDelta_p_const_ZUL;
}

// In Standard mode the supply figure follows the zone: 1200 for ventilation only, 750 with heating
// or with heating and cooling, and 0 without air conditioning or zone. The stored value, initially
// 960, shows only in the other modes.
TKXCurrency TQDVentilation::GetnDelta_p_ac_ZUL() const
{
    if (m_eAirTransportMode != KXEnums::QDAirTransportMode::Standard)
        return m_nDelta_p_ac_ZUL;
    TQDZone *zone = oGetOwnZone();
    switch (zone ? zone->GeteAirConditioning() : A::Without) {
    case A::VentilationOnly: return TKXCurrency(1200.0);
    case A::Heating:
    case A::HeatingCooling: return TKXCurrency(750.0);
    default: return TKXCurrency();
    }
}

// Chosen like the supply pressure drop above, with 480 for ventilation only and 348 once the zone
// is heated. The constant part on the supply side has no such dependence and reads 300 in Standard
// mode.
TKXCurrency TQDVentilation::GetnDelta_p_const_ABL() const
{
    if (m_eAirTransportMode != KXEnums::QDAirTransportMode::Standard)
        return m_nDelta_p_const_ABL;
    TQDZone *zone = oGetOwnZone();
    switch (zone ? zone->GeteAirConditioning() : A::Without) {
    case A::VentilationOnly: return TKXCurrency(480.0);
    case A::Heating:
    case A::HeatingCooling: return TKXCurrency(348.0);
    default: return TKXCurrency();
    }
}

TKXCurrency TQDVentilation::nGetVDotAblPerArea() const
{
    TQDZone *zone = oGetOwnZone();
    const double area = zone ? zone->GetnA_NGF().toDouble() : 0.0;
    if (area == 0.0)
        return TKXCurrency();
    // Unit 0 is a flow for the whole zone, unit 1 is already per m², and unit 2 is an air change
    // per hour. With 100 m² and 250 m³, 300 in unit 0 gives 3, and 0.4 in unit 2 gives 0.4 * 250 /
    // 100 = 1. The zone cannot be null here, as the area would have been 0.
    switch (m_eVDot_Abl_Unit) {
    case 0: return TKXCurrency(m_nVDot_Abl.toDouble() / area);
    case 1: return m_nVDot_Abl;
    case 2: return TKXCurrency(m_nVDot_Abl.toDouble() * zone->GetnV().toDouble() / area);
    default: return TKXCurrency();
    }
}

// ---- setters with side effects ----------------------------------------------------------------------------

// A read value is the one written: recomputing while reading would overwrite the stored wind values with
// the figures of the class.
void TQDVentilation::SetbMoreWind(const bool &value)
{
    // Writing the same value again must not recompute, or it would replace wind values the user
    // entered afterwards.
    if (m_bMoreWind == value)
        return;
    m_bMoreWind = value;
    if (!bReading() && !bLoading())
        pRecomputeWind();
    // Reported after the recomputation, so whatever reacts to the change finds the new wind values
    // in place.
    pChanged();
}

void TQDVentilation::SeteWindShieldClass(const KXEnums::QDWindShieldClass &value)
{
    if (m_eWindShieldClass == value)
        return;
    m_eWindShieldClass = value;
    if (!bReading() && !bLoading())
        pRecomputeWind();
    pChanged();
}

// Sets both wind values from the shielding class and the exposure flag: Strong with more wind
// gives e 0.04 and f 15, and without it e 0.01 and f 20. The members are assigned directly, so the
// caller has to report the change.
void TQDVentilation::pRecomputeWind()
{
    switch (m_eWindShieldClass) {
    case KXEnums::QDWindShieldClass::Without: m_nE_Wind = TKXCurrency(m_bMoreWind ? 0.10 : 0.03); break;
    case KXEnums::QDWindShieldClass::Moderate: m_nE_Wind = TKXCurrency(m_bMoreWind ? 0.07 : 0.02); break;
    case KXEnums::QDWindShieldClass::Strong: m_nE_Wind = TKXCurrency(m_bMoreWind ? 0.04 : 0.01); break;
    default: break;   // the user's own coefficient
    }
    // Set for any class, even where the coefficient above remains the user's own, because f
    // depends on the exposure alone.
    m_nF_Wind = TKXCurrency(m_bMoreWind ? 15.0 : 20.0);
}

void TQDVentilation::SetaAdjacentZoneWithAirExchange(const QString &value)
{
    if (m_aAdjacentZoneWithAirExchange == value)
        return;
    // An empty old value does not overwrite the remembered zone. Going from zone A to none and
    // then to zone B still leaves A as the previous one, so its air exchange can be ended.
    if (!m_aAdjacentZoneWithAirExchange.isEmpty())
        m_previousAdjacentZone = m_aAdjacentZoneWithAirExchange;
    m_aAdjacentZoneWithAirExchange = value;
    pChanged();
}

// Assigned without pChanged, so taking over the kernel's figure does not itself report a change.
void TQDVentilation::pSetStandardVDotAbl(const TKXCurrency &value)
{
    if (!m_bVdot_Abl)
        m_nVDot_Abl = value;
}

void TQDVentilation::pCopyForZoneCopy(const TQDVentilation *source)
{
    if (!source)
        return;
    // The copy comes first, because it would otherwise bring back the source's air exchange after
    // the flag had been cleared.
    pCopyFrom(source);
    if (source->GetbAirExchange())
        SetbAirExchange(false);
}

// The zone is marked even when it has no ventilation; a null zone is ignored.
void TQDVentilation::pQueueZoneAndVentilation(TQDZone *zone)
{
    if (!zone)
        return;
    zone->pChanged();
    if (auto *ventilation = qobject_cast<TQDObject *>(zone->oGetVentilation()))
        ventilation->pChanged();
}

// ---- input check ------------------------------------------------------------------------------------------

void TQDVentilation::pCheckInput(bool &ok)
{
    TQDZonePart::pCheckInput(ok);
    TQDZone *zone = oGetOwnZone();
    const A air = zone ? zone->GeteAirConditioning() : A::Without;
    // A zone that heats or cools needs both air paths, so the kinds 1 (supply only) and 2 (exhaust
    // only) are refused. Without a zone the air conditioning reads Without and this check does not
    // apply.
    if ((air == A::Heating || air == A::HeatingCooling) && (m_eGuiVentilationType == 1 || m_eGuiVentilationType == 2)) {
        pAddEvent(2,
                  QStringLiteral("Eine reine Zuluft- bzw. Abluftanlage kann nicht mit Heiz- oder Kühlfunktion "
                                 "kombiniert werden!"),
                  QStringLiteral("Definieren Sie nur ein einfaches Lüftungssystem oder ein System mit Zu- und Abluft!"),
                  QString(), this);
        ok = false;
    }
    // A zone cut off from outside air, whose use asks for an outside-air rate, passes only with
    // air conditioning and full supply and exhaust. Partial coverage turns the type into
    // SupplyExhaustPartial and so fails. bZoneHasOutsideAirRate is false without a zone, which is
    // why the message can use the zone's name unchecked.
    if (m_eLocatedInBuilding == KXEnums::QDLocatedInBuilding::NoOutsideAir && bZoneHasOutsideAirRate()
        && (air == A::Without || GeteVentilationType() != KXEnums::QDVentilationType::SupplyExhaust)) {
        pAddEvent(2,
                  QStringLiteral("Die Zone %1 hat keine Verbindung zur Außenluft und muss daher mit einer "
                                 "mechanischen Belüftung zur vollständigen Belüftung ausgestattet sein!")
                      .arg(zone->GetaName()),
                  QString(), QString(), this);
        ok = false;
    }
}

#include "moc_TQDVentilation.cpp"
