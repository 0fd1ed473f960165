#include "engine/Log.h"

#include <gtest/gtest.h>

TEST(Log, CountsErrorsAndFindsFragments) {
    eng::Log::Clear();
    eng::Log::Info("Attempting to load Ad");
    eng::Log::Error("Ad failed: no fill");
    EXPECT_EQ(eng::Log::ErrorCount(), 1);
    EXPECT_TRUE(eng::Log::Contains("load Ad"));
    EXPECT_EQ(eng::Log::Count("Ad"), 2);
    eng::Log::Clear();
    EXPECT_EQ(eng::Log::Lines().size(), 0u);
}
