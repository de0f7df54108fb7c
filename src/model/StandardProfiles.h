#pragma once

#include "NameValueList.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace din18599 {
class KernelData;
}

// The standard usage profiles of the calculation kernel library, read from its data folder. They used to
// sit in a password-protected database of the kernel; here they are plain data files of the library, so no
// password and no SQL are involved, and a key is only ever compared, never pasted into a statement.
class StandardProfiles
{
public:
    StandardProfiles();
    ~StandardProfiles();

    // Reads the folder's profile table; false (and no profiles) when the folder or its data are missing or
    // malformed. A failed load keeps nothing of an earlier one.
    bool bLoad(const QString &dataFolder);
    bool bLoaded() const;
    QString strLastError() const { return m_lastError; }

    // The keys (strObjectID) of every standard profile, sorted.
    QStringList keys() const;
    bool bContains(const QString &key) const;
    // The profile's values as Name=Value lines: "strObjectID", "strName", then one line per value of the
    // library (numbers in the decimal-comma form of the project document). Empty for an empty or unknown key.
    NameValueList values(const QString &key) const;

private:
    std::unique_ptr<din18599::KernelData> m_data;
    QString m_lastError;
};
