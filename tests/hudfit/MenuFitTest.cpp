// Every screen and pop-up of the menu, reached through taps, at phone, tablet and landscape shapes:
// no two texts that show overlap, none runs off the screen, and no two buttons a player can tap
// touch or crowd each other. Text is measured with the shipped font as the window lays it out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/UiCanvas.h"
#include "platform/headless/HeadlessPlatform.h"
#include "tests/hudfit/TextFit.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"

namespace {

using namespace textfit;

// A pop-up's dimmer hides what lies beneath it from reading.
constexpr float kDimmerAlpha = 0.6f;
// Pixels between two buttons, so that a fingertip aimed at one does not land on the other.
constexpr float kButtonGap = 6;

bool Outside(const eng::Rect& r, const eng::Rect& view) {
    return r.x + r.width <= view.x || r.y + r.height <= view.y || r.x >= view.x + view.width ||
           r.y >= view.y + view.height;
}

bool Covers(const eng::Rect& r, const eng::Rect& view) {
    return r.x <= view.x + kTolerance && r.y <= view.y + kTolerance && r.x + r.width >= view.x + view.width - kTolerance &&
           r.y + r.height >= view.y + view.height - kTolerance;
}

// The first fault of the frame within `view`, the part of the screen the menu shows and takes taps
// in (beyond it lie the margins, over panels parked off the menu), or an empty string.
std::string FirstFault(const eng::DrawList& list, const eng::Rect& view, TextFit& fit) {
    std::vector<InkBox> shown;
    for (InkBox& box : fit.Measure(list))
        if (!Outside(box.box, view)) shown.push_back(std::move(box));
    for (size_t i = 0; i < shown.size(); ++i) {
        if (!Inside(shown[i].box, view)) return "runs off the menu: " + Describe(shown[i]);
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (Overlap(shown[i].box, shown[j].box)) return Describe(shown[i]) + " overlaps " + Describe(shown[j]);
    }
    // The buttons that take taps above the topmost pop-up's dimmer (or all, without one).
    std::vector<const eng::ButtonItem*> buttons;
    for (const eng::ButtonItem& button : list.buttons) {
        if (Covers(button.rect, view)) buttons.clear();
        else if (button.enabled && !Outside(button.rect, view)) buttons.push_back(&button);
    }
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j)
            if (Overlap(buttons[i]->rect.Grown(kButtonGap * 0.5f), buttons[j]->rect.Grown(kButtonGap * 0.5f)))
                return "the buttons " + Describe({buttons[i]->rect, std::string(list.NameOf(*buttons[i]))}) + " and " +
                       Describe({buttons[j]->rect, std::string(list.LabelOf(*buttons[j]))}) + " touch";
    return "";
}

class MenuFit : public ::testing::TestWithParam<Shape> {};

TEST_P(MenuFit, EveryScreenKeepsItsTextsApartAndOnScreenAndItsButtonsApart) {
    const Shape shape = GetParam();
    std::unique_ptr<plat::Font> font = plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
    ASSERT_NE(font, nullptr);
    for (const menu_screens::Visit& visit : menu_screens::kEveryScreen) {
        eng::Log::Clear();
        eng::Random::Shared().Seed(7);
        eng::HeadlessPlatform platform(shape.width, shape.height);
        MenuHarness m(platform);
        visit.reach(m);
        const eng::Rect view = m.engine.FindObjectOfType<eng::UiCanvas>()->Band();
        TextFit fit(*font, kDimmerAlpha, view);
        EXPECT_EQ(FirstFault(m.engine.Frame(), view, fit), "") << visit.screen;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuFit, ::testing::ValuesIn(kEveryShape), ShapeName<::testing::TestParamInfo<Shape>>);

}  // namespace
