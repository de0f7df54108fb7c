#include "TQDProjectGeneral.h"

#include "ClassRegistry.h"
#include "EKXException.h"

const QString TQDProjectGeneral::kInvalidBuildNumber =
    QStringLiteral("Die Versionsangabe \"%1\" der Projektdatei enthält keine gültige Build-Nummer.");

TQDProjectGeneral::TQDProjectGeneral(QObject *owner) : TQDObject(owner) {}

void TQDProjectGeneral::pInit()
{
    TQDObject::pInit();
    SetAdapterClass(ClassRegistry::instance().adapterOf(metaObject()));
    SetiImageIndex(0);
}

void TQDProjectGeneral::SetaBuildVersion(const QString &value)
{
    if (bLoading() || bReading())
        m_readBuildVersion = value;
    m_aBuildVersion = value;
    pChanged();
}

void TQDProjectGeneral::SeteProjectType(const qint32 &value)
{
    m_eProjectType = value;
    pChanged();
}

void TQDProjectGeneral::SeteAssistentType(const qint32 &value)
{
    m_eAssistentType = value;
    pChanged();
}

void TQDProjectGeneral::SeteZoneCountType(const qint32 &value)
{
    m_eZoneCountType = value;
    pChanged();
}

void TQDProjectGeneral::pSetProgramVersion(const QString &version)
{
    m_programVersion = version;
    pChanged();
}

quint16 TQDProjectGeneral::iGetBuildNumber(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return 0;
    bool ok = false;
    const quint16 build = parts.at(3).trimmed().toUShort(&ok);
    // Not read as build 0: every upgrade step would run again on a recent project, turning its
    // orientations and multiplying its shares a second time.
    if (!ok)
        throw EKXException(kInvalidBuildNumber.arg(version), QStringLiteral("TQDProjectGeneral.iGetBuildNumber"));
    return build;
}

bool TQDProjectGeneral::bNeedsUpgrade() const
{
    if (m_aBuildVersion.isEmpty())
        return true;
    return iGetBuildNumber(m_aBuildVersion) < iGetBuildNumber(m_programVersion);
}

#include "moc_TQDProjectGeneral.cpp"
