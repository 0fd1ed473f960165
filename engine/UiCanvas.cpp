/*
 * Lays out, draws and takes touches for the elements under its object. Update walks the hierarchy
 * into a draw order, then follows each finger from press through drag to release. Hit tests search
 * that order backwards, and OnGUI emits it forwards, so what is seen on top is also what is hit
 * first. Layout is in canvas units, with y up from the area's centre; ToScreen and ToCanvas
 * convert through the same Area and Scale, which keeps drawing and touch in step.
 */
#include "engine/UiCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/UiButton.h"
#include "engine/UiScrollStrip.h"
#include "engine/UiText.h"

namespace eng {

Rect UiCanvas::Area() const {
    if (area.width > 0 && area.height > 0) return area;
    const Input& input = engine().input;
    return {0, 0, input.ScreenWidth(), input.ScreenHeight()};
}

// With a fit of 800 by 600, an area of 1200 by 600 allows 1.5 by width but 1 by height, so the
// scale is 1 and 1200 units are visible across. The floor of one pixel keeps an empty screen from
// giving a zero scale, which other methods divide by.
float UiCanvas::Scale() const {
    const Rect laidOut = Area();
    const float byWidth = std::max(laidOut.width, 1.f) / fitWidth;
    if (fitHeight <= 0) return byWidth;
    return std::min(byWidth, std::max(laidOut.height, 1.f) / fitHeight);
}

float UiCanvas::Height() const { return Area().height / Scale(); }

float UiCanvas::Width() const { return Area().width / Scale(); }

// At scale 1.5 with the area's middle at (600, 300), a 40 by 20 box centred at (100, 100) has its
// centre at (750, 150) and becomes the rectangle at (720, 135), 60 by 30. Canvas y is subtracted
// because pixels run down.
Rect UiCanvas::ToScreen(Vec2 centre, Vec2 size) const {
    const float s = Scale();
    const Vec2 middle = Area().Center();
    const float cx = middle.x + centre.x * s;
    const float cy = middle.y - centre.y * s;
    return {cx - size.x * s * 0.5f, cy - size.y * s * 0.5f, size.x * s, size.y * s};
}

Vec2 UiCanvas::ToCanvas(Vec2 touch) const {
    const float s = Scale();
    const Vec2 middle = Area().Center();
    // Touches have their origin at the bottom left, the area at the top left.
    const float touchFromTop = engine().input.ScreenHeight() - touch.y;
    return {(touch.x - middle.x) / s, (middle.y - touchFromTop) / s};
}

// Parents come before their children and earlier siblings before later ones, which is the drawing
// order. An inactive object leaves out its whole subtree, a disabled element only itself.
void UiCanvas::Collect(GameObject& object) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components())
        if (auto* element = dynamic_cast<UiElement*>(component.get()); element && element->Enabled())
            drawOrder_.push_back(element);
    for (GameObject* child : object.Children()) Collect(*child);
}

float UiCanvas::BandWidth() const { return fitWidth > kReferenceWidth ? Width() : kReferenceWidth; }

Rect UiCanvas::Band() const { return ToScreen({0, 0}, {BandWidth(), Height()}); }

bool UiCanvas::InBand(Vec2 p) const { return std::abs(p.x) <= BandWidth() * 0.5f; }

UiButton* UiCanvas::ButtonAt(Vec2 p) const {
    if (!InBand(p)) return nullptr;
    // The last drawn is on top.
    for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it)
        if (auto* button = dynamic_cast<UiButton*>(*it); button && button->interactable && button->Contains(p))
            return button;
    return nullptr;
}

// Two tests must agree: the canvas's own hit test and the engine's record of which control the
// finger went down on, matched by the button's id.
UiButton* UiCanvas::PressableAt(const Touch& touch, Vec2 p) const {
    UiButton* button = ButtonAt(p);
    const bool pressable = button && engine().presses.WentDownOn(touch.fingerId, button->Control());
    return pressable && !HoldsPresses() ? button : nullptr;
}

// Compares addresses without following them, so it can be asked about an element that is already
// gone. Null is never in the list and gives false.
bool UiCanvas::IsDrawn(const UiElement* element) const {
    return std::find(drawOrder_.begin(), drawOrder_.end(), element) != drawOrder_.end();
}

UiScrollStrip* UiCanvas::StripAt(Vec2 p) const {
    if (!InBand(p)) return nullptr;
    for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it)
        if (auto* strip = dynamic_cast<UiScrollStrip*>(*it); strip && strip->Contains(p)) return strip;
    return nullptr;
}

void UiCanvas::Update() {
    // Rebuilt before the touches are handled, because the hit tests and IsDrawn read it, as does
    // OnGUI later.
    drawOrder_.clear();
    Collect(gameObject());
    // Presses whose finger is gone (or whose button went with its panel) are dropped.
    std::erase_if(presses_, [this](const Press& press) { return !engine().input.FindTouch(press.fingerId); });
    for (const Touch& touch : engine().input.Touches()) {
        const Vec2 p = ToCanvas(touch.position);
        auto press = std::find_if(presses_.begin(), presses_.end(),
                                  [&](const Press& pr) { return pr.fingerId == touch.fingerId; });
        if (touch.phase == TouchPhase::Began) {
            // A refused press is not passed on to whatever lies beneath the button either.
            UiButton* button = PressableAt(touch, p);
            if (button) button->SetPressed(true);
            // Kept even without a button, since the finger may still drag a strip. Adding may move
            // the presses and leave the iterator found above invalid, so this touch goes no
            // further.
            presses_.push_back({touch.fingerId, button, StripAt(p), p, false});
            continue;
        }
        // A finger whose start was not recorded here is ignored until it goes down anew.
        if (press == presses_.end()) continue;
        if (!IsDrawn(press->button)) press->button = nullptr;
        if (!IsDrawn(press->strip)) press->strip = nullptr;
        // Measured sideways from where the finger went down, in canvas units: with a threshold of
        // 12 and a start at 100, 112 is still a press and 113 or 87 is a drag.
        if (press->strip && !press->dragging && std::abs(p.x - press->start.x) > press->strip->dragThreshold) {
            press->dragging = true;
            press->strip->SetDragging(true);
            if (press->button) press->button->SetPressed(false);
            press->button = nullptr;  // a drag is not a tap
        }
        // Touch movement is in pixels: 30 at scale 1.5 moves the strip by 20 units.
        if (press->dragging && press->strip) press->strip->Drag(touch.deltaPosition.x / Scale());
        // A finger that slides off the button releases its look, and sliding back presses it
        // again.
        if (press->button) press->button->SetPressed(press->button->Contains(p));
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            // Every drag ends with its event, wherever and however the finger leaves.
            if (press->dragging && press->strip) press->strip->EndDrag();
            // A canceled touch only lets the button up; its handler runs for an ended one alone.
            if (press->button) {
                press->button->SetPressed(false);
                // A press counted here may have started a slide that holds the presses of the
                // other fingers lifting in this frame.
                if (touch.phase == TouchPhase::Ended && press->button->Contains(p) && !HoldsPresses())
                    press->button->Click();
            }
            presses_.erase(press);
        }
    }
}

void UiCanvas::OnGUI() {
    DrawList* list = engine().gui.Target();
    if (!list) return;
    for (const UiElement* element : drawOrder_) {
        // A tap handled in this frame's Update may have hidden it since the list was made.
        if (element->gameObject().IsDestroyed() || !element->gameObject().ActiveInHierarchy()) continue;
        element->Emit(*this, *list);
        if (const auto* button = dynamic_cast<const UiButton*>(element)) ListButton(*button, *list);
    }
    // Added last, so that the margins cover panels parked beyond the band.
    DrawMargins(*list);
}

void UiCanvas::ListButton(const UiButton& button, DrawList& list) const {
    // A button without a handler only blocks taps: it is listed, but under no name.
    const std::string_view name = button.onClick ? std::string_view(button.gameObject().name) : std::string_view();
    const GameObject* label = button.gameObject().FindChild(UiButton::kLabelChild);
    const UiText* caption = label ? label->GetComponent<UiText>() : nullptr;
    // While presses are held the button is listed as not interactable, in line with the refusal in
    // Update.
    list.AddButton(ToScreen(button.CanvasCentre(), button.size), name, caption ? std::string_view(caption->text) : "",
                   kDepth, button.interactable && !HoldsPresses(), button.Control());
}

void UiCanvas::DrawMargins(DrawList& list) const {
    const Rect band = Band();
    // A margin under half a pixel is not worth drawing; this also covers a band that reaches the
    // screen's edge or passes it.
    if (band.x < 0.5f) return;
    const float screenWidth = engine().input.ScreenWidth(), screenHeight = engine().input.ScreenHeight();
    ShapeCmd cmd;
    cmd.kind = ShapeKind::RoundedRect;
    cmd.color = marginColor;
    cmd.size = {band.x, screenHeight};
    cmd.center = {band.x * 0.5f, screenHeight * 0.5f};
    list.AddScreenShape(kDepth, cmd);
    cmd.center = {screenWidth - band.x * 0.5f, screenHeight * 0.5f};
    list.AddScreenShape(kDepth, cmd);
}

}  // namespace eng
