#pragma once

#include <QString>
#include <QStringList>

class TKXLanguageObject;
class TKXObject;

// The few calls that data objects and page adapters make on the language object, in one place, so that
// their headers need no more than a forward declaration of it. Every call accepts nil.
namespace LanguageLink {

// The language object as an observable framework object.
TKXObject *asObject(TKXLanguageObject *language);
// Fills the caption list (component name = caption) with the texts stored for the object's class.
void fillCaptions(TKXLanguageObject *language, QStringList &captions, TKXObject *object);
// The text of a named constant in the current language; empty when there is none.
QString strConstant(TKXLanguageObject *language, const QString &name);
// The same, or the given text (the program's first language) when there is none.
QString strConstantOr(TKXLanguageObject *language, const QString &name, const QString &fallback);

// Moves an observer from one language object to another; errors of either step are ignored.
void pRebind(TKXLanguageObject *from, TKXLanguageObject *to, TKXObject *observer);

} // namespace LanguageLink
