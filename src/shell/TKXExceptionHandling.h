#pragma once

#include "TKXObject.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <exception>

class QWidget;

// What the catcher knows of an exception that no code handled.
struct CaughtException
{
    QString className;     // the exception's class, demangled; "unbekannt" for a thrown non-class value
    QString message;
    QString place;         // where the program's own exceptions were raised; empty for others
    QStringList backtrace; // the stack where the exception was caught

    // From the exception in flight (inside a catch block or a terminate handler); the stack is read here.
    static CaughtException fromCurrent();
    static CaughtException fromException(const std::exception &error);
};

// The error reporter: every exception that no code handles ends here. It asks whether to keep an error
// report; on Yes it writes the report text as the one entry "Fehlerbericht.txt" of the plain zip archive
// "Fehlerbericht/Fehlerbericht.zip" in the user folder and opens that folder on the desktop. The exception
// counts as handled in every case and the program goes on.
class TKXExceptionHandling : public TKXObject
{
    Q_OBJECT
public:
    // userFolder ends in a path delimiter (one is added when missing). The main window is not owned.
    TKXExceptionHandling(QWidget *mainWindow, const QString &userFolder, QObject *owner = nullptr);
    ~TKXExceptionHandling() override;

    // The report folder, created when missing.
    QString strGetReportFolder() const;
    QString strGetArchiveFile() const;
    // Asks, writes and opens as above. handled is set in every case; a failed write is logged only.
    void pHandleException(const CaughtException &exception, bool &handled);
    // The report text: exception, place, call stack, program and kernel versions, Qt and system. It
    // carries no setting, key or password.
    QString strReportText(const CaughtException &exception) const;

    // The reporter that unhandled exceptions go to (the last one made that still lives); nil for none.
    static TKXExceptionHandling *current();
    // Hands the exception to the current reporter; without one it is written to the log. Never raises.
    static void pReportUnhandled(const CaughtException &exception);
    // Makes std::terminate report the exception that ended the program before it ends.
    static void pInstallTerminateHandler();

private:
    bool bWriteArchive(const QString &text) const;

    QPointer<QWidget> m_mainWindow;
    QString m_userFolder;
};

// The program's application object: an exception that escapes an event handler goes to the error reporter
// instead of ending the program; the event counts as not handled and the message loop goes on.
class KXApplication : public QApplication
{
    Q_OBJECT
public:
    KXApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};
