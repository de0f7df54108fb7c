#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The list of Name=Value lines that objects and databases exchange. A line is either a text "Name=Value"
// or a name that carries an object: a nested list (a record, a child list) or a byte stream (a memo or
// BLOB column, a class-valued property). Lines are values; copying a list shares nested lists.
class NameValueList
{
public:
    struct Line
    {
        QString text;                             // "Name=Value", or only the name when an object is attached
        std::shared_ptr<NameValueList> list;      // attached nested list, or null
        std::optional<QByteArray> stream;         // attached byte stream, or none

        bool bHasObject() const { return list != nullptr || stream.has_value(); }
    };

    NameValueList() = default;
    NameValueList(std::initializer_list<QString> texts);

    int count() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    void clear() { m_lines.clear(); }
    void reserve(int count) { m_lines.reserve(count); }

    const Line &at(int index) const { return m_lines.at(index); }
    Line &operator[](int index) { return m_lines[index]; }
    const QList<Line> &lines() const { return m_lines; }
    void removeAt(int index) { m_lines.removeAt(index); }

    // Appends a plain line as it is.
    void append(const QString &text);
    void appendNameValue(const QString &name, const QString &value);
    // Appends a line named name that carries a nested list or a stream.
    void appendList(const QString &name, const NameValueList &list);
    void appendStream(const QString &name, const QByteArray &bytes);
    void append(const Line &line) { m_lines.append(line); }

    // The part before the first "=" (the whole text when there is none), and the part after it.
    static QString strNameOf(const QString &text);
    static QString strValueOf(const QString &text);
    QString name(int index) const { return strNameOf(m_lines.at(index).text); }
    QString valueFromIndex(int index) const { return strValueOf(m_lines.at(index).text); }

    // First line whose name equals name without regard to case; -1 when there is none.
    int indexOfName(const QString &name) const;
    // Value of the first line with that name; empty when there is none.
    QString value(const QString &name) const;
    // Index of the first line whose whole text equals text without regard to case; -1 when none.
    int indexOf(const QString &text) const;

    // The line texts only (objects dropped).
    QStringList texts() const;

private:
    QList<Line> m_lines;
};
