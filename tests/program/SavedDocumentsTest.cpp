// A project saved twice holds the same document byte for byte, and so does one saved again after every page
// and tab was shown once more: saving and showing pages write nothing that was not there. (A page shown the
// first time may make the object it edits, the consumption survey its survey: the first walk is therefore
// saved before the second.) Each shipped example and test project is opened from a copy.
// With KX_SAVED_DOCUMENTS naming a folder, the documents saved are written there as well, so that the
// files two builds save can be compared (cmp) where a change must keep them.
#include "AssembledProgram.h"

#include "ProgramSecrets.h"
#include "TQDProjectContainer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The project document a project file holds; empty when it cannot be read.
QByteArray documentOf(const QString &file)
{
    try {
        auto *container = kxCreate<TQDProjectContainer>(
            file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
        const QByteArray document = container->oGetProjectStream()->data();
        kxFree(container);
        return document;
    } catch (const std::exception &error) {
        ADD_FAILURE() << file.toStdString() << ": " << error.what();
        return {};
    }
}

// Where two documents first differ; -1 where they are the same.
qsizetype firstDifference(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? -1 : common;
}

class SavedDocuments : public AssembledProgram
{
protected:
    void saveAs(const QString &file)
    {
        m_dialogs.answerFile(file);
        ASSERT_NO_FATAL_FAILURE(pressMenuEntry("AdvToolBarMenuButton_General", QStringLiteral("Speichern als")));
        ASSERT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    }
    void keep(const QString &name, const QByteArray &document) const
    {
        const QString folder = qEnvironmentVariable("KX_SAVED_DOCUMENTS");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        QFile out(QDir(folder).filePath(name));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(document);
    }
};

TEST_F(SavedDocuments, AProjectSavedAgainOrAfterItsPagesWereShownAgainKeepsItsDocument)
{
    start();
    const QList<std::pair<QString, QString>> projects = {
        {QStringLiteral("Tutorial"), QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Tutorial/Tutorial.halvek18599")},
        {QStringLiteral("BaseCase"), QStringLiteral(KX_SOURCE_DATA_DIR "/examples/Validierung/BaseCase.halvek18599")},
        {QStringLiteral("TestTutorial"), QStringLiteral(KX_TEST_DATA_DIR "/projects/Tutorial.halvek18599")},
    };
    for (const auto &[name, source] : projects) {
        SCOPED_TRACE(name.toStdString());
        const QString copy = path(name + QStringLiteral(".halvek18599"));
        ASSERT_TRUE(QFile::copy(source, copy));
        QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_FALSE(documentOf(copy).isEmpty());

        reopen(copy);
        const auto saved = [&](const char *step) {
            const QString file = path(name + QLatin1Char('-') + QLatin1String(step) + QStringLiteral(".halvek18599"));
            EXPECT_NO_FATAL_FAILURE(saveAs(file));
            return file;
        };
        const QString opened = saved("opened");
        const QString again = saved("again");
        walkEveryPage();
        const QString shown = saved("shown");
        walkEveryPage();
        const QString shownAgain = saved("shown-again");
        m_dialogs.answer(KXModalResult::No);
        ASSERT_NO_FATAL_FAILURE(pressMenuEntry("AdvToolBarMenuButton_General", QStringLiteral("Projekt schließen")));

        const QByteArray openedDocument = documentOf(opened);
        const QByteArray shownDocument = documentOf(shown);
        keep(name + QStringLiteral(".xml"), openedDocument);
        keep(name + QStringLiteral("-shown.xml"), shownDocument);
        EXPECT_EQ(firstDifference(documentOf(again), openedDocument), -1);
        EXPECT_EQ(firstDifference(documentOf(shownAgain), shownDocument), -1);
    }
}

} // namespace
