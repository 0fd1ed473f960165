#include "effects/SpecialEffectsHelper.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
constexpr float kCloudRise = 0.2f;   // just ahead of the runner's feet
constexpr float kCloudDepth = -1;    // in front of the pitch
constexpr int kCloudCopies = 6;      // more clouds than tackles ever raise within one cloud's life
}  // namespace

// Big, dense puffs that read at phone size: a runner is about a world unit across, and the
// cloud billows to three or four times that before it settles.
eng::ParticleBurst SpecialEffectsHelper::DustCloud() {
    return {.name = "CloudEffect",
            .count = 10,
            .startLifetime = 0.9f,
            .spawnRadius = 0.4f,
            .startSpeed = {1.0f, 2.6f},
            .startSize = {0.55f, 1.05f},
            .colorA = {0.55f, 0.43f, 0.29f, 0.9f},
            .colorB = {0.82f, 0.78f, 0.7f, 0.8f},
            .drag = 2.2f,
            .endSizeFactor = 2.4f,
            .sortingOrder = 15};
}

eng::ParticleBurst SpecialEffectsHelper::Confetti(float scale) {
    return {.name = "Confetti",
            .count = 90,
            .startLifetime = 3.2f,
            .spawnRadius = 0.6f * scale,
            .startSpeed = eng::Vec2{4, 13} * scale,
            .startSize = eng::Vec2{0.28f, 0.45f} * scale,
            .drag = 1.1f,
            .fadeOut = true,
            .sortingOrder = 60,
            .gravity = eng::Vec2{0, -7} * scale,
            .shape = eng::ShapeKind::RoundedRect,
            .heightShare = 0.55f,
            .spin = {120, 480},
            .palette = {{1, 0.8f, 0.22f, 1}, {0.9f, 0.16f, 0.16f, 1}, {0.95f, 0.97f, 0.94f, 1},
                        {0.2f, 0.5f, 0.95f, 1}, {0.25f, 0.8f, 0.35f, 1}, {0.95f, 0.45f, 0.75f, 1}}};
}

void SpecialEffectsHelper::ResetRecord() { Instance = nullptr; }

void SpecialEffectsHelper::Awake() {
    if (Instance && Instance.get() != this) eng::Log::Error("Multiple instances of SpecialEffectsHelper!");
    Instance = this;
}

void SpecialEffectsHelper::Start() {
    rot = cloudEffect.rotation;
    copies_.Prepare(engine(), cloudEffect, kCloudCopies);
}

void SpecialEffectsHelper::Clouds(eng::Vec2 position) {
    instantiate(cloudEffect, {position.x, position.y + kCloudRise, kCloudDepth});
}

eng::GameObject& SpecialEffectsHelper::instantiate(const eng::ParticleBurst& effect, eng::Vec3 position) {
    // The copy's particle system hides itself after the start lifetime, ready for the next cloud.
    eng::GameObject& copy = copies_.Spawn(engine(), effect, position);
    copy.localRotation = rot;
    return copy;
}
