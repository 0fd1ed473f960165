// Copies of particle bursts kept for reuse: a copy that has run its lifetime is hidden and waits
// for the next burst instead of being destroyed, so that raising a burst allocates nothing once
// the pool holds enough copies. The copies belong to the scene the pool's owner lives in.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/Particles.h"

namespace eng {

class ParticlePool {
public:
    // Makes hidden copies up front, so that the first bursts of play allocate nothing either.
    void Prepare(Engine& engine, const ParticleBurst& burst, int copies);
    // A copy of the burst at the position, with the burst's rotation, emitting anew.
    GameObject& Spawn(Engine& engine, const ParticleBurst& burst, Vec3 position);
    int Size() const { return static_cast<int>(copies_.size()); }

private:
    ParticleSystem& MakeCopy(Engine& engine, const ParticleBurst& burst);
    ParticleSystem* IdleCopy();

    std::vector<Ref<ParticleSystem>> copies_;
};

}  // namespace eng
