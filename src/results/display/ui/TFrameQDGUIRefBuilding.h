#pragma once

#include "PageAdapterOf.h"
#include "TFrameDozav15ResultsGeneralEnEV.h"
#include "TFramesNorDesktop.h"

class PageBinder;
class QLabel;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TFrameQDGUIRefBuilding;
class TFrameResultCharts;
class TQDRefBuilding;

// Adapter of the reference building's page.
class TBARefBuilding : public PageAdapterOf<TFrameQDGUIRefBuilding>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBARefBuilding(QObject *owner = nullptr);
    QString strGetGUIName() const override { return QStringLiteral("FrameUEGUIRefBuilding"); }
};

// The reference building: the sizes of the supply areas of its heating and DHW networks, its energy charts
// and its iteration results. A tab that is kept hidden holds the EnEV verdicts judged on the reference.
class TFrameQDGUIRefBuilding : public TFramesNorDesktop
{
    Q_OBJECT
public:
    TFrameQDGUIRefBuilding(QWidget *parent, TKXBAObject *adapter);
    ~TFrameQDGUIRefBuilding() override;

    void pPrepare() override;
    void pLoadFromObject() override;
    void pLeave() override;
    void pSetStyle(quint8 style) override;

    QTabWidget *oGetTabs() const { return m_tabs; }
    QToolButton *oGetPostButton() const { return m_post; }
    TFrameResultCharts *oGetCharts() const { return m_charts; }
    QTableWidget *oGetIterationGrid() const { return m_iterations; }
    QLabel *oGetStopCriterion() const { return m_stopCriterion; }
    const TFrameDozav15ResultsGeneralEnEV::Tab &enevTab() const { return m_enev; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void pCreateCharts();
    TQDRefBuilding *oGetRefBuilding() const;
    void pFillEnEV();
    void OnSummerChecked(bool checked);

    QTabWidget *m_tabs;
    QWidget *m_sizesTab;
    QWidget *m_chartsTab;
    TFrameDozav15ResultsGeneralEnEV::Tab m_enev;
    PageBinder *m_binder;
    QToolButton *m_post;
    TFrameResultCharts *m_charts = nullptr;
    QTableWidget *m_iterations;
    QLabel *m_stopCriterion;
};
