#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>

// A photo as the project keeps it: the JPEG bytes, decoded only when a report asks for the picture.
class TKXJPEGPicture : public QObject
{
    Q_OBJECT
public:
    explicit TKXJPEGPicture(const QByteArray &jpeg = {}, QObject *parent = nullptr) : QObject(parent), m_jpeg(jpeg) {}

    const QByteArray &bytes() const { return m_jpeg; }
    // The decoded picture; empty when the bytes are no readable JPEG.
    QImage image() const;
    // Whether the bytes start like a JPEG file.
    static bool bIsJPEG(const QByteArray &bytes);

private:
    QByteArray m_jpeg;
};
