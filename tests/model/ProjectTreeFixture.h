#pragma once

// Projects opened headless from their documents through the project tree: the real context, the real
// project document and every model class the model library registers. Nodes of classes the program does
// not register yet are expected to be left as they are.

#include "ClassRegistry.h"
#include "EKXException.h"
#include "ModelStandIns.h"
#include "TQDObjectFactory.h"
#include "TQDProjectTree.h"
#include "TXMLProjectDB18599.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace treetest {

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray handWrittenProject()
{
    return readFile(QStringLiteral(KX_TEST_DATA_DIR "/model/tree/hand-written-project.xml"));
}

inline bool registered(const QString &className)
{
    return !className.isEmpty() && ClassRegistry::instance().find(className) != nullptr;
}

// One open project on its own stream.
struct Project
{
    QBuffer stream;
    std::unique_ptr<OpenedProject> opened;

    explicit Project(const QByteArray &bytes, ProjectContextOptions options = {})
    {
        stream.setData(bytes);
        stream.open(QIODevice::ReadWrite);
        opened = OpenedProject::open(&stream, std::move(options));
    }
    TQDObjectFactory *context() const { return opened->context; }
    TXMLProjectDB18599 *document() const { return opened->document; }
    // Saves every variant and the document; the document's bytes.
    QByteArray save()
    {
        EXPECT_TRUE(context()->pSaveAll());
        return stream.data();
    }
    // Every object of the project by its node path (several may share one).
    QMultiHash<QString, TKXDataObject *> byPath() const
    {
        QMultiHash<QString, TKXDataObject *> index;
        for (TKXDataObject *object : context()->objects())
            if (auto *stored = qobject_cast<TKXDBObject *>(object); stored && !stored->strDBPath().isEmpty())
                index.insert(stored->strDBPath(), object);
        return index;
    }
    QList<TKXDataObject *> objectsOf(const char *className) const
    {
        QList<TKXDataObject *> list;
        for (TKXDataObject *object : context()->objects())
            if (ClassRegistry::bIsExactly(object, className))
                list.append(object);
        return list;
    }
};

// The document in canonical form (xmllint --c14n), with the lines of the given element names left out.
inline QByteArray canonical(const QByteArray &document, const QStringList &leftOut = {})
{
    QByteArray text = document;
    for (const QString &name : leftOut) {
        const QRegularExpression element(QStringLiteral("<%1>[^<]*</%1>|<%1/>").arg(name));
        text = QString::fromUtf8(text).remove(element).toUtf8();
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("document.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    file.close();
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--c14n"), path});
    if (!xmllint.waitForFinished(30000) || xmllint.exitCode() != 0)
        return {};
    return xmllint.readAllStandardOutput();
}

} // namespace treetest

class ProjectTreeTest : public ::testing::Test
{
protected:
    void SetUp() override { registerStandIns(); }
};
