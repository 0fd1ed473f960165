#include "scenes/HudSkins.h"

namespace tryvaro {

namespace {

using eng::Color;
using eng::GuiBackground;
using eng::GuiSkin;
using eng::GuiStyle;
using eng::TextAnchor;

const Color kGlass{0.06f, 0.09f, 0.14f, 0.72f};
const Color kGlassPressed{0.03f, 0.05f, 0.08f, 0.85f};
const Color kEdge{1, 1, 1, 0.35f};
const Color kShadow{0, 0, 0, 0.35f};
const Color kRed{0.86f, 0.13f, 0.15f, 0.92f};
const Color kRedPressed{0.62f, 0.06f, 0.08f, 0.95f};
const Color kGold{1.0f, 0.78f, 0.2f, 1};
const Color kScoreGlass{0.06f, 0.09f, 0.14f, 0.88f};

GuiStyle Text(TextAnchor alignment, Color color = Color::White()) {
    GuiStyle style;
    style.alignment = alignment;
    style.textColor = color;
    style.pressedTextColor = color;
    style.wordWrap = false;
    return style;
}

GuiStyle Panel(TextAnchor alignment, GuiBackground background) {
    GuiStyle style = Text(alignment);
    style.background = background;
    return style;
}

GuiSkin MakeCustomSkin() {
    GuiSkin skin;
    skin.label = Text(TextAnchor::MiddleCenter);
    skin.label.chipTints = true;  // the score line's team colours, on the dark score backing
    skin.box = Panel(TextAnchor::MiddleCenter, {kGlass, kGlass, kEdge, 2, 0.22f, kShadow});
    skin.box.textColor = kGold;
    skin.button = Panel(TextAnchor::MiddleCenter, {kGlass, kGlassPressed, kEdge, 3, 0.22f, kShadow});
    return skin;
}

GuiSkin MakeButtonSkin() {
    GuiSkin skin;
    skin.label = Text(TextAnchor::MiddleCenter, Color(1, 1, 1, 0.95f));
    skin.label.wordWrap = true;  // the long coaching hints wrap inside their rectangles
    // Hints and titles print over the play: a see-through plate keeps them readable over runners.
    skin.label.plate = Color(0.04f, 0.06f, 0.1f, 0.55f);
    // The backing of the score line: dark glass, like the menu's cards. Team colours on it stand on
    // chips, so black shirts and light ones read alike.
    skin.box = Panel(TextAnchor::MiddleCenter, {kScoreGlass, kScoreGlass, Color(1, 1, 1, 0.8f), 2, 0.25f, kShadow});
    skin.button = Panel(TextAnchor::MiddleCenter, {kRed, kRedPressed, Color(1, 1, 1, 0.75f), 3, 0.5f, kShadow});
    return skin;
}

GuiSkin MakeFullTimeSkin() {
    GuiSkin skin;
    // The caption carries every team's colour, from near black to near white: on the dark face
    // each stands on its chip, and plain lines are white.
    const Color ink = Color::White();
    const Color face{0.06f, 0.09f, 0.14f, 0.96f};
    skin.button = Panel(TextAnchor::MiddleCenter, {face, Color(0.03f, 0.05f, 0.08f, 0.98f), Color(1, 1, 1, 0.85f), 3,
                                                  0.1f, kShadow});
    skin.button.chipTints = true;
    // The backing of the final table, of one piece with the button.
    skin.box = Panel(TextAnchor::MiddleCenter, {face, face, Color(1, 1, 1, 0.85f), 3, 0.08f, kShadow});
    skin.button.textColor = ink;
    skin.button.pressedTextColor = ink;
    skin.button.wordWrap = true;
    // The final table is drawn over the blank button.
    skin.label = Text(TextAnchor::MiddleLeft, ink);
    skin.label.chipTints = true;
    return skin;
}

}  // namespace

GuiSkin& CustomSkin() {
    static GuiSkin skin = MakeCustomSkin();
    return skin;
}

GuiSkin& ButtonSkin() {
    static GuiSkin skin = MakeButtonSkin();
    return skin;
}

GuiSkin& FullTimeSkin() {
    static GuiSkin skin = MakeFullTimeSkin();
    return skin;
}

}  // namespace tryvaro
