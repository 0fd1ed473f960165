#include "engine/Cloth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Lanes.h"
#include "engine/ShapeRenderer.h"

namespace eng {

namespace {

// The flap's wave: radians per second, and radians from one column to the next.
constexpr float kRippleRate = 8;
constexpr float kRippleStep = 0.9f;

// Enough to keep a small grid from stretching visibly under gusts.
constexpr int kSpringPasses = 3;

// The flap's wave: how far it moves on in a step, and how far it lags from one column to the next.
const Turn kRippleTick = Turn::Radians(Time::kFixedStep * kRippleRate);
const Turn kRippleStepBack = Turn::Radians(-kRippleStep);

template <class V>
inline auto Squared(const V& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// A set of springs of rest length r, of which a point takes `pointShare` of each correction. A
// spring d long is stretched by (d² - r²) / (2 r²): (d - r) / d to first order about the rest
// length, where the banner's springs always are, with neither a square root nor a division.
// Taken alone it would throw a spring stretched past 1.7 times its length through itself; capped
// at a half, a pass at most halves a long spring, so that even a gale leaves the banner whole, and
// a squeezed spring is never pushed past its rest length.
template <class T>
SpringShare<T> ShareOf(float rest, T pointShare) {
    return {pointShare * (0.5f / (rest * rest)), pointShare * -0.5f, pointShare * 0.5f};
}

// Pulls each lane towards its partner lane, as the springs down a column that `share` holds.
template <Lanes (*partnerOf)(Lanes)>
inline Lanes3 PullPartners(const Lanes3& p, const SpringShare<Lanes>& share) {
    const Lanes3 delta = Lanes3{partnerOf(p.x), partnerOf(p.y), partnerOf(p.z)} - p;
    return p + delta * share.Of(Squared(delta));
}

// The springs down a column within one vector of its rows, in two sets that share no point, from
// even rows, then from odd, so that no correction in a set waits for another. The vector is
// worked where it stands, as storing single rows and loading them back as a vector would stall
// the processor.
inline Lanes3 PullAlong(const Lanes3& rows, const SpringShare<Lanes>& even, const SpringShare<Lanes>& odd) {
    return PullPartners<SwapMiddle>(PullPartners<SwapPairs>(rows, even), odd);
}

}  // namespace

void Cloth::Coordinates::Assign(size_t count) {
    x.assign(count, 0.f);
    y.assign(count, 0.f);
    z.assign(count, 0.f);
}

Vec3 Cloth::Point(int column, int row) const {
    assert(column >= 0 && column < columns && row >= 0 && row < rows);
    return points_.At(Index(column, row));
}

Vec3 Cloth::FreeEndCentre() const {
    Vec3 sum;
    for (int row = 0; row < rows; ++row) sum = sum + Point(columns - 1, row);
    return sum * (1.f / static_cast<float>(rows));
}

void Cloth::Awake() {
    assert(columns >= 2 && rows >= 2);
    renderer_ = gameObject().GetComponent<ShapeRenderer>();
    if (!renderer_) renderer_ = &gameObject().AddComponent<ShapeRenderer>();
    renderer_->sortingOrder = sortingOrder;
    renderer_->placer = this;
    // Each banner gusts in its own way.
    for (uint32_t axis = 0; axis < 3; ++axis) random_[axis].Seed(static_cast<uint32_t>(gameObject().Id()) * 3 + axis);
    LayOut();
    Show();
}

void Cloth::LayOut() {
    lanes_ = (static_cast<size_t>(rows) + Lanes::kCount - 1) / Lanes::kCount * Lanes::kCount;
    const size_t count = static_cast<size_t>(columns) * lanes_;
    points_.Assign(count);
    placedPoints_.assign(count, PlacedPoint{});
    cellCorners_ = {0, lanes_, lanes_ + 1, 1};
    inCloth_.assign(count, 0.f);
    const float cellLength = size.x / static_cast<float>(columns - 1);
    const float cellHeight = size.y / static_cast<float>(rows - 1);
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row) {
            points_.Set(Index(column, row),
                        {cellLength * static_cast<float>(column), size.y * 0.5f - cellHeight * static_cast<float>(row), 0});
            inCloth_[Index(column, row)] = 1;
        }
    previous_ = points_;
    pinnedAcross_ = ShareOf(cellLength, Lanes::All(1));
    across_ = ShareOf(cellLength, Lanes::All(0.5f));
    LayOutAlong(cellHeight);
    waves_.assign(static_cast<size_t>(columns), 0.f);
    inverseRestCellArea_ = 1 / (cellLength * cellHeight);
    const ShapePart cell{.kind = ShapeKind::Polygon, .tinted = false, .points = std::vector<Vec2>(4)};
    renderer_->parts.assign(static_cast<size_t>((columns - 1) * (rows - 1)), cell);
}

void Cloth::LayOutAlong(float cellHeight) {
    std::vector<float> even(lanes_, 0.f), odd(lanes_, 0.f);
    for (size_t row = 0; row + 1 < static_cast<size_t>(rows); ++row) {
        if (row % Lanes::kCount == Lanes::kCount - 1) continue;  // joins two vectors
        std::vector<float>& pairs = row % 2 ? odd : even;
        pairs[row] = pairs[row + 1] = 0.5f;
    }
    evenAlong_.clear();
    oddAlong_.clear();
    for (size_t first = 0; first < lanes_; first += Lanes::kCount) {
        evenAlong_.push_back(ShareOf(cellHeight, Lanes::Load(&even[first])));
        oddAlong_.push_back(ShareOf(cellHeight, Lanes::Load(&odd[first])));
    }
    joiningAlong_ = ShareOf(cellHeight, 0.5f);
}

bool Cloth::InView() const {
    const Camera* camera = engine().MainCamera();
    if (!camera) return true;
    const GameObject& object = gameObject();
    const Vec3 scale = object.LossyScale();
    // However it blows, the banner stays within its own length and height of the pole.
    const float reach = size.Length() * std::max(std::abs(scale.x), std::abs(scale.y));
    return camera->Sees(object.Position().xy(), reach);
}

void Cloth::FixedUpdate() {
    // Nobody sees it stream; it takes up where it was when it is seen again.
    if (!engine().platform().ShowsFrames() || !InView()) return;
    Integrate(ThisStepsPushes());
    SatisfySprings();
    Show();
}

const Cloth::FrameTurns& Cloth::TurnsInto(float rotation) {
    if (rotation != turns_.rotation || gustTurn != turns_.gustTurn)
        turns_ = {.rotation = rotation, .gustTurn = gustTurn, .world = Turn::Degrees(-rotation),
                  .gust = Turn::Degrees(gustTurn - rotation)};
    return turns_;
}

Cloth::Pushes Cloth::ThisStepsPushes() {
    const FrameTurns& into = TurnsInto(gameObject().Rotation());
    const float squared = Time::kFixedStep * Time::kFixedStep;
    return {
        .gravity = into.world(useGravity ? kGravity : Vec3{}) * squared,
        .gust = {into.gust({randomAcceleration.x, 0, 0}) * squared, into.gust({0, randomAcceleration.y, 0}) * squared,
                 into.gust({0, 0, randomAcceleration.z}) * squared},
        .across = into.gust(RippleAcross()) * squared,
        .keep = std::max(0.f, 1 - damping * Time::kFixedStep),
    };
}

Vec3 Cloth::RippleAcross() {
    const float strength = Vec2{randomAcceleration.x, randomAcceleration.y}.Length();
    if (ripple <= 0 || strength <= 0) return {};
    ripple_ = ripple_.Then(kRippleTick);
    // Turning on step by step drifts the turn's length by rounding; one step of Newton's method
    // for 1 / length brings it back to 1 without a square root.
    const float lengthSquared = ripple_.c * ripple_.c + ripple_.s * ripple_.s;
    const float back = 1.5f - 0.5f * lengthSquared;
    ripple_ = {ripple_.c * back, ripple_.s * back};
    // The wave is the same all down a column, and a step further back in its cycle at the next.
    Turn wave = ripple_;
    for (float& share : waves_) {
        share = wave.s;
        wave = wave.Then(kRippleStepBack);
    }
    return Vec3{-randomAcceleration.y, randomAcceleration.x, 0} * ripple;
}

void Cloth::Integrate(const Pushes& push) {
    const Lanes keep = Lanes::All(push.keep);
    // Column 0 is held by the pole.
    for (int column = 1; column < columns; ++column) {
        const Lanes3 steady = Lanes3::All(push.gravity + push.across * waves_[static_cast<size_t>(column)]);
        for (size_t i = Index(column, 0); i < Index(column + 1, 0); i += Lanes::kCount) {
            const Lanes3 gusts = Lanes3::All(push.gust[0]) * random_[0].Values() +
                                 Lanes3::All(push.gust[1]) * random_[1].Values() +
                                 Lanes3::All(push.gust[2]) * random_[2].Values();
            const Lanes3 shift = (steady + gusts) * Lanes::Load(&inCloth_[i]);
            const Lanes3 now = points_.Block(i), before = previous_.Block(i);
            previous_.Put(i, now);
            points_.Put(i, now + (now - before) * keep + shift);
        }
    }
}

void Cloth::SatisfySprings() {
    // No shear springs: the cells may slant, which lets the banner swing about its pole within
    // the view plane as a flag streams or hangs. Each pass sweeps out from the pole, so a pull
    // travels the banner's whole length in one pass. A stage of a pass touches only its column
    // and the next, so a pass can follow two columns behind the one before it with the same
    // outcome as one pass after another; worked side by side, the passes' stages, each waiting
    // on the one before it in its own pass, wait at the same time rather than in turn.
    const int stages = columns - 1;
    for (int t = 0; t < stages + 2 * (kSpringPasses - 1); ++t)
        for (int pass = 0; pass < kSpringPasses; ++pass) {
            const int column = t - 2 * pass;
            if (column < 0 || column >= stages) continue;
            PullColumn(column);
            if (Blocks() > 1 && column > 0) JoinBlocks(column);
            if (column + 1 == stages) PullLastColumn();
        }
}

void Cloth::PullColumn(int column) {
    // A point on the pole stays; its partner takes the whole correction.
    const SpringShare<Lanes>& acrossShare = column == 0 ? pinnedAcross_ : across_;
    for (size_t block = 0; block < Blocks(); ++block) {
        const size_t near = Index(column, 0) + block * Lanes::kCount, far = near + lanes_;
        const Lanes3 a = points_.Block(near), b = points_.Block(far);
        const Lanes3 delta = b - a;
        const Lanes move = acrossShare.Of(Squared(delta));
        // This column has met both its springs across, so its springs down are pulled now, aside
        // from the next column's pulls across rather than in their way.
        const SpringShare<Lanes>& even = evenAlong_[block];
        const SpringShare<Lanes>& odd = oddAlong_[block];
        if (column > 0) points_.Put(near, PullAlong(a + delta * move, even, odd));
        points_.Put(far, b - delta * move);
    }
}

void Cloth::PullLastColumn() {
    const int column = columns - 1;
    for (size_t block = 0; block < Blocks(); ++block) {
        const size_t first = Index(column, 0) + block * Lanes::kCount;
        points_.Put(first, PullAlong(points_.Block(first), evenAlong_[block], oddAlong_[block]));
    }
    if (Blocks() > 1) JoinBlocks(column);
}

void Cloth::JoinBlocks(int column) {
    for (int row = Lanes::kCount - 1; row + 1 < rows; row += Lanes::kCount) {
        const size_t above = Index(column, row);
        const Vec3 a = points_.At(above), b = points_.At(above + 1);
        const Vec3 delta = b - a;
        const float move = joiningAlong_.Of(Squared(delta));
        points_.Set(above, a + delta * move);
        points_.Set(above + 1, b - delta * move);
    }
}

void Cloth::Show() {
    // Held in locals: the stores into the parts could, for all the compiler knows, change the
    // cloth's own fields, which it would otherwise load again for every cell.
    const float* const x = points_.x.data();
    const float* const y = points_.y.data();
    const Color tint = color;
    const float inverseRestArea = inverseRestCellArea_;
    const std::array<size_t, 4> corner = cellCorners_;
    ShapePart* part = renderer_->parts.data();
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column, ++part) {
            // Only the view plane's coordinates: the corners' own, and the shade's.
            const size_t first = Index(column, row);
            Vec2 corners[4];
            Vec2* const points = part->points.data();
            // Unrolled, as in PlaceParts.
#pragma GCC unroll 4
            for (size_t k = 0; k < corner.size(); ++k)
                points[k] = corners[k] = {x[first + corner[k]], y[first + corner[k]]};
            // A slanted or folded cell shows less of its face, so it is drawn darker.
            const Vec2 across = corners[2] - corners[0], down = corners[3] - corners[1];
            const float shown = std::abs(across.x * down.y - across.y * down.x) * 0.5f;
            const float shade = 0.6f + 0.4f * std::min(shown * inverseRestArea, 1.f);
            part->color = {tint.r * shade, tint.g * shade, tint.b * shade, tint.a};
        }
    renderer_->PartsChanged();
}

void Cloth::PlaceParts(const ShapeRenderer& sprite, const ShapeRenderer::Placing& placing,
                       const ShapeRenderer::PlacedParts& into) {
    PlaceEveryPoint(placing.placement);
    // The cells differ only in their points and shades (Show): all else is the first one's.
    ShapeCmd cell;
    const Vec2 centreReach = ShapeRenderer::PlaceShape(sprite.parts.front(), placing, cell);
    // Copies: the stores below could, for all the compiler knows, change what it would otherwise
    // load again for every point.
    const std::array<size_t, 4> corner = cellCorners_;
    const PlacedPoint* const placed = placedPoints_.data();
    const ShapePart* part = sprite.parts.data();
    Vec2* points = into.points;
    Vec2* pointReaches = into.pointReaches;
    size_t index = 0;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column, ++index) {
            ShapeCmd& shape = into.Shape(index);
            shape.kind = cell.kind;
            shape.center = cell.center;
            shape.size = cell.size;
            shape.rotation = cell.rotation;
            shape.color = part[index].color;  // untinted, as LayOut makes the cells
            shape.thickness = cell.thickness;
            shape.corner = cell.corner;
            into.centreReaches[index] = centreReach;
            const PlacedPoint* first = placed + Index(column, row);
            // Unrolled: looped, each corner would read its offset from memory again.
#pragma GCC unroll 4
            for (size_t k = 0; k < corner.size(); ++k) {
                pointReaches[k] = first[corner[k]].reach;
                points[k] = first[corner[k]].at;
            }
            pointReaches += corner.size();
            points += corner.size();
        }
}

void Cloth::PlaceEveryPoint(const GameObject::Placement& placing) {
    // A copy, as above.
    const GameObject::Placement placement = placing;
    PlacedPoint* placed = placedPoints_.data();
    const Coordinates& local = points_;
    for (size_t i = 0; i < placedPoints_.size(); i += Lanes::kCount) {
        Lanes x = Lanes::Load(&local.x[i]), y = Lanes::Load(&local.y[i]);
        placement.Reach(x, y);
        const Lanes atX = x + placement.position.x, atY = y + placement.position.y;
        for (size_t k = 0; k < Lanes::kCount; ++k) placed[i + k] = {{x.v[k], y.v[k]}, {atX.v[k], atY.v[k]}};
    }
}

}  // namespace eng
