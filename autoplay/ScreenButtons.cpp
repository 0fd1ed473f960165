#include "autoplay/ScreenButtons.h"

#include <array>

#include "ads/HouseAdCard.h"
#include "engine/Engine.h"
#include "match/BreakScreens.h"
#include "match/MatchHud.h"
#include "match/PauseOverlay.h"

namespace {

struct Row {
    const char* name;
    const char* control;  // the name the button is drawn under
};

// The pause card and the ad card cover everything else, so they come first. A practice the bot
// was not sent to (a tap not its own started it) it leaves for the menu at once; one it was sent
// to, once done.
constexpr std::array<Row, 6> kButtons{{
    {"resume", PauseOverlay::kResumeButton},
    {"ad close", HouseAdCard::kCloseButton},
    {"back to menu", MatchHud::kPracticeExitButton},
    {"tap here to start", MatchHud::kStartButton},
    {"play 2nd half", BreakScreens::kSecondHalfButton},
    {"full time", BreakScreens::kFullTimeButton},
}};

}  // namespace

std::optional<ScreenButtons::Shown> ScreenButtons::Find(const eng::Engine& engine, bool staysInPractice) {
    const eng::DrawList& frame = engine.Buttons();
    for (const Row& row : kButtons) {
        if (staysInPractice && row.control == MatchHud::kPracticeExitButton) continue;
        if (const eng::ButtonItem* button = frame.FindButton(row.control); button && button->enabled)
            return Shown{row.name, button->rect};
    }
    return std::nullopt;
}
