#pragma once

#include "EKXException.h"
#include "TKXLanguageObject.h"
#include "enums/TKXEnumObject.h"

#include <QList>
#include <QPointer>

// The enumeration objects a model object owns, each bound to the language, freed with the owner. An object
// is kept either by its class alone (pCreate/oGet: the owner asks it for the text of an ordinal) or for one
// of the owner's properties (add/get: it shows that property's ordinal; the input pages take their choice
// lists and texts from it).
class OwnedEnumerations
{
public:
    ~OwnedEnumerations() { pFree(); }

    // By class: makes the objects of the classes not made yet, each bound to the language; nothing without
    // language.
    template <class... T> void pCreate(QObject *owner, KXEnumTextSource *language)
    {
        if (language)
            (pCreateOne<T>(owner, language), ...);
    }
    template <class T> T *oGet() const
    {
        for (const Entry &entry : m_entries)
            if (entry.object && entry.object->metaObject() == &T::staticMetaObject)
                return static_cast<T *>(entry.object.data());
        return nullptr;
    }
    // The enumeration object of the class, showing the ordinal; nil before the language is set.
    template <class T> T *oShow(int ordinal) const
    {
        T *object = oGet<T>();
        if (object)
            object->SeteValue(ordinal);
        return object;
    }
    template <class T> QString strText(int ordinal) const
    {
        T *object = oGet<T>();
        return object ? object->strGetText(ordinal) : QString();
    }
    bool bCreated() const { return !m_entries.isEmpty(); }
    bool isEmpty() const { return m_entries.isEmpty(); }

    // By class, one object per call: makes an object of the class, bound to the language.
    template <class T> T *add(QObject *owner, KXEnumTextSource *language)
    {
        T *object = kxCreate<T>(owner);
        object->pSetLanguage(language);
        m_entries.append({object, nullptr});
        return object;
    }
    // The first object of the class (or a subclass) showing the ordinal; nil before the language binding.
    template <class T> T *show(int ordinal) const
    {
        for (const Entry &entry : m_entries)
            if (auto *typed = qobject_cast<T *>(entry.object.data())) {
                typed->SeteValue(ordinal);
                return typed;
            }
        return nullptr;
    }
    // The class's display text of the ordinal (its own look-up where it has one); empty without the object.
    template <class T> QString text(int ordinal) const
    {
        T *object = show<T>(ordinal);
        return object ? object->strGetText(ordinal) : QString();
    }

    // By property: makes the object once and binds it (again) to the language.
    template <class T> T *add(QObject *owner, const char *property, KXEnumTextSource *language)
    {
        T *object = static_cast<T *>(entryFor(&T::staticMetaObject, property));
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
        TKXEnumObject *object = entryFor(meta, property);
        if (object)
            object->SeteValue(owner->property(property).toInt());
        return object;
    }
    int count() const { return int(m_entries.size()); }

    // Frees every object. A failing clean-up of one must not keep the others or the owner alive.
    void pFree()
    {
        const auto entries = m_entries;
        m_entries.clear();
        for (const Entry &entry : entries) {
            if (!entry.object)
                continue;
            try {
                kxFree(entry.object.data());
            } catch (...) {
                logSwallowedError("OwnedEnumerations::pFree");
            }
        }
    }
    void free() { pFree(); }

private:
    struct Entry
    {
        QPointer<TKXEnumObject> object;
        const char *property = nullptr; // nil: kept by class
    };

    TKXEnumObject *entryFor(const QMetaObject *meta, const char *property) const
    {
        for (const Entry &entry : m_entries)
            if (entry.property && qstrcmp(entry.property, property) == 0 && entry.object &&
                (!meta || entry.object->metaObject() == meta))
                return entry.object.data();
        return nullptr;
    }
    template <class T> void pCreateOne(QObject *owner, KXEnumTextSource *language)
    {
        if (oGet<T>())
            return;
        T *object = kxCreate<T>(owner);
        object->pSetLanguage(language);
        m_entries.append({object, nullptr});
    }

    QList<Entry> m_entries;
};
