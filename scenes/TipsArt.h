// The world art of the menu scene: the night-green backdrop behind every screen, the tactics
// board (half a pitch) that glides in behind the tips screen, and the five tip diagrams drawn on it.
#pragma once

#include <array>

#include "engine/Math.h"

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace tryvaro::tips_art {

inline constexpr int kTipCount = 5;

// Mown stripes wide and deep enough for the camera's whole glide.
void BuildBackdrop(eng::Engine& engine);
// The board, placed at `at`; the menu moves it in and out.
eng::GameObject& BuildBoard(eng::Engine& engine, eng::Vec3 at);
// One diagram per help page, in page order, placed at `at`; each is drawn for a picture origin
// `boardToPicture` below the board's centre, so a shown picture sits on its board.
std::array<eng::GameObject*, kTipCount> BuildTipPictures(eng::Engine& engine, eng::Vec3 at, float boardToPicture);

}  // namespace tryvaro::tips_art
