#include "TBADataSetEnEVAusweis.h"

TBADataSetEnEVAusweis::TBADataSetEnEVAusweis(QObject *owner) : TKXBADataSet(owner)
{
    aDataSetName = QStringLiteral("EnEVAusweis");
}

#include "moc_TBADataSetEnEVAusweis.cpp"
