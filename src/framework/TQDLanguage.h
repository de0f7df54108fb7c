#pragma once

#include "NamedList.h"
#include "TKXLanguageObject.h"

#include <array>
#include <memory>

class KXResultTranslations;

// The program's language object: beside languages and constants it gives the captions of every page by
// class, the display texts of every enumeration class and the translations of the result captions.
// Enumeration texts are cached per class and language; a change of language empties the cache, while the
// lists already handed out stay valid for the enumerations that still hold them.
class TQDLanguage : public TKXLanguageObject
{
    Q_OBJECT
public:
    explicit TQDLanguage(TKXDBInterface *dbInterface, QObject *owner = nullptr);
    ~TQDLanguage() override;

    // The captions stored below "GUI," + the object's class name, after those of its base classes. Captions
    // of the current language, stored below the class's element in an element named by the language's
    // identifier, replace those of the same component; the plain ones serve every language that has none of
    // its own. A class's captions replace its bases' for the same component.
    void pFillCaptions(QStringList &list, const QObject *object) override;
    void pGetCaptions(QStringList &list, const QObject *adapter) { pFillCaptions(list, adapter); }

    // The display texts of an enumeration class in the current language, in database order (class names
    // compared without regard to case). Read on the first request after a language change, then cached.
    KXEnumTexts oGetEnumValues(const QString &className) override;
    KXEnumTexts oGetEnumTexts(const QString &className) { return oGetEnumValues(className); }
    bool bIsEnumCached(const QString &className) const;

    // The translated entries of a result group; nullptr when the group is not listed.
    const KXResultTranslations *oGetResultTranslations(const QString &group) const;
    QStringList resultGroups() const;
    void pLoadResults();

    // One line per observer added ("Add: " + class name) or removed ("Del: " + class name), the oldest first;
    // the last kObserverLogLines changes only. The language object lives as long as the program and every
    // object of every project observes it: a log of them all grew with every project opened, and its lines,
    // strewn over the heap, kept the memory of closed projects from going back to the system.
    static constexpr int kObserverLogLines = 1000;
    QStringList observerLog() const;

    void OnNotify(TKXObject *sender, quint8 code) override;
    void OnObserverAdded(TKXObject *object) override;
    void OnObserverRemoved(TKXObject *object) override;

protected:
    void pInit() override;
    void pDone() override;

private:
    void pClearResults();
    void pLogObserver(bool added, const TKXObject *object);
    void pClearObserverLog();

    // A ring of the last changes: the class is kept by its meta-object, so that a line costs no allocation.
    struct ObserverChange
    {
        const QMetaObject *type = nullptr;
        bool added = false;
    };
    std::array<ObserverChange, kObserverLogLines> m_observerLog{};
    int m_observerLogNext = 0;   // where the next change goes
    int m_observerLogCount = 0;  // changes held, up to kObserverLogLines
    QHash<QString, KXEnumTexts> m_enumCache;   // key: lower-case class name
    NamedList<KXResultTranslations> m_resultGroups;
};
