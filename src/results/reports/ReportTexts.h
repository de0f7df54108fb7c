#pragma once

#include <QString>

class QObject;

// The texts data sets show of enumerations: what the grid shows, in the language of the object.
namespace ReportTexts {

// The display text of the enumeration object the property holds; empty without one.
QString strEnumText(const QObject *object, const char *property);
// The current ordinal of the enumeration object the property holds; -1 without one.
int iOrdinal(const QObject *object, const char *property);
// The display text of a plain enumeration property (an ordinal kept by the object itself).
QString strEnumValueText(const QObject *object, const char *property);
// The display text of an ordinal of the enumeration class, in the language of the object.
QString strEnumClassText(const QObject *owner, const char *className, int ordinal);
// A language constant of the object's language; empty without a language.
QString strConstant(const QObject *object, const QString &name);
// The published name of an object; empty without one.
QString strNameOf(const QObject *object);

} // namespace ReportTexts
