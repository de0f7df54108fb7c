#include "TQDResultNodes.h"

#include "LanguageLink.h"
#include "ProjectContext.h"

TQDDetailResults::TQDDetailResults(QObject *owner) : TQDObject(owner) {}

void TQDDetailResults::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBADozav15DetailResults"));
    SetiImageIndex(0);
}

TQDBuildingResults::TQDBuildingResults(QObject *owner) : TQDObject(owner) {}

void TQDBuildingResults::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAQDResults"));
    SetiImageIndex(1);
}

TQDResultsGeneralOverview::TQDResultsGeneralOverview(QObject *owner) : TQDObject(owner) {}

void TQDResultsGeneralOverview::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBADozav15ResultsGeneral"));
    SetiImageIndex(1);
}

void TQDResultsGeneralOverview::pAfterCreate()
{
    TQDObject::pAfterCreate();
    SetaName(LanguageLink::strConstantOr(oGetLanguage(), QStringLiteral("TQDResultsGeneralOverview"), QString::fromUtf8("Übersicht")));
}

TQDResultsGeneralEnEV::TQDResultsGeneralEnEV(QObject *owner) : TQDObject(owner) {}

void TQDResultsGeneralEnEV::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBADozav15ResultsGeneralEnEV"));
    SetiImageIndex(1);
}

void TQDResultsGeneralEnEV::pAfterCreate()
{
    TQDObject::pAfterCreate();
    SetaName(LanguageLink::strConstantOr(oGetLanguage(), QStringLiteral("TQDResultsGeneralEnEV"), QStringLiteral("EnEV")));
}

TQDResultsGeneral::TQDResultsGeneral(QObject *owner) : TQDObject(owner) {}

void TQDResultsGeneral::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBADozav15ResultsGeneral"));
}

void TQDResultsGeneral::pAfterCreate()
{
    TQDObject::pAfterCreate();
    SetaName(LanguageLink::strConstantOr(oGetLanguage(), QStringLiteral("TQDResultsGeneral"), QStringLiteral("Gesamtergebnis")));
    if (!oGetEnEV())
        oCreateChild<TQDResultsGeneralEnEV>();
    if (!oGetOverview())
        oCreateChild<TQDResultsGeneralOverview>();
}

TQDResultsGeneralOverview *TQDResultsGeneral::oGetOverview() const
{
    return oGetChildOfClass<TQDResultsGeneralOverview>(true);
}

TQDResultsGeneralEnEV *TQDResultsGeneral::oGetEnEV() const
{
    return oGetChildOfClass<TQDResultsGeneralEnEV>(true);
}

void TQDResultsGeneral::pShow()
{
    // No page of its own: the overview's node is selected, which opens the overall results page.
    ProjectContext *context = oGetProjectContext();
    TQDResultsGeneralOverview *overview = oGetOverview();
    if (context && overview)
        context->pSelectNavigationNode(overview);
}

TQDResults::TQDResults(QObject *owner) : TQDObject(owner) {}

void TQDResults::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBADozav15Results"));
}

#include "moc_TQDResultNodes.cpp"
