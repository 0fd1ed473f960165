// The pixels filled per frame on each kind of screen, measured without a window: a seeded match
// at the size asked for, drawn by the window's own drawing code into SDL's software renderer as a
// window with a GPU behind it draws (small shapes as sprite quads), one frame in a few, through
// open play and conversions to the half-time card; then the main menu, once its pop-ups are closed.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/FrameCost.h"
#include "autoplay/MenuPlan.h"
#include "bench/MatchPlay.h"
#include "tests/sdl/SoftwareCanvas.h"

namespace matchbench {

struct FillFigures {
    struct Tally {
        double sum = 0;
        int frames = 0;
        double Mean() const { return frames > 0 ? sum / frames : -1; }
    };
    std::array<Tally, 5> byScreen{};  // by tryvaro::Screen
    Tally menuDrawCalls;
    double Of(tryvaro::Screen screen) const { return byScreen[static_cast<size_t>(screen)].Mean(); }
};

// A pop-up's button that closes it, if the frame drew one on the screen that takes taps.
inline const eng::ButtonItem* ShownCloser(const eng::DrawList& shown) {
    const eng::Rect screen{0, 0, shown.screenSize.x, shown.screenSize.y};
    for (const std::string& name : MenuPlan::PopUpClosers()) {
        const eng::ButtonItem* button = shown.FindButton(name);
        if (button && button->enabled && screen.Contains(button->rect.Center())) return button;
    }
    return nullptr;
}

inline FillFigures MeasureFills(int width, int height, uint64_t seed) {
    constexpr int kFramesPerDraw = 12;
    constexpr int kCardFrames = 60;  // of the half-time card drawn
    constexpr int kMenuFrames = 4 * 60;
    constexpr int kSettleFrames = 60;
    MatchPlay play(seed);
    play.platform.SetScreen(width, height);
    play.platform.showsFrames = true;
    sdltest::SoftwareCanvas canvas(width, height, plat::WorldShapes::Sprites);
    canvas.Drawer().CountFills(true);
    FillFigures figures;
    const auto draw = [&](int frame) {
        if (frame % kFramesPerDraw != 0) return;
        canvas.Draw(play.engine.Frame());
        const tryvaro::Screen screen = tryvaro::ScreenOf(play.engine);
        FillFigures::Tally& tally = figures.byScreen[static_cast<size_t>(screen)];
        tally.sum += canvas.Drawer().LastFills();
        ++tally.frames;
        if (screen == tryvaro::Screen::Menu) {
            figures.menuDrawCalls.sum += canvas.Drawer().LastDrawCalls();
            ++figures.menuDrawCalls.frames;
        }
    };
    int cardFrames = 0;
    for (int frame = 0; frame < MatchPlay::kOpenPlayCap * 8 && cardFrames < kCardFrames; ++frame) {
        play.PlayFrame();
        draw(frame);
        cardFrames += play.Controller().isOkToEnd;
    }
    // The main menu as it idles once a player has closed the pop-ups it opens with.
    play.engine.LoadSceneNow("menu");
    int idleFrames = 0, closerFrames = 0;
    for (int frame = 0; frame < kMenuFrames * 4 && idleFrames < kMenuFrames; ++frame) {
        play.Frame();  // the script plays matches only
        const eng::ButtonItem* closer = ShownCloser(play.engine.Buttons());
        idleFrames = closer ? 0 : idleFrames + 1;
        closerFrames = closer ? closerFrames + 1 : 0;
        // Taps count once the pop-up has settled, as a player's would.
        if (closerFrames > kSettleFrames) {
            const eng::Vec2 at = play.engine.input.TouchAtCentreOf(closer->rect);
            play.engine.input.Push({0, eng::PointerAction::Down, at});
            play.Frame();
            play.engine.input.Push({0, eng::PointerAction::Up, at});
            closerFrames = 0;
        }
        if (idleFrames > kSettleFrames) draw(frame);
    }
    return figures;
}

}  // namespace matchbench
