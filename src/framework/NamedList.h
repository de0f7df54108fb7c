#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Items under names, in the order they were added: the one shape of the language object's result groups,
// a group's entries and a page's info texts. Owns nothing; the holder frees the items.
template <class T>
class NamedList
{
public:
    void append(const QString &name, T *item) { m_entries.append({name, item}); }
    void clear() { m_entries.clear(); }
    int count() const { return int(m_entries.size()); }
    const QString &name(int index) const { return m_entries.at(index).first; }
    T *item(int index) const { return m_entries.at(index).second; }
    const QList<QPair<QString, T *>> &entries() const { return m_entries; }

    // The first item of that name; nullptr when there is none.
    T *find(const QString &name, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        for (const auto &entry : m_entries) {
            if (entry.first.compare(name, cs) == 0)
                return entry.second;
        }
        return nullptr;
    }

    QStringList names() const
    {
        QStringList result;
        for (const auto &entry : m_entries)
            result.append(entry.first);
        return result;
    }

private:
    QList<QPair<QString, T *>> m_entries;
};
