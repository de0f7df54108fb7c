#include "CatalogueAdapters.h"

#include "CatalogueEntryEditor.h"
#include "CatalogueListWindow.h"
#include "ContactWindows.h"
#include "ClassRegistry.h"
#include "PageClassOf.h"
#include "RenewalWindows.h"
#include "TFormKXGuiEnergySource.h"

#include <QWidget>

void CatalogueListAdapter::pEditItem(TKXObject *item)
{
    TKXBAFormObject::pEditItem(item);
    pSetObject(item);
    PageView *form = oGetForm();
    if (!form)
        form = oCreateForm(oGetPageClass());
    if (!form)
        return;
    if (auto *save = qobject_cast<QWidget *>(form->pageObject())->findChild<QWidget *>(QStringLiteral("AdvToolBarButton_Save")))
        save->setEnabled(true);
}

void TKXBPBAWindows::pInit()
{
    CatalogueListAdapter::pInit();
    SetPageClass(pageClassOf<TFormKXBPGuiWindows>());
}

void TKXBPBASunProtections::pInit()
{
    CatalogueListAdapter::pInit();
    SetPageClass(pageClassOf<TFormKXBPGuiSunProtections>());
}

void TKXBPBAWindow::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormKXBPGuiWindow>());
}

void TKXBPBASunProtection::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormKXBPGuiSunProtection>());
}

void TKXBPBARenewals::pInit()
{
    CatalogueListAdapter::pInit();
    SetPageClass(pageClassOf<TFormKXBPGuiRenewals>());
}

void TKXBPBARenewal::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormKXBPGuiRenewal>());
}

void registerCatalogueAdapters(ClassRegistry &registry)
{
    registry.add<TKXBPBAWindows>();
    registry.add<TKXBPBASunProtections>();
    registry.add<TKXBPBAWindow>();
    registry.add<TKXBPBASunProtection>();
    registry.add<TKXBAEnergySource>();
    registry.add<TKXBPBARenewals>();
    registry.add<TKXBPBARenewal>();
    registry.add<TBAContacts>();
}

#include "moc_CatalogueAdapters.cpp"
