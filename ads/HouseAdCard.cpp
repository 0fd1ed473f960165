/*
 * Builds a full-screen card from boxes, labels and two buttons. The constructor sets up colours
 * and shapes, Layout turns a screen size into rectangles and font sizes, and Draw uses what both
 * have stored. Layout therefore has to run before the first Draw and again when the screen size
 * changes. Draw styles the pieces by pointing gui.skin at the card's own skins, then returns the
 * tap for the caller to act on.
 */
#include "ads/HouseAdCard.h"

#include <algorithm>

namespace {

using eng::Color;
using eng::GuiStyle;
using eng::Rect;
using eng::TextAnchor;

const Color kBackdrop{0.03f, 0.05f, 0.09f, 1};
const Color kPanel{0.07f, 0.27f, 0.15f, 1};
const Color kPanelEdge{1, 1, 1, 0.25f};
const Color kGold{1.0f, 0.8f, 0.22f, 1};
const Color kInk{0.08f, 0.08f, 0.1f, 1};
const Color kLeather{0.58f, 0.32f, 0.14f, 1};
const Color kLace{0.97f, 0.95f, 0.9f, 1};
const Color kAction{0.9f, 0.2f, 0.16f, 1};
const Color kActionPressed{0.65f, 0.12f, 0.1f, 1};

constexpr const char* kTitle = "TRYVARO";
constexpr const char* kTagline = "Five-a-side rugby in your pocket";
constexpr const char* kFeatures = "Run, pass, tackle and convert\nSix Nations, Rugby Championship\nand a Lions tour";
constexpr const char* kCallToAction = "PLAY FREE";
constexpr const char* kClose = "X";
constexpr const char* kBadge = "Ad";

GuiStyle TextStyle(Color color) {
    GuiStyle style;
    style.alignment = TextAnchor::MiddleCenter;
    style.textColor = color;
    style.pressedTextColor = color;
    return style;
}

// An invisible border (alpha 0) gets no width, any other gets 2.
GuiStyle Filled(Color fill, Color pressed, Color border, float corner, Color text) {
    GuiStyle style = TextStyle(text);
    style.background = {fill, pressed, border, border.a > 0 ? 2.f : 0.f, corner, Color(0, 0, 0, 0.35f)};
    return style;
}

// Takes fractions of outer, not pixels: x and width scale with its width, y and height with its
// height. In a panel 972 wide, x 0.17 and width 0.66 leave about 165 pixels on either side.
Rect Inside(const Rect& outer, float x, float y, float width, float height) {
    return {outer.x + outer.width * x, outer.y + outer.height * y, outer.width * width, outer.height * height};
}

}  // namespace

HouseAdCard::HouseAdCard() {
    panelSkin_.box = Filled(kPanel, kPanel, kPanelEdge, 0.06f, Color::White());
    badgeSkin_.box = Filled(kGold, kGold, Color::Clear(), 0.3f, kInk);
    ballSkin_.box = Filled(kLeather, kLeather, Color(0.3f, 0.15f, 0.05f, 1), 0.5f, kLace);
    closeSkin_.button = Filled(Color(0, 0, 0, 0.55f), Color(0, 0, 0, 0.8f), Color(1, 1, 1, 0.9f), 0.5f, Color::White());
    actionSkin_.button = Filled(kAction, kActionPressed, Color(1, 1, 1, 0.7f), 0.5f, Color::White());
    titleStyle_ = TextStyle(kGold);
    taglineStyle_ = TextStyle(Color::White());
    featureStyle_ = TextStyle(Color(0.85f, 0.92f, 0.86f, 1));
    featureStyle_.wordWrap = true;
}

void HouseAdCard::Layout(eng::Vec2 screen) {
    screen_ = screen;
    // A portrait card on any screen: as tall as fits, never wider than the screen allows.
    const float height = screen.y * 0.84f;
    // Height sets the width unless the screen is too narrow. At 1920 by 1080 the card is 907 high
    // and 653 wide; at 1080 by 1920 it is 1613 high, and the width is held to 972 instead of 1161.
    const float width = std::min(screen.x * 0.9f, height * 0.72f);
    panel_ = {(screen.x - width) * 0.5f, (screen.y - height) * 0.5f, width, height};
    badge_ = {panel_.x + width * 0.05f, panel_.y + width * 0.05f, width * 0.12f, width * 0.07f};
    // On a small card 12% of the width can fall below the smallest tappable size, and then the
    // minimum wins. The button is placed from the right edge, so a larger one grows inwards.
    const float closeSize = std::max(eng::Gui::kMinTapSize, width * 0.12f);
    close_ = {panel_.x + width - closeSize - width * 0.04f, panel_.y + width * 0.04f, closeSize, closeSize};
    ball_ = Inside(panel_, 0.24f, 0.13f, 0.52f, 0.2f);
    title_ = Inside(panel_, 0.05f, 0.37f, 0.9f, 0.13f);
    tagline_ = Inside(panel_, 0.05f, 0.5f, 0.9f, 0.07f);
    features_ = Inside(panel_, 0.08f, 0.58f, 0.84f, 0.17f);
    callToAction_ = Inside(panel_, 0.17f, 0.8f, 0.66f, 0.1f);

    // The width is at most 0.72 of the height, so the title's box is at least 0.18 of the width
    // high and a font of 0.17 fits in it.
    titleStyle_.fontSize = static_cast<int>(width * 0.17f);
    // The tagline keeps a margin to the card's edges at every shape.
    taglineStyle_.fontSize = static_cast<int>(width * 0.047f);
    featureStyle_.fontSize = static_cast<int>(width * 0.045f);
    badgeSkin_.box.fontSize = static_cast<int>(width * 0.045f);
    closeSkin_.button.fontSize = static_cast<int>(closeSize * 0.5f);
    actionSkin_.button.fontSize = static_cast<int>(callToAction_.height * 0.42f);
}

HouseAdCard::Tap HouseAdCard::Draw(eng::Gui& gui) {
    gui.DrawOverScreen(kBackdrop);
    gui.skin = &panelSkin_;
    gui.Box(panel_, "");
    gui.skin = &badgeSkin_;
    gui.Box(badge_, kBadge);
    DrawBall(gui);
    DrawTexts(gui);
    gui.skin = &actionSkin_;
    // The tap is kept, not returned at once, so that the close button is still drawn this frame;
    // if both report a tap, Close wins.
    const bool tappedThrough = gui.Button(callToAction_, kCallToAction, kCallToActionButton);
    gui.skin = &closeSkin_;
    if (gui.Button(close_, kClose, kCloseButton)) return Tap::Close;
    return tappedThrough ? Tap::CallToAction : Tap::None;
}

void HouseAdCard::DrawBall(eng::Gui& gui) {
    gui.skin = &ballSkin_;
    gui.Box(ball_, "");
    // The lace: a white strip along the ball with short stitches across it.
    const Rect& b = ball_;
    gui.DrawTexture({b.x + b.width * 0.3f, b.y + b.height * 0.46f, b.width * 0.4f, b.height * 0.08f}, kLace);
    for (int stitch = 0; stitch < 5; ++stitch) {
        // Stitches start at 0.33 and step by 0.085, so the fifth ends at 0.695, just inside the
        // lace's end at 0.7.
        const float x = b.x + b.width * (0.33f + 0.085f * static_cast<float>(stitch));
        gui.DrawTexture({x, b.y + b.height * 0.36f, b.width * 0.025f, b.height * 0.28f}, kLace);
    }
}

void HouseAdCard::DrawTexts(eng::Gui& gui) {
    gui.Label(title_, kTitle, titleStyle_);
    gui.Label(tagline_, kTagline, taglineStyle_);
    gui.Label(features_, kFeatures, featureStyle_);
}
