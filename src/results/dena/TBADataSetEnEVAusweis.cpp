#include "TBADataSetEnEVAusweis.h"

#include "TQDEnEVAusweis.h"

TBADataSetEnEVAusweis::TBADataSetEnEVAusweis(QObject *owner) : TKXBADataSet(owner)
{
    aDataSetName = QStringLiteral("EnEVAusweis");
}

bool TBADataSetEnEVAusweis::pFill()
{
    const TQDEnEVAusweis *certificate = nullptr;
    for (const DataSetEntry &entry : oObjects())
        if (auto *found = qobject_cast<const TQDEnEVAusweis *>(entry.object.data()))
            certificate = found;
    SetaMainUse(certificate ? certificate->strMainUse() : QString());
    SetaBuildingYear(certificate ? certificate->strBuildingYear() : QString());
    SetaGeneratorYear(certificate ? certificate->strGeneratorYear() : QString());
    SetaAirPlantYear(certificate ? certificate->strAirPlantYear() : QString());
    SetaValidUntil(certificate ? certificate->strValidUntil() : QString());
    return true;
}

#include "moc_TBADataSetEnEVAusweis.cpp"
