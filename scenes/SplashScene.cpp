#include "scenes/SplashScene.h"

#include "engine/Engine.h"
#include "frontend/Logo.h"
#include "scenes/RunObjects.h"
#include "scenes/Scenes.h"
#include "scenes/TitleArt.h"

namespace tryvaro {

namespace {

const eng::Color kGold{1.0f, 0.8f, 0.22f, 1};
const eng::Color kChalk{0.93f, 0.96f, 0.92f, 1};
const eng::Color kFaint{0.93f, 0.96f, 0.92f, 0.55f};

}  // namespace

void BuildSplashScene(eng::Engine& engine) {
    EnsureRunObjects(engine, GameOptions{});
    BuildTitleCamera(engine);
    auto& content = BuildTitleCanvas(engine);
    AddBallEmblem(engine, content, {0, 105}, 230);
    AddTextLine(engine, content, {0, -40}, 118, kGold, "TRYVARO");
    AddTextLine(engine, content, {0, -118}, 32, kChalk, "FIVE-A-SIDE RUGBY");
    AddTextLine(engine, content, {0, -170}, 22, kFaint, "Run  -  Pass  -  Tackle  -  Convert");
    engine.CreateObject("Logo").AddComponent<Logo>();
    // No fade-in from black: the run's first frame is the splash itself, so the page's cover,
    // drawn in the same colours, gives way to it with no dark screen between.
}

}  // namespace tryvaro
