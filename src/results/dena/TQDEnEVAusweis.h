#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

#include <QDateTime>

// The statements of a project's energy certificate that the building model does not hold: how long it is
// valid, what it rests on, who collected the data, why it is issued, the renewable uses, the ventilation
// concept, the main use and the construction years. One per project, stored beside the project data.
class TQDEnEVAusweis : public TQDObject
{
    Q_OBJECT
    KX_PROPERTY(QDateTime, dGueltig)
    KX_PROPERTY(QString, aHauptNutzung)
    KX_PROPERTY(QString, aBaujahr_Gebaeude)
    KX_PROPERTY(QString, aBaujahr_Erzeuger)
    KX_PROPERTY(QString, aBaujahr_RLT)
    KX_PROPERTY(bool, bGrund_Neubau)
    KX_PROPERTY(bool, bGrund_Modernisierung)
    KX_PROPERTY(bool, bGrund_Verkauf)
    KX_PROPERTY(bool, bGrund_Aushang)
    KX_PROPERTY(bool, bGrund_Sonstiges)
    KX_PROPERTY(bool, bErneuerbareEnergien)
    KX_PROPERTY(bool, bEnergie_Heizung)
    KX_PROPERTY(bool, bEnergie_Warmwasser)
    KX_PROPERTY(bool, bEnergie_Beleuchtung)
    KX_PROPERTY(bool, bEnergie_Belueftung)
    KX_PROPERTY(bool, bEnergie_Kuehlung)
    KX_PROPERTY(bool, bVent_Fenster)
    KX_PROPERTY(bool, bVent_Schacht)
    KX_PROPERTY(bool, bVent_mWRG)
    KX_PROPERTY(bool, bVent_oWRG)
    KX_PROPERTY(bool, bDatenerhebungDurchEigentuemer)
    KX_PROPERTY(bool, bDatenerhebungDurchAussteller)
    KX_PROPERTY(bool, bZusatzInfo)
    KX_PROPERTY(bool, bEnergieverbrauch)
    KX_PROPERTY(bool, bEnergiebedarf)
public:
    Q_INVOKABLE explicit TQDEnEVAusweis(QObject *owner = nullptr);

    // Writes the data file of the certificate print program and opens it (see DenaDataFile).
    void pExportDena();

protected:
    void pInit() override;
};
