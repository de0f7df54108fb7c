#pragma once

#include "TKXDBConnectionObject.h"
#include "enums/KXEnumTextSource.h"

#include <QMetaEnum>

#include <QStringList>

// Base of every enumeration class: one current value (an ordinal) of a closed choice, and the value list of
// the class in the current language to show the choice and to turn a chosen text back into an ordinal.
// The texts come from a text source (the language object) under the node "Enums," + class name, which is
// also the enumeration's database path; the enumeration keeps only a reference to the shared list. It is
// created on a database interface like any persistent object but reads and writes nothing of its own: its
// ordinal is stored by the domain object that owns it.
class TKXEnumObject : public TKXDBConnectionObject
{
    Q_OBJECT
    Q_PROPERTY(QString aValue READ GetaValue)
public:
    Q_INVOKABLE explicit TKXEnumObject(QObject *owner = nullptr);

    // Binds to a text source (which must not be null) and loads the texts.
    void pSetLanguage(KXEnumTextSource *language);
    KXEnumTextSource *oGetLanguage() const;
    virtual void pLoadValues();
    virtual void pReloadValues();
    void OnNotify(TKXObject *sender, quint8 code) override;
    void pTranslate() override {}
    void pAddChildFromList(const NameValueList &) override {}

    // Ordinal of a display text, without regard to case; 0 for an empty text. Raises EEnumNotFound for a
    // text the list does not hold.
    int iGetValue(const QString &aText) const;
    // Text of an ordinal: the entry at the index equal to the ordinal when it carries that ordinal, else the
    // first entry that does; empty when none does.
    QString strGetText(int iOrdinal) const;
    QString strGetTextByIndex(int iIndex) const;
    // Replaces the list's lines by the display texts in list order (empty when no texts are loaded).
    void pGetTexts(QStringList &list) const;
    void pAssignTexts(QStringList &list) const { pGetTexts(list); }
    int iGetCount() const;
    const KXEnumTextList *oGetValueList() const { return m_values.get(); }

    virtual void SetaValue(const QString &aText);
    virtual QString GetaValue() const;

    // The current value. Classes keep 8 bits, one keeps 16: storing keeps only the low bits of the width.
    quint16 GeteValue() const { return m_eValue; }
    void SeteValue(int iOrdinal) { m_eValue = quint16(iOrdinal) & m_widthMask; }
    // The identifiers and ordinals of the class as a Qt enumeration (what files store); invalid in the base.
    virtual QMetaEnum metaEnum() const { return {}; }
    // The ordinal set up by pInit.
    virtual quint16 iGetDefault() const { return 0; }

protected:
    // widthMask: 0xFF for the usual 8-bit ordinal, 0xFFFF for a 16-bit one.
    TKXEnumObject(QObject *owner, quint16 widthMask);
    void pInit() override;
    void pDone() override;
    // An enumeration reads nothing of its own: its ordinal lives in its owner.
    void pDBRead() override {}

    // The lookups of the classes that replace the base's: the last or the first entry that carries the
    // ordinal, compared at the width of the current value.
    QString strGetTextLastMatch(int iOrdinal) const;
    QString strGetTextFirstMatch(int iOrdinal) const;
    // Replaces the value list (classes that bring texts of their own when the source has none).
    void pSetValueList(KXEnumTexts values) { m_values = std::move(values); }
    // The strict text lookup: EKXEnumValueNotFound for a text no entry carries, an empty one included.
    int iGetValueStrict(const QString &aText) const;

private:
    void leaveLanguage();

    KXEnumTextSource *m_language = nullptr;
    QPointer<TKXObject> m_notifier;   // the source's observed object; null once the source is gone
    KXEnumTexts m_values;
    quint16 m_widthMask = 0xFF;
    quint16 m_eValue = 0;
};

// Registers every enumeration class (generated with the classes).
class ClassRegistry;
void registerEnumClasses(ClassRegistry &registry);
