// The objects a run keeps across every scene: the fader (with the ad component and the local ads
// service on the same object) and the sound player; and the fade overlays the scenes use.
#pragma once

namespace eng {
class Engine;
class GameObject;
}  // namespace eng

namespace tryvaro {

struct GameOptions;

// Makes them unless they exist; the splash does this, and so does a run started at another scene.
void EnsureRunObjects(eng::Engine& engine, const GameOptions& options);
// The fader's template: a fade to black over the whole screen.
eng::GameObject& BuildFadeOut(eng::Engine& engine);
// A fade in from black for the scene being built.
void AddFadeIn(eng::Engine& engine);

}  // namespace tryvaro
