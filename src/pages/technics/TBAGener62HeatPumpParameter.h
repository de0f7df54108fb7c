#pragma once

#include "TBAGener62Parameter.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QToolButton;
class QWidget;
class TQDGeneratorTypeHeatPump;

// A heat pump's parameters: drive and source medium by the generator's energy source, bivalent operation,
// heat distribution, the auxiliary energy of both circuits and the properties of an air source. What is
// shown follows the generation type (heating, hot water or both), the hot-water-only rule and the drive.
class TFrameGener62HeatPumpParameter : public TFrameGener62Parameter
{
    Q_OBJECT
public:
    TFrameGener62HeatPumpParameter(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;

    // Fills every control from the heat pump with the events held.
    void pLoadHeatPump(TQDGeneratorTypeHeatPump *heatPump);
    // Heating and hot-water controls by the generation type and the hot-water-only rule.
    void pSetLayout();
    // The enabled states that hang on other controls; the last word over what a fill set.
    void pUpdateEnabling();
    void pFillZoneList();

private:
    TQDGeneratorTypeHeatPump *oGetHeatPump() const;
    bool bDHWOnly() const;
    int iShown(const QComboBox *combo) const;
    void pAmbientRule();
    // Drive, type and heat distribution: a new ordinal is written and the page filled again.
    void pKeyValueChange(QComboBox *combo);
    void pBivalentRule();
    void pBackupModeRule();
    void pWriteFixedNumber(QComboBox *combo, const char *property);
    void pWriteAnnual();
    void pWriteZones();

    QComboBox *m_drive = nullptr;
    QComboBox *m_type = nullptr;
    QComboBox *m_absorption = nullptr;
    QComboBox *m_backupMode = nullptr;
    QComboBox *m_distribution = nullptr;
    QComboBox *m_floorHeating = nullptr;
    QComboBox *m_distance = nullptr;
    QComboBox *m_waterContent = nullptr;
    QComboBox *m_ambient = nullptr;
    QCheckBox *m_dataPerBin = nullptr;
    QCheckBox *m_relative = nullptr;
    QCheckBox *m_bivalent = nullptr;
    QCheckBox *m_integratedBackup = nullptr;
    QCheckBox *m_reclaimed = nullptr;
    QCheckBox *m_outsideAir = nullptr;
    QCheckBox *m_heatRecovery = nullptr;
    QCheckBox *m_standardEfficiency = nullptr;
    QCheckBox *m_groundAir = nullptr;
    QLineEdit *m_annual = nullptr;
    QLineEdit *m_upperLimit = nullptr;
    QLineEdit *m_ltc = nullptr;
    QLineEdit *m_bp = nullptr;
    QToolButton *m_zoneButton = nullptr;
    QListWidget *m_zones = nullptr;
    QList<QWidget *> m_heatingLines;
    QList<QWidget *> m_dhwLines;
    QList<QWidget *> m_supplyReturnLines;
    QList<QWidget *> m_annualLine;
    QList<QWidget *> m_zoneLine;
    bool m_annualTyped = false;
};

class TBAGener62HeatPumpParameter : public ParameterAdapterOf<TFrameGener62HeatPumpParameter>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAGener62HeatPumpParameter(QObject *owner = nullptr);
};
