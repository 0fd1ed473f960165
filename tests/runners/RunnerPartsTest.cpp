// The one move at a time every runner keeps: a move asked for while another runs is dropped
// before it is built, so it aims at nothing; once the running move ends, the next one starts.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "runners/RunnerParts.h"
#include "tests/support/HeadlessRun.h"

namespace {

class Mover : public eng::Component {
public:
    MoveGuard moves;
    int built = 0;  // moves whose target was worked out

    void Ask() { moves.Begin(*this, &Mover::Walk); }

private:
    eng::Routine Walk() {
        ++built;
        return Stride();
    }
    eng::Routine Stride() {
        co_await eng::WaitSeconds{0.5};
        moves.End();
    }
};

class MoveGuardTest : public testing::Test, public testsupport::HeadlessRun {
protected:
    Mover& mover = engine.CreateObject("runner").AddComponent<Mover>();
};

TEST_F(MoveGuardTest, AMoveAskedForWhileAnotherRunsIsNeverBuilt) {
    mover.Ask();
    mover.Ask();
    Frames(3);
    mover.Ask();
    EXPECT_EQ(mover.built, 1);
    EXPECT_TRUE(mover.moves.IsBusy());
}

TEST_F(MoveGuardTest, TheNextMoveStartsOnceTheRunningOneHasEnded) {
    mover.Ask();
    Seconds(0.6);
    EXPECT_FALSE(mover.moves.IsBusy());
    mover.Ask();
    EXPECT_EQ(mover.built, 2);
    EXPECT_TRUE(mover.moves.IsBusy());
}

}  // namespace
