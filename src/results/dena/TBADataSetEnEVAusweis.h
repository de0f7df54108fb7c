#pragma once

#include "TKXBADataSet.h"

// The data set "EnEVAusweis": the project's certificate data for the mapping files
// ("EnEVAusweis.TQDEnEVAusweis.bGrund_Neubau"). Added to the instances of the main and the residential
// provider.
class TBADataSetEnEVAusweis : public TKXBADataSet
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADataSetEnEVAusweis(QObject *owner = nullptr);
    bool pFill() override { return true; }
};
