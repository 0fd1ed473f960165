/*
 * Draws the whole panel anew on each OnGUI call, from one skin that the component owns. Awake sets
 * what stays fixed in that skin; OnGUI hands it to the GUI, then sets font sizes from the screen
 * size before the draws that use them. A press of the button raises the count that the right-hand
 * label shows.
 */
#include "demo/DemoPanel.h"

#include <algorithm>
#include <string>

#include "engine/Engine.h"

namespace tryvaro {

namespace {

const eng::Color kGold{1, 0.84f, 0.25f, 1};
const eng::Color kPanel{0.05f, 0.08f, 0.12f, 0.7f};

constexpr const char* kTitle =
    "<size=%BIG%>Tryvaro</size>\n"
    "<color=#FFD34DFF>gold</color>, <color=#4FC3F7FF>sky</color>, <color=#FF6E6EFF>red</color> "
    "and <size=%SMALL%>small</size> text";
constexpr const char* kTable = "\tW\tD\tL\nENG\t3\t0\t1\nFRA\t2\t1\t1";

// Fills the title's size tags in.
std::string WithSizes(std::string text, int big, int small) {
    // Searching from the start again after each replacement comes to an end because the digits put
    // in never contain a tag.
    for (const auto& [tag, size] : {std::pair{"%BIG%", big}, std::pair{"%SMALL%", small}})
        for (auto at = text.find(tag); at != std::string::npos; at = text.find(tag))
            text.replace(at, std::string_view(tag).size(), std::to_string(size));
    return text;
}

}  // namespace

void DemoPanel::Awake() {
    skin_.box.alignment = eng::TextAnchor::UpperCenter;
    skin_.box.textColor = eng::Color::White();
    skin_.box.background = {kPanel, kPanel, eng::Color(1, 1, 1, 0.25f), 2, 0.08f, eng::Color::Clear()};
    skin_.label.alignment = eng::TextAnchor::UpperLeft;
    skin_.button.alignment = eng::TextAnchor::MiddleCenter;
    skin_.button.textColor = eng::Color::White();
    skin_.button.pressedTextColor = kGold;
    skin_.button.background = {{0.16f, 0.55f, 0.3f, 1}, {0.1f, 0.38f, 0.2f, 1}, eng::Color(1, 1, 1, 0.7f), 3, 0.3f,
                               eng::Color(0, 0, 0, 0.45f)};
}

void DemoPanel::OnGUI() {
    auto& gui = engine().gui;
    gui.skin = &skin_;
    const float w = engine().input.ScreenWidth(), h = engine().input.ScreenHeight();
    // Text sizes follow the width of a portrait screen, so a landscape window does not overflow.
    const float unit = std::min(w, h * 9 / 16);

    // At 1920 by 1080 unit is 607.5, so this gives 27 (27.3 cut down) and the big title text gets
    // 60.
    skin_.box.fontSize = static_cast<int>(unit * 0.045f);
    gui.Box({w * 0.05f, h * 0.56f, w * 0.9f, h * 0.17f},
            WithSizes(kTitle, static_cast<int>(unit * 0.1f), static_cast<int>(unit * 0.032f)));

    skin_.label.fontSize = static_cast<int>(unit * 0.038f);
    skin_.label.textColor = eng::Color(0.85f, 0.9f, 1, 1);
    gui.Label({w * 0.08f, h * 0.745f, w * 0.5f, h * 0.12f}, kTable);
    // Both labels share one style, so the alignment is put back after this draw: Awake sets it
    // only once, and the table would otherwise be drawn with this one on the next call.
    skin_.label.alignment = eng::TextAnchor::LowerRight;
    gui.Label({w * 0.5f, h * 0.745f, w * 0.42f, h * 0.1f},
              "right-aligned\n<color=#FFD34DFF>presses: " + std::to_string(presses_) + "</color>");
    skin_.label.alignment = eng::TextAnchor::UpperLeft;

    skin_.button.fontSize = static_cast<int>(unit * 0.055f);
    // The count was drawn above, so a press shows from the next OnGUI call on.
    if (gui.Button({w * 0.2f, h * 0.87f, w * 0.6f, h * 0.08f}, "PLAY CLICK")) {
        ++presses_;
        if (click) engine().audio.PlayClipAtPoint(*click, engine().audio.listener);
    }
}

}  // namespace tryvaro
