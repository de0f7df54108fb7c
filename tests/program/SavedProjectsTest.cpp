// The shipped examples and the test projects, opened headless with every class of the program and saved:
// a second round through the saved document writes the same document. With KX_SAVED_PROJECTS_DIR set, each
// saved document is also written there under its project's file name, so that two builds can be compared
// (a change of the program's structure must leave what it writes as it was).
#include "NumberedGuids.h"
#include "ProgramClasses.h"
#include "ProgramSecrets.h"
#include "TQDObjectFactory.h"
#include "TQDProjectContainer.h"
#include "TQDProjectTree.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The project document of a project file (deciphered and unpacked), or the file itself for a bare document.
QByteArray documentOf(const QString &path)
{
    if (!path.endsWith(QStringLiteral(".halvek18599")))
        return readFile(path);
    auto *container =
        kxCreate<TQDProjectContainer>(path, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
    const QByteArray document = container->oGetProjectStream()->data();
    kxFree(container);
    return document;
}

// The document as the project writes it after opening; empty when it did not open or save.
QByteArray savedAgain(const QByteArray &document)
{
    QBuffer stream;
    stream.setData(document);
    stream.open(QIODevice::ReadWrite);
    std::unique_ptr<OpenedProject> opened = OpenedProject::open(&stream, {});
    if (!opened || !opened->context || !opened->context->pSaveAll())
        return {};
    return stream.data();
}

// What differs between two savings of the same project: the time of the last change is stamped at every
// opening, and objects an opening makes take the time they are made and new GUIDs. The GUIDs are numbered in
// the order they appear.
QByteArray comparable(const QByteArray &document)
{
    static const QRegularExpression stamp(
        QStringLiteral("<(dDateLastChanged|dDateCreated)>[^<]*</(dDateLastChanged|dDateCreated)>"));
    return numberedGuids(QString::fromUtf8(document).remove(stamp)).toUtf8();
}

const QStringList &projects()
{
    static const QStringList files = {
        QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599"),
        QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Validierung/BaseCase.halvek18599"),
        QStringLiteral(KX_TEST_DATA_DIR "/projects/Tutorial.halvek18599"),
        QStringLiteral(KX_TEST_DATA_DIR "/model/saved-project.xml"),
        QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"),
        QStringLiteral(KX_TEST_DATA_DIR "/model/upgrade/old-project.xml"),
    };
    return files;
}

} // namespace

TEST(SavedProjects, ASavedProjectSavesAgainToTheSameBytes)
{
    registerProgramClasses();
    const QString dumpFolder = qEnvironmentVariable("KX_SAVED_PROJECTS_DIR");
    if (!dumpFolder.isEmpty())
        QDir().mkpath(dumpFolder);
    for (const QString &file : projects()) {
        SCOPED_TRACE(file.toStdString());
        const QByteArray document = documentOf(file);
        ASSERT_FALSE(document.isEmpty());
        const QByteArray first = savedAgain(document);
        ASSERT_FALSE(first.isEmpty());
        const QByteArray second = savedAgain(first);
        EXPECT_TRUE(comparable(second) == comparable(first));
        if (!dumpFolder.isEmpty()) {
            QFile out(dumpFolder + QLatin1Char('/') + QFileInfo(QFileInfo(file).path()).fileName() + QLatin1Char('-')
                      + QFileInfo(file).fileName() + QStringLiteral(".xml"));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(comparable(first));
        }
    }
}
