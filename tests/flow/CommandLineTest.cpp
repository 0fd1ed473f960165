// End to end: the game binary hands --ads-fail to the ads and reports the ad breaks it ran.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Command.h"

namespace {

// Runs the real binary with a fixed seed and a frame limit, then searches its output for log lines
// and for fields of the JSON summary. Whole outputs are not compared, so other lines may change
// freely.
std::string RunGame(const std::string& arguments) {
    return testsupport::RunCommand(std::string(TRYVARO_BINARY) + " " + arguments, true).output;
}

TEST(FlowCommandLineTest, AnAdBreakWithFailingAdsGoesOnToTheSecondHalf) {
    // At sixty frames a second, 400 frames are about 6.7 seconds, enough for the three-second
    // break to end and the match scene to load.
    const std::string output = RunGame("--headless --seed 4 --scene loading --ads-fail --frames 400 --summary");
    EXPECT_NE(output.find("Ad failed: No fill"), std::string::npos) << output;
    EXPECT_NE(output.find("No ad found"), std::string::npos);
    for (const char* field : {"\"scene\":\"level\"", "\"ad_breaks\":1", "\"ads_shown\":0", "\"ads_missing\":1",
                              "\"log_errors\":0"})
        EXPECT_NE(output.find(field), std::string::npos) << field << " in " << output;
}

TEST(FlowCommandLineTest, TheRunStartsAtTheSplashWithTheFirstAdLoading) {
    const std::string output = RunGame("--headless --seed 4 --frames 120 --summary");
    EXPECT_NE(output.find("Ad loaded: house ad"), std::string::npos) << output;
    EXPECT_NE(output.find("\"scene\":\"splash\""), std::string::npos) << output;
}

}  // namespace
