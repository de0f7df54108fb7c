#pragma once

#include <QByteArray>
#include <QMetaEnum>
#include <QString>

#include <type_traits>

class QObject;
class TKXEnumObject;

// The texts data sets show of enumerations: what the grid shows, in the language of the object.
namespace ReportTexts {

// The display text of the enumeration object the property holds; empty without one.
QString strEnumText(const QObject *object, const char *property);
// The current ordinal of the enumeration object the property holds; -1 without one.
int iOrdinal(const QObject *object, const char *property);
// The display text of a plain enumeration property (an ordinal kept by the object itself).
QString strEnumValueText(const QObject *object, const char *property);

// The same read through the object's own getter (strEnumText(zone, &TQDZone::GetoOperationMode)), where the
// data set holds the typed object: a renamed value then fails to compile instead of printing nothing.
// A nil object gives what a missing enumeration gives.
QString strEnumText(const TKXEnumObject *enumeration);
int iOrdinal(const TKXEnumObject *enumeration);
// The display text of an ordinal of a plain enumeration, as the object's language shows it: the value's
// identifier where the language has no text.
QString strEnumValueText(const QObject *owner, const QMetaEnum &enumeration, int ordinal);

template <class Object, class Owner, class Enum>
QString strEnumText(const Object *object, Enum *(Owner::*getter)() const)
{
    return strEnumText(object ? (object->*getter)() : nullptr);
}

template <class Object, class Owner, class Enum>
int iOrdinal(const Object *object, Enum *(Owner::*getter)() const)
{
    return iOrdinal(object ? (object->*getter)() : nullptr);
}

template <class Object, class Owner, class Enum>
    requires std::is_enum_v<Enum>
QString strEnumValueText(const Object *object, Enum (Owner::*getter)() const)
{
    return object ? strEnumValueText(object, QMetaEnum::fromType<Enum>(), int((object->*getter)())) : QString();
}
// The display text of an ordinal of the enumeration class, in the language of the object.
QString strEnumClassText(const QObject *owner, const char *className, int ordinal);
// A language constant of the object's language; empty without a language.
QString strConstant(const QObject *object, const QString &name);
// The published name of an object; empty without one.
QString strNameOf(const QObject *object);

} // namespace ReportTexts
