#pragma once

#include "OwnedEnumerations.h"
#include "TBACircu51CircuitData.h"
#include "TFrameQDParent.h"

class PageBinder;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class TQDGUACS;

// An air-handling unit: name and age, the heating circuit's temperatures, heat recovery as a run-around coil
// system, water humidification and the steam humidifier with its energy source. The inputs wait for a zone
// the unit supplies through a circuit with an emission; the humidifier groups appear only when a supplied
// zone needs that kind of humidification.
class TFrameGener61RLTGU : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameGener61RLTGU(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    // Any change opens "Speichern"; leaving an input closes it.
    void pSetModified(bool modified);
    void pFillSteamEnergySourceMenus(TQDGUACS *unit);
    void mnItemEnergySourceFromDBClick(QObject *sender);
    void mnItemEnergySourceFromProjectClick(QObject *sender);

    // The rules of the boxes and lists.
    void pIntegratedFluidCirculationRule();
    void pDetailedRules();
    void pStandardTemperatureRule();
    void pFillControlTypes();

private:
    TQDGUACS *oUnit() const;
    void pWritten(QWidget *control);

    QAction *m_post = nullptr;
    QLabel *m_demandZone = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_age = nullptr;
    QCheckBox *m_runAround = nullptr;
    QCheckBox *m_standard = nullptr;
    QLineEdit *m_supply = nullptr;
    QLineEdit *m_back = nullptr;
    QGroupBox *m_heatRecovery = nullptr;
    QCheckBox *m_heatRecoveryDetailed = nullptr;
    QComboBox *m_heatRecoveryType = nullptr;
    QGroupBox *m_water = nullptr;
    QCheckBox *m_waterDetailed = nullptr;
    QComboBox *m_waterType = nullptr;
    QComboBox *m_control = nullptr;
    QComboBox *m_setpoint = nullptr;
    QGroupBox *m_steamGroup = nullptr;
    QComboBox *m_steam = nullptr;
    QLabel *m_energySourceName = nullptr;
    QMenu *m_fromDB = nullptr;
    QMenu *m_fromProject = nullptr;
    PageBinder *m_binder = nullptr;
    OwnedEnumerations m_setpoints;
};

// Adapter of the air-handling unit page; one page serves every air-handling unit, and model notices do not
// rebuild it.
class TBAGener61RLT : public CircuitDataAdapterOf<TFrameGener61RLTGU>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener61RLT(QObject *owner = nullptr);

    void pHide() override;

    TFrameGener61RLTGU *oGetRLTPage() const;
};
