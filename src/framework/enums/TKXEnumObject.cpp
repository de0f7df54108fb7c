#include "enums/TKXEnumObject.h"

#include "EKXException.h"

#include <QStringList>

TKXEnumObject::TKXEnumObject(QObject *owner) : TKXDBConnectionObject(owner)
{
}

TKXEnumObject::TKXEnumObject(QObject *owner, quint16 widthMask)
    : TKXDBConnectionObject(owner), m_widthMask(widthMask)
{
}

void TKXEnumObject::pInit()
{
    TKXDBConnectionObject::pInit();
    pSetDBPath(QStringLiteral("Enums,") + QString::fromLatin1(metaObject()->className()));
    SeteValue(iGetDefault());
}

void TKXEnumObject::pDone()
{
    leaveLanguage();
    TKXDBConnectionObject::pDone();
}

void TKXEnumObject::leaveLanguage()
{
    if (m_notifier)
        m_notifier->pRemoveObserver(this);
    m_notifier = nullptr;
    m_language = nullptr;
}

void TKXEnumObject::pSetLanguage(KXEnumTextSource *language)
{
    Q_ASSERT(language);
    if (!language)
        return;
    leaveLanguage();
    m_language = language;
    m_notifier = language->oTextNotifier();
    if (m_notifier)
        m_notifier->pAddObserver(this);
    pReloadValues();
}

KXEnumTextSource *TKXEnumObject::oGetLanguage() const
{
    // A source whose observed object is gone is gone itself: never call into it.
    return m_notifier ? m_language : nullptr;
}

void TKXEnumObject::pLoadValues()
{
    if (KXEnumTextSource *language = oGetLanguage())
        m_values = language->oGetEnumValues(QString::fromLatin1(metaObject()->className()));
}

void TKXEnumObject::pReloadValues()
{
    pLoadValues();
}

void TKXEnumObject::OnNotify(TKXObject *sender, quint8 code)
{
    TKXDBConnectionObject::OnNotify(sender, code);
    if (sender && sender == m_notifier.data())
        pLoadValues();
}

int TKXEnumObject::iGetCount() const
{
    return m_values ? int(m_values->size()) : 0;
}

int TKXEnumObject::iGetValue(const QString &aText) const
{
    if (aText.isEmpty())
        return 0;
    if (m_values)
        for (const KXEnumText &entry : *m_values)
            if (entry.text.compare(aText, Qt::CaseInsensitive) == 0)
                return entry.ordinal;
    throw EEnumNotFound(QStringLiteral("Wert nicht gefunden!"), this,
                        QStringLiteral("TKXEnumObject.iGetValue(Value: String)"));
}

int TKXEnumObject::iGetValueStrict(const QString &aText) const
{
    if (m_values)
        for (const KXEnumText &entry : *m_values)
            if (entry.text.compare(aText, Qt::CaseInsensitive) == 0)
                return entry.ordinal;
    throw EKXEnumValueNotFound(QStringLiteral("Rückgabewert nicht gefunden!"), this,
                               QStringLiteral("GetValue(") + aText + QLatin1Char(')'));
}

QString TKXEnumObject::strGetText(int iOrdinal) const
{
    if (!m_values)
        return {};
    const KXEnumTextList &list = *m_values;
    if (iOrdinal >= 0 && iOrdinal < list.size() && list[iOrdinal].ordinal == iOrdinal)
        return list[iOrdinal].text;
    for (const KXEnumText &entry : list)
        if (entry.ordinal == iOrdinal)
            return entry.text;
    return {};
}

QString TKXEnumObject::strGetTextLastMatch(int iOrdinal) const
{
    QString result;
    if (!m_values)
        return result;
    const qint32 wanted = qint32(quint16(iOrdinal) & m_widthMask);
    for (const KXEnumText &entry : *m_values)
        if (entry.ordinal == wanted)
            result = entry.text;
    return result;
}

QString TKXEnumObject::strGetTextFirstMatch(int iOrdinal) const
{
    if (!m_values)
        return {};
    const qint32 wanted = qint32(quint16(iOrdinal) & m_widthMask);
    for (const KXEnumText &entry : *m_values)
        if (entry.ordinal == wanted)
            return entry.text;
    return {};
}

QString TKXEnumObject::strGetTextByIndex(int iIndex) const
{
    if (!m_values || iIndex < 0 || iIndex >= m_values->size())
        return {};
    return m_values->at(iIndex).text;
}

void TKXEnumObject::pGetTexts(QStringList &list) const
{
    list.clear();
    if (!m_values)
        return;
    list.reserve(m_values->size());
    for (const KXEnumText &entry : *m_values)
        list.append(entry.text);
}

void TKXEnumObject::SetaValue(const QString &)
{
}

QString TKXEnumObject::GetaValue() const
{
    return {};
}

#include "moc_TKXEnumObject.cpp"
