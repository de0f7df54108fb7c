#pragma once

#include <QPointer>
#include <QObject>
#include <QString>
#include <exception>

// Base of the program's exceptions: carries the full message text; what() gives it in UTF-8. text() is the
// part a user reads in a message dialog: without the place and class name that the full text adds for the
// error report and the log.
class KXError : public std::exception
{
public:
    explicit KXError(QString message) : m_message(std::move(message)), m_text(m_message), m_utf8(m_message.toUtf8()) {}
    KXError(QString message, QString text) : m_message(std::move(message)), m_text(std::move(text)), m_utf8(m_message.toUtf8()) {}
    const QString &message() const { return m_message; }
    const QString &text() const { return m_text; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QString m_text;
    QByteArray m_utf8;
};

// What a message dialog shows of a failure: the text of one of the program's exceptions, the description
// of any other.
QString strUserText(const std::exception &error);

// General failure. The message is the text, a carriage return and the place where it was raised.
class EKXException : public KXError
{
public:
    EKXException(const QString &message, const QString &place);
    const QString &place() const { return m_place; }

private:
    QString m_place;
};

// Failure concerning an object: text, place and, when an object is given, its class name, each on a line
// of its own (separated by carriage returns), so the error report shows where the failure came from.
class EKXObjectException : public KXError
{
public:
    EKXObjectException(const QString &message, const QObject *object, const QString &place);
    const QString &place() const { return m_place; }
    QObject *object() const { return m_object.data(); }
    const QString &className() const { return m_className; }

private:
    QString m_place;
    QPointer<QObject> m_object;
    QString m_className;
};

#define KX_OBJECT_EXCEPTION(Name)                                                             \
    class Name : public EKXObjectException                                                    \
    {                                                                                         \
    public:                                                                                   \
        using EKXObjectException::EKXObjectException;                                         \
    };

KX_OBJECT_EXCEPTION(EEnumNotFound)          // a display text that an enumeration does not know
KX_OBJECT_EXCEPTION(EKXEnumValueNotFound)   // a value that an enumeration or a setter does not accept
KX_OBJECT_EXCEPTION(EKXOutOfRange)          // a value outside the allowed range of a setter
KX_OBJECT_EXCEPTION(ENoKernel)              // the calculation kernel cannot be found or started
KX_OBJECT_EXCEPTION(EWrongKernelVersion)    // the calculation kernel has the wrong version
KX_OBJECT_EXCEPTION(KXProjectWriteError)    // the project file cannot be written
KX_OBJECT_EXCEPTION(EKXFileNotFound)        // a project file that does not exist and may not be created
KX_OBJECT_EXCEPTION(EKXFileAlreadyExist)    // an archive entry that exists already

#undef KX_OBJECT_EXCEPTION

// For a catch (...) whose failure must not travel on (freeing chains, tear-down, a value that is skipped):
// writes the failure's message and the place to the program's log (qWarning), so that nothing disappears
// without a trace. Call it only inside a catch block. Answers the message ("unknown error" for an
// exception that is no std::exception).
QString logSwallowedError(const char *place);
