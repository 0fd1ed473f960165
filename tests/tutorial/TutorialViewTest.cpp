// The tutorial's view on screens of every shape: the bot takes the lessons, a failure of each
// kind on the way, and the view keeps the runner where the learner can watch it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "autoplay/Bot.h"
#include "tests/tutorial/TutorialFixture.h"

namespace tuttest {
namespace {

struct Shape {
    const char* name;
    int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

class TutorialViewTest : public TutorialTest, public testing::WithParamInterface<Shape> {
protected:
    TutorialViewTest() : TutorialTest(GetParam().width, GetParam().height) {}
};

constexpr float kRunnerReach = 0.7f;  // world units: the runner's body and its circle

// While a lesson is under way, the runner is wholly on the screen and below its top third, where
// SKIP sits: the play is watched in the open middle of the screen, not beside the button.
TEST_P(TutorialViewTest, TheViewFollowsTheRunnerThroughEveryLesson) {
    Bot::Attach(engine, 4);
    const float width = static_cast<float>(GetParam().width), height = static_cast<float>(GetParam().height);
    int watched = 0;
    for (int frame = 0; frame < testsupport::FramesIn(300) && engine.SceneName() == "tutorial"; ++frame) {
        Frame();
        const TutPlayer* t = engine.FindObjectOfType<TutPlayer>();
        if (!t || t->isCentText || t->isTimer || t->lesson == Lesson::Finished) continue;
        const eng::Vec2 at = PixelAt(t->gameObject().Position().xy());  // from the bottom left
        const float reach = kRunnerReach * engine.MainCamera()->PixelsPerUnit();
        SCOPED_TRACE("lesson " + std::to_string(static_cast<int>(t->lesson)) + ", frame " + std::to_string(frame));
        ASSERT_GE(at.x - reach, 0);
        ASSERT_LE(at.x + reach, width);
        ASSERT_GE(at.y - reach, 0);
        ASSERT_LE(at.y, height * 2 / 3);
        ++watched;
    }
    EXPECT_EQ(TutPlayer::tutorialTally.lessonsPassed, 5);
    EXPECT_GT(watched, testsupport::FramesIn(20));
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialViewTest,
                         testing::Values(Shape{"Phone", 540, 960}, Shape{"TallPhone", 720, 1600},
                                         Shape{"Tablet", 768, 1024}, Shape{"Landscape", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tuttest
