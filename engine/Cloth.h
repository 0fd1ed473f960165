// A small mass-spring cloth: a grid of points hung on a pole along its pinned edge, pushed by
// gravity and a gusting random acceleration, drawn as shaded cells through a ShapeRenderer.
// It is only a look: it moves only while the platform shows frames and the camera sees it.
#pragma once

#include <vector>

#include "engine/CheapRandom.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class ShapeRenderer;

class Cloth : public Component {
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

private:
    struct Spring {
        int a, b;
        float restSquared;  // of the length it pulls back to; never 0, as no two points start together
        float shareA;  // of each correction, the part that moves point a
    };
    int Index(int column, int row) const { return row * columns + column; }
    bool Pinned(size_t index) const { return index % static_cast<size_t>(columns) == 0; }
    bool InView() const;
    void LayOut();
    void AddSpring(int a, int b);
    void Integrate(float seconds);
    // Advances the flap's wave; returns its full push, across the gust, before the gust is turned.
    Vec3 RippleAcross(float seconds);
    void SatisfySprings();
    void Show();

    std::vector<Vec3> points_;
    std::vector<Vec3> previous_;
    std::vector<Spring> springs_;
    std::vector<float> waves_;  // this step's flap, per column
    ShapeRenderer* renderer_ = nullptr;
    CheapRandom random_;
    float ripplePhase_ = 0;  // radians
    float restCellArea_ = 1;
};

}  // namespace eng
