#pragma once

#include <gtest/gtest.h>

#include <QtGlobal>
#include <QString>

// A page's binding row that binds nothing (no control of its name, no property the object can write) is
// logged in the category "kx.pages.binding"; in a test it fails the test that showed the page.
inline void failOnBindingFault(const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "kx.pages.binding") == 0)
        ADD_FAILURE() << "binding row: " << message.toStdString();
}
