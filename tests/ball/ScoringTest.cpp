/*
 * Runs runners into the in-goal zones and kicks conversions at the posts under physics, then
 * checks the score, the cheer and the phase that follows. One fixture hands over the ball and
 * moves the runner; a second one, built on it, performs the kick and counts contacts with the
 * posts. Where a touch must give no points, the test first makes sure the touch took place, so a
 * zero score cannot come from a runner or ball that never arrived. Zones and posts pay once and
 * then wait for a kick-off flight.
 */
#include "tests/ball/BallScene.h"

namespace {

constexpr float kRunSpeed = 6;

class ScoringTest : public BallScene {
protected:
    // Gives `carrier` the ball in `phase` and lets the ball elect it.
    void Carry(MatchPhase phase, eng::GameObject& carrier, eng::Vec2 at) {
        Phase(phase);
        carrier.SetPosition(eng::Vec3(at, 0));
        GiveBallTo(carrier);
        // The ball marks its carrier while frames run, so the mark is confirmed here before any
        // test starts the run.
        Frames(2);
        ASSERT_TRUE(Marked(carrier));
    }
    // Runs a runner along y under physics until it has been inside an in-goal area for a while.
    void RunIntoInGoal(eng::GameObject& runner, float direction) {
        // Counting on from the present total lets the same runner enter a zone several times in
        // one test.
        const int before = ZoneContacts(runner);
        runner.GetComponent<eng::RigidBody>()->SetVelocity({0, direction * kRunSpeed});
        ASSERT_LT(FramesUntil([&] { return ZoneContacts(runner) > before; }, 240), 240);
        // The runner goes on inside the zone for a while, so a second award for the same visit
        // would show in the score.
        Frames(10);
        runner.GetComponent<eng::RigidBody>()->SetVelocity({0, 0});
    }
    static int ZoneContacts(const eng::GameObject& runner) {
        const auto& begun = runner.GetComponent<ContactLog>()->begun;
        const auto found = begun.find("tryZone");
        return found == begun.end() ? 0 : found->second;
    }
    int Cheers() { return platform.Audio().CountOneShots("cheer"); }
    GameManager& controller() const { return *GameManager::Current(); }
};

TEST_F(ScoringTest, TheCarrierCrossingTheFarLineScoresFiveAndTakesTheConversion) {
    // These four fields start at the opposite of what the try must leave, so one that the try did
    // not touch fails its check below.
    match().guiOnce = true;
    match().isKickedGUI = false;
    controller().newKickReady = false;
    ballState().isEnemyorPlayerScore = true;
    Carry(MatchPhase::BallInHand, user(2), {0, 9});
    RunIntoInGoal(user(2), +1);
    EXPECT_EQ(match().score, 5);
    EXPECT_EQ(match().scoreEnemy, 0);
    EXPECT_EQ(Cheers(), 1);
    EXPECT_TRUE(match().isConversion);
    EXPECT_EQ(match().PhaseFlagCount(), 1);
    EXPECT_EQ(ballState().kickPlayer.get(), &user(2));
    EXPECT_TRUE(match().isKickedGUI);
    EXPECT_FALSE(match().guiOnce);
    EXPECT_FALSE(match().isTackle);
    EXPECT_FALSE(ballState().isEnemyorPlayerScore);
    EXPECT_TRUE(controller().newKickReady);
}

TEST_F(ScoringTest, TheOpponentsCarrierCrossingTheNearLineScoresFiveForThem) {
    controller().newKickReady = false;
    Carry(MatchPhase::Defending, opponent(1), {-3, -9});
    RunIntoInGoal(opponent(1), -1);
    EXPECT_EQ(match().scoreEnemy, 5);
    EXPECT_EQ(match().score, 0);
    EXPECT_EQ(Cheers(), 1);
    EXPECT_TRUE(match().isEnemyConversion);
    EXPECT_EQ(ballState().kickPlayer.get(), &opponent(1));
    EXPECT_TRUE(ballState().isEnemyorPlayerScore);
    // The opponent's kicker needs no go-ahead from the user.
    EXPECT_FALSE(controller().newKickReady);
}

TEST_F(ScoringTest, ATryIsGivenOnceUntilTheNextKickOffReArmsTheZone) {
    Carry(MatchPhase::BallInHand, user(2), {0, 9});
    RunIntoInGoal(user(2), +1);
    ASSERT_EQ(match().score, 5);
    // Play somehow goes on without a kick-off: the same zone gives nothing more.
    for (int again = 0; again < 2; ++again) {
        Phase(MatchPhase::BallInHand);
        // Moving the runner back out of the zone makes the next run begin a new contact, which
        // RunIntoInGoal insists on.
        user(2).SetPosition({0, 9, 0});
        Frames(2);
        RunIntoInGoal(user(2), +1);
        EXPECT_EQ(match().score, 5);
    }
    Phase(MatchPhase::EnemyKickRePos);
    // One frame of a kick-off flight is enough to arm the zone again, so the next try takes the
    // score from 5 to 10.
    Frames(1);
    ballState().kickRand = 0;
    Carry(MatchPhase::BallInHand, user(2), {0, 9});
    RunIntoInGoal(user(2), +1);
    EXPECT_EQ(match().score, 10);
    EXPECT_EQ(Cheers(), 2);
}

// A run into an in-goal zone with one condition for a try broken: the runner does not have the
// ball, a pass is in the air, the line is the runner's own, or the phase is the other side's
// attack.
struct NoTryCase {
    const char* name;
    MatchPhase phase;
    bool opponentRuns;
    float startY;  // where the runner starts; it runs towards the nearer end
    bool passInFlight;
    bool runnerIsCarrier;
};

class NoTry : public ScoringTest, public ::testing::WithParamInterface<NoTryCase> {};

TEST_P(NoTry, TheZoneIsTouchedButNothingIsScored) {
    const NoTryCase c = GetParam();
    const auto& side = c.opponentRuns ? opponents : users;
    eng::GameObject& runner = *side[4];
    // The carrier stands on the runner's side of halfway, so the ball's end matches the run.
    eng::GameObject& carrier = c.runnerIsCarrier ? runner : *side[0];
    // A separate carrier waits far across the pitch from the runner: for startY 9 it stands at
    // (-7, 4.5) while the runner starts at (6, 9).
    if (!c.runnerIsCarrier) carrier.SetPosition({-7, c.startY * 0.5f, 0});
    Carry(c.phase, carrier, c.runnerIsCarrier ? eng::Vec2(6, c.startY) : carrier.Position().xy());
    // Carry places only the carrier, which may be another runner, so the one that runs is put on
    // its mark here.
    runner.SetPosition({6, c.startY, 0});
    Frames(1);
    // Written straight into the record after the carrier is settled; no pass is really thrown, so
    // the ball stays with its carrier during the run.
    ballState().isPassCompleted = c.passInFlight;
    RunIntoInGoal(runner, c.startY > 0 ? 1.f : -1.f);
    EXPECT_EQ(match().score, 0);
    EXPECT_EQ(match().scoreEnemy, 0);
    EXPECT_EQ(Cheers(), 0);
    EXPECT_FALSE(ballState().kickPlayer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoTry,
    ::testing::Values(NoTryCase{"userNotCarrying", MatchPhase::BallInHand, false, 9, false, false},
                      NoTryCase{"userPassInFlight", MatchPhase::BallInHand, false, 9, true, true},
                      NoTryCase{"userOwnLine", MatchPhase::BallInHand, false, -9, false, true},
                      NoTryCase{"userWhileDefending", MatchPhase::Defending, false, 9, false, true},
                      NoTryCase{"opponentNotCarrying", MatchPhase::Defending, true, -9, false, false},
                      NoTryCase{"opponentPassInFlight", MatchPhase::Defending, true, -9, true, true},
                      NoTryCase{"opponentOwnLine", MatchPhase::Defending, true, 9, false, true},
                      NoTryCase{"opponentWhileAttacked", MatchPhase::BallInHand, true, -9, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds the user's conversion kick to the scoring fixture. Kick returns once the phase has turned
// to the next kick-off, so the score can be read straight after it.
class ConversionScoring : public ScoringTest {
protected:
    // The user's kicker on the kicking line swipes from `from` to `to`.
    void Kick(eng::Vec2 from, eng::Vec2 to) {
        Phase(MatchPhase::Conversion);
        user(2).SetPosition({0, 6, 0});
        ballState().kickPlayer = &user(2);
        Frames(30);
        input().kickPos1 = from;
        input().kickPos2 = to;
        input().isKick = true;
        ASSERT_LT(FramesUntil([] { return match().isRestart; }), 120);
    }
    int PostsContacts() const {
        const auto& begun = ball().GetComponent<ContactLog>()->begun;
        const auto found = begun.find("posts");
        return found == begun.end() ? 0 : found->second;
    }
};

TEST_F(ConversionScoring, AKickThroughThePostsScoresTwoOnceAndEndsTheConversion) {
    match().score = 5;
    Kick({0, 9}, {0.2f, 20});
    // Both the ball and its kick area meet the posts; the conversion still counts once.
    EXPECT_GE(PostsContacts(), 2);
    // 5 + 2 = 7. With at least two contacts, paying for each of them would give 9 or more.
    EXPECT_EQ(match().score, 7);
    EXPECT_EQ(match().scoreEnemy, 0);
}

TEST_F(ConversionScoring, ThePostsAreReArmedOnlyByTheNextKickOffFlight) {
    Kick({0, 9}, {0.2f, 20});
    ASSERT_EQ(match().score, 2);
    Frames(1);  // a frame on the kick-off spot allows the next conversion kick
    const int contacts = PostsContacts();
    Kick({0, 9}, {0.2f, 20});
    // The rising count proves that the second kick also met the posts, so the unchanged score of 2
    // means they were spent and not missed.
    EXPECT_GT(PostsContacts(), contacts);
    EXPECT_EQ(match().score, 2);
    Frames(1);
    // A kick-off flight is run through to its landing here. The single frame on the kick-off spot
    // allowed another kick but left the posts spent; after this flight the third kick takes the
    // score from 2 to 4.
    Phase(MatchPhase::KickRePos);
    ballState().kickRand = 0;
    ballState().kickReciever = user(0).Position().xy();
    ASSERT_LT(FramesUntil([] { return match().isBallInHand; }), 200);
    Kick({0, 9}, {0.2f, 20});
    EXPECT_EQ(match().score, 4);
}

TEST_F(ConversionScoring, AMissScoresNothingButStillEndsTheConversion) {
    match().score = 5;
    // The swipe goes 7 across for 5 forward, which carries the ball wide. The zero contacts below
    // confirm a true miss, not a touch that paid nothing.
    Kick({0, 9}, {7, 14});
    EXPECT_EQ(PostsContacts(), 0);
    EXPECT_EQ(match().score, 5);
    EXPECT_TRUE(match().isRestart);
}

TEST_F(ConversionScoring, TheOpponentsConversionThroughTheNearPostsScoresForThem) {
    Phase(MatchPhase::EnemyConversion);
    opponent(2).SetPosition({0, -6, 0});
    ballState().kickPlayer = &opponent(2);
    // Set by hand because no try is run in this test; in play the opponents' try sets it.
    ballState().isEnemyorPlayerScore = true;
    Frames(30);
    // The opponent's kicker aims as it does in play: (k, -10) then (k - 0.15, -15).
    input().kickPos1 = {0.2f, -10};
    input().kickPos2 = {0.05f, -15};
    input().isKick = true;
    // This conversion ends in a different kick-off phase from the user's, so the Kick helper,
    // which waits for isRestart, does not fit here.
    ASSERT_LT(FramesUntil([] { return match().isKickReStart; }), 120);
    EXPECT_GE(PostsContacts(), 1);
    EXPECT_EQ(match().scoreEnemy, 2);
    EXPECT_EQ(match().score, 0);
}

TEST_F(ConversionScoring, ThePostsGiveNothingOutsideAConversion) {
    // An opponent carrying the ball through the far posts scores no try there either.
    Carry(MatchPhase::Defending, opponent(2), {0.2f, 10});
    opponent(2).GetComponent<eng::RigidBody>()->SetVelocity({0, kRunSpeed});
    ASSERT_LT(FramesUntil([this] { return PostsContacts() > 0; }, 120), 120);
    // A few frames past the first contact give a late award time to show up.
    Frames(5);
    EXPECT_EQ(match().score, 0);
    EXPECT_EQ(match().scoreEnemy, 0);
}

}  // namespace
