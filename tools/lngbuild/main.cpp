// Build step: combines the language database sources into one document and enciphers it with the
// language-database password into the file the program opens at start.
//   kx_lngbuild <target .lng> [--plain <combined .xml>] <source.xml>...

#include "LanguageSourceCombiner.h"
#include "ProgramSecrets.h"
#include "TEncryption.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <algorithm>

namespace {

bool writeFile(const QString &fileName, const QByteArray &bytes, QString &error)
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    // A half-written file would only show up at the next start as "unreadable"; write it whole or not at all.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = QStringLiteral("%1: %2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        err << "usage: kx_lngbuild <target.lng> [--plain <combined.xml>] <source.xml>...\n";
        return 2;
    }
    const QString target = args.takeFirst();
    QString plainFile;
    if (args.size() >= 2 && args.first() == QLatin1String("--plain")) {
        args.removeFirst();
        plainFile = args.takeFirst();
    }
    // Sorted, so the combined document does not depend on the order the build system lists the files in;
    // base.xml first, whose languages are the database's.
    args.sort();
    std::stable_sort(args.begin(), args.end(), [](const QString &a, const QString &b) {
        return QFileInfo(a).fileName() == QLatin1String("base.xml") && QFileInfo(b).fileName() != QLatin1String("base.xml");
    });

    LanguageSourceCombiner combiner;
    for (const QString &source : std::as_const(args)) {
        if (!combiner.bAddFile(source)) {
            err << combiner.errorText() << '\n';
            return 1;
        }
    }
    const QByteArray plain = combiner.combined();
    QString error;
    if (!plainFile.isEmpty() && !writeFile(plainFile, plain, error)) {
        err << error << '\n';
        return 1;
    }
    QByteArray enciphered;
    const QString password = ProgramSecrets::defaultPassword(ProgramSecrets::Secret::LanguageDatabase);
    if (!TEncryption::bEncipher(password, plain, enciphered)) {
        err << "enciphering the language database failed\n";
        return 1;
    }
    if (!writeFile(target, enciphered, error)) {
        err << error << '\n';
        return 1;
    }
    return 0;
}
