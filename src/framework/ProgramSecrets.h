#pragma once

#include <QString>

// The fixed passwords of the program's enciphered files. Each has a built-in default and may be replaced by a
// per-user setting, so that a site can use its own without a new build. This is the only place that knows
// them: callers ask by kind and never spell a password themselves.
namespace ProgramSecrets {

enum class Secret
{
    ProjectFiles,      // project files and stored project records
    LanguageDatabase,  // the language database
    ResultTemplates,   // the result-display templates
};

// The password in force: the per-user setting when it holds a usable value, otherwise the built-in default.
QString password(Secret secret);
// The built-in default, a GUID text of 36 characters.
QString defaultPassword(Secret secret);
// The key of the per-user setting (group "Secrets").
QString settingsKey(Secret secret);

} // namespace ProgramSecrets
