#pragma once

#include "TFrameQDGuiTechnicHelperGUBasic.h"

class PageBinder;
class QComboBox;
class TQDTechnicHelperGUDHW;

// The page of a hot-water unit of the table method: its own generator or the heating unit that heats the
// water too, solar heating, storage, distribution and circulation. Every input writes at once; which inputs
// are open follows the unit's choices.
class TFrameQDGuiTechnicHelperGUDHW : public TFrameQDGuiTechnicHelperGUBasic
{
    Q_OBJECT
public:
    TFrameQDGuiTechnicHelperGUDHW(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void AdvPopupMenu_EnergySource_Popup() override;
    void pApplyEnergySource(const QString &guid) override;

    // byUser: the kind was just chosen, so an energy source it cannot burn is given up.
    void AdvComboBox_enumGeneratorChange(bool byUser);
    void AdvComboBox_eImprovedChange();
    // Opens and closes the inputs by the unit's choices.
    void pUpdateView();

    TQDTechnicHelperGUDHW *oGetUnit() const;

private:
    void pWritten(QWidget *control);
    void pFillCombinationList();
    void pShowEnergySource();

    PageBinder *m_binder;
    QComboBox *m_generator = nullptr;
    QComboBox *m_improved = nullptr;
    QComboBox *m_combined = nullptr;
    QComboBox *m_zone = nullptr;
};
