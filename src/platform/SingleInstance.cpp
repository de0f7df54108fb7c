#include "SingleInstance.h"

#include "ProgramFolders.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

constexpr quint32 kDataKindArgument = 1;
// A forwarded argument is a file name; anything longer is not from our own program.
constexpr qint64 kMaxMessageBytes = 64 * 1024;
constexpr char kAcknowledge = '\x01';

} // namespace

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent), m_serverName(serverName)
{
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultServerName()
{
    // The runtime folder belongs to the user alone (mode 0700); Qt creates or checks it. Without one the
    // shared temporary folder must do, with the user's number in the name and a socket only they may use.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return strServerNameIn(runtime);
    return QDir::tempPath() + QStringLiteral("/kaltrex18599-%1.instance").arg(::getuid());
}

QString SingleInstance::strServerNameIn(const QString &folder)
{
    return strWithDelimiter(folder) + QStringLiteral("kaltrex18599.instance");
}

SingleInstance::Role SingleInstance::pStart()
{
    if (m_server)
        return m_role;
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

void SingleInstance::pOnConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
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
    socket->write(&kAcknowledge, 1);
    socket->flush();
    socket->disconnectFromServer();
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
