#include "runners/RunnerKit.h"

#include "engine/Engine.h"
#include "records/Records.h"
#include "runners/RunnerParts.h"
#include "teams/KitColours.h"

namespace tryvaro {

void RunnerKit::Start() {
    const TeamSelection& teams = Selection();
    const eng::Color32 shirt = gameObject().tag == "teamEnemy" ? teams.enemyColour : teams.teamColour;
    const eng::Color trim = KitColours::Contrasting(shirt);
    eng::GameObject& runner = gameObject();
    eng::GameObject* trimObject = runner.FindChild(kTrim);
    Tint(trimObject, trim);
    auto* trimArt = trimObject ? trimObject->GetComponent<eng::ShapeRenderer>() : nullptr;
    if (trimArt && trimArt->parts.size() > kEdgePart && !KitColours::MeltsInto(shirt, grass)) {
        trimArt->parts.erase(trimArt->parts.begin() + kEdgePart);
        trimArt->PartsChanged();
    }
    for (const char* foot : {"foot1", "foot2"}) Tint(runner.FindChild(foot), trim);
    const eng::Color sleeves = shirt.ToColor().WithAlpha(1);
    for (const char* sleeve : {"hand1/sleeve", "hand2/sleeve"}) Tint(runner.FindChild(sleeve), sleeves);
}

}  // namespace tryvaro
