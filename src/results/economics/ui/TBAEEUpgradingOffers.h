#pragma once

#include "EconomicsPageAdapters.h"
#include "KXPopupMenu.h"
#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

class PageBinder;
class QComboBox;
class TKXPropertyTree;
class TQDEEUpgradingOffer;
class TFrameQDGuiEEUpgradingOffer;
class TFrameQDGuiEEUpgradingOffers;

// Adapter of the offers list.
class TBAEEUpgradingOffers : public PageAdapterOf<TFrameQDGuiEEUpgradingOffers>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEEUpgradingOffers(QObject *owner = nullptr);
};

// One panel holding the page of the current variant's offer.
class TFrameQDGuiEEUpgradingOffers : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiEEUpgradingOffers(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pLeave() override;

private:
    QWidget *m_panel;
    bool m_shown = false;
};

// Adapter of one offer, shown inside the offers page.
class TBAEEUpgradingOffer : public EmbeddedPageAdapterOf<TFrameQDGuiEEUpgradingOffer>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEEUpgradingOffer(QObject *owner = nullptr);
};

// The offer's name, variant, description and subsidies, and its energy carriers with their costs.
class TFrameQDGuiEEUpgradingOffer : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiEEUpgradingOffer(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pLeave() override;

    TQDEEUpgradingOffer *oGetOffer() const;
    TKXPropertyTree *oGetCarrierGrid() const { return m_carriers; }
    // The carrier grid's menu as it stands for the selected row.
    KXPopupMenu carrierMenu();

private:
    // Calculates the variants and lists them; once per page.
    void pFillVariants();
    void OnVariantChosen(int index);
    void pEditCarrier();

    PageBinder *m_binder;
    QComboBox *m_variants;
    TKXPropertyTree *m_carriers;
    bool m_variantsFilled = false;
};
