#include "SingleInstance.h"

#include "ProgramFolders.h"
#include "SystemUtils.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace {

constexpr quint32 kDataKindArgument = 1;
// A forwarded argument is a file name; anything longer is not from our own program.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr char kAcknowledge = '\x01';
// A later start of ours sends its whole message at once: a connection that holds back part of it is closed
// after the message timeout, and no more than this many wait at once, so none can wear the server out.
constexpr int kMaxOpenConnections = 16;

} // namespace

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), m_serverName(serverName)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    // Only in a folder that belongs to the user alone: a socket or lock planted by another user under a
    // fixed name would receive the project being opened and end this start without a window.
    const QString folder = strPrivateRuntimeFolder();
    return folder.isEmpty() ? QString() : strServerNameIn(folder);
}

QString SingleInstance::strServerNameIn(const QString &folder)
{
    return strWithDelimiter(folder) + QStringLiteral("kaltrex18599.instance");
}

SingleInstance::Role SingleInstance::pStart()
{
    if (m_server)
        return m_role;
    if (m_serverName.isEmpty()) {
        // No private folder: better two windows than a socket others could reach.
        qWarning("Single instance: no private folder for the socket; this start runs on its own");
        m_role = Role::First;
        return m_role;
    }
    QDir().mkpath(QFileInfo(m_serverName).absolutePath());
    // The lock decides, not the socket: two starts at the same moment cannot both become the first, and a
    // lock left by a crashed instance is recognised by its dead process.
    m_lock = std::make_unique<QLockFile>(m_serverName + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        m_role = Role::Second;
        return m_role;
    }
    m_role = Role::First;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(m_serverName);   // a socket file left by a crashed instance
    if (!m_server->listen(m_serverName))
        qWarning("Single instance: cannot listen on %s: %s", qPrintable(m_serverName),
                 qPrintable(m_server->errorString()));
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::pOnConnection);
    return m_role;
}

bool SingleInstance::bListening() const
{
    return m_server && m_server->isListening();
}

bool SingleInstance::bHandOver(const QString &argument, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The running instance may have taken the lock a moment ago and not be listening yet.
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(qMax<qint64>(1, deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << kDataKindArgument << argument;
    socket.write(message);
    if (!socket.waitForBytesWritten(qMax<qint64>(1, deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(qMax<qint64>(1, deadline.remainingTime())))
            return false;
    char answer = 0;
    return socket.getChar(&answer) && answer == kAcknowledge;
}

QString SingleInstance::strForwardedArgument(const QStringList &arguments, const QString &workingFolder)
{
    if (arguments.size() < 2)
        return QString();
    const QString argument = arguments.at(1);
    const QString createPrefix = QStringLiteral("-CREATE:");
    if (argument.startsWith(createPrefix, Qt::CaseInsensitive)) {
        const QString file = argument.mid(createPrefix.size());
        return file.isEmpty() ? argument : argument.left(createPrefix.size()) + QDir(workingFolder).absoluteFilePath(file);
    }
    if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
        return argument;
    return QDir::cleanPath(QDir(workingFolder).absoluteFilePath(argument));
}

bool SingleInstance::bIsForwardable(const QString &argument)
{
    if (argument.isEmpty())
        return true;
    const QString createPrefix = QStringLiteral("-CREATE:");
    if (argument.startsWith(createPrefix, Qt::CaseInsensitive)) {
        const QFileInfo file(argument.mid(createPrefix.size()));
        return file.isAbsolute() && file.absoluteDir().exists();
    }
    const QFileInfo file(argument);
    return file.isAbsolute() && file.isFile()
           && argument.endsWith(QLatin1String(KXFileNames::ProjectExtension), Qt::CaseInsensitive);
}

void SingleInstance::pOnConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        if (++m_openConnections > kMaxOpenConnections) {
            qWarning("Single instance: too many open connections; one is refused");
            --m_openConnections;
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QObject::destroyed, this, [this] { --m_openConnections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Stopped once the message is complete: the socket may live on a while after it (its deletion waits
        // for the event loop that took the message), and its end then is no fault.
        auto *deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] {
            qWarning("Single instance: a connection sent no complete message in time and is closed");
            socket->abort();
            socket->deleteLater();
        });
        deadline->start(m_messageTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { pRead(socket); });
        if (socket->bytesAvailable() > 0)
            pRead(socket);
    }
}

void SingleInstance::pRead(QLocalSocket *socket)
{
    if (socket->bytesAvailable() > kMaxMessageBytes) {
        socket->abort();
        return;
    }
    QDataStream in(socket);
    in.startTransaction();
    quint32 kind = 0;
    QString argument;
    in >> kind >> argument;
    if (in.status() == QDataStream::ReadPastEnd) {
        in.rollbackTransaction();   // the rest is still on its way
        return;
    }
    if (!in.commitTransaction() || kind != kDataKindArgument) {
        socket->abort();
        return;
    }
    for (QTimer *deadline : socket->findChildren<QTimer *>(Qt::FindDirectChildrenOnly))
        deadline->stop();
    socket->write(&kAcknowledge, 1);
    socket->flush();
    socket->disconnectFromServer();
    // Only what a start of ours forwards: a project file that exists, a new one to create, or nothing.
    if (!bIsForwardable(argument)) {
        qWarning("Single instance: ignored a handed-over argument that names no project file: %s",
                 qPrintable(argument.left(300)));
        return;
    }
    pDeliver(argument);
}

void SingleInstance::pDeliver(const QString &argument)
{
    if (!m_ready) {
        m_pending.append(argument);
        return;
    }
    emit argumentReceived(argument);
}

void SingleInstance::pSetReady()
{
    m_ready = true;
    const QStringList queued = std::exchange(m_pending, {});
    for (const QString &argument : queued)
        emit argumentReceived(argument);
}

#include "moc_SingleInstance.cpp"
