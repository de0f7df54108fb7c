#pragma once

#include "ResultPageAdapterOf.h"
#include "TFramesNorDesktop.h"

class QTabWidget;
class TFrameDozav15ResultsRefBuilding;
class TFrameResultCharts;
class TQDRefBuilding;

// Adapter of the reference building's result page.
class TBADozav15ResultsRefBuilding : public ResultPageAdapterOf<TFrameDozav15ResultsRefBuilding>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBADozav15ResultsRefBuilding(QObject *owner = nullptr);
};

// The reference building's monthly results in the result charts frame: net, final or primary energy or the
// energy carriers, absolute or per m² of its net floor area or per m³ of its external volume.
class TFrameDozav15ResultsRefBuilding : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameDozav15ResultsRefBuilding(QWidget *parent, TKXBAObject *adapter);

    void pPrepare() override;
    void pLoadFromObject() override;
    void pSetStyle(quint8 style) override;

    TFrameResultCharts *oGetCharts() const { return m_charts; }
    // The reference building of the shown node; nil without one.
    TQDRefBuilding *oGetRefBuilding() const;

    // "Diagramm": the reference building's result of the chosen kind.
    void pShowChosenResult();
    // "Bezug": unit and factor from the reference building's net floor area or external volume.
    void pApplyReference();

private:
    QTabWidget *m_tabs;
    TFrameResultCharts *m_charts;
};
