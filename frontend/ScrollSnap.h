// A paged strip: once the finger lets go it glides to the nearest whole page, never past the
// first or last, and lights the page's dot. Items wholly beyond the strip's ends are hidden: a tall
// screen's margins would hide them, a wide screen has none there.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/UiImage.h"
#include "engine/UiScrollStrip.h"

class ScrollSnap : public eng::Component {
public:
    static constexpr eng::Color kDotOn{0.3f, 0.85f, 0.35f, 1};
    static constexpr eng::Color kDotOff = eng::Color::White();

    // Set by the scene. The component sits on the strip's moving content; `strip` is the drag
    // area that moves it.
    std::vector<eng::Ref<eng::UiImage>> greenDots;
    eng::Ref<eng::UiScrollStrip> strip;

    float scrollEnd = 0;
    float scrollDist = 0;
    eng::Vec2 scrollGoal;
    float scrollTime = 0;
    float itemWidth = 270;
    float gameNum = 3;

    // Bound to the strip's end of drag.
    void DragEnd();
    void dotsColour(int dotNum);
    // The finger owns the strip: a snap still running when a new drag begins is stopped.
    void Update() override;

private:
    float SnapTarget(float x) const;
    void ShowItemsOnTheStrip();
};
