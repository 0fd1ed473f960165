#include "engine/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

namespace {

// A word source that plays back a fixed list, so the range arithmetic can be checked by hand.
struct ScriptedWords {
    std::vector<uint32_t> words;
    size_t next = 0;
    uint32_t operator()() { return words.at(next++); }
};

}  // namespace

TEST(Random, BelowScalesAWordByItsShareOfTheFullRange) {
    struct Case {
        uint32_t word, span, expected;
    };
    const Case cases[] = {
        {0x80000001u, 10, 5},   // just past half-way up the words is half-way up the range
        {0xFFFFFFFFu, 10, 9},   // the top word is the top value
        {0x40000000u, 4, 1},    // a quarter of the way
        {0x12345678u, 1, 0},    // a one-value range always gives 0
        {0xC0000000u, 6, 4},    // three quarters of 6 is 4.5, cut down
    };
    for (const Case& c : cases) {
        ScriptedWords words{{c.word}};
        EXPECT_EQ(eng::Random::Below(c.span, words), c.expected) << c.word << " in " << c.span;
        EXPECT_EQ(words.next, 1u) << "no redraw expected";
    }
}

TEST(Random, BelowDrawsAgainWhereAWordWouldFavourSomeValues) {
    // 2^32 mod 3 = 1: the word 0 has low half 0 < 1 and is rejected; 2^31 gives 1.5 → 1.
    ScriptedWords words{{0u, 0x80000000u}};
    EXPECT_EQ(eng::Random::Below(3, words), 1u);
    EXPECT_EQ(words.next, 2u);

    // 2^32 mod 10 = 6: exactly half-way leaves a low half of 0 and is drawn again too.
    ScriptedWords halves{{0x80000000u, 0xFFFFFFFFu}};
    EXPECT_EQ(eng::Random::Below(10, halves), 9u);
    EXPECT_EQ(halves.next, 2u);

    // A span that divides 2^32 never rejects, even for the word 0.
    ScriptedWords exact{{0u}};
    EXPECT_EQ(eng::Random::Below(8, exact), 0u);
    EXPECT_EQ(exact.next, 1u);
}

TEST(Random, SameSeedSameDrawsOnEveryStandardLibrary) {
    // The first output of the 64-bit Mersenne Twister seeded 5489 is fixed by the standard:
    // 14514284786278117030, whose top word is 0.7868… of the full range.
    eng::Random random(5489);
    EXPECT_EQ(random.Range(0, 10), 7);
}

TEST(Random, AWideRangeGivesTheSameDrawsFromASeedWhateverTheStandardLibrary) {
    // Recorded from our own mapping; a standard-library distribution draws other values here.
    eng::Random random(2027);
    const std::array<int, 8> expected = {684993220, 314472840, 656873248, 194005439,
                                         73104130,  61412023,  412538614, 932334134};
    for (const int value : expected) EXPECT_EQ(random.Range(0, 1000000000), value);

    eng::Random signedRange(2027);
    const std::array<int, 8> signedExpected = {369986440,  -371054319, -585140966, 313746496,
                                               -853791740, -877175953, -174922772, 864668269};
    for (const int value : signedExpected) EXPECT_EQ(signedRange.Range(-1000000000, 1000000000), value);
}

TEST(Random, ARangeHoldsItsLowerBoundAndNeverItsUpper) {
    eng::Random random(9);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(random.Range(INT_MIN, INT_MIN + 1), INT_MIN);
        EXPECT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
        EXPECT_EQ(random.Range(7, 8), 7);
    }
    bool sawLower = false, sawTop = false;
    for (int i = 0; i < 200; ++i) {
        const int r = random.Range(0, 2);
        sawLower |= r == 0;
        sawTop |= r == 1;
        ASSERT_LT(r, 2);
    }
    EXPECT_TRUE(sawLower && sawTop);
}

TEST(Random, RangesStayInsideAndReachEveryValueEvenly) {
    eng::Random random(42);
    constexpr int kDraws = 60000;
    std::array<int, 5> counts{};
    for (int i = 0; i < kDraws; ++i) {
        const int r = random.Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        ++counts[r + 2];
    }
    for (int count : counts) EXPECT_NEAR(count, kDraws / 5, kDraws / 50);

    EXPECT_EQ(random.Range(4, 4), 4);   // empty range
    EXPECT_EQ(random.Range(4, 1), 4);   // reversed range
    for (int i = 0; i < 100; ++i) {     // the widest range does not overflow
        const int r = random.Range(INT_MIN, INT_MAX);
        EXPECT_LT(r, INT_MAX);
    }
}

TEST(Random, RealsStayInTheirInterval) {
    eng::Random random(3);
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(3.0f, 4.0f);
        EXPECT_GE(v, 3.0f);
        EXPECT_LE(v, 4.0f);
    }
}
