#include "effects/SpecialEffectsHelper.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
constexpr float kCloudRise = 0.2f;   // just ahead of the runner's feet
constexpr float kCloudDepth = -1;    // in front of the pitch
constexpr int kCloudCopies = 6;      // more clouds than tackles ever raise within one cloud's life
}  // namespace

eng::ParticleBurst SpecialEffectsHelper::DustCloud() {
    return {.name = "CloudEffect",
            .count = 10,
            .startLifetime = 0.8f,
            .spawnRadius = 0.15f,
            .startSpeed = {0.4f, 1.2f},
            .startSize = {0.15f, 0.35f},
            .colorA = {0.47f, 0.37f, 0.25f, 0.75f},
            .colorB = {0.62f, 0.6f, 0.56f, 0.6f},
            .drag = 2.5f,
            .endSizeFactor = 2.2f,
            .sortingOrder = 15};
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
