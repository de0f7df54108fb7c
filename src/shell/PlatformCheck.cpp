#include "PlatformCheck.h"

#include "ShowMessage.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>

namespace {

bool bDriverLoads(const QString &driver)
{
    if (driver.isEmpty())
        return false;
    const QString connection = QStringLiteral("kx-platform-check");
    bool valid = false;
    {
        // Listing the plugins is not enough: the plugin must load with its client library.
        const QSqlDatabase db = QSqlDatabase::addDatabase(driver, connection);
        valid = db.isValid();
    }
    QSqlDatabase::removeDatabase(connection);
    return valid;
}

bool bKernelDataPresent(const PlatformRequirements &r)
{
    if (r.kernelDataFolder.isEmpty() || !QFileInfo(r.kernelDataFolder).isDir())
        return false;
    for (const QString &file : r.kernelDataFiles)
        if (!QFileInfo(QDir(r.kernelDataFolder).filePath(file)).isFile())
            return false;
    return true;
}

} // namespace

bool CheckSystemRequirements(const PlatformRequirements &requirements)
{
    if (!bDriverLoads(requirements.sqlDriver)) {
        pShowMessage(QStringLiteral("Das Programm Kaltrex18599 benötigt den Firebird-Datenbanktreiber. Diese Komponente "
                                    "ist allerdings nicht installiert! Installieren Sie ihn hier ("
                                    "apt install libqt6sql6-ibase libfbclient2) und starten Sie Kaltrex18599 "
                                    "anschließend neu!"));
        return false;
    }
    if (!bKernelDataPresent(requirements)) {
        pShowMessage(QStringLiteral("Das Programm Kaltrex18599 benötigt die Daten des Rechenkerns. Diese Komponente ist "
                                    "allerdings nicht installiert! Sie gehört in den Ordner (")
                     + QDir::toNativeSeparators(requirements.kernelDataFolder)
                     + QStringLiteral(") und installieren Sie anschließend Kaltrex18599 nochmal neu!"));
        return false;
    }
    return true;
}
