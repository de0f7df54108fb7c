#pragma once

#include "TKXDBInterface.h"

class TKXLanguageObject;

// Database interface of the language database. It gives the language object, the result translations and
// the info lists their paths and reads them. The only thing it ever writes is an info text (TQDInfo), and
// only while info-text editing is switched on: the text goes into the database in memory, so it shows at
// once, and into the per-user copy, which is saved at once. The program's own file is never written (it is
// read-only once installed).
class TKXLngDBInterface : public TKXDBInterface
{
    Q_OBJECT
public:
    explicit TKXLngDBInterface(TKXDatabase *database = nullptr, QObject *owner = nullptr);

    // The per-user copy that receives edited info texts (not owned); without one nothing is written.
    void SetoUserCopy(TKXDatabase *userCopy);
    TKXDatabase *oUserCopy() const { return m_userCopy.data(); }
    bool bInfoEditing() const { return m_infoEditing; }
    void SetbInfoEditing(bool value) { m_infoEditing = value; }

    // The constants of the current language: record name "=" its text element named by the identifier.
    void pReadConstants(TKXLanguageObject *language, NameValueList &lines);
    // One line per child element of the path, carrying that element's values.
    void pReadRecords(const QString &path, NameValueList &lines);

protected:
    void pDoReadObject(TKXDBConnectionObject *object) override;
    void pDoWriteObject(TKXDBConnectionObject *object) override;
    void pDoDeleteObject(TKXDBConnectionObject *object) override;
    void pAssignDBPath(TKXDBConnectionObject *object) override;
    void pDoReadByGUID(TKXDBConnectionObject *object, const QString &key) override;

private:
    QPointer<TKXDatabase> m_userCopy;
    bool m_infoEditing = false;
};
