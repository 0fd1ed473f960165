#include "scenes/PitchArt.h"

#include "engine/Engine.h"
#include "scenes/PitchGeometry.h"

namespace tryvaro {

namespace {

using eng::Color;
using eng::ShapeKind;
using eng::ShapePart;
using eng::Vec2;
using namespace pitch;

const Color kGrassLight{0.27f, 0.58f, 0.25f, 1};
const Color kGrassDark{0.23f, 0.52f, 0.22f, 1};
const Color kSurround{0.16f, 0.36f, 0.17f, 1};
const Color kInGoal{0.22f, 0.48f, 0.24f, 1};
const Color kChalk{0.96f, 0.97f, 0.94f, 0.92f};

ShapePart Bar(Vec2 centre, Vec2 size, Color color, int order = 0) {
    return {.kind = ShapeKind::RoundedRect, .offset = centre, .size = size, .color = color, .order = order,
            .tinted = false};
}

void AddStripes(eng::ShapeRenderer& art) {
    // Mowing stripes run across the pitch, twelve between the dead-ball lines.
    constexpr int kStripes = 12;
    const float length = 2 * kDeadBallY / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const float y = -kDeadBallY + length * (i + 0.5f);
        art.Add(Bar({0, y}, {2 * kHalfWidth, length}, i % 2 ? kGrassDark : kGrassLight, 1));
    }
    for (int end : {-1, 1}) {
        const float y = end * (kTryLineY + kDeadBallY) * 0.5f;
        art.Add(Bar({0, y}, {2 * kHalfWidth, kDeadBallY - kTryLineY}, kInGoal.WithAlpha(0.55f), 2));
    }
}

void AddFullLine(eng::ShapeRenderer& art, float y) { art.Add(Bar({0, y}, {2 * kHalfWidth, kLineWidth}, kChalk, 3)); }

void AddDashedLine(eng::ShapeRenderer& art, float y) {
    constexpr float kDash = 0.55f, kGap = 0.45f;
    for (float x = -kHalfWidth + kDash * 0.5f; x < kHalfWidth; x += kDash + kGap)
        art.Add(Bar({x, y}, {kDash, kLineWidth}, kChalk, 3));
}

void AddMarkings(eng::ShapeRenderer& art) {
    for (int side : {-1, 1}) art.Add(Bar({side * kHalfWidth, 0}, {kLineWidth, 2 * kDeadBallY}, kChalk, 3));
    AddFullLine(art, 0);
    for (int end : {-1, 1}) {
        AddFullLine(art, end * kTryLineY);
        AddFullLine(art, end * kDeadBallY);
        AddFullLine(art, end * kTwentyTwoY);
        AddDashedLine(art, end * kTenMetreY);
        AddDashedLine(art, end * kFiveMetreY);
    }
    art.Add({.kind = ShapeKind::Circle, .size = {0.18f, 0.18f}, .color = kChalk, .order = 3, .tinted = false});
}

}  // namespace

void BuildPitch(eng::Engine& engine) {
    auto& ground = engine.CreateObject("Pitch", "pitch");
    auto& art = ground.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = -100;
    art.Add(Bar({0, 0}, {40, 60}, kSurround));
    AddStripes(art);
    AddMarkings(art);
    BuildPosts(engine, 1);
    BuildPosts(engine, -1);
    BuildCornerPoles(engine);
    BuildCrowd(engine);
}

eng::GameObject& BuildPosts(eng::Engine& engine, int end) {
    auto& posts = engine.CreateObject(end > 0 ? "PostsFar" : "PostsNear", "postsArt");
    posts.localPosition = {0, end * kPostsY, 0};
    auto& art = posts.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = 40;
    const float width = kRightUprightX - kLeftUprightX;
    const float middle = (kRightUprightX + kLeftUprightX) * 0.5f;
    // Seen from above the tall uprights cast long shadows over the in-goal area.
    art.Add(Bar({middle + 0.35f, end * 0.55f}, {width, 0.1f}, Color(0, 0, 0, 0.22f), -2));
    for (float x : {kLeftUprightX, kRightUprightX}) {
        art.Add(Bar({x + 0.35f, end * 0.9f}, {0.12f, 1.8f}, Color(0, 0, 0, 0.22f), -2));
        art.Add({.kind = ShapeKind::Circle, .offset = {x, 0}, .size = {0.34f, 0.34f}, .color = {0.95f, 0.95f, 0.95f, 1},
                 .tinted = false});
        art.Add({.kind = ShapeKind::Ring, .offset = {x, 0}, .size = {0.34f, 0.34f}, .color = {0.6f, 0.6f, 0.62f, 1},
                 .thickness = 0.05f, .order = 1, .tinted = false});
        // Post pads in the home colours.
        art.Add({.kind = ShapeKind::Ring, .offset = {x, 0}, .size = {0.5f, 0.5f}, .color = {0.12f, 0.25f, 0.6f, 0.9f},
                 .thickness = 0.08f, .order = 2, .tinted = false});
    }
    art.Add(Bar({middle, 0}, {width, 0.12f}, Color(0.97f, 0.97f, 0.97f, 1), 0));
    return posts;
}

void BuildCornerPoles(eng::Engine& engine) {
    for (int side : {-1, 1})
        for (int end : {-1, 1}) {
            auto& pole = engine.CreateObject("CornerPole", "cornerPole");
            pole.localPosition = {side * kHalfWidth, end * kTryLineY, 0};
            auto& art = pole.AddComponent<eng::ShapeRenderer>();
            art.sortingOrder = 35;
            art.Add({.kind = ShapeKind::Circle, .size = {0.16f, 0.16f}, .color = {0.95f, 0.95f, 0.9f, 1}, .tinted = false});
        }
}

void BuildCrowd(eng::Engine& engine) {
    // One row of spectators along each touchline; each gets its shirt colour when the match starts.
    constexpr int kPerSide = 30;
    const float spacing = 2 * kDeadBallY / kPerSide;
    for (int side : {-1, 1})
        for (int i = 0; i < kPerSide; ++i) {
            auto& fan = engine.CreateObject("Spectator", "spec");
            const float stagger = (i % 2) * 0.22f;
            fan.localPosition = {side * (kCrowdX + stagger), -kDeadBallY + spacing * (i + 0.5f), 0};
            auto& art = fan.AddComponent<eng::ShapeRenderer>();
            art.sortingOrder = -50;
            art.Add({.kind = ShapeKind::Ellipse, .size = {0.42f, 0.62f}, .color = Color::White()});
            art.Add({.kind = ShapeKind::Circle, .size = {0.26f, 0.26f}, .color = {0.35f, 0.24f, 0.15f, 1}, .order = 1,
                     .tinted = false});
        }
}

}  // namespace tryvaro
