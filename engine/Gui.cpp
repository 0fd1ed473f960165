/*
 * Records labels, boxes, buttons and fills to the frame's draw list and answers button presses
 * from touches, keeping no widget objects between passes. BeginFrame borrows the input, press rule
 * and list, which must outlive the pass; BeginComponent resets the drawing state; EndFrame lets go
 * of finished touches and the list, after which drawing records nothing. What lasts from frame to
 * frame is hot_, pairing a finger with the id of the control it went down on, an id worked out
 * afresh in each pass.
 */
#include "engine/Gui.h"

#include <algorithm>
#include <functional>

#include "engine/PressRule.h"

namespace eng {

namespace {
// std::lround to the same whole number, without its library call, which was most of a button's
// cost each pass: a float plus a half is exact in a double, and the conversion cuts towards zero.
long RoundHalfAway(float v) {
    // 2.5 becomes 3 and -2.5 becomes -3. Added as floats, 0.49999997 and a half would round up to
    // 1; as doubles they stay below it and give 0.
    const double d = v;
    return static_cast<long>(v >= 0 ? d + 0.5 : d - 0.5);
}
}  // namespace

Gui::Gui() {
    hot_.reserve(10);
    defaultSkin_.label.alignment = TextAnchor::UpperLeft;
    defaultSkin_.box.alignment = TextAnchor::UpperCenter;
    defaultSkin_.box.background = {Color(0, 0, 0, 0.5f), Color(0, 0, 0, 0.5f), Color::Clear(), 0, 0.1f, Color::Clear()};
    defaultSkin_.button.alignment = TextAnchor::MiddleCenter;
    defaultSkin_.button.background = {Color(0.25f, 0.25f, 0.3f, 0.9f), Color(0.15f, 0.15f, 0.2f, 0.95f),
                                      Color(1, 1, 1, 0.4f), 2, 0.2f, Color(0, 0, 0, 0.35f)};
}

void Gui::BeginFrame(const Input& input, const PressRule& presses, DrawList& list) {
    input_ = &input;
    presses_ = &presses;
    list_ = &list;
    for (const Touch& touch : input.Touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        // Finger ids come round again, so a new touch must not inherit a hold left by an earlier
        // one.
        std::erase_if(hot_, [&](const Hot& h) { return h.fingerId == touch.fingerId; });
    }
}

void Gui::BeginComponent() {
    skin = &defaultSkin_;
    color = Color::White();
    depth = 0;
}

void Gui::EndFrame() {
    // This has to follow the buttons' pass: Button needs the hold still there in the frame the
    // touch ends, or no click would be seen.
    std::erase_if(hot_, [&](const Hot& h) {
        const Touch* touch = input_->FindTouch(h.fingerId);
        return !touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled;
    });
    list_ = nullptr;
}

uint64_t Gui::ControlId(Rect rect, std::string_view text, std::string_view name) {
    const auto h = std::hash<std::string_view>{}(text) ^ (std::hash<std::string_view>{}(name) * 31u);
    // Rounding to whole pixels lets a button at 10.0 that drifts to 10.4 keep its id, while a move
    // to 10.6 makes it another button and loses the hold.
    const auto q = [](float v) { return static_cast<uint32_t>(RoundHalfAway(v)); };
    const uint32_t id = static_cast<uint32_t>(h) ^ (q(rect.x) * 73856093u) ^ (q(rect.y) * 19349663u) ^
                        (q(rect.width) * 83492791u) ^ (q(rect.height) * 2654435761u);
    // The top bit keeps these apart from the retained buttons' object ids.
    return id | (uint64_t{1} << 63);
}

void Gui::Label(Rect rect, std::string_view text) { Label(rect, text, (skin ? *skin : defaultSkin_).label); }

void Gui::Label(Rect rect, std::string_view text, const GuiStyle& style) { Draw(rect, text, style, false); }

void Gui::Box(Rect rect, std::string_view text) { Draw(rect, text, (skin ? *skin : defaultSkin_).box, false); }

bool Gui::Button(Rect rect, std::string_view text, std::string_view name) {
    const GuiStyle& style = (skin ? *skin : defaultSkin_).button;
    bool pressed = false, clicked = false;
    const uint64_t id = ControlId(rect, text, name);
    // BeginFrame sets the press rule together with the input, so this one test covers both.
    if (input_) {
        for (const Touch& touch : input_->Touches()) {
            const bool inside = rect.Contains(input_->GuiPointOf(touch.position));
            if (touch.phase == TouchPhase::Began && inside && presses_->WentDownOn(touch.fingerId, id)) {
                // A finger holds one control at a time; a later button that also takes the touch
                // replaces the earlier.
                std::erase_if(hot_, [&](const Hot& h) { return h.fingerId == touch.fingerId; });
                hot_.push_back({touch.fingerId, id});
            }
            const bool held = std::any_of(hot_.begin(), hot_.end(), [&](const Hot& h) {
                return h.fingerId == touch.fingerId && h.control == id;
            });
            // Sliding off shows the button raised but keeps the hold, so sliding back presses it
            // again; a release outside clicks nothing.
            if (!held || !inside) continue;
            if (touch.phase == TouchPhase::Ended)
                clicked = true;
            else if (touch.phase != TouchPhase::Canceled)
                pressed = true;
        }
    }
    Draw(rect, text, style, pressed);
    // Listed under the same id that the press rule is asked about above.
    if (list_) list_->AddButton(rect, name, text, depth, true, id);
    return clicked;
}

void Gui::Blocker(Rect rect) {
    if (list_) list_->AddButton(rect, {}, {}, depth, true, ControlId(rect, {}, {}));
}

void Gui::DrawTexture(Rect rect, Color fill) {
    if (!list_) return;
    ShapeCmd cmd;
    cmd.kind = ShapeKind::RoundedRect;
    cmd.center = rect.Center();
    cmd.size = {rect.width, rect.height};
    cmd.color = fill * color;
    list_->AddScreenShape(depth, cmd);
}

void Gui::DrawOverScreen(Color fill) {
    if (!input_) return;
    // On a screen 540 wide the fill runs from -1 to 541.
    DrawTexture({-1, -1, input_->ScreenWidth() + 2, input_->ScreenHeight() + 2}, fill);
}

void Gui::Polygon(std::span<const Vec2> points, Color fill) {
    if (!list_ || points.empty()) return;
    ShapeCmd cmd;
    cmd.kind = ShapeKind::Polygon;
    cmd.color = fill * color;
    // The points go in first, as the command refers to them by where they start in the list.
    cmd.firstPoint = list_->AddPoints(points.data(), points.size());
    cmd.pointCount = static_cast<uint32_t>(points.size());
    list_->AddScreenShape(depth, cmd);
}

void Gui::Draw(Rect rect, std::string_view text, const GuiStyle& style, bool pressed) {
    if (!list_) return;
    const GuiBackground& bg = style.background;
    // A radius of 0.2 on a 200 by 50 button gives corners of 10 pixels.
    const float corner = bg.cornerRadius * std::min(rect.width, rect.height);
    ShapeCmd cmd;
    cmd.kind = ShapeKind::RoundedRect;
    cmd.size = {rect.width, rect.height};
    cmd.corner = corner;
    if (bg.shadow.a > 0 && !pressed) {
        // The drop is 4% of the height but at least 2 pixels: 4 for a height of 100, 2 for
        // anything up to 50.
        cmd.center = rect.Center() + Vec2(0, std::max(2.f, rect.height * 0.04f));
        cmd.color = bg.shadow * color;
        list_->AddScreenShape(depth, cmd);
    }
    const Color fill = pressed ? bg.pressedFill : bg.fill;
    // A pressed button sinks by 2% of its height, at least a pixel, and has no shadow; the text
    // below moves by the same amount.
    cmd.center = rect.Center() + (pressed ? Vec2(0, std::max(1.f, rect.height * 0.02f)) : Vec2());
    if (fill.a > 0) {
        cmd.color = fill * color;
        list_->AddScreenShape(depth, cmd);
    }
    if (bg.border.a > 0 && bg.borderWidth > 0) {
        cmd.color = bg.border * color;
        // Set only now, since the shadow and fill share this command and must go out without a
        // thickness.
        cmd.thickness = bg.borderWidth;
        list_->AddScreenShape(depth, cmd);
    }
    if (text.empty()) return;
    TextCmd t;
    t.rect = rect;
    t.rect.x += style.contentOffset.x;
    t.rect.y += style.contentOffset.y;
    if (pressed) t.rect.y += std::max(1.f, rect.height * 0.02f);
    t.fontSize = style.fontSize > 0 ? style.fontSize : kDefaultFontSize;
    t.alignment = style.alignment;
    t.color = (pressed ? style.pressedTextColor : style.textColor) * color;
    t.plate = style.plate * color;
    t.wordWrap = style.wordWrap;
    t.richText = style.richText;
    t.chipTints = style.chipTints;
    t.markedLine = style.markedLine;
    t.fitInside = style.fitInside;
    list_->AddScreenText(depth, t, text);
}

}  // namespace eng
