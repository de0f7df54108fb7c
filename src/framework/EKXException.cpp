#include "EKXException.h"

#include <QDebug>

namespace {
constexpr QChar kLineBreak = QChar(13);
}

EKXException::EKXException(const QString &message, const QString &place)
    : KXError(message + kLineBreak + place, message), m_place(place)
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
    : KXError(objectMessage(message, object, place), message),
      m_place(place),
      m_object(const_cast<QObject *>(object)),
      m_className(object ? QString::fromLatin1(object->metaObject()->className()) : QString())
{
}

QString strUserText(const std::exception &error)
{
    if (const auto *own = dynamic_cast<const KXError *>(&error))
        return own->text();
    return QString::fromUtf8(error.what());
}

QString logSwallowedError(const char *place)
{
    QString message = QStringLiteral("unknown error");
    try {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
    } catch (const KXError &error) {
        message = error.message();
    } catch (const std::exception &error) {
        message = QString::fromUtf8(error.what());
    } catch (...) {
        // Nothing more to learn of an exception of an unknown type: the fixed text stands for it.
    }
    // Carriage returns separate the parts of the program's messages; the log shows them on one line.
    qWarning().noquote() << place << "- error passed over:" << QString(message).replace(QChar(13), QLatin1String(" | "));
    return message;
}
