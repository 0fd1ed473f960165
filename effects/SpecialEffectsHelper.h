// The game's one particle-effect spawner: raises the dust cloud of a tackle and the confetti of a
// title won.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ParticlePool.h"
#include "engine/Particles.h"

class SpecialEffectsHelper : public eng::Component {
public:
    static inline eng::Ref<SpecialEffectsHelper> Instance;

    // Small brown and grey puffs, as boots kick up from dry grass.
    static eng::ParticleBurst DustCloud();
    // Paper slips in bright colours that burst up and flutter down, for a title won; `scale` times
    // the size they have in a phone's view, in which the match shows 19.25 units across.
    static eng::ParticleBurst Confetti(float scale = 1);
    static constexpr float kConfettiDepth = -2;  // in front of everything on the pitch

    eng::ParticleBurst cloudEffect = DustCloud();
    float rot = 0;  // degrees, taken from cloudEffect before the first frame

    // A dust cloud just above a tackle at this point.
    void Clouds(eng::Vec2 position);
    // A copy of the effect at the position, turned by rot; it goes after its lifetime (back to
    // the spawner's pool, so that a tackle's cloud allocates nothing).
    eng::GameObject& instantiate(const eng::ParticleBurst& effect, eng::Vec3 position);
    static void ResetRecord();

    void Awake() override;
    void Start() override;

private:
    eng::ParticlePool copies_;
};
