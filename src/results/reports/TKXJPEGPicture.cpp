#include "TKXJPEGPicture.h"

QImage TKXJPEGPicture::image() const
{
    QImage picture;
    if (!picture.loadFromData(m_jpeg, "JPEG"))
        return {};
    return picture;
}

bool TKXJPEGPicture::bIsJPEG(const QByteArray &bytes)
{
    return bytes.size() > 3 && quint8(bytes[0]) == 0xFF && quint8(bytes[1]) == 0xD8 && quint8(bytes[2]) == 0xFF;
}

#include "moc_TKXJPEGPicture.cpp"
