#pragma once

#include "TKXLanguageObject.h"
#include "enums/TKXEnumObject.h"

#include <QList>

// The enumeration objects a model object owns: made and bound to the language once the language is set,
// found by class, freed with the owner. The owner stores the ordinals in its own published values; an
// enumeration object shows a value when asked (oShow) and gives the display text of an ordinal (strText).
class OwnedEnumerations
{
public:
    ~OwnedEnumerations() { pFree(); }

    // Makes the objects of the classes not made yet, each bound to the language; nothing without language.
    template <class... T> void pCreate(QObject *owner, TKXLanguageObject *language)
    {
        if (language)
            (pCreateOne<T>(owner, language), ...);
    }
    template <class T> T *oGet() const
    {
        for (TKXEnumObject *object : m_objects)
            if (auto *typed = qobject_cast<T *>(object); typed && object->metaObject() == &T::staticMetaObject)
                return typed;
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
    bool bCreated() const { return !m_objects.isEmpty(); }
    void pFree()
    {
        const auto objects = m_objects;
        m_objects.clear();
        for (TKXEnumObject *object : objects)
            kxFree(object);
    }

private:
    template <class T> void pCreateOne(QObject *owner, TKXLanguageObject *language)
    {
        if (oGet<T>())
            return;
        T *object = kxCreate<T>(owner);
        object->pSetLanguage(language);
        m_objects.append(object);
    }

    QList<TKXEnumObject *> m_objects;
};
