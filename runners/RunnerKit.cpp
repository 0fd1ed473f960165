#include "runners/RunnerKit.h"

#include "engine/Engine.h"
#include "records/Records.h"
#include "teams/KitColours.h"

namespace tryvaro {

namespace {

void Tint(eng::GameObject* part, eng::Color colour) {
    if (auto* art = part ? part->GetComponent<eng::ShapeRenderer>() : nullptr) art->color = colour;
}

}  // namespace

void RunnerKit::Start() {
    const TeamSelection& teams = Selection();
    const eng::Color32 shirt = gameObject().tag == "teamEnemy" ? teams.enemyColour : teams.teamColour;
    const eng::Color trim = KitColours::Contrasting(shirt);
    eng::GameObject& runner = gameObject();
    eng::GameObject* trimObject = runner.FindChild(kTrim);
    Tint(trimObject, trim);
    auto* trimArt = trimObject ? trimObject->GetComponent<eng::ShapeRenderer>() : nullptr;
    if (trimArt && trimArt->parts.size() > kEdgePart && !KitColours::MeltsInto(shirt, grass))
        trimArt->parts.erase(trimArt->parts.begin() + kEdgePart);
    for (const char* foot : {"foot1", "foot2"}) Tint(runner.FindChild(foot), trim);
    for (const char* sleeve : {"hand1/sleeve", "hand2/sleeve"}) Tint(runner.FindChild(sleeve), shirt.ToColor().WithAlpha(1));
}

}  // namespace tryvaro
