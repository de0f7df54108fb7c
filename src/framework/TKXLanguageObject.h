#pragma once

#include "TKXDBConnectionObject.h"
#include "enums/KXEnumTextSource.h"

#include <QHash>

// The framework side of the language object: the languages of the language database, the current one and
// the named constants in the current language. Every object that shows texts observes it; changing the
// language tells the object itself first (cached texts are dropped), reloads the constants and then tells
// every observer with code 0.
class TKXLanguageObject : public TKXDBConnectionObject, public KXEnumTextSource
{
    Q_OBJECT
public:
    // The interface is needed at once: set-up reads the languages through it.
    explicit TKXLanguageObject(TKXDBInterface *dbInterface, QObject *owner = nullptr);

    struct Language
    {
        QString ident;       // identifier: the element name of the language's texts elsewhere ("DEU")
        QString name;        // display name ("Deutsch")
        qint32 number = 0;   // the language's number (EnumValue)
    };

    // One line per language, identifier "=" display name, in database order.
    QStringList languageLines() const;
    const QList<Language> &languages() const { return m_languages; }
    int iGetLanguageCount() const { return int(m_languages.size()); }

    qint32 GetiLanguage() const { return m_iLanguage; }
    // Makes the language at that index of the list current (an index outside it leaves no language current:
    // empty identifier, no constants) and tells the object itself, then every observer.
    void SetiLanguage(qint32 index);
    // Identifier of the current language; empty when the index is outside the list.
    QString strGetLanguageName() const;

    // Text of a constant in the current language (names compared without regard to case); empty when absent.
    QString strGetConstant(const QString &name) const;
    // The constants of the current language as name "=" text, in database order.
    const QStringList &constants() const { return m_constantLines; }
    void pLoadConstants();

    // Fills the list with the captions (component name "=" text) stored for the object's class.
    virtual void pFillCaptions(QStringList &list, const QObject *object) = 0;

    // KXEnumTextSource: enumeration objects observe the language object itself.
    TKXObject *oTextNotifier() override { return this; }

    // One record per language element: EnumValue (a number), StringValue and Ident. A record without a
    // numeric EnumValue or without an Ident is skipped.
    void pLoadLanguages(const QList<NameValueList> &records);
    // The records of the "Languages" section arrive here when the object reads itself.
    void pLoadChildren(const QList<NameValueList> &records) override;

protected:
    void pInit() override;
    void pDone() override;
    // The language database is data of the program; the language object never writes or deletes it.
    void pDBWrite(bool rewrite) override;
    void pDBDelete() override;

private:
    QList<Language> m_languages;
    qint32 m_iLanguage = 0;
    QStringList m_constantLines;
    QHash<QString, QString> m_constants;   // key: lower-case name
};

class ClassRegistry;
// Registers the classes that the object factory creates by name: info lists, info texts, result captions.
void registerLanguageClasses(ClassRegistry &registry);
