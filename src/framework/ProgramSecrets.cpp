#include "ProgramSecrets.h"

#include <QSettings>

namespace ProgramSecrets {

namespace {
struct SecretEntry
{
    const char *key;
    const char *fallback;
};

constexpr SecretEntry kSecrets[] = {
    {"Secrets/ProjectFiles", "0D01B726-DCFB-442B-811A-25476B494C80"},
    {"Secrets/LanguageDatabase", "BB229B10-888F-466F-A55B-5A4E70DA8686"},
    {"Secrets/ResultTemplates", "5861F16A-3E2F-4D37-9166-6012A365638D"},
};

// The key derivation refuses longer passwords; a setting it would refuse falls back to the default rather
// than making every file of that kind unreadable.
constexpr int kMaxPasswordLength = 128;

const SecretEntry &entry(Secret secret)
{
    return kSecrets[static_cast<int>(secret)];
}
} // namespace

QString password(Secret secret)
{
    const QSettings settings;
    const QString value = settings.value(settingsKey(secret)).toString();
    if (value.isEmpty() || value.size() > kMaxPasswordLength)
        return defaultPassword(secret);
    return value;
}

QString defaultPassword(Secret secret)
{
    return QString::fromLatin1(entry(secret).fallback);
}

QString settingsKey(Secret secret)
{
    return QString::fromLatin1(entry(secret).key);
}

} // namespace ProgramSecrets
