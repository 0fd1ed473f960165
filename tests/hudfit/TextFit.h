// Measures the texts of a frame as the window lays them out with the shipped font, and the checks
// the fit tests make of them: no two overlap, every one lies inside the screen.
#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/TextLayout.h"

namespace textfit {

struct Shape {
    int width, height;
};

// Phones, a tablet and two landscape windows.
inline constexpr Shape kEveryShape[] = {{540, 960}, {1080, 1920}, {768, 1024}, {1280, 720}, {1920, 1080}};

// The test name of a shape, "540x960".
template <typename Info>
std::string ShapeName(const Info& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

struct InkBox {
    eng::Rect box;
    std::string text;
    size_t order = 0;  // its place in the frame's drawing order
};

constexpr float kTolerance = 1;  // pixels: glyphs that merely touch do not overlap

class TextFit {
public:
    // A shape over the whole of `view` (the whole screen when empty) at least `coverAlpha` opaque
    // hides the texts beneath it.
    explicit TextFit(plat::Font& font, float coverAlpha = 0.99f, eng::Rect view = {})
        : layout_(font), coverAlpha_(coverAlpha), view_(view) {}

    // The ink of every text item the frame shows: the union of its glyphs as the window places
    // them. Texts under a card over the whole screen (an interstitial) do not show.
    std::vector<InkBox> Measure(const eng::DrawList& list) {
        std::vector<InkBox> boxes;
        cards_.clear();
        for (size_t order = 0; order < list.screen.size(); ++order) {
            const eng::ScreenItem& item = list.screen[order];
            if (item.kind == eng::ScreenItem::Kind::Shape) {
                if (Covers(item.shape, view_.width > 0 ? view_ : eng::Rect{0, 0, list.screenSize.x, list.screenSize.y}))
                    boxes.clear();
                else if (IsSolid(item.shape))
                    cards_.push_back({Bounds(item.shape), order});
                continue;
            }
            const eng::TextCmd& t = item.text;
            layout_.Layout(list.TextOf(t), plat::StyleOf(t), t.rect, quads_);
            if (quads_.empty()) continue;
            eng::Rect ink = quads_.front().dest;
            for (const plat::GlyphQuad& q : quads_) ink = Union(ink, q.dest);
            boxes.push_back({ink, std::string(list.TextOf(t)), order});
        }
        return boxes;
    }

    // Whether two texts of the last frame measured overlap where the screen shows them both: a
    // solid card drawn over the lower one and under the upper one hides where they meet (the
    // pause card over the hints of the frame it comes up in).
    bool OverlapInSight(const InkBox& a, const InkBox& b) const;

private:
    struct Card {
        eng::Rect rect;
        size_t order;
    };
    bool IsSolid(const eng::ShapeCmd& shape) const {
        return shape.color.a >= coverAlpha_ && shape.thickness == 0 && shape.kind == eng::ShapeKind::RoundedRect;
    }
    static eng::Rect Bounds(const eng::ShapeCmd& shape) {
        return {shape.center.x - shape.size.x * 0.5f, shape.center.y - shape.size.y * 0.5f, shape.size.x, shape.size.y};
    }
    bool Covers(const eng::ShapeCmd& shape, const eng::Rect& view) const {
        return shape.color.a >= coverAlpha_ && shape.thickness == 0 && shape.kind == eng::ShapeKind::RoundedRect &&
               shape.center.x - shape.size.x * 0.5f <= view.x + kTolerance &&
               shape.center.y - shape.size.y * 0.5f <= view.y + kTolerance &&
               shape.center.x + shape.size.x * 0.5f >= view.x + view.width - kTolerance &&
               shape.center.y + shape.size.y * 0.5f >= view.y + view.height - kTolerance;
    }
    static eng::Rect Union(const eng::Rect& a, const eng::Rect& b) {
        const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
        const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
        return {left, top, right - left, bottom - top};
    }
    plat::TextLayout layout_;
    float coverAlpha_;
    eng::Rect view_;
    std::vector<plat::GlyphQuad> quads_;
    std::vector<Card> cards_;  // the last frame's solid shapes short of the whole view
};

inline bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x + kTolerance < b.x + b.width && b.x + kTolerance < a.x + a.width && a.y + kTolerance < b.y + b.height &&
           b.y + kTolerance < a.y + a.height;
}

inline bool TextFit::OverlapInSight(const InkBox& a, const InkBox& b) const {
    if (!Overlap(a.box, b.box)) return false;
    const size_t lower = std::min(a.order, b.order), upper = std::max(a.order, b.order);
    const float left = std::max(a.box.x, b.box.x), top = std::max(a.box.y, b.box.y);
    const eng::Rect meeting{left, top, std::min(a.box.x + a.box.width, b.box.x + b.box.width) - left,
                            std::min(a.box.y + a.box.height, b.box.y + b.box.height) - top};
    return std::none_of(cards_.begin(), cards_.end(), [&](const Card& card) {
        return card.order > lower && card.order < upper && card.rect.Encloses(meeting);
    });
}

inline bool Inside(const eng::Rect& r, const eng::Rect& view) {
    return r.x >= view.x - kTolerance && r.y >= view.y - kTolerance && r.x + r.width <= view.x + view.width + kTolerance &&
           r.y + r.height <= view.y + view.height + kTolerance;
}

inline bool Inside(const eng::Rect& r, Shape s) {
    return Inside(r, eng::Rect{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)});
}

// Whether any of `r` lies within `radius` of `centre`.
inline bool CoversDisc(const eng::Rect& r, eng::Vec2 centre, float radius) {
    const float dx = std::max({r.x - centre.x, centre.x - (r.x + r.width), 0.f});
    const float dy = std::max({r.y - centre.y, centre.y - (r.y + r.height), 0.f});
    return dx * dx + dy * dy < radius * radius;
}

inline std::string Describe(const InkBox& b) {
    std::ostringstream out;
    out << '"' << b.text << "\" at (" << b.box.x << ", " << b.box.y << ", " << b.box.width << " x " << b.box.height << ")";
    return out.str();
}

}  // namespace textfit
