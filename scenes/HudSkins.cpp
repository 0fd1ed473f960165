#include "scenes/HudSkins.h"

#include "scenes/MenuWidgets.h"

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
    // Hints and titles print over the pitch or the busy crowd: a dark plate, just see-through,
    // keeps them readable on either.
    skin.label.plate = Color(0.04f, 0.06f, 0.1f, 0.8f);
    // The backing of the score line: dark glass, like the menu's cards. Team colours on it stand on
    // chips, so black shirts and light ones read alike.
    skin.box = Panel(TextAnchor::MiddleCenter, {kScoreGlass, kScoreGlass, Color(1, 1, 1, 0.8f), 2, 0.25f, kShadow});
    skin.button = Panel(TextAnchor::MiddleCenter, {kRed, kRedPressed, Color(1, 1, 1, 0.75f), 3, 0.5f, kShadow});
    return skin;
}

// The cards' face: the menu's night green, solid, so nothing of the pitch shows through it.
const Color kCardFace = menu_ui::palette::kPitchNight;
const Color kCardFacePressed{0.04f, 0.15f, 0.08f, 1};
const Color kCardBand{0.02f, 0.1f, 0.05f, 1};

GuiSkin MakeFullTimeSkin() {
    GuiSkin skin;
    const Color ink = menu_ui::palette::kChalk;
    skin.button = Panel(TextAnchor::MiddleCenter, {kCardFace, kCardFacePressed, ink.WithAlpha(0.85f), 3, 0.08f, kShadow});
    skin.button.textColor = ink;
    skin.button.pressedTextColor = ink;
    return skin;
}

GuiSkin MakePauseSkin() {
    GuiSkin skin;
    const Color card{0.06f, 0.09f, 0.14f, 1};  // solid, as every card is
    skin.box = Panel(TextAnchor::MiddleCenter, {card, card, Color(1, 1, 1, 0.85f), 3, 0.08f, kShadow});
    skin.box.textColor = kGold;  // the title
    skin.label = Text(TextAnchor::MiddleCenter);
    skin.label.chipTints = true;  // the score line's team colours, as on the scorebug
    const Color ink{0.06f, 0.09f, 0.14f, 1};
    skin.button = Panel(TextAnchor::MiddleCenter, {kGold, Color(0.82f, 0.6f, 0.1f, 1), Color::Clear(), 0, 0.5f, kShadow});
    skin.button.textColor = ink;
    skin.button.pressedTextColor = ink;
    return skin;
}

}  // namespace

GuiStyle ForwardPassLook() {
    GuiStyle style = Panel(TextAnchor::MiddleCenter, {kRed.WithAlpha(1), kRed.WithAlpha(1), Color(1, 1, 1, 0.9f), 2, 0.5f, kShadow});
    style.richText = false;
    return style;
}

BreakCardLook CardLook() {
    namespace palette = menu_ui::palette;
    return {.face = kCardFace,
            .rim = palette::kChalk.WithAlpha(0.85f),
            .band = kCardBand,
            .ink = palette::kChalk,
            .faintInk = palette::kFaint,
            .gold = palette::kGold,
            .goldInk = palette::kInk,
            .knockedOut = palette::kRed,
            .shadow = palette::kShadow,
            .trophyShade = {0.8f, 0.56f, 0.1f, 1},
            .trophyShine = {1, 0.96f, 0.78f, 1}};
}

GuiSkin& PauseSkin() {
    static GuiSkin skin = MakePauseSkin();
    return skin;
}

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
