#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

#include <QPointer>

class PageBinder;
struct PageBinding;
class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class TQDVentilation;
class TFrameZones44Ventilation;

// Adapter of the zone's ventilation page: one page serves the ventilations of all zones. It is made once
// per adapter life and prepared and loaded anew on every showing; a change of the model does not reload
// it (only a change of language translates it).
class TBAZones44Ventilation : public PageAdapterOf<TFrameZones44Ventilation>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAZones44Ventilation(QObject *owner = nullptr);
};

// The ventilation of one zone: window ventilation and air tightness, air exchange with an adjacent zone
// and, for an air-conditioned zone, the mechanical ventilation with its volume flows, air transport, heat
// recovery, humidification and supply-air temperatures. Plain fields are bound by property name; the page's
// own code fills the choice lists and keeps the controls open that the kind of system allows.
class TFrameZones44Ventilation : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameZones44Ventilation(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;

    TQDVentilation *oGetVentilation() const;
    PageBinder *oGetBinder() const { return m_binder; }
    QAction *oGetPostAction() const { return m_post; }
    QWidget *oGetMechanicalTab() const { return m_mechanicalTab; }

    // The rules of the page, each run again by the choices it depends on.
    void pSelectEnumValues();
    void pEnableByVentilationType();
    void pEnableMinVolumeFlowDesign();
    void pEnableDesignVolumeFlows();
    void pEnableAirTransportInputs();
    void pEnableMonthlySupplyTemperatures(bool monthly);
    void pFillAdjacentZones();
    void pSetModified(bool modified);

private:
    void buildGeneralTab(QWidget *tab);
    void buildMechanicalTab(QWidget *tab);
    QWidget *toolBar(QWidget *tab, const QString &postName, const QString &menuName);
    void connectSaveState();
    bool eventFilter(QObject *watched, QEvent *event) override;

    void OnWritten(QWidget *control);
    void pPost();
    void pAirTightnessRule();
    void pHeatRecoveryRule();
    void pAirExchangeRule();
    void pAirExchangeClicked();
    void pAdjacentZoneLeft();
    // Puts a radio group on an item through the ventilation's setter, so the object holds what is shown.
    void pSetRadioItem(const PageBinding &group, int item);

    PageBinder *m_binder;
    QAction *m_post;
    QMenu *m_popup;
    QWidget *m_mechanicalTab = nullptr;
    QGroupBox *m_supplyTemperatureGroup = nullptr;
    QGroupBox *m_exchangeGroup = nullptr;
    QPointer<TQDVentilation> m_ventilation;
};
