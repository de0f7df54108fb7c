#pragma once

class QCoreApplication;

namespace QtTranslations {

// Makes Qt's own texts (file, print and colour dialogs, standard buttons, context menus) speak German like
// the rest of the program: installs Qt's German translation from the system's Qt translations folder. False,
// with a warning in the log, when that translation is not installed; the texts then stay English.
bool bInstallGerman(QCoreApplication &application);

} // namespace QtTranslations
