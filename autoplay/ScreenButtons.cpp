#include "autoplay/ScreenButtons.h"

#include <array>

#include "ads/LocalAdsService.h"
#include "engine/Engine.h"
#include "match/GameManager.h"

namespace {

using Finder = std::optional<eng::Rect> (*)(const eng::Engine&);

struct Row {
    const char* name;
    Finder find;
};

const GameManager* Controller() { return GameManager::matchState.instance.get(); }

std::optional<eng::Rect> AdCardClose(const eng::Engine& engine) {
    const auto* ads = engine.FindObjectOfType<LocalAdsService>();
    if (ads && ads->IsShowingAd()) return ads->CloseButtonRect();
    return std::nullopt;
}

std::optional<eng::Rect> KickOffStart(const eng::Engine&) {
    const GameManager* match = Controller();
    if (match && GameManager::matchState.isRestart && match->isReadyGUI) return match->centreButton;
    return std::nullopt;
}

// The end-of-half screens show once the clock reads 0:00 and the half is over.
bool EndOfHalfShown(const GameManager& match) { return match.isOkToEnd && match.timer <= 1; }

std::optional<eng::Rect> SecondHalf(const eng::Engine&) {
    const GameManager* match = Controller();
    if (match && EndOfHalfShown(*match) && !match->isGameEnd && !GameManager::matchState.isHalfTime)
        return match->centreButton;
    return std::nullopt;
}

std::optional<eng::Rect> FullTime(const eng::Engine&) {
    const GameManager* match = Controller();
    if (match && EndOfHalfShown(*match) && match->isGameEnd && !match->loadAdOnce) return match->ftButton;
    return std::nullopt;
}

// The ad card covers everything else, so it comes first.
constexpr std::array<Row, 4> kButtons{{
    {"ad close", AdCardClose},
    {"tap here to start", KickOffStart},
    {"play 2nd half", SecondHalf},
    {"full time", FullTime},
}};

}  // namespace

std::optional<ScreenButtons::Shown> ScreenButtons::Find(const eng::Engine& engine) {
    for (const Row& row : kButtons)
        if (const auto rect = row.find(engine)) return Shown{row.name, *rect};
    return std::nullopt;
}
