/*
 * Exercises the shared log through its static calls: counting errors, finding fragments and
 * echoing lines to a sink. The log outlives a single test, so both tests clear it before they
 * start and again at the end.
 */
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

namespace {
// Lives at namespace scope because Sink is a plain function and can capture nothing.
std::vector<eng::Log::Line> sunk;
void Sink(eng::Log::Level level, std::string_view text) { sunk.push_back({level, std::string(text)}); }
}  // namespace

// A browser's console takes the echo at each line's level; the log keeps every line either way.
TEST(Log, EchoGoesToTheSinkAtItsLevelOnlyWhileEchoIsOn) {
    eng::Log::Clear();
    sunk.clear();
    eng::Log::SetSink(Sink);
    eng::Log::SetEcho(true);
    eng::Log::Info("Ad loaded: house");
    eng::Log::Warning("No audio");
    eng::Log::Error("Ad failed: no fill");
    // The sink stays set here, so the echo switch alone must keep "unseen" out: four lines logged,
    // three sunk.
    eng::Log::SetEcho(false);
    eng::Log::Error("unseen");
    eng::Log::SetSink(nullptr);
    ASSERT_EQ(sunk.size(), 3u);
    EXPECT_EQ(sunk[0].level, eng::Log::Level::Info);
    EXPECT_EQ(sunk[1].level, eng::Log::Level::Warning);
    EXPECT_EQ(sunk[2].level, eng::Log::Level::Error);
    EXPECT_EQ(sunk[2].text, "Ad failed: no fill");
    EXPECT_EQ(eng::Log::Lines().size(), 4u);
    EXPECT_EQ(eng::Log::ErrorCount(), 2);
    eng::Log::Clear();
}
