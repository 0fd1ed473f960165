// scripts/soak against a stand-in for the game whose runs end as each case needs, so that what
// the soak reports can be checked without playing thousands of matches.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/Command.h"

namespace {

const std::string kSoak = TRYVARO_SOURCE_DIR "/scripts/soak";

// The stand-in prints one summary line per run from its seed and mode, as the game would.
constexpr const char* kStandIn = R"(#!/bin/sh
seed=; mode=level; until=
while [ $# -gt 0 ]; do
  case $1 in --seed) seed=$2; shift ;; --competition) mode=$2; shift ;; --until) until=$2; shift ;; esac
  shift
done
case "$mode:$seed:$until" in
  level:2:500) echo '{"log_errors":1,"ended_by":"seconds","game_seconds":500.000}'; exit 0 ;;
  level:*:500) echo '{"log_errors":0,"ended_by":"seconds","game_seconds":500.000}'; exit 0 ;;
  quick:2:halftime) echo '{"log_errors":0,"ended_by":"frames","game_seconds":500.000,"splash_seconds":7.050,"match_seconds":-1.000}'; exit 0 ;;
  quick:3:halftime) echo '{"log_errors":0,"ended_by":"halftime","splash_seconds":7.050,"match_seconds":400.000}'; exit 0 ;;
  *:*:halftime) echo '{"log_errors":0,"ended_by":"halftime","splash_seconds":7.050,"match_seconds":11.800}'; exit 0 ;;
esac
case "$mode:$seed" in
  level:2) echo '{"seed":2,"log_errors":0,"ended_by":"frames","game_seconds":600.000}' ;;
  level:3) echo '{"seed":3,"log_errors":1,"ended_by":"fulltime","game_seconds":250.000}' ;;
  lions:2) echo 'tryvaro: no such nation' >&2; exit 2 ;;
  level:*) echo '{"seed":1,"log_errors":0,"ended_by":"fulltime"}' ;;
  tutorial:*) echo '{"log_errors":0,"ended_by":"tutorial","lessons_passed":5}' ;;
  practice:2) echo '{"log_errors":0,"ended_by":"frames","game_seconds":333.333}' ;;
  practice:*) echo '{"log_errors":0,"ended_by":"practice","tries":3}' ;;
  six-nations:*) echo '{"log_errors":0,"ended_by":"fulltime","competition_over":false}'
                 echo '{"log_errors":0,"ended_by":"fulltime","competition_over":true}' ;;
  *) echo '{"log_errors":0,"ended_by":"fulltime","competition_over":true}' ;;
esac
)";

class SoakScript : public ::testing::Test {
protected:
    void SetUp() override {
        char folder[] = "/tmp/tryvaro-soak-XXXXXX";
        ASSERT_NE(mkdtemp(folder), nullptr);
        folder_ = folder;
        standIn_ = folder_ + "/tryvaro";
        std::ofstream(standIn_) << kStandIn;
        ASSERT_EQ(chmod(standIn_.c_str(), 0755), 0);
    }
    void TearDown() override { testsupport::RunCommand("rm -rf '" + folder_ + "'"); }

    testsupport::CommandResult Soak(const std::string& arguments) const {
        return testsupport::RunCommand("SOAK_JOBS=2 TRYVARO_BIN='" + standIn_ + "' '" + kSoak + "' " + arguments, true);
    }

    std::string folder_, standIn_;
};

TEST_F(SoakScript, ListsEveryRunThatStoodStillOrLoggedErrorsOrFailedAndCountsThem) {
    // Twenty matches, two whole competitions of each of the five modes, two practices, the second
    // of which is never left, two tutorials, two menu storms, the second of which never reaches
    // its match, four pure storms, the second of which logs an error, and the turned runs: two
    // matches, the second of which stands still, two trips through the menu, a tutorial and two
    // pure storms, the second of which logs an error.
    const auto result = Soak("20");
    EXPECT_NE(result.exitCode, 0);
    const std::string& out = result.output;
    EXPECT_NE(out.find("FAIL match 2: did not reach its end (\"ended_by\":\"frames\", \"game_seconds\":600.000)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FAIL match 3: logged errors"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL lions 2: exit status 2: tryvaro: no such nation"), std::string::npos) << out;
    // Each failure says how to repeat it.
    EXPECT_NE(out.find("repeat with: " + standIn_ + " --headless --seed 2 --summary --frames 36000 "
                       "--autoplay --scene level --until fulltime"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("FAIL six-nations"), std::string::npos) << "only the last line must end it: " << out;
    EXPECT_NE(out.find("FAIL menu-storm 2: did not reach its end (\"ended_by\":\"frames\", \"game_seconds\":500.000)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FAIL practice 2: did not reach its end (\"ended_by\":\"frames\", \"game_seconds\":333.333)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FAIL pure-storm 2: logged errors; repeat with: " + standIn_ +
                       " --headless --seed 2 --summary --frames 50000 --storm --until 500\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("FAIL turned-match 2: did not reach its end"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL turned-storm 2: logged errors; repeat with: " + standIn_ +
                       " --headless --seed 2 --summary --frames 50000 --storm --until 500 --turn-at 40\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("\n39 passed, 8 failed\n"), std::string::npos) << out;
}

TEST_F(SoakScript, TheSanitizerSoakStormsTheMenuAndTakesTheTutorialWithinItsBounds) {
    // Three storms, two tutorials, a pure storm and a practice, nothing else: the third storm
    // reaches its match too late.
    const auto result = Soak("--sanitize 3");
    EXPECT_NE(result.exitCode, 0);
    const std::string& out = result.output;
    EXPECT_NE(out.find("FAIL menu-storm 2: did not reach its end"), std::string::npos) << out;
    EXPECT_NE(out.find("FAIL menu-storm 3: match_seconds 400.000, not within 0-60"), std::string::npos) << out;
    EXPECT_NE(out.find("\n5 passed, 2 failed\n"), std::string::npos) << out;
}

TEST_F(SoakScript, AllRunsReachingTheirEndPassAndABadCountIsRefused) {
    const auto clean = Soak("1");
    EXPECT_EQ(clean.exitCode, 0) << clean.output;
    EXPECT_EQ(clean.output, "14 passed, 0 failed\n");
    EXPECT_EQ(Soak("none").exitCode, 2);
}

}  // namespace
