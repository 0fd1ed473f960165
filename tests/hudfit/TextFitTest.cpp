// Over every frame of a seeded match, and of the tutorial, played by the bot, at phone, tablet and
// landscape shapes: no two texts drawn in the same frame overlap, and every text lies inside the
// screen. Text is
// measured by laying it out with the shipped font exactly as the window draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/Bot.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/TextLayout.h"
#include "scenes/Scenes.h"

namespace {

struct Shape {
    int width, height;
};

struct InkBox {
    eng::Rect box;
    std::string text;
};

// A half's worth of frames beyond the longest match.
constexpr int kMatchFrameCap = 60 * 600;
constexpr float kTolerance = 1;  // pixels: glyphs that merely touch do not overlap

class TextFit {
public:
    explicit TextFit(plat::Font& font) : layout_(font) {}

    // The ink of every text item the frame shows: the union of its glyphs as the window places
    // them. Texts under an opaque card over the whole screen (an interstitial) do not show.
    std::vector<InkBox> Measure(const eng::DrawList& list) {
        std::vector<InkBox> boxes;
        for (const eng::ScreenItem& item : list.screen) {
            if (item.kind == eng::ScreenItem::Kind::Shape) {
                if (CoversScreen(item.shape, list.screenSize)) boxes.clear();
                continue;
            }
            const eng::TextCmd& t = item.text;
            plat::TextStyle style;
            style.pixelSize = t.fontSize;
            style.anchor = static_cast<plat::TextAnchor>(t.alignment);
            style.wordWrap = t.wordWrap;
            layout_.Layout(list.TextOf(t), style, t.rect, quads_);
            if (quads_.empty()) continue;
            eng::Rect ink = quads_.front().dest;
            for (const plat::GlyphQuad& q : quads_) ink = Union(ink, q.dest);
            boxes.push_back({ink, std::string(list.TextOf(t))});
        }
        return boxes;
    }

private:
    static bool CoversScreen(const eng::ShapeCmd& shape, eng::Vec2 screen) {
        return shape.color.a >= 0.99f && shape.thickness == 0 && shape.kind == eng::ShapeKind::RoundedRect &&
               shape.center.x - shape.size.x * 0.5f <= 0 && shape.center.y - shape.size.y * 0.5f <= 0 &&
               shape.center.x + shape.size.x * 0.5f >= screen.x && shape.center.y + shape.size.y * 0.5f >= screen.y;
    }
    static eng::Rect Union(const eng::Rect& a, const eng::Rect& b) {
        const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
        const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
        return {left, top, right - left, bottom - top};
    }
    plat::TextLayout layout_;
    std::vector<plat::GlyphQuad> quads_;
};

bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    return a.x + kTolerance < b.x + b.width && b.x + kTolerance < a.x + a.width && a.y + kTolerance < b.y + b.height &&
           b.y + kTolerance < a.y + a.height;
}

bool Inside(const eng::Rect& r, Shape s) {
    return r.x >= -kTolerance && r.y >= -kTolerance && r.x + r.width <= s.width + kTolerance &&
           r.y + r.height <= s.height + kTolerance;
}

std::string Describe(const InkBox& b) {
    std::ostringstream out;
    out << '"' << b.text << "\" at (" << b.box.x << ", " << b.box.y << ", " << b.box.width << " x " << b.box.height << ")";
    return out.str();
}

// What the bot plays: from a scene's start to the moment it is over.
struct Play {
    const char* scene;
    bool (*isOver)(const eng::Engine&);
};
const Play kMatch{"level", [](const eng::Engine&) { return tryvaro::ReachedEvent("fulltime"); }};
const Play kTutorial{"tutorial", tryvaro::TutorialFinished};

// Plays a seeded quick match from kick-off (or the tutorial from its welcome) to a little past its
// end, checking every frame; returns the first fault found, or an empty string.
std::string FirstFault(Shape shape, plat::Font& font, int& framesChecked, const Play& play = kMatch) {
    tryvaro::ResetRecords();
    eng::Log::Clear();
    eng::Random::Shared().Seed(7);
    eng::HeadlessPlatform platform(shape.width, shape.height);
    eng::Engine engine(platform);
    tryvaro::RegisterScenes(engine);
    tryvaro::StartRun(engine, {});
    Bot::Attach(engine, 7);
    engine.LoadSceneNow(play.scene);
    TextFit fit(font);
    int afterFullTime = -1;
    for (int frame = 0; frame < kMatchFrameCap && afterFullTime != 0; ++frame) {
        platform.PumpEvents(engine);
        engine.Step(eng::HeadlessPlatform::kFrameSeconds);
        if (afterFullTime > 0) --afterFullTime;
        if (afterFullTime < 0 && play.isOver(engine)) afterFullTime = 120;
        if (engine.SceneName() != play.scene) continue;  // the next scene is another test's
        const std::vector<InkBox> boxes = fit.Measure(engine.Frame());
        ++framesChecked;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (!Inside(boxes[i].box, shape))
                return "frame " + std::to_string(frame) + ": off screen: " + Describe(boxes[i]);
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (Overlap(boxes[i].box, boxes[j].box))
                    return "frame " + std::to_string(frame) + " (" + engine.SceneName() + "): " + Describe(boxes[i]) +
                           " overlaps " + Describe(boxes[j]);
        }
    }
    return afterFullTime == 0 ? "" : std::string(play.scene) + " did not reach its end";
}

class HudTextFit : public ::testing::TestWithParam<Shape> {};

TEST_P(HudTextFit, NoTwoTextsOverlapAndEveryTextFitsTheScreen) {
    std::unique_ptr<plat::Font> font = plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
    ASSERT_NE(font, nullptr);
    int frames = 0;
    EXPECT_EQ(FirstFault(GetParam(), *font, frames), "");
    EXPECT_GT(frames, 60 * 160);  // two halves' worth of play were looked at
}

TEST_P(HudTextFit, TheTutorialsTextsNeitherOverlapNorLeaveTheScreen) {
    std::unique_ptr<plat::Font> font = plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
    ASSERT_NE(font, nullptr);
    int frames = 0;
    EXPECT_EQ(FirstFault(GetParam(), *font, frames, kTutorial), "");
    EXPECT_GT(frames, 60 * 30);  // five lessons with a failure each were looked at
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudTextFit,
                         ::testing::Values(Shape{540, 960}, Shape{1080, 1920}, Shape{768, 1024}, Shape{1280, 720},
                                           Shape{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
