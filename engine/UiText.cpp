/*
 * Converts a text element's box and font size to pixels and adds it to the draw list.
 */
#include "engine/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/UiCanvas.h"

namespace eng {

void UiText::Emit(const UiCanvas& canvas, DrawList& list) const {
    if (text.empty()) return;
    TextCmd cmd;
    cmd.rect = canvas.ToScreen(CanvasCentre(), size);
    // Never below one pixel: 32 units at scale 0.01 would round to 0.
    cmd.fontSize = std::max(1, static_cast<int>(std::lround(fontSize * canvas.Scale())));
    cmd.alignment = alignment;
    cmd.color = color;
    cmd.wordWrap = wordWrap;
    cmd.richText = true;
    cmd.chipTints = chipTints;
    cmd.markedLine = markedLine;
    list.AddScreenText(UiCanvas::kDepth, cmd, text);
}

}  // namespace eng
