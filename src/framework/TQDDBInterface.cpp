/*
 * Maps project objects to comma-separated node paths and acts on the database there. NodePathRules
 * works out a path and is handed a callback into pAssignDBPath for parents; a delete reuses the
 * path the object holds and resolves one only when it is empty. Photos and node copies need an XML
 * document and do nothing on another database, while numbering looks only at the object tree.
 */
#include "TQDDBInterface.h"

#include "NodePathRules.h"
#include "TKXDBConnectionObject.h"
#include "TKXXMLDataBase.h"

namespace {
const QString kImagesPath = QStringLiteral("ProjectData,Images");
}

TQDDBInterface::TQDDBInterface(QObject *owner) : XmlPathInterface(nullptr, owner) {}

TQDDBInterface::TQDDBInterface(TKXDatabase *database, QObject *owner) : XmlPathInterface(database, owner) {}

void TQDDBInterface::pAssignDBPath(TKXDBConnectionObject *object)
{
    // Captures nothing and reaches this interface through self; a parent that is no connection
    // object is skipped.
    const auto assignParent = [](void *self, TKXDBObject *parent) {
        if (auto *connected = qobject_cast<TKXDBConnectionObject *>(parent))
            static_cast<TQDDBInterface *>(self)->pAssignDBPath(connected);
    };
    const NodePathRules::Outcome outcome = NodePathRules::resolve(object, assignParent, this);
    if (outcome.matched)
        object->pSetDBPath(outcome.path);
}

void TQDDBInterface::pDoDeleteObject(TKXDBConnectionObject *object)
{
    TKXDatabase *database = oDatabase();
    if (!database)
        return;
    if (object->strDBPath().isEmpty())
        pAssignDBPath(object);
    QString path = object->strDBPath();
    if (path.isEmpty())
        return;
    // A zone's values sit in its Condition element; deleting the zone removes the whole zone element.
    if (NodePathRules::bIs(object, KXRole::Zone)) {
        // The last match is cut, so "A,Zone3,Condition" becomes "A,Zone3"; a path without that
        // element is deleted as it stands.
        const int cut = path.lastIndexOf(QLatin1String(",Condition"));
        if (cut >= 0)
            path.truncate(cut);
    }
    database->pDelete(path);
}

void TQDDBInterface::pAssignNewID(TKXDBConnectionObject *object)
{
    if (!object)
        return;
    qint32 id = object->GetiID();
    // Gaps are not refilled: an object with ID 0 beside siblings 1 and 4 gets 5. Without a parent
    // only its own ID counts.
    if (TKXDBObject *parent = object->oParent())
        for (const TKXDBObject *child : parent->children())
            id = qMax(id, child->GetiID());
    object->SetiID(id + 1);
}

// The class check at the end is what permits the unchecked static_cast in both photo methods.
bool TQDDBInterface::bProjectDocumentFor(TKXDBObject *projectData) const
{
    return oDatabase() && oDatabase()->iKind() == KXDatabaseKind::XML
           && NodePathRules::bIs(projectData, KXRole::ProjectData)
           && qobject_cast<TKXXMLDataBase *>(oDatabase());
}

void TQDDBInterface::pReadProjectImages(TKXDBObject *projectData, QList<QByteArray> &images)
{
    if (!bProjectDocumentFor(projectData))
        return;
    auto *document = static_cast<TKXXMLDataBase *>(oDatabase());
    QStringList names;
    document->pReadNames(kImagesPath, names);
    for (const QString &name : names)
        images.append(document->baReadGraphic(kImagesPath + QLatin1Char(',') + name));
}

void TQDDBInterface::pWriteProjectImages(TKXDBObject *projectData, const QList<QByteArray> &images)
{
    if (!bProjectDocumentFor(projectData))
        return;
    auto *document = static_cast<TKXXMLDataBase *>(oDatabase());
    // Cleared first, since writing two photos over five would otherwise leave IMAGE2 to IMAGE4
    // behind.
    document->pDelete(kImagesPath);
    for (int i = 0; i < images.size(); ++i)
        document->bWriteGraphic(kImagesPath + QStringLiteral(",IMAGE%1").arg(i), images.at(i));
}

void TQDDBInterface::pCopyNode(const QString &sourcePath, const QString &destinationPath)
{
    if (auto *document = qobject_cast<TKXXMLDataBase *>(oDatabase()))
        document->pCopyNode(sourcePath, destinationPath);
}

QString TQDDBInterface::strGetBuildingName(const TKXDBObject *) const
{
    return QStringLiteral("Building");
}

QString TQDDBInterface::strGetVariantName(TKXDBObject *object) const
{
    // Starts at the object itself, so a variant yields its own name; otherwise the nearest one
    // upwards wins.
    for (TKXDBObject *up = object; up; up = up->oParent())
        if (NodePathRules::bIs(up, KXRole::Variant))
            return QStringLiteral("Variant%1").arg(up->GetiID());
    return {};
}

#include "moc_TQDDBInterface.cpp"
