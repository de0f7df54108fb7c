#include "TQDProjects.h"

#include "TKXDBInterface.h"
#include "TKXObjectFactory.h"
#include "TQDProject.h"

TQDProjects::TQDProjects(QObject *owner) : TQDObject(owner) {}

void TQDProjects::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(QStringLiteral("TBAProjects"));
}

TQDProject *TQDProjects::oMakeProject()
{
    TKXObjectFactory *factory = oGetFactory();
    if (!factory)
        return nullptr;
    auto *project = qobject_cast<TQDProject *>(factory->oCreateObject(&TQDProject::staticMetaObject, QString(), this));
    if (project && !project->oDBInterface())
        project->SetoDBInterface(oDBInterface());
    return project;
}

void TQDProjects::pBeforeRead()
{
    TQDObject::pBeforeRead();
    // Freed, not deleted: a read is no removal by the user.
    const QList<TKXDBObject *> old = children();
    for (TKXDBObject *child : old)
        kxFree(child);
}

void TQDProjects::pLoadFromStrings(const NameValueList &lines)
{
    TQDObject::pLoadFromStrings(lines);
    for (const NameValueList::Line &line : lines.lines()) {
        if (!line.list)
            continue;
        if (TQDProject *project = oMakeProject()) {
            project->pLoadFromStrings(*line.list);
            // The row is the stored state: nothing to save.
            project->SetbModified(false);
        }
    }
}

TQDProject *TQDProjects::oCreateProject()
{
    TQDProject *project = oMakeProject();
    if (!project)
        return nullptr;
    // Loading until it is filled: a change of the new record must not write a half-filled row.
    project->SetbLoading(true);
    if (TKXDBInterface *dbInterface = project->oDBInterface())
        dbInterface->pAssignNewID(project);
    return project;
}

#include "moc_TQDProjects.cpp"
