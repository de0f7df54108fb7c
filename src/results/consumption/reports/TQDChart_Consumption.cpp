#include "TQDChart_Consumption.h"

#include "TQDConsumptionArea.h"
#include "TQDConsumptionElectricity.h"
#include "TQDConsumptionHeating.h"
#include "TQDConsumptionSurvey.h"

TQDChart_Consumption::TQDChart_Consumption(QObject *owner) : TKXChart(QStringLiteral("Consumption_heizung"), owner) {}

void TQDChart_Consumption::pSetSources(TQDConsumptionSurvey *survey, bool heating)
{
    m_survey = survey;
    m_heating = heating;
    aTitle = heating ? QStringLiteral("Consumption_heizung") : QStringLiteral("Consumption_strom");
}

void TQDChart_Consumption::pFill()
{
    BandScaleSettings &scale = rPrepareScale(QStringLiteral("Dieses Gebäude"), QStringLiteral(":"));
    const TQDConsumptionPersHeating *heating = m_survey ? m_survey->oGetHeating() : nullptr;
    if (heating) {
        scale.consumption = true;
        const TQDConsumptionAreas *areas = m_survey->oGetAreas();
        const TQDBuldingTypeBWZK *type = areas ? areas->oGetBuildingType() : nullptr;
        if (m_heating) {
            scale.value = heating->GetnCharacteristic().toDouble();
            scale.refValue = type ? type->GetnRefValueHeating().toDouble() : 0.0;
            scale.refLabel = QStringLiteral("für Heizung und Warmwasser");
        } else {
            const TQDConsumptionsElectricity *electricity = m_survey->oGetElectricity();
            scale.value = electricity ? electricity->GetnCharacteristic().toDouble() : 0.0;
            scale.refValue = type ? type->GetnRefValueElectricity().toDouble() : 0.0;
            scale.refLabel = QStringLiteral("für Strom");
        }
    }
}

#include "moc_TQDChart_Consumption.cpp"
