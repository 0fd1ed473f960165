/*
 * Colours a runner when its Start runs: the shirt colour is picked by the runner's tag, the trim
 * is derived from the shirt, and both go to child renderers found by name.
 */
#include "scenes/RunnerKit.h"

#include "engine/Engine.h"
#include "teams/KitColours.h"
#include "teams/Teams.h"

namespace tryvaro {

namespace {

// A null part, or one without a ShapeRenderer, is passed over.
void Tint(eng::GameObject* part, eng::Color colour) {
    if (auto* art = part ? part->GetComponent<eng::ShapeRenderer>() : nullptr) art->color = colour;
}

}  // namespace

void RunnerKit::Start() {
    const TeamSelection& teams = Teams::teamSelection;
    // Any tag other than "teamEnemy" gets the user's team colour.
    const eng::Color32 shirt = gameObject().tag == "teamEnemy" ? teams.enemyColour : teams.teamColour;
    const eng::Color trim = KitColours::Contrasting(shirt);
    eng::GameObject& runner = gameObject();
    Tint(runner.FindChild(kTrim), trim);
    for (const char* foot : {"foot1", "foot2"}) Tint(runner.FindChild(foot), trim);
    for (const char* sleeve : {"hand1/sleeve", "hand2/sleeve"}) Tint(runner.FindChild(sleeve), shirt.ToColor().WithAlpha(1));
}

}  // namespace tryvaro
