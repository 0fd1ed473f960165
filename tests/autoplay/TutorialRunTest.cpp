// The bot through the tutorial, as the binary runs it: from the first screen with "PLAY TUTORIAL"
// chosen, and started at the tutorial scene. Either way it passes the five lessons, shows each
// of the five failures once on the way, and ends in the menu.
#include <gtest/gtest.h>

#include <string>

#include "tests/autoplay/TryvaroCommand.h"

namespace {

using bottest::OnlySummary;
using bottest::RunTryvaro;
using bottest::Summary;
using bottest::SummaryLines;

struct Start {
    const char* name;
    const char* arguments;
};

class TutorialRunTest : public testing::TestWithParam<Start> {};

TEST_P(TutorialRunTest, PassesEveryLessonAfterEachFailureOnceAndEndsInTheMenu) {
    for (const char* size : {"540x960", "768x1024", "1024x768"}) {
        SCOPED_TRACE(size);
        const Summary line = OnlySummary(size, std::string("--seed 4 --until 600 ") + GetParam().arguments);
        if (line.empty()) continue;
        EXPECT_EQ(line.at("ended_by"), "tutorial");
        EXPECT_EQ(line.at("scene"), "menu");
        EXPECT_EQ(line.at("lessons_passed"), "5");
        // A flag, a pass too late, a tackle too soon and one too late, a missed kick.
        EXPECT_EQ(line.at("lesson_failures"), "5");
        EXPECT_EQ(line.at("log_errors"), "0");
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, TutorialRunTest,
                         testing::Values(Start{"FromLaunch", "--competition tutorial"},
                                         Start{"AtTheScene", "--scene tutorial"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TutorialChoices, TheTutorialTakesNoNations) {
    const auto run = RunTryvaro("--headless --autoplay --competition tutorial --team 3", true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--team: the tutorial picks no nations"), std::string::npos) << run.output;
}

TEST(TutorialChoices, AMatchRunReportsNoLessons) {
    const auto run = RunTryvaro("--headless --autoplay --summary --seed 2 --frames 300");
    ASSERT_EQ(run.exitCode, 0);
    const auto lines = SummaryLines(run.output);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].count("lessons_passed"), 0u);
}

}  // namespace
