#include "LanguageLink.h"

#include "TKXObject.h"

#if __has_include("TKXLanguageObject.h")
#include "TKXLanguageObject.h"
#define KX_HAVE_LANGUAGE 1
#endif

namespace LanguageLink {

#ifndef KX_HAVE_LANGUAGE
TKXObject *asObject(TKXLanguageObject *) { return nullptr; }
void fillCaptions(TKXLanguageObject *, QStringList &, TKXObject *) {}
QString strConstant(TKXLanguageObject *, const QString &) { return {}; }
#else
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
#endif

void pRebind(TKXLanguageObject *from, TKXLanguageObject *to, TKXObject *observer)
{
    if (from == to || !observer)
        return;
    try {
        if (TKXObject *old = asObject(from))
            old->pRemoveObserver(observer);
    } catch (...) {
    }
    try {
        if (TKXObject *now = asObject(to))
            now->pAddObserver(observer);
    } catch (...) {
    }
}

} // namespace LanguageLink
