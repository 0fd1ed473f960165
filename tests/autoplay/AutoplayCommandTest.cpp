#include <gtest/gtest.h>

#include <string>

#include "tests/autoplay/TryvaroCommand.h"

namespace {

using bottest::Outcome;
using bottest::RunTryvaro;

// The summary line without the one value that depends on the machine.
std::string WithoutWallClock(std::string summary) {
    const std::string key = "\"wall_seconds\":";
    const size_t at = summary.find(key);
    if (at != std::string::npos) summary.erase(at, summary.find(',', at) + 1 - at);
    return summary;
}

TEST(AutoplayCommand, PlaysASeededHalfToItsEndAndPrintsTheSameSummaryEachTime) {
    const std::string arguments = "--scene level --headless --autoplay --seed 4 --until halftime --summary";
    const Outcome first = RunTryvaro(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("\"ended_by\":\"halftime\""), std::string::npos) << first.output;
    for (const char* key : {"\"seed\":4,", "\"score\":", "\"score_enemy\":", "\"tries\":", "\"passes\":",
                            "\"tackles_enemy\":", "\"turnovers_won\":", "\"kicks\":", "\"phase_changes\":",
                            "\"log_errors\":0"})
        EXPECT_NE(first.output.find(key), std::string::npos) << key << " in " << first.output;
    const Outcome second = RunTryvaro(arguments);
    EXPECT_EQ(WithoutWallClock(second.output), WithoutWallClock(first.output));
}

TEST(AutoplayCommand, StormsAHalfWithoutError) {
    const Outcome run = RunTryvaro("--scene level --headless --storm --seed 9 --until halftime --summary");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"ended_by\":\"halftime\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"log_errors\":0"), std::string::npos) << run.output;
}

}  // namespace
