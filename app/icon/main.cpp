// tryvaro_icon FILE SIZE: draws the game's desktop icon with its own art into a SIZE × SIZE PNG.
// The build runs it, so the icon always shows the emblem the splash shows.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/AssetFolder.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "scenes/IconScene.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: tryvaro_icon FILE SIZE (16 to 1024 pixels)\n");
        return 2;
    }
    eng::HeadlessPlatform platform(size, size);
    eng::Engine engine(platform);
    engine.RegisterScene("icon", tryvaro::BuildIconScene);
    engine.LoadSceneNow("icon");
    platform.PumpEvents(engine);
    engine.Step(eng::HeadlessPlatform::kFrameSeconds);
    const std::unique_ptr<plat::Font> font = plat::LoadShippedFont(TRYVARO_ASSET_DIR);
    return font && plat::WriteOffscreenPng(engine.Frame(), *font, argv[1]) ? 0 : 1;
}
