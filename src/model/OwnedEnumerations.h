#pragma once

#include "EKXException.h"
#include "TKXObject.h"
#include "enums/TKXEnumObject.h"

#include <QList>

// The enumeration objects a model object owns to show its ordinals as texts. The ordinals themselves are
// the owner's published values; an object only mirrors its ordinal when asked for. The objects are made
// and bound to the language on the owner's first language binding and freed with the owner.
class OwnedEnumerations
{
public:
    bool isEmpty() const { return m_objects.isEmpty(); }

    // Makes an object of the class, bound to the language.
    template <class T> void add(QObject *owner, KXEnumTextSource *language)
    {
        T *object = kxCreate<T>(owner);
        object->pSetLanguage(language);
        m_objects.append(object);
    }
    // The object of the class showing the ordinal; nil before the first language binding.
    template <class T> T *show(int ordinal) const
    {
        for (TKXEnumObject *object : m_objects)
            if (auto *typed = qobject_cast<T *>(object)) {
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
    // Frees every object. A failing clean-up of one must not keep the others or the owner alive.
    void free()
    {
        for (TKXEnumObject *object : std::as_const(m_objects)) {
            try {
                kxFree(object);
            } catch (...) {
                logSwallowedError("OwnedEnumerations::free");
            }
        }
        m_objects.clear();
    }

private:
    QList<TKXEnumObject *> m_objects;
};
