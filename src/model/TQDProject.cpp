#include "TQDProject.h"

#include "TQDObjectFactory.h"

TQDProject::TQDProject(QObject *owner) : TQDObject(owner) {}

void TQDProject::pFillFromProject(TQDObjectFactory *context)
{
    if (!context)
        return;
    context->pSaveAll();
    if (TKXBusinessObject *data = context->oGetProjectData()) {
        SetaGUID(data->GetaGUID());
        pStoreName(data->property("aProjectName").toString());
        SetaCity(data->property("aObjectCity").toString());
        SetaPostCode(data->property("aObjectPostCode").toString());
        SetaStreet(data->property("aObjectStreet").toString());
        SetdDateLastChanged(data->property("dDateLastChanged").toDateTime());
    }
    SeteProjectType(context->GeteProjectType(0));
    context->pCalculateAllVariants();
}

#include "moc_TQDProject.cpp"
