#pragma once

#include <QByteArray>
#include <QString>

// A text as RTF body text: ASCII as it stands (with the RTF specials escaped), line breaks and tabs as
// their control words, every other character as a Unicode escape whose fallback is the Windows-1252 byte
// where there is one, else a question mark.
QByteArray rtfEscapedText(const QString &text);
