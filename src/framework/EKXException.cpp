#include "EKXException.h"

namespace {
constexpr QChar kLineBreak = QChar(13);
}

EKXException::EKXException(const QString &message, const QString &place)
    : KXError(message + kLineBreak + place), m_place(place)
{
}

static QString objectMessage(const QString &message, const QObject *object, const QString &place)
{
    QString text = message + kLineBreak + place;
    if (object)
        text += kLineBreak + QString::fromLatin1(object->metaObject()->className());
    return text;
}

EKXObjectException::EKXObjectException(const QString &message, const QObject *object, const QString &place)
    : KXError(objectMessage(message, object, place)),
      m_place(place),
      m_object(const_cast<QObject *>(object)),
      m_className(object ? QString::fromLatin1(object->metaObject()->className()) : QString())
{
}
