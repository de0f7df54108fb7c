#pragma once

#include "EconomicsPageAdapters.h"
#include "TFrameQDParent.h"

class TFrameQDGuiEEResults;

// Adapter of the economic results node.
class TBAEEResults : public EmbeddedPageAdapterOf<TFrameQDGuiEEResults>
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAEEResults(QObject *owner = nullptr);
};

// One tab "Amortisation" that holds the page of the node's amortisation.
class TFrameQDGuiEEResults : public TFrameQDParent
{
    Q_OBJECT
public:
    TFrameQDGuiEEResults(QWidget *parent, TKXBAObject *adapter);

    void pLoadFromObject() override;
    void pLeave() override;
};
