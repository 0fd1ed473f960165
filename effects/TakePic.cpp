/*
 * Looks up the objects tagged "spec" once, then tints those that have a shape renderer, drawing
 * red, green and blue separately at full opacity.
 */
#include "effects/TakePic.h"

#include "engine/Engine.h"
#include "engine/Random.h"

void TakePic::Start() {
    gameOnlookers = engine().FindObjectsWithTag("spec");
    eng::Random& random = eng::Random::Shared();
    for (eng::GameObject* onlooker : gameOnlookers)
        if (auto* art = onlooker->GetComponent<eng::ShapeRenderer>()) {
            const float red = random.Value(), green = random.Value(), blue = random.Value();
            art->materialColor = {red, green, blue, 1};
        }
}
