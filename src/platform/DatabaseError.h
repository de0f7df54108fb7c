#pragma once

#include "EKXException.h"

// A failure reported by the master database's access layer, with the server's SQL code and error code
// (the error code is the status code less the library's base number).
class EKXDatabaseError : public KXError
{
public:
    EKXDatabaseError(const QString &message, int sqlCode, int errorCode)
        : KXError(message), m_sqlCode(sqlCode), m_errorCode(errorCode)
    {
    }
    int iSQLCode() const { return m_sqlCode; }
    int iErrorCode() const { return m_errorCode; }
    // The database file cannot be opened: missing, unreadable or held by another process.
    bool bFileUnavailable() const { return m_sqlCode == -902 && m_errorCode == 24; }

private:
    int m_sqlCode;
    int m_errorCode;
};
