#include "RtfText.h"

QByteArray rtfEscapedText(const QString &text)
{
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\n') {
            out += "\\line ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u < 32) {
            continue;   // other control characters have no place in RTF text
        } else if (u < 127) {
            out += char(u);
        } else {
            out += "\\u" + QByteArray::number(qint16(u));
            out += (u >= 0xA0 && u <= 0xFF) ? "\\'" + QByteArray::number(int(u), 16) : QByteArray("?");
        }
    }
    return out;
}
