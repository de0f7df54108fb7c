/*
 * Passes calls about variant tabs on to the pager page that shows them. Adding a tab makes the
 * pager if it is missing and places it in the navigation area. Removing, renaming and activating
 * act on a pager that already exists and do nothing without one.
 */
#include "TBAVariants.h"

#include "PageClassOf.h"
#include "TFrameQDVariants.h"

#include <QLayout>
#include <QVBoxLayout>

TBAVariants::TBAVariants(QObject *owner) : TKXBAFrameObject(owner) {}

void TBAVariants::pInit()
{
    TKXBAFrameObject::pInit();
    SetPageClass(pageClassOf<TFrameQDVariants>());
}

TFrameQDVariants *TBAVariants::oGetPager() const
{
    return dynamic_cast<TFrameQDVariants *>(oGetFrame());
}

// Returns null when no pager could be made, so the caller has to check. Without a parent control
// that is a widget the pager comes back unplaced.
TFrameQDVariants *TBAVariants::oEnsurePager()
{
    if (!oGetPager())
        oCreateFrame(oGetPageClass());
    // The pager fills the navigation area. Showing the adapter may already have made the pager outside
    // any layout, so it is hosted here whether it was made now or before.
    auto *area = qobject_cast<QWidget *>(oGetParentControl());
    if (TFrameQDVariants *pager = oGetPager(); pager && area) {
        if (!area->layout()) {
            auto *layout = new QVBoxLayout(area);
            layout->setContentsMargins(0, 0, 0, 0);
        }
        // indexOf gives -1 for a widget the layout does not hold, so later calls do not add the
        // pager twice.
        if (area->layout()->indexOf(pager) < 0)
            area->layout()->addWidget(pager);
    }
    return oGetPager();
}

QObject *TBAVariants::pAddVariantPage(TKXBusinessObject *variant)
{
    TFrameQDVariants *pager = oEnsurePager();
    return pager ? pager->pAddVariantPage(variant) : nullptr;
}

void TBAVariants::pRemoveVariantPage(int index)
{
    if (TFrameQDVariants *pager = oGetPager())
        pager->pRemoveVariantPage(index);
}

void TBAVariants::pRenameVariantPage(TKXBusinessObject *variant)
{
    if (TFrameQDVariants *pager = oGetPager(); pager && variant)
        pager->pRenameVariantPage(variant);
}

void TBAVariants::pSetActivePage(int index)
{
    if (TFrameQDVariants *pager = oGetPager())
        pager->pSetActivePage(index);
}

void TBAVariants::pSetActivePageCaption(TKXBusinessObject *object)
{
    if (TFrameQDVariants *pager = oGetPager())
        pager->pSetActivePageCaption(object);
}

#include "moc_TBAVariants.cpp"
