/*
 * Brings a strip of pages to rest on the nearest one when a drag ends, lights that page's dot, and
 * keeps active only the items that reach into the visible strip. Pages lie at 0, -itemWidth, -2 *
 * itemWidth and so on.
 */
#include "frontend/ScrollSnap.h"

#include <cassert>
#include <cmath>

#include "engine/Engine.h"

// Needs scrollDist set from the same x. With itemWidth 100, x -230 leaves -30 and goes back to
// -200, while -270 leaves -70 and goes on to -300.
float ScrollSnap::SnapTarget(float x) const {
    const float half = itemWidth * 0.5f;
    if (scrollDist > 0) return scrollDist <= half ? x - scrollDist : x + (itemWidth - scrollDist);
    return scrollDist >= -half ? x - scrollDist : x - (scrollDist + itemWidth);
}

void ScrollSnap::DragEnd() {
    const eng::Vec3 at = gameObject().localPosition;
    scrollEnd = at.x;
    scrollDist = std::fmod(at.x, itemWidth);
    // Stays under half a second, as the remainder is smaller than itemWidth: 30 of 100 takes 0.15.
    scrollTime = std::abs(scrollDist) / (itemWidth * 2);
    // Let go exactly on a page, the strip already rests there.
    scrollGoal = {scrollDist == 0 ? at.x : SnapTarget(at.x), at.y};

    // Page numbers run from 0 to gameNum. The goal is held to that range before it becomes a dot's
    // index.
    const float lastPage = -(itemWidth * gameNum);
    if (scrollEnd >= 0) {
        scrollGoal = {0, at.y};
    } else if (scrollEnd <= lastPage) {
        scrollGoal = {lastPage, at.y};
    }
    dotsColour(static_cast<int>(scrollGoal.x / -itemWidth));
    if (scrollTime > 0)
        engine().tweens.Move(gameObject(), {scrollGoal.x, scrollGoal.y, 0}, scrollTime, eng::Ease::EaseOutCubic,
                             eng::Space::Local);
}

void ScrollSnap::dotsColour(int dotNum) {
    assert(dotNum >= 0 && static_cast<size_t>(dotNum) < greenDots.size() && "no dot for this page");
    for (const auto& dot : greenDots)
        if (eng::UiImage* image = dot.get()) image->color = kDotOff;
    // Where asserts are compiled out, a page without a dot leaves them all off.
    if (dotNum < 0 || static_cast<size_t>(dotNum) >= greenDots.size()) return;
    if (eng::UiImage* image = greenDots[static_cast<size_t>(dotNum)].get()) image->color = kDotOn;
}

void ScrollSnap::Update() {
    const eng::UiScrollStrip* area = strip.get();
    // Otherwise the snap would go on pulling the strip against the drag.
    if (area && area->IsDragging() && engine().tweens.IsMoving(gameObject())) engine().tweens.Stop(gameObject());
    ShowItemsOnTheStrip();
}

void ScrollSnap::ShowItemsOnTheStrip() {
    const eng::UiScrollStrip* area = strip.get();
    if (!area) return;
    const float reach = area->size.x * 0.5f;
    for (eng::GameObject* item : gameObject().Children()) {
        const auto* box = item->GetComponent<eng::UiElement>();
        if (!box) continue;
        // Distance from the strip's middle to the item's nearer edge. On a strip 800 wide, an item
        // 300 wide centred at 500 gives 350 and shows; at 600 it gives 450 and is hidden.
        const float offStrip = std::abs(gameObject().localPosition.x + item->localPosition.x) - box->size.x * 0.5f;
        if (item->ActiveSelf() != (offStrip < reach)) item->SetActive(offStrip < reach);
    }
}
