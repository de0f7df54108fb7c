#include "TBAContact.h"

#include "PageClassOf.h"
#include "TFormContact.h"

TBAContact::TBAContact(QObject *owner) : TKXBAFormObject(owner) {}

void TBAContact::pInit()
{
    TKXBAFormObject::pInit();
    SetPageClass(pageClassOf<TFormContact>());
}

#include "moc_TBAContact.cpp"
