#include "IniFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// A value or key must stay on its line: a line break in it would add lines of its own to the file.
QString strOneLine(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The value as the file holds it behind its key. Reading trims blanks and takes one pair of quotes off, so
// a value that would lose either is written in quotes. So is one whose line would otherwise read as a
// section header: the key "[x" with the value "b]" would make "[x=b]", and every line after it would land
// in that section. Every value reads back as it was written, however often the file is rewritten.
QString strStored(const QString &key, const QString &value)
{
    const bool quoted = value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"'));
    const bool header = key.startsWith(QLatin1Char('[')) && value.endsWith(QLatin1Char(']'));
    if (quoted || header || value != value.trimmed())
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

// The characters of Windows-1252 in 0x80..0x9F; 0 where the code page has none.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

} // namespace

QByteArray IniFile::encodeWindows1252(const QString &text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            bytes.append(char(u));
            continue;
        }
        char mapped = '?';
        for (int i = 0; i < 32; ++i)
            if (kWindows1252High[i] == u && u != 0)
                mapped = char(0x80 + i);
        bytes.append(mapped);
    }
    return bytes;
}

QString IniFile::decodeWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        const char16_t high = b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : 0;
        text.append(QChar(high ? high : (b >= 0x80 && b < 0xA0 ? char16_t(0xFFFD) : char16_t(b))));
    }
    return text;
}

IniFile::IniFile(const QString &fileName, Format format) : m_fileName(fileName), m_format(format)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    if (format == Format::Windows1252) {
        pParse(decodeWindows1252(bytes));
        return;
    }
    // Files brought over from older installations are in the Windows code page, not UTF-8.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = decodeWindows1252(bytes);
    pParse(text);
}

void IniFile::pParse(const QString &text)
{
    QList<Line> *target = &m_head;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString raw = lines.at(i);
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        if (i == lines.size() - 1 && raw.isEmpty())
            break;   // the line break that ends the file
        const QString trimmed = raw.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QString name = trimmed.mid(1, trimmed.size() - 2).trimmed();
            Section *existing = section(name);
            if (!existing) {
                m_sections.append({name, {}});
                existing = &m_sections.last();
            }
            target = &existing->lines;
            continue;
        }
        const int eq = raw.indexOf(QLatin1Char('='));
        if (eq > 0 && !trimmed.startsWith(QLatin1Char(';')) && !raw.left(eq).trimmed().isEmpty()) {
            QString value = raw.mid(eq + 1).trimmed();
            if (value.size() >= 2 && value.startsWith(QLatin1Char('"')) && value.endsWith(QLatin1Char('"')))
                value = value.mid(1, value.size() - 2);
            target->append({raw.left(eq).trimmed(), value});
        } else if (!trimmed.isEmpty()) {
            target->append({QString(), raw});
        }
    }
}

IniFile::Section *IniFile::section(const QString &name)
{
    for (Section &s : m_sections)
        if (s.name.compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::section(const QString &name) const
{
    return const_cast<IniFile *>(this)->section(name);
}

const IniFile::Line *IniFile::line(const QString &sectionName, const QString &key) const
{
    if (const Section *s = section(sectionName))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty() && l.key.compare(key, Qt::CaseInsensitive) == 0)
                return &l;
    return nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : m_sections)
        names.append(s.name);
    return names;
}

bool IniFile::bSectionExists(const QString &sectionName) const
{
    return section(sectionName) != nullptr;
}

bool IniFile::bValueExists(const QString &sectionName, const QString &key) const
{
    return line(sectionName, key) != nullptr;
}

QStringList IniFile::sectionKeys(const QString &sectionName) const
{
    QStringList keys;
    if (const Section *s = section(sectionName))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                keys.append(l.key);
    return keys;
}

QStringList IniFile::sectionValues(const QString &sectionName) const
{
    QStringList values;
    if (const Section *s = section(sectionName))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                values.append(l.value);
    return values;
}

QList<IniFile::Entry> IniFile::sectionEntries(const QString &sectionName) const
{
    QList<Entry> entries;
    if (const Section *s = section(sectionName))
        for (const Line &l : s->lines)
            if (!l.key.isEmpty())
                entries.append({l.key, l.value});
    return entries;
}

QString IniFile::strReadString(const QString &sectionName, const QString &key, const QString &defaultValue) const
{
    const Line *l = line(sectionName, key);
    return l ? l->value : defaultValue;
}

int IniFile::iReadInteger(const QString &sectionName, const QString &key, int defaultValue) const
{
    const Line *l = line(sectionName, key);
    if (!l)
        return defaultValue;
    bool ok = false;
    const QString text = l->value.trimmed();
    const int value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2).toInt(&ok, 16)
                                                                              : text.toInt(&ok);
    return ok ? value : defaultValue;
}

bool IniFile::bReadBool(const QString &sectionName, const QString &key, bool defaultValue) const
{
    const Line *l = line(sectionName, key);
    if (!l)
        return defaultValue;
    const QString text = l->value.trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value != 0 : defaultValue;
}

void IniFile::pWriteString(const QString &sectionName, const QString &key, const QString &value)
{
    const QString cleanKey = strOneLine(key).remove(QLatin1Char('=')).trimmed();
    const QString cleanValue = strOneLine(value);
    if (cleanKey.isEmpty())
        return;
    // Its line would be read as a comment: the value would be gone at the next start.
    if (cleanKey.startsWith(QLatin1Char(';'))) {
        qWarning("Settings file %s: the key \"%s\" cannot be stored (a line that begins with \";\" is a comment)",
                 qPrintable(m_fileName), qPrintable(cleanKey));
        return;
    }
    Section *s = section(sectionName);
    if (!s) {
        m_sections.append({strOneLine(sectionName).trimmed(), {}});
        s = &m_sections.last();
    }
    for (Line &l : s->lines)
        if (!l.key.isEmpty() && l.key.compare(cleanKey, Qt::CaseInsensitive) == 0) {
            if (l.value != cleanValue) {
                l.value = cleanValue;
                m_modified = true;
            }
            return;
        }
    s->lines.append({cleanKey, cleanValue});
    m_modified = true;
}

void IniFile::pWriteInteger(const QString &sectionName, const QString &key, int value)
{
    pWriteString(sectionName, key, QString::number(value));
}

void IniFile::pWriteBool(const QString &sectionName, const QString &key, bool value)
{
    pWriteString(sectionName, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::pDeleteKey(const QString &sectionName, const QString &key)
{
    Section *s = section(sectionName);
    if (!s)
        return;
    for (qsizetype i = 0; i < s->lines.size(); ++i)
        if (!s->lines[i].key.isEmpty() && s->lines[i].key.compare(key, Qt::CaseInsensitive) == 0) {
            s->lines.removeAt(i);
            m_modified = true;
            return;
        }
}

void IniFile::pEraseSection(const QString &sectionName)
{
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        if (m_sections[i].name.compare(sectionName, Qt::CaseInsensitive) == 0) {
            m_sections.removeAt(i);
            m_modified = true;
            return;
        }
}

void IniFile::pClear()
{
    if (m_head.isEmpty() && m_sections.isEmpty())
        return;
    m_head.clear();
    m_sections.clear();
    m_modified = true;
}

QString IniFile::strText() const
{
    QString text;
    // Windows programs write and read their values as they stand (their reader trims the blanks): quotes
    // would reach them as part of the value.
    const bool quote = m_format == Format::Utf8;
    auto appendLines = [&text, quote](const QList<Line> &lines) {
        for (const Line &l : lines)
            text += (l.key.isEmpty() ? l.value : l.key + QLatin1Char('=') + (quote ? strStored(l.key, l.value) : l.value))
                    + QLatin1Char('\n');
    };
    appendLines(m_head);
    bool first = true;
    for (const Section &s : m_sections) {
        if (!first)
            text += QLatin1Char('\n');
        first = false;
        text += QLatin1Char('[') + s.name + QLatin1String("]\n");
        appendLines(s.lines);
    }
    return text;
}

QByteArray IniFile::bytes() const
{
    if (m_format == Format::Utf8)
        return strText().toUtf8();
    QString text = strText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return encodeWindows1252(text);
}

bool IniFile::bUpdateFile()
{
    if (!m_modified && QFile::exists(m_fileName))
        return true;
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(bytes());
    if (!file.commit())
        return false;
    m_modified = false;
    return true;
}
