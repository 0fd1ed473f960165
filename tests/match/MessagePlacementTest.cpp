// Where a message over the play stands: clear of what it must not cover, as near its preferred
// place as that allows, and where it stood while that stays clear.
#include <gtest/gtest.h>

#include <vector>

#include "match/MessagePlacement.h"

namespace {

const eng::Rect kRoom{0, 0, 500, 800};
const eng::Vec2 kSize{200, 60};
const eng::Vec2 kMiddle{250, 400};

TEST(MessagePlacement, StandsAtItsPreferredPlaceWhenNothingIsThere) {
    MessageSpot spot;
    const KeepClear nothing;
    const eng::Rect& placed = spot.Place({&kSize, 1}, kMiddle, kRoom, nothing, 0);
    EXPECT_EQ(placed.Center(), kMiddle);
    EXPECT_EQ(placed.width, kSize.x);
    EXPECT_EQ(placed.height, kSize.y);
}

TEST(MessagePlacement, MovesTheLeastWayOffWhatItMustNotCover) {
    struct Case {
        const char* name;
        eng::Vec2 centre;
        float reach;
    };
    for (const Case& c : {Case{"the ball beneath the middle", kMiddle, 20}, Case{"a runner a little above", {250, 380}, 30},
                          Case{"a runner at the left end", {170, 400}, 25}}) {
        SCOPED_TRACE(c.name);
        MessageSpot spot;
        KeepClear play;
        play.Add(c.centre, c.reach, 1);
        const eng::Rect placed = spot.Place({&kSize, 1}, kMiddle, kRoom, play, 0);
        EXPECT_EQ(play.Cost(placed), 0);
        EXPECT_TRUE(kRoom.Encloses(placed));
        // Nearer than a whole message height plus the area's: it stepped just aside.
        EXPECT_LT(eng::Distance(placed.Center(), kMiddle), kSize.y + 2 * c.reach + kSize.y);
    }
}

TEST(MessagePlacement, NeverLiesAcrossTheKickLine) {
    MessageSpot spot;
    KeepClear play;
    play.SetKickLine({250, 600}, {250, 100}, 15, 4);  // straight up the middle of the room
    const eng::Rect placed = spot.Place({&kSize, 1}, kMiddle, kRoom, play, 0);
    EXPECT_EQ(play.Cost(placed), 0);
    EXPECT_TRUE(placed.x >= 265 || placed.x + placed.width <= 235 || placed.y >= 615 || placed.y + placed.height <= 85);
}

TEST(MessagePlacement, TakesTheNextSizeWhereTheFirstFitsNowhere) {
    // A wall of play across the room's middle, leaving a gap only a narrow message fits.
    KeepClear play;
    play.Add(eng::Rect{0, 300, 400, 200}, 1);
    play.Add(eng::Rect{0, 0, 500, 300}, 1);
    play.Add(eng::Rect{0, 500, 500, 300}, 1);
    const std::vector<eng::Vec2> sizes{{300, 60}, {90, 150}};
    MessageSpot spot;
    const eng::Rect placed = spot.Place(sizes, kMiddle, kRoom, play, 0);
    EXPECT_EQ(placed.width, 90);
    EXPECT_EQ(play.Cost(placed), 0);
}

TEST(MessagePlacement, WhereNothingIsClearCoversTheLeast) {
    KeepClear play;
    play.Add(eng::Rect{0, 0, 500, 400}, 4);    // the ball's half
    play.Add(eng::Rect{0, 400, 500, 400}, 1);  // a runner's half
    MessageSpot spot;
    EXPECT_EQ(play.Cost(spot.Place({&kSize, 1}, kMiddle, kRoom, play, 0)), 1);
}

TEST(MessagePlacement, KeepsItsPlaceWhileItStaysClearAndMovesOnlyWhenCovered) {
    MessageSpot spot;
    KeepClear play;
    play.Add(kMiddle, 20, 1);
    const eng::Rect first = spot.Place({&kSize, 1}, kMiddle, kRoom, play, 0);
    // The ball moves away: the message does not wander back to the middle.
    play.Clear();
    play.Add({250, 700}, 20, 1);
    EXPECT_EQ(spot.Place({&kSize, 1}, kMiddle, kRoom, play, 1), first);
    // The ball comes under it: it moves.
    play.Clear();
    play.Add(first.Center(), 20, 1);
    const eng::Rect moved = spot.Place({&kSize, 1}, kMiddle, kRoom, play, 2);
    EXPECT_NE(moved, first);
    EXPECT_EQ(play.Cost(moved), 0);
    // Shown again after a gap, it starts afresh from the preferred place.
    play.Clear();
    EXPECT_EQ(spot.Place({&kSize, 1}, kMiddle, kRoom, play, 10).Center(), kMiddle);
}

}  // namespace
