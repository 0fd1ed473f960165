// End to end: the game binary run headless for a fixed number of frames, and the engine benchmark run briefly.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Command.h"

namespace {

using Outcome = testsupport::CommandResult;
using testsupport::RunCommand;

std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (const char c : line) {
        if (c == ',')
            fields.emplace_back();
        else if (c != '"')
            fields.back() += c;
    }
    return fields;
}

// The named column of the CSV row whose first field is `row`, or "missing".
std::string CsvValue(const std::string& csv, const std::string& row, const std::string& column) {
    std::istringstream lines(csv);
    std::string line;
    std::vector<std::string> header;
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = Fields(line);
        if (fields.front() == "name") header = fields;
        if (fields.front() != row) continue;
        for (size_t i = 0; i < header.size() && i < fields.size(); ++i)
            if (header[i] == column) return fields[i];
    }
    return "missing";
}

TEST(CommandLine, SixHundredHeadlessFramesAreTenGameSeconds) {
    const Outcome run = RunCommand(Quoted(TRYVARO_BINARY) + " --headless --frames 600 --summary");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"frames\":600,"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"game_seconds\":10.000,"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"ended_by\":\"frames\""), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"log_errors\":0"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.back(), '\n');
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one summary line";
}

TEST(CommandLine, TheEngineBenchmarkRunsBriefly) {
    // The benchmark program is built beside the game; a build of the tests alone may not have it.
    const auto bench = std::filesystem::path(TRYVARO_BINARY).parent_path() / "tryvaro_bench";
    if (!std::filesystem::exists(bench)) GTEST_SKIP() << "no " << bench;
    // CSV needs one set of counters, so only the engine's own pair is run here.
    const Outcome run = RunCommand(Quoted(bench) +
                                   " --benchmark_min_time=0.01 --benchmark_format=csv"
                                   " --benchmark_filter='^(EngineFrame|Box2DStep)$'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(CsvValue(run.output, "EngineFrame", "error_occurred"), "") << run.output;
    EXPECT_EQ(CsvValue(run.output, "EngineFrame", "allocs_per_frame"), "0") << run.output;
    EXPECT_EQ(CsvValue(run.output, "Box2DStep", "error_occurred"), "") << run.output;
}

}  // namespace
