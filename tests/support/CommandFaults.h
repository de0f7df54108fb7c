#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>
#include <QString>

// A command of the main window that is not whole (an id without its row, a row no menu, bar or key places, a
// row without its handler or with two) is logged in the category "kx.shell.command"; in a test it fails the
// test that made the window.
inline void failOnCommandFault(const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "kx.shell.command") == 0)
        ADD_FAILURE() << "command: " << message.toStdString();
}
