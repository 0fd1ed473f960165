// The trail behind a fast object: marks behind it while it flies, none while it goes at a
// runner's pace or stands, and none left where a hidden object stood.
#include "effects/MotionTrail.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/ShapeRenderer.h"
#include "tests/support/HeadlessRun.h"

namespace {

class MotionTrailTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    MotionTrailTest() : ball(engine.CreateObject("Ball")) {
        trail = &ball.AddComponent<MotionTrail>();
        trail->look = {.kind = eng::ShapeKind::Ellipse, .size = {0.6f, 0.4f}, .color = {1, 1, 1, 0.6f}};
        Frame();
    }
    // Moves the ball at `speed` world units a second along x for `frames` frames.
    void Move(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            ball.localPosition.x += speed * kFrame;
            Frame();
        }
    }
    // The trail's marks that show, and how far behind the ball the farthest lies.
    int MarksShown() const {
        int shown = 0;
        for (const eng::ShapePart& mark : Marks()) shown += mark.color.a > 0;
        return shown;
    }
    float Reach() const {
        float reach = 0;
        for (const eng::ShapePart& mark : Marks())
            if (mark.color.a > 0) reach = std::max(reach, ball.Position().x - mark.offset.x);
        return reach;
    }
    const std::vector<eng::ShapePart>& Marks() const {
        return engine.Find("MotionTrail")->GetComponent<eng::ShapeRenderer>()->parts;
    }

    eng::GameObject& ball;
    MotionTrail* trail = nullptr;
};

TEST_F(MotionTrailTest, AFlyingBallLeavesFadingMarksBehindIt) {
    Move(12, 10);
    EXPECT_EQ(MarksShown(), MotionTrail::kMarks);
    EXPECT_GT(Reach(), 12 * kFrame * (MotionTrail::kMarks - 2));
    // Older marks are smaller and fainter than newer ones.
    const auto& marks = Marks();
    EXPECT_LT(marks.back().size.x, marks.front().size.x);
    EXPECT_LT(marks.back().color.a, marks.front().color.a);
}

TEST_F(MotionTrailTest, NoTrailAtARunnersPaceOrAtRest) {
    for (float speed : {0.f, 5.f}) {
        SCOPED_TRACE(speed);
        Move(speed, 10);
        EXPECT_EQ(MarksShown(), 0);
    }
}

TEST_F(MotionTrailTest, TheTrailFadesOutOnceTheBallIsCaught) {
    Move(12, 10);
    Move(0, MotionTrail::kMarks);
    EXPECT_EQ(MarksShown(), 0);
}

TEST_F(MotionTrailTest, AHiddenBallLeavesNoTrailWhereItWas) {
    Move(12, 10);
    ball.SetActive(false);
    Frame();
    EXPECT_EQ(MarksShown(), 0);
}

}  // namespace
