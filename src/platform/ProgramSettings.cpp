#include "ProgramSettings.h"

#include "IniFile.h"
#include "ProgramFolders.h"

#include <QFileInfo>

using namespace KXSettings;

QStringList recentFiles(const IniFile &ini)
{
    QStringList files;
    for (const QString &value : ini.sectionValues(QLatin1String(LastFiles))) {
        if (value.isEmpty() || !QFileInfo(value).isFile() || files.contains(value))
            continue;
        files.append(value);
        if (files.size() == MaxRecentFiles)
            break;
    }
    return files;
}

void pWriteRecentFiles(IniFile &ini, const QStringList &files)
{
    ini.pEraseSection(QLatin1String(LastFiles));
    for (int i = 0; i < files.size() && i < MaxRecentFiles; ++i)
        ini.pWriteString(QLatin1String(LastFiles), QStringLiteral("File%1").arg(i), files.at(i));
}

DockLayout DockLayout::read(const IniFile &ini)
{
    const QString s = QLatin1String(DockPanels);
    DockLayout d;
    d.navigation = ini.iReadInteger(s, QStringLiteral("Navigation"), d.navigation);
    d.right = ini.iReadInteger(s, QStringLiteral("Right"), d.right);
    d.bottomVisible = ini.bReadBool(s, QStringLiteral("BottomVisible"), d.bottomVisible);
    d.rightVisible = ini.bReadBool(s, QStringLiteral("RightVisible"), d.rightVisible);
    if (d.bottomVisible)
        d.bottom = ini.iReadInteger(s, QStringLiteral("Bottom"), d.bottom);
    d.activePageRight = ini.iReadInteger(s, QStringLiteral("ActivePageRight"), d.activePageRight);
    d.activePageBottom = ini.iReadInteger(s, QStringLiteral("ActivePageBottom"), d.activePageBottom);
    return d;
}

void DockLayout::pWrite(IniFile &ini) const
{
    if (ini.bSectionExists(QLatin1String(Forms)))
        ini.pClear();
    const QString s = QLatin1String(DockPanels);
    ini.pWriteInteger(s, QStringLiteral("Navigation"), navigation);
    ini.pWriteInteger(s, QStringLiteral("Right"), right);
    ini.pWriteInteger(s, QStringLiteral("Bottom"), bottom);
    ini.pWriteBool(s, QStringLiteral("BottomVisible"), bottomVisible);
    ini.pWriteBool(s, QStringLiteral("RightVisible"), rightVisible);
    ini.pWriteInteger(s, QStringLiteral("ActivePageRight"), activePageRight);
    ini.pWriteInteger(s, QStringLiteral("ActivePageBottom"), activePageBottom);
}

QString strGetMasterDBPath(const QString &serverConfigFile, const QString &databaseFolder)
{
    if (QFileInfo::exists(serverConfigFile)) {
        const QString server = IniFile(serverConfigFile).strReadString(QLatin1String(Server), QLatin1String(Servername)).trimmed();
        if (!server.isEmpty())
            return server + QLatin1String(KXFileNames::MasterDatabaseAlias);
    }
    return strWithDelimiter(databaseFolder) + QLatin1String(KXFileNames::MasterDatabase);
}
