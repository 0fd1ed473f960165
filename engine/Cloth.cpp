#include "engine/Cloth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ShapeRenderer.h"

namespace eng {

namespace {

// The flap's wave: radians per second, and radians from one column to the next.
constexpr float kRippleRate = 8;
constexpr float kRippleStep = 0.9f;

// Enough to keep a small grid from stretching visibly under gusts; each pass costs a division
// per spring.
constexpr int kSpringPasses = 3;

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// A world acceleration in the frame of an object turned by `degrees`.
struct IntoFrame {
    float c, s;
    explicit IntoFrame(float degrees) {
        const float radians = -degrees * std::numbers::pi_v<float> / 180.f;
        c = std::cos(radians);
        s = std::sin(radians);
    }
    Vec3 operator()(Vec3 world) const { return {world.x * c - world.y * s, world.x * s + world.y * c, world.z}; }
};

}  // namespace

Vec3 Cloth::Point(int column, int row) const {
    assert(column >= 0 && column < columns && row >= 0 && row < rows);
    return points_[static_cast<size_t>(Index(column, row))];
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
    points_.clear();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            points_.push_back({size.x * static_cast<float>(column) / static_cast<float>(columns - 1),
                               size.y * (0.5f - static_cast<float>(row) / static_cast<float>(rows - 1)), 0});
    previous_ = points_;
    springs_.clear();
    // No shear springs: the cells may slant, which lets the banner swing about its pole within
    // the view plane as a flag streams or hangs. Each pass sweeps out from the pole, so a pull
    // travels the banner's whole length in one pass; within a column the springs come in sets
    // that share no point (across, then along from even rows, then from odd), so no correction
    // in a set waits for the one before it.
    for (int column = 0; column + 1 < columns; ++column) {
        for (int row = 0; row < rows; ++row) AddSpring(Index(column, row), Index(column + 1, row));
        for (int parity : {0, 1})
            for (int row = parity; row + 1 < rows; row += 2) AddSpring(Index(column + 1, row), Index(column + 1, row + 1));
    }
    waves_.assign(static_cast<size_t>(columns), 0.f);
    restCellArea_ = (size.x / static_cast<float>(columns - 1)) * (size.y / static_cast<float>(rows - 1));
    const ShapePart cell{.kind = ShapeKind::Polygon, .tinted = false, .points = std::vector<Vec2>(4)};
    renderer_->parts.assign(static_cast<size_t>((columns - 1) * (rows - 1)), cell);
}

void Cloth::AddSpring(int a, int b) {
    // A point on the pole stays; its partner takes the whole correction. No spring joins two.
    const bool holdA = Pinned(static_cast<size_t>(a)), holdB = Pinned(static_cast<size_t>(b));
    const float rest = Distance(points_[static_cast<size_t>(a)], points_[static_cast<size_t>(b)]);
    springs_.push_back({a, b, rest * rest, holdA ? 0.f : (holdB ? 1.f : 0.5f)});
}

bool Cloth::InView() const {
    if (!engine().platform().ShowsFrames()) return false;
    const Camera* camera = engine().MainCamera();
    if (!camera) return true;
    const GameObject& object = gameObject();
    const Vec3 scale = object.LossyScale();
    // However it blows, the banner stays within its own length and height of the pole.
    const float reach = size.Length() * std::max(std::abs(scale.x), std::abs(scale.y));
    return camera->Sees(object.Position().xy(), reach);
}

void Cloth::FixedUpdate() {
    if (!InView()) return;  // nobody sees it stream; it takes up where it was when it is seen again
    Integrate(Time::kFixedStep);
    SatisfySprings();
    Show();
}

void Cloth::Integrate(float seconds) {
    const IntoFrame intoFrame(gameObject().Rotation());
    const IntoFrame gustIntoFrame(gameObject().Rotation() - gustTurn);
    const Vec3 gravity = intoFrame(useGravity ? kGravity : Vec3{}) * (seconds * seconds);
    // The gust's three axes, each scaled by its own draw per point.
    const Vec3 gustX = gustIntoFrame({randomAcceleration.x, 0, 0}) * (seconds * seconds);
    const Vec3 gustY = gustIntoFrame({0, randomAcceleration.y, 0}) * (seconds * seconds);
    const Vec3 gustZ = gustIntoFrame({0, 0, randomAcceleration.z}) * (seconds * seconds);
    const Vec3 across = gustIntoFrame(RippleAcross(seconds)) * (seconds * seconds);
    const float keep = std::max(0.f, 1 - damping * seconds);
    // The wave is the same all down a column.
    for (size_t column = 0; column < waves_.size(); ++column)
        waves_[column] = std::sin(ripplePhase_ - kRippleStep * static_cast<float>(column));
    for (size_t i = 0; i < points_.size(); ++i) {
        if (Pinned(i)) continue;  // held by the pole
        const float wave = waves_[i % waves_.size()];
        const Vec3 shift = gravity + gustX * random_.Value() + gustY * random_.Value() + gustZ * random_.Value() +
                           across * wave;
        const Vec3 velocity = (points_[i] - previous_[i]) * keep;
        previous_[i] = points_[i];
        points_[i] = points_[i] + velocity + shift;
    }
}

Vec3 Cloth::RippleAcross(float seconds) {
    const float strength = Vec2{randomAcceleration.x, randomAcceleration.y}.Length();
    if (ripple <= 0 || strength <= 0) return {};
    ripplePhase_ = std::fmod(ripplePhase_ + seconds * kRippleRate, 2 * std::numbers::pi_v<float>);
    return Vec3{-randomAcceleration.y, randomAcceleration.x, 0} * ripple;
}

void Cloth::SatisfySprings() {
    for (int pass = 0; pass < kSpringPasses; ++pass)
        for (const Spring& spring : springs_) {
            Vec3& a = points_[static_cast<size_t>(spring.a)];
            Vec3& b = points_[static_cast<size_t>(spring.b)];
            const Vec3 delta = b - a;
            // (d² - r²) / (d² + r²) is (d - r) / d to first order about the rest length, without
            // the square root: the springs stay near their rest length, and it is zero exactly there.
            const float squared = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
            const Vec3 correction = delta * ((squared - spring.restSquared) / (squared + spring.restSquared));
            a = a + correction * spring.shareA;
            b = b - correction * (1 - spring.shareA);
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
            const float shade = 0.6f + 0.4f * Clamp01(shown / restCellArea_);
            part.color = {color.r * shade, color.g * shade, color.b * shade, color.a};
        }
}

}  // namespace eng
