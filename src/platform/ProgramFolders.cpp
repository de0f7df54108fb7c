#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString strWithDelimiter(const QString &path)
{
    if (path.isEmpty() || path.endsWith(QLatin1Char('/')))
        return path;
    return path + QLatin1Char('/');
}

bool bForcePrivateFolder(const QString &path)
{
    QString folder = path;
    // A trailing separator would make the kernel follow a link even with O_NOFOLLOW.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    if (folder.isEmpty())
        return false;
    const QByteArray name = QFile::encodeName(folder);
    QDir().mkpath(QFileInfo(folder).absolutePath());
    // Made with its mode, so it is never reachable by others for a moment.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Opened without following a link, and the mode set on what was opened: a link planted in the folder's
    // place can neither have its target's mode changed nor pass as the folder.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        qWarning("%s is a symbolic link or no folder (%s); it is not used", name.constData(), strerror(errno));
        return false;
    }
    struct stat info = {};
    const bool own = ::fstat(fd, &info) == 0 && info.st_uid == ::getuid();
    const bool ok = own && ::fchmod(fd, 0700) == 0;
    ::close(fd);
    if (!own)
        qWarning("%s belongs to another user; it is not used", name.constData());
    return ok;
}

FolderRoots FolderRoots::fromSystem()
{
    auto location = [](QStandardPaths::StandardLocation kind) {
        return strWithDelimiter(QStandardPaths::writableLocation(kind));
    };
    FolderRoots roots;
    roots.program = strWithDelimiter(QCoreApplication::applicationDirPath());
    roots.userConfig = location(QStandardPaths::GenericConfigLocation);
    roots.userData = location(QStandardPaths::GenericDataLocation);
    roots.documents = location(QStandardPaths::DocumentsLocation);
    roots.cache = location(QStandardPaths::GenericCacheLocation);
    return roots;
}

ProgramFolders ProgramFolders::compute(const FolderRoots &roots)
{
    const QString app = QString::fromLatin1(KXFileNames::ApplicationName);
    // A folder the desktop cannot name falls back to the program folder, as it always has.
    ProgramFolders f;
    f.program = strWithDelimiter(roots.program);
    auto orProgram = [&f](const QString &root) { return root.isEmpty() ? f.program : strWithDelimiter(root); };
    f.user = orProgram(roots.userConfig) + app + QLatin1Char('/');
    f.common = orProgram(roots.userData);
    f.database = f.common + app + QLatin1String("/Datenbank/");
    f.dena = f.common + app + QLatin1String("/DENA/");
    // Not the shared temporary folder: a fixed file name there could be planted by another user.
    f.temp = roots.cache.isEmpty() ? f.program : strWithDelimiter(roots.cache) + app + QLatin1String("/Temp/");
    f.defaultProject = orProgram(roots.documents) + app + QLatin1String(" Projekte");
    f.example = f.defaultProject + QLatin1Char('/');
    return f;
}

QString ProgramFolders::mainSettingsFile() const { return user + QLatin1String(KXFileNames::MainSettings); }
QString ProgramFolders::dockSettingsFile() const { return user + QLatin1String(KXFileNames::DockSettings); }
QString ProgramFolders::serverConfigFile() const { return program + QLatin1String(KXFileNames::ServerConfig); }
QString ProgramFolders::tempProjectFile() const { return temp + QLatin1String(KXFileNames::TempProject); }
QString ProgramFolders::languageFile() const { return program + QLatin1String(KXFileNames::LanguageDatabase); }
QString ProgramFolders::updateScriptFile() const { return program + QLatin1String(KXFileNames::UpdateScripts); }
QString ProgramFolders::templateFolder() const { return program + QLatin1String("../Tree/"); }
QString ProgramFolders::kernelDataFolder() const { return program + QLatin1String("kernel/"); }

QString ProgramFolders::projectFolder(const QString &setting) const
{
    return setting.trimmed().isEmpty() ? defaultProject : setting;
}
