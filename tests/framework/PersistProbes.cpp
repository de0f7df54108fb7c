#include "PersistProbes.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>

namespace {

bool trySetGerman()
{
    for (const char *name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        if (std::setlocale(LC_ALL, name))
            return true;
    return false;
}

// Machines without a generated German locale get one compiled into the temp folder, once for all test
// processes (compiled aside and renamed into place, so parallel runs never see half a locale).
bool prepareGerman()
{
    if (trySetGerman())
        return true;
    const QString base = QDir::temp().filePath("kx-test-locales");
    const QString target = QDir(base).filePath("de_DE.UTF-8");
    if (!QFileInfo::exists(target)) {
        QDir().mkpath(base);
        QTemporaryDir work(QDir(base).filePath("build-XXXXXX"));
        if (!work.isValid())
            return false;
        const QString made = QDir(work.path()).filePath("de_DE.UTF-8");
        QProcess::execute("localedef", {"-i", "de_DE", "-f", "UTF-8", made});
        QDir().rename(made, target);
    }
    qputenv("LOCPATH", base.toLocal8Bit());
    return trySetGerman();
}

} // namespace

bool LocaleScope::germanCLocaleAvailable()
{
    static const bool available = [] {
        const bool ok = prepareGerman();
        std::setlocale(LC_ALL, "C");
        return ok;
    }();
    return available;
}

LocaleScope::LocaleScope(Kind kind)
{
    if (kind == German) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        if (germanCLocaleAvailable())
            trySetGerman();
    } else {
        QLocale::setDefault(QLocale::c());
        std::setlocale(LC_ALL, "C");
    }
}

LocaleScope::~LocaleScope()
{
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
}
