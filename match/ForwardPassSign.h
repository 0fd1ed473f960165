// The brief sign over a team mate whose pass was refused because he stood ahead of the ball: a
// small red "FORWARD PASS" tag that pops in above him and fades. On the match scene's camera
// object beside its MatchHud, whose layout and placement on screen it uses.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "engine/Object.h"

class MatchHud;

class ForwardPassSign : public eng::Component {
public:
    static constexpr const char* kText = "FORWARD PASS";
    static constexpr float kSeconds = 0.9f;

    // The tag's look; set by the scene.
    eng::GuiStyle look;

    void Start() override;
    void Update() override;
    void OnGUI() override;

private:
    MatchHud* hud_ = nullptr;
    uint32_t refusalsSeen_ = 0;
    eng::Ref<eng::GameObject> receiver_;
    float age_ = kSeconds;  // seconds since the latest refusal; the sign is gone at kSeconds
};
