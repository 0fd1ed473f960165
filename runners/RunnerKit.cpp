/*
 * Colours a runner once from its side's shirt: trim and feet take a colour that contrasts with it,
 * the sleeves take the shirt colour itself. Any tag but "teamEnemy" gets the team shirt.
 */
#include "runners/RunnerKit.h"

#include "engine/Engine.h"
#include "runners/RunnerParts.h"
#include "teams/KitColours.h"
#include "teams/MatchKits.h"

namespace tryvaro {

void RunnerKit::Start() {
    const eng::Color32 shirt = gameObject().tag == "teamEnemy" ? MatchKits::EnemyShirt() : MatchKits::TeamShirt();
    const eng::Color trim = KitColours::Contrasting(shirt);
    eng::GameObject& runner = gameObject();
    eng::GameObject* trimObject = runner.FindChild(kTrim);
    Tint(trimObject, trim);
    auto* trimArt = trimObject ? trimObject->GetComponent<eng::ShapeRenderer>() : nullptr;
    if (trimArt && trimArt->parts.size() > kEdgePart && !KitColours::MeltsInto(shirt, grass)) {
        // Erasing moves later parts down one index, so kEdgePart names the edge only up to here.
        trimArt->parts.erase(trimArt->parts.begin() + kEdgePart);
        trimArt->PartsChanged();
    }
    for (const char* foot : {"foot1", "foot2"}) Tint(runner.FindChild(foot), trim);
    const eng::Color sleeves = shirt.ToColor().WithAlpha(1);
    for (const char* sleeve : {"hand1/sleeve", "hand2/sleeve"}) Tint(runner.FindChild(sleeve), sleeves);
}

}  // namespace tryvaro
