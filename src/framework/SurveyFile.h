#pragma once

#include "TKXCurrency.h"

#include <QList>
#include <QString>

#include <utility>

// One answer of an online survey file: an item's "name" and "value" attributes (missing ones read empty).
struct SurveyItem
{
    QString name;
    QString value;
};

// A named group of answers: a child of the document element "data" that carries a "name" attribute.
struct SurveyGroup
{
    QString name;
    QList<SurveyItem> items;
};

// An online survey file as the survey service delivers it: XML whose document element "data" holds named
// groups of named items. The whole file is read and checked before a caller changes anything, so a file
// that is refused leaves the project as it was.
class SurveyFile
{
public:
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    enum class Encoding : quint8 {
        // As the XML declaration says; without one UTF-8, and text that is not valid UTF-8 is taken as
        // Windows-1252 (what the service's older pages wrote).
        Declared,
        // Windows-1252 whatever the declaration says.
        Windows1252,
    };

    // Reads, decodes and parses the file without network access, external entities or DTD loading.
    // Raises EKXException (with the place given) when the file cannot be read or exceeds kMaxFileSize,
    // and kInvalidFile's text when it is empty, not well-formed or has no document element "data".
    static SurveyFile read(const QString &fileName, Encoding encoding, const QString &place);
    // The same checks on a text already decoded, such as the document a survey keeps from its import.
    static SurveyFile parse(const QString &text, const QString &place);

    // The document's text as decoded, declared as UTF-8.
    const QString &text() const { return m_text; }
    // The named groups below "data" in document order.
    const QList<SurveyGroup> &groups() const { return m_groups; }

    static const char *const kInvalidFile;

    // Values as the survey writes them: with a decimal comma whatever the process locale; false when the
    // text is no such number (the caller skips the item).
    static bool bNumber(const QString &text, TKXCurrency &value);
    static bool bInteger(const QString &text, qint32 &value);
    // "12345 Musterstadt": the text before the first blank and after it (the whole text and nothing
    // without a blank).
    static std::pair<QString, QString> splitAtBlank(const QString &text);
    static QString strFromWindows1252(const QByteArray &bytes);

private:
    QString m_text;
    QList<SurveyGroup> m_groups;
};
