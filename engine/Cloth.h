// A small mass-spring cloth: a grid of points hung on a pole along its pinned edge, pushed by
// gravity and a gusting random acceleration, drawn as shaded cells through a ShapeRenderer.
// It is only a look: it moves only while the platform shows frames and the camera sees it.
#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "engine/CheapRandom.h"
#include "engine/Component.h"
#include "engine/Lanes.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ShapeRenderer.h"

namespace eng {

// A turn within the view plane, by its cosine and sine: what a cloth keeps of its frame and its
// flap from step to step, so as not to work out sines and cosines anew.
struct Turn {
    float c = 1, s = 0;
    static Turn Radians(float radians) { return {std::cos(radians), std::sin(radians)}; }
    static Turn Degrees(float degrees) { return Radians(degrees * (std::numbers::pi_v<float> / 180.f)); }
    Vec3 operator()(Vec3 v) const { return {v.x * c - v.y * s, v.x * s + v.y * c, v.z}; }
    Turn Then(Turn next) const { return {c * next.c - s * next.s, s * next.c + c * next.s}; }
};

// How a set of a cloth's springs moves its points: Of(d²), for a spring d long, is the share of
// the spring's vector that one of its points moves by (see ShareOf in Cloth.cpp); per lane where
// T is Lanes, so that a lane no spring of the set joins moves nowhere.
template <class T>
struct SpringShare {
    T scale, offset, cap;
    T Of(T squared) const { return Min(squared * scale + offset, cap); }
};

// It places its own cells in the draw list as they stream: their corners are placed once each
// and shared, rather than once for each cell they are a corner of.
class Cloth : public Component, public ShapeRenderer::PartsPlacer {
public:
    static constexpr Vec3 kGravity{0, -9.81f, 0};  // world units per second squared, down the screen

    // Set before the first frame.
    int columns = 7;             // points from the pole (column 0, pinned) to the free end
    int rows = 5;                // points along the pole
    Vec2 size{0.8f, 0.5f};       // length out along the object's +x, and height along the pole (y)
    Color color = Color::White();
    int sortingOrder = 0;

    // Every step each point gets a random share, 0 to 1 per axis, of this world acceleration: a
    // gusting wind along it.
    Vec3 randomAcceleration;
    // Degrees the random acceleration is turned within the view plane before it acts, so an
    // owner can state its wind along an axis of its own.
    float gustTurn = 0;
    // Share of the gust's in-plane strength that ripples across the banner's run as a wave from
    // the pole to the free end, as a flag flaps: the stronger the gust, the wider the flap.
    float ripple = 0;
    bool useGravity = true;
    float damping = 1;           // share of the speed lost per second

    // A point's place in the object's frame; column 0 is pinned.
    Vec3 Point(int column, int row) const;
    // The free end's middle, in the object's frame: where the cloth streams to.
    Vec3 FreeEndCentre() const;

    void Awake() override;
    void FixedUpdate() override;
    void PlaceParts(const ShapeRenderer& sprite, const ShapeRenderer::Placing& placing,
                    const ShapeRenderer::PlacedParts& into) override;

private:
    // The points column by column, each column's rows side by side in lanes padded to whole
    // vectors (Lanes), so that the integration and the springs across the run, which share no
    // point within a column, go a vector of rows at a time. Padding lanes stay at the origin.
    struct Coordinates {
        std::vector<float> x, y, z;
        void Assign(size_t count);
        Vec3 At(size_t i) const { return {x[i], y[i], z[i]}; }
        void Set(size_t i, Vec3 p) { x[i] = p.x, y[i] = p.y, z[i] = p.z; }
        Vec2 Seen(size_t i) const { return {x[i], y[i]}; }  // in the view plane
        // The vector of rows that starts at i.
        Lanes3 Block(size_t i) const { return {Lanes::Load(&x[i]), Lanes::Load(&y[i]), Lanes::Load(&z[i])}; }
        void Put(size_t i, const Lanes3& p) { p.x.Store(&x[i]), p.y.Store(&y[i]), p.z.Store(&z[i]); }
    };
    // The pushes of one step, each the shift it makes in a step's time, in the cloth's frame.
    struct Pushes {
        Vec3 gravity;
        Vec3 gust[3];  // along each axis of the random acceleration, scaled by its own draw
        Vec3 across;   // the flap's, scaled by its wave
        float keep;    // share of the speed kept
    };
    size_t Blocks() const { return lanes_ / Lanes::kCount; }  // vectors of rows in a column
    size_t Index(int column, int row) const { return static_cast<size_t>(column) * lanes_ + static_cast<size_t>(row); }
    // The turns from the world, and from the gust as stated, into the cloth's frame, with the
    // rotation and gust turn they were worked out for: kept while those stay as they are, as in
    // play they do.
    struct FrameTurns {
        float rotation = std::numeric_limits<float>::quiet_NaN(), gustTurn = 0;
        Turn world, gust;
    };
    bool InView() const;
    void LayOut();
    void LayOutAlong(float cellHeight);
    const FrameTurns& TurnsInto(float rotation);
    Pushes ThisStepsPushes();
    // Advances the flap's wave by a step and sets each column's share of it; returns its full
    // push, across the gust, before the gust is turned.
    Vec3 RippleAcross();
    void Integrate(const Pushes& push);
    void SatisfySprings();
    // The springs from this column to the next, then those down this one within each vector of
    // its rows (JoinBlocks pulls those between them).
    void PullColumn(int column);
    // The springs down the last column, which only its springs across from the one before touch.
    void PullLastColumn();
    // The springs down a column that join one vector of its rows to the next.
    void JoinBlocks(int column);
    void Show();
    // Works out where each point lies with the object placed so (placedPoints_).
    void PlaceEveryPoint(const GameObject::Placement& placement);

    size_t lanes_ = 0;  // per column: the rows, rounded up to whole vectors
    Coordinates points_;
    Coordinates previous_;
    // A cell's corners, in the order its part lists them, from its top left point (column, row)
    // on: that point, the next column's, the one below that and the one below the first.
    std::array<size_t, 4> cellCorners_{};
    // Per point, where placing last put it: its reach from the object, and its place.
    struct PlacedPoint {
        Vec2 reach, at;
    };
    std::vector<PlacedPoint> placedPoints_;
    std::vector<float> inCloth_;  // per lane: 1 for a row, 0 for padding, which no push moves
    std::vector<float> waves_;    // this step's flap, per column
    // Across the run: from the pole's column the far point takes the whole correction, elsewhere
    // each point half.
    SpringShare<Lanes> pinnedAcross_{}, across_{};
    // Down a column, per vector of its rows: the springs from even rows (lanes 0 and 1, 2 and 3),
    // then from odd ones (lanes 1 and 2), and those that join one vector to the next.
    std::vector<SpringShare<Lanes>> evenAlong_, oddAlong_;
    SpringShare<float> joiningAlong_{};
    ShapeRenderer* renderer_ = nullptr;
    CheapRandom random_[3];  // one stream per axis, so that no draw waits for another
    FrameTurns turns_;
    Turn ripple_;  // where the flap's wave stands in its cycle at the pole
    float inverseRestCellArea_ = 1;
};

}  // namespace eng
