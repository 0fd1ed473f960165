// Finding what a frame drew, for tests that read colours off the screen: a text by its whole
// content, and the filled shape a label was drawn on.
#pragma once

#include <optional>
#include <string_view>

#include "engine/DrawList.h"

namespace testsupport {

// The first text drawn with exactly this content; none when there is no such text.
inline const eng::TextCmd* TextExactly(const eng::DrawList& list, std::string_view content) {
    for (const eng::ScreenItem& item : list.screen)
        if (item.kind == eng::ScreenItem::Kind::Text && list.TextOf(item.text) == content) return &item.text;
    return nullptr;
}

// The fill of the first filled screen shape that covers exactly `rect`: a chip or a box's face.
inline std::optional<eng::Color> FillOf(const eng::DrawList& list, const eng::Rect& rect) {
    for (const eng::ScreenItem& item : list.screen)
        if (item.kind == eng::ScreenItem::Kind::Shape && item.shape.thickness == 0 &&
            item.shape.center == rect.Center() && item.shape.size == eng::Vec2(rect.width, rect.height))
            return item.shape.color;
    return std::nullopt;
}

}  // namespace testsupport
