// The match scene "level": one half of a match (or practice) on a pitch seen from above.
#pragma once

class GameManager;
class PlayInput;

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace tryvaro {

void BuildLevelScene(eng::Engine& engine);

// The parts of the scene, for tests that need only some of them.
namespace level {

// The sound player and the dust-cloud spawner.
void BuildEffects(eng::Engine& engine);
// The main camera carrying the match controller, its HUD skins and the music.
GameManager& BuildCamera(eng::Engine& engine);
// The posts between the uprights at both ends, and the uprights the opponent bounces off.
void BuildPostsTriggers(eng::Engine& engine);
// The two in-goal areas, each with its Boundaries.
void BuildTryZones(eng::Engine& engine);
// The input handler with its select circle.
PlayInput& BuildInput(eng::Engine& engine);
// Five runners a side on their kick-off spots, the user's first; slot order is creation order.
void BuildTeams(eng::Engine& engine);
// The ball with its sprite, its conversion flight child and its animations.
eng::GameObject& BuildBall(eng::Engine& engine);

}  // namespace level

}  // namespace tryvaro
