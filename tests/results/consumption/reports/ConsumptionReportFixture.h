#pragma once

#include "SurveyFixture.h"

#include "ConsumptionReports.h"
#include "ReportClasses.h"

// A project with a consumption survey and the report classes registered.
class ConsumptionReport : public SurveyFixture
{
protected:
    void SetUp() override
    {
        SurveyFixture::SetUp();
        registerReportClasses(ClassRegistry::instance());
        registerConsumptionReports(ClassRegistry::instance());
    }

    // Two billing periods of two carriers each; the first carrier has the climate factor 1,20 and
    // 10000 kWh on 100 m² without hot water, the others 1000 kWh.
    void fillTwoPeriods()
    {
        setReferenceArea(100);
        TQDConsumptionPersHeating *heating = survey->oGetHeating();
        for (int p = 0; p < 2; ++p) {
            heating->OnAddChild(heating);
            auto *period = qobject_cast<TQDConsumptionPerHeating *>(heating->oGetLastChild());
            period->OnAddChild(period);
        }
        int n = 0;
        for (TKXDBObject *period : heating->children())
            for (TKXDBObject *child : period->children())
                if (auto *entry = qobject_cast<TQDConsumptionHeating *>(child)) {
                    entry->SeteDHWConsider(4);
                    entry->SetnQuantityDHW(TKXCurrency());
                    entry->SetnQuantityFuel(TKXCurrency(n == 0 ? 10000.0 : 1000.0));
                    entry->SetbSetClimaticFactor(true);
                    entry->SetnClimateFactor(TKXCurrency(n == 0 ? 1.2 : 1.0));
                    entry->SetaEnergySourceName(QStringLiteral("Träger %1").arg(++n));
                }
        TQDConsumptionsElectricity *electricity = survey->oGetElectricity();
        for (int k = 0; k < 3; ++k)
            electricity->OnAddChild(nullptr);
        survey->pRecalculate();
    }

    template <class T> T *listOf() const { return survey->oGetChildOfClass<T>(true); }
};

