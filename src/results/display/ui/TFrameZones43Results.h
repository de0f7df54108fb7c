#pragma once

#include "ResultPageAdapterOf.h"
#include "TFramesNorDesktop.h"

#include <QPointer>

class QTabWidget;
class QTableWidget;
class TFrameQDResultTree;
class TFrameResultCharts;
class TFrameXMLResults;
class TFrameZones43Results;
class TQDZone;

// Adapter of a zone's result node.
class TBAZones43Results : public ResultPageAdapterOf<TFrameZones43Results>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAZones43Results(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameZones43Results"); }
};

// The results of one zone from the last calculation: monthly energy charts, the parts of the net energy
// balance, the kernel's detailed results as trees by case and view, the ventilation results, the
// transmission by construction type and the zone's EnEV results.
class TFrameZones43Results : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameZones43Results(QWidget *parent, TKXBAObject *adapter);
    ~TFrameZones43Results() override;

    void pPrepare() override;
    void pLoadFromObject() override;

    TQDZone *oGetZone() const;
    QTabWidget *oGetTabs() const { return m_tabs; }
    TFrameResultCharts *oGetEnergyFrame() const { return m_energy; }
    TFrameResultCharts *oGetPartsFrame() const { return m_parts; }
    TFrameXMLResults *oGetXMLFrame() const { return m_xml; }
    TFrameQDResultTree *oGetVentilationFrame() const { return m_ventilation; }
    TFrameQDResultTree *oGetEnEVFrame() const { return m_enev; }
    QTableWidget *oGetTransmissionGrid() const { return m_transmission; }
    QTableWidget *oGetHTWBGrid() const { return m_htwb; }
    double GetnFactor() const { return m_factor; }
    QString GetaUnit() const { return m_unit; }

    // The handlers of the detailed results' selections.
    void pCaseChanged();
    void pViewChanged();
    void pReferenceChanged();
    // The handlers of the energy charts.
    void pEnergyChartChanged();
    void pEnergyReferenceChanged();
    void pPartsChartChanged();

private:
    void pFillGrids();
    void pRestoreChartSelections();
    void pFillTreeFrames();

    QPointer<TQDZone> m_zone;
    bool m_prepared = false;
    double m_factor = 1;
    QString m_unit = QStringLiteral("[kWh/mth]");
    QString m_chosenCase;
    QString m_chosenView;
    int m_chosenReference = 0;
    QString m_energyChart;
    QString m_energyReference;
    QString m_energyShare;
    QString m_partsChart;
    QString m_partsShare;

    QTabWidget *m_tabs = nullptr;
    TFrameResultCharts *m_energy = nullptr;
    TFrameResultCharts *m_parts = nullptr;
    TFrameXMLResults *m_xml = nullptr;
    QWidget *m_ventilationTab = nullptr;
    QWidget *m_enevTab = nullptr;
    TFrameQDResultTree *m_ventilation = nullptr;
    TFrameQDResultTree *m_enev = nullptr;
    QTableWidget *m_transmission = nullptr;
    QTableWidget *m_htwb = nullptr;
};
