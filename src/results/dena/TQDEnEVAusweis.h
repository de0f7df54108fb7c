#pragma once

#include "KXProperty.h"
#include "TQDObject.h"

#include <QDateTime>
#include <QList>
#include <QPair>

class TQDBuilding;

// The statements of a project's energy certificate that the building model does not hold: how long it is
// valid, what it rests on, who collected the data, why it is issued, the renewable uses, the ventilation
// concept, the main use and the construction years. One per project, stored beside the project data. Both
// certificate dialogs ("EnEV Ausweis" and the print options) edit it; the printed certificate and both data
// files of the print program read it.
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

    // What the certificate states where the consultant left a statement empty: the name of the current
    // building as its main use, and the construction years the building, its heat generators and its air
    // handling units were entered with. Every certificate and data file prints these.
    QString strMainUse() const;
    QString strBuildingYear() const;
    QString strGeneratorYear() const;
    QString strAirPlantYear() const;
    // The building's own figure of a statement, whatever the consultant entered.
    enum class Statement { MainUse, BuildingYear, GeneratorYear, AirPlantYear };
    QString strBuildingsOwn(Statement statement) const;
    // The validity as the certificate prints it ("dd.mm.yyyy"); empty without a date.
    QString strValidUntil() const;

    // The print options' check boxes and edits ("checkbox_neubau", "edit_validdate", ...) with the value each
    // shows: "true" or "false", or the edit's text.
    using OptionValues = QList<QPair<QString, QString>>;
    OptionValues oPrintOptions() const;
    // Keeps what the print options say. A validity that is no date keeps the stored one; a main use equal to
    // the one offered while none was entered stays unentered, so that it follows the building's name.
    void pTakePrintOptions(const OptionValues &values);

    // The building the defaults come from: the project's current one; nil outside a project.
    TQDBuilding *oBuilding() const;

protected:
    void pInit() override;
};
