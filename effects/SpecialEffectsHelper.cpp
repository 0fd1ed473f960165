#include "effects/SpecialEffectsHelper.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {
constexpr float kCloudRise = 0.2f;   // just ahead of the runner's feet
constexpr float kCloudDepth = -1;    // in front of the pitch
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

void SpecialEffectsHelper::ResetRecord() { Instance = nullptr; }

void SpecialEffectsHelper::Awake() {
    if (Instance && Instance.get() != this) eng::Log::Error("Multiple instances of SpecialEffectsHelper!");
    Instance = this;
}

void SpecialEffectsHelper::Start() { rot = cloudEffect.rotation; }

void SpecialEffectsHelper::Clouds(eng::Vec2 position) {
    instantiate(cloudEffect, {position.x, position.y + kCloudRise, kCloudDepth});
}

eng::GameObject& SpecialEffectsHelper::instantiate(const eng::ParticleBurst& effect, eng::Vec3 position) {
    // The copy's particle system schedules its own removal after the start lifetime.
    eng::GameObject& copy = engine().Instantiate(eng::ParticleSystem::Template(effect), position);
    copy.localRotation = rot;
    return copy;
}
