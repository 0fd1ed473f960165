#include "scenes/LoadingScene.h"

#include <string>

#include "ads/newPageAd.h"
#include "engine/Engine.h"
#include "frontend/LoadTextScript.h"
#include "records/Records.h"
#include "scenes/RunObjects.h"
#include "scenes/TitleArt.h"
#include "teams/MatchKits.h"

namespace tryvaro {

namespace {

const eng::Color kGold{1.0f, 0.8f, 0.22f, 1};
const eng::Color kChalk{0.93f, 0.96f, 0.92f, 1};
const eng::Color kInk{0.07f, 0.09f, 0.11f, 1};
const eng::Color kFaint{0.93f, 0.96f, 0.92f, 0.6f};
// Team colours run from near black to near white: a light ground keeps all of them readable.
const eng::Color kScorePanel{0.95f, 0.96f, 0.93f, 0.94f};

std::string Coloured(const std::string& code, const std::string& text) {
    return "<color=#" + code + "ff>" + text + "</color>";
}

// The score so far, each side in the kit it wore; after a competition match the record already
// names the next opponent, so the side just played comes from the match.
std::string ScoreLine() {
    const TeamSelection& s = Selection();
    const MatchState& m = Match();
    MatchOpponent played = PlayedOpponent();
    if (played.name.empty()) played = {s.enemyName, MatchKits::EnemyShirt()};
    return Coloured(MatchKits::TeamCode(), s.teamName + " " + std::to_string(m.score)) + "  -  " +
           Coloured(MatchKits::Code(played.name, played.colour), std::to_string(m.scoreEnemy) + " " + played.name);
}

}  // namespace

void BuildLoadingScene(eng::Engine& engine) {
    BuildTitleCamera(engine);
    auto& content = BuildTitleCanvas(engine);
    // The break after a match comes with the half-time flag still set.
    const bool afterMatch = Match().isHalfTime;
    AddTextLine(engine, content, {0, 180}, 58, kGold, afterMatch ? "FULL TIME" : "HALF TIME");
    AddPanel(engine, content, {0, 100}, eng::Vec2{440, 64}, kScorePanel);
    AddTextLine(engine, content, {0, 100}, 36, kInk, ScoreLine());
    AddBallEmblem(engine, content, {0, 5}, 150);
    auto& loading = AddTextLine(engine, content, {0, -95}, 40, kChalk, "Loading .");
    auto& outcome = AddTextLine(engine, content, {0, -150}, 28, kFaint, "");

    auto& flow = engine.CreateObject("AdBreak");
    auto& texts = flow.AddComponent<LoadTextScript>();
    texts.loadText = &loading;
    texts.adText = &outcome;
    flow.AddComponent<newPageAd>().loadText = &texts;
    AddFadeIn(engine);
}

}  // namespace tryvaro
