#include "PlaneGeometry.h"

#include <gtest/gtest.h>

using namespace PlaneGeometry;

TEST(PlaneGeometry, Placeholder) { EXPECT_EQ(triangleArea({0, 0}, {1, 0}, {0, 1}), 0.5); }
