/*
 * Feeds mouse, finger and key input to the mapper in window coordinates and checks the touch
 * events it queues for the engine. Each call appends to one list with y flipped to a bottom-left
 * origin; reading and clearing that list stands for the end of a frame. Mouse, fingers and keys
 * draw on the same small ids, and a released id rests for a while, so where the tests clear the
 * list decides which id comes next. The last two tests go further, one passing events into the
 * engine's input and one looking for drawn controls at the Back key's spot.
 */
#include "platform/sdl/PointerMapper.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <vector>

#include "engine/Input.h"

namespace {

using eng::PointerAction;
using eng::PointerEvent;
using eng::Vec2;
using plat::PointerKey;
using plat::PointerMapper;

// With a height of 800 a window y of 30 becomes 770 in the engine.
constexpr Vec2 kMapperScreen{400, 800};

struct Expected {
    int id;
    PointerAction action;
    Vec2 position;  // engine coordinates: origin bottom left
};

class PointerMapperTest : public testing::Test {
protected:
    // The size must be known before the first event, as both the y flip and the key spots are
    // worked out from it.
    void SetUp() override { mapper.SetScreen(kMapperScreen); }

    // The events since the last call.
    std::vector<PointerEvent> Take() {
        // Copied before the clear, so the result outlives the mapper's list. The clear also moves
        // resting ids on by a frame, which makes the number of calls to this method matter.
        std::vector<PointerEvent> events = mapper.Events();
        mapper.ClearEvents();
        return events;
    }
    void ExpectEvents(const std::vector<Expected>& expected) {
        const std::vector<PointerEvent> events = Take();
        // Ends the check on a mismatch, so the loop cannot index past the expected list.
        ASSERT_EQ(events.size(), expected.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].id, expected[i].id) << i;
            EXPECT_EQ(events[i].action, expected[i].action) << i;
            EXPECT_EQ(events[i].position, expected[i].position) << i;
        }
    }

    PointerMapper mapper;
};

TEST_F(PointerMapperTest, MouseIsPointerZeroWithTheOriginAtTheBottomLeft) {
    mapper.LeftButton(true, {10, 30});
    mapper.MouseMove({20, 700});
    // A release somewhere new is reported as a move to that place and then the lift, so the touch
    // ends where the pointer really was.
    mapper.LeftButton(false, {25, 800});
    ExpectEvents({{0, PointerAction::Down, {10, 770}},
                  {0, PointerAction::Move, {20, 100}},
                  {0, PointerAction::Move, {25, 0}},
                  {0, PointerAction::Up, {25, 0}}});
}

TEST_F(PointerMapperTest, MovesWithoutAButtonAreNoTouch) {
    mapper.MouseMove({50, 50});
    // The right button adds a finger to a left press; without one it gives no events.
    mapper.RightButton(true, {50, 50});
    mapper.RightButton(false, {50, 50});
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerMapperTest, RightButtonAddsASecondFingerThatFollowsTheMouse) {
    mapper.LeftButton(true, {100, 100});
    mapper.RightButton(true, {100, 100});
    mapper.MouseMove({110, 100});
    mapper.RightButton(false, {110, 100});
    ExpectEvents({{0, PointerAction::Down, {100, 700}},
                  {1, PointerAction::Down, {100, 700}},
                  {0, PointerAction::Move, {110, 700}},
                  {1, PointerAction::Move, {110, 700}},
                  {1, PointerAction::Up, {110, 700}}});
    mapper.RightButton(true, {110, 100});  // id 1 still rests: it went down and up in one frame
    // Letting go of the left button lifts the extra finger too, and before the mouse's own,
    // although the right button is still held.
    mapper.LeftButton(false, {110, 100});
    ExpectEvents({{2, PointerAction::Down, {110, 700}},
                  {2, PointerAction::Up, {110, 700}},
                  {0, PointerAction::Up, {110, 700}}});
    EXPECT_EQ(mapper.DownCount(), 0);
}

TEST_F(PointerMapperTest, FingersTakeTheLowestFreeIdsAndSilenceTheMouse) {
    mapper.FingerDown(9001, {10, 10});
    mapper.FingerDown(9002, {20, 20});
    mapper.LeftButton(true, {30, 30});  // the touch screen's copy of a touch
    mapper.FingerMove(4242, {0, 0});    // never went down
    ExpectEvents({{0, PointerAction::Down, {10, 790}}, {1, PointerAction::Down, {20, 780}}});
    // The finger lifts at a new x, so a move comes first. Id 0 then rests for the remainder of
    // this frame and is free again once the events are taken, which is why the next finger gets 0
    // while id 1 is still held.
    mapper.FingerUp(9001, {12, 10});
    mapper.FingerMove(9002, {22, 20});
    ExpectEvents({{0, PointerAction::Move, {12, 790}},
                  {0, PointerAction::Up, {12, 790}},
                  {1, PointerAction::Move, {22, 780}}});
    mapper.FingerDown(9003, {40, 40});
    ExpectEvents({{0, PointerAction::Down, {40, 760}}});
}

// The engine cannot end a touch and begin one with the same id in one frame, and it ends a
// touch pressed and released within one frame a frame late.
TEST_F(PointerMapperTest, ReleasedIdsRestUntilTheEngineHasSeenTheRelease) {
    // Finger 1 takes id 0. In the next frame it lifts as finger 2 lands, so finger 2 must take id
    // 1.
    mapper.FingerDown(1, {0, 0});
    Take();
    mapper.FingerUp(1, {0, 0});
    mapper.FingerDown(2, {0, 0});
    EXPECT_EQ(mapper.Events().back().id, 1) << "released in this frame";
    Take();
    mapper.FingerUp(2, {0, 0});
    Take();
    // Ids 0 and 1 were both released in earlier frames, so the lowest is used. Lifting in the same
    // frame makes this a one-frame tap, whose id rests one frame longer: finger 4 gets 1, and
    // finger 5 gets 0 a frame later.
    mapper.FingerDown(3, {0, 0});
    EXPECT_EQ(mapper.Events().back().id, 0) << "free a frame after its release";
    mapper.FingerUp(3, {0, 0});
    Take();
    mapper.FingerDown(4, {0, 0});
    EXPECT_EQ(mapper.Events().back().id, 1) << "a one-frame tap ends a frame late";
    Take();
    mapper.FingerDown(5, {0, 0});
    EXPECT_EQ(mapper.Events().back().id, 0);
}

struct KeyCase {
    PointerKey key;
    std::vector<Vec2> engineSpots;  // origin bottom left
};

// GoogleTest finds this overload by argument type and uses it to show the parameter in its
// messages; its fallback for a type it cannot print is a dump of bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << "key " << int(c.key); }

// The fixture already derives from testing::Test, so the parameter comes from the bare interface;
// TestWithParam would bring in a second Test base.
class PointerKeys : public PointerMapperTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(PointerKeys, HoldFingersAtTheirSpotsUntilReleased) {
    const KeyCase& c = GetParam();
    mapper.Key(c.key, true);
    // A repeated press while the key is held must add no event, or the count below would be too
    // high.
    mapper.Key(c.key, true);  // auto-repeat
    const std::vector<PointerEvent> downs = Take();
    ASSERT_EQ(downs.size(), c.engineSpots.size());
    // A set drops duplicates, so equal sizes mean that the fingers of one key have different ids.
    std::set<int> ids;
    for (size_t i = 0; i < downs.size(); ++i) {
        EXPECT_EQ(downs[i].action, PointerAction::Down);
        EXPECT_EQ(downs[i].position, c.engineSpots[i]);
        ids.insert(downs[i].id);
    }
    EXPECT_EQ(ids.size(), downs.size());
    mapper.Key(c.key, false);
    const std::vector<PointerEvent> ups = Take();
    ASSERT_EQ(ups.size(), downs.size());
    for (size_t i = 0; i < ups.size(); ++i) {
        EXPECT_EQ(ups[i].action, PointerAction::Up);
        // Lifts come in the order of the presses, each with the id its finger went down with.
        EXPECT_EQ(ups[i].id, downs[i].id);
    }
}

// Back lies at y = 800 - 113.33, about 686.67 from the bottom.
INSTANTIATE_TEST_SUITE_P(Keys, PointerKeys,
                         testing::Values(KeyCase{PointerKey::HoldLeft, {{50, 100}}},
                                         KeyCase{PointerKey::HoldRight, {{350, 100}}},
                                         KeyCase{PointerKey::TapCentre, {{200, 400}}},
                                         KeyCase{PointerKey::TwoFingers, {{100, 400}, {300, 400}}},
                                         KeyCase{PointerKey::Back, {{90, 800 - 800 * 0.85f / 6}}}));

TEST_F(PointerMapperTest, KeysAndMouseShareIds) {
    mapper.Key(PointerKey::HoldLeft, true);
    mapper.LeftButton(true, {200, 200});
    ExpectEvents({{0, PointerAction::Down, {50, 100}}, {1, PointerAction::Down, {200, 600}}});
}

TEST_F(PointerMapperTest, CancelAllLiftsEverythingThatIsDown) {
    mapper.Key(PointerKey::HoldRight, true);
    mapper.FingerDown(7, {5, 5});
    Take();
    // What is down ends as Cancel instead of Up, at its last position. The mapper forgets the held
    // key as well, so its late release finds nothing to lift.
    mapper.CancelAll();
    ExpectEvents({{0, PointerAction::Cancel, {350, 100}}, {1, PointerAction::Cancel, {5, 795}}});
    mapper.Key(PointerKey::HoldRight, false);  // the release after focus comes back
    EXPECT_TRUE(Take().empty());
}

// Pressed and released within one frame, a key still reaches the game as a whole tap.
TEST_F(PointerMapperTest, AQuickKeyPressIsATapTheGameSees) {
    eng::Input input;
    mapper.Key(PointerKey::TapCentre, true);
    mapper.Key(PointerKey::TapCentre, false);
    // Both events reach the engine before one frame begins; it spreads them over two, showing
    // Began first and Ended in the next, with the touch still counted in both.
    for (const PointerEvent& event : Take()) input.Push(event);
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, eng::TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, Vec2(200, 400));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, eng::TouchPhase::Ended);
}

TEST_F(PointerMapperTest, BackSpotCountsOnlyVisibleControlsThere) {
    // Asked of the mapper instead of written out, so the shapes below stay on the spot if it
    // moves.
    const Vec2 spot = mapper.KeySpots(PointerKey::Back).front();
    eng::DrawList frame;
    frame.screenSize = kMapperScreen;
    EXPECT_FALSE(mapper.BackSpotInUse(frame));

    eng::ShapeCmd fade;
    fade.kind = eng::ShapeKind::RoundedRect;
    fade.center = kMapperScreen * 0.5f;
    fade.size = kMapperScreen;
    frame.AddScreenShape(0, fade);
    EXPECT_FALSE(mapper.BackSpotInUse(frame)) << "a full-screen veil is no button";

    eng::ShapeCmd button = fade;
    // Copied from the veil, then shrunk to 80 by 40 around the spot, so transparency is what rules
    // it out.
    button.center = spot;
    button.size = {80, 40};
    button.color.a = 0;
    frame.AddScreenShape(0, button);
    EXPECT_FALSE(mapper.BackSpotInUse(frame)) << "an invisible shape is no button";

    eng::TextCmd label;
    // A text rectangle starts at its corner, so half the size is taken off to centre it on the
    // spot.
    label.rect = {spot.x - 40, spot.y - 20, 80, 40};
    frame.AddScreenText(0, label, "BACK TO MENU");
    EXPECT_TRUE(mapper.BackSpotInUse(frame));

    // A new list is needed because the first still holds the label at the spot. Shifted by 200,
    // the 80-wide label no longer covers it.
    eng::DrawList elsewhere;
    label.rect.x += 200;
    elsewhere.AddScreenText(0, label, "BACK TO MENU");
    EXPECT_FALSE(mapper.BackSpotInUse(elsewhere));
}

}  // namespace
