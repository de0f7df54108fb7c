#include "ClassRegistry.h"
#include "TKXExceptionHandling.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's application object: what escapes an event handler goes to the error reporter.
    KXApplication app(argc, argv);
    registerFrameworkClasses(ClassRegistry::instance());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
