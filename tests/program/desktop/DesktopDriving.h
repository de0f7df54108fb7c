// What the desktop tests drive the program with: waiting for what the X server and the program do in their own
// time, and xdotool for what a user or the desktop does from outside.
#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>

#include <functional>

// Runs the events until done() holds or the time is up; whether it holds at the end.
inline bool waitFor(const std::function<bool()> &done, int milliseconds = 15000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QTest::qWait(20);
    return done();
}

inline bool xdotool(const QStringList &arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}
