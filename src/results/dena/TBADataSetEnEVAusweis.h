#pragma once

#include "KXProperty.h"
#include "TKXBADataSet.h"

// The data set "EnEVAusweis": the project's certificate data for the certificates and the mapping files
// ("EnEVAusweis.TQDEnEVAusweis.bGrund_Neubau" as stored, "EnEVAusweis.aBuildingYear" as printed: the
// building's own figure where the consultant entered none). Added to the instances of the main and the
// residential provider.
class TBADataSetEnEVAusweis : public TKXBADataSet
{
    Q_OBJECT
    KX_PROPERTY(QString, aMainUse)
    KX_PROPERTY(QString, aBuildingYear)
    KX_PROPERTY(QString, aGeneratorYear)
    KX_PROPERTY(QString, aAirPlantYear)
    KX_PROPERTY(QString, aValidUntil)
public:
    Q_INVOKABLE explicit TBADataSetEnEVAusweis(QObject *owner = nullptr);
    bool pFill() override;
};
