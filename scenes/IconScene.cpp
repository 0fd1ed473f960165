#include "scenes/IconScene.h"

#include "engine/Engine.h"
#include "engine/UiCanvas.h"
#include "scenes/TitleArt.h"

namespace tryvaro {

void BuildIconScene(eng::Engine& engine) {
    BuildTitleCamera(engine);
    // A square screen is a canvas as high as it is wide; the ball spans most of it.
    auto& content = BuildTitleCanvas(engine);
    AddBallEmblem(engine, content, {0, 0}, eng::UiCanvas::kReferenceWidth * 0.8f);
}

}  // namespace tryvaro
