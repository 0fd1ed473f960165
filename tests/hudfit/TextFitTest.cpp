// Over every frame of a seeded match, and of the tutorial, played by the bot, at phone, tablet and
// landscape shapes: no two texts drawn in the same frame overlap, and every text lies inside the
// screen; in the match no centre message or hint covers the ball or a runner near it. Text is
// measured by laying it out with the shipped font exactly as the window draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay/Bot.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/TextLayout.h"
#include "scenes/Scenes.h"
#include "tests/hudfit/TextFit.h"
#include "tests/support/FrameStepping.h"

namespace {

using namespace textfit;

// A half's worth of frames beyond the longest match.
constexpr int kMatchFrameCap = testsupport::FramesIn(600);

// What the bot plays: from a scene's start to the moment it is over.
struct Play {
    const char* scene;
    bool (*isOver)(const eng::Engine&);
    bool keepsPlayInSight;  // its messages stand clear of the ball and the runners near it
};
const Play kMatch{"level", [](const eng::Engine&) { return tryvaro::ReachedEvent("fulltime"); }, true};
const Play kTutorial{"tutorial", tryvaro::TutorialFinished, false};

// The messages drawn over the play: the centre messages, the kick-off's cue and the hints.
constexpr const char* kMessagesOverPlay[] = {
    "TRY!", "GOAL! +2", "MISSED!", "TAP HERE", "TAP OPPONENT", " ATTACK", "TAP ANOTHER PLAYER", "HOLD EITHER RED",
    "TAP ANYWHERE", "WHEN PLAYER CIRCLE", "SWIPE BETWEEN", "WATCH CORNER FLAGS"};
// How far the ball and a runner reach round their middles on the pitch, in world units.
constexpr float kBallReach = 0.35f;
constexpr float kRunnerReach = 0.5f;

bool IsMessageOverPlay(const std::string& text) {
    return std::any_of(std::begin(kMessagesOverPlay), std::end(kMessagesOverPlay),
                       [&](const char* fragment) { return text.find(fragment) != std::string::npos; });
}

// The ball and the runners near it as the screen shows them: GUI pixels and reach.
struct Mark {
    eng::Vec2 at;
    float reach;
    const char* what;
};
std::vector<Mark> PlayInSight(const eng::Engine& engine) {
    std::vector<Mark> marks;
    const GameManager* match = GameManager::Current();
    const MatchHud* hud = MatchHud::Current();
    const eng::Camera* camera = match ? match->gameObject().GetComponent<eng::Camera>() : nullptr;
    if (!camera || !hud) return marks;
    const eng::Vec2 ball = BallRecord().ballPos;
    const float pixels = camera->PixelsPerUnit();
    marks.push_back({hud->ToGui(ball), kBallReach * pixels, "the ball"});
    for (const char* tag : {"teamPlayer", "teamEnemy"})
        for (const eng::GameObject* runner : engine.FindObjectsWithTag(tag))
            if (runner->ActiveInHierarchy() && eng::Distance(runner->Position().xy(), ball) <= MatchHud::kNearBallUnits)
                marks.push_back({hud->ToGui(runner->Position().xy()), kRunnerReach * pixels, "a runner near the ball"});
    return marks;
}

// The first message over the play that covers the ball or a runner near it.
std::string CoveredPlay(const std::vector<InkBox>& boxes, const std::vector<Mark>& marks) {
    for (const InkBox& box : boxes) {
        if (!IsMessageOverPlay(box.text)) continue;
        for (const Mark& mark : marks)
            if (CoversDisc(box.box, mark.at, mark.reach)) return Describe(box) + " covers " + mark.what;
    }
    return "";
}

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
        testsupport::StepFrame(platform, engine);
        if (afterFullTime > 0) --afterFullTime;
        if (afterFullTime < 0 && play.isOver(engine)) afterFullTime = 120;
        if (engine.SceneName() != play.scene) continue;  // the next scene is another test's
        const std::vector<InkBox> boxes = fit.Measure(engine.Frame());
        ++framesChecked;
        if (play.keepsPlayInSight)
            if (const std::string covered = CoveredPlay(boxes, PlayInSight(engine)); !covered.empty())
                return "frame " + std::to_string(frame) + ": " + covered;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (!Inside(boxes[i].box, shape))
                return "frame " + std::to_string(frame) + ": off screen: " + Describe(boxes[i]);
            for (size_t j = i + 1; j < boxes.size(); ++j)
                if (fit.OverlapInSight(boxes[i], boxes[j]))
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
    EXPECT_GT(frames, testsupport::FramesIn(160));  // two halves' worth of play were looked at
}

TEST_P(HudTextFit, TheTutorialsTextsNeitherOverlapNorLeaveTheScreen) {
    std::unique_ptr<plat::Font> font = plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
    ASSERT_NE(font, nullptr);
    int frames = 0;
    EXPECT_EQ(FirstFault(GetParam(), *font, frames, kTutorial), "");
    EXPECT_GT(frames, testsupport::FramesIn(30));  // five lessons with a failure each were looked at
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudTextFit, ::testing::ValuesIn(kEveryShape), ShapeName<::testing::TestParamInfo<Shape>>);

}  // namespace
