#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QWidget;

// A tool on the desktop can destroy a program's window without asking it to close ("xdotool windowclose"
// does, a window manager's "force close" may): the program then runs on with nothing on the screen, and its
// unsaved changes are lost without the question. This watch notices when a shown top-level window of the
// program is destroyed by someone else (on X11; elsewhere it never reports) and says which, so the program
// can treat it as the close request it was meant to be.
class ForeignWindowDestruction : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // Watches from construction to destruction.
    explicit ForeignWindowDestruction(QObject *parent = nullptr);
    ~ForeignWindowDestruction() override;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    void windowDestroyed(QWidget *window);
};
