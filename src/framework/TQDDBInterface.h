#pragma once

#include "TKXDBInterface.h"

#include <QByteArray>
#include <QList>

class TKXDBObject;

// Database interface of the project document: builds each object's node path from its class and the IDs
// above it (NodePathRules), reads and writes its values there, deletes it, numbers new objects and keeps
// the project photos as Base64 text.
class TQDDBInterface : public XmlPathInterface
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TQDDBInterface(QObject *owner = nullptr);
    TQDDBInterface(TKXDatabase *database, QObject *owner);

    // The largest iID among the parent's children and the object itself, plus one.
    void pAssignNewID(TKXDBConnectionObject *object) override;

    // Photos of the project data (JPEG bytes), at ProjectData,Images,IMAGE<i>.
    void pReadProjectImages(TKXDBObject *projectData, QList<QByteArray> &images);
    void pWriteProjectImages(TKXDBObject *projectData, const QList<QByteArray> &images);

    void pCopyNode(const QString &sourcePath, const QString &destinationPath);

    QString strGetBuildingName(const TKXDBObject *object) const;
    QString strGetVariantName(TKXDBObject *object) const;

    void pAssignDBPath(TKXDBConnectionObject *object) override;

protected:
    void pDoDeleteObject(TKXDBConnectionObject *object) override;

private:
    bool bProjectDocumentFor(TKXDBObject *projectData) const;
};
