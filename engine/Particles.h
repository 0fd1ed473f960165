// A one-shot particle burst: emits its particles once with random speeds, sizes and colours,
// draws them through a ShapeRenderer on its object, and removes the object after their lifetime
// (or, as a ParticlePool's copy, hides it until the pool restarts it).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Math.h"

namespace eng {

class ShapeRenderer;

// The template a burst is made from; ranges are (min, max) and drawn uniformly per particle.
struct ParticleBurst {
    std::string name = "Particles";
    int count = 10;
    float startLifetime = 1;    // seconds every particle lives; the object goes with them
    float rotation = 0;         // degrees, the placement of a copy
    float spawnRadius = 0;      // particles start inside this disc around the object
    Vec2 startSpeed{0.5f, 1};   // world units per second, in a random direction
    Vec2 startSize{0.2f, 0.4f}; // diameter
    Color colorA = Color::White();  // each particle takes a random mix of the two colours
    Color colorB = Color::White();
    float drag = 0;             // share of the speed lost per second
    float endSizeFactor = 1;    // size at the end of life relative to the start size
    bool fadeOut = true;        // alpha falls to zero over the lifetime
    int sortingOrder = 0;
    // Confetti and the like: a pull on every particle (world units per second, per second), the
    // shape each one is drawn as with its height as a share of its width, a random turn rate
    // (degrees per second, either way) and colours each particle takes one of, where given,
    // instead of a mix of colorA and colorB.
    Vec2 gravity;
    ShapeKind shape = ShapeKind::Circle;
    float heightShare = 1;
    Vec2 spin{0, 0};
    std::vector<Color> palette;
};

class ParticleSystem : public Component {
public:
    ParticleBurst burst;
    // A pool's copy: it emits when the pool restarts it and hides itself after the lifetime,
    // where another copy emits at once and removes its object after the lifetime.
    bool pooled = false;

    // A template for Engine::Instantiate: an object carrying a system with this burst.
    static Engine::Template Template(ParticleBurst burst, bool pooled = false);

    // Emits the burst anew from the object's place; for pooled copies.
    void Restart();

    float Age() const { return age_; }
    bool IsAlive() const { return age_ < burst.startLifetime; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    void Awake() override;
    void Update() override;

private:
    struct Particle {
        Vec2 position;  // in the object's frame
        Vec2 velocity;
        float size;
        Color color;
        float rotation = 0, spin = 0;  // degrees, and degrees per second
    };
    void Emit();
    void Advance(float seconds);
    void Show();

    std::vector<Particle> particles_;
    ShapeRenderer* renderer_ = nullptr;
    float age_ = 0;
};

}  // namespace eng
