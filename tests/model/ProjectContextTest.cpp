#include "ProjectContext.h"

#include <gtest/gtest.h>

TEST(ProjectContext, NoObjectHasNoContext)
{
    EXPECT_EQ(ProjectContext::of(nullptr), nullptr);
}
