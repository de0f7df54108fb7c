#include "TQDKernelClimaticZones.h"

#include "TKXDBInterface.h"

TQDKernelClimaticZones::TQDKernelClimaticZones(QObject *owner) : TKXDBConnectionObject(owner) {}

void TQDKernelClimaticZones::pLoadFrom(TKXDBInterface *masterData)
{
    if (!masterData)
        return;
    SetoDBInterface(masterData);
    masterData->pReadObject(this);
}

void TQDKernelClimaticZones::pLoadChildren(const QList<NameValueList> &records)
{
    m_zones.clear();
    TKXDBConnectionObject::pLoadChildren(records);
}

void TQDKernelClimaticZones::pAddChildFromList(const NameValueList &lines)
{
    m_zones.append(lines.value(QStringLiteral("AZONE_ID")) + QLatin1Char('=') + lines.value(QStringLiteral("ANAME")));
}

QString TQDKernelClimaticZones::strGetZoneID(const QString &name) const
{
    for (auto line = m_zones.crbegin(); line != m_zones.crend(); ++line) {
        const qsizetype equals = line->indexOf(QLatin1Char('='));
        if (line->mid(equals + 1) == name)
            return line->left(equals);
    }
    return QString();
}

QString TQDKernelClimaticZones::strGetZoneName(const QString &id) const
{
    for (const QString &line : m_zones) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals >= 0 && line.left(equals) == id)
            return line.mid(equals + 1);
    }
    return QString();
}

TQDKernelClimaticZone::TQDKernelClimaticZone(QObject *owner) : TKXBusinessObject(owner) {}

void TQDKernelClimaticZone::pInit()
{
    TKXBusinessObject::pInit();
    SetAdapterClass(QStringLiteral("TBAProje21ClimaticZone"));
}

void TQDKernelClimaticZone::pLoadFrom(TKXDBInterface *masterData)
{
    if (!masterData || m_zoneID.isEmpty())
        return;
    SetoDBInterface(masterData);
    masterData->pReadObject(this);
}

void TQDKernelClimaticZone::pLoadFromStrings(const NameValueList &lines)
{
    if (m_zoneID.isEmpty())
        return;
    for (const NameValueList::Line &line : lines.lines())
        if (line.list)
            m_lists.insert(line.text, *line.list);
}

QList<NameValueList> TQDKernelClimaticZone::rowsOf(const QString &listName) const
{
    QList<NameValueList> rows;
    const NameValueList list = m_lists.value(listName);
    for (const NameValueList::Line &line : list.lines())
        if (line.list)
            rows.append(*line.list);
    return rows;
}

#include "moc_TQDKernelClimaticZones.cpp"
