/*
 * Hosts the amortisation's page inside its own tab: a load places that page in the tab and shows
 * it, and leaving commits it before this page itself is left.
 */
#include "TBAEEResults.h"

#include "TKXBAObject.h"
#include "TQDEEResults.h"

#include <QTabWidget>
#include <QVBoxLayout>

TBAEEResults::TBAEEResults(QObject *owner) : EmbeddedPageAdapterOf(owner) {}

TFrameQDGuiEEResults::TFrameQDGuiEEResults(QWidget *parent, TKXBAObject *adapter) : TFrameQDParent(parent, adapter)
{
    pOpenInParent(parent, "FrameQDGuiEEResults");
    oGetPager()->setTabText(0, QStringLiteral("Amortisation"));
    auto *layout = new QVBoxLayout(oGetFirstTabContent());
    layout->setContentsMargins(0, 0, 0, 0);
}

void TFrameQDGuiEEResults::pLoadFromObject()
{
    TFrameQDParent::pLoadFromObject();
    auto *results = qobject_cast<TQDEEResults *>(oGetBusinessObject());
    TQDEEResultAmortization *amortisation = results ? results->oGetAmortization() : nullptr;
    if (!amortisation)
        return;
    // The parent control must be set before pShow, so that the page opens inside the tab.
    if (TKXBAObject *adapter = amortisation->oGetAdapter())
        adapter->pSetParentControl(oGetFirstTabContent());
    amortisation->pShow();
}

void TFrameQDGuiEEResults::pLeave()
{
    auto *results = qobject_cast<TQDEEResults *>(oGetBusinessObject());
    TQDEEResultAmortization *amortisation = results ? results->oGetAmortization() : nullptr;
    // An adapter may hold another object by now or none; it commits only while it still holds this
    // amortisation.
    if (TKXBAObject *adapter = amortisation ? amortisation->oGetAdapter() : nullptr;
        adapter && adapter->oGetObject() == amortisation)
        adapter->pCommitObject(amortisation);
    TFrameQDParent::pLeave();
}

#include "moc_TBAEEResults.cpp"
