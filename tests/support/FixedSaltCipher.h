// The program's cipher with a salt drawn from a fixed pattern, so that one plain text always makes the same
// enciphered bytes: results can be compared with ones computed independently, and a fuzz input maps to one file.
#pragma once

#include "TEncryption.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

namespace fixedsalt {

// The salt bytes count up from `first` (first, first + 1, …) or are `first` xored with their place.
class Encryption : public TEncryption
{
public:
    enum class Pattern { Counting, Xored };
    Encryption(const QString &password, qint64 chunkSize, char first, Pattern pattern)
        : TEncryption(password, chunkSize), m_first(first), m_pattern(pattern)
    {
    }

protected:
    bool bFillRandom(char *buffer, int length) override
    {
        for (int i = 0; i < length; ++i)
            buffer[i] = m_pattern == Pattern::Counting ? char(m_first + i) : char(m_first ^ i);
        return true;
    }

private:
    char m_first;
    Pattern m_pattern;
};

// The enciphered form of `plain`, or an empty array when the cipher refused.
inline QByteArray encipher(Encryption &encryption, const QByteArray &plain)
{
    QBuffer source;
    source.setData(plain);
    source.open(QIODevice::ReadOnly);
    QByteArray result;
    QBuffer target(&result);
    target.open(QIODevice::WriteOnly);
    return encryption.bEncryptStream(source, target) ? result : QByteArray();
}

} // namespace fixedsalt
