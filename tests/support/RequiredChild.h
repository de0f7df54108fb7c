#pragma once

#include <QObject>
#include <QWidget>

#include <gtest/gtest.h>

// The child of parent with this object name; a test fails (and goes on with nil) when there is none.
template <class T = QWidget> T *requiredChild(const QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}
