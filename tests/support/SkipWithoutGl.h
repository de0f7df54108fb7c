#pragma once

#include <QByteArray>

#include <gtest/gtest.h>

// Whether a missing OpenGL fails the test rather than skipping it: KX_REQUIRE_GL=1, as where the tests run
// under a virtual X server that must give them OpenGL.
inline bool glRequired()
{
    return qgetenv("KX_REQUIRE_GL") == "1";
}

// Leaves a test that draws with OpenGL where none can be had: skipped with the reason, or failed when OpenGL
// is required.
#define SKIP_WITHOUT_GL(why)                                                                                \
    do {                                                                                                    \
        if (glRequired())                                                                                   \
            FAIL() << "OpenGL is required: " << (why);                                                      \
        GTEST_SKIP() << (why);                                                                              \
    } while (false)
