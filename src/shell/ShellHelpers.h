#pragma once

#include "EKXException.h"

#include <QApplication>
#include <QString>

#include <exception>

// Small helpers the main window's command files share.

// The hourglass while a step runs, the normal cursor again whatever happens.
class WaitCursor
{
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

// The text an error dialog shows for a caught exception: the user's words of the program's own message
// (without the place it was raised at), else what() as UTF-8.
inline QString strMessageOf(const std::exception &error)
{
    return strUserText(error);
}
