// Where the markings of the match pitch lie, in world units (x across, y along, +y the user's attack).
#pragma once

namespace tryvaro::pitch {

constexpr float kHalfWidth = 8.25f;       // touchlines at +-8.25 (the pitch is 16.5 wide)
constexpr float kTryLineY = 12.f;
constexpr float kDeadBallY = 13.5f;
constexpr float kTwentyTwoY = 6.72f;      // 22 m out of 100 m between the try lines
constexpr float kTenMetreY = 2.4f;
constexpr float kFiveMetreY = kTryLineY - 1.2f;
constexpr float kPostsY = 12.1f;          // the posts stand just beyond each try line
constexpr float kLeftUprightX = -1.2f;
constexpr float kRightUprightX = 1.6f;
constexpr float kLineWidth = 0.09f;
constexpr float kCrowdX = 9.15f;

}  // namespace tryvaro::pitch
