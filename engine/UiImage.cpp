/*
 * Turns an image's box, in canvas units, into one screen shape in pixels.
 */
#include "engine/UiImage.h"

#include "engine/Object.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"

namespace eng {

void UiImage::Emit(const UiCanvas& canvas, DrawList& list) const {
    const float s = canvas.Scale();
    const Rect rect = canvas.ToScreen(CanvasCentre(), size);
    ShapeCmd cmd;
    cmd.kind = kind;
    cmd.center = rect.Center();
    cmd.size = {rect.width, rect.height};
    cmd.color = color;
    // The button is looked up on the same object, so every image beside it darkens while it is
    // held.
    if (const auto* button = gameObject().GetComponent<UiButton>(); button && button->IsPressed())
        cmd.color = color * button->pressedTint;
    cmd.corner = corner * s;
    cmd.thickness = thickness * s;
    if (!points.empty()) {
        cmd.firstPoint = static_cast<uint32_t>(list.points.size());
        // Points are offsets from the centre with y up, so y is subtracted on screen.
        for (const Vec2& p : points) list.points.push_back({cmd.center.x + p.x * s, cmd.center.y - p.y * s});
        cmd.pointCount = static_cast<uint32_t>(points.size());
    }
    list.AddScreenShape(UiCanvas::kDepth, cmd);
}

}  // namespace eng
