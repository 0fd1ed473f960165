// The command line's numbers: the same strictness for whole numbers and for seconds, on every
// standard library (seconds are read with strtod where from_chars has no reals).
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

std::optional<std::string> Parse(std::vector<std::string> args, tryvaro::Options& o) {
    return tryvaro::ParseOptions(args, o);
}

TEST(Options, SecondsAreReadWholeAndPlain) {
    struct Case {
        const char* text;
        bool accepted;
        double seconds;
    };
    const Case cases[] = {
        {"1.5", true, 1.5},   {"0", true, 0},       {"12", true, 12},    {".25", true, 0.25},
        {"2e1", true, 20},    {"-1", false, 0},     {" 1", false, 0},    {"+1", false, 0},
        {"1 ", false, 0},     {"1s", false, 0},     {"0x10", false, 0},  {"", false, 0},
        {"1e999", false, 0},  {"abc", false, 0},
    };
    for (const Case& c : cases) {
        tryvaro::Options at;
        const auto error = Parse({"--at", c.text}, at);
        EXPECT_EQ(!error, c.accepted) << "--at '" << c.text << "'";
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(at.screenshotAt, c.seconds) << c.text;
        }
        tryvaro::Options until;
        EXPECT_EQ(!Parse({"--until", c.text}, until), c.accepted) << "--until '" << c.text << "'";
    }
}

TEST(Options, WholeNumbersRefuseFractionsAndTrailingText) {
    for (const char* text : {"1.5", "3x", " 3", ""}) {
        tryvaro::Options o;
        EXPECT_TRUE(Parse({"--frames", text}, o)) << text;
    }
    tryvaro::Options o;
    EXPECT_FALSE(Parse({"--frames", "600", "--seed", "42"}, o));
    EXPECT_EQ(o.frames, 600);
    EXPECT_EQ(o.seed, 42u);
}

}  // namespace
