/*
 * Multiplies a group's parts by a factor, then moves and scales its children the same way, level
 * by level. The group's own place is left alone, which keeps its origin fixed.
 */
#include "frontend/CanvasScale.h"

#include "engine/Object.h"
#include "engine/UiImage.h"
#include "engine/UiText.h"

namespace tryvaro {

namespace {

void ScaleParts(eng::GameObject& object, float factor) {
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<eng::UiElement*>(component.get())) element->size = element->size * factor;
        if (auto* text = dynamic_cast<eng::UiText*>(component.get())) text->fontSize *= factor;
        if (auto* image = dynamic_cast<eng::UiImage*>(component.get())) {
            image->corner *= factor;
            image->thickness *= factor;
            for (eng::Vec2& point : image->points) point = point * factor;
        }
    }
}

}  // namespace

void ScaleCanvasGroup(eng::GameObject& group, float factor) {
    ScaleParts(group, factor);
    for (eng::GameObject* child : group.Children()) {
        child->localPosition = child->localPosition * factor;
        ScaleCanvasGroup(*child, factor);
    }
}

void CanvasGroupScale::ScaleTo(eng::GameObject& group, float scale) {
    if (scale == scale_) return;
    // The parts already stand at scale_, so only the ratio is applied: going from 0.8 to 1
    // multiplies by 1.25. A scale must not be zero, as the next move divides by it.
    ScaleCanvasGroup(group, scale / scale_);
    scale_ = scale;
}

}  // namespace tryvaro
