#include "SingleInstance.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>
#include <thread>

namespace {

// Hands an argument over from another thread while this one keeps the running instance's event loop going.
bool bHandOverWhileServing(const QString &serverName, const QString &argument)
{
    std::atomic<int> result{-1};
    std::thread second([&] {
        SingleInstance other(serverName);
        if (other.pStart() != SingleInstance::Role::Second) {
            result = 0;
            return;
        }
        result = other.bHandOver(argument, 5000) ? 1 : 0;
    });
    QDeadlineTimer deadline(10000);
    while (result < 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    second.join();
    return result == 1;
}

TEST(SingleInstance, TheSecondStartHandsItsArgumentOverAndEarlyOnesWait)
{
    QTemporaryDir dir;
    const QString name = SingleInstance::strServerNameIn(dir.path());
    const QString firstFile = dir.filePath("Erster.halvek18599");
    const QString secondFile = dir.filePath(QString::fromUtf8("Büro 2.halvek18599"));
    for (const QString &file : {firstFile, secondFile}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    SingleInstance first(name);
    ASSERT_EQ(first.pStart(), SingleInstance::Role::First);
    ASSERT_TRUE(first.bListening());
    QStringList received;
    QObject::connect(&first, &SingleInstance::argumentReceived, [&](const QString &a) { received.append(a); });

    // Before the window is ready: queued, nothing delivered yet.
    ASSERT_TRUE(bHandOverWhileServing(name, firstFile));
    ASSERT_TRUE(bHandOverWhileServing(name, QString()));
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(first.pending(), (QStringList{firstFile, QString()}));

    first.pSetReady();
    EXPECT_EQ(received, (QStringList{firstFile, QString()}));
    ASSERT_TRUE(bHandOverWhileServing(name, secondFile));
    EXPECT_EQ(received.last(), secondFile);

    // What names no existing project file is taken (the other start ends) but ignored.
    received.clear();
    for (const QString &argument : {dir.filePath("fehlt.halvek18599"), QString("relativ.halvek18599"),
                                    dir.path(), QString("--platform=evil"), QString("-CREATE:relativ")})
        ASSERT_TRUE(bHandOverWhileServing(name, argument)) << argument.toStdString();
    EXPECT_TRUE(received.isEmpty()) << received.join('|').toStdString();
    ASSERT_TRUE(bHandOverWhileServing(name, "-CREATE:" + dir.filePath("Neu.halvek18599")));
    EXPECT_EQ(received, QStringList{"-CREATE:" + dir.filePath("Neu.halvek18599")});
}

TEST(SingleInstance, ConnectionsThatHoldBackTheirMessageAreClosedAndTheServerGoesOn)
{
    QTemporaryDir dir;
    const QString name = SingleInstance::strServerNameIn(dir.path());
    const QString file = dir.filePath("Haus.halvek18599");
    QFile(file).open(QIODevice::WriteOnly);
    SingleInstance first(name);
    first.pSetMessageTimeout(300);
    ASSERT_EQ(first.pStart(), SingleInstance::Role::First);
    first.pSetReady();
    QStringList received;
    QObject::connect(&first, &SingleInstance::argumentReceived, [&](const QString &a) { received.append(a); });

    // Far more than may wait at once, each with the start of a message only.
    std::vector<std::unique_ptr<QLocalSocket>> held;
    for (int i = 0; i < 400; ++i) {
        auto socket = std::make_unique<QLocalSocket>();
        socket->connectToServer(name);
        if (!socket->waitForConnected(2000))
            break;
        socket->write(QByteArray("\0\0\0\1", 4));
        socket->flush();
        held.push_back(std::move(socket));
        QCoreApplication::processEvents();
    }
    QDeadlineTimer deadline(5000);
    auto anyConnected = [&] {
        return std::any_of(held.begin(), held.end(),
                           [](const auto &s) { return s->state() == QLocalSocket::ConnectedState; });
    };
    while (!deadline.hasExpired() && anyConnected())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(anyConnected()) << "held connections are closed";
    EXPECT_TRUE(first.bListening());
    ASSERT_TRUE(bHandOverWhileServing(name, file));
    EXPECT_EQ(received, QStringList{file});
}

TEST(SingleInstance, ALockLeftByNoOneAndAStaleSocketDoNotBlockTheFirstStart)
{
    QTemporaryDir dir;
    const QString name = SingleInstance::strServerNameIn(dir.path());
    {
        SingleInstance first(name);
        ASSERT_EQ(first.pStart(), SingleInstance::Role::First);
    }
    QFile stale(name);   // a socket path left behind by a crash
    stale.open(QIODevice::WriteOnly);
    stale.close();
    SingleInstance again(name);
    EXPECT_EQ(again.pStart(), SingleInstance::Role::First);
    EXPECT_TRUE(again.bListening());
}

TEST(SingleInstance, NoRunningInstanceMeansTheHandOverFails)
{
    QTemporaryDir dir;
    SingleInstance lone(SingleInstance::strServerNameIn(dir.path()));
    EXPECT_FALSE(lone.bHandOver("x", 200));
}

TEST(SingleInstance, GarbageOnTheSocketIsDropped)
{
    QTemporaryDir dir;
    const QString name = SingleInstance::strServerNameIn(dir.path());
    SingleInstance first(name);
    ASSERT_EQ(first.pStart(), SingleInstance::Role::First);
    first.pSetReady();
    int received = 0;
    QObject::connect(&first, &SingleInstance::argumentReceived, [&](const QString &) { ++received; });
    QLocalSocket socket;
    socket.connectToServer(name);
    ASSERT_TRUE(socket.waitForConnected(2000));
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly) << quint32(7) << QString("x");
    socket.write(message);
    socket.flush();
    QDeadlineTimer deadline(1000);
    while (!deadline.hasExpired() && socket.state() == QLocalSocket::ConnectedState)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(received, 0);
}

struct ArgumentCase
{
    QStringList arguments;
    QString expected;
};

void PrintTo(const ArgumentCase &c, std::ostream *os)
{
    *os << ::testing::PrintToString(c.arguments);
}

class ForwardedArgument : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(ForwardedArgument, FileNamesBecomeAbsolute)
{
    EXPECT_EQ(SingleInstance::strForwardedArgument(GetParam().arguments, "/home/u/Projekte"), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Arguments, ForwardedArgument, ::testing::Values(
    ArgumentCase{{"kaltrex18599"}, ""},
    ArgumentCase{{"kaltrex18599", "Buero.halvek18599", "zweites"}, "/home/u/Projekte/Buero.halvek18599"},
    ArgumentCase{{"kaltrex18599", "../a/./B.halvek18599"}, "/home/u/a/B.halvek18599"},
    ArgumentCase{{"kaltrex18599", "/abs/C.halvek18599"}, "/abs/C.halvek18599"},
    ArgumentCase{{"kaltrex18599", "-CREATE:neu.xml"}, "-CREATE:/home/u/Projekte/neu.xml"}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

} // namespace
