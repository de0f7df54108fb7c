#pragma once

#include "TQDObjectResults.h"

#include <QHash>
#include <QStringList>

// Result trees as text, so a test states a whole tree of display groups in one line: a group is its name
// followed by its entries in brackets, a result the accessor path by which its holder publishes it.

// The accessor path of every result and part below the holder ("oQPMax.oHeating"), after the prefix.
inline void addEntryLabels(QHash<const QObject *, QString> &labels, const TQDObjectResults *holder,
                           const QString &prefix)
{
    for (const auto &[property, entry] : holder->entries()) {
        const QString path = prefix + QString::fromLatin1(property);
        labels.insert(entry, path);
        if (auto *part = qobject_cast<const TQDObjectResults *>(entry))
            addEntryLabels(labels, part, path + QLatin1Char('.'));
    }
}

inline QString dumpGroup(const TKXDBObject *object, const QHash<const QObject *, QString> &labels)
{
    if (labels.contains(object))
        return labels.value(object);
    QStringList entries;
    for (const TKXDBObject *child : object->children())
        entries.append(dumpGroup(child, labels));
    return object->property("aName").toString() + QLatin1Char('(') + entries.join(QLatin1Char(' ')) + QLatin1Char(')');
}
