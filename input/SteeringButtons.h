// The two red buttons that steer the carrier, in the match and in the tutorial alike: blank
// buttons marking the corners the steering touches use (the touches themselves are read every
// frame), each with a white arrow that says which way it turns. Drawn in the Gui's current skin;
// the bot finds them among the frame's buttons by these names.
#pragma once

#include "engine/Gui.h"
#include "engine/Math.h"

inline constexpr const char* kSteerLeftButton = "steer left";
inline constexpr const char* kSteerRightButton = "steer right";

void DrawSteeringButtons(eng::Gui& gui, const eng::Rect& left, const eng::Rect& right);
