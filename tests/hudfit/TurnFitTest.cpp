// A screen turned at any moment re-fits by the next frame. Each moment is reached on the screen
// turned the other way, then the screen turns to the shape under test: at phone, tall phone,
// tablet and landscape shapes, in play, at the kick-off prompt, at a conversion, on the pause card,
// on the half-time and full-time cards, in the tutorial and on every menu screen, no text or button shows only in
// part or off the screen, the cards and the tutorial's lesson text keep clear of the edges, and
// the camera shows the pitch's width and at least a phone's depth of it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/Bot.h"
#include "engine/UiCanvas.h"
#include "match/BreakScreens.h"
#include "match/GameManager.h"
#include "match/PauseOverlay.h"
#include "records/PitchGeometry.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "tests/hudfit/TextFit.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"
#include "tests/support/HeadlessRun.h"
#include "tests/text/ShippedFont.h"
#include "tutorial/TutPlayer.h"

namespace {

using namespace textfit;

constexpr Shape kTurnShapes[] = {{540, 960}, {720, 1600}, {768, 1024}, {1280, 720}, {1920, 1080}};
// The share of the screen's height a card keeps clear of the top and bottom edges at the least.
constexpr float kCardMargin = 0.02f;

Shape Turned(Shape shape) { return {shape.height, shape.width}; }

std::string Named(const std::string& what, const eng::Rect& rect) { return Describe({rect, what}); }

// The first text or button of the frame that lies outside the window, among those that meet
// `shown` (the whole plane when there is none: everything drawn must be on the screen).
std::string FirstOffScreen(const eng::DrawList& list, Shape shape, std::optional<eng::Rect> shown) {
    TextFit fit(*texttest::ShippedFont());
    const auto counts = [&](const eng::Rect& r) { return !shown || r.Overlaps(*shown); };
    for (const InkBox& box : fit.Measure(list))
        if (counts(box.box) && !Inside(box.box, shape)) return "off the screen: " + Describe(box);
    // A button under no name only blocks taps beneath a pop-up, over all there is.
    for (const eng::ButtonItem& button : list.buttons)
        if (!list.NameOf(button).empty() && counts(button.rect) && !Inside(button.rect, shape))
            return "off the screen: the button " + Named(std::string(list.NameOf(button)), button.rect);
    return "";
}

// The large cards and the lesson text stand clear of the top and bottom edges.
std::string FirstCardOnAnEdge(const eng::DrawList& list, Shape shape) {
    const float margin = kCardMargin * static_cast<float>(shape.height);
    for (const eng::ButtonItem& button : list.buttons) {
        const std::string_view name = list.NameOf(button);
        if (name != BreakScreens::kSecondHalfButton && name != BreakScreens::kFullTimeButton &&
            name != TutPlayer::kTextButton && name != PauseOverlay::kResumeButton)
            continue;
        const eng::Rect& r = button.rect;
        if (r.y < margin || r.y + r.height > static_cast<float>(shape.height) - margin)
            return "on the edge: " + Named(std::string(name), r);
    }
    return "";
}

std::string CameraFault(const eng::Engine& engine, Shape shape) {
    const eng::Camera* camera = engine.MainCamera();
    if (!camera) return "no camera";
    const float aspect = static_cast<float>(shape.width) / static_cast<float>(shape.height);
    const float wanted = tryvaro::pitch::CameraSizeFor(aspect);
    if (std::abs(camera->orthographicSize - wanted) > 1e-3f)
        return "the camera's size is " + std::to_string(camera->orthographicSize) + ", not " + std::to_string(wanted);
    return "";
}

// A moment of the match or the tutorial, reached by the bot or by waiting.
struct Moment {
    const char* name;
    const char* scene;
    bool secondHalf;
    bool withBot;
    bool (*reached)(const eng::Engine&);
};

const GameManager* Controller() { return GameManager::Current(); }

const Moment kMoments[] = {
    {"in play", "level", false, true,
     [](const eng::Engine& e) { return e.time.time > 12 && (Match().isBallInHand || Match().isDefending); }},
    {"the kick-off prompt", "level", true, false,
     [](const eng::Engine&) { return Match().isReadyGUIEnemy && BallRecord().isballReady; }},
    {"a conversion", "level", false, true, [](const eng::Engine&) { return Match().isConversion; }},
    // The bot of this seed takes a break in its first half.
    {"the pause card", "level", false, true, [](const eng::Engine& e) { return e.Held(); }},
    {"the half-time card", "level", false, true,
     [](const eng::Engine&) { return Controller() && Controller()->IsFirstHalfOver(); }},
    {"the full-time card", "level", true, true,
     [](const eng::Engine&) { return Controller() && Controller()->IsSecondHalfOver(); }},
    {"the tutorial's welcome", "tutorial", false, false, [](const eng::Engine&) { return true; }},
    {"a lesson under way", "tutorial", false, true,
     [](const eng::Engine& e) {
         const TutPlayer* t = e.FindObjectOfType<TutPlayer>();
         return t && t->lesson == Lesson::Pass && !t->isCentText;
     }},
};

class TurnFit : public ::testing::TestWithParam<Shape> {};

TEST_P(TurnFit, TheMatchAndTheTutorialFitTheTurnedScreenByTheNextFrame) {
    ASSERT_NE(texttest::ShippedFont(), nullptr);
    const Shape shape = GetParam();
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        tryvaro::ResetRecords();
        eng::Random::Shared().Seed(7);
        const Shape before = Turned(shape);
        testsupport::HeadlessRun run(before.width, before.height);
        tryvaro::RegisterScenes(run.engine);
        tryvaro::StartRun(run.engine, {});
        if (moment.withBot) Bot::Attach(run.engine, 7);
        Match().isHalfTime = moment.secondHalf;
        run.engine.LoadSceneNow(moment.scene);
        ASSERT_TRUE(run.Until([&] { return moment.reached(run.engine); }, 300));
        run.Frames(2);  // the moment is drawn
        run.platform.TurnScreen();
        run.Frame();
        const eng::DrawList& frame = run.engine.Frame();
        EXPECT_EQ(FirstOffScreen(frame, shape, std::nullopt), "");
        EXPECT_EQ(FirstCardOnAnEdge(frame, shape), "");
        EXPECT_EQ(CameraFault(run.engine, shape), "");
    }
}

TEST_P(TurnFit, EveryMenuScreenFitsTheTurnedScreenByTheNextFrame) {
    ASSERT_NE(texttest::ShippedFont(), nullptr);
    const Shape shape = GetParam();
    for (const menu_screens::Visit& visit : menu_screens::kEveryScreen) {
        SCOPED_TRACE(visit.screen);
        eng::Random::Shared().Seed(7);
        const Shape before = Turned(shape);
        eng::HeadlessPlatform platform(before.width, before.height);
        MenuHarness m(platform);
        visit.reach(m);
        platform.TurnScreen();
        m.Frame();
        // Screens waiting beside the view lie under its margins or off the screen.
        const eng::Rect shown = m.engine.FindObjectOfType<eng::UiCanvas>()->Band();
        EXPECT_EQ(FirstOffScreen(m.engine.Frame(), shape, shown), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TurnFit, ::testing::ValuesIn(kTurnShapes), ShapeName<::testing::TestParamInfo<Shape>>);

}  // namespace
