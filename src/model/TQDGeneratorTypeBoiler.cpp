#include "TQDGeneratorParameters.h"

#include "ClassIdentity.h"
#include "SummaryFormat.h"
#include "TQDGenerationUnit.h"
#include "TQDGenerator.h"

// The boiler's parameters. The class is declared with the other parameter classes.

void TQDGeneratorTypeBoiler::pInit()
{
    TQDGeneratorTypeBasic::pInit();
    SetAdapterClass(QStringLiteral("TBAGener62BoilerParameter"));
    for (bool *flag : {&m_bQdotN, &m_bQ_B70, &m_bEta_k_100, &m_bTheta_g_test_100, &m_bEta_k_pl, &m_bTheta_g_test_pl,
                       &m_bBeta_k_pl, &m_bP_Aux_100, &m_bP_Aux_pl, &m_bP_Aux_SB,
                       &m_bConstrantTemperatureBoilerWithBlender_Boiler, &m_bElectricBoilerControl})
        *flag = true;
    m_bq_A_alternative = false;
    SetnTheta_VA(TKXCurrency(70.0));
    SetnTheta_RA(TKXCurrency(55.0));
}

void TQDGeneratorTypeBoiler::OnLanguageSet()
{
    TQDGeneratorTypeBasic::OnLanguageSet();
    m_enumerations.pCreate<TQDBiomassBoiler, TQDBiomassBurnerType, TQDBoilerType, TQDCirculatoryWaterHeater,
                           TQDCondensingBurnerType, TQDConsideringBoiler, TQDMultiProcessPrinciple,
                           TQDStandardLowTemperatureBoiler, TQDPumpManagement>(this, oGetLanguage());
}

TQDBoilerType *TQDGeneratorTypeBoiler::GetoBoilerType() const
{
    return m_enumerations.oShow<TQDBoilerType>(int(m_eBoilerType));
}

TQDMultiProcessPrinciple *TQDGeneratorTypeBoiler::GetoMultiProcessPrinciple() const
{
    return m_enumerations.oGet<TQDMultiProcessPrinciple>();
}

qint32 TQDGeneratorTypeBoiler::GeteMultiProcessPrinciple() const
{
    auto *unit = qobject_cast<TQDBasicGU *>(oGetParentOfType(&TQDBasicGU::staticMetaObject));
    return unit ? qint32(unit->GeteMultiGeneratorPrinciple()) : 0;
}

void TQDGeneratorTypeBoiler::SeteBoilerType(const KXEnums::QDBoilerType &value)
{
    if (m_eBoilerType == value)
        return;
    m_eBoilerType = value;
    if (int(value) == 5 && m_bBeta_k_pl) {
        m_bBeta_k_pl = false;
        m_nBeta_k_pl = TKXCurrency(0.5);
    }
    pChanged();
}

QList<TQDGeneratorTypeBasic::StandardPair> TQDGeneratorTypeBoiler::standardPairs()
{
    return {{&m_bQdotN, &m_nQdotN},
            {&m_bQ_B70, &m_nQ_B70},
            {&m_bEta_k_100, &m_nEta_k_100},
            {&m_bTheta_g_test_100, &m_nTheta_g_test_100},
            {&m_bEta_k_pl, &m_nEta_k_pl},
            {&m_bTheta_g_test_pl, &m_nTheta_g_test_pl},
            {&m_bBeta_k_pl, &m_nBeta_k_pl},
            {&m_bP_Aux_100, &m_nP_Aux_100},
            {&m_bP_Aux_pl, &m_nP_Aux_pl},
            {&m_bP_Aux_SB, &m_nP_Aux_SB}};
}

int TQDGeneratorTypeBoiler::iEnergySourceCategory() const
{
    TQDGeneratorHeat *generator = oGetGenerator();
    TKXEnergySource *source = generator ? generator->GetoEnergySource() : nullptr;
    return source ? source->iCategory() : -1;
}

QList<int> TQDGeneratorTypeBoiler::boilerTypes() const
{
    switch (iEnergySourceCategory()) {
    case 0:
    case 5:
    case 6: return {0, 1, 2, 3, 4, 6, 7};
    case 7: return {5};
    default: return {};
    }
}

QList<int> TQDGeneratorTypeBoiler::boilerSubTypes(const char **enumerationClass) const
{
    const char *className = nullptr;
    QList<int> ordinals;
    const int category = iEnergySourceCategory();
    switch (int(m_eBoilerType)) {
    case 2:
    case 3:
        className = "TQDStandardLowTemperatureBoiler";
        ordinals = category == 5 ? QList<int>{1, 2} : category == 6 ? QList<int>{0, 1, 2} : QList<int>{};
        break;
    case 4:
        className = "TQDConsideringBoiler";
        ordinals = category == 5 ? QList<int>{2, 3} : category == 6 ? QList<int>{0, 1} : QList<int>{};
        break;
    case 5:
        className = "TQDBiomassBoiler";
        ordinals = {0, 1, 2};
        break;
    case 6:
    case 7:
        className = "TQDCirculatoryWaterHeater";
        ordinals = {0, 1, 2};
        break;
    default: break;
    }
    if (enumerationClass)
        *enumerationClass = ordinals.isEmpty() ? nullptr : className;
    return ordinals;
}

void TQDGeneratorTypeBoiler::pGetBoilerTypeTexts(QStringList *list) const
{
    if (!list || !oGetGenerator())
        return;
    for (int kind : boilerTypes())
        list->append(m_enumerations.strText<TQDBoilerType>(kind));
}

void TQDGeneratorTypeBoiler::pGetBoilerSubTypeTexts(QStringList *list) const
{
    if (!list || !oGetGenerator())
        return;
    const char *className = nullptr;
    const QList<int> ordinals = boilerSubTypes(&className);
    for (int ordinal : ordinals) {
        if (qstrcmp(className, "TQDStandardLowTemperatureBoiler") == 0)
            list->append(m_enumerations.strText<TQDStandardLowTemperatureBoiler>(ordinal));
        else if (qstrcmp(className, "TQDConsideringBoiler") == 0)
            list->append(m_enumerations.strText<TQDConsideringBoiler>(ordinal));
        else if (qstrcmp(className, "TQDBiomassBoiler") == 0)
            list->append(m_enumerations.strText<TQDBiomassBoiler>(ordinal));
        else
            list->append(m_enumerations.strText<TQDCirculatoryWaterHeater>(ordinal));
    }
}

bool TQDGeneratorTypeBoiler::bIsDHWOnlyGenerator() const
{
    TQDGeneratorHeat *generator = oGetGenerator();
    if (!generator)
        return false;
    bool inDHW = false;
    for (TKXDBObject *o = generator->oParent(); o; o = o->oParent())
        inDHW = inDHW || bIsExactlyA<TQDGUDHW>(o);
    return inDHW && !generator->GetbHeatingAndDHW();
}

bool TQDGeneratorTypeBoiler::bStandardAuxiliaryPowerAfter1993() const
{
    TQDGeneratorHeat *generator = oGetGenerator();
    return generator && m_bP_Aux_100 && m_bP_Aux_pl && m_bP_Aux_SB && generator->GetiGeneratorAge() > 1993;
}

QString TQDGeneratorTypeBoiler::strGetSummary() const
{
    return SummaryFormat::strOneDecimal(m_nQdotN) + QStringLiteral(" kW ");
}
