/*
 * Serves each burst from the first hidden copy in the list, making a new one only when none is
 * idle, and overwrites its name, placement and burst, so one copy can serve different bursts in
 * turn.
 */
#include "engine/ParticlePool.h"

#include "engine/Engine.h"

namespace eng {

void ParticlePool::Prepare(Engine& engine, const ParticleBurst& burst, int copies) {
    copies_.reserve(copies_.size() + static_cast<size_t>(copies));
    for (int i = 0; i < copies; ++i) MakeCopy(engine, burst);
}

GameObject& ParticlePool::Spawn(Engine& engine, const ParticleBurst& burst, Vec3 position) {
    ParticleSystem* system = IdleCopy();
    if (!system) system = &MakeCopy(engine, burst);
    GameObject& object = system->gameObject();
    object.name = burst.name;
    object.localRotation = burst.rotation;
    object.SetPosition(position);
    object.SetActive(true);
    // Restart reads the count, lifetime and sorting order from here, so the new burst must be in
    // place first.
    system->burst = burst;
    system->Restart();
    return object;
}

ParticleSystem& ParticlePool::MakeCopy(Engine& engine, const ParticleBurst& burst) {
    auto& system = *engine.Instantiate(ParticleSystem::Template(burst, true), {}).GetComponent<ParticleSystem>();
    copies_.push_back(&system);
    return system;
}

// The erase comes first because the loop calls through each reference, which gives null once its
// object is gone.
ParticleSystem* ParticlePool::IdleCopy() {
    std::erase_if(copies_, [](const Ref<ParticleSystem>& copy) { return !copy; });  // gone with a scene
    for (const Ref<ParticleSystem>& copy : copies_)
        if (!copy->gameObject().ActiveSelf()) return copy.get();
    return nullptr;
}

}  // namespace eng
