// Root of a retained UI: lays its panels out on a reference canvas 800 units wide, scaled to the
// screen and centred in it, draws them under the immediate-mode GUI, and routes taps and drags to
// its buttons and strips.
//
// Its buttons keep the press rule of every button (PressRule), and two more conditions: the
// canvas did not hold presses as the touch went down, nor as it lifts. Any other press is refused
// whole, before its handler can change anything.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

struct DrawList;
struct Touch;
class UiButton;
class UiElement;
class UiScrollStrip;

class UiCanvas : public Component {
public:
    static constexpr float kReferenceWidth = 800;
    static constexpr int kDepth = 1000;  // below every immediate-mode GUI item

    // The part of the screen the canvas lays out in (GUI pixels, origin top left); an empty one
    // stands for the whole screen. The scene sets it, for instance to keep clear of an ad.
    Rect area;
    // Set by the scene: the canvas size its layout needs on screen. An area too squat to show the
    // fit height across the fit width shows the whole layout, smaller and centred, with more
    // canvas to either side.
    float fitWidth = kReferenceWidth;
    float fitHeight = 0;
    // Fills the screen to either side of the reference width, over panels parked off it.
    Color marginColor = Color::Black();
    // Set by the scene: true while no press may count, for instance while its panels slide or it
    // is on its way to another scene. None: presses are never held.
    std::function<bool()> holdsPresses;

    // Canvas units to pixels: the fit width fills the area's width unless the fit height would
    // then not fit.
    float Scale() const;
    float Height() const;  // visible canvas height in canvas units
    float Width() const;   // visible canvas width in canvas units, at least the fit width
    Rect Area() const;     // the area as laid out: the whole screen when none is set
    // Screen rectangle (GUI pixels, y down) of a box centred at a canvas point.
    Rect ToScreen(Vec2 canvasCentre, Vec2 size) const;
    Vec2 ToCanvas(Vec2 touchPixels) const;  // touch pixels (y up) to canvas units
    // The canvas width that shows and takes taps: the reference width, beyond which lie margins
    // over panels parked off it; a layout wider than that uses all the width there is, and parks
    // its panels beyond it.
    float BandWidth() const;
    // The screen rectangle (GUI pixels) of that width.
    Rect Band() const;

    void Update() override;
    void OnGUI() override;

private:
    void Collect(GameObject& object);
    UiButton* ButtonAt(Vec2 canvasPoint) const;
    // The button a touch going down at the point presses, or none when the press rule refuses it.
    UiButton* PressableAt(const Touch& touch, Vec2 canvasPoint) const;
    bool HoldsPresses() const { return holdsPresses && holdsPresses(); }
    bool IsDrawn(const UiElement* element) const;
    UiScrollStrip* StripAt(Vec2 canvasPoint) const;
    bool InBand(Vec2 canvasPoint) const;
    void ListButton(const UiButton& button, DrawList& list) const;
    void DrawMargins(DrawList& list) const;

    struct Press {
        int fingerId;
        UiButton* button;
        UiScrollStrip* strip;
        Vec2 start;
        bool dragging;
    };
    std::vector<UiElement*> drawOrder_;
    std::vector<Press> presses_;
};

}  // namespace eng
