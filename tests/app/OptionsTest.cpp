// The command line: each option read once into the value the run uses, and every bad value or
// combination turned away with a message that names it.
#include "app/Options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using tryvaro::Options;
using tryvaro::ParseOptions;

// A command line that must fail, given as the arguments after the program name.
struct Rejected {
    std::vector<std::string> args;
    std::string message;  // a fragment of the error
};

TEST(Options, BadValuesAndCombinationsAreTurnedAwayByName) {
    // Several rows sit just past a limit: 18446744073709551616 is 2^64, one more than a 64-bit
    // seed can hold, 8193 is one more than the widest size accepted below, and 1e999 overflows a
    // double to infinity.
    const std::vector<Rejected> cases{
        {{"--until"}, "--until needs"},
        {{"--until", "soon"}, "--until needs"},
        {{"--until", "inf"}, "--until needs halftime, fulltime or a finite number of seconds"},
        {{"--until", "nan"}, "--until needs"},
        {{"--until", "-1"}, "--until needs"},
        {{"--until", "1e999"}, "--until needs"},
        {{"--until", "3s"}, "--until needs"},
        {{"--screenshot", "a.png", "--at", "nan"}, "--at needs a finite number of seconds"},
        {{"--screenshot", "a.png", "--at", "infinity"}, "--at needs"},
        {{"--screenshot", "a.png", "--at", "-2"}, "--at needs"},
        {{"--at", "3"}, "--at says when to take the screenshot: add --screenshot FILE"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--autoplay", "--competition", ""}, "--competition needs a mode"},
        {{"--autoplay", "--competition"}, "--competition needs a mode"},
        {{"--competition", "lions"}, "add --autoplay"},
        {{"--autoplay", "--competition", "lions", "--scene", "level"}, "start at the splash or --scene menu"},
        {{"--autoplay", "--team", "-2"}, "--team needs a catalogue number"},
        {{"--autoplay", "--opponent", "x"}, "--opponent needs a catalogue number"},
        {{"--autoplay", "--matches", "0"}, "--matches needs"},
        {{"--seed", "-3"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs"},
        {{"--frames", "-1"}, "--frames needs"},
        {{"--frames", "1.5"}, "--frames needs"},
        {{"--size", "0x960"}, "--size needs WIDTHxHEIGHT"},
        {{"--size", "540x"}, "--size needs"},
        {{"--size", "540960"}, "--size needs"},
        {{"--size", "8193x100"}, "--size needs"},
        {{"--scene", ""}, "--scene needs a name"},
        {{"--loud"}, "unknown option --loud"},
        {{"level"}, "unknown option level"},
    };
    for (const Rejected& c : cases) {
        // Fresh for each case, so values left by one rejected command line cannot affect the next.
        Options options;
        const auto error = ParseOptions(c.args, options);
        std::ostringstream args;
        // The quotes make an empty argument visible in a failure message.
        for (const std::string& a : c.args) args << " '" << a << "'";
        // Has to be an ASSERT, because the next line dereferences the error.
        ASSERT_TRUE(error.has_value()) << args.str();
        EXPECT_NE(error->find(c.message), std::string::npos) << args.str() << " gave: " << *error;
    }
}

// Takes the accepted side of the limits: the largest 64-bit seed, the width 8192, and 0 for both
// the frames and the opponent's catalogue number.
TEST(Options, ValuesAreReadOnceIntoWhatTheRunUses) {
    Options o;
    ASSERT_EQ(ParseOptions({"--headless", "--autoplay", "--seed", "18446744073709551615", "--until", "12.5",
                            "--frames", "0", "--size", "8192x1", "--competition", "six-nations", "--team", "16",
                            "--opponent", "0", "--matches", "2", "--summary", "--ads-fail", "--storm", "--perf"},
                           o),
              std::nullopt);
    EXPECT_TRUE(o.headless && o.autoplay && o.summary && o.adsFail && o.storm && o.perf);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_TRUE(o.seedGiven);
    // A number given to --until lands in untilSeconds and leaves the event empty, so at most one
    // of the two is set.
    EXPECT_EQ(o.untilEvent, "");
    EXPECT_DOUBLE_EQ(o.untilSeconds, 12.5);
    EXPECT_EQ(o.frames, 0);
    EXPECT_EQ(o.width, 8192);
    EXPECT_EQ(o.height, 1);
    EXPECT_EQ(o.competition, "six-nations");
    EXPECT_EQ(o.team, 16);
    EXPECT_EQ(o.opponent, 0);
    EXPECT_EQ(o.matches, 2);
}

// One Options goes through both calls, so the second parse must also clear the "halftime" that the
// first one left behind.
TEST(Options, UntilIsAnEventOrSecondsAndTheLastOneGivenHolds) {
    Options o;
    ASSERT_EQ(ParseOptions({"--until", "30", "--until", "halftime"}, o), std::nullopt);
    EXPECT_EQ(o.untilEvent, "halftime");
    EXPECT_LT(o.untilSeconds, 0) << "the seconds given before the event no longer count";
    ASSERT_EQ(ParseOptions({"--until", "fulltime", "--until", "1e-320"}, o), std::nullopt);
    EXPECT_EQ(o.untilEvent, "");
    // 1e-320 is smaller than the smallest normal double, and strtod may report a range error for
    // it. The check accepts a result rounded to 0 but not the negative value that means no limit.
    EXPECT_GE(o.untilSeconds, 0) << "a tiny number of seconds ends the run at its start";
}

TEST(Options, DefaultsNeedNoArgumentsAndHelpHasTwoSpellings) {
    Options o;
    ASSERT_EQ(ParseOptions({}, o), std::nullopt);
    EXPECT_FALSE(o.headless);
    // Negative stands for "not given", since 0 is a valid number of seconds.
    EXPECT_LT(o.untilSeconds, 0);
    EXPECT_EQ(o.untilEvent, "");
    EXPECT_FALSE(o.seedGiven);
    for (const char* spelling : {"--help", "-h"}) {
        Options help;
        ASSERT_EQ(ParseOptions({spelling}, help), std::nullopt);
        EXPECT_TRUE(help.help) << spelling;
    }
    Options shot;
    // --at is refused without --screenshot, so both are passed. Time 0 is allowed and must be kept
    // as given.
    ASSERT_EQ(ParseOptions({"--screenshot", "a.png", "--at", "0"}, shot), std::nullopt);
    EXPECT_EQ(shot.screenshotAt, 0);
}

TEST(Options, UsageNamesEveryOptionInLinesThatFitATerminal) {
    const std::string usage = tryvaro::UsageText();
    // The value placeholders are part of the match, so changing `--seed N` to another wording in
    // the usage text fails here.
    for (const char* name : {"--headless", "--autoplay", "--storm", "--seed N", "--scene NAME",
                             "--until halftime|fulltime|SECONDS", "--frames N", "--size WxH", "--screenshot FILE",
                             "--at SECONDS", "--summary", "--ads-fail", "--perf", "--competition", "--team N", "--opponent N",
                             "--matches K", "--help"})
        EXPECT_NE(usage.find(name), std::string::npos) << name;
    std::istringstream lines(usage);
    // getline drops the newline, so it does not count towards the 100. size() counts bytes, which
    // makes a non-ASCII character weigh more than one column.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 100u) << line;
    EXPECT_EQ(usage.back(), '\n');
}

// Seconds are read with strtod where the standard library's from_chars has no reals: held to the
// same strictness on every library.
TEST(Options, SecondsAreReadWholeAndPlain) {
    // `seconds` is read only for accepted texts; the 0 in the refused rows is filler.
    struct Case {
        const char* text;
        bool accepted;
        double seconds;
    };
    // A bare strtod would skip the leading space, take "+1" and "0x10", and stop quietly at the
    // "s" of "1s". Those rows hold the parser to checks of its own.
    const Case cases[] = {
        {"1.5", true, 1.5},   {"0", true, 0},       {"12", true, 12},    {".25", true, 0.25},
        {"2e1", true, 20},    {"-1", false, 0},     {" 1", false, 0},    {"+1", false, 0},
        {"1 ", false, 0},     {"1s", false, 0},     {"0x10", false, 0},  {"", false, 0},
        {"1e999", false, 0},  {"abc", false, 0},
    };
    for (const Case& c : cases) {
        Options at;
        const auto error = ParseOptions({"--screenshot", "a.png", "--at", c.text}, at);
        EXPECT_EQ(!error, c.accepted) << "--at '" << c.text << "'";
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(at.screenshotAt, c.seconds) << c.text;
        }
        // The same texts go through --until, which must accept and refuse exactly as --at does;
        // "abc" is no event name either. Only acceptance is compared here, not the value read.
        Options until;
        EXPECT_EQ(!ParseOptions({"--until", c.text}, until), c.accepted) << "--until '" << c.text << "'";
    }
}

}  // namespace
