// A text element on the canvas; rich-text tags, line breaks and tabs are laid out by the backend.
#pragma once

#include <string>

#include "engine/UiElement.h"

namespace eng {

class UiText : public UiElement {
public:
    std::string text;
    float fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    Color color = Color::White();
    bool wordWrap = true;
    // Team colours and other tints in the text are drawn as chips (see TextCmd).
    bool chipTints = true;
    int markedLine = -1;  // see TextCmd

    void Emit(const UiCanvas& canvas, DrawList& list) const override;
};

}  // namespace eng
