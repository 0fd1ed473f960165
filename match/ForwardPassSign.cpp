#include "match/ForwardPassSign.h"

#include <algorithm>
#include <cstring>

#include "engine/Engine.h"
#include "match/MatchHud.h"
#include "records/Records.h"

namespace {

// The tag stands this far above the runner's middle, in world units, clear of his marker circle.
constexpr float kRiseUnits = 1.1f;
// It pops in over the first tenth of a second and fades over the last third of its time.
constexpr float kPopInSeconds = 0.1f;
constexpr float kFadeShare = 1.f / 3;

}  // namespace

void ForwardPassSign::Start() {
    hud_ = gameObject().GetComponent<MatchHud>();
    refusalsSeen_ = Inputs().forwardPassRefusals;  // only refusals made in this scene
}

void ForwardPassSign::Update() {
    age_ += engine().time.DeltaTime();
    const InputState& input = Inputs();
    if (input.forwardPassRefusals == refusalsSeen_) return;
    refusalsSeen_ = input.forwardPassRefusals;
    receiver_ = input.forwardReceiver;
    age_ = 0;
}

void ForwardPassSign::OnGUI() {
    const eng::GameObject* receiver = receiver_.get();
    if (!hud_ || !receiver || age_ >= kSeconds || !Match().isBallInHand) return;
    const HudGeometry& layout = hud_->Layout();
    const float grow = std::min(age_ / kPopInSeconds, 1.f);
    const float fade = std::min((kSeconds - age_) / (kSeconds * kFadeShare), 1.f);
    eng::GuiStyle style = look;
    style.fontSize = static_cast<int>(static_cast<float>(layout.SmallestText()) * (0.6f + 0.4f * grow));
    const eng::Vec2 size = HudGeometry::TextBox(static_cast<int>(std::strlen(kText)), 1, style.fontSize);
    const eng::Vec2 at = hud_->ToGui(receiver->Position().xy() + eng::Vec2{0, kRiseUnits});
    // Over the runner, but never off the screen's edge.
    const eng::Rect room = layout.MessageRoom();
    const eng::Rect rect{eng::Clamp(at.x - size.x * 0.5f, room.x, room.x + room.width - size.x),
                         eng::Clamp(at.y - size.y * 0.5f, room.y, room.y + room.height - size.y), size.x, size.y};
    style.fitInside = rect;
    auto& gui = engine().gui;
    gui.color = gui.color.WithAlpha(fade);
    gui.Label(rect, kText, style);
}
