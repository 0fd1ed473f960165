/*
 * Checks ConversionAim's two halves against each other: Plan turns an aim and a wind into a swipe,
 * and CrossingX works out where that swipe sends the ball. The tests feed one into the other over
 * a shared table of kicks, with the wind allowed for and without.
 */
#include <gtest/gtest.h>

#include "autoplay/ConversionAim.h"

namespace {

constexpr float kPostsY = 12.1f;

struct Kick {
    eng::Vec2 ball;
    float aimX;
    float wind;
};
// Covers calm, wind from both sides, and balls left, right and near the middle.
const Kick kKicks[] = {
    {{0.2f, 6.2f}, 0.2f, 0},     {{0.2f, 6.2f}, 0.2f, 2.4f},  {{-5.3f, 6.4f}, 0.5f, -1.6f},
    {{7.9f, 6.3f}, -0.6f, 0.8f}, {{3.0f, 4.0f}, 1.2f, -2.4f}, {{-8.2f, 6.2f}, -1.0f, 3.6f},
};

TEST(ConversionAim, AllowingForTheWholeWindCrossesThePostsAtTheAim) {
    for (const Kick& k : kKicks) {
        const auto swipe = ConversionAim::Plan(k.ball, k.aimX, kPostsY, k.wind);
        EXPECT_NEAR(ConversionAim::CrossingX(k.ball, swipe, k.wind, kPostsY), k.aimX, 0.01f)
            << "ball " << k.ball.x << "," << k.ball.y << " wind " << k.wind;
    }
}

TEST(ConversionAim, WindNotAllowedForCarriesTheKickAgainstIt) {
    for (const Kick& k : kKicks) {
        // With no wind the product below would be about 0, and could not be relied on to be
        // negative.
        if (k.wind == 0) continue;
        const auto swipe = ConversionAim::Plan(k.ball, k.aimX, kPostsY, 0);
        const float crossing = ConversionAim::CrossingX(k.ball, swipe, k.wind, kPostsY);
        // The kick lands at the release point less the wind.
        EXPECT_LT((crossing - k.aimX) * k.wind, 0) << "wind " << k.wind;
    }
}

TEST(ConversionAim, SwipeStartsOnTheWayAndEndsBeyondThePosts) {
    for (const Kick& k : kKicks) {
        const auto swipe = ConversionAim::Plan(k.ball, k.aimX, kPostsY, k.wind);
        EXPECT_GT(swipe.from.y, k.ball.y);
        EXPECT_LT(swipe.from.y, kPostsY);
        EXPECT_FLOAT_EQ(swipe.to.y, kPostsY + ConversionAim::kReleaseBeyond);
    }
}

TEST(ConversionAim, AKickThatFallsShortEndsWhereItLands) {
    const ConversionAim::Swipe shortSwipe{{0, 7}, {1.5f, 9}};
    // The swipe ends at y 9, short of the posts at 12.1, so the result is its end less the wind:
    // 1.5 - 0.5 = 1.0.
    EXPECT_FLOAT_EQ(ConversionAim::CrossingX({0, 6}, shortSwipe, 0.5f, kPostsY), 1.0f);
}

}  // namespace
