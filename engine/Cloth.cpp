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

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A turn within the view plane, by its cosine and sine.
struct Turn {
    float c = 1, s = 0;
    static Turn Radians(float radians) { return {std::cos(radians), std::sin(radians)}; }
    static Turn Degrees(float degrees) { return Radians(degrees * std::numbers::pi_v<float> / 180.f); }
    Vec3 operator()(Vec3 v) const { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }
    Turn Then(Turn next) const { return {c * next.c - s * next.s, s * next.c + c * next.s}; }
};

// From one column's wave to the next one's, further back in its cycle.
const Turn kRippleStepBack = Turn::Radians(-kRippleStep);

template <class V>
inline auto Squared(const V& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

// The share of a spring's stretch to take out, from its length squared d² and 1 / (2 r²) for its
// rest length r: (d² - r²) / (2 r²), which is (d - r) / d to first order about the rest length,
// with neither a square root nor a division. Taken alone it would overshoot a spring stretched
// past 1.6 times its length; at most half, it pulls any stretch back without overshooting, and
// it never pushes a squeezed spring past its rest length.
template <class T>
inline T Stretch(T squared, float stiffness) {
    return Min(squared * stiffness + -0.5f, 0.5f);
}

// Pulls two points, or two vectors of points, towards the spring's rest length between them;
// `nearShare` of the correction moves the near one, the rest the far one.
template <class V, class T>
inline void Pull(V& near, V& far, float stiffness, float nearShare) {
    const V delta = far - near;
    const T stretch = Stretch(Squared(delta), stiffness);
    near = near + delta * (stretch * nearShare);
    far = far - delta * (stretch * (1 - nearShare));
}

// Pulls each lane towards its partner lane, each taking half the correction, where `pairs` is 1.
template <Lanes (*partnerOf)(Lanes)>
inline Lanes3 PullPairs(const Lanes3& p, Lanes pairs, float stiffness) {
    const Lanes3 delta = Lanes3{partnerOf(p.x), partnerOf(p.y), partnerOf(p.z)} - p;
    return p + delta * (Stretch(Squared(delta), stiffness) * 0.5f * pairs);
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
    random_.Seed(static_cast<uint32_t>(gameObject().Id()));  // each banner gusts in its own way
    LayOut();
    Show();
}

void Cloth::LayOut() {
    lanes_ = (static_cast<size_t>(rows) + Lanes::kCount - 1) / Lanes::kCount * Lanes::kCount;
    const size_t count = static_cast<size_t>(columns) * lanes_;
    points_.Assign(count);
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
    evenPairs_.assign(lanes_, 0.f);
    oddPairs_.assign(lanes_, 0.f);
    for (size_t row = 0; row + 1 < static_cast<size_t>(rows); ++row) {
        if (row % Lanes::kCount == Lanes::kCount - 1) continue;  // joins two vectors: pulled on its own
        std::vector<float>& pairs = row % 2 ? oddPairs_ : evenPairs_;
        pairs[row] = pairs[row + 1] = 1;
    }
    acrossStiffness_ = 0.5f / (cellLength * cellLength);
    alongStiffness_ = 0.5f / (cellHeight * cellHeight);
    waves_.assign(static_cast<size_t>(columns), 0.f);
    inverseRestCellArea_ = 1 / (cellLength * cellHeight);
    const ShapePart cell{.kind = ShapeKind::Polygon, .tinted = false, .points = std::vector<Vec2>(4)};
    renderer_->parts.assign(static_cast<size_t>((columns - 1) * (rows - 1)), cell);
}

bool Cloth::InView(const GameObject::Placement& placement) const {
    const Camera* camera = engine().MainCamera();
    if (!camera) return true;
    // However it blows, the banner stays within its own length and height of the pole.
    const float reach = size.Length() * std::max(std::abs(placement.scale.x), std::abs(placement.scale.y));
    return camera->Sees(placement.position.xy(), reach);
}

void Cloth::FixedUpdate() {
    // Nobody sees it stream; it takes up where it was when it is seen again.
    if (!engine().platform().ShowsFrames()) return;
    const GameObject::Placement placement = gameObject().WorldPlacement();
    if (!InView(placement)) return;
    Integrate(PushesFor(placement, Time::kFixedStep));
    SatisfySprings();
    Show();
}

Cloth::Pushes Cloth::PushesFor(const GameObject::Placement& placement, float seconds) {
    const Turn intoFrame{placement.cos, -placement.sin};
    const Turn gustIntoFrame = Turn::Degrees(gustTurn - placement.rotation);
    const float squared = seconds * seconds;
    return {
        .gravity = intoFrame(useGravity ? kGravity : Vec3{}) * squared,
        .gust = {gustIntoFrame({randomAcceleration.x, 0, 0}) * squared,
                 gustIntoFrame({0, randomAcceleration.y, 0}) * squared,
                 gustIntoFrame({0, 0, randomAcceleration.z}) * squared},
        .across = gustIntoFrame(RippleAcross(seconds)) * squared,
        .keep = std::max(0.f, 1 - damping * seconds),
    };
}

Vec3 Cloth::RippleAcross(float seconds) {
    const float strength = Vec2{randomAcceleration.x, randomAcceleration.y}.Length();
    if (ripple <= 0 || strength <= 0) return {};
    ripplePhase_ += seconds * kRippleRate;
    if (ripplePhase_ > 2 * std::numbers::pi_v<float>) ripplePhase_ -= 2 * std::numbers::pi_v<float>;
    // The wave is the same all down a column, and a step further back in its cycle at the next:
    // one sine and cosine, turned on column by column.
    Turn wave = Turn::Radians(ripplePhase_);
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
            const Lanes drawX = random_.Values(), drawY = random_.Values(), drawZ = random_.Values();
            const Lanes3 gusts = Lanes3::All(push.gust[0]) * drawX + Lanes3::All(push.gust[1]) * drawY + Lanes3::All(push.gust[2]) * drawZ;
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
    // travels the banner's whole length in one pass.
    const int stages = columns - 1;
    for (int t = 0; t < stages + 2 * (kSpringPasses - 1); ++t)
        for (int pass = 0; pass < kSpringPasses; ++pass) {
            const int column = t - 2 * pass;
            if (column >= 0 && column < stages) PullColumn(column);
        }
}

void Cloth::PullColumn(int column) {
    // A point on the pole stays; its partner takes the whole correction.
    const float nearShare = column == 0 ? 0.f : 0.5f;
    for (size_t block = 0; block < lanes_; block += Lanes::kCount) {
        const size_t near = Index(column, 0) + block, far = near + lanes_;
        Lanes3 a = points_.Block(near), b = points_.Block(far);
        Pull<Lanes3, Lanes>(a, b, acrossStiffness_, nearShare);
        // Down the next column in two sets that share no point, from even rows, then from odd, so
        // no correction in a set waits for another; the vector is worked where it stands, as
        // storing single rows and loading them back as a vector would stall the processor.
        b = PullPairs<SwapPairs>(b, Lanes::Load(&evenPairs_[block]), alongStiffness_);
        b = PullPairs<SwapMiddle>(b, Lanes::Load(&oddPairs_[block]), alongStiffness_);
        points_.Put(near, a);
        points_.Put(far, b);
    }
    // The odd rows' springs that join one vector of rows to the next.
    for (int row = Lanes::kCount - 1; row + 1 < rows; row += Lanes::kCount) {
        Vec3 a = points_.At(Index(column + 1, row)), b = points_.At(Index(column + 1, row + 1));
        Pull<Vec3, float>(a, b, alongStiffness_, 0.5f);
        points_.Set(Index(column + 1, row), a);
        points_.Set(Index(column + 1, row + 1), b);
    }
}

void Cloth::Show() {
    size_t cell = 0;
    for (int row = 0; row + 1 < rows; ++row)
        for (int column = 0; column + 1 < columns; ++column) {
            const Vec3 corners[4] = {Point(column, row), Point(column + 1, row), Point(column + 1, row + 1),
                                     Point(column, row + 1)};
            ShapePart& part = renderer_->parts[cell++];
            for (size_t k = 0; k < 4; ++k) part.points[k] = corners[k].xy();
            // A slanted or folded cell shows less of its face, so it is drawn darker.
            const float shown = std::abs(Cross(corners[2] - corners[0], corners[3] - corners[1]).z) * 0.5f;
            const float shade = 0.6f + 0.4f * Clamp01(shown * inverseRestCellArea_);
            part.color = {color.r * shade, color.g * shade, color.b * shade, color.a};
        }
}

}  // namespace eng
