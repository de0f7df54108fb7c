#pragma once

#include "enums/KXEnumTextSource.h"
#include "TKXObject.h"

#include <QHash>

// A text source with texts set by the test, per language (0 and 1) and class.
class FakeEnumTexts : public TKXObject, public KXEnumTextSource
{
public:
    void set(int language, const QString &className, const KXEnumTextList &texts)
    {
        m_texts[language][className] = texts;
    }
    // Same list in both languages, the second language's texts prefixed with "EN ".
    void setBoth(const QString &className, const KXEnumTextList &texts)
    {
        set(0, className, texts);
        KXEnumTextList english = texts;
        for (KXEnumText &entry : english)
            entry.text = QStringLiteral("EN ") + entry.text;
        set(1, className, english);
    }
    void switchTo(int language)
    {
        m_language = language;
        pNotifyObservers(this, KXNotify::Changed);
    }
    KXEnumTexts oGetEnumValues(const QString &className) override
    {
        ++requests;
        return std::make_shared<KXEnumTextList>(m_texts[m_language].value(className));
    }
    TKXObject *oTextNotifier() override { return this; }

    int requests = 0;

private:
    int m_language = 0;
    QHash<QString, KXEnumTextList> m_texts[2];
};
