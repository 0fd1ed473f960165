// The immediate-mode GUI: labels, boxes and buttons in pixel rectangles, recorded to the frame's list.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/Math.h"

namespace eng {

class PressRule;

struct GuiBackground {
    Color fill = Color::Clear();
    Color pressedFill = Color::Clear();
    Color border = Color::Clear();
    float borderWidth = 0;   // pixels
    float cornerRadius = 0;  // fraction of the shorter side (0.5 gives a pill)
    Color shadow = Color::Clear();  // drawn a few pixels below, for raised buttons
};

struct GuiStyle {
    int fontSize = 0;  // 0 takes the default size
    TextAnchor alignment = TextAnchor::UpperLeft;
    Color textColor = Color::White();
    Color pressedTextColor = Color::White();
    GuiBackground background;
    bool wordWrap = false;
    bool richText = true;
    bool chipTints = false;  // see TextCmd
    int markedLine = -1;     // see TextCmd
    Vec2 contentOffset;  // pixels the text is moved by within its rectangle
    Color plate = Color::Clear();  // a see-through backing fitted to the text itself, so it reads over play
    Rect fitInside;  // see TextCmd; in screen pixels, not moved by contentOffset
};

struct GuiSkin {
    GuiStyle label;
    GuiStyle box;
    GuiStyle button;
};

class Gui {
public:
    static constexpr int kDefaultFontSize = 14;
    // The smallest button a thumb still finds, in pixels.
    static constexpr float kMinTapSize = 44;

    Gui();

    // State a component sets for the items it draws; reset before each component's pass.
    GuiSkin* skin = nullptr;
    Color color = Color::White();
    int depth = 0;

    void Label(Rect rect, std::string_view text);
    void Label(Rect rect, std::string_view text, const GuiStyle& style);
    void Box(Rect rect, std::string_view text);
    // True in the pass in which a touch that went down on the button, by the press rule
    // (PressRule), is released inside it. A button is the same button from pass to pass while its
    // place, caption and name stay. Every button drawn is listed in the frame's draw list under
    // `name`, for readers of the screen.
    bool Button(Rect rect, std::string_view text, std::string_view name = {});
    // Takes the taps on a rectangle without being a button, so that nothing drawn beneath it can
    // be pressed there: an overlay's backdrop.
    void Blocker(Rect rect);
    void DrawTexture(Rect rect, Color fill);
    // A fill over the whole screen that reaches a pixel past every edge, so that no edge's fade
    // lets what lies beneath show: an opaque one hides all beneath it, which is then not drawn.
    void DrawOverScreen(Color fill);
    // A filled polygon in GUI pixels, at the current depth and tinted by the drawing colour.
    void Polygon(std::span<const Vec2> points, Color fill);

    // Engine side.
    void BeginFrame(const Input& input, const PressRule& presses, DrawList& list);
    void BeginComponent();
    void EndFrame();
    GuiSkin& DefaultSkin() { return defaultSkin_; }
    // The list this frame's GUI items go to; null outside the GUI pass.
    DrawList* Target() const { return list_; }
    const Input* CurrentInput() const { return input_; }

private:
    void Draw(Rect rect, std::string_view text, const GuiStyle& style, bool pressed);
    static uint64_t ControlId(Rect rect, std::string_view text, std::string_view name);

    struct Hot {
        int fingerId;
        uint64_t control;
    };
    GuiSkin defaultSkin_;
    const Input* input_ = nullptr;
    const PressRule* presses_ = nullptr;
    DrawList* list_ = nullptr;
    std::vector<Hot> hot_;      // buttons held down, by finger
};

}  // namespace eng
