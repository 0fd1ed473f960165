// The screens of the breaks draw every frame without touching the heap once warmed up.
#include <gtest/gtest.h>

#include "records/Records.h"
#include "tests/flow/FlowFixture.h"
#include "tests/support/AllocationCounter.h"

namespace {

using flowtest::FlowTest;

class FlowAllocationTest : public FlowTest {
protected:
    FlowAllocationTest() {
        WithMenu();
        StartRun();
        Frame();
        Seconds(1.1);  // the first ad has loaded and said so
    }
    long AllocationsOver(int frames) {
        Frames(30);  // the frame's lists reach their working size
        const long before = testsupport::AllocationCount();
        Frames(frames);
        return testsupport::AllocationCount() - before;
    }
};

TEST_F(FlowAllocationTest, TheHalfTimeAndFullTimeScreens) {
    Load("level");
    EndHalf();
    EXPECT_EQ(AllocationsOver(120), 0) << "half time";
    Competition().is6Nat = true;
    Teams::SelectTeam(1);
    int opponent = 0;
    Competitions::SetUpSixNations(1, opponent);
    FullTimeWith(17, 3);
    EXPECT_EQ(AllocationsOver(120), 0) << "full time";
}

TEST_F(FlowAllocationTest, TheAdBreakAndItsHouseCard) {
    Load("loading");
    EXPECT_EQ(AllocationsOver(120), 0) << "loading text";
    Seconds(1.5);
    ASSERT_TRUE(Ads().IsShowingAd());
    EXPECT_EQ(AllocationsOver(120), 0) << "house card";
}

}  // namespace
