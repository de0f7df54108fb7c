#pragma once

#include <QString>
#include <QStringList>

class IniFile;

// Sections and keys of the program's settings files.
namespace KXSettings {
inline constexpr char Programm[] = "Programm";
inline constexpr char Projektpfad[] = "Projektpfad";
inline constexpr char Start[] = "Start";
inline constexpr char Display[] = "Display";
inline constexpr char Style[] = "Style";
inline constexpr char Main[] = "Main";
inline constexpr char LastFiles[] = "LastFiles";
inline constexpr char Language[] = "Language";
inline constexpr char LanguageID[] = "ID";
inline constexpr char DockPanels[] = "DockPanels";
inline constexpr char Forms[] = "Forms";
inline constexpr char Server[] = "Server";
inline constexpr char Servername[] = "Servername";
constexpr int MaxRecentFiles = 5;
// The certificate print program: the module counts as installed when the file names it.
inline constexpr char Dena[] = "DENA";
inline constexpr char DenaModule[] = "Druckmodul";
}

// The recent projects of [LastFiles]: every value that names an existing file, at most five.
QStringList recentFiles(const IniFile &ini);
// Rewrites [LastFiles] as File0, File1, ... from the list (at most five).
void pWriteRecentFiles(IniFile &ini, const QStringList &files);

// The "Dock.ini" layout of the docked tool areas.
struct DockLayout
{
    int navigation = 200;
    int right = 150;
    int bottom = 250;
    bool bottomVisible = true;
    bool rightVisible = true;
    int activePageRight = 0;
    int activePageBottom = 0;

    // Without the file the defaults stand. The bottom height is taken only when the bottom area is visible.
    static DockLayout read(const IniFile &ini);
    // Writes the seven keys; a file left over with a section "Forms" is emptied first.
    void pWrite(IniFile &ini) const;
};

// The master database: the local file in the database folder, or the server alias when "Config.ini"
// names a server.
QString strGetMasterDBPath(const QString &serverConfigFile, const QString &databaseFolder);
