#include "autoplay/ScreenButtons.h"

#include <array>

#include "ads/HouseAdCard.h"
#include "engine/Engine.h"
#include "match/GameManager.h"

namespace {

struct Row {
    const char* name;
    const char* control;  // the name the button is drawn under
};

// The ad card covers everything else, so it comes first.
constexpr std::array<Row, 4> kButtons{{
    {"ad close", HouseAdCard::kCloseButton},
    {"tap here to start", GameManager::kStartButton},
    {"play 2nd half", GameManager::kSecondHalfButton},
    {"full time", GameManager::kFullTimeButton},
}};

}  // namespace

std::optional<ScreenButtons::Shown> ScreenButtons::Find(const eng::Engine& engine) {
    const eng::DrawList& frame = engine.Buttons();
    for (const Row& row : kButtons)
        if (const eng::ButtonItem* button = frame.FindButton(row.control); button && button->enabled)
            return Shown{row.name, button->rect};
    return std::nullopt;
}
