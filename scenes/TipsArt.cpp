/*
 * Draws the menu's world art out of flat shape parts. Each backdrop, board or picture is one
 * object with one ShapeRenderer, and the renderer's sorting order stacks the three layers. The tip
 * pages are written in board coordinates, and Diagram shifts each point into the picture's own
 * frame, so a picture and the board can have different origins and still line up. Within a
 * picture, the part order decides what covers what: runners lie lowest, then the ball, arrows and
 * tap rings.
 */
#include "scenes/TipsArt.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Engine.h"
#include "records/PitchGeometry.h"
#include "scenes/PitchArt.h"

namespace tryvaro::tips_art {

namespace {

using eng::Color;
using eng::ShapeKind;
using eng::ShapePart;
using eng::ShapeRenderer;
using eng::Vec2;

// Board geometry, in board units: the match pitch's half with the attack going up, from the
// halfway line to the dead-ball line, centred on the board. The menu sizes the board as a whole.
constexpr float kScale = 1;  // board units per pitch unit
constexpr float kHalfWidth = pitch::kHalfWidth * kScale;
constexpr float kHalfway = -pitch::kTryLineY * kScale / 2;
// Takes a pitch y measured from the halfway line, so 0 gives kHalfway.
constexpr float OnBoard(float pitchY) { return kHalfway + pitchY * kScale; }
constexpr float kTryLine = OnBoard(pitch::kTryLineY);
constexpr float kTwentyTwo = OnBoard(pitch::kTwentyTwoY);
constexpr float kFiveMetre = OnBoard(pitch::kFiveMetreY);
constexpr float kTenMetre = OnBoard(pitch::kTenMetreY);
// The board's in-goal is drawn a little deeper than the pitch's; the scoring picture is laid out for it.
constexpr float kInGoalDepth = 1.6f * kScale;
constexpr float kDeadBall = kTryLine + kInGoalDepth;
// Mirrors the dead-ball line to keep the board centred on its origin, which leaves a strip as deep
// as the in-goal below halfway. With the try line at 6, the board runs from -7.6 to 7.6.
constexpr float kBoardBottom = -kDeadBall;
constexpr float kLine = 0.1f;  // chalk a little bolder than the pitch's, for the board's small size

const Color kStripe{1, 1, 1, 0.035f};
const Color kRim{0.03f, 0.1f, 0.06f, 0.9f};
const Color kInGoal{0.2f, 0.45f, 0.22f, 1};
const Color kChalk{0.96f, 0.97f, 0.94f, 0.92f};
const Color kUser{0.16f, 0.46f, 0.96f, 1};
const Color kOpponent{0.88f, 0.2f, 0.2f, 1};
const Color kLeather{0.6f, 0.33f, 0.14f, 1};
const Color kArrow{1, 0.85f, 0.25f, 1};
const Color kPass{1, 1, 1, 0.9f};
const Color kButtonRed{0.9f, 0.14f, 0.14f, 1};
const Color kSelectRed{0.95f, 0.12f, 0.12f, 1};
const Color kShadow{0, 0, 0, 0.3f};
const Color kWhite = Color::White();

// The gaps between these orders keep whole renderers apart; the order given to a part only ranks
// it within its own renderer.
constexpr int kBackdropOrder = -200;
constexpr int kBoardOrder = 10;
constexpr int kPictureOrder = 20;

ShapeRenderer& AddArt(eng::Engine& engine, const char* name, eng::Vec3 at, int order) {
    auto& object = engine.CreateObject(name, "menuArt");
    object.localPosition = at;
    auto& art = object.AddComponent<ShapeRenderer>();
    art.sortingOrder = order;
    return art;
}

// The centre is in the renderer's own frame, as for Disc and Ring below. Diagram code must pass it
// through At first.
ShapePart Box(Vec2 centre, Vec2 size, Color color, int order = 0, float corner = 0) {
    return {.kind = ShapeKind::RoundedRect, .offset = centre, .size = size, .color = color, .corner = corner,
            .order = order};
}

ShapePart Disc(Vec2 centre, float diameter, Color color, int order) {
    return {.kind = ShapeKind::Circle, .offset = centre, .size = {diameter, diameter}, .color = color, .order = order};
}

ShapePart Ring(Vec2 centre, float diameter, float thickness, Color color, int order) {
    return {.kind = ShapeKind::Ring, .offset = centre, .size = {diameter, diameter}, .color = color,
            .thickness = thickness, .order = order};
}

float Length(Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

// ---- Board ----

void AddDashes(ShapeRenderer& art, float y) {
    // A dash and its gap make up one unit. The first centre is half a dash in, so that dash starts
    // flush with the left touchline.
    constexpr float kDash = 0.55f, kGap = 0.45f;
    for (float x = -kHalfWidth + kDash * 0.5f; x < kHalfWidth; x += kDash + kGap)
        art.Add(Box({x, y}, {kDash, kLine}, kChalk, 3));
}

void AddBoardMarkings(ShapeRenderer& art) {
    for (float y : {kTryLine, kDeadBall, kTwentyTwo, kHalfway})
        art.Add(Box({0, y}, {2 * kHalfWidth, kLine}, kChalk, 3));
    for (float y : {kFiveMetre, kTenMetre}) AddDashes(art, y);
    // The touchlines run the full board, past halfway at the bottom and through the in-goal at the
    // top.
    for (float side : {-1.f, 1.f})
        art.Add(Box({side * kHalfWidth, (kDeadBall + kBoardBottom) * 0.5f}, {kLine, kDeadBall - kBoardBottom}, kChalk, 3));
    // The posts, seen from above: the bar on the try line and two padded uprights.
    art.Add(Box({0, kTryLine}, {2.8f, 0.16f}, kWhite, 4));
    for (float x : {-1.4f, 1.4f}) art.Add(Disc({x, kTryLine}, 0.42f, kWhite, 5));
}

// ---- Diagram pieces ----

struct Diagram {
    // Borrowed, not owned: the renderer must outlive the Diagram.
    ShapeRenderer& art;
    float offset;  // picture y of the board's centre

    // Applied exactly once to each point. With an offset of 3, board (0, -0.6) becomes (0, 2.4); a
    // second pass would lift it off the board.
    Vec2 At(Vec2 board) const { return {board.x, board.y + offset}; }

    // Shadow, shirt, rim and head take orders 0 to 3, so a ball at 6 shows over its carrier
    // whichever is added first.
    void Runner(Vec2 at, Color shirt) const {
        const Vec2 p = At(at);
        art.Add(Disc(p + Vec2{0.1f, -0.12f}, 1.05f, kShadow, 0));
        art.Add(Disc(p, 1.0f, shirt, 1));
        art.Add(Ring(p, 1.0f, 0.09f, kWhite, 2));
        art.Add(Disc(p + Vec2{0, 0.05f}, 0.42f, Color{0.98f, 0.86f, 0.7f, 1}, 3));
    }
    void Ball(Vec2 at) const {
        const Vec2 p = At(at);
        // The ellipse is laid out lengthwise and turned by 90 degrees to stand upright, while the
        // lace box below is already tall and needs no turn.
        art.Add({.kind = ShapeKind::Ellipse, .offset = p, .size = {0.62f, 0.4f}, .rotation = 90, .color = kLeather,
                 .order = 6});
        art.Add(Box(p, {0.07f, 0.26f}, kWhite, 7));
    }
    // Needs at least two points, as the last two set the arrowhead's direction. The path is a copy
    // because its points are moved in place.
    void Arrow(std::vector<Vec2> path, Color color, float width = 0.16f) const {
        for (Vec2& p : path) p = At(p);
        const Vec2 tip = path.back(), from = path[path.size() - 2];
        // The floor on the length avoids a division by zero when the last two points coincide.
        const Vec2 d = (tip - from) / std::max(Length(tip - from), 1e-4f);
        // The direction turned a quarter to the left, used to spread the head's two rear corners.
        const Vec2 n{-d.y, d.x};
        // The shaft stops 0.4 short of the tip, inside the 0.7 long head, so its blunt end does
        // not show past the point. The last segment should be longer than 0.4, or the shaft would
        // double back.
        path.back() = tip - d * 0.4f;
        art.Add({.kind = ShapeKind::Line, .color = color, .thickness = width, .order = 8, .points = path});
        art.Add({.kind = ShapeKind::Polygon, .color = color, .order = 8,
                 .points = {tip, tip - d * 0.7f + n * 0.38f, tip - d * 0.7f - n * 0.38f}});
    }
    void DashedArrow(Vec2 from, Vec2 to, Color color) const {
        const Vec2 d = to - from;
        const float length = Length(d);
        const Vec2 u = d / std::max(length, 1e-4f);
        constexpr float kDash = 0.45f, kGap = 0.3f;
        // Dashes repeat every 0.75 and must end 0.7 before the target, leaving room for the head.
        // A pass 3.72 long gets four, starting at 0, 0.75, 1.5 and 2.25; one of 1.15 or less gets
        // none.
        for (float s = 0; s + kDash < length - 0.7f; s += kDash + kGap) {
            const Vec2 a = At(from + u * s), b = At(from + u * (s + kDash));
            art.Add({.kind = ShapeKind::Line, .color = color, .thickness = 0.13f, .order = 8, .points = {a, b}});
        }
        // Passes board points, since Arrow applies At itself. The 0.75 stub leaves a shaft of 0.35
        // once Arrow has trimmed it.
        Arrow({to - u * 0.75f, to}, color, 0.13f);
    }
    // Orders 9 and 10 keep the touch mark above the runner and any arrow it is placed on.
    void Tap(Vec2 at) const {
        const Vec2 p = At(at);
        art.Add(Ring(p, 2.2f, 0.08f, kWhite.WithAlpha(0.35f), 9));
        art.Add(Ring(p, 1.45f, 0.11f, kWhite.WithAlpha(0.8f), 9));
        art.Add(Disc(p, 0.5f, kWhite, 10));
    }
    // The direction is -1 for left and 1 for right; it turns only the arrow, not the button.
    void SteerButton(Vec2 at, float direction) const {
        const Vec2 p = At(at);
        art.Add(Box(p + Vec2{0.08f, -0.12f}, {3.0f, 1.6f}, kShadow, 0, 0.4f));
        art.Add(Box(p, {3.0f, 1.6f}, kButtonRed, 1, 0.4f));
        // Polygon points are in the picture's frame: the part's offset does not move them.
        const auto arrow = eng::ArrowHead(p, 0.9f, {direction, 0});
        art.Add({.kind = ShapeKind::Polygon, .color = kWhite, .order = 2, .points = {arrow.begin(), arrow.end()}});
    }
    // Wider than a runner, whose diameter is 1, so the ring surrounds one drawn at the same point.
    void SelectCircle(Vec2 at, Color color) const {
        const Vec2 p = At(at);
        art.Add(Disc(p, 1.75f, color.WithAlpha(0.2f), 0));
        art.Add(Ring(p, 1.75f, 0.13f, color, 4));
    }
    void Burst(Vec2 at) const {
        std::vector<Vec2> points;
        // Sixteen points 22.5 degrees apart alternate between the outer and inner radius, which
        // makes a star of eight spikes, the first pointing right.
        for (int i = 0; i < 16; ++i) {
            const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / 8.f;
            const float radius = i % 2 ? 0.28f : 0.62f;
            points.push_back(At(at) + Vec2{std::cos(angle) * radius, std::sin(angle) * radius});
        }
        art.Add({.kind = ShapeKind::Polygon, .color = kArrow, .order = 9, .points = points});
    }
    // Order -1 puts the glow under the picture's other parts, while the renderer's own order still
    // holds it above the board.
    void Glow(Vec2 at, Vec2 size) const { art.Add(Box(At(at), size, kArrow.WithAlpha(0.28f), -1, 0.5f)); }
};

// ---- The five pages ----

void DrawBallInHand(const Diagram& d) {
    for (Vec2 at : {Vec2{-2.5f, 3.2f}, Vec2{1.8f, 3.8f}, Vec2{5.2f, 2.6f}}) d.Runner(at, kOpponent);
    d.Runner({0, -0.6f}, kUser);
    // On each page the ball sits 0.55 to the right of its carrier, just over the shirt's edge, so
    // moving a carrier means moving its ball as well.
    d.Ball({0.55f, -0.6f});
    d.Arrow({{-0.8f, -0.6f}, {-2.6f, -0.6f}}, kArrow);
    d.Arrow({{0.9f, -0.6f}, {2.7f, -0.6f}}, kArrow);
    d.Runner({-4.6f, -2.6f}, kUser);
    d.Runner({4.4f, -2.8f}, kUser);
    d.DashedArrow({0.4f, -1.1f}, {3.8f, -2.6f}, kPass);
    d.Tap({4.4f, -2.8f});
    d.SteerButton({-5.9f, -5.6f}, -1);
    d.SteerButton({5.9f, -5.6f}, 1);
}

void DrawDefence(const Diagram& d) {
    d.Runner({0.6f, 3.0f}, kOpponent);
    d.Ball({1.15f, 3.0f});
    d.Runner({-3.4f, 4.2f}, kOpponent);
    d.Runner({4.6f, 4.0f}, kOpponent);
    d.SelectCircle({0.2f, -0.2f}, kSelectRed);
    d.Runner({0.2f, -0.2f}, kUser);
    d.Arrow({{0.25f, 0.7f}, {0.5f, 2.1f}}, kArrow);
    d.Runner({-4.2f, -1.4f}, kUser);
    d.Runner({4.4f, -1.6f}, kUser);
    // This tap is on open ground, away from every runner, unlike the one on the ball-in-hand page,
    // which marks a team-mate.
    d.Tap({-3.2f, -4.6f});
}

void DrawTurnovers(const Diagram& d) {
    d.Runner({-0.6f, 0.2f}, kUser);
    d.Ball({-0.05f, 0.2f});
    d.Runner({-1.5f, 1.6f}, kOpponent);
    d.Runner({0.5f, 1.7f}, kOpponent);
    d.Burst({-1.0f, 1.0f});
    d.Burst({0.1f, 1.05f});
    d.Runner({-4.8f, 3.2f}, kOpponent);
    d.Runner({3.2f, -1.4f}, kUser);
    d.DashedArrow({0.0f, -0.2f}, {2.6f, -1.2f}, kPass);
    d.Arrow({{3.3f, -0.6f}, {3.8f, 3.4f}}, kArrow);
    // Three tackles counted so far, the last in red: the risk grows with each.
    for (int tackle = 0; tackle < 3; ++tackle)
        d.art.Add(Disc(d.At({-4.2f + static_cast<float>(tackle) * 0.75f, -3.2f}), 0.5f,
                       tackle == 2 ? kSelectRed : kWhite.WithAlpha(0.85f), 9));
}

void DrawScoring(const Diagram& d) {
    for (Vec2 at : {Vec2{-2.0f, 2.6f}, Vec2{-0.6f, 3.2f}, Vec2{0.8f, 2.8f}, Vec2{-1.3f, 1.4f}, Vec2{0.2f, 1.2f}})
        d.Runner(at, kOpponent);
    // Spans the in-goal from try line to dead-ball line, centred on the same x as the tip of the
    // running arrow below.
    d.Glow({6.9f, (kTryLine + kDeadBall) * 0.5f}, {2.4f, kDeadBall - kTryLine});
    d.Runner({-1.0f, -2.6f}, kUser);
    d.Ball({-0.45f, -2.6f});
    d.Runner({2.6f, -3.2f}, kUser);
    d.Runner({6.6f, -3.6f}, kUser);
    d.DashedArrow({-0.5f, -2.8f}, {2.0f, -3.2f}, kPass);
    d.DashedArrow({3.2f, -3.3f}, {6.0f, -3.6f}, kPass);
    d.Arrow({{6.7f, -2.8f}, {7.0f, 2.0f}, {6.9f, 6.6f}}, kArrow);
}

void DrawKicking(const Diagram& d) {
    d.Runner({2.4f, 1.2f}, kOpponent);
    d.Runner({-2.6f, 1.8f}, kOpponent);
    d.Runner({0, -3.4f}, kUser);
    d.Ball({0.55f, -3.4f});
    // The clearance sails high over the defence towards touch.
    std::vector<Vec2> flight;
    // Thirteen points along a straight line, bowed to the left by a half sine. Halfway, at t =
    // 0.5, x is 0.6 + 3 - 1.6 = 2.0 and y is 1.1, close to the defender at (2.4, 1.2); the flight
    // ends at (6.6, 5.2).
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.f;
        flight.push_back({0.6f + t * 6.0f - std::sin(t * std::numbers::pi_v<float>) * 1.6f, -3.0f + t * 8.2f});
    }
    d.Arrow(flight, kArrow, 0.14f);
    for (float side : {-1.f, 1.f}) {
        // The side serves both as the position's sign and as the arrow's direction, so each button
        // points outwards.
        d.SteerButton({side * 5.9f, -5.6f}, side);
        d.Tap({side * 5.9f, -5.6f});
    }
}

using Drawer = void (*)(const Diagram&);
// Entry i of this table and of the names below belong to the same page. Both must grow with
// kTipCount: a missing entry compiles but is a null pointer, which BuildTipPictures would then
// use.
constexpr std::array<Drawer, kTipCount> kDrawers{DrawBallInHand, DrawDefence, DrawTurnovers, DrawScoring, DrawKicking};
constexpr const char* kPictureNames[kTipCount] = {"tac1", "tac2", "tac3", "tac4", "tac5"};

}  // namespace

void BuildBackdrop(eng::Engine& engine) {
    auto& art = AddArt(engine, "Backdrop", {0, 0, 0}, kBackdropOrder);
    // Stripes 2.4 deep start every 4.8 units from -34, so thirteen are drawn and the last one,
    // from 23.6, ends at the top edge of 26.
    constexpr float kDepth = 2.4f, kTop = 26, kBottom = -34, kWidth = 60;
    // The night beneath the stripes is the camera's clear colour, so no layer is drawn for it.
    for (float y = kBottom; y < kTop; y += 2 * kDepth) art.Add(Box({0, y + kDepth * 0.5f}, {kWidth, kDepth}, kStripe, 1));
}

eng::GameObject& BuildBoard(eng::Engine& engine, eng::Vec3 at) {
    auto& art = AddArt(engine, "Pitch", at, kBoardOrder);
    const float height = kDeadBall - kBoardBottom;
    // The rim is 1.2 larger each way, so 0.6 shows on every side of the turf.
    art.Add(Box({0, 0}, {2 * kHalfWidth + 1.2f, height + 1.2f}, kRim, 0, 0.6f));
    constexpr int kStripes = 8;
    // The eight stripes stop at the try line, because the in-goal has a colour of its own. With
    // the try line at 6 and the bottom at -7.6, each is 1.7 deep.
    const float depth = (kTryLine - kBoardBottom) / kStripes;
    for (int i = 0; i < kStripes; ++i)
        art.Add(Box({0, kBoardBottom + depth * (static_cast<float>(i) + 0.5f)}, {2 * kHalfWidth, depth},
                    i % 2 ? kGrassDark : kGrassLight, 1));
    art.Add(Box({0, (kTryLine + kDeadBall) * 0.5f}, {2 * kHalfWidth, kDeadBall - kTryLine}, kInGoal, 1));
    AddBoardMarkings(art);
    return art.gameObject();
}

// The array points to objects made through the engine and does not own them. All pictures share
// one position, so the caller has to show them one at a time.
std::array<eng::GameObject*, kTipCount> BuildTipPictures(eng::Engine& engine, eng::Vec3 at, float boardToPicture) {
    std::array<eng::GameObject*, kTipCount> pictures{};
    for (int page = 0; page < kTipCount; ++page) {
        auto& art = AddArt(engine, kPictureNames[page], at, kPictureOrder);
        // The Diagram lives only for this call, so a drawer must not keep a reference to it.
        kDrawers[static_cast<size_t>(page)](Diagram{art, boardToPicture});
        pictures[static_cast<size_t>(page)] = &art.gameObject();
    }
    return pictures;
}

}  // namespace tryvaro::tips_art
