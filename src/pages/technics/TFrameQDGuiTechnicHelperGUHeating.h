#pragma once

#include "TFrameQDGuiTechnicHelperGUBasic.h"

class PageBinder;
class QComboBox;
class QLineEdit;
class TQDTechnicHelperGUHeating;

// The page of a heating unit of the table method: basic and peak-load generator, solar support and their
// shares, storage, distribution and emission. Every input writes at once: lists when chosen, boxes when
// clicked, fields when left. The offered refinements, peak-load kinds and controllers follow the kinds chosen.
class TFrameQDGuiTechnicHelperGUHeating : public TFrameQDGuiTechnicHelperGUBasic
{
    Q_OBJECT
public:
    TFrameQDGuiTechnicHelperGUHeating(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void AdvPopupMenu_EnergySource_Popup() override;
    void pApplyEnergySource(const QString &guid) override;

    // byUser: the kind was just chosen, so an energy source it cannot burn is given up.
    void AdvComboBox_enumGeneratorChange(bool byUser);
    void AdvComboBox_enumPeakLoadGeneratorChange(bool byUser);
    void AdvComboBox_enumTHHeatingSystemChange();
    void AdvComboBox_eImprovedChange();
    // Shows, enables and fills what depends on the unit's choices.
    void pUpdateView();

    TQDTechnicHelperGUHeating *oGetUnit() const;

private:
    void pWritten(QWidget *control);
    void pSolarRule();
    void pShowSum();
    void pShowEnergySources();

    PageBinder *m_binder;
    QComboBox *m_generator = nullptr;
    QComboBox *m_improved = nullptr;
    QComboBox *m_peakGenerator = nullptr;
    QComboBox *m_peakImproved = nullptr;
    QComboBox *m_circuitTemperature = nullptr;
    QComboBox *m_controller = nullptr;
    QComboBox *m_zone = nullptr;
    QLineEdit *m_sum = nullptr;
    QObject *m_basicButton = nullptr;
    QObject *m_peakButton = nullptr;
};
