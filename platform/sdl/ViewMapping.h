// Maps a shape's own coordinates (world units with y up, or GUI pixels with y down) to drawable pixels.
#pragma once

#include "engine/Math.h"

namespace plat {

class ViewMapping {
public:
    // The orthographic camera: `cameraSize` world units from the centre to the top edge.
    static ViewMapping World(eng::Vec2 cameraCenter, float cameraSize, eng::Vec2 screenSize);
    // How far a camera at `cameraCenter` moves the world's pixels from where a camera of the same
    // size at the origin puts them: World() of the origin plus this shift is World() of the centre.
    static eng::Vec2 Pan(eng::Vec2 cameraCenter, float cameraSize, eng::Vec2 screenSize);
    // World units with y up, `scale` pixels each, with the world's origin at `origin` pixels.
    static ViewMapping WorldAbout(eng::Vec2 origin, float scale) { return ViewMapping(origin, scale, -1.f); }
    // GUI pixels are drawable pixels already.
    static ViewMapping Screen();

    eng::Vec2 ToPixels(eng::Vec2 point) const;
    // Pixels per unit of length.
    float Scale() const { return scale_; }
    // A shape rotated by `degrees` in its own space: the unit vectors of its x and y axes in
    // that space (counter-clockwise in the world, where y is up).
    static eng::Vec2 AxisX(float degrees);
    static eng::Vec2 AxisY(float degrees);

private:
    ViewMapping(eng::Vec2 origin, float scale, float ySign) : origin_(origin), scale_(scale), ySign_(ySign) {}

    eng::Vec2 origin_;  // where the space's zero lands, in pixels
    float scale_;
    float ySign_;       // -1 flips y up to y down
};

}  // namespace plat
