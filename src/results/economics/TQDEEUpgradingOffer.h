#pragma once

#include "KXProperty.h"
#include "TKXCurrency.h"
#include "TQDEERenewal.h"
#include "TQDObject.h"

#include <QPointer>

class TQDEEEnergySource;
class TQDEERenewals;
class TQDObjectResult;

// An upgrading offer: one variant of the project with the renewal measures and packages chosen for it, the
// subsidies received and the variant's energy carriers with their yearly costs. The choice is stored as
// lines "Renewal<index>=<GUID>" after the offer's own; the carriers are rebuilt whenever they are needed.
class TQDEEUpgradingOffer : public TQDObject, public RenewalChoice
{
    Q_OBJECT
    KX_PROPERTY(QString, aHalvekVariantGUID)
    KX_PROPERTY(QString, aDescription)
    KX_PROPERTY(TKXCurrency, nAllowanceSum)
    KX_PROPERTY(QString, aAllowanceDescription)
public:
    Q_INVOKABLE explicit TQDEEUpgradingOffer(QObject *owner = nullptr);

    // The variant's name when the variant exists.
    QString GetaName() const override;
    TQDVariant *oGetVariant() const override;
    bool bHasChosen(const QString &guid) const override;
    bool bBelongsToMainVariant() const;

    // The chosen renewals' GUIDs in the order of the choice.
    const QStringList &chosenGUIDs() const { return m_chosen; }
    QList<TQDEERenewal *> chosenRenewals() const;

    // Chooses the renewal; a package whose other members are all chosen is chosen in place of its member,
    // and a chosen package takes the place of its chosen members.
    Q_INVOKABLE void pAddRenewal(const QString &guid);
    // Un-chooses the renewal; a member of a chosen package splits the package so that its other measures
    // stay chosen.
    void pToggleRenewal(const QString &guid);
    TQDEERenewal *oChooseRenewal(const QString &guid);

    // Rebuilds the energy carriers from the results of the offer's variant.
    void pFillEnergySources();
    QList<TQDEEEnergySource *> energySources() const;
    TQDObjectResult *oGetEnergySources() const { return m_carriers; }
    // The energy cost of the year, each carrier grown by its price development.
    TKXCurrency nCalcEnergyCost(int year) const;
    // The investment up to the year with the re-investments at the end of the measures' service lives.
    TKXCurrency nCalcInvestment(int year, bool pureEnergy) const;

    bool bAmortized() const { return m_amortized; }
    void SetbAmortized(bool value) { m_amortized = value; }

    void pSaveToStrings(NameValueList &lines) const override;

protected:
    void pInit() override;
    void pDone() override;
    void OnFactorySet() override;

private:
    TQDEERenewals *oGetRenewalList() const;
    void pChoose(TQDEERenewal *renewal);
    void pUnchoose(const QString &guid);
    void pSplit(TQDEERenewal *package, TQDEERenewal *renewal);
    void pSaveRewritten();

    QStringList m_chosen;
    QList<QPointer<TQDEERenewal>> m_chosenObjects;
    TQDObjectResult *m_carriers = nullptr;
    bool m_amortized = false;
};
