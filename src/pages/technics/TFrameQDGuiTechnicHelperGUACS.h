#pragma once

#include "TFrameQDGuiTechnicHelperGUBasic.h"

class PageBinder;
class QComboBox;
class TQDTechnicHelperGUACS;

// The page of a ventilation unit of the table method: system and fan, the kind of heat generation with its
// efficiency or the heating coil's generator and energy source, and the zone, air temperature, ducts and
// control. The kinds of generation offered follow the ventilation of the building's residential profile.
class TFrameQDGuiTechnicHelperGUACS : public TFrameQDGuiTechnicHelperGUBasic
{
    Q_OBJECT
public:
    TFrameQDGuiTechnicHelperGUACS(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void AdvPopupMenu_EnergySource_Popup() override;
    void pApplyEnergySource(const QString &guid) override;

    // Shows the inputs of the unit's kind of generation.
    void pUpdateView();

    TQDTechnicHelperGUACS *oGetUnit() const;

private:
    void pFillGenerations();
    void pShowEnergySource();

    PageBinder *m_binder;
    QComboBox *m_generation = nullptr;
    QComboBox *m_zone = nullptr;
};
