#pragma once

#include "TKXChart.h"

#include <QPointer>

class TQDConsumptionSurvey;

// The survey's characteristic value against the most frequent value of its building category on the band
// scale: heating and hot water ("Consumption_heizung") or electricity ("Consumption_strom").
class TQDChart_Consumption : public TKXChart
{
    Q_OBJECT
public:
    explicit TQDChart_Consumption(QObject *owner = nullptr);
    void pSetSources(TQDConsumptionSurvey *survey, bool heating);
    void pFill() override;

private:
    QPointer<TQDConsumptionSurvey> m_survey;
    bool m_heating = true;
};
