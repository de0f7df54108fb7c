#pragma once

#include <QList>
#include <QString>

#include <memory>

class TKXObject;

// One admissible value of an enumeration class: its display text in the current language and its ordinal.
struct KXEnumText
{
    QString text;
    qint32 ordinal = 0;
};

// The value list of one class in one language, in the order of the language database. Shared: the source
// caches one list per class and hands the same list to every enumeration object of that class; a list
// dropped from the cache after a language change lives on as long as an enumeration still holds it.
using KXEnumTextList = QList<KXEnumText>;
using KXEnumTexts = std::shared_ptr<const KXEnumTextList>;

// Where enumeration objects get their display texts: the language object, or anything else that knows the
// texts of a class in the current language.
class KXEnumTextSource
{
public:
    virtual ~KXEnumTextSource() = default;
    // The value list of the class in the current language; an empty list (never null) for an unknown class.
    virtual KXEnumTexts oGetEnumValues(const QString &className) = 0;
    // The object that enumerations observe: it notifies its observers after the current language changed.
    virtual TKXObject *oTextNotifier() = 0;
};
