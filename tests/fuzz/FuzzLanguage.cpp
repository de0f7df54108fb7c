// The language database: a program file of any content opens or is refused.
//
// The file ships enciphered, and a file of random bytes never passes the cipher's check: the readers behind it
// would never see a byte. So the input is the plain document, enciphered here with the program's password
// (and a fixed salt, so that one input always makes the same file) before the loader reads it. An input whose
// first byte is 3 modulo 4 goes in as it is, without the cipher, for the cipher's own refusals.
#include "FixedSaltCipher.h"
#include "FuzzSupport.h"
#include "LanguageDatabase.h"
#include "ProgramSecrets.h"

namespace {

QByteArray enciphered(const QByteArray &plain)
{
    fixedsalt::Encryption cipher(ProgramSecrets::defaultPassword(ProgramSecrets::Secret::LanguageDatabase), plain.size(),
                                 0x5A, fixedsalt::Encryption::Pattern::Xored);
    return fixedsalt::encipher(cipher, plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::ensureApplication();
    if (size == 0)
        return 0;
    const QByteArray rest = fuzz::bytes(data + 1, size - 1);
    const QByteArray file = data[0] % 4 == 3 ? rest : enciphered(rest);
    const QString program = fuzz::fileWith(file, QStringLiteral("Kaltrex18599.lng"));
    LanguageDatabase database;   // closes what it opened when it goes
    QString error;
    database.bOpen(program, fuzz::fileWith(QByteArray(), QStringLiteral("user.lng")), error);
    return 0;
}
