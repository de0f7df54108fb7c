// GUIDs a saving draws afresh, made comparable: each one is replaced by its number in the order of appearance.
#pragma once

#include <QHash>
#include <QRegularExpression>
#include <QString>

inline QString numberedGuids(const QString &text)
{
    static const QRegularExpression guid(
        QStringLiteral("\\{[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}\\}"));
    QHash<QString, QString> numbers;
    QString result;
    qsizetype from = 0;
    for (auto match = guid.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        const QString key = found.captured().toUpper();
        if (!numbers.contains(key))
            numbers.insert(key, QStringLiteral("{GUID-%1}").arg(numbers.size() + 1));
        result += text.mid(from, found.capturedStart() - from) + numbers.value(key);
        from = found.capturedEnd();
    }
    return result + text.mid(from);
}
