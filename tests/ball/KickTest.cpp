/*
 * Follows the ball through passes, kicks to either side and conversions. A test writes the phase,
 * the receiver and the target into the shared records, sets an input flag where the flight needs
 * one, and steps frames until the ball's code clears the flag or switches the phase. It then reads
 * who holds the ball and which slot is to receive the next pass. The two functions that choose
 * that slot are also called directly, many times over, to collect every slot they return.
 */
#include <array>
#include <set>

#include "records/Records.h"
#include "tests/ball/BallScene.h"

namespace {

// Gathers the distinct results of `count` calls so that a random choice can be compared with the
// exact set of allowed slots. A slot outside the set fails the test, and so does an allowed one
// that does not turn up. The callers seed the shared source first, which keeps the outcome
// repeatable.
std::set<int32_t> Draws(int count, auto draw) {
    std::set<int32_t> seen;
    for (int i = 0; i < count; ++i) seen.insert(draw());
    return seen;
}

struct PassOrderCase {
    int32_t closest;
    std::set<int32_t> receivers;
};

TEST(PassOrder, AfterAPassTheNextReceiverDependsOnTheOpponentNearestTheBall) {
    eng::Random::Shared().Seed(3);
    // The end slots pass inwards (0 to 1, 4 to 3), slots 1 and 3 pass to either neighbour, and the
    // middle slot passes to any of the other four. No row contains its own slot.
    const PassOrderCase cases[] = {
        {0, {1}}, {1, {0, 2}}, {2, {0, 1, 3, 4}}, {3, {2, 4}}, {4, {3}},
    };
    for (const PassOrderCase& c : cases) {
        SCOPED_TRACE(c.closest);
        EXPECT_EQ(Draws(200, [&] { return Ball::PassOrderAfterPass(c.closest); }), c.receivers);
    }
}

struct KickOrderCase {
    int32_t receiver;
    int32_t closest;
    std::set<int32_t> receivers;
};

TEST(PassOrder, AfterTheUsersKickTheEndsGoInsideAndTheRestPassToANeighbour) {
    eng::Random::Shared().Seed(4);
    // A receiver at the end of the line gives one fixed answer whatever the nearest slot is: 4
    // gives 3 and 0 gives 1. The last two rows fit a step counted from the nearest slot, 0 + 1 = 1
    // and 4 - 1 = 3.
    const KickOrderCase cases[] = {
        {4, 4, {3}}, {4, 1, {3}}, {0, 0, {1}}, {0, 3, {1}}, {2, 2, {1, 3}}, {1, 1, {0, 2}}, {3, 3, {2, 4}},
        // The offset follows the nearest runner; at the ends of the line it can only go inwards.
        {2, 0, {1}}, {2, 4, {3}},
    };
    for (const KickOrderCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.receiver << " " << c.closest);
        EXPECT_EQ(Draws(200, [&] { return Ball::PassOrderAfterKick(c.receiver, c.closest); }), c.receivers);
    }
}

using KickTest = BallScene;

TEST_F(KickTest, APassArrivesWithTheReceiverAndNeverPicksTheMiddleRunnerAfterTheMiddle) {
    Phase(MatchPhase::BallInHand);
    user(1).SetPosition({-2, -2, 0});
    user(3).SetPosition({2, -2, 0});
    GiveBallTo(user(1));
    std::set<int32_t> orders;
    // The passes go back and forth between slots 3 and 1 while opponent 2 stays nearest, so each
    // landing draws from 0, 1, 3 and 4. Forty draws are there to let all four appear.
    for (int pass = 0; pass < 40; ++pass) {
        SCOPED_TRACE(pass);
        eng::GameObject& receiver = pass % 2 == 0 ? user(3) : user(1);
        // Opponent 2 marks the receiver's lane, so it is nearest the ball when the pass lands.
        opponent(2).SetPosition({receiver.Position().x, 4, 0});
        // ballPlayer names who is to catch the ball. The thrower is still the ball's parent until
        // the pass lands.
        ballState().ballPlayer = &receiver;
        ballState().passPos = receiver.Position().xy();
        input().isPass = true;
        Frames(1);
        // The flag is true while the pass is in the air and drops when it lands, so the wait below
        // ends at the landing.
        ASSERT_TRUE(ballState().isPassCompleted);
        FramesUntil([] { return !ballState().isPassCompleted; });
        ASSERT_EQ(ballState().closestEnemyOrder, 2);
        EXPECT_EQ(ball().Parent(), &receiver);
        // The ball gets a new parent with every pass, and its world size must not drift as that
        // repeats.
        EXPECT_NEAR(ball().LossyScale().x, 1, 1e-5f);
        orders.insert(ballState().passOrder);
    }
    EXPECT_EQ(orders, (std::set<int32_t>{0, 1, 3, 4}));
}

TEST_F(KickTest, APassGoesToWhoeverIsTheReceiverWhenItLands) {
    Phase(MatchPhase::BallInHand);
    GiveBallTo(user(0));
    ballState().ballPlayer = &user(1);
    ballState().passPos = user(1).Position().xy();
    input().isPass = true;
    Frames(5);
    // The receiver is swapped in mid-flight. The ball has to end with runner 4, so the catcher
    // must be read at the landing and not remembered from the start.
    ballState().ballPlayer = &user(4);
    FramesUntil([] { return !ballState().isPassCompleted; });
    EXPECT_EQ(ball().Parent(), &user(4));
}

TEST_F(KickTest, APassWhoseReceiverHasGoneIsCaughtByNobody) {
    Phase(MatchPhase::BallInHand);
    GiveBallTo(user(0));
    ballState().ballPlayer = &user(1);
    ballState().passPos = {-1, -5};
    input().isPass = true;
    Frames(5);
    // The reference in ballPlayer must read as empty once its runner is destroyed. The flight
    // still ends at (-1, -5), because its target is a stored point and not the runner.
    engine.Destroy(user(1));
    FramesUntil([] { return !ballState().isPassCompleted; });
    EXPECT_FALSE(ballState().ballPlayer);
    EXPECT_EQ(ball().Parent(), &user(0));  // still where the pass left from: nobody caught it
    EXPECT_NEAR(ball().Position().x, -1, 1e-4f);
    EXPECT_NEAR(ball().Position().y, -5, 1e-4f);
}

TEST_F(KickTest, APassFromTheEndsOfTheLineGoesInside) {
    const std::array<std::pair<int, int32_t>, 2> cases{{{4, 3}, {0, 1}}};
    Phase(MatchPhase::Defending);
    GiveBallTo(opponent(2));
    for (const auto& [nearest, expected] : cases) {
        SCOPED_TRACE(nearest);
        ballState().ballPlayer = &opponent(nearest);
        // Aiming at the opponent's own position makes that opponent the nearest one at the
        // landing. Slots 4 and 0 then leave no random choice: the next pass goes to 3 and 1.
        ballState().passPos = opponent(nearest).Position().xy();
        input().isPass = true;
        // Both flags are needed in the condition. Before the first frame isPass is set but
        // isPassCompleted is not, so waiting on the latter alone would return before the pass
        // began.
        FramesUntil([] { return !input().isPass && !ballState().isPassCompleted; });
        ASSERT_EQ(ballState().closestEnemyOrder, nearest);
        EXPECT_EQ(ballState().passOrder, expected);
    }
}

TEST_F(KickTest, TheOpponentsKickLandsWithTheTackleCountClearedInTheFrameThePhaseTurns) {
    Phase(MatchPhase::KickRePos);
    ballState().kickRand = 3;
    // The landing point is a little off the slot's starting spot: (2.75, -4) plus 0.2 each way is
    // (2.95, -3.8). The ball must end there and not on the spot itself.
    ballState().kickReciever = ballState().startPlayerPos.at(3) + eng::Vec2(0.2f, 0.2f);
    match().tackleCount = 4;
    input().isClearance = true;
    input().playerDir = 5;
    input().touchLeft = input().touchRight = true;
    Frames(1);
    EXPECT_TRUE(Fired("kick"));
    EXPECT_EQ(input().playerDir, 0);
    EXPECT_FALSE(input().touchLeft || input().touchRight);
    int frames = 1;
    // The count is checked before every step, so clearing it even one frame ahead of the phase
    // change fails. `frames` starts at 1 for the frame already run above.
    while (match().isKickRePos && frames < 200) {
        ASSERT_EQ(match().tackleCount, 4);
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 120, 1);
    EXPECT_TRUE(match().isBallInHand);
    EXPECT_EQ(match().PhaseFlagCount(), 1);
    EXPECT_EQ(match().tackleCount, 0);
    EXPECT_FALSE(input().isClearance);
    EXPECT_EQ(ballState().ballPlayer.get(), &user(3));
    EXPECT_EQ(ball().Parent(), &user(3));
    EXPECT_NEAR(ball().Position().x, ballState().kickReciever.x, 1e-4f);
    EXPECT_NEAR(ball().Position().y, ballState().kickReciever.y, 1e-4f);
}

// The parameter is a receiving slot just outside the valid range 0 to 4: one below it and one past
// it.
class KickToNoSlot : public BallScene, public ::testing::WithParamInterface<int32_t> {};

TEST_P(KickToNoSlot, AReceiverOutsideTheTeamIsAProgrammingErrorAndNeverRead) {
    Phase(MatchPhase::KickRePos);
    ballState().kickRand = GetParam();
    ballState().kickReciever = {1, -4};
    // In debug builds the statement runs in a child process that must die, which leaves this
    // process's records as they were. With NDEBUG it runs right here, so the checks below see its
    // result.
    EXPECT_DEBUG_DEATH(FramesUntil([] { return !match().isKickRePos; }), "index outside a shared list");
#ifdef NDEBUG
    // Unchecked builds skip the read: the kick lands with no one holding it.
    EXPECT_FALSE(ballState().ballPlayer);
    EXPECT_TRUE(match().isBallInHand);
    EXPECT_EQ(ball().Parent(), nullptr);
#endif
}

INSTANTIATE_TEST_SUITE_P(BothSides, KickToNoSlot, ::testing::Values(-1, 5));

TEST_F(KickTest, AConversionAskedForDuringAFlightWaitsForItToLand) {
    Phase(MatchPhase::KickRePos);
    ballState().kickRand = 2;
    ballState().kickReciever = user(2).Position().xy();
    // Ten frames put the kick in the air before the swipe is given. The swipe must stay pending
    // until the landing and be used up in the frame after it, when the ball leaves its new holder.
    Frames(10);
    input().kickPos1 = {0, 2};
    input().kickPos2 = {0, 4};
    input().isKick = true;
    FramesUntil([] { return match().isBallInHand; });
    EXPECT_TRUE(input().isKick);
    Frames(1);
    EXPECT_FALSE(input().isKick);
    EXPECT_EQ(ball().Parent(), nullptr);
}

TEST_F(KickTest, AKickCutShortByTheSceneUnloadingLeavesTheRecordsAlone) {
    Phase(MatchPhase::KickRePos);
    ballState().kickRand = 1;
    ballState().kickReciever = {-2.55f, -3.8f};
    match().tackleCount = 3;
    input().isClearance = true;
    // Thirty frames leave the kick well short of landing. A landing would have cleared the tackle
    // count and isClearance, so finding 3 and true afterwards shows that it did not happen.
    Frames(30);
    match().isHalfTime = true;
    engine.LoadSceneNow("level");
    // The new controller's kick-off phase stands; the old kick lands nowhere.
    EXPECT_TRUE(match().isKickReStart);
    EXPECT_EQ(match().PhaseFlagCount(), 1);
    EXPECT_EQ(match().tackleCount, 3);
    EXPECT_TRUE(input().isClearance);
    EXPECT_FALSE(ballState().ballPlayer);
}

struct EnemyKickCase {
    int32_t receiver;
    std::set<int32_t> passOrders;
};

class EnemyKick : public BallScene, public ::testing::WithParamInterface<EnemyKickCase> {};

TEST_P(EnemyKick, TheUsersKickLandsWithTheReceiverAndSetsTheFirstPass) {
    const EnemyKickCase c = GetParam();
    std::set<int32_t> seen;
    for (int kick = 0; kick < 12; ++kick) {
        SCOPED_TRACE(kick);
        Phase(MatchPhase::EnemyKickRePos);
        ballState().kickRand = c.receiver;
        // Landing this close to the receiver makes it the opponent nearest the ball, so the
        // expected pass orders are those for a receiver and nearest slot that are the same.
        ballState().kickReciever = opponent(c.receiver).Position().xy() + eng::Vec2(0.2f, -0.2f);
        input().isClearance = true;
        ASSERT_LT(FramesUntil([] { return match().isDefending; }), 200);
        EXPECT_EQ(ballState().ballPlayer.get(), &opponent(c.receiver));
        EXPECT_EQ(ball().Parent(), &opponent(c.receiver));
        EXPECT_FALSE(input().isClearance);
        EXPECT_EQ(ballState().closestEnemyOrder, c.receiver);
        seen.insert(ballState().passOrder);
        // Puts the ball back, free and at the centre, so that each of the twelve kicks starts
        // alike.
        ball().SetParent(nullptr, true);
        ball().SetPosition({0, 0, 0});
    }
    EXPECT_EQ(seen, c.passOrders);
}

INSTANTIATE_TEST_SUITE_P(EveryReceiver, EnemyKick,
                         ::testing::Values(EnemyKickCase{0, {1}}, EnemyKickCase{1, {0, 2}}, EnemyKickCase{2, {1, 3}},
                                           EnemyKickCase{3, {2, 4}}, EnemyKickCase{4, {3}}));

// One conversion and the state it must leave. The next phase follows from who kicked. lastTackle
// is expected false only for a tournament match that is level with isHalfTime set; at 15 to 10, in
// the first half, or with isLions in place of isTourn it is true.
struct ConversionEndCase {
    const char* name;
    bool enemyConversion;
    bool isTourn;
    bool isLions;
    bool isHalfTime;
    int32_t score, scoreEnemy;
    MatchPhase next;
    bool lastTackle;
};

class ConversionEnd : public BallScene, public ::testing::WithParamInterface<ConversionEndCase> {
protected:
    // The kicker stands on the kicking line; the kick goes wide of the posts.
    void KickWide(const ConversionEndCase& c) {
        // Mirrors the kick for the opponents: the kicker stands at y = 6 or -6, and the swipe goes
        // from (0, 8) to (7, 14) or from (0, -8) to (7, -14).
        const float end = c.enemyConversion ? -1.f : 1.f;
        eng::GameObject& kicker = c.enemyConversion ? opponent(2) : user(2);
        Phase(c.enemyConversion ? MatchPhase::EnemyConversion : MatchPhase::Conversion);
        kicker.SetPosition({0, 6 * end, 0});
        ballState().kickPlayer = &kicker;
        Frames(1);
        ballState().isEnemyorPlayerScore = c.enemyConversion;
        input().kickPos1 = {0, 8 * end};
        input().kickPos2 = {7, 14 * end};
        input().isKick = true;
    }
};

TEST_P(ConversionEnd, TheConversionEndsInTheNextKickOffAndMayEndTheHalf) {
    const ConversionEndCase c = GetParam();
    Competition().isTourn = c.isTourn;
    Competition().isLions = c.isLions;
    match().isHalfTime = c.isHalfTime;
    match().score = c.score;
    match().scoreEnemy = c.scoreEnemy;
    // Cleared beforehand, so a true value at the end must have been set during the conversion.
    match().isLastTackle = false;
    KickWide(c);
    Frames(1);
    EXPECT_FALSE(ballState().kickPlayer);
    EXPECT_FALSE(ballState().isballReady);
    EXPECT_EQ(ball().Parent(), nullptr);
    EXPECT_FALSE(ball().FindChild("ball")->ActiveSelf());
    EXPECT_TRUE(ball().FindChild("kickhit")->ActiveSelf());
    EXPECT_TRUE(Fired("conv"));
    const int frames = FramesUntil([] { return !match().isConversion && !match().isEnemyConversion; });
    // One of the 90 frames was already run after the swipe, which leaves 89, give or take one.
    EXPECT_NEAR(frames, 90 - 1, 1);
    EXPECT_EQ(match().isRestart, c.next == MatchPhase::Restart);
    EXPECT_EQ(match().isKickReStart, c.next == MatchPhase::KickReStart);
    EXPECT_EQ(match().PhaseFlagCount(), 1);
    EXPECT_EQ(match().isLastTackle, c.lastTackle);
    EXPECT_FALSE(input().isKick);
    EXPECT_FALSE(ball().FindChild("kickhit")->ActiveSelf());
    EXPECT_EQ(match().score, c.score);
    EXPECT_EQ(match().scoreEnemy, c.scoreEnemy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionEnd,
    ::testing::Values(
        ConversionEndCase{"users", false, false, false, false, 5, 0, MatchPhase::Restart, true},
        ConversionEndCase{"opponents", true, false, false, false, 0, 5, MatchPhase::KickReStart, true},
        ConversionEndCase{"tournamentLevelSecondHalf", false, true, false, true, 10, 10, MatchPhase::Restart, false},
        ConversionEndCase{"tournamentLevelOpponents", true, true, false, true, 10, 10, MatchPhase::KickReStart, false},
        ConversionEndCase{"tournamentAhead", false, true, false, true, 15, 10, MatchPhase::Restart, true},
        ConversionEndCase{"tournamentLevelFirstHalf", false, true, false, false, 10, 10, MatchPhase::Restart, true},
        // Unlike a change of possession, the end of a conversion ignores the Lions tour.
        ConversionEndCase{"lionsLevelSecondHalf", false, false, true, true, 10, 10, MatchPhase::Restart, true},
        ConversionEndCase{"quickLevelSecondHalf", false, false, false, true, 10, 10, MatchPhase::Restart, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KickTest, OneConversionKickPerTryUntilTheNextKickOff) {
    Phase(MatchPhase::Conversion);
    user(2).SetPosition({0, 6, 0});
    ballState().kickPlayer = &user(2);
    Frames(1);
    input().kickPos1 = {0, 8};
    input().kickPos2 = {7, 14};
    input().isKick = true;
    Frames(1);
    ASSERT_FALSE(input().isKick);
    // The wait stops as soon as the phase turns, so the ball has not yet had a frame in the
    // kick-off phase when the conversion is switched back on.
    FramesUntil([] { return match().isRestart; });
    // A second swipe in the same conversion would have nothing to kick; after the kick-off spot
    // has been taken the next conversion may be kicked again.
    Phase(MatchPhase::Conversion);
    input().isKick = true;
    Frames(3);
    EXPECT_TRUE(input().isKick);
    EXPECT_TRUE(match().isConversion);
    Phase(MatchPhase::Restart);
    // This single frame in the kick-off phase is what allows another kick. The swipe left pending
    // above is then taken in the first conversion frame.
    Frames(1);
    Phase(MatchPhase::Conversion);
    Frames(1);
    EXPECT_FALSE(input().isKick);
}

}  // namespace
