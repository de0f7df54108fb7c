#include "StandardProfiles.h"

#include "KernelData.h"
#include "KernelError.h"
#include "NameValueCodec.h"

#include <QDir>

#include <stdexcept>

StandardProfiles::StandardProfiles() = default;
StandardProfiles::~StandardProfiles() = default;

std::unique_ptr<StandardProfileSource> StandardProfiles::pLoadFrom(const QString &dataFolder)
{
    auto profiles = std::make_unique<StandardProfiles>();
    if (!profiles->bLoad(dataFolder))
        throw std::runtime_error(profiles->strLastError().toStdString());
    return profiles;
}

bool StandardProfiles::bLoad(const QString &dataFolder)
{
    m_data.reset();
    m_lastError.clear();
    if (dataFolder.isEmpty()) {
        m_lastError = QStringLiteral("no data folder");
        return false;
    }
    auto data = std::make_unique<din18599::KernelData>();
    try {
        data->load(QDir(dataFolder).filesystemAbsolutePath());
    } catch (const std::exception &error) {
        m_lastError = QString::fromStdString(error.what());
        return false;
    }
    m_data = std::move(data);
    return true;
}

bool StandardProfiles::bLoaded() const
{
    return m_data && m_data->isLoaded();
}

QStringList StandardProfiles::keys() const
{
    QStringList result;
    if (!m_data)
        return result;
    for (const auto &entry : m_data->profiles())
        result.append(QString::fromStdString(entry.first));
    return result;
}

bool StandardProfiles::bContains(const QString &key) const
{
    return m_data && !key.isEmpty() && m_data->profile(key.toStdString()) != nullptr;
}

NameValueList StandardProfiles::values(const QString &key) const
{
    NameValueList lines;
    if (!m_data || key.isEmpty())
        return lines;
    const din18599::UsageProfile *profile = m_data->profile(key.toStdString());
    if (!profile)
        return lines;
    lines.appendNameValue(QStringLiteral("strObjectID"), QString::fromStdString(profile->id()));
    lines.appendNameValue(QStringLiteral("strName"), QString::fromStdString(profile->name()));
    for (const auto &[name, value] : profile->values()) {
        if (const double *number = std::get_if<double>(&value))
            lines.appendNameValue(QString::fromStdString(name), NameValueCodec::strFormatNumber(*number));
    }
    return lines;
}
