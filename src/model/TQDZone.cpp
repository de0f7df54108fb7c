/*
 * Holds the behaviour of a thermal zone: input setters with side effects, heating and cooling
 * predicates, the cached usage profile, and the creation and release of its result objects. pInit
 * makes the results that need no language, OnLanguageSet adds the language-dependent ones and the
 * display groups, and pDone releases them with the groups ahead of the results they point to.
 * Setters store a value, adjust the fields that depend on it, report through pChanged and, where
 * other parts are affected, pass the change to lighting or ventilation. Certificate mode overrides
 * several getters while the stored fields keep the user's input, which pSaveToStrings writes back.
 */
#include "TQDZone.h"

#include "CalculatorList.h"
#include "ClassIdentity.h"
#include "ClassRegistry.h"
#include "KernelCounterpart.h"
#include "ProjectContext.h"
#include "ResultGroups.h"
#include "TKXLanguageObject.h"
#include "TQD4108Results.h"
#include "TQDBuilding.h"
#include "TQDCircuit.h"
#include "TQDEnEVResult.h"
#include "TKXWBKernelProfile.h"
#include "TQDEnergyResults.h"
#include "TQDKernelProfile.h"
#include "TQDProfileAdministration.h"
#include "TQDMonthlyValues.h"
#include "TQDObjectResults.h"
#include "TQDPartialUse.h"
#include "TQDSummaryResults.h"
#include "TQDVariant.h"
#include "TQDZoneResult.h"
#include "TQDZones.h"
#include "TQDLighteningDomain.h"

#include <QLocale>
#include <QMetaEnum>

#include <functional>

namespace {

// Looks at direct children only and returns the first whose class matches exactly, so an object of
// a derived class is passed over. The part-list getters below rest on it, and their callers must
// expect null when the zone has no such part.
TKXDBObject *childNamed(const TKXDBObject *parent, const char *className)
{
    if (!parent)
        return nullptr;
    for (TKXDBObject *child : parent->children())
        if (ClassRegistry::bIsExactly(child, className))
            return child;
    return nullptr;
}

// The surcharge of a thermal-bridge mode in W/(m² K); 0 for the modes without a fixed surcharge.
float thermalBridgeOf(KXEnums::QDThermalBridge mode)
{
    // The default branch also catches ordinals outside the enum, such as ones read from a file,
    // and gives them no surcharge.
    switch (mode) {
    case KXEnums::QDThermalBridge::Standard010: return 0.10f;
    case KXEnums::QDThermalBridge::InnerInsulation015: return 0.15f;
    case KXEnums::QDThermalBridge::Supplement2_005: return 0.05f;
    default: return 0.0f;
    }
}

} // namespace

// The numbers of the navigation captions follow the program's display language (German: decimal comma,
// dot as thousands separator), never the locale the process happens to run in.
QLocale zoneDisplayLocale()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

TQDZone::TQDZone(QObject *owner) : TQDBuildingPart(owner) {}

// Each object is made behind a null check, so a repeated call keeps the existing ones. After pDone
// the pointers are null again and a new call builds a fresh set. The profile pointer and the
// covered demands start empty either way.
void TQDZone::pInit()
{
    TQDBuildingPart::pInit();
    SetAdapterClass(QStringLiteral("TBAZones40Condition"));
    SetiImageIndex(0);
    SetbMovable(true);
    m_profile = nullptr;
    m_coveredDemands.clear();
    if (!m_individualHolidays) {
        m_individualHolidays = kxCreate<TQDMonthlyValues>(this);
        // Not a child (it is stored as our text), but a change of a month marks and saves the zone.
        m_individualHolidays->SetoParent(this);
    }
    // One check guards both summaries, so the two pointers have to be set and cleared as a pair,
    // as pDone does.
    if (!m_summary18599) {
        m_summary18599 = kxCreate<TQDResultObject>(this);
        m_summary4108 = kxCreate<TQDResultObject>(this);
    }
    if (!m_zoneResults)
        m_zoneResults = kxCreate<TQDZoneResult>(this);
    // The residential list is made under the check of the other one and needs the same pairing.
    // Both carry the same name; SetaName keeps it in step with the zone's name later.
    if (!m_htResults) {
        m_htResults = kxCreate<TQDHTResultList>(this);
        m_wbHTResults = kxCreate<TQDHTResultList>(this);
        m_htResults->SetaName(GetaName() + QStringLiteral(" HTResults"));
        m_wbHTResults->SetaName(GetaName() + QStringLiteral(" HTResults"));
    }
}

// Frees what the zone owns, then hands over to the base class. The order matters for the display
// groups, and pointers are nulled so that later null checks see them as gone.
void TQDZone::pDone()
{
    m_coveredDemands.clear();
    for (TKXEnumObject *enumeration : std::as_const(m_enumerations))
        kxFree(enumeration);
    // An empty list is also the signal for OnLanguageSet to make the enumeration objects again.
    m_enumerations.clear();
    kxFree(m_individualHolidays);
    kxFree(m_summary18599);
    kxFree(m_summary4108);
    // The groups name results of the zone results: they go first.
    m_resultGroups.clear();
    delete m_groups;
    m_groups = nullptr;
    kxFree(m_zoneResults);
    // The energy results and the net-energy parts the zone put into its result holder.
    if (TQDObjectResults *holder = oGetObjectResults()) {
        // The loop removes children from the holder, so it runs over a copy of the list; walking
        // the live list while it shrinks would break the iteration.
        const QList<TKXDBObject *> children = holder->children();
        for (TKXDBObject *child : children)
            if (qobject_cast<TQDEnergySummary *>(child) || qobject_cast<TQDP2Results *>(child)) {
                // Taken out of the holder before being freed, so the holder is not left with a
                // pointer to a deleted object. Children of other kinds stay where they are.
                holder->pRemoveChild(child);
                kxFree(child);
            }
    }
    kxFree(m_din4108Results);
    m_din4108Results = nullptr;
    kxFree(m_htResults);
    kxFree(m_wbHTResults);
    m_htResults = m_wbHTResults = nullptr;
    kxFree(m_residentialProfile);
    m_residentialProfile = nullptr;
    m_individualHolidays = nullptr;
    m_summary18599 = m_summary4108 = nullptr;
    m_zoneResults = nullptr;
    TQDBuildingPart::pDone();
}

// Makes the objects that need a language, each group of them behind its own check, so a second
// call adds no duplicates. Without a language nothing is made, and the getters for these objects
// go on returning null.
void TQDZone::OnLanguageSet()
{
    TQDBuildingPart::OnLanguageSet();
    TKXLanguageObject *language = oGetLanguage();
    if (!language)
        return;
    // The results a calculation fills in: the energy year results and the parts of the net energy.
    // They belong to the zone, which frees them (the holder frees nothing).
    TQDObjectResults *holder = oGetObjectResults();
    // An empty holder is the condition for filling it; a single child of whatever kind is enough
    // to skip this step.
    if (holder->iChildCount() == 0) {
        const QList<TQDObjectResult *> results = {
            TQDYearResult::Create<TQDNetEnergy>(QStringLiteral("Nutzenergie"), 0),
            TQDYearResult::Create<TQDFinalEnergy>(QStringLiteral("Endenergie"), 0),
            TQDYearResult::Create<TQDPrimaryEnergy>(QStringLiteral("Primärenergie"), 0),
            TQDYearResult::Create<TQDEnergySourcesResult>(QStringLiteral("Energieträger"), 0),
            kxCreate<TQDP2Results>(this)};
        // Each result gets the language before it joins the holder.
        for (TQDObjectResult *result : results) {
            result->pSetLanguage(language);
            holder->pAddChild(result);
        }
    }
    if (m_enumerations.isEmpty()) {
        m_enumerations = {kxCreate<TQDCalculateCWirk>(this), kxCreate<TQDThermalBridge>(this),
                          kxCreate<TQDConditioning>(this), kxCreate<TQDOperationMode>(this),
                          kxCreate<TQDUnconditionedZoneType>(this), kxCreate<TQDAirConditioning>(this),
                          kxCreate<TQDTypeZone>(this), kxCreate<TQDOperationModeNonOperatingTimes>(this),
                          kxCreate<TQDModeCalculateOperationDays>(this), kxCreate<TQDUserProfile>(this),
                          kxCreate<TQDProfileSource>(this), kxCreate<TQDOccupancyDensity>(this),
                          kxCreate<TQDMinExternalAirFlow>(this), kxCreate<TQDGroundEdgeInsulationOrientation>(this)};
        for (TKXEnumObject *enumeration : std::as_const(m_enumerations))
            enumeration->pSetLanguage(language);
    }
    if (!m_din4108Results) {
        m_din4108Results = kxCreate<TQD4108ZoneResults>(this);
        m_din4108Results->pSetLanguage(language);
    }
    // The groups point into the zone results, so they are built after those have received the
    // language, and once only: m_groups is set from then on.
    if (m_zoneResults) {
        m_zoneResults->pSetLanguage(language);
        if (!m_groups)
            pBuildResultGroups();
    }
    // The residential profile is not made here; if it exists by now it takes over the language as
    // well.
    if (m_residentialProfile)
        m_residentialProfile->pSetLanguage(language);
}

// Tells the result objects to reset without freeing them, so the zone's own pointers stay usable.
// The members are checked one by one because some of them, such as the DIN 4108 results, do not
// exist before the language is set.
void TQDZone::pResetResults()
{
    oGetObjectResults()->pReset();
    if (m_summary18599)
        m_summary18599->pReset();
    if (m_summary4108)
        m_summary4108->pReset();
    for (TQDHTResultList *list : {m_htResults, m_wbHTResults})
        if (list)
            list->pReset();
    if (m_zoneResults)
        m_zoneResults->pReset();
    if (m_din4108Results)
        m_din4108Results->pReset();
}

// Finds the enumeration object by its type and returns the first match, or null while the list is
// still empty, that is before OnLanguageSet has run.
template <class T> T *TQDZone::enumeration() const
{
    for (TKXEnumObject *object : m_enumerations)
        if (auto *typed = qobject_cast<T *>(object))
            return typed;
    return nullptr;
}

// The enumeration objects show the zone's current ordinals.
#define KX_ZONE_ENUMERATION(Class, Name, Value)                                                            \
    Class *TQDZone::Get##Name() const                                                                      \
    {                                                                                                      \
        Class *object = enumeration<Class>();                                                               \
        if (object)                                                                                        \
            object->SeteValue(int(Value));                                                                 \
        return object;                                                                                     \
    }

// Each getter writes the current ordinal into the one shared object just before returning it, so a
// pointer kept from an earlier call shows a later change only after the getter is called again.
// Where certificate mode overrides a value, the getter is used instead of the field, so the object
// shows the value that counts, not the stored one.
KX_ZONE_ENUMERATION(TQDCalculateCWirk, oCalculateCWirk, m_eCalculateCWirk)
KX_ZONE_ENUMERATION(TQDThermalBridge, oThermalBridge, m_eModeThermalBridge)
KX_ZONE_ENUMERATION(TQDConditioning, oConditioningByStaticSystems, m_eConditioningByStaticSystems)
KX_ZONE_ENUMERATION(TQDUnconditionedZoneType, oUnconditionedZoneType, m_eUnconditionedZoneType)
KX_ZONE_ENUMERATION(TQDOperationMode, oOperationMode, GeteOperationMode())
KX_ZONE_ENUMERATION(TQDOperationModeNonOperatingTimes, oOperationModeNonOperatingTimes,
                    GeteOperationModeNonOperatingTimes())
KX_ZONE_ENUMERATION(TQDGroundEdgeInsulationOrientation, oGroundEdgeInsulationOrientation,
                    m_eGroundEdgeInsulationOrientation)
KX_ZONE_ENUMERATION(TQDOccupancyDensity, oOccupancyDensity, GeteOccupancyDensity())
KX_ZONE_ENUMERATION(TQDMinExternalAirFlow, oMinExternalAirFlow, GeteMinExternalAirFlow())
KX_ZONE_ENUMERATION(TQDAirConditioning, oAirConditioning, m_eAirConditioning)
#undef KX_ZONE_ENUMERATION

void TQDZone::pBuildResultGroups()
{
    m_groups = new ResultGroups;
    TQDZoneEnEVResults *enev = m_zoneResults->GetoEnEVResults();
    if (!enev)
        return;
    ResultGroups &groups = *m_groups;
    TQDEnEVAResults *areas = enev->GetoA();
    TQDEnEVfAWResults *windows = enev->GetofA();
    TQDEnEVQPResults *qp = enev->GetoQP();
    TQDEnEVHT_DetailResults *ht = enev->GetoHT();
    // The envelope and window groups are built first because they are nested inside the geometry
    // group below. Each stays null if its source result is missing.
    TQDObjectResults *envelope =
        areas ? groups.group(QStringLiteral("Hüllflächen"),
                             {areas->GetoValue(), areas->GetoA_D(), areas->GetoA_iu(), areas->GetoA_s()})
              : nullptr;
    TQDObjectResults *windowShare =
        windows ? groups.group(QStringLiteral("Fensterflächenanteil"),
                               {windows->GetoValue(), windows->GetoA_AW(), windows->GetoA_W()})
                : nullptr;
    m_resultGroups.append(
        groups.group(QStringLiteral("Geometrie"), {enev->GetoAVe(), enev->GetoVe(), envelope, windowShare}));
    if (qp)
        m_resultGroups.append(groups.group(QStringLiteral("Primärenergiebedarf"),
                                           {qp->GetoValue(), qp->GetoHeating(), qp->GetoDHW(), qp->GetoLightening(),
                                            qp->GetoVentilation(), qp->GetoCooling(), qp->GetoBonusCHP()}));
    m_resultGroups.append(enev->GetoH_T_ref());
    if (ht)
        m_resultGroups.append(
            groups.group(QStringLiteral("Bestehender Wert des Transmissionswärmetrransferkoeffizienten, multipliziert "
                                        "mit Temperaturkorrekturfaktoren"),
                         {ht->GetoValue(), ht->GetoF_X_H_T_s(), ht->GetoF_X_H_T_iu(), ht->GetoH_T_D()}));
    m_resultGroups.append(enev->GetoTheta_u_Jan());
    m_resultGroups.append(enev->GetoVirtualFX());
    // Single results are appended unchecked above, so missing ones are dropped here; users of
    // resultGroups() get no null entries from this list.
    m_resultGroups.removeAll(nullptr);
}

namespace {
// One painter serves all zones. It is null until the program installs one through SetChartPainter.
TQDZone::ChartPainter g_chartPainter = nullptr;
} // namespace

void TQDZone::SetChartPainter(ChartPainter painter)
{
    g_chartPainter = painter;
}

QByteArray TQDZone::GetoResultChart() const
{
    // The chart is drawn again on each read, so it follows the current results. Without a painter
    // the bytes of the last drawing are returned, or an empty array if there was none;
    // m_resultChart is mutable so that this const getter can store them.
    if (g_chartPainter)
        m_resultChart = g_chartPainter(this, QStringLiteral("Primärenergie"));
    return m_resultChart;
}

TQDZoneResult *TQDZone::GetoZoneResults() const { return m_zoneResults; }
TQD4108ZoneResults *TQDZone::GetoDIN4108Results() const { return m_din4108Results; }
TQDMonthlyValues *TQDZone::GetoIndividualHolidays() const { return m_individualHolidays; }

// The monthly values have no text of their own in the zone: this pair passes it to and from the
// monthly-values object. Before pInit has made that object, reading gives an empty text and
// writing has no effect.
QString TQDZone::GetaIndividualHolidays_MonthlyValues() const
{
    return m_individualHolidays ? m_individualHolidays->strGetDelimitedText() : QString();
}

void TQDZone::SetaIndividualHolidays_MonthlyValues(const QString &value)
{
    if (m_individualHolidays)
        m_individualHolidays->pSetDelimitedText(value);
}

// ---- setters with side effects ----------------------------------------------------------------------------

void TQDZone::SetaTempAnlage(const QString &value)
{
    m_aTempAnlage = value;
    pChanged();
}

// Derives nCWirk from the chosen class. Writing the class that is already set returns early, so a
// capacity written separately through nCWirk is not overwritten by it.
void TQDZone::SeteCalculateCWirk(const KXEnums::QDCalculateCWirk &value)
{
    if (m_eCalculateCWirk == value)
        return;
    m_eCalculateCWirk = value;
    m_nCWirk = float(TQDCalculateCWirk::nGetCWirk(int(value)).toDouble());
    pChanged();
}

// Takes the surcharge from thermalBridgeOf: InnerInsulation015, for example, sets nThermalBridge
// to 0.15, and a mode without a fixed surcharge sets it to 0. As with the capacity class, writing
// the same mode again leaves a separately entered surcharge alone.
void TQDZone::SeteModeThermalBridge(const KXEnums::QDThermalBridge &value)
{
    if (m_eModeThermalBridge == value)
        return;
    m_eModeThermalBridge = value;
    m_nThermalBridge = thermalBridgeOf(value);
    pChanged();
}

void TQDZone::SeteUnconditionedZoneType(const KXEnums::QDUnconditionedZoneType &value)
{
    if (m_eUnconditionedZoneType == value)
        return;
    m_eUnconditionedZoneType = value;
    // Choosing Basement switches the flag off in the lighting domains. Changing from Basement to
    // another type does not switch it on again; that remains a separate setting of each domain.
    if (value == KXEnums::QDUnconditionedZoneType::Basement)
        if (TKXDBObject *elements = oGetConstructionElements())
            for (TKXDBObject *domain : elements->children())
                if (bIsExactlyA<TQDLighteningDomain>(domain))
                    domain->setProperty("bCalcLighteningUnconditionedZone", false);
    pChanged();
}

namespace {

// The heating interruption of the certificate (EnEV 2009 Anlage 2 Tabelle 3 row 3): set-back up to 4 m room
// height, shut-down above; the kernel's rule for the building and its reference alike.
bool bShutDownInCertificate(const TQDZone &zone)
{
    // A volume of 500 m³ over 100 m² gives 5 m and so shut-down; 400 m³ over 100 m² gives exactly
    // 4 m and stays at set-back. A zone without floor area counts as not high, which also avoids
    // dividing by zero.
    const double area = zone.GetnA_NGF().toDouble();
    return area > 0 && zone.GetnV().toDouble() / area > 4.0;
}

} // namespace

// In certificate mode the result is derived from the geometry on each call and m_eOperationMode is
// left untouched, so the user's choice is back as soon as the mode is left.
KXEnums::QDOperationMode TQDZone::GeteOperationMode() const
{
    if (!bIsCertificationMode())
        return m_eOperationMode;
    return bShutDownInCertificate(*this) ? KXEnums::QDOperationMode::SwitchOff : KXEnums::QDOperationMode::Setback;
}

void TQDZone::SeteOperationMode(KXEnums::QDOperationMode value)
{
    // Compares with the value the getter shows, not with the field. If Setback is stored and a 5 m
    // high zone shows SwitchOff in certificate mode, writing SwitchOff back changes nothing and
    // the stored Setback survives.
    if (GeteOperationMode() == value)
        return;
    m_eOperationMode = value;
    pChanged();
}

// Uses the same height rule as GeteOperationMode, so in certificate mode the two settings agree.
KXEnums::QDOperationModeNonOperatingTimes TQDZone::GeteOperationModeNonOperatingTimes() const
{
    if (!bIsCertificationMode())
        return m_eOperationModeNonOperatingTimes;
    return bShutDownInCertificate(*this) ? KXEnums::QDOperationModeNonOperatingTimes::SwitchOff
                                         : KXEnums::QDOperationModeNonOperatingTimes::Setback;
}

void TQDZone::SeteOperationModeNonOperatingTimes(KXEnums::QDOperationModeNonOperatingTimes value)
{
    // Compared with the shown value for the same reason as in SeteOperationMode.
    if (GeteOperationModeNonOperatingTimes() == value)
        return;
    m_eOperationModeNonOperatingTimes = value;
    pChanged();
}

void TQDZone::SeteAirConditioning(const KXEnums::QDAirConditioning &value)
{
    if (m_eAirConditioning == value)
        return;
    m_eAirConditioning = value;
    pChanged();
    // Runs after the new value is stored, so the ventilation transfers itself with the zone
    // already in its new state. A zone without a ventilation part skips this.
    if (auto *ventilation = qobject_cast<TQDObject *>(oGetVentilation()))
        ventilation->pTransferToKernel(0);
}

// The override sits in the getter alone; the setter still stores what it is given, and
// pSaveToStrings saves that stored value.
quint16 TQDZone::GeteMinExternalAirFlow() const
{
    return bIsCertificationMode() ? 1 : m_eMinExternalAirFlow;
}

quint16 TQDZone::GeteOccupancyDensity() const
{
    return bIsCertificationMode() ? 1 : m_eOccupancyDensity;
}

void TQDZone::Setin_G(const quint16 &value)
{
    pSetValue(m_in_G, value == 0 ? quint16(1) : value);
}

void TQDZone::SetnH_G(const TKXCurrency &value)
{
    if (m_nH_G == value)
        return;
    m_nH_G = value;
    pChanged();
    // While the project is being read or the zone created, the height is stored but the lighting
    // parts are not reported as modified.
    if (bLoading() || bCreating())
        return;
    // The lighting takes the storey height for its room geometry.
    ProjectContext *context = oGetProjectContext();
    if (TKXDBObject *lightening = oGetLightening(); lightening && context)
        for (TKXDBObject *child : lightening->children())
            context->OnObjectModified(child);
}

TKXCurrency TQDZone::GetnA() const
{
    return m_nA;
}

void TQDZone::SetaProfileID(const QString &value)
{
    if (m_aProfileID == value)
        return;
    m_aProfileID = value;
    // The cached profile belongs to the old key and has to go before pProfileChanged: a lighting
    // part that asks for the profile during its transfer then causes a lookup with the new key.
    m_profile = nullptr;
    pProfileChanged();
}

void TQDZone::SetbIsResidental(const bool &value)
{
    if (m_bIsResidental == value)
        return;
    m_bIsResidental = value;
    pChanged();
    // Leaving the residential state resets nothing; the fx calculation and the profile key stay as
    // they are.
    if (!value)
        return;
    SetbEnableFxCalculation(true);
    SetaProfileID(QStringLiteral("w01_ResidentialBuilding_EFH"));
    // Fills the cache at once. The explicit call matters if the key was already the residential
    // one, since SetaProfileID then returns early and leaves the cache as it was.
    pLookUpProfile();
}

void TQDZone::SetbBasement(const bool &value)
{
    if (m_bBasement == value)
        return;
    m_bBasement = value;
    // The dependent fields are cleared directly instead of through their setters, so switching the
    // floor type off reports one change for the whole set.
    if (!value) {
        m_nP_Basement = TKXCurrency();
        m_nw_Basement = TKXCurrency();
    }
    pChanged();
}

void TQDZone::SetbElevatedFloor(const bool &value)
{
    if (m_bElevatedFloor == value)
        return;
    m_bElevatedFloor = value;
    // Perimeter, width, height and the remaining values of the elevated floor go back to empty
    // amounts together, so none of them lingers behind a switched-off flag. Switching it on again
    // starts from these empty values.
    if (!value) {
        m_nP_Elevated_Floor = m_nw_Elevated_Floor = m_nH = TKXCurrency();
        m_nEpsilon = m_nUw = m_nRg = TKXCurrency();
    }
    pChanged();
}

void TQDZone::SetbFloorToGround(const bool &value)
{
    if (m_bFloorToGround == value)
        return;
    m_bFloorToGround = value;
    if (!value) {
        m_nP_FloorToGround = m_nw_FloorToGround = TKXCurrency();
        m_eGroundEdgeInsulationOrientation = KXEnums::QDGroundEdgeInsulationOrientation::Horizontal;
        m_ndn_horizontal = m_nDn2_horizontal = m_nRn_horizontal = TKXCurrency();
        m_ndn_vertical = m_nDn2_vertical = m_nRn_vertical = TKXCurrency();
        m_bAdditionalEdgeInsulation = true;
    }
    pChanged();
}

// The domains transfer themselves before the lights inside them. During loading the transfers are
// left out and only the change is reported.
void TQDZone::pProfileChanged()
{
    if (!bLoading())
        if (TKXDBObject *elements = oGetConstructionElements())
            for (TKXDBObject *domain : elements->children()) {
                // The lighting domains take their usage times from the profile.
                if (auto *object = qobject_cast<TQDObject *>(domain))
                    object->pTransferToKernel(0);
                // Looks one level below each domain and accepts lights of exactly this class.
                for (TKXDBObject *child : domain->children())
                    if (bIsExactlyA<TQDLight>(child))
                        if (auto *light = qobject_cast<TQDObject *>(child))
                            light->pTransferToKernel(0);
            }
    pChanged();
}

// ---- read-only values and predicates -----------------------------------------------------------------------

QString TQDZone::Geta_A_NGF_Formula() const
{
    CalculatorList *list = CalculatorLists::asList(CalculatorLists::oFind(this, "TKXShapes", CalculatorLists::AreaNode));
    return list ? list->strGetFormula() : QString();
}

// ---- calculators -------------------------------------------------------------------------------------------

TKXBusinessObject *TQDZone::oGetAreaCalculator()
{
    return CalculatorLists::oGetOrCreate(this, "TKXShapes", CalculatorLists::AreaNode);
}

// Gross and net volume share the class "TKXVolumes" and are told apart by their node, so the node
// passed here has to match the one in bIsGrossVolumeCalculator.
TKXBusinessObject *TQDZone::oGetGrossVolumeCalculator()
{
    return CalculatorLists::oGetOrCreate(this, "TKXVolumes", CalculatorLists::GrossVolumeNode);
}

TKXBusinessObject *TQDZone::oGetNetVolumeCalculator()
{
    return CalculatorLists::oGetOrCreate(this, "TKXVolumes", CalculatorLists::NetVolumeNode);
}

bool TQDZone::bIsGrossVolumeCalculator(const TKXBusinessObject *list) const
{
    // The check of the argument is needed: with a null argument and no gross-volume list, the
    // comparison alone would find null equal to null and answer true.
    return list && list == CalculatorLists::oFind(this, "TKXVolumes", CalculatorLists::GrossVolumeNode);
}

bool TQDZone::bIsNetVolumeCalculator(const TKXBusinessObject *list) const
{
    // The same null check as for the gross volume, here against the net-volume node.
    return list && list == CalculatorLists::oFind(this, "TKXVolumes", CalculatorLists::NetVolumeNode);
}

void TQDZone::pShowAreaCalculator()
{
    if (TKXBusinessObject *list = oGetAreaCalculator())
        list->pShow();
}

void TQDZone::pShowVolumeCalculator(TKXBusinessObject *list)
{
    if (list)
        list->pShow();
}

// Both ways of conditioning count: a zone with neither static systems nor air conditioning is
// unconditioned, while one heated by air alone is not.
bool TQDZone::GetIsUnconditionedZone() const
{
    return !bIsHeated() && !bIsCooled();
}

// Returns -1 when there are no partial uses, which callers can tell apart from uses whose areas
// add up to 0. Code that adds this sum to other areas has to test for the negative value first.
TKXCurrency TQDZone::GetnPartialUseAreaSum() const
{
    const TKXDBObject *uses = oGetPartialUses();
    if (!uses || !uses->bHasChildren())
        return TKXCurrency(-1.0);
    TKXCurrency sum;
    for (const TKXDBObject *child : uses->children())
        if (auto *use = qobject_cast<const TQDPartialUse *>(child))
            sum = sum + use->GetnPartialUseArea();
    return sum;
}

// HeatedAndCooled answers true here and in bIsCooledByStaticSystems, so the two predicates do not
// exclude each other.
bool TQDZone::bIsHeatedByStaticSystems() const
{
    return m_eConditioningByStaticSystems == KXEnums::QDConditioning::Heated
        || m_eConditioningByStaticSystems == KXEnums::QDConditioning::HeatedAndCooled;
}

bool TQDZone::bIsCooledByStaticSystems() const
{
    return m_eConditioningByStaticSystems == KXEnums::QDConditioning::Cooled
        || m_eConditioningByStaticSystems == KXEnums::QDConditioning::HeatedAndCooled;
}

bool TQDZone::bIsHeatedByAir() const
{
    return m_eAirConditioning == KXEnums::QDAirConditioning::Heating
        || m_eAirConditioning == KXEnums::QDAirConditioning::HeatingCooling;
}

// Cooling by air comes only with HeatingCooling, so a zone cooled by air is also reported as
// heated by air.
bool TQDZone::bIsCooledByAir() const
{
    return m_eAirConditioning == KXEnums::QDAirConditioning::HeatingCooling;
}

bool TQDZone::bIsHeatedTo19()
{
    if (!bIsHeated())
        return false;
    TQDKernelProfile *profile = oGetProfile();
    // A heated zone without a profile counts as heated to 19 °C. The limit is included: a setpoint
    // of 19.0 answers true, 18.9 false.
    return !profile || profile->Getftheta_i_h_setpoint() >= TKXCurrency(19.0);
}

// Asks three sources in turn: the zone's own demands, the demands covered for other zones, and the
// building's simplified demand. The first that applies decides; without a demand list the answer
// is false before the other two are asked.
bool TQDZone::bHasDHWDemand() const
{
    const TKXDBObject *demands = oGetDHWDemands();
    if (!demands)
        return false;
    for (const TKXDBObject *demand : demands->children())
        if (demand->property("bDHWDemandAppearsWhere").toBool())
            return true;
    if (!m_coveredDemands.isEmpty())
        return true;
    TQDBuilding *building = oGetBuilding();
    return building && building->GetIsSimplifiedDHWDemandAvailable();
}

// Gives null when the parent is something other than a zone list, for instance for a zone made on
// its own.
TQDZones *TQDZone::oGetZones() const
{
    return qobject_cast<TQDZones *>(oParent());
}

TKXDBObject *TQDZone::oGetPartialUses() const { return childNamed(this, "TQDPartialUses"); }
TKXDBObject *TQDZone::oGetDHWDemands() const { return childNamed(this, "TQDDHWDemands"); }
TKXDBObject *TQDZone::oGetLightening() const { return childNamed(this, "TQDLightening"); }
TKXDBObject *TQDZone::oGetConstructionElements() const { return childNamed(this, "TQDConstructionElements"); }
TKXDBObject *TQDZone::oGetVentilation() const { return childNamed(this, "TQDVentilation"); }

void TQDZone::pAddCoveredDemand(const QString &demandGUID)
{
    // Empty GUIDs and duplicates are kept out, since bHasDHWDemand takes a list that is not empty
    // as proof of a demand.
    if (!demandGUID.isEmpty() && !m_coveredDemands.contains(demandGUID))
        m_coveredDemands.append(demandGUID);
}

void TQDZone::pRemoveCoveredDemand(const QString &demandGUID)
{
    m_coveredDemands.removeAll(demandGUID);
}

// The base class writes the lines first; this step then replaces the text of four of them with the
// stored fields. With an occupancy density of 2 stored, certificate mode shows 1 but the line
// becomes eOccupancyDensity=2. The names here must match the property names, or the line is not
// found.
void TQDZone::pSaveToStrings(NameValueList &lines) const
{
    TQDBuildingPart::pSaveToStrings(lines);
    // Writes an enum value as its lower-case key, SwitchOff as "switchoff"; an ordinal without a
    // key is written as a number, so it is not lost.
    const auto keyOf = [](const QMetaEnum &meta, int ordinal) {
        const char *key = meta.valueToKey(ordinal);
        return key ? QString::fromLatin1(key).toLower() : QString::number(ordinal);
    };
    const std::pair<QString, QString> stored[] = {
        {QStringLiteral("eOperationMode"),
         keyOf(QMetaEnum::fromType<KXEnums::QDOperationMode>(), int(m_eOperationMode))},
        {QStringLiteral("eOperationModeNonOperatingTimes"),
         keyOf(QMetaEnum::fromType<KXEnums::QDOperationModeNonOperatingTimes>(), int(m_eOperationModeNonOperatingTimes))},
        {QStringLiteral("eMinExternalAirFlow"), QString::number(m_eMinExternalAirFlow)},
        {QStringLiteral("eOccupancyDensity"), QString::number(m_eOccupancyDensity)},
    };
    for (const auto &[name, value] : stored) {
        // Replaces existing lines only: a name the base class did not write is not added, and a
        // line that carries an object is left alone.
        const int index = lines.indexOfName(name);
        if (index >= 0 && !lines.at(index).bHasObject())
            lines[index].text = name + QLatin1Char('=') + value;
    }
}

// ---- names, caption, check, deletion -----------------------------------------------------------------------

void TQDZone::SetaName(const QString &value)
{
    TQDBuildingPart::SetaName(value);
    if (m_summary18599)
        m_summary18599->SetaName(value + QStringLiteral(" (18599)"));
    if (m_summary4108)
        m_summary4108->SetaName(value + QStringLiteral(" (4108)"));
    for (TQDHTResultList *list : {m_htResults, m_wbHTResults})
        if (list)
            list->SetaName(value + QStringLiteral(" HTResults"));
}

// Builds the caption from the net floor area and the profile name on a second line: 1234.5 appears
// as "NGF: 1.234,50 m² ". The const_cast is needed because oGetProfile may fill the profile cache.
QString TQDZone::strGetSummary() const
{
    QString summary = QStringLiteral("NGF: ") + zoneDisplayLocale().toString(m_nA_NGF.toDouble(), 'f', 2)
                    + QStringLiteral(" m² ");
    if (TQDKernelProfile *profile = const_cast<TQDZone *>(this)->oGetProfile()) {
        QString name = profile->property("strName").toString();
        // Names of up to 20 characters stay whole; a longer one is cut to its first 20 plus three
        // dots.
        if (name.size() > 20)
            name = name.left(20) + QStringLiteral("...");
        summary += QStringLiteral("\r") + name;
    }
    return summary;
}

QStringList TQDZone::strUsedBy() const
{
    QStringList circuits;
    TQDBuilding *building = oGetBuilding();
    if (!building)
        return circuits;
    // Walks the building's whole object tree. A std::function is used because the lambda has to
    // call itself by name.
    const std::function<void(const TKXDBObject *)> walk = [&](const TKXDBObject *object) {
        for (const TKXDBObject *child : object->children()) {
            if (const auto *circuit = qobject_cast<const TQDBasicCircuit *>(child)) {
                QList<TQDObject *> served;
                circuit->pAddServedZones(served);
                if (served.contains(this))
                    circuits << circuit->GetaName();
                // The search does not go below a circuit, so a circuit nested inside another one
                // is not listed on its own.
                continue;
            }
            walk(child);
        }
    };
    walk(building);
    return circuits;
}

// Outside certificate mode the base checks are enough. The flag is only ever set to false here, so
// a failure found earlier is kept, and the partial uses are checked even if the zone's own profile
// already failed.
void TQDZone::pCheckInput(bool &ok)
{
    TQDBuildingPart::pCheckInput(ok);
    if (!bIsCertificationMode())
        return;
    const QString header = QStringLiteral("Kein Nachweisprofil zugeordnet");
    TQDKernelProfile *profile = oGetProfile();
    if (!profile) {
        pAddEvent(2, header, QStringLiteral("Der Zone %1 ist kein Profil zugewiesen!").arg(GetaName()), QString(), this);
        ok = false;
    } else if (!profile->property("bCertificate").toBool()) {
        pAddEvent(2, header, QStringLiteral("Der Zone %1 ist kein Nachweisprofil zugewiesen!").arg(GetaName()),
                  QString(), this);
        ok = false;
    }
    pCheckPartialUseProfiles(ok);
}

// Goes through all partial uses instead of stopping at the first problem, so one run reports each
// use that lacks a profile or has one without certificate status.
void TQDZone::pCheckPartialUseProfiles(bool &ok)
{
    TKXDBObject *uses = oGetPartialUses();
    if (!uses)
        return;
    for (TKXDBObject *child : uses->children()) {
        auto *use = qobject_cast<TQDPartialUse *>(child);
        if (!use)
            continue;
        if (TQDKernelProfile *profile = use->oGetProfile()) {
            if (!profile->GetbCertificate()) {
                pAddEvent(2, QStringLiteral("Der Teilnutzung %1 in der Zone %2 ist kein Nachweisprofil zugewiesen!")
                                 .arg(use->GetaName(), GetaName()),
                          QString(), QString(), this);
                ok = false;
            }
        } else {
            pAddEvent(2, QStringLiteral("In der Teilnutzung wurde kein Profil gewählt"),
                      QStringLiteral("In der Teilnutzung %1 wurde kein Profil gewählt. Bitte wählen Sie ein Nutzungsprofil aus.")
                          .arg(use->GetaName()),
                      QString(), this);
            ok = false;
        }
    }
}

void TQDZone::pSelectProfile()
{
    // Profiles come from the project, so a zone outside a variant gets no context and the method
    // ends without a selection.
    ProjectContext *context = oGetVariant() ? oGetProjectContext() : nullptr;
    TQDProfileAdministration *profiles = context ? context->oGetProfileAdministration() : nullptr;
    if (TQDKernelProfile *chosen = profiles ? profiles->oSelectProfileFor(oGetProfile(), bIsCertificationMode()) : nullptr) {
        // Sets pointer and key directly instead of through SetaProfileID, which would clear the
        // cache just filled and would return early for an unchanged GUID. Here the lighting parts
        // are transferred even if the same profile is chosen again. Without a choice, key and
        // cached profile stay as they were.
        m_profile = chosen;
        m_aProfileID = chosen->GetaGUID();
        pProfileChanged();
    }
}

// The zone's own profile comes first, then those of the partial uses. A profile used several times
// appears several times, and a zone without a profile of its own adds nothing.
void TQDZone::pListProfiles(QList<QPair<QString, TQDKernelProfile *>> &list)
{
    TQDKernelProfile *profile = oGetProfile();
    if (!profile)
        return;
    list.append({profile->GetstrName(), profile});
    if (TKXDBObject *uses = oGetPartialUses())
        for (TKXDBObject *child : uses->children())
            if (auto *use = qobject_cast<TQDPartialUse *>(child))
                if (TQDKernelProfile *own = use->oGetProfile())
                    list.append({own->GetstrName(), own});
}

// Relies on pListProfiles and therefore shares its rule: without a profile of the zone itself the
// answer is false.
bool TQDZone::bUsesProfile(const QString &guid)
{
    QList<QPair<QString, TQDKernelProfile *>> list;
    pListProfiles(list);
    for (const auto &entry : std::as_const(list))
        if (entry.second->GetaGUID() == guid)
            return true;
    return false;
}

void TQDZone::pDelete()
{
    // Comes first, while the zone still has its domains and its place in the project; the base
    // class deletes the zone last.
    pReleaseDomainElements();
    // The zone leaves the project's zone registry and the building's dictionary; a zone made outside a
    // project still leaves the dictionary.
    if (ProjectContext *context = oGetProjectContext())
        context->pUnregisterZone(this);
    if (TQDBuilding *building = oGetBuilding())
        building->pUnregisterGUID(TQDBuildingContainer::GuidKind::Zone, GetaGUID());
    TQDBuildingPart::pDelete();
}

// Looks the profile up on first use and keeps the pointer. A failed lookup is not remembered, so
// each further call tries again and finds a profile added to the project in the meantime.
TQDKernelProfile *TQDZone::oGetProfile()
{
    if (!m_profile)
        pLookUpProfile();
    return m_profile;
}

void TQDZone::pLookUpProfile()
{
    // Cleared before the search, so an empty key or a missing project leaves null instead of the
    // previous profile.
    m_profile = nullptr;
    if (m_aProfileID.isEmpty())
        return;
    if (ProjectContext *context = oGetProjectContext())
        m_profile = context->oFindProfile(m_aProfileID);
}

void TQDZone::pAfterRead()
{
    TQDBuildingPart::pAfterRead();
    // Null until the zone has its factory, so the zone can be read without a residential profile.
    if (m_residentialProfile)
        m_residentialProfile->pLoad();
}

void TQDZone::pAfterWrite(bool rewrite)
{
    TQDBuildingPart::pAfterWrite(rewrite);
    if (m_residentialProfile)
        m_residentialProfile->pSave();
    // The area and volume lists (with their rows) after the zone.
    CalculatorLists::pSaveOwned(this);
}

#include "moc_TQDZone.cpp"
