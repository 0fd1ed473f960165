// tryvaro_icon FILE SIZE: draws the game's desktop icon with its own art into a SIZE × SIZE PNG.
// The build runs it, so the icon always shows the emblem the splash shows.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

#include "engine/Engine.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "platform/sdl/PngFile.h"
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

    const std::unique_ptr<plat::Font> font = plat::Font::Load(TRYVARO_ASSET_DIR "/DejaVuSans-Bold.ttf");
    if (!font || SDL_Init(0) != 0) return 1;
    const std::vector<uint8_t> pixels = plat::DrawOffscreen(engine.Frame(), *font, size, size);
    const bool written = !pixels.empty() && plat::WritePng(argv[1], size, size, pixels.data());
    SDL_Quit();
    return written ? 0 : 1;
}
