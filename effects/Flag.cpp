#include "effects/Flag.h"

#include "engine/Cloth.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"

namespace {

constexpr float kBreeze = 1.5f;  // a light steady air over the in-goal, so the banners never lie dead flat
const eng::Color kBannerColor{1.0f, 0.8f, 0.1f, 1};  // bright gold: stands out on grass, boards and crowd
constexpr int kBannerOrder = 34;  // just under the pole's top
constexpr eng::Vec2 kBannerSize{2.1f, 1.0f};  // long, so its swing up or down the pitch reads on a phone

eng::Cloth& AddBanner(eng::GameObject& pole, const char* name, float outward, bool useGravity) {
    auto& banner = pole.engine().CreateObject(name, "Untagged", &pole);
    // A banner runs out along its own +x and is held along its y. Held across the pitch, it shows
    // its whole face as the wind streams it up or down the pitch, in over the corner of the
    // in-goal where every view shows it, rather than out over the stands.
    banner.localRotation = outward > 0 ? 100.f : 80.f;
    auto& cloth = banner.AddComponent<eng::Cloth>();
    cloth.color = kBannerColor;
    cloth.size = kBannerSize;
    cloth.sortingOrder = kBannerOrder;
    cloth.randomAcceleration = {-outward * kBreeze, 0, 0};
    cloth.useGravity = useGravity;
    return cloth;
}

}  // namespace

Flag& Flag::AddTo(eng::GameObject& pole, float outward) {
    // Gravity makes "cloth1" hang limp in a calm; "cloth2" only ever shows a wind, so it has none.
    AddBanner(pole, "cloth1", outward, true);
    AddBanner(pole, "cloth2", outward, false);
    return pole.AddComponent<Flag>();
}

void Flag::Start() {
    thisPos = gameObject().Position();
    thisRot = gameObject().localRotation;
    eng::GameObject* first = gameObject().FindChild("cloth1");
    eng::GameObject* second = gameObject().FindChild("cloth2");
    cloth_1 = first ? first->GetComponent<eng::Cloth>() : nullptr;
    cloth_2 = second ? second->GetComponent<eng::Cloth>() : nullptr;
    if (!cloth_1 || !cloth_2) {
        eng::Log::Error("Flag '" + gameObject().name.str() + "' needs the cloth banners cloth1 and cloth2");
        SetEnabled(false);
        return;
    }
    cloth_2->gameObject().SetActive(false);
    doOnce = false;
}

void Flag::Update() {
    const MatchState& match = GameManager::matchState;
    if (match.isRestart || match.isKickReStart) {
        gameObject().SetPosition(thisPos);
        gameObject().localRotation = thisRot;
        doOnce = false;
    }
    if (match.isConversion && !doOnce) {
        ShowWind(PlayInput::inputState.windDir);
        doOnce = true;
    }
}

void Flag::ShowWind(float windDir) {
    const bool downThePitch = windDir <= 0;
    eng::Cloth& shown = downThePitch ? *cloth_1 : *cloth_2;
    eng::Cloth& hidden = downThePitch ? *cloth_2 : *cloth_1;
    hidden.gameObject().SetActive(false);
    shown.gameObject().SetActive(true);
    shown.randomAcceleration = {shown.randomAcceleration.x, windDir * kWindToAcceleration, shown.randomAcceleration.z};
    // Only a dead calm lets the banner hang; the other banner's gravity is left as the scene set it.
    if (downThePitch) shown.useGravity = windDir == 0;
}
