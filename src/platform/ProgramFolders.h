#pragma once

#include <QString>

// The places the desktop gives us, each ending with a path delimiter; an empty one could not be found.
// Tests hand in folders of their own so that nothing touches the real user's files.
struct FolderRoots
{
    QString program;      // folder of the program file (read-only once installed)
    QString userConfig;   // the user's settings folder
    QString userData;     // the user's application data
    QString documents;    // the user's documents
    QString cache;        // the user's cache, home of the private temporary folder

    static FolderRoots fromSystem();
};

// The program's folders, computed once at start. Every folder text ends with a path delimiter except the
// default project folder, which the user may also name in the settings file.
struct ProgramFolders
{
    QString program;
    QString user;          // settings files, error reports
    QString common;        // application data root
    QString database;      // master database
    QString dena;          // dena export files
    QString temp;          // private to the user: holds the temporary project
    QString example;       // example projects: "Tutorial" and "Validierung"
    QString defaultProject;

    static ProgramFolders compute(const FolderRoots &roots);

    QString mainSettingsFile() const;   // "Kaltrex18599.ini"
    QString dockSettingsFile() const;   // "Dock.ini"
    QString serverConfigFile() const;   // "Config.ini" beside the program
    QString tempProjectFile() const;
    QString languageFile() const;
    QString updateScriptFile() const;
    QString templateFolder() const;
    QString kernelDataFolder() const;
    // The project folder a settings value names, or the default one when it is empty.
    QString projectFolder(const QString &setting) const;
};

namespace KXFileNames {
inline constexpr char ApplicationName[] = "Kaltrex18599";
inline constexpr char MainSettings[] = "Kaltrex18599.ini";
inline constexpr char DockSettings[] = "Dock.ini";
inline constexpr char ServerConfig[] = "Config.ini";
inline constexpr char TempProject[] = "TempProject.halvek18599";
inline constexpr char ProjectExtension[] = ".halvek18599";
inline constexpr char LanguageDatabase[] = "Kaltrex18599.lng";
inline constexpr char UpdateScripts[] = "sql-scripts.xml";
inline constexpr char MasterDatabase[] = "Halvek18599.FDB";
inline constexpr char MasterDatabaseAlias[] = ":Halvek18599DB";
}

// Appends the path delimiter when it is missing; an empty path stays empty.
QString strWithDelimiter(const QString &path);
// Creates the folder with its missing parents, readable only by the user (mode 0700); true when it is such a
// folder afterwards. A symbolic link in its place or a folder of another user is refused, never changed.
bool bForcePrivateFolder(const QString &path);
