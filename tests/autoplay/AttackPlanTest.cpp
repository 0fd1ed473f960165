/*
 * Runs a table of match situations through AttackPlan::Choose and compares the move with the one
 * expected. Line builds a plain starting position, with x running across the field and y towards
 * the try line; cases adjust a few fields of it, often one at a time, so that a changed answer
 * points to one rule. Choose gets the situation, a shared style and the current steering. Two
 * short tests cover Room and a missing carrier.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "autoplay/AttackPlan.h"

namespace {

using Kind = AttackPlan::Move::Kind;
using eng::Vec2;

// The user's line with the carrier (slot 2) in the middle and its team mates spread behind it.
AttackPlan::Situation Line(Vec2 carrier, std::vector<Vec2> opponents) {
    AttackPlan::Situation s;
    // Slots run from left to right. The mates stand 0.5 or 1 behind the carrier, so by default
    // each of them may legally take a pass.
    s.mates = {{carrier.x - 5.5f, carrier.y - 1}, {carrier.x - 2.75f, carrier.y - 0.5f}, carrier,
               {carrier.x + 2.75f, carrier.y - 0.5f}, {carrier.x + 5.5f, carrier.y - 1}};
    s.carrier = 2;
    // The ball is a little ahead of the carrier, and the forward-pass cases are built round its y:
    // a mate at 0.5 is ahead of a ball at 0.22.
    s.ball = carrier + Vec2{0.22f, 0.22f};
    s.opponents = std::move(opponents);
    s.safeContacts = 6;
    return s;
}

const AttackPlan::Style kStyle{.passReach = 3, .clearReach = 2.5f};

// Steering is the direction already held when Choose is called. An empty steer leaves the
// direction unchecked; -1 is left, 1 is right.
struct Case {
    std::string name;
    AttackPlan::Situation situation;
    int steering;
    Kind kind;
    std::optional<int> steer;  // for runs, where it matters
    int mate = -1;             // for passes
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    cases.push_back({"open field runs straight", Line({0, 0}, {{6, 9}, {-6, 9}}), 0, Kind::Run, 0});
    cases.push_back({"defender ahead to the left: steer right", Line({0, 0}, {{-0.6f, 4.5f}}), 0, Kind::Run, 1});
    cases.push_back({"defender ahead to the right: steer left", Line({0, 0}, {{0.6f, 4.5f}}), 0, Kind::Run, -1});
    cases.push_back({"a beaten defender is no threat", Line({0, 0}, {{0.3f, -2}}), 0, Kind::Run, 0});
    cases.push_back({"near the touchline it steers infield", Line({7.6f, 0}, {{8.0f, 4.5f}}), 0, Kind::Run, -1});
    // Already steering right, it keeps at it while going left is only a little better.
    cases.push_back({"a held way is kept", Line({0, 0}, {{0.3f, 9}}), 1, Kind::Run, 1});
    // The nearest defender is about 2.06 away, inside passReach. Mate 4 has 5.83 of room, against
    // 3.77, 2.80 and 3.36 for mates 0, 1 and 3.
    cases.push_back({"closing defender: pass to the mate with most room", Line({0, 0}, {{0.5f, 2}, {-3.5f, 2.2f}}), 0,
                     Kind::Pass, std::nullopt, 4});
    {
        auto s = Line({0, 0}, {{0, 1}});
        s.held = true;
        // Mates 0 and 4 are equally free, 5.85 from the one defender, so this case also fixes that
        // a tie goes to the lower slot.
        cases.push_back({"held: pass at once", s, 0, Kind::Pass, std::nullopt, 0});
    }
    {
        // The left side is marked; only the right could take a pass.
        auto s = Line({0, 0}, {{0.5f, 2}, {-3.5f, -0.5f}});
        // The second defender stands 0.75 from mate 1 and 2.06 from mate 0, while mate 4 still has
        // 5.83.
        cases.push_back({"left marked: pass right", s, 0, Kind::Pass, std::nullopt, 4});
        s.mates[3].y = 0.5f;      // ahead of the ball: no forward pass
        s.mates[4] = {8.1f, -1};  // too far across
        cases.push_back({"no forward or over-long pass", s, 0, Kind::Run, std::nullopt});
    }
    {
        auto s = Line({0, 0}, {{0.5f, 2}, {-3.5f, 2.2f}});
        // The positions are those of the case that passes to mate 4, so this flag alone turns the
        // pass into a run.
        s.passOpen = false;
        cases.push_back({"no pass while one is under way", s, 0, Kind::Run, std::nullopt});
    }
    // The defender is about 1.58 away, close enough to prompt a pass elsewhere on the field.
    cases.push_back({"near the try line it runs for it", Line({0, 10.5f}, {{-0.5f, 12}}), 0, Kind::Run, 1});
    {
        // The nearest defender is about 2.02 away, inside clearReach, and each mate has a marker
        // within 1, which rules out passing. The three cases then vary only the flag and the
        // tackle count.
        auto s = Line({0, -8}, {{0.3f, -6}, {-2.7f, -7.6f}, {2.6f, -7.6f}, {-5.4f, -8.1f}, {5.6f, -8.1f}});
        s.clearanceOpen = true;
        s.tackleCount = 5;
        cases.push_back({"pinned deep near the tackle limit: kick clear", s, 0, Kind::Clear, std::nullopt});
        s.clearanceOpen = false;
        cases.push_back({"pinned, but the kick is not open", s, 0, Kind::Run, std::nullopt});
        s.clearanceOpen = true;
        s.tackleCount = 1;
        cases.push_back({"pinned early in the possession: keep the ball", s, 0, Kind::Run, std::nullopt});
    }
    {
        // Practice: no opponents, passes to practise, the carrier well clear of its catch.
        auto s = Line({0, 0}, {});
        // Moves mate 3 out from 2.75 to 3.5, so that mate 1 is the nearest without a tie.
        s.mates[3].x = 3.5f;
        s.drillPasses = 2;
        // One above the threshold here and one below it in the just-caught case, to pin the limit
        // from both sides.
        s.runSinceCatch = AttackPlan::kDrillRun + 1;
        cases.push_back({"practice: pass to the nearest mate", s, 0, Kind::Pass, std::nullopt, 1});
        s.mates[1].y = 0.5f;  // ahead of the ball
        cases.push_back({"practice: never a forward pass", s, 0, Kind::Pass, std::nullopt, 3});
        // Copies taken from here on keep mate 1 ahead of the ball, and each changes a single
        // condition of the case that passes to mate 3.
        auto justCaught = s;
        justCaught.runSinceCatch = AttackPlan::kDrillRun - 1;
        cases.push_back({"practice: just caught, run on", justCaught, 0, Kind::Run, std::nullopt});
        auto done = s;
        done.drillPasses = 0;
        cases.push_back({"practice: passes done, run on", done, 0, Kind::Run, std::nullopt});
        auto underWay = s;
        underWay.passOpen = false;
        cases.push_back({"practice: no pass while one is under way", underWay, 0, Kind::Run, std::nullopt});
        auto nearLine = Line({0, 10.5f}, {});
        nearLine.drillPasses = 2;
        nearLine.runSinceCatch = AttackPlan::kDrillRun + 1;
        cases.push_back({"practice: near the try line it runs for it", nearLine, 0, Kind::Run, std::nullopt});
        auto match = s;
        // One distant opponent is enough to make it a match, even with practice passes left.
        match.opponents = {{6, 9}};
        cases.push_back({"a match: no pass for practice's sake", match, 0, Kind::Run, std::nullopt});
    }
    return cases;
}

TEST(AttackPlan, ChoosesTheMoveASensiblePlayerWould) {
    for (const Case& c : Cases()) {
        const AttackPlan::Move move = AttackPlan::Choose(c.situation, kStyle, c.steering);
        // EXPECT lets the loop go on after a mismatch, and the case name tells which row failed.
        EXPECT_EQ(move.kind, c.kind) << c.name;
        if (c.kind == Kind::Pass) {
            EXPECT_EQ(move.mate, c.mate) << c.name;
        }
        if (c.steer) {
            EXPECT_EQ(move.steer, *c.steer) << c.name;
        }
    }
}

TEST(AttackPlan, RoomIgnoresOpponentsBehind) {
    const auto s = Line({0, 0}, {{0, -3}, {3, 4}});
    // The opponent at distance 3 is behind and does not count; the other is at the root of 3 * 3 +
    // 4 * 4, which is 5.
    EXPECT_FLOAT_EQ(AttackPlan::Room(s, {0, 0}), 5);
}

TEST(AttackPlan, WithoutACarrierItJustRuns) {
    auto s = Line({0, 0}, {{0, 1}});
    // With -1 there is no slot to look up in mates, so Choose has to settle on a run before it
    // uses the index, even with a defender close by.
    s.carrier = -1;
    EXPECT_EQ(AttackPlan::Choose(s, kStyle, 0).kind, Kind::Run);
}

}  // namespace
