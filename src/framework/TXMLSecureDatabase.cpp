#include "TXMLSecureDatabase.h"

#include "EKXException.h"
#include "SystemUtils.h"
#include "TEncryption.h"

#include <QBuffer>
#include <QFile>
#include <QFileDevice>

TXMLSecureDatabase::TXMLSecureDatabase(QObject *owner, const QString &password, const QString &rootName,
                                       const QString &fileName)
    : TKXXMLDataBase(owner, rootName, fileName), m_password(password)
{
}

TXMLSecureDatabase::TXMLSecureDatabase(QObject *owner, const QString &password, const QString &rootName,
                                       QIODevice *stream)
    : TKXXMLDataBase(owner, rootName, stream), m_password(password)
{
}

void TXMLSecureDatabase::pLoad()
{
    static const QString place = QStringLiteral("TXMLSecureDatabase.pLoad");
    QByteArray enciphered;
    if (QIODevice *stream = oStream()) {
        if (!stream->isOpen() && !stream->open(QIODevice::ReadWrite))
            throw EKXDecipherError(CipherFailure::Io, QString(), this, place);
        stream->seek(0);
        enciphered = stream->readAll();
    } else {
        QFile file(strFileName());
        if (!file.open(QIODevice::ReadOnly))
            throw EKXDecipherError(CipherFailure::Io, strFileName(), this, place);
        enciphered = file.readAll();
    }
    QByteArray plain;
    const CipherFailure failure = TEncryption::decipher(m_password, enciphered, plain);
    if (failure != CipherFailure::None)
        throw EKXDecipherError(failure, strFileName(), this, place);
    pLoadFromBytes(plain);
}

void TXMLSecureDatabase::pSave()
{
    static const QString place = QStringLiteral("TXMLSecureDatabase.pSave");
    if (!bActive())
        throw EKXException(QStringLiteral("Es ist kein XML-Dokument geöffnet."), place);
    QIODevice *stream = oStream();
    if (!stream && strFileName().isEmpty())
        return;
    QByteArray enciphered;
    if (!TEncryption::bEncipher(m_password, baSaveToBytes(), enciphered))
        throw EKXException(QStringLiteral("Das Dokument konnte nicht verschlüsselt werden."), place);
    if (stream) {
        if (!stream->isOpen() && !stream->open(QIODevice::ReadWrite))
            throw EKXException(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."), place);
        if (auto *buffer = qobject_cast<QBuffer *>(stream))
            buffer->buffer().clear();
        else if (auto *device = qobject_cast<QFileDevice *>(stream))
            device->resize(0);
        stream->seek(0);
        if (stream->write(enciphered) != enciphered.size())
            throw EKXException(QStringLiteral("Der Datenstrom kann nicht geschrieben werden."), place);
        stream->seek(0);
        return;
    }
    pWriteFileWhole(strFileName(), enciphered);
}

void TXMLSecureDatabase::pReadChildren(TKXDBObject *) {}

#include "moc_TXMLSecureDatabase.cpp"
