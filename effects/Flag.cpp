#include "effects/Flag.h"

#include "engine/Cloth.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "records/Records.h"

namespace {

const eng::Color kBannerColor{1.0f, 0.8f, 0.1f, 1};  // bright gold: stands out on grass, boards and crowd
constexpr int kBannerOrder = 34;  // just under the pole's top
// Points along and down the banner: at phone size a finer grid shows no more folds, only costs more.
constexpr int kBannerColumns = 6, kBannerRows = 4;
constexpr eng::Vec2 kBannerSize{3.0f, 1.0f};  // long, so a streaming banner reads on a phone
// The wind is stated up the screen and pushes a kick sideways, against its sign; turned a quarter,
// it streams the banner the way the ball will drift.
constexpr float kWindTurn = 90;
// A random pull out of the view plane: what the wind does not hold out folds edge-on and looks
// short, so a light wind shows a short, lazy banner and a strong one the whole length, snapping.
constexpr float kFold = 14;
// How hard the banner flaps across its run, as a share of the wind.
constexpr float kFlap = 0.45f;
// The calm banner's hoist leans a little off the staff, so that hanging limp it still shows a
// strip of its face beside the staff rather than folding edge-on along it.
constexpr float kHoistSlant = -45;

eng::Cloth& AddBanner(eng::GameObject& pole, const char* name, float streamsTo, bool useGravity) {
    auto& banner = pole.engine().CreateObject(name, "Untagged", &pole);
    // Held along its top edge at the staff's head, running out along its own +x the way it streams.
    banner.localPosition = {0, Flag::kStaffHeight - kBannerSize.y * 0.5f, 0};
    banner.localRotation = streamsTo > 0 ? kHoistSlant : 180.f;
    auto& cloth = banner.AddComponent<eng::Cloth>();
    cloth.color = kBannerColor;
    cloth.size = kBannerSize;
    cloth.sortingOrder = kBannerOrder;
    cloth.columns = kBannerColumns;
    cloth.rows = kBannerRows;
    cloth.gustTurn = kWindTurn;
    cloth.ripple = kFlap;
    cloth.randomAcceleration = {0, 0, kFold};
    cloth.useGravity = useGravity;
    return cloth;
}

}  // namespace

Flag& Flag::AddTo(eng::GameObject& pole) {
    // "cloth1" shows a calm, hanging under gravity, and a wind that carries the ball to the right;
    // "cloth2" only ever shows a wind to the left, so it has no gravity.
    AddBanner(pole, "cloth1", 1, true);
    AddBanner(pole, "cloth2", -1, false);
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
    const MatchState& match = Match();
    if (match.isRestart || match.isKickReStart) {
        gameObject().SetPosition(thisPos);
        gameObject().localRotation = thisRot;
        doOnce = false;
    }
    if (match.isConversion && !doOnce) {
        ShowWind(Inputs().windDir);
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
