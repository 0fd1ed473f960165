// Root of a retained UI: lays its panels out on a reference canvas 800 units wide, scaled to the
// screen, draws them under the immediate-mode GUI, and routes taps and drags to its buttons and strips.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng {

class UiButton;
struct DrawList;
class UiElement;
class UiScrollStrip;

class UiCanvas : public Component {
public:
    static constexpr float kReferenceWidth = 800;
    static constexpr int kDepth = 1000;  // below every immediate-mode GUI item

    // Canvas units to pixels: the reference width always fills the screen's width.
    float Scale() const;
    float Height() const;  // visible canvas height in canvas units
    // Screen rectangle (GUI pixels, y down) of a box centred at a canvas point.
    Rect ToScreen(Vec2 canvasCentre, Vec2 size) const;
    Vec2 ToCanvas(Vec2 touchPixels) const;  // touch pixels (y up) to canvas units

    void Update() override;
    void OnGUI() override;

private:
    void Collect(GameObject& object);
    UiButton* ButtonAt(Vec2 canvasPoint) const;
    UiScrollStrip* StripAt(Vec2 canvasPoint) const;
    void ListButton(const UiButton& button, DrawList& list) const;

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
