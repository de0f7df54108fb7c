/*
 * Sets up the type-dependent parameter objects of a heat generator and moves standard values,
 * links and geometry into them. The pInit overrides give start values and an adapter class, and
 * the OnLanguageSet overrides fill the shared m_enumerations, from which the solar getters and
 * summary later read. Standard values come in as a plain list and are matched by position with the
 * flag and value pairs a class offers through standardPairs(). Only the solar parameters here also
 * look up another project object and copy geometry from the unit above them. Overrides of pInit,
 * OnLanguageSet and pTransferToKernel call the base version first, while pDone and the solar
 * pResolveLinks call it last.
 */
#include "TQDGeneratorParameters.h"

#include "KernelCounterpart.h"
#include "ProjectContext.h"
#include "SummaryFormat.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"

// --- the common base --------------------------------------------------------------------------------------

TQDGeneratorHeat *TQDGeneratorTypeBasic::oGetGenerator() const
{
    // qobject_cast passes a null pointer through, so a search that finds no heat generator needs
    // no test of its own.
    return qobject_cast<TQDGeneratorHeat *>(oGetParentOfType(&TQDGeneratorHeat::staticMetaObject));
}

void TQDGeneratorTypeBasic::pDone()
{
    m_enumerations.pFree();
    TQDBuildingPart::pDone();
}

// Position alone links a value to its pair, and a pair with a cleared flag still uses up its
// position. With the CHP pairs (nBeta, nC), values {0.8, 0.4}, bBeta cleared and bC set, nBeta
// keeps its entry and nC becomes 0.4. The shorter list ends the loop, so surplus values are
// dropped and pairs without a value stay as they are.
void TQDGeneratorTypeBasic::pSetStandardValues(const QList<TKXCurrency> &values)
{
    const QList<StandardPair> pairs = standardPairs();
    for (qsizetype i = 0; i < pairs.size() && i < values.size(); ++i)
        if (*pairs[i].flag)
            *pairs[i].value = values[i];
}

// The object's own transfer comes first, then the direct parent's with the same flag. Unlike
// oGetGenerator(), this does not search further up, so under a parent that is no TQDGenerator only
// the own transfer runs.
void TQDGeneratorTypeBasic::pTransferToKernel(int flag)
{
    TQDBuildingPart::pTransferToKernel(flag);
    if (auto *generator = qobject_cast<TQDGenerator *>(oParent()))
        generator->pTransferToKernel(flag);
}

void TQDGeneratorTypeBasic::pResolveLinks()
{
    TQDBuildingPart::pResolveLinks();
    // A part may have no kernel object yet; then there is nothing to transfer.
    if (oGetKernelObject())
        oGetKernelObject()->pTransferData();
}

// --- district heating -------------------------------------------------------------------------------------

void TQDGeneratorTypeDistrictHeating::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62DistrictHeating"));
    SetnTheta_VA(TKXCurrency(70.0));
    SetnTheta_RA(TKXCurrency(55.0));
    m_bQdotN = true;
}

void TQDGeneratorTypeDistrictHeating::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDGeneratorInsulationLevel, TQDMultiProcessPrinciple, TQDStationType>(this, oGetLanguage());
}

QString TQDGeneratorTypeDistrictHeating::strGetSummary() const
{
    return SummaryFormat::strOneDecimal(m_nQdotN) + QStringLiteral(" kW ");
}

// --- manually loaded biomass boiler -----------------------------------------------------------------------

void TQDGeneratorTypeBiomassManuallyLoaded::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62BiomassManuallyLoadedParameter"));
    SetnTheta_VA(TKXCurrency(70.0));
    SetnTheta_RA(TKXCurrency(55.0));
    // The declarations give these flags no default of true, so they are switched on here, directly
    // in the members and without their setters. Eleven of the twelve belong to a pair in
    // standardPairs(); m_bConstantTemperatureBoilerWithBlender has none and is a plain option.
    for (bool *flag : {&m_bConstantTemperatureBoilerWithBlender, &m_b_Q_N_GZ, &m_bQdot_N_min, &m_bQdot_N_max,
                       &m_bV_HK, &m_bQ_aux_GZ, &m_bf_el_Betrieb, &m_bGeometry, &m_bEta_Betrieb, &m_bEta_GZ,
                       &m_bz_HK_m, &m_bTheta_h_s_max})
        *flag = true;
}

void TQDGeneratorTypeBiomassManuallyLoaded::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDBiomassControl>(this, oGetLanguage());
}

QList<TQDGeneratorTypeBasic::StandardPair> TQDGeneratorTypeBiomassManuallyLoaded::standardPairs()
{
    // The order must stay that of the incoming values, because a swap would fill the wrong fields
    // without any error. The flag and value names differ in one pair: bGeometry governs nA_Auf,
    // which takes the seventh value (index 6).
    return {{&m_b_Q_N_GZ, &m_n_Q_N_GZ},       {&m_bQdot_N_min, &m_nQdot_N_min},     {&m_bQdot_N_max, &m_nQdot_N_max},
            {&m_bV_HK, &m_nV_HK},             {&m_bQ_aux_GZ, &m_nQ_aux_GZ},         {&m_bf_el_Betrieb, &m_nf_el_Betrieb},
            {&m_bGeometry, &m_nA_Auf},        {&m_bEta_Betrieb, &m_nEta_Betrieb},   {&m_bEta_GZ, &m_nEta_GZ},
            {&m_bz_HK_m, &m_nz_HK_m},         {&m_bTheta_h_s_max, &m_nTheta_h_s_max}};
}

// --- decentral fuel-fired, electric and hall heating ------------------------------------------------------

void TQDGeneratorTypeDecentralFuelSystem::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62DecentralFuelSystemParameter"));
}

void TQDGeneratorTypeDecentralFuelSystem::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDFuelDecentralType>(this, oGetLanguage());
}

void TQDGeneratorTypeElectricHeating::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62ElectricHeatingParameter"));
}

void TQDGeneratorTypeElectricHeating::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDElectricHeatingType>(this, oGetLanguage());
}

void TQDGeneratorTypeHallHeatingDecentral::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62HallHeatingDecentralParameter"));
    // No flag belongs to this value and the class offers no pairs, so 25.0 stands until it is set
    // again.
    SetnqDotN(TKXCurrency(25.0));
}

void TQDGeneratorTypeHallHeatingDecentral::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDHallDecentralType>(this, oGetLanguage());
}

QString TQDGeneratorTypeHallHeatingDecentral::strGetSummary() const
{
    return SummaryFormat::strOneDecimal(m_nqDotN) + QStringLiteral(" kW ");
}

// --- combined heat and power ------------------------------------------------------------------------------

void TQDCombinedHeatPowerGeneration::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62CombinedHeatPowerParameter"));
}

QString TQDCombinedHeatPowerGeneration::strGetSummary() const
{
    // The captions are the program's own, spelling included.
    QString text = QStringLiteral("Nutzungsgrad:") + SummaryFormat::strGeneral(m_nEta_CHP.toDouble())
                   + QStringLiteral(" Strommkennzahl:");
    // While the standard value is in use, a word replaces the number; with bC cleared, nC appears
    // with one decimal. The load figure that follows is printed whatever bBeta says.
    text += m_bC ? QStringLiteral("standart ") : SummaryFormat::strOneDecimal(m_nC) + QLatin1Char(' ');
    return text + QStringLiteral("Belastungsgrad:") + SummaryFormat::strNumber2(m_nBeta.toDouble());
}

// --- solar collectors -------------------------------------------------------------------------------------

void TQDGeneratorTypeSolar::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62SolarParameter"));
}

void TQDGeneratorTypeSolar::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDCollectorType, TQDSolarSize, TQDSolarStorageType>(this, oGetLanguage());
}

TQDSolarSize *TQDGeneratorTypeSolar::GetoSolarSize() const
{
    // The enumeration object is looked up on every call, so it follows eSolarSize without being
    // stored.
    return m_enumerations.oShow<TQDSolarSize>(int(m_eSolarSize));
}

TQDSolarStorageType *TQDGeneratorTypeSolar::GetoSolarStorageType() const
{
    return m_enumerations.oShow<TQDSolarStorageType>(int(m_eStorageType));
}

TQDCollectorType *TQDGeneratorTypeSolar::GetoCollectorType() const
{
    return m_enumerations.oShow<TQDCollectorType>(int(m_eCollectorType));
}

QList<TQDGeneratorTypeBasic::StandardPair> TQDGeneratorTypeSolar::standardPairs()
{
    // The pairs run opposite to the property declarations, so k_2 comes before k_1: index 2 fills
    // nk_2 and index 3 fills nk_1. bQ_w_g_aux is not among them.
    return {{&m_bc, &m_nc},       {&m_bIAM_50, &m_nIAM_50}, {&m_bk_2, &m_nk_2},   {&m_bk_1, &m_nk_1},
            {&m_bEta_0, &m_nEta_0}, {&m_bA_c, &m_nA_c},     {&m_bSlope, &m_nSlope}, {&m_bOrientation, &m_nOrientation}};
}

QString TQDGeneratorTypeSolar::GetaLinkedDHWUnit() const
{
    return m_linkedDHWUnit ? m_linkedDHWUnit->GetaGUID() : QString();
}

void TQDGeneratorTypeSolar::SetaLinkedDHWUnit(const QString &value)
{
    // The comparison uses the stored text, not the getter, which reads empty while the unit is not
    // found. Setting the same GUID again therefore starts no new search; that is left to
    // pResolveLinks().
    if (m_aLinkedDHWUnit == value)
        return;
    m_aLinkedDHWUnit = value;
    m_linkedDHWUnit = value.isEmpty() ? nullptr : oGetGenerationUnitByGUID(value);
    // A unit read later than this object is found once the whole project is read.
    if (!value.isEmpty() && !m_linkedDHWUnit)
        if (ProjectContext *context = ProjectContext::of(this))
            context->pAddUnresolvedObject(this);
    // The change is reported even when no unit was found, since the stored text did change.
    pChanged();
}

void TQDGeneratorTypeSolar::pResolveLinks()
{
    if (!m_aLinkedDHWUnit.isEmpty()) {
        // The search is repeated from the stored text, even if the setter had already found a
        // unit. If it fails again, the object is registered as unresolved once more.
        m_linkedDHWUnit = oGetGenerationUnitByGUID(m_aLinkedDHWUnit);
        if (!m_linkedDHWUnit)
            if (ProjectContext *context = ProjectContext::of(this))
                context->pAddUnresolvedObject(this);
    }
    // The base version may start the kernel transfer, so it runs after the link has been set.
    TQDGeneratorTypeBasic::pResolveLinks();
}

// Overwrites the four stored values with those of the nearest TQDBasicGU above, without a change
// report. With no such unit, the stored values stand. Adopted values also outlast the flag: if nL
// was 10 and the unit's is 14, one read stores 14, and clearing bAdoptGeometry later does not
// bring back the 10.
void TQDGeneratorTypeSolar::pAdoptGeometry() const
{
    if (!m_bAdoptGeometry)
        return;
    auto *unit = qobject_cast<TQDBasicGU *>(oGetParentOfType(&TQDBasicGU::staticMetaObject));
    if (!unit)
        return;
    m_nL = unit->GetnL();
    m_nB = unit->GetnB();
    m_nh_G = unit->Getnh_G();
    m_in_G = unit->Getin_G();
}

// Reading one of these four values refreshes all four, so they come from the same state of the
// unit.
TKXCurrency TQDGeneratorTypeSolar::GetnL() const { pAdoptGeometry(); return m_nL; }
TKXCurrency TQDGeneratorTypeSolar::GetnB() const { pAdoptGeometry(); return m_nB; }
TKXCurrency TQDGeneratorTypeSolar::Getnh_G() const { pAdoptGeometry(); return m_nh_G; }
qint32 TQDGeneratorTypeSolar::Getin_G() const { pAdoptGeometry(); return m_in_G; }

QString TQDGeneratorTypeSolar::strGetSummary() const
{
    return m_enumerations.strText<TQDCollectorType>(int(m_eCollectorType)) + QLatin1Char(' ')
           + SummaryFormat::strOneDecimal(m_nA_c) + QStringLiteral(" m² ");
}

// --- directly heated DHW storage --------------------------------------------------------------------------

void TQDGeneratorTypeDHWHeatedStorage::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62DHWHeatedStorageParameter"));
    // The property has no declared default of true, so the flag is set here to let the standard
    // value through.
    SetbBeta_k_100(true);
}

#include "moc_TQDGeneratorParameters.cpp"
