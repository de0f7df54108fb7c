#pragma once

#include <QAbstractNativeEventFilter>

// A window the desktop takes away without asking (a tool or a crashing desktop destroys it instead of sending
// the close request) would stay open for Qt: its modal loop would run on, its program would never end and a
// project would keep its lock. The filter closes such a window as its close box does, so that it asks what
// it asks then, frees what it frees and ends the program when it was the last one.
class LostWindows : public QAbstractNativeEventFilter
{
public:
    LostWindows();
    ~LostWindows() override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
};
