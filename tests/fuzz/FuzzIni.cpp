// The settings file: read, change a value, write, and the file must read back as it was with the new value:
// every section with every entry in its order, and the value as written.
#include "FuzzSupport.h"
#include "IniFile.h"

#include <cstdlib>

// Beside IniFile, where the list comparison looks for it.
bool operator==(const IniFile::Entry &a, const IniFile::Entry &b)
{
    return a.key == b.key && a.value == b.value;
}

namespace {

// Sections and their entries as read.
QList<QPair<QString, QList<IniFile::Entry>>> contentOf(const IniFile &ini)
{
    QList<QPair<QString, QList<IniFile::Entry>>> content;
    for (const QString &section : ini.sections())
        content.append({section, ini.sectionEntries(section)});
    return content;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytes(data, size);
    const QString path = fuzz::fileWith(input, QStringLiteral("Kaltrex18599.ini"));
    IniFile ini(path);
    const QString value = QString::fromUtf8(input.left(64)).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    ini.pWriteString(QStringLiteral("Programm"), QStringLiteral("Projektpfad"), value);
    const auto written = contentOf(ini);
    if (!ini.bUpdateFile())
        return 0;
    const IniFile again(path);
    if (again.strReadString(QStringLiteral("Programm"), QStringLiteral("Projektpfad")) != value)
        std::abort();   // a value that does not read back as written
    if (contentOf(again) != written)
        std::abort();   // an entry lost, moved to another section or changed by the rewrite
    return 0;
}
