#include "LanguageLink.h"

#include "EKXException.h"

#include "TKXLanguageObject.h"

namespace LanguageLink {

TKXObject *asObject(TKXLanguageObject *language)
{
    return language;
}

void fillCaptions(TKXLanguageObject *language, QStringList &captions, TKXObject *object)
{
    if (language)
        language->pFillCaptions(captions, object);
}

QString strConstant(TKXLanguageObject *language, const QString &name)
{
    return language ? language->strGetConstant(name) : QString();
}

QString strConstantOr(TKXLanguageObject *language, const QString &name, const QString &fallback)
{
    const QString text = strConstant(language, name);
    return text.isEmpty() ? fallback : text;
}

void pRebind(TKXLanguageObject *from, TKXLanguageObject *to, TKXObject *observer)
{
    if (from == to || !observer)
        return;
    try {
        if (from)
            from->pRemoveObserver(observer);
    } catch (...) {
        logSwallowedError("LanguageLink::pRebind");
    }
    try {
        if (to)
            to->pAddObserver(observer);
    } catch (...) {
        logSwallowedError("LanguageLink::pRebind");
    }
}

} // namespace LanguageLink
