#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <ostream>

// Lets failing expectations show Qt strings as text ("50", not "2-byte object <35-00>"). The test mains'
// precompiled headers hold this header, so every test source sees it before GoogleTest prints a value: a
// source without it would print the same type by its bytes, and the linker keeps one of the two printers.

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '{';
    for (const QString &s : list)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

// Bytes as text; control bytes, and any byte outside ASCII unless the whole is UTF-8, as escapes: a file's
// content or a stream's image may hold any.
inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    static const char kHex[] = "0123456789abcdef";
    const bool utf8 = bytes.isValidUtf8();
    *os << '"';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            *os << '\\' << c;
        else if (c == '\n')
            *os << "\\n";
        else if ((byte >= 0x20 && byte < 0x7f) || (utf8 && byte >= 0x80))
            *os << c;
        else
            *os << "\\x" << kHex[byte >> 4] << kHex[byte & 0xf];
    }
    *os << '"';
}
