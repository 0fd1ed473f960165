/*
 * Checks that a colour becomes six hex digits, two each for red, green and blue, with alpha left
 * out.
 */
#include "teams/ColourCode.h"

#include <gtest/gtest.h>

namespace {

struct HexCase {
    eng::Color32 colour;
    const char* hex;
};

class ColourCodeTest : public ::testing::TestWithParam<HexCase> {};

TEST_P(ColourCodeTest, WritesSixUpperCaseDigits) {
    EXPECT_EQ(ColourCode::colorToHex(GetParam().colour), GetParam().hex);
}

// 16, 92, 44 gives 10, 5C, 2C. Pure white is special: it becomes CCCCCC at either alpha, while
// 255, 255, 254 stays FFFFFE.
INSTANTIATE_TEST_SUITE_P(Colours, ColourCodeTest,
                         ::testing::Values(HexCase{{16, 92, 44, 0}, "105C2C"},
                                           HexCase{{255, 255, 255, 0}, "CCCCCC"},
                                           HexCase{{255, 255, 255, 255}, "CCCCCC"},
                                           HexCase{{0, 35, 204, 0}, "0023CC"},
                                           HexCase{{234, 28, 28, 0}, "EA1C1C"},
                                           HexCase{{255, 255, 254, 0}, "FFFFFE"},
                                           HexCase{{0, 0, 0, 77}, "000000"},
                                           HexCase{{171, 205, 239, 0}, "ABCDEF"}));

}  // namespace
