#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Settings.h"

#include "tests/autoplay/TryvaroCommand.h"

namespace {

using bottest::Outcome;
using bottest::RunTryvaro;
using bottest::Summary;
using bottest::SummaryLines;

// The summary line without the one value that depends on the machine.
std::string WithoutWallClock(std::string summary) {
    const std::string key = "\"wall_seconds\":";
    const size_t at = summary.find(key);
    // Cuts from the key through the comma after its value, so `"a":1,"wall_seconds":2.5,"b":3`
    // becomes `"a":1,"b":3`.
    if (at != std::string::npos) summary.erase(at, summary.find(',', at) + 1 - at);
    return summary;
}

TEST(AutoplayCommand, PlaysASeededHalfToItsEndAndPrintsTheSameSummaryEachTime) {
    const std::string arguments = "--scene level --headless --autoplay --seed 4 --until halftime --summary";
    const Outcome first = RunTryvaro(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("\"ended_by\":\"halftime\""), std::string::npos) << first.output;
    // The comma in `"seed":4,` keeps a seed such as 40 from matching.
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

// The bot accepts the targeted-ads question on its way through the menu; the answer reaches the
// folder given on the command line, and a headless run without one writes nothing anywhere.
TEST(AutoplayCommand, TheConsentIsKeptInTheSettingsFolderGivenAndHeadlessRunsOtherwiseKeepItInMemory) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / "tryvaro-settings-dir-XXXXXX").string();
    const fs::path root = mkdtemp(pattern.data());
    const fs::path home = root / "home", settings = root / "made" / "here";
    fs::create_directory(home);
    const std::string environment = "HOME='" + home.string() + "' XDG_DATA_HOME='" + home.string() + "' ";
    const std::string run = environment + "'" TRYVARO_BINARY "' --headless --autoplay --seed 3 --until 14";

    const Outcome kept = testsupport::RunCommand(run + " --settings-dir '" + settings.string() + "'");
    ASSERT_EQ(kept.exitCode, 0) << kept.output;
    std::ifstream file(settings / "settings.txt", std::ios::binary);
    const eng::ParsedSettings stored = eng::ParseSettings(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_TRUE(stored.skippedLines.empty());
    EXPECT_EQ(stored.values, (eng::SettingValues{{"GDPR", "1"}, {"gdpr", "1"}}));

    const Outcome inMemory = testsupport::RunCommand(run);
    ASSERT_EQ(inMemory.exitCode, 0) << inMemory.output;
    EXPECT_TRUE(fs::is_empty(home));
    fs::remove_all(root);
}

// A competition outlives a run killed between two matches: a new run in the same settings folder
// offers it at the fixture after its last match, and the bot plays it on to its end from there.
TEST(AutoplayCommand, ACompetitionKeptInTheSettingsFolderIsPlayedOnToItsEndByTheNextRun) {
    namespace fs = std::filesystem;
    struct Case {
        const char* mode;
        const char* nextMatchNumber;  // after the next run's first match; the Lions tour counts none
    };
    for (const Case& c : {Case{"tournament", "3"}, Case{"six-nations", "3"}, Case{"rugby-championship", "3"},
                          Case{"lions", "0"}}) {
        std::string pattern = (fs::temp_directory_path() / "tryvaro-kept-XXXXXX").string();
        const fs::path folder = mkdtemp(pattern.data());
        const std::string run = std::string("--headless --autoplay --summary --competition ") + c.mode +
                                " --settings-dir '" + folder.string() + "'";
        const Outcome first = RunTryvaro(run + " --seed 5 --matches 2");
        ASSERT_EQ(first.exitCode, 0) << first.output;
        ASSERT_EQ(SummaryLines(first.output).size(), 2u) << c.mode;

        const Outcome next = RunTryvaro(run + " --seed 6");
        ASSERT_EQ(next.exitCode, 0) << next.output;
        const std::vector<Summary> lines = SummaryLines(next.output);
        ASSERT_FALSE(lines.empty()) << c.mode;
        EXPECT_EQ(lines.front().at("match_number"), c.nextMatchNumber) << c.mode << ": played on, not anew";
        EXPECT_EQ(lines.back().at("competition_over"), "true") << c.mode;
        for (const Summary& line : lines) EXPECT_EQ(line.at("log_errors"), "0") << c.mode;
        EXPECT_LE(2 + lines.size(), 7u) << c.mode << ": no more matches than the competition has";
        fs::remove_all(folder);
    }
}

}  // namespace
