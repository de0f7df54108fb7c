#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

Q_LOGGING_CATEGORY(lcQtTranslations, "kx.platform.translations")

bool QtTranslations::bInstallGerman(QCoreApplication &application)
{
    // "qt_de" gathers the German texts of every Qt module the program uses.
    auto *translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qt"), QStringLiteral("_"), folder)) {
        qCWarning(lcQtTranslations) << "Qt's German translation is not installed in" << folder
                                    << "- Qt's own dialogs stay English";
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
