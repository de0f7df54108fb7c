// Build step: enciphers each result template source (<name>.xslt) into <folder>/<name>.tree with the key of
// the result templates, the form the program ships them in. Plain sources are not copied.
//   kx_treebuild <folder> <source.xslt>...

#include "TQDXSLTContainer.h"
#include "XmlDocument.h"
#include "EKXException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        err << "usage: kx_treebuild <folder> <source.xslt>...\n";
        return 2;
    }
    const QString folder = args.takeFirst();
    if (!QDir().mkpath(folder)) {
        err << folder << ": cannot create the folder\n";
        return 1;
    }
    auto *container = kxCreate<TQDXSLTContainer>();
    int result = 0;
    for (const QString &source : std::as_const(args)) {
        XmlParseProblem problem;
        const auto document = XmlDocument::fromFile(source, &problem);
        if (!document) {
            err << source << ':' << problem.line << ':' << problem.column << ": " << problem.reason << '\n';
            result = 1;
            continue;
        }
        const QString target = QDir(folder).filePath(QFileInfo(source).completeBaseName()
                                                     + TQDXSLTContainer::strTreeExtension());
        try {
            container->pSaveTemplateTree(target, *document);
        } catch (const KXError &error) {
            err << error.message() << '\n';
            result = 1;
        }
    }
    kxFree(container);
    return result;
}
