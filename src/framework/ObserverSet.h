#pragma once

#include <QHash>
#include <QList>
#include <QPointer>

#include <vector>

class TKXObject;

// The objects an object tells about its changes (or those it listens to), in the order they came. Adding,
// finding and removing cost the same however many there are: the language object is watched by every
// enumeration and page adapter of a project, and a parent by each of its children, so a list searched from
// the front made opening a project of many variants take the square of its size.
//
// Entries are guarded: an object freed without leaving the set reads as absent, and an object made later
// at the same address is a stranger to the set.
class ObserverSet
{
public:
    bool contains(const TKXObject *object) const { return slotOf(object) >= 0; }
    // False when the object is there already.
    bool add(TKXObject *object);
    // False when the object was not there.
    bool remove(const TKXObject *object);
    // The object's place among the live entries, -1 when absent (counts the entries before it).
    int indexOf(const TKXObject *object) const;
    // The live entries in order.
    QList<TKXObject *> objects() const;
    // The live entries as guarded pointers, for a walk during which entries may come and go.
    QList<QPointer<TKXObject>> snapshot() const;
    int count() const;
    void clear();

private:
    qsizetype slotOf(const TKXObject *object) const;
    void compact();

    // Removed entries leave a hole (a null pointer) until the holes are as many as the live entries.
    std::vector<QPointer<TKXObject>> m_entries;
    QHash<const TKXObject *, qsizetype> m_slots;
    qsizetype m_holes = 0;
};
