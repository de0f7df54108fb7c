#include "NameValueList.h"

NameValueList::NameValueList(std::initializer_list<QString> texts)
{
    for (const QString &text : texts)
        append(text);
}

void NameValueList::append(const QString &text)
{
    m_lines.append(Line{text, nullptr, std::nullopt});
}

void NameValueList::appendNameValue(const QString &name, const QString &value)
{
    append(name + QLatin1Char('=') + value);
}

void NameValueList::appendList(const QString &name, const NameValueList &list)
{
    m_lines.append(Line{name, std::make_shared<NameValueList>(list), std::nullopt});
}

void NameValueList::appendStream(const QString &name, const QByteArray &bytes)
{
    m_lines.append(Line{name, nullptr, bytes});
}

QString NameValueList::strNameOf(const QString &text)
{
    const qsizetype pos = text.indexOf(QLatin1Char('='));
    return pos < 0 ? text : text.left(pos);
}

QString NameValueList::strValueOf(const QString &text)
{
    const qsizetype pos = text.indexOf(QLatin1Char('='));
    return pos < 0 ? QString() : text.mid(pos + 1);
}

int NameValueList::indexOfName(const QString &name) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &text = m_lines.at(i).text;
        const qsizetype pos = text.indexOf(QLatin1Char('='));
        if (pos >= 0 && QStringView(text).left(pos).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString NameValueList::value(const QString &name) const
{
    const int index = indexOfName(name);
    return index < 0 ? QString() : valueFromIndex(index);
}

int NameValueList::indexOf(const QString &text) const
{
    for (int i = 0; i < m_lines.size(); ++i)
        if (m_lines.at(i).text.compare(text, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList NameValueList::texts() const
{
    QStringList result;
    result.reserve(m_lines.size());
    for (const Line &line : m_lines)
        result.append(line.text);
    return result;
}
