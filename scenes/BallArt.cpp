#include "scenes/BallArt.h"

#include "effects/MotionTrail.h"
#include "engine/Animator.h"
#include "engine/Engine.h"
#include "scenes/BallAnimations.h"

namespace tryvaro {

using eng::ShapeKind;

namespace {

// Big enough to follow in a pass on a phone: about 17 by 11 pixels at 540 wide.
constexpr eng::Vec2 kBallSize{0.62f, 0.42f};

// A pale streak behind the ball in flight, so a pass or a kick reads as it goes.
void AddTrail(eng::GameObject& ball) {
    auto& trail = ball.AddComponent<MotionTrail>();
    trail.look = {.kind = ShapeKind::Ellipse, .size = kBallSize, .color = {1, 0.97f, 0.88f, 0.6f}, .tinted = false};
    trail.sortingOrder = 18;  // under the ball and its shadow
}

}  // namespace

eng::GameObject& BuildBallObject(eng::Engine& engine) {
    auto& ball = engine.CreateObject("Ball", "ballOb");
    auto& body = ball.AddComponent<eng::RigidBody>();
    body.isKinematic = true;
    auto& collider = ball.AddComponent<eng::CircleCollider>();
    collider.radius = 0.3f;
    collider.isTrigger = true;

    // The shadow stays on the grass: the kick animations push it away from the ball as it rises.
    auto& shadow = engine.CreateObject(kBallShadow, "ballArt", &ball);
    auto& shade = shadow.AddComponent<eng::ShapeRenderer>();
    shade.sortingOrder = 19;
    shade.Add({.kind = ShapeKind::Ellipse, .size = kBallSize, .color = {0, 0, 0, 0.36f}, .tinted = false});
    shadow.localPosition = {kBallShadowOffset.x, kBallShadowOffset.y, 0};

    auto& look = engine.CreateObject("ball", "ballArt", &ball);
    auto& art = look.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 20;
    // A leather ball with a highlight, a dark rim and its white lace, in shares of its size.
    art.Add({.kind = ShapeKind::Ellipse, .size = kBallSize, .color = {0.55f, 0.31f, 0.14f, 1}});
    art.Add({.kind = ShapeKind::Ellipse, .offset = {kBallSize.x * -0.09f, kBallSize.y * 0.13f},
             .size = {kBallSize.x * 0.55f, kBallSize.y * 0.33f},
             .color = {1, 0.9f, 0.75f, 0.25f}, .order = 1, .tinted = false});
    art.Add({.kind = ShapeKind::Ellipse, .size = kBallSize, .color = {0.25f, 0.12f, 0.04f, 1},
             .thickness = kBallSize.y * 0.1f, .order = 1, .tinted = false});
    art.Add({.kind = ShapeKind::RoundedRect, .size = {kBallSize.x * 0.41f, kBallSize.y * 0.12f},
             .color = {0.98f, 0.96f, 0.9f, 1}, .order = 2, .tinted = false});

    // The ball in the air during a conversion: its own look, scaled as it rises and falls.
    auto& kickHit = engine.CreateObject("kickhit", "ballHit", &ball);
    auto& hit = kickHit.AddComponent<eng::CircleCollider>();
    hit.radius = 0.12f;  // the ball counts only when it passes between the uprights
    hit.isTrigger = true;
    auto& flight = engine.CreateObject("flight", "ballArt", &kickHit);
    auto& flightArt = flight.AddComponent<eng::ShapeRenderer>();
    flightArt.parts = art.parts;
    flightArt.sortingOrder = 45;  // above the posts: the ball is in the air
    kickHit.SetActive(false);

    AddBallAnimations(ball.AddComponent<eng::Animator>());
    AddTrail(ball);
    return ball;
}

}  // namespace tryvaro
