// Where the markings of the match pitch lie and how much of it a screen shows, in world units
// (x across, y along, +y the user's attack). Every size of the pitch is written here once.
#pragma once

#include <algorithm>

namespace tryvaro::pitch {

constexpr float kHalfWidth = 8.25f;       // touchlines at +-8.25
constexpr float kWidth = 2 * kHalfWidth;  // 16.5
constexpr float kTryLineY = 12.f;
constexpr float kDeadBallY = 13.5f;
constexpr float kTwentyTwoY = 6.72f;      // 22 m out of 100 m between the try lines
constexpr float kTenMetreY = 2.4f;
constexpr float kFiveMetreY = kTryLineY - 1.2f;
constexpr float kPostsY = 12.1f;          // the posts stand just beyond each try line
constexpr float kLeftUprightX = -1.2f;
constexpr float kRightUprightX = 1.6f;
constexpr float kPostsMiddleX = (kLeftUprightX + kRightUprightX) * 0.5f;  // where a kick at goal aims
constexpr float kLineWidth = 0.09f;
constexpr float kCrowdX = 9.15f;

// Runners are held inside these bounds; the left one lies a little beyond the touchline.
constexpr float kRunnerMinX = -8.5f;
constexpr float kRunnerMaxX = kHalfWidth;
constexpr float kRunnerMaxY = kDeadBallY;

// The play shows at least this many units across (the pitch with its touchlines) and this many
// along it (what a 9:16 phone shows across that width), whatever the screen's shape: a tall screen
// fits the width and shows more of the length, a wide one fits the depth and shows the stands
// beside the pitch.
constexpr float kViewWidth = 19.25f;
constexpr float kViewDepth = kViewWidth * 16 / 9;
// The orthographic size (half the view's height) for a screen of this width / height.
constexpr float CameraSizeFor(float aspect) { return std::max(kViewWidth / (aspect * 2), kViewDepth / 2); }

}  // namespace tryvaro::pitch
