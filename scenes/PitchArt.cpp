#include "scenes/PitchArt.h"

#include <algorithm>
#include <cstdint>

#include "effects/CrowdBob.h"
#include "effects/Flag.h"
#include "engine/Engine.h"
#include "records/PitchGeometry.h"

namespace tryvaro {

namespace {

using eng::Color;
using eng::ShapeKind;
using eng::ShapePart;
using eng::Vec2;
using namespace pitch;

const Color kInGoal{0.2f, 0.45f, 0.22f, 1};
const Color kConcrete{0.3f, 0.33f, 0.38f, 1};
const Color kConcreteDark{0.22f, 0.24f, 0.29f, 1};
const Color kRoof{0.12f, 0.13f, 0.17f, 1};
// The boards round the ground: the house colours in turn.
const Color kBoards[] = {{0.1f, 0.22f, 0.55f, 1}, {0.86f, 0.16f, 0.15f, 1}, {1, 0.78f, 0.2f, 1}, {0.95f, 0.95f, 0.92f, 1}};
// The colours the crowd in the far stands wears; the touchline fans get theirs at random.
const Color kCrowd[] = {{0.85f, 0.2f, 0.18f, 1}, {0.95f, 0.95f, 0.92f, 1}, {0.15f, 0.3f, 0.7f, 1},
                        {1, 0.8f, 0.2f, 1},      {0.2f, 0.6f, 0.3f, 1},    {0.1f, 0.1f, 0.12f, 1},
                        {0.55f, 0.25f, 0.6f, 1}, {0.9f, 0.5f, 0.15f, 1}};

constexpr float kBoardLine = 8.85f;        // the side boards, between the touchline and the fans
constexpr float kEndBoardY = kDeadBallY + 0.75f;
constexpr float kStandY = kEndBoardY + 0.55f;  // first row of the end stands
constexpr float kTerraceX = kCrowdX + 0.6f;     // the terrace the touchline fans stand on
constexpr float kTerraceWidth = 1.8f;
constexpr float kSideStandX = kTerraceX + kTerraceWidth * 0.5f;  // first row of the side stands
constexpr int kStandRows = 12;
constexpr int kUpperRows = 16;
const Color kUpperSeats{0.17f, 0.26f, 0.48f, 1};
constexpr float kRowDepth = 0.62f;
constexpr float kConcourse = 0.5f;  // between a stand's two tiers
constexpr float kStandDepth = kStandRows * kRowDepth + kConcourse + kUpperRows * kRowDepth;
// The side stands climb to here; the end stands span the same width, so the corners are filled.
constexpr float kBowlHalfWidth = kSideStandX + kStandDepth;
// The roof beyond the stands reaches this far from the middle: a view fitted to the pitch's
// depth on a screen of up to 4:1 ends on it.
constexpr float kRoofReach = 4 * kViewDepth / 2;
const Color kChalk{0.96f, 0.97f, 0.94f, 0.92f};

ShapePart Bar(Vec2 centre, Vec2 size, Color color, int order = 0) {
    return {.kind = ShapeKind::RoundedRect, .offset = centre, .size = size, .color = color, .order = order,
            .tinted = false};
}

void AddStripes(eng::ShapeRenderer& art) {
    // Mowing stripes run across the pitch, twelve between the dead-ball lines; the in-goals are
    // laid over their ends, so the stripes stop a little past the try lines, beneath the in-goals.
    constexpr int kStripes = 12;
    constexpr float kUnderInGoal = 0.1f;
    const float length = 2 * kDeadBallY / kStripes;
    for (int i = 0; i < kStripes; ++i) {
        const float from = std::max(-kDeadBallY + length * i, -kTryLineY - kUnderInGoal);
        const float to = std::min(-kDeadBallY + length * (i + 1), kTryLineY + kUnderInGoal);
        art.Add(Bar({0, (from + to) * 0.5f}, {2 * kHalfWidth, to - from}, i % 2 ? kGrassDark : kGrassLight, 1));
    }
    // The in-goals are mown across the other way and a shade darker.
    for (int end : {-1, 1}) {
        const float y = end * (kTryLineY + kDeadBallY) * 0.5f;
        art.Add(Bar({0, y}, {2 * kHalfWidth, kDeadBallY - kTryLineY}, kInGoal, 2));
        for (int i = 0; i < 8; i += 2)
            art.Add(Bar({-kHalfWidth + (i + 0.5f) * kHalfWidth / 4, y}, {kHalfWidth / 4, kDeadBallY - kTryLineY},
                        Color(1, 1, 1, 0.04f), 2));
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

// A cheap hash, so the far crowd's colours are the same every match and draw nothing from the
// match's random source.
uint32_t Hash(uint32_t n) {
    n ^= n >> 16;
    n *= 0x7feb352dU;
    n ^= n >> 15;
    n *= 0x846ca68bU;
    return n ^ (n >> 16);
}

void AddBoards(eng::ShapeRenderer& art) {
    constexpr float kPanel = 2.4f, kDepth = 0.2f;
    int colour = 0;
    for (int side : {-1, 1})
        for (float y = -kEndBoardY + kPanel * 0.5f; y < kEndBoardY; y += kPanel) {
            const Color& c = kBoards[colour++ % 4];
            art.Add(Bar({side * kBoardLine, y}, {kDepth, kPanel - 0.08f}, c, 4));
            art.Add(Bar({side * kBoardLine - side * 0.05f, y}, {0.04f, kPanel * 0.7f}, Color(1, 1, 1, 0.35f), 5));
        }
    for (int end : {-1, 1})
        for (float x = -kBoardLine + kPanel * 0.5f; x < kBoardLine; x += kPanel) {
            const Color& c = kBoards[colour++ % 4];
            art.Add(Bar({x, end * kEndBoardY}, {kPanel - 0.08f, kDepth + 0.06f}, c, 4));
            art.Add(Bar({x, end * kEndBoardY - end * 0.06f}, {kPanel * 0.7f, 0.04f}, Color(1, 1, 1, 0.35f), 5));
        }
}

// Where a stand's shapes go: its rows run `along` the pitch's end or side, and it climbs `out`
// from the pitch, towards `sign`'s end or side.
struct Stand {
    bool isSide;       // beside a touchline, its rows running the pitch's length
    int sign;          // +1 for the far end or the right side, -1 for the others
    float halfLength;  // of its rows
    float from;        // its first row's distance from the middle of the pitch

    Vec2 At(float along, float out) const { return isSide ? Vec2{sign * out, along} : Vec2{along, sign * out}; }
    Vec2 Size(float alongSize, float outSize) const {
        return isSide ? Vec2{outSize, alongSize} : Vec2{alongSize, outSize};
    }
    // A seat's colour and whether it is taken, the same every match: no draw from the match's
    // random source.
    uint32_t Seat(int row, float along) const {
        const int stand = (isSide ? 4 : 1) + sign;
        return Hash(static_cast<uint32_t>((row + 40 * stand) * 131 + int((along + 2 * kRoofReach) * 10)));
    }
};

void AddFan(eng::ShapeRenderer& art, const Stand& stand, float along, float out, Vec2 size, uint32_t seat) {
    art.Add({.kind = ShapeKind::Ellipse, .offset = stand.At(along, out), .size = stand.Size(size.x, size.y),
             .color = kCrowd[seat % 8], .order = 3, .tinted = false});
}

// The lower tier: rows of seats climbing from the pitch, filled with the crowd.
// The rows are bare concrete and dark concrete in turn. A bare row reaches a little under its
// dark neighbours, which lie over its edges as they would over one slab beneath them all, and
// the first and last reach past the tier as that slab did; beneath a dark row nothing is drawn.
void AddLowerTier(eng::ShapeRenderer& art, const Stand& stand) {
    constexpr float kUnderNeighbour = 0.1f, kPastTier = 0.15f;
    const float top = stand.from + kStandRows * kRowDepth;
    const auto concrete = [&](float from, float to) {
        art.Add(Bar(stand.At(0, (from + to) * 0.5f), stand.Size(2 * stand.halfLength, to - from), kConcrete, 1));
    };
    concrete(top - kUnderNeighbour, top + kPastTier);  // beneath the concourse's edge
    for (int row = 0; row < kStandRows; ++row) {
        const float out = stand.from + (row + 0.5f) * kRowDepth;
        const float rowStart = stand.from + row * kRowDepth;
        if (row % 2)
            art.Add(Bar(stand.At(0, out), stand.Size(2 * stand.halfLength, kRowDepth), kConcreteDark, 2));
        else
            concrete(rowStart - (row == 0 ? kPastTier : kUnderNeighbour), rowStart + kRowDepth + kUnderNeighbour);
        const float stagger = (row % 2) * 0.31f;
        for (float along = -stand.halfLength + 0.2f + stagger; along < stand.halfLength; along += 0.62f) {
            const uint32_t seat = stand.Seat(row, along);
            if (seat % 9 == 0) continue;  // an empty seat here and there
            const float jitter = static_cast<float>(seat >> 8 & 0xff) / 255.f * 0.12f - 0.06f;
            AddFan(art, stand, along + jitter, out, {0.44f, 0.34f}, seat);
        }
    }
}

// The concourse between the tiers and the floodlight gantry along its edge.
void AddConcourse(eng::ShapeRenderer& art, const Stand& stand, float out) {
    art.Add(Bar(stand.At(0, out), stand.Size(2 * stand.halfLength, kConcourse), Color(0.42f, 0.45f, 0.5f, 1), 4));
    for (float along = -stand.halfLength + 2.5f; along < stand.halfLength - 1; along += 2.5f)
        art.Add({.kind = ShapeKind::RoundedRect, .offset = stand.At(along, out), .size = stand.Size(0.9f, 0.3f),
                 .color = {1, 0.97f, 0.82f, 1}, .corner = 0.08f, .order = 5, .tinted = false});
}

// The upper tier, climbing from the concourse to the roof: seats in blocks of the house colours
// between the stairways, the crowd thinning towards the back.
void AddUpperTier(eng::ShapeRenderer& art, const Stand& stand, float from) {
    constexpr float kBlock = 4;
    constexpr float kSeatPitch = 0.74f;
    const float height = kUpperRows * kRowDepth;
    int block = 0;
    for (float start = -stand.halfLength; start < stand.halfLength; start += kBlock, ++block) {
        const Color seats = block % 2 ? kUpperSeats : kConcreteDark;
        const float end = std::min(start + kBlock, stand.halfLength);  // the last block ends with the stand
        art.Add(Bar(stand.At((start + end) * 0.5f, from + height * 0.5f), stand.Size(end - start, height), seats, 2));
    }
    for (int row = 0; row < kUpperRows; ++row) {
        const float out = from + (row + 0.5f) * kRowDepth;
        // The step between two rows, across every block.
        art.Add(Bar(stand.At(0, out + kRowDepth * 0.5f), stand.Size(2 * stand.halfLength, 0.12f), kRoof, 2));
        const uint32_t fullness = 8 - static_cast<uint32_t>(row) * 4 / kUpperRows;  // of ten seats taken
        const float first = -stand.halfLength + 0.4f + static_cast<float>(row % 2) * 0.37f;
        for (float along = first; along < stand.halfLength; along += kSeatPitch) {
            const uint32_t seat = stand.Seat(row + kStandRows, along);
            if (seat % 10 < fullness) AddFan(art, stand, along, out, {0.4f, 0.3f}, seat);
        }
    }
    // The stairways between the blocks.
    for (float along = -stand.halfLength + kBlock; along < stand.halfLength; along += kBlock)
        art.Add(Bar(stand.At(along, from + height * 0.5f), stand.Size(0.3f, height), kConcrete, 2));
}

// The roof over the back of a stand, out to the edge of the widest view: its rim along the top
// row, lit, and the girders that carry it.
void AddRoof(eng::ShapeRenderer& art, const Stand& stand, float from) {
    constexpr float kRim = 0.7f, kGirderPitch = 3;
    const float depth = kRoofReach - from;
    art.Add(Bar(stand.At(0, from + depth * 0.5f), stand.Size(2 * kRoofReach, depth + 0.2f), kRoof, 0));
    for (float along = -kRoofReach + kGirderPitch * 0.5f; along < kRoofReach; along += kGirderPitch)
        art.Add(Bar(stand.At(along, from + depth * 0.5f), stand.Size(0.16f, depth), kConcreteDark, 1));
    art.Add(Bar(stand.At(0, from + kRim * 0.5f), stand.Size(2 * kRoofReach, kRim), kConcrete, 2));
    for (float along = -kRoofReach + kGirderPitch; along < kRoofReach; along += kGirderPitch)
        art.Add({.kind = ShapeKind::RoundedRect, .offset = stand.At(along, from + kRim * 0.5f),
                 .size = stand.Size(1.1f, 0.32f), .color = {1, 0.97f, 0.82f, 1}, .corner = 0.08f, .order = 5,
                 .tinted = false});
}

// A stand climbing away from the pitch, and the roof beyond it.
void AddStand(eng::ShapeRenderer& art, const Stand& stand) {
    AddRoof(art, stand, stand.from + kStandDepth);
    AddLowerTier(art, stand);
    const float concourse = stand.from + kStandRows * kRowDepth + kConcourse * 0.5f;
    AddConcourse(art, stand, concourse);
    AddUpperTier(art, stand, concourse + kConcourse * 0.5f);
}

}  // namespace

void BuildPitch(eng::Engine& engine) {
    auto& ground = engine.CreateObject("Pitch", "pitch");
    auto& art = ground.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = -100;
    art.retained = true;  // the ground never changes: drawn from the kept layer
    AddStripes(art);
    AddMarkings(art);
    AddBoards(art);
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
    art.retained = true;
    const float middle = kPostsMiddleX;
    // Seen from high in the stand behind the near posts, the uprights rise up the screen and
    // lean out a little: an H standing on the try line, its shadow cast across the in-goal.
    constexpr float kRise = 3.2f, kBarHeight = 1.1f, kLean = 0.12f;
    const Color white{0.97f, 0.97f, 0.97f, 1}, edge{0.55f, 0.57f, 0.62f, 1}, shadow{0, 0, 0, 0.22f};
    auto upright = [&](float x, float rise, float width, Color c, Vec2 shift, int order) {
        const float lean = (x - middle) * kLean;
        art.Add({.kind = ShapeKind::Line, .color = c, .thickness = width, .order = order, .tinted = false,
                 .points = {Vec2{x, 0} + shift, Vec2{x + lean, end * rise} + shift}});
    };
    const float barY = end * kBarHeight;
    for (float x : {kLeftUprightX, kRightUprightX}) {
        upright(x, kRise * 0.55f, 0.14f, shadow, {0.45f, -0.2f * end}, -2);
        upright(x, kRise, 0.2f, edge, {0.02f, 0}, 0);
        upright(x, kRise, 0.13f, white, {}, 1);
        // Post pads in the home colours at the foot of each upright.
        art.Add({.kind = ShapeKind::RoundedRect, .offset = {x, 0}, .size = {0.5f, 0.5f}, .color = {0.12f, 0.25f, 0.6f, 1},
                 .corner = 0.12f, .order = 2, .tinted = false});
        art.Add({.kind = ShapeKind::RoundedRect, .offset = {x, 0}, .size = {0.5f, 0.5f}, .color = {1, 1, 1, 0.7f},
                 .thickness = 0.05f, .corner = 0.12f, .order = 3, .tinted = false});
    }
    const float barLean = (kRightUprightX - middle) * kLean * kBarHeight / kRise;
    art.Add({.kind = ShapeKind::Line, .color = shadow, .thickness = 0.12f, .order = -2, .tinted = false,
             .points = {{kLeftUprightX + 0.45f, barY * 0.55f - 0.2f * end}, {kRightUprightX + 0.45f, barY * 0.55f - 0.2f * end}}});
    art.Add({.kind = ShapeKind::Line, .color = edge, .thickness = 0.17f, .order = 0, .tinted = false,
             .points = {{kLeftUprightX - barLean, barY}, {kRightUprightX + barLean, barY}}});
    art.Add({.kind = ShapeKind::Line, .color = white, .thickness = 0.11f, .order = 1, .tinted = false,
             .points = {{kLeftUprightX - barLean, barY}, {kRightUprightX + barLean, barY}}});
    return posts;
}

void BuildCornerPoles(eng::Engine& engine) {
    for (int side : {-1, 1})
        for (int end : {-1, 1}) {
            auto& pole = engine.CreateObject("CornerPole", "cornerPole");
            pole.localPosition = {side * kHalfWidth, end * kTryLineY, 0};
            auto& art = pole.AddComponent<eng::ShapeRenderer>();
            art.sortingOrder = 35;
            art.retained = true;  // the poles stand where they were built; their banners fly
            art.Add({.kind = ShapeKind::Circle, .offset = {0.06f, -0.06f}, .size = {0.26f, 0.26f}, .color = {0, 0, 0, 0.3f},
                     .order = -1, .tinted = false});
            art.Add({.kind = ShapeKind::Circle, .size = {0.24f, 0.24f}, .color = {0.98f, 0.98f, 0.95f, 1}, .tinted = false});
            art.Add({.kind = ShapeKind::Ring, .size = {0.24f, 0.24f}, .color = {0.2f, 0.2f, 0.22f, 1},
                     .thickness = 0.05f, .order = 1, .tinted = false});
            // The staff rises up the screen as the posts do; the banner flies from its head.
            art.Add({.kind = ShapeKind::Line, .color = {0.2f, 0.2f, 0.22f, 1}, .thickness = 0.12f, .order = 2,
                     .tinted = false, .points = {{0, 0}, {0, Flag::kStaffHeight + 0.1f}}});
            art.Add({.kind = ShapeKind::Line, .color = {0.98f, 0.98f, 0.95f, 1}, .thickness = 0.07f, .order = 3,
                     .tinted = false, .points = {{0, 0}, {0, Flag::kStaffHeight + 0.1f}}});
        }
}

void BuildCrowd(eng::Engine& engine) {
    auto& stands = engine.CreateObject("Stands", "stands");
    auto& art = stands.AddComponent<eng::ShapeRenderer>();
    art.sortingOrder = -60;
    art.retained = true;
    // The ends span the bowl's width, round the corners; the sides run between them and show
    // only on screens wider than the pitch's view.
    for (int end : {-1, 1}) AddStand(art, {.isSide = false, .sign = end, .halfLength = kBowlHalfWidth, .from = kStandY});
    for (int side : {-1, 1}) AddStand(art, {.isSide = true, .sign = side, .halfLength = kStandY, .from = kSideStandX});
    // The terraces behind the side boards.
    for (int side : {-1, 1}) art.Add(Bar({side * kTerraceX, 0}, {kTerraceWidth, 2 * kStandY}, kConcrete, 0));

    // Two rows of fans along each touchline, small people seen from above; each gets its shirt
    // colour when the match starts, and they bob as a crowd does: kept as built, moved by the
    // shift of their beat's group.
    constexpr int kPerSide = 30;
    const float spacing = 2 * kDeadBallY / kPerSide;
    int fans = 0;
    for (int side : {-1, 1})
        for (int i = 0; i < kPerSide; ++i) {
            auto& fan = engine.CreateObject("Spectator", "spec");
            const float stagger = (i % 2) * 0.22f;
            fan.localPosition = {side * (kCrowdX + stagger), -kDeadBallY + spacing * (i + 0.5f), 0};
            auto& body = fan.AddComponent<eng::ShapeRenderer>();
            body.sortingOrder = -50;
            body.retained = true;
            body.shiftGroup = CrowdBob::GroupOf(fans++);
            // The shirt's darker rim is a darker shirt beneath a smaller one: an outline's stroke
            // would cost twice the triangles of a fill, for sixty fans every frame.
            constexpr float kRim = 0.03f;
            body.Add({.kind = ShapeKind::Ellipse, .size = {0.36f, 0.5f}, .color = {0.65f, 0.65f, 0.65f, 1}});
            body.Add({.kind = ShapeKind::Ellipse, .size = {0.36f - 2 * kRim, 0.5f - 2 * kRim}, .color = Color::White(),
                      .order = 1});
            // Arms up for every third fan, the others' hands on the rail.
            const float reach = i % 3 == 0 ? 0.3f : 0.12f;
            for (int arm : {-1, 1})
                body.Add({.kind = ShapeKind::Circle, .offset = {-side * reach * 0.5f, arm * 0.2f}, .size = {0.1f, 0.1f},
                          .color = {0.85f, 0.66f, 0.5f, 1}, .order = 1, .tinted = false});
            body.Add({.kind = ShapeKind::Circle, .size = {0.2f, 0.2f}, .color = {0.3f, 0.2f, 0.12f, 1}, .order = 2,
                      .tinted = false});
        }
    stands.AddComponent<CrowdBob>();
}

}  // namespace tryvaro
