// Whole competitions from launch: the binary starts at the splash, the bot chooses the mode and
// the nations through the real menu, plays each match and follows the competition between
// matches; the summary lines, one per full time, must tell the competition's own story.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/autoplay/TryvaroCommand.h"

namespace {

using bottest::RunTryvaro;
using bottest::Summary;
using bottest::SummaryLines;

// The full-time message expected of a quick match and of the first two Lions tests.
const std::string kAdBreakMessage = "\nWe'll be right back after\nthe short ad break!";

// std::stoi throws on text that does not start with a number, so a malformed value fails the test
// instead of reading as 0.
int Number(const Summary& line, const std::string& key) { return std::stoi(line.at(key)); }
// A draw is not a win: 10 to 10 gives false.
bool Won(const Summary& line) { return Number(line, "score") > Number(line, "score_enemy"); }
int WinsOf(const std::vector<Summary>& lines) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), Won));
}

// The nation code inside a "<color=#RRGGBBff>NAME</color>" that starts at or after `from`.
std::string ColouredName(const std::string& text, size_t from) {
    // The closing bracket is part of the search, so a colour that itself contains ff does not
    // match early: in "<color=#ffffffff>NZL</color>" the match is the last "ff>", and the name
    // starts three characters on.
    const size_t start = text.find("ff>", from);
    if (start == std::string::npos) return "";
    const size_t end = text.find("</color>", start);
    return text.substr(start + 3, end - start - 3);
}

// Both names are empty when the line holds no fixture.
struct Fixture {
    std::string team, opponent;
};
// Splits a fixture line into its two names, the user's side expected on the left. Callers test
// opponent for emptiness to learn whether there was a fixture.
Fixture ReadFixture(const std::string& line) {
    // The separator starts at the first name's closing tag and runs into the second name's opening
    // tag. A search from here therefore passes over the first name and finds the second.
    const size_t versus = line.find("</color>  VS  <color=#");
    if (versus == std::string::npos) return {};
    return {ColouredName(line, 0), ColouredName(line, versus)};
}

// Runs the binary once from launch and returns its summary lines. A wrong exit code is recorded
// with the output, but the lines still come back, so callers check how many there are before they
// index them.
std::vector<Summary> Play(const std::string& choices, int seed) {
    const auto run = RunTryvaro("--headless --autoplay --summary --seed " + std::to_string(seed) + " " + choices);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return SummaryLines(run.output);
}

// What every competition's lines share: one per match, counted from 1, each at a booked full
// time without errors, the user's nation throughout, and each next fixture being the match the
// bot then played. With `toTheEnd` only the last line ends the competition.
void ExpectSeries(const std::vector<Summary>& lines, const std::string& competition, bool toTheEnd) {
    // A failed ASSERT leaves only this helper, and the calling test carries on.
    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        const Summary& line = lines[i];
        SCOPED_TRACE("match " + std::to_string(i + 1));
        EXPECT_EQ(line.at("ended_by"), "fulltime");
        EXPECT_EQ(line.at("scene"), "level");
        EXPECT_EQ(line.at("log_errors"), "0");
        EXPECT_EQ(Number(line, "matches_played"), static_cast<int>(i) + 1);
        EXPECT_EQ(line.at("competition"), competition);
        EXPECT_EQ(line.at("team"), lines[0].at("team"));
        const bool last = i + 1 == lines.size();
        // Three lines played to the end must read false, false, true; without toTheEnd they must
        // all read false.
        EXPECT_EQ(line.at("competition_over"), last && toTheEnd ? "true" : "false");
        // The last line has no following match to compare with, and lines[i + 1] would be out of
        // range.
        if (last) continue;
        const Fixture next = ReadFixture(line.at("next_fixture"));
        if (next.opponent.empty()) continue;  // the Lions tour names no fixture between tests
        EXPECT_EQ(next.team, line.at("team"));
        EXPECT_EQ(next.opponent, lines[i + 1].at("opponent"));
    }
}

// For competitions that number their matches from 1. A quick match reports 0 and is checked on its
// own.
void ExpectMatchNumbersCountUp(const std::vector<Summary>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(Number(lines[i], "match_number"), static_cast<int>(i) + 1);
}

// Repeated opponents collapse into one name. Comparing four matches with a set of four names thus
// also proves that no side was met twice. A count beyond the number of lines is cut to it.
std::set<std::string> OpponentsOf(const std::vector<Summary>& lines, size_t count) {
    std::set<std::string> names;
    for (size_t i = 0; i < std::min(count, lines.size()); ++i) names.insert(lines[i].at("opponent"));
    return names;
}

TEST(CompetitionRun, QuickMatchFromLaunchPlaysTheSidesChosenOrShown) {
    struct Case {
        const char* choices;
        const char* team;
        const char* opponent;
    };
    // With no choices given, the bot keeps the two sides the menu shows, here NZL against JPN.
    for (const Case c : {Case{"--team 3 --opponent 12", "FJI", "TGA"}, Case{"", "NZL", "JPN"}}) {
        SCOPED_TRACE(c.choices);
        const auto lines = Play(c.choices, 5);
        ASSERT_EQ(lines.size(), 1u);
        ExpectSeries(lines, "quick", true);
        EXPECT_EQ(lines[0].at("team"), c.team);
        EXPECT_EQ(lines[0].at("opponent"), c.opponent);
        EXPECT_EQ(lines[0].at("message"), kAdBreakMessage);
        EXPECT_EQ(lines[0].at("next_fixture"), "");
        EXPECT_EQ(lines[0].at("match_number"), "0");
        EXPECT_EQ(lines[0].at("ad_breaks"), "1");  // the half-time break; the run ends at full time
    }
}

// The tournament message after match m, given the wins so far and whether match m was won.
std::string TournamentMessage(int m, int wins, bool won) {
    // The first three pool matches give the same message whether won or lost.
    if (m <= 3) return "\nComing up after the break\n";
    // The pool is decided on total wins: three of four go through to the quarterfinal, two do not,
    // whatever the fourth match brought.
    if (m == 4) return wins >= 3 ? "Coming up after the break\nQUARTERFINAL -\n" : "\nYou didn't make the\nquarterfinals";
    // From here on a single loss ends the tournament, so only the latest result counts and the
    // total is ignored.
    if (m == 5) return won ? "Coming up after the break\nSEMIFINAL -\n" : "\nYou didn't make the\nsemifinals";
    if (m == 6) return won ? "Coming up after the break\nTHE FINAL -\n" : "\nYou didn't make the\nfinal.";
    return won ? "\nCHAMPIONS!" : "\nRUNNER UP.";
}

TEST(CompetitionRun, TournamentGoesThroughItsPoolAndKnockOutsToTheEnd) {
    const auto lines = Play("--competition tournament --team 10", 2);
    ExpectSeries(lines, "tournament", true);
    ExpectMatchNumbersCountUp(lines);
    // The length depends on the results: four matches when the pool is the end, five, six or seven
    // as the side gets further.
    ASSERT_GE(lines.size(), 4u);
    ASSERT_LE(lines.size(), 7u);
    // The pool is played against the other four of NZL's pool.
    EXPECT_EQ(OpponentsOf(lines, 4), (std::set<std::string>{"ARG", "TGA", "GEO", "NAM"}));
    int wins = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int m = static_cast<int>(i) + 1;
        // Added before the message is checked, because the message after match 4 depends on a
        // total that includes match 4.
        wins += Won(lines[i]);
        SCOPED_TRACE("match " + std::to_string(m));
        EXPECT_EQ(lines[i].at("message"), TournamentMessage(m, wins, Won(lines[i])));
        // A next fixture must be named exactly as long as the competition goes on.
        const bool goesOn = lines[i].at("competition_over") == "false";
        EXPECT_EQ(lines[i].at("next_fixture").empty(), !goesOn);
    }
}

// The limit of two matches ends the run, not the league, so even the last line must say the
// competition is not over.
TEST(CompetitionRun, SixNationsStopsAfterTheMatchesAskedForWithTheLeagueGoingOn) {
    const auto lines = Play("--competition six-nations --team 16 --matches 2", 3);
    ASSERT_EQ(lines.size(), 2u);
    ExpectSeries(lines, "six-nations", false);
    ExpectMatchNumbersCountUp(lines);
    const std::set<std::string> others{"ENG", "SCO", "WAL", "FRA", "ITA"};
    for (const Summary& line : lines) {
        EXPECT_EQ(line.at("team"), "IRE");
        EXPECT_EQ(line.at("message"), "\nNext game after the break\n");
        EXPECT_TRUE(others.contains(line.at("opponent"))) << line.at("opponent");
        // This covers the last line too, whose fixture is never played and which ExpectSeries
        // therefore leaves unchecked.
        EXPECT_TRUE(others.contains(ReadFixture(line.at("next_fixture")).opponent)) << line.at("next_fixture");
    }
    EXPECT_NE(lines[0].at("opponent"), lines[1].at("opponent"));
}

TEST(CompetitionRun, RugbyChampionshipEndsAfterItsThreeFixtures) {
    const auto lines = Play("--competition rugby-championship --team 11", 5);
    ASSERT_EQ(lines.size(), 3u);
    ExpectSeries(lines, "rugby-championship", true);
    ExpectMatchNumbersCountUp(lines);
    // Equality with three names over three matches means each rival was met once.
    EXPECT_EQ(OpponentsOf(lines, 3), (std::set<std::string>{"NZL", "AUS", "RSA"}));
    EXPECT_EQ(lines[0].at("message"), "\nNext game after the break\n");
    EXPECT_EQ(lines[1].at("message"), "\nNext game after the break\n");
    EXPECT_EQ(lines[2].at("next_fixture"), "");
    const std::string& end = lines[2].at("message");
    // Three wins settle the ending. With fewer, the win count alone does not tell which of the two
    // other endings applies, so either is accepted.
    if (WinsOf(lines) == 3)
        EXPECT_EQ(end, "\nGRAND SLAM\nCHAMPIONS!");
    else
        EXPECT_TRUE(end == "\nCHAMPIONS BY\nPOINTS DIFFERENCE." || end == "\nBETTER LUCK\nNEXT TIME.") << end;
}

TEST(CompetitionRun, LionsTourIsDecidedAfterThreeTestsWithItsSeriesScore) {
    const auto lines = Play("--competition lions --opponent 5", 5);
    ASSERT_EQ(lines.size(), 3u);
    ExpectSeries(lines, "lions", true);
    // ExpectSeries skips its opponent check when no fixture is named, so the opponent is checked
    // here for each test.
    for (const Summary& line : lines) {
        EXPECT_EQ(line.at("team"), "B&I");
        EXPECT_EQ(line.at("opponent"), "RSA");
        EXPECT_EQ(line.at("next_fixture"), "");
    }
    EXPECT_EQ(lines[0].at("message"), kAdBreakMessage);
    EXPECT_EQ(lines[1].at("message"), kAdBreakMessage);
    const int wins = WinsOf(lines), losses = 3 - wins;
    const std::string& end = lines[2].at("message");
    // The winner's side comes first. With two wins the message must hold "B&I 2</color> - " and,
    // searched for separately below, "1 RSA</color>"; with one win it must hold "RSA 2</color> - "
    // and "1 B&I</color>".
    const std::string series = wins >= 2 ? "You won the tour!\nB&I " + std::to_string(wins) + "</color> - "
                                         : "You lost the tour\nRSA " + std::to_string(losses) + "</color> - ";
    EXPECT_NE(end.find(series), std::string::npos) << end;
    const std::string other = wins >= 2 ? std::to_string(losses) + " RSA</color>" : std::to_string(wins) + " B&I</color>";
    EXPECT_NE(end.find(other), std::string::npos) << end;
}

// Each refused run must exit with code 2, print its reason and give no summary line.
TEST(CompetitionRun, ChoicesTheMenuDoesNotOfferEndTheRunWithAReason) {
    struct Case {
        const char* arguments;
        const char* reason;
    };
    for (const Case c : {
             // Whether a number is valid depends on the mode: 10 is NZL, which the tournament test
             // plays with but the Six Nations refuses.
             Case{"--autoplay --competition six-nations --team 10", "not a nation of the Six Nations"},
             Case{"--autoplay --competition rugby-championship --team 1", "not a nation of the Rugby Championship"},
             Case{"--autoplay --competition tournament --team 20", "not a nation of the tournament"},
             Case{"--autoplay --competition lions --team 1", "not a nation of the Lions tour"},
             Case{"--autoplay --team 21", "not a nation of the quick match"},
             Case{"--autoplay --team 3 --opponent 3",
                  "--team and --opponent name the same nation (3): pick two different nations"},
             Case{"--autoplay --competition tournament --opponent 3", "the tournament draws its opponents"},
             Case{"--autoplay --competition world-cup", "unknown competition 'world-cup'"},
             Case{"--competition quick --team 3", "add --autoplay"},
             Case{"--autoplay --scene level --competition tournament", "start at the splash"},
             // Found out on the hosts screen itself, which offers the nations the Lions visit.
             Case{"--autoplay --competition lions --opponent 7", "no button LionsOpp(7); it offers LionsOpp(10) NZL"},
         }) {
        const auto run = RunTryvaro(std::string("--headless --summary --seed 1 ") + c.arguments, true);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.arguments << ": " << run.output;
        // Summary lines come one per full time, so an empty list shows that no match was played
        // out before the refusal.
        EXPECT_TRUE(SummaryLines(run.output).empty()) << c.arguments;
    }
}

}  // namespace
