/*
 * Turns a ParticleBurst into moving shapes. Template wraps the burst in a callable that builds the
 * object, Awake gets the renderer ready, Restart rolls new particles, and Update advances them and
 * writes them out through Show. Particle i is drawn by part i of the renderer, so Emit must size
 * both lists alike before Show indexes them. Restart uses renderer_ unchecked, so Awake has to
 * come first.
 */
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/ShapeRenderer.h"

namespace eng {

namespace {

Vec2 RandomDirection(Random& random) {
    const float angle = random.Range(0.f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

float RandomIn(Random& random, Vec2 range) { return random.Range(range.x, range.y); }

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

}  // namespace

// The callable holds its own burst and copies it into each system, so one template can make many
// objects.
Engine::Template ParticleSystem::Template(ParticleBurst burst, bool pooled) {
    return [burst = std::move(burst), pooled](Engine& engine) -> GameObject& {
        GameObject& object = engine.CreateObject(burst.name, "Untagged");
        object.localRotation = burst.rotation;
        auto& system = object.AddComponent<ParticleSystem>();
        system.burst = burst;
        system.pooled = pooled;
        if (pooled) object.SetActive(false);  // waits for the pool to restart it
        return object;
    };
}

void ParticleSystem::Awake() {
    renderer_ = gameObject().GetComponent<ShapeRenderer>();
    if (!renderer_) renderer_ = &gameObject().AddComponent<ShapeRenderer>();
    if (pooled) {  // room for its particles now, so that a restart allocates nothing
        particles_.reserve(static_cast<size_t>(std::max(burst.count, 0)));
        renderer_->parts.reserve(particles_.capacity());
        return;
    }
    Restart();
    engine().Destroy(gameObject(), burst.startLifetime);
}

void ParticleSystem::Restart() {
    renderer_->sortingOrder = burst.sortingOrder;
    age_ = 0;
    Emit();
    Show();
}

void ParticleSystem::Update() {
    if (!IsAlive()) return;
    Advance(engine().time.DeltaTime());
    Show();
    // Checked again because Advance may just have ended the burst; Show has by then disabled the
    // renderer, and the next Restart brings it back.
    if (pooled && !IsAlive()) gameObject().SetActive(false);
}

void ParticleSystem::Emit() {
    Random& random = Random::Shared();
    particles_.clear();
    // A negative count would turn into a huge size_t here, so it is raised to 0; the loop then
    // adds nothing.
    particles_.reserve(static_cast<size_t>(std::max(burst.count, 0)));
    for (int i = 0; i < burst.count; ++i) {
        // The square root spreads starts evenly over the disc: with radius 2, a draw of 0.25 lands
        // at distance 1, so a quarter of the draws fall in the inner quarter of the area.
        const Vec2 start = RandomDirection(random) * (burst.spawnRadius * std::sqrt(random.Value()));
        const Vec2 velocity = RandomDirection(random) * RandomIn(random, burst.startSpeed);
        const float size = RandomIn(random, burst.startSize);
        const Color color = burst.palette.empty()
                                ? Mix(burst.colorA, burst.colorB, random.Value())
                                : burst.palette[static_cast<size_t>(random.Range(0, static_cast<int>(burst.palette.size())))];
        Particle& particle = particles_.emplace_back(Particle{start, velocity, size, color});
        // Only a burst that turns draws its turns, so a still one uses the same draws as ever.
        if (burst.spin.y > 0) {
            particle.rotation = random.Range(0.f, 360.f);
            particle.spin = RandomIn(random, burst.spin) * (random.Value() < 0.5f ? -1.f : 1.f);
        }
    }
    renderer_->parts.assign(particles_.size(), ShapePart{.kind = burst.shape, .tinted = false});
}

void ParticleSystem::Advance(float seconds) {
    age_ += seconds;
    // Held at zero so a long step cannot reverse the motion: drag 3 over 0.5 s would otherwise
    // give -0.5.
    const float keep = std::max(0.f, 1 - burst.drag * seconds);
    for (Particle& p : particles_) {
        p.position += p.velocity * seconds;
        p.velocity = p.velocity * keep + burst.gravity * seconds;
        p.rotation += p.spin * seconds;
    }
}

void ParticleSystem::Show() {
    // A lifetime of 0 counts as finished, which avoids the division. With lifetime 2, age 0.5 and
    // endSizeFactor 0.2, life is 0.25, size 0.8 and a fading alpha 0.75 of the start.
    const float life = burst.startLifetime > 0 ? Clamp01(age_ / burst.startLifetime) : 1.f;
    const float sizeFactor = Lerp(1.f, burst.endSizeFactor, life);
    const float alphaFactor = burst.fadeOut ? 1 - life : 1.f;
    for (size_t i = 0; i < particles_.size(); ++i) {
        const Particle& p = particles_[i];
        ShapePart& part = renderer_->parts[i];
        part.offset = p.position;
        part.size = {p.size * sizeFactor, p.size * sizeFactor * burst.heightShare};
        part.rotation = p.rotation;
        part.color = p.color.WithAlpha(p.color.a * alphaFactor);
    }
    renderer_->PartsChanged();
    renderer_->SetEnabled(IsAlive());
}

}  // namespace eng
