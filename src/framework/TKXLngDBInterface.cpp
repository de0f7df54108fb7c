#include "TKXLngDBInterface.h"

#include "TKXInfos.h"
#include "TKXLanguageObject.h"
#include "TKXTransResults.h"
#include "TKXXMLDataBase.h"
#include "TQDInfos.h"

#include <QDir>
#include <QFileInfo>

TKXLngDBInterface::TKXLngDBInterface(TKXDatabase *database, QObject *owner)
    : TKXDBInterface(database, owner)
{
}

void TKXLngDBInterface::SetoUserCopy(TKXDatabase *userCopy)
{
    m_userCopy = userCopy;
}

void TKXLngDBInterface::pReadConstants(TKXLanguageObject *language, NameValueList &lines)
{
    const QString ident = language ? language->strGetLanguageName() : QString();
    if (oDatabase() && !ident.isEmpty())
        oDatabase()->pReadChildValues(QStringLiteral("Constants"), ident, lines);
}

void TKXLngDBInterface::pReadRecords(const QString &path, NameValueList &lines)
{
    if (oDatabase())
        oDatabase()->pReadRecords(path, lines);
}

void TKXLngDBInterface::pAssignDBPath(TKXDBConnectionObject *object)
{
    if (qobject_cast<TKXLanguageObject *>(object)) {
        object->pSetDBPath(QStringLiteral("Languages"));
    } else if (auto *infos = qobject_cast<TKXInfos *>(object)) {
        const QString page = infos->strGetPageName();
        object->pSetDBPath(page.isEmpty() ? QString() : QStringLiteral("InfoBox,") + page);
    }
}

void TKXLngDBInterface::pDoReadObject(TKXDBConnectionObject *object)
{
    if (!oDatabase() || !object)
        return;
    if (auto *language = qobject_cast<TKXLanguageObject *>(object)) {
        QList<NameValueList> records;
        oDatabase()->pReadRecordList(language->strDBPath(), records);
        language->pLoadChildren(records);
    } else if (qobject_cast<TKXTransResults *>(object) || qobject_cast<TKXInfos *>(object)) {
        NameValueList lines;
        oDatabase()->pReadRecords(object->strDBPath(), lines);
        object->pLoadFromStrings(lines);
    }
}

void TKXLngDBInterface::pDoWriteObject(TKXDBConnectionObject *object)
{
    // Exactly an info text, only in editing mode, only below a page, and only where a user copy keeps it.
    if (!object || object->metaObject() != &TQDInfo::staticMetaObject || !m_infoEditing)
        return;
    const QString path = object->strDBPath();
    if (path.isEmpty() || !oDatabase() || !m_userCopy)
        return;
    NameValueList lines;
    object->pSaveToStrings(lines);
    NameValueList forCopy = lines;
    oDatabase()->pWriteValues(path, lines);
    m_userCopy->pWriteValues(path, forCopy);
    if (!m_userCopy->strFileName().isEmpty())
        QDir().mkpath(QFileInfo(m_userCopy->strFileName()).absolutePath());
    m_userCopy->pSave();
}

void TKXLngDBInterface::pDoDeleteObject(TKXDBConnectionObject *)
{
}

void TKXLngDBInterface::pDoReadByGUID(TKXDBConnectionObject *, const QString &)
{
}

#include "moc_TKXLngDBInterface.cpp"
