#pragma once

#include "enums/TKXEnumObject.h"

#include <QList>
#include <QPointer>

// The enumeration objects a model object owns, each bound to the language and showing the ordinal of one of
// the owner's properties (the input pages take their choice lists and texts from them). Made when the
// language is set, freed with the owner.
class OwnedEnumerations
{
public:
    // Makes the object once and binds it (again) to the language.
    template <class T> T *add(QObject *owner, const char *property, KXEnumTextSource *language)
    {
        T *object = nullptr;
        for (const Entry &entry : std::as_const(m_entries))
            if (qstrcmp(entry.property, property) == 0 && entry.object && entry.object->metaObject() == &T::staticMetaObject)
                object = static_cast<T *>(entry.object.data());
        if (!object) {
            object = kxCreate<T>(owner);
            m_entries.append({object, property});
        }
        if (language)
            object->pSetLanguage(language);
        return object;
    }

    // The object of the class made for the property, showing the owner's current ordinal; nil before the
    // language is set.
    template <class T> T *get(const QObject *owner, const char *property) const
    {
        return static_cast<T *>(find(owner, &T::staticMetaObject, property));
    }
    TKXEnumObject *find(const QObject *owner, const QMetaObject *meta, const char *property) const
    {
        for (const Entry &entry : m_entries)
            if (qstrcmp(entry.property, property) == 0 && entry.object && (!meta || entry.object->metaObject() == meta)) {
                entry.object->SeteValue(owner->property(property).toInt());
                return entry.object;
            }
        return nullptr;
    }
    int count() const { return int(m_entries.size()); }

    void pFree()
    {
        for (const Entry &entry : std::as_const(m_entries))
            if (entry.object)
                kxFree(entry.object.data());
        m_entries.clear();
    }

private:
    struct Entry
    {
        QPointer<TKXEnumObject> object;
        const char *property;
    };
    QList<Entry> m_entries;
};
