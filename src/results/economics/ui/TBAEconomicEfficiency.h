#pragma once

#include "PageAdapterOf.h"
#include "TFrameQDParent.h"

class PageBinder;
class TFrameQDGuiEconomicEfficiency;

// Adapter of the settings of the economic evaluation.
class TBAEconomicEfficiency : public PageAdapterOf<TFrameQDGuiEconomicEfficiency>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEconomicEfficiency(QObject *owner = nullptr);
};

// Interest, price and wage development, and whether only the pure energy costs of measures count.
class TFrameQDGuiEconomicEfficiency : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiEconomicEfficiency(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pLeave() override;

private:
    PageBinder *m_binder;
};
