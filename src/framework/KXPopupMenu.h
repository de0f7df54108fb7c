#pragma once

#include <QList>
#include <QString>

#include <functional>


// A context menu as data. A model object fills it (pFillPopupMenu); the navigation page turns it into a QMenu
// and calls an item's handler when the user picks it. A separator is an item with the caption "-" and no
// handler. Item names are kept as given; the page may look items up by name.
struct KXPopupMenuItem
{
    QString name;
    QString caption;
    QString hint;
    qint32 tag = 0;
    std::function<void()> handler;

    bool bIsSeparator() const { return caption == QLatin1String("-"); }
};

class KXPopupMenu
{
public:
    void clear() { m_items.clear(); }
    KXPopupMenuItem &append(KXPopupMenuItem item)
    {
        m_items.append(std::move(item));
        return m_items.last();
    }

    const QList<KXPopupMenuItem> &items() const { return m_items; }
    qsizetype count() const { return m_items.size(); }
    bool isEmpty() const { return m_items.isEmpty(); }
    QStringList names() const
    {
        QStringList result;
        for (const KXPopupMenuItem &item : m_items)
            result.append(item.name);
        return result;
    }
    const KXPopupMenuItem *find(const QString &name) const
    {
        for (const KXPopupMenuItem &item : m_items)
            if (item.name == name)
                return &item;
        return nullptr;
    }
    // Runs the named item's handler, as a click on it would; false when there is no such item or handler.
    bool trigger(const QString &name) const
    {
        const KXPopupMenuItem *item = find(name);
        if (!item || !item->handler)
            return false;
        item->handler();
        return true;
    }

private:
    QList<KXPopupMenuItem> m_items;
};
