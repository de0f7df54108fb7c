#pragma once

#include "KXProperty.h"
#include "TQDObject.h"
#include "enums/KXEnums.h"

class TKXEnergySourceCalculation;
class TKXEnergySourceCategory;
class TQDTypeOfPrimaryEnergyFactor;

// One energy carrier: name, category, calculation kind, primary-energy factors, calorific values with their
// units, prices and price development, and its identifier in the calculation kernel. The master database
// holds the program-wide carriers (through the master-data interface); a project keeps copies of the ones
// it uses below its TKXEnergySources.
class TKXEnergySource : public TQDObject
{
    Q_OBJECT
    // The three enumerations also set the ordinal of their enumeration object (display texts).
    KX_PROPERTY_SETTER(KXEnums::KXEnergySourceCategory, eEnergySourceCategory)
    KX_PROPERTY(TKXCurrency, nF_p_Total)
    KX_PROPERTY(TKXCurrency, nF_p_notRenewable)
    KX_PROPERTY_SETTER(KXEnums::QDTypeOfPrimaryEnergyFactor, eTypeOfPrimaryEnergyFactor)
    KX_PROPERTY(TKXCurrency, nF_p)
    KX_PROPERTY(TKXCurrency, nF_HS_HI)
    KX_PROPERTY(TKXCurrency, nF_U)
    KX_PROPERTY(TKXCurrency, nF_p_multiplied_ff_U)
    KX_PROPERTY(QString, aUnitI)
    KX_PROPERTY(QString, aUnitS)
    KX_PROPERTY(TKXCurrency, nHi)
    KX_PROPERTY(TKXCurrency, nHs)
    KX_PROPERTY(TKXCurrency, nUnitPrice)
    KX_PROPERTY(TKXCurrency, nBasicPrice)
    KX_PROPERTY(bool, bReadOnly)
    // Hand-written: the kernel identifier is derived on every read, and a stored line (a loaded record)
    // must be accepted without being kept.
    Q_PROPERTY(QString aKernelID READ GetaKernelID WRITE SetaKernelID)
    // Hand-written: the record number under a second name, so a procedure's returned "iNewID" column
    // numbers the carrier.
    Q_PROPERTY(qint32 iNewID READ GetiNewID WRITE SetiNewID)
    KX_PROPERTY_SETTER_DEFAULT(KXEnums::KXEnergySourceCalculation, eEnergySourceCalculation,
                               KXEnums::KXEnergySourceCalculation::DemandAndConsumption)
    // Marks the carrier as modified once it is complete.
    KX_PROPERTY_SETTER(QString, aGUID_DB)
    KX_PROPERTY(QString, aKernelIDConst)
    KX_PROPERTY(TKXCurrency, nCostDevelopmentPercent)
public:
    Q_INVOKABLE explicit TKXEnergySource(QObject *owner = nullptr);

    // aKernelIDConst when set, otherwise "id" and the GUID's 32 hexadecimal digits.
    QString GetaKernelID() const;
    void SetaKernelID(const QString &) {}
    qint32 GetiNewID() const { return GetiID(); }
    void SetiNewID(qint32 value) { SetiID(value); }

    int iCategory() const { return int(m_eEnergySourceCategory); }
    int iCalculation() const { return int(m_eEnergySourceCalculation); }
    // Kernel category code and display colour (0xRRGGBB) of the carrier's category.
    int iGetKernelCategory() const;
    quint32 iGetCategoryColor(quint32 defaultColour = 0) const;

    // The enumeration objects (nil until a language is attached).
    TKXEnergySourceCategory *oGetCategory() const { return m_category; }
    TQDTypeOfPrimaryEnergyFactor *oGetTypeOfPrimaryEnergyFactor() const { return m_factorType; }
    TKXEnergySourceCalculation *oGetCalculation() const { return m_calculation; }

    // A carrier without parent (a master-data carrier) asks itself and, when confirmed, has its record
    // deleted and frees itself; one in a list behaves as every object.
    void pDeleteConfirmed(QObject *sender, bool &deleted) override;

protected:
    void pInit() override;
    void pDone() override;
    void OnLanguageSet() override;

private:
    void pSyncEnumerations();

    TKXEnergySourceCategory *m_category = nullptr;
    TQDTypeOfPrimaryEnergyFactor *m_factorType = nullptr;
    TKXEnergySourceCalculation *m_calculation = nullptr;
};
