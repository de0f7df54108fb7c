#include "TQDGeneratorParameters.h"

#include "ClassIdentity.h"
#include "ProjectContext.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"

// The heat pump's parameters. The class is declared with the other parameter classes.

void TQDGeneratorTypeHeatPump::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62HeatPumpParameter"));
}

void TQDGeneratorTypeHeatPump::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDHeatPumpType, TQDAbsorptionHeatPumpType, TQDHeatPumpDrive, TQDBackupHeatingMode,
                           TQDTypeHeatDistribution, TQDFloorHeatingCharacteristic, TQDCombinedOperation,
                           TQDCollectorType, TQDAmbientType>(this, oGetLanguage());
}

TQDHeatPumpType *TQDGeneratorTypeHeatPump::GetoHeatPumpType() const
{
    return m_enumerations.oShow<TQDHeatPumpType>(int(m_eHeatPumpType));
}

TQDAbsorptionHeatPumpType *TQDGeneratorTypeHeatPump::GetoAbsorptionHeatPumpType() const
{
    return m_enumerations.oShow<TQDAbsorptionHeatPumpType>(int(m_eAbsorptionHeatPumpType));
}

TQDHeatPumpDrive *TQDGeneratorTypeHeatPump::GetoHeatPumpDrive() const
{
    return m_enumerations.oShow<TQDHeatPumpDrive>(int(GeteHeatPumpDrive()));
}

TQDBackupHeatingMode *TQDGeneratorTypeHeatPump::GetoBackupHeatingMode() const
{
    return m_enumerations.oShow<TQDBackupHeatingMode>(int(m_eBackupHeatingMode));
}

TQDTypeHeatDistribution *TQDGeneratorTypeHeatPump::GetoTypeHeatDistribution() const
{
    return m_enumerations.oShow<TQDTypeHeatDistribution>(int(m_eTypeHeatDistribution));
}

TQDFloorHeatingCharacteristic *TQDGeneratorTypeHeatPump::GetoFloorHeatingCharacteristic() const
{
    return m_enumerations.oShow<TQDFloorHeatingCharacteristic>(int(m_eFloorHeatingCharacteristic));
}

TQDCombinedOperation *TQDGeneratorTypeHeatPump::GetoCombinedOperation() const
{
    return m_enumerations.oShow<TQDCombinedOperation>(int(m_eCombinedOperation));
}

TQDCollectorType *TQDGeneratorTypeHeatPump::GetoCollectorType() const
{
    return m_enumerations.oShow<TQDCollectorType>(int(m_eCollectorType));
}

TQDAmbientType *TQDGeneratorTypeHeatPump::GetoAmbientType() const
{
    return m_enumerations.oShow<TQDAmbientType>(int(m_eAmbientType));
}

bool TQDGeneratorTypeHeatPump::bInDHWUnit() const
{
    for (TKXDBObject *o = oParent(); o; o = o->oParent())
        if (bIsExactlyA<TQDGUDHW>(o))
            return true;
    return false;
}

bool TQDGeneratorTypeHeatPump::GetIsOnlyDHWGU() const
{
    TQDGeneratorHeat *generator = oGetGenerator();
    return generator && bInDHWUnit() && !generator->GetbHeatingAndDHW();
}

bool TQDGeneratorTypeHeatPump::GetIsDHWGU() const
{
    TQDGeneratorHeat *generator = oGetGenerator();
    return bInDHWUnit() || (generator && generator->GetbIsCombinedGenerator());
}

KXEnums::QDHeatPumpDrive TQDGeneratorTypeHeatPump::GeteHeatPumpDrive() const
{
    TQDGeneratorHeat *generator = oGetGenerator();
    TKXEnergySource *source = generator ? generator->GetoEnergySource() : nullptr;
    if (source) {
        const int category = source->iCategory();
        if (category == 3 && int(m_eHeatPumpDrive) == 1)
            m_eHeatPumpDrive = KXEnums::QDHeatPumpDrive(0);
        else if (category == 6 && int(m_eHeatPumpDrive) == 0)
            m_eHeatPumpDrive = KXEnums::QDHeatPumpDrive(1);
    }
    return m_eHeatPumpDrive;
}

void TQDGeneratorTypeHeatPump::SeteHeatPumpDrive(const KXEnums::QDHeatPumpDrive &value)
{
    if (GeteHeatPumpDrive() == value)
        return;
    m_eHeatPumpDrive = value;
    pChanged();
}

void TQDGeneratorTypeHeatPump::SetaAmbientZones(const QString &value)
{
    pSetValue(m_aAmbientZones, value);
}

void TQDGeneratorTypeHeatPump::pSetLink(int index, const QString &value)
{
    if (m_linkTexts[index] == value)
        return;
    m_linkTexts[index] = value;
    m_linkedUnits[index] = value.isEmpty() ? nullptr : oGetGenerationUnitByGUID(value);
    if (!value.isEmpty() && !m_linkedUnits[index])
        if (ProjectContext *context = ProjectContext::of(this))
            context->pAddUnresolvedObject(this);
    pChanged();
}

void TQDGeneratorTypeHeatPump::pResolveLinks()
{
    bool unresolved = false;
    for (int i = 0; i < 3; ++i) {
        if (m_linkTexts[i].isEmpty())
            continue;
        m_linkedUnits[i] = oGetGenerationUnitByGUID(m_linkTexts[i]);
        unresolved = unresolved || !m_linkedUnits[i];
    }
    if (unresolved)
        if (ProjectContext *context = ProjectContext::of(this))
            context->pAddUnresolvedObject(this);
    TQDGeneratorTypeBasic::pResolveLinks();
}

void TQDGeneratorTypeHeatPump::pCheckInput(bool &ok)
{
    TQDGeneratorTypeBasic::pCheckInput(ok);
    if (m_nTheta_VA != TKXCurrency() && m_nTheta_RA != TKXCurrency())
        return;
    ok = false;
    pAddEvent(2, QStringLiteral("Bitte geben Sie bei der Wärmepumpe %1 die Vor- und Rücklauftemperaturen an!")
                     .arg(GetaName()),
              QString(), QString(), this);
}

QString TQDGeneratorTypeHeatPump::strGetSummary() const
{
    return QLatin1Char(' ') + m_enumerations.strText<TQDHeatPumpDrive>(int(GeteHeatPumpDrive())) + QLatin1Char(' ')
           + m_enumerations.strText<TQDTypeHeatDistribution>(int(m_eTypeHeatDistribution));
}
