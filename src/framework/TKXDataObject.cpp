#include "TKXDataObject.h"

#include "LanguageLink.h"

TKXDataObject::TKXDataObject(QObject *owner) : TKXDBConnectionObject(owner)
{
}

void TKXDataObject::pDone()
{
    // The language object outlives every model object: leave its list even when freed without detaching.
    LanguageLink::pRebind(m_language, nullptr, this);
    m_language = nullptr;
    TKXDBConnectionObject::pDone();
}

void TKXDataObject::pSetLanguage(TKXLanguageObject *language)
{
    if (language == m_language)
        return;
    LanguageLink::pRebind(m_language, language, this);
    m_language = language;
    captions().clear();
    LanguageLink::fillCaptions(language, captions(), this);
    if (!captions().isEmpty())
        pTranslate();
    OnLanguageSet();
}

void TKXDataObject::SetbCreating(bool value)
{
    // The object counts as creating until its pAfterCreate is through: the sub-objects it makes there are
    // part of its creation, neither saved one by one nor announced. Only the step from creating to
    // complete runs the hook, so sub-objects are made once.
    if (m_creating && !value)
        pAfterCreate();
    m_creating = value;
}

TKXTransObject::TKXTransObject(QObject *owner) : TKXDataObject(owner)
{
}

#include "moc_TKXDataObject.cpp"
