#include "frontend/TitleFit.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/UiCanvas.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

namespace tryvaro {

void TitleFit::Start() {
    const eng::Input& input = engine().input;
    const float canvasHeight = input.ScreenHeight() * eng::UiCanvas::kReferenceWidth / std::max(input.ScreenWidth(), 1.f);
    fit_ = std::clamp(canvasHeight / kTitleHeight, kSmallest, 1.f);
    if (fit_ < 1) Shrink(gameObject());
}

void TitleFit::Shrink(eng::GameObject& object) const {
    for (eng::GameObject* child : object.Children()) {
        child->localPosition = child->localPosition * fit_;
        for (const auto& component : child->Components()) {
            if (auto* element = dynamic_cast<eng::UiElement*>(component.get())) element->size = element->size * fit_;
            if (auto* text = dynamic_cast<eng::UiText*>(component.get())) text->fontSize *= fit_;
            if (auto* image = dynamic_cast<eng::UiImage*>(component.get())) {
                image->corner *= fit_;
                image->thickness *= fit_;
                for (eng::Vec2& point : image->points) point = point * fit_;
            }
        }
        Shrink(*child);
    }
}

}  // namespace tryvaro
