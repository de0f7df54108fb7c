#pragma once

#include "TXMLProjectDB18599.h"

#include <QBuffer>
#include <QByteArray>

// The project document a new project starts from: the skeleton of a non-residential project, its element
// names as they stand.
inline QByteArray skeletonDocument()
{
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    auto *skeleton = kxCreate<TXMLProjectDB18599>(nullptr, 4, [](const QString &name) { return name; }, &stream);
    skeleton->pSave();
    skeleton->Free();
    return stream.data();
}
