#pragma once

#include "NameValueList.h"
#include "ProgramSecrets.h"
#include "TQDProjectContainer.h"
#include "TXMLProjectDB18599.h"

#include <QBuffer>
#include <QFile>
#include <QString>
#include <QUuid>

// Gives a saved project variants 2 to count, written through the program's own container and project document.
// Named variants carry number, identity and name only, as in a project file that reached support; the program
// reads each with the building, plant and assistant part a new variant starts with. Whole variants are copies
// of the first one, as the command "Neu" makes them (about 40 KB of document each).
namespace NamedVariants {

enum class Kind { Named, Whole };

inline void pAdd(const QString &file, int count, Kind kind = Kind::Named)
{
    auto *container =
        kxCreate<TQDProjectContainer>(file, ProgramSecrets::password(ProgramSecrets::Secret::ProjectFiles), false);
    auto *document = kxCreate<TXMLProjectDB18599>(nullptr, 0, nullptr, container->oGetProjectStream());
    for (int v = 2; v <= count; ++v) {
        const QString node = QStringLiteral("Variants,Variant%1").arg(v);
        if (kind == Kind::Whole)
            document->pCopyNode(QStringLiteral("Variants,Variant1"), node);
        NameValueList identity;
        identity.appendNameValue(QStringLiteral("iID"), QString::number(v));
        identity.appendNameValue(QStringLiteral("aGUID"), QUuid::createUuid().toString(QUuid::WithBraces).toUpper());
        identity.appendNameValue(QStringLiteral("aName"), QStringLiteral("Variante %1").arg(v));
        document->pWriteValues(node, identity);
    }
    NameValueList counter;
    counter.appendNameValue(QStringLiteral("iMaxChildID"), QString::number(count));
    document->pWriteValues(QStringLiteral("Variants"), counter);
    document->pSave();
    document->Free();
    container->pSaveProjectContainer(true);
    container->Free();
    QFile::remove(file + QStringLiteral(".bak"));
}

} // namespace NamedVariants
