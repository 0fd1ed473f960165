#include "engine/Cloth.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "engine/Engine.h"
#include "engine/ShapeRenderer.h"

namespace eng {

namespace {

constexpr int kSpringPasses = 8;  // enough to keep a small grid from stretching under gusts

Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

// The world acceleration in the frame of an object turned by `degrees`.
Vec3 IntoFrame(Vec3 world, float degrees) {
    const float radians = -degrees * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(radians), s = std::sin(radians);
    return {world.x * c - world.y * s, world.x * s + world.y * c, world.z};
}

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
    // the view plane as a flag streams or hangs.
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const bool right = column + 1 < columns, down = row + 1 < rows;
            if (right) AddSpring(Index(column, row), Index(column + 1, row));
            if (down && column > 0) AddSpring(Index(column, row), Index(column, row + 1));  // the pole holds its own
        }
    restCellArea_ = (size.x / static_cast<float>(columns - 1)) * (size.y / static_cast<float>(rows - 1));
    const ShapePart cell{.kind = ShapeKind::Polygon, .tinted = false, .points = std::vector<Vec2>(4)};
    renderer_->parts.assign(static_cast<size_t>((columns - 1) * (rows - 1)), cell);
}

void Cloth::AddSpring(int a, int b) {
    springs_.push_back({a, b, Distance(points_[static_cast<size_t>(a)], points_[static_cast<size_t>(b)])});
}

void Cloth::FixedUpdate() {
    Integrate(Time::kFixedStep);
    SatisfySprings();
    Show();
}

void Cloth::Integrate(float seconds) {
    const float rotation = gameObject().Rotation();
    const Vec3 gravity = useGravity ? kGravity : Vec3{};
    const float keep = std::max(0.f, 1 - damping * seconds);
    for (size_t i = 0; i < points_.size(); ++i) {
        if (Pinned(i)) continue;  // held by the pole
        const Vec3 gust{randomAcceleration.x * random_.Value(), randomAcceleration.y * random_.Value(),
                        randomAcceleration.z * random_.Value()};
        const Vec3 acceleration = IntoFrame(gravity + gust, rotation);
        const Vec3 velocity = (points_[i] - previous_[i]) * keep;
        previous_[i] = points_[i];
        points_[i] = points_[i] + velocity + acceleration * (seconds * seconds);
    }
}

void Cloth::SatisfySprings() {
    for (int pass = 0; pass < kSpringPasses; ++pass)
        for (const Spring& spring : springs_) {
            Vec3& a = points_[static_cast<size_t>(spring.a)];
            Vec3& b = points_[static_cast<size_t>(spring.b)];
            const Vec3 delta = b - a;
            const float length = delta.Length();
            if (length <= 0) continue;
            const Vec3 correction = delta * ((length - spring.rest) / length);
            const bool holdA = Pinned(static_cast<size_t>(spring.a)), holdB = Pinned(static_cast<size_t>(spring.b));
            // A point on the pole stays; its partner takes the whole correction. No spring joins two.
            const float shareA = holdA ? 0.f : (holdB ? 1.f : 0.5f);
            a = a + correction * shareA;
            b = b - correction * (1 - shareA);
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
