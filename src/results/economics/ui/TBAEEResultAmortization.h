#pragma once

#include "EconomicsPageAdapters.h"
#include "TFrameQDParent.h"

class QCheckBox;
class QChart;
class QComboBox;
class QLineSeries;
class TKXPropertyTree;
class TQDEEResultAmortization;
class TFrameQDGuiEEResultAmortization;

// Adapter of the amortisation, shown inside the page of the economic results.
class TBAEEResultAmortization : public EmbeddedPageAdapterOf<TFrameQDGuiEEResultAmortization>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEEResultAmortization(QObject *owner = nullptr);
};

// The offer of a variant against the offer of the main variant: the yearly rows in a grid and their
// savings, investments and differences in a chart whose title tells when the measures pay back.
class TFrameQDGuiEEResultAmortization : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiEEResultAmortization(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;

    TQDEEResultAmortization *oGetAmortization() const;
    QChart *oGetChart() const { return m_chart; }

private:
    // Calculates the variants and fills both lists; once per page.
    void pFillLists();
    void OnOfferChosen(QComboBox *list);
    void OnPureEnergyClicked(bool checked);

    QComboBox *m_offers;
    QComboBox *m_mainOffers;
    QCheckBox *m_pureEnergy;
    QChart *m_chart;
    QLineSeries *m_saving;
    QLineSeries *m_investment;
    QLineSeries *m_amortisation;
    TKXPropertyTree *m_rows;
    bool m_listsFilled = false;
};
