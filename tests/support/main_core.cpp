#include "ClassRegistry.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Like the program, the test programs register the framework's classes first; a test program of a
    // library registers that library's classes in its own set-up.
    registerFrameworkClasses(ClassRegistry::instance());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
