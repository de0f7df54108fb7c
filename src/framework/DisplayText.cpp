#include "DisplayText.h"

QString strDisplayBounded(const QString &text)
{
    if (text.size() <= kMaxDisplayChars)
        return text;
    qsizetype cut = kMaxDisplayChars - 1;
    // Never between the two halves of a character outside the basic plane.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}
