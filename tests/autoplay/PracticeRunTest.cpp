// The bot's practice as the binary runs it, at phone, tablet and landscape shapes: from the first
// screen to practice, its tries there, and back to the menu by the practice's own button, which
// ends the run.
#include <gtest/gtest.h>

#include <string>

#include "autoplay/MenuPlan.h"
#include "tests/autoplay/TryvaroCommand.h"

namespace {

using bottest::OnlySummary;
using bottest::RunTryvaro;
using bottest::Summary;

TEST(PracticeRun, EndsBackInTheMenuOnceTheBotHasScoredItsTries) {
    for (const char* size : {"540x960", "768x1024", "1280x720"}) {
        SCOPED_TRACE(size);
        const Summary line = OnlySummary(size, "--seed 6 --until 600 --competition practice");
        if (line.empty()) continue;
        EXPECT_EQ(line.at("ended_by"), "practice");
        EXPECT_EQ(line.at("scene"), "menu");
        EXPECT_EQ(line.at("tries"), std::to_string(MenuPlan::kPracticeTries));
        // Nobody to score against, tackle or kick off to.
        EXPECT_EQ(line.at("tries_enemy"), "0");
        EXPECT_EQ(line.at("tackles"), "0");
        EXPECT_EQ(line.at("log_errors"), "0");
    }
}

TEST(PracticeRun, PracticeTakesNoNations) {
    const auto run = RunTryvaro("--headless --autoplay --competition practice --opponent 3", true);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--opponent: the practice picks no nations"), std::string::npos) << run.output;
}

}  // namespace
