#pragma once

#include "TKXBAFrameObject.h"

class TFrameQDVariants;
class TKXBusinessObject;

// Adapter of the variants: their pager in the navigation area. The variants call its operations by name.
class TBAVariants : public TKXBAFrameObject
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBAVariants(QObject *owner = nullptr);

    TFrameQDVariants *oGetPager() const;

    Q_INVOKABLE QObject *pAddVariantPage(TKXBusinessObject *variant);
    Q_INVOKABLE void pRemoveVariantPage(int index);
    Q_INVOKABLE void pRenameVariantPage(TKXBusinessObject *variant);
    Q_INVOKABLE void pSetActivePage(int index);
    Q_INVOKABLE void pSetActivePageCaption(TKXBusinessObject *object);

protected:
    void pInit() override;

private:
    // The pager is made on first use: tabs may come before the variants are shown.
    TFrameQDVariants *oEnsurePager();
};
