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
    // Team colours and other tints in the text read on any card or backdrop (see TextCmd).
    bool outlineTints = true;

    void Emit(const UiCanvas& canvas, DrawList& list) const override;
};

}  // namespace eng
