#pragma once

#include "TQDObjectResults.h"

#include <QList>
#include <QString>

#include <initializer_list>

// The display groups of a result tree: named holders without parent and without database interface whose
// child lists name results and further groups. A listed result keeps its owner and its parent; a group
// owns nothing but itself. The list frees every group it made, and must do so before the results the
// groups name are freed.
class ResultGroups
{
public:
    ResultGroups() = default;
    ResultGroups(const ResultGroups &) = delete;
    ResultGroups &operator=(const ResultGroups &) = delete;
    ~ResultGroups() { pFree(); }

    // A group of the class named `name` listing the entries in order (nil entries are left out).
    template <class T = TQDObjectResults>
    T *group(const QString &name, std::initializer_list<TKXBusinessObject *> entries)
    {
        T *made = kxCreate<T>();
        pFill(made, name, entries);
        return made;
    }
    // The same, appended to the top level of the tree.
    template <class T = TQDObjectResults>
    T *topGroup(const QString &name, std::initializer_list<TKXBusinessObject *> entries)
    {
        T *made = group<T>(name, entries);
        m_topLevel.append(made);
        return made;
    }

    // The groups of the top level, in order.
    const QList<TQDObjectResults *> &topLevel() const { return m_topLevel; }
    bool isEmpty() const { return m_all.isEmpty(); }
    // Frees every group made; the listed results stay.
    void pFree();

private:
    void pFill(TQDObjectResults *group, const QString &name, std::initializer_list<TKXBusinessObject *> entries);

    QList<TQDObjectResults *> m_topLevel;
    QList<TQDObjectResults *> m_all;
};
