/*
 * Runs the user's five runners inside a live match scene and checks where they end up, how they
 * move and which shared records they change. A test writes the selection, match, input and ball
 * records by hand, picks a phase through the controller, steps frames and then reads the runners
 * back. The records outlive a scene, so each MatchScene resets them and every test builds its own.
 * No ball component follows the carrier: a test that places a runner by hand must also write the
 * marked runner and the ball's position, through Mark, GiveBall or the record itself.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "records/Records.h"
#include "tests/runners/RunnerScene.h"

namespace {

using fixture::MatchScene;
using eng::Vec2;


// Compares x and y separately, so the tolerance is per axis rather than a distance. The tight
// default suits finished moves; checks made halfway through a move pass a wider one, since a frame
// more or less shifts the runner.
void ExpectAt(const eng::GameObject& runner, Vec2 expected, float tolerance = 0.02f) {
    const eng::Vec3 at = runner.Position();
    EXPECT_NEAR(at.x, expected.x, tolerance) << runner.name;
    EXPECT_NEAR(at.y, expected.y, tolerance) << runner.name;
}

// The object must carry a ShapeRenderer, as the result of the lookup is used without a null check.
eng::Color SpriteColour(const eng::GameObject& object) { return object.GetComponent<eng::ShapeRenderer>()->color; }

// --- before the first frame ---------------------------------------------------------------------

TEST(PlayerStart, TakesTheUserRatingsColourAndTheOpponentsSpeedForDefence) {
    // Ratings go in through setUp because the constructor resets the records and then builds the
    // runners; values written before the scene exists would be wiped.
    MatchScene s({.setUp = [] {
        Selection().teamSpeed = 0.85f;
        Selection().teamColour = {234, 28, 28, 0};
        Selection().enemySpeed = 1.2f;
    }});
    const Player& p = s.Mate(3);
    EXPECT_FLOAT_EQ(p.TmSpeed(), 0.85f);
    // The chosen colour has alpha 0, yet the shirt must be opaque: the three channels are scaled
    // from 0-255 to 0-1 and alpha is expected to be 1.
    const eng::Color shirt{234 / 255.f, 28 / 255.f, 28 / 255.f, 1};
    EXPECT_EQ(p.TeamColor(), shirt);
    EXPECT_EQ(SpriteColour(s.Runner(3)), shirt);
    // Defence runs down the pitch at 1.5 times the opponents' rating, here -1.8, so the user's own
    // 0.85 must not show up in it.
    EXPECT_EQ(p.DefenceSpeed(), (Vec2{0, -1.5f * 1.2f}));
    EXPECT_TRUE(p.IsReady());
    EXPECT_EQ(p.running.Animator(), s.Runner(3).GetComponent<eng::Animator>());
    EXPECT_FLOAT_EQ(s.Runner(3).GetComponent<eng::RigidBody>()->linearDamping, Player::kLinearDamping);
}

TEST(PlayerStart, BothHandsShareOneOfTheFourSkinColours) {
    const std::array<eng::Color, 4> skins{eng::Color32{191, 123, 0, 255}.ToColor(),
                                          eng::Color32{158, 111, 69, 255}.ToColor(),
                                          eng::Color32{88, 58, 31, 255}.ToColor(),
                                          eng::Color32{255, 226, 163, 255}.ToColor()};
    std::array<bool, 4> seen{};
    // Twelve seeds with five runners each give 60 picks, enough for each of the four colours to
    // turn up. The seeds are fixed, so the outcome repeats from run to run.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        MatchScene s({.seed = seed});
        for (int i = 0; i < fixture::kRunners; ++i) {
            const eng::Color left = SpriteColour(*s.Runner(i).FindChild("hand1"));
            EXPECT_EQ(left, SpriteColour(*s.Runner(i).FindChild("hand2")));
            const auto found = std::find(skins.begin(), skins.end(), left);
            // Has to be fatal: with no match, found would be the end iterator and the next line
            // would index past the array.
            ASSERT_NE(found, skins.end());
            seen[static_cast<size_t>(found - skins.begin())] = true;
        }
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 4);
}

TEST(PlayerStart, LiftsTheTapMarkerTowardsTheViewer) {
    MatchScene s;
    EXPECT_FLOAT_EQ(s.Runner(0).FindChild("hitOb")->Position().z, Player::kMarkerDepth);
    EXPECT_FLOAT_EQ(s.Runner(0).Position().z, 0);
}

// --- every frame --------------------------------------------------------------------------------

TEST(PlayerFrame, ChoosesTheForceByRoleAndPlaceAgainstTheBall) {
    MatchScene s({.setUp = [] { Selection().teamSpeed = 0.9f; }});
    BallRecord().ballPos = {0, 0};
    MatchScene::Place(s.Runner(0), {-5, 0});    // level with the ball
    MatchScene::Place(s.Runner(1), {-2, -3});   // behind it
    MatchScene::Place(s.Runner(3), {2, 0.5f});  // ahead of it
    // Marking comes after placing because Mark copies the runner's position into the ball record.
    s.Mark(2);
    Inputs().playerDir = -5;
    s.Frames(1);
    // The marked runner gets the steering sideways and 5 forwards, both scaled by the rating of
    // 0.9: (-4.5, 4.5). A runner behind the ball gets 4 x 0.9 = 3.6 forwards, while one level with
    // it or ahead drops back at 2, which the rating does not scale.
    EXPECT_EQ(s.Mate(2).Speed(), (Vec2{-5 * 0.9f, 5 * 0.9f}));
    EXPECT_EQ(s.Mate(0).Speed(), (Vec2{0, -2}));
    EXPECT_EQ(s.Mate(1).Speed(), (Vec2{0, 4 * 0.9f}));
    EXPECT_EQ(s.Mate(3).Speed(), (Vec2{0, -2}));
}

TEST(PlayerFrame, ClampsIntoThePitchEvenUnderAnOutwardPush) {
    MatchScene s;
    s.GiveBall(2);
    // Starts the carrier exactly on the right-hand bound and steers it outwards, so a clamp that
    // came late would show as an overshoot in one of the 60 frames.
    MatchScene::Place(s.Runner(2), {8.25f, -5});
    MatchScene::Place(s.Runner(0), {-9, 20});
    Inputs().playerDir = 5;
    s.Phase(MatchPhase::BallInHand);
    for (int frame = 0; frame < 60; ++frame) {
        s.Frames(1);
        ASSERT_FLOAT_EQ(s.Runner(2).Position().x, 8.25f);
    }
    EXPECT_FLOAT_EQ(s.Runner(0).Position().x, -8.5f);
    // Only an upper bound for y: runner 0 is far ahead of the ball, so once clamped to 13.5 it may
    // already be dropping back.
    EXPECT_LE(s.Runner(0).Position().y, 13.5f);
}

// --- attack -------------------------------------------------------------------------------------

TEST(PlayerAttack, TheCarrierCrossesThePitchInFiveToSixSeconds) {
    MatchScene s({.setUp = [] { Selection().teamSpeed = 1.0f; }});
    MatchScene::Place(s.Runner(2), {0, -13.5f});
    s.GiveBall(2);
    s.Phase(MatchPhase::BallInHand);
    int frames = 0;
    // The finish at 13.4 lies just inside the clamp at 13.5, so the carrier can reach it. The
    // frame cap ends the loop should the runner never get there.
    while (s.Runner(2).Position().y < 13.4f && frames < 1000) {
        s.Frames(1);
        ++frames;
    }
    const float seconds = frames * eng::HeadlessPlatform::kFrameSeconds;
    EXPECT_GT(seconds, 5.0f);
    EXPECT_LT(seconds, 6.0f);
    // Under linear damping a constant push settles at force divided by damping, so 5 forwards with
    // rating 1 gives 5 / kLinearDamping.
    EXPECT_NEAR(s.Mate(2).actSpeed, 5 / Player::kLinearDamping, 0.3f);
    EXPECT_NEAR(s.Mate(2).actSpeedX, 0, 1e-4f);
    EXPECT_TRUE(s.Runner(2).GetComponent<eng::Animator>()->GetBool("isRunning"));
}

TEST(PlayerAttack, RunningFlagFollowsTheForcesAndStopsOutsideAttack) {
    MatchScene s;
    s.GiveBall(2);
    eng::Animator& anim = *s.Runner(4).GetComponent<eng::Animator>();
    s.Phase(MatchPhase::BallInHand);
    s.Frames(3);
    EXPECT_TRUE(anim.GetBool("isRunning"));
    // Holding the carrier must stop the running animation of a team mate too, and releasing it
    // must start it again without a change of phase.
    Match().isTackle = true;
    s.Frames(2);
    EXPECT_FALSE(anim.GetBool("isRunning"));
    Match().isTackle = false;
    s.Frames(2);
    EXPECT_TRUE(anim.GetBool("isRunning"));
    s.Phase(MatchPhase::Stop);
    s.Frames(1);
    EXPECT_FALSE(anim.GetBool("isRunning"));
}

TEST(PlayerAttack, AHeldCarrierGathersTheSupportLineBesideAndBehindIt) {
    MatchScene s;
    MatchScene::Place(s.Runner(1), {-2, 3});
    s.GiveBall(1);
    Match().isTackle = true;
    s.Phase(MatchPhase::BallInHand);
    s.Seconds(0.25f);
    // Linear over 0.5 s: runner 4 is halfway from its start spot.
    ExpectAt(s.Runner(4), {(5.5f + 5.5f) / 2, (-8.f + 0.f) / 2}, 0.3f);
    s.Seconds(0.3f);
    // The line hangs off the carrier at (-2, 3), whose own entry is where it already stands.
    // Neighbours on both sides stand one unit deeper, and each further place to the right another
    // unit: y 2, 1, 0 for runners 2, 3 and 4, at 2.5 units apart.
    const std::array<Vec2, 5> line{Vec2{-5.25f, 2}, Vec2{-2, 3}, Vec2{0.5f, 2}, Vec2{3, 1}, Vec2{5.5f, 0}};
    for (int i = 0; i < fixture::kRunners; ++i) ExpectAt(s.Runner(i), line[static_cast<size_t>(i)]);
    EXPECT_EQ(s.Mate(3).LineSpot(), line[3]);
}

// --- set pieces ---------------------------------------------------------------------------------

TEST(PlayerSetPiece, RestartWalksEveryoneBackToTheStartSpotsInOneSecond) {
    MatchScene s;
    for (int i = 0; i < fixture::kRunners; ++i)
        MatchScene::Place(s.Runner(i), {BallRecord().startPlayerPos[static_cast<size_t>(i)].x, 5});
    s.Phase(MatchPhase::Restart);
    s.Seconds(0.5f);
    // Halfway through a linear one-second move from y 5 to y -8 the runner is at -1.5. The next
    // wait takes the total to 1.05 s, just past the end.
    ExpectAt(s.Runner(0), {-5.5f, (5 - 8.f) / 2}, 0.25f);
    s.Seconds(0.55f);
    for (int i = 0; i < fixture::kRunners; ++i) ExpectAt(s.Runner(i), BallRecord().startPlayerPos[static_cast<size_t>(i)]);
    EXPECT_FALSE(s.Mate(0).ConvOnce());
}

TEST(PlayerSetPiece, TheReceivingLineFormsAroundTheOpponentsKick) {
    MatchScene s;
    BallRecord().kickRand = 1;
    BallRecord().kickReciever = {-2.55f, -3.8f};  // start spot 1 plus (0.2, 0.2)
    for (int i = 0; i < fixture::kRunners; ++i) MatchScene::Place(s.Runner(i), {i - 2.f, 0});
    s.Phase(MatchPhase::KickRePos);
    s.Seconds(0.8f);
    // Runner 1, the one kickRand names, stands 0.2 left of and below the landing spot: (-2.55,
    // -3.8) becomes (-2.75, -4). The others stand one unit deeper for each place away from it, so
    // runner 0 is at -5 and runner 4 at -7.
    const std::array<Vec2, 5> line{Vec2{-6.875f, -5}, Vec2{-2.75f, -4}, Vec2{-0.6875f, -5}, Vec2{1.375f, -6},
                                   Vec2{3.4375f, -7}};
    for (int i = 0; i < fixture::kRunners; ++i) ExpectAt(s.Runner(i), line[static_cast<size_t>(i)]);
}

struct RestCase {
    const char* name;
    MatchPhase phase;
    // A pointer to member rather than a list, because the formations are filled in when the scene
    // is built, after these parameters have been created.
    std::vector<Vec2> BallState::*spots;
};

class MovedRunnerRests : public ::testing::TestWithParam<RestCase> {};

TEST_P(MovedRunnerRests, ARunnerRunningWhenItsMoveStartsStopsOnItsSpot) {
    const RestCase c = GetParam();
    MatchScene s;
    // Runner 2 is made both kicker and marked runner, which leaves runner 0 as one of those that
    // walk to a formation spot.
    BallRecord().kickPlayer = &s.Runner(2);
    s.Mark(2);
    // The leftover velocity is the point of the test: a position move alone would leave the body
    // coasting off once the move has ended.
    s.Runner(0).GetComponent<eng::RigidBody>()->SetVelocity({1.5f, 6});
    s.Phase(c.phase);
    s.Seconds(2.5f);  // the move takes 1 s; a runner left coasting would be metres past its spot
    ExpectAt(s.Runner(0), (BallRecord().*c.spots)[0]);
    EXPECT_EQ(s.Runner(0).GetComponent<eng::RigidBody>()->Velocity(), (Vec2{0, 0}));
}

// The last argument names each instance after its case, so a failure shows the set piece instead
// of an index. Such names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(SetPieces, MovedRunnerRests,
                         ::testing::Values(RestCase{"conversion", MatchPhase::Conversion, &BallState::tryPlayerPos},
                                           RestCase{"opponentsConversion", MatchPhase::EnemyConversion,
                                                    &BallState::kickPlayerPos},
                                           RestCase{"kickOff", MatchPhase::Restart, &BallState::startPlayerPos}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerSetPiece, ConversionSendsTheOthersToHalfwayOnceAndWalksTheKickerBack) {
    MatchScene s;
    MatchScene::Place(s.Runner(2), {0.5f, 11});
    // The try scorer kicks, though a team mate stands nearer the ball.
    BallRecord().kickPlayer = &s.Runner(2);
    MatchScene::Place(s.Runner(3), {2.5f, 11});
    s.Mark(3);
    Match().isKickedGUI = true;
    s.controller->newKickReady = false;
    s.Phase(MatchPhase::Conversion);
    s.Seconds(0.5f);
    EXPECT_FLOAT_EQ(s.Runner(2).Position().y, 11) << "the kicker waits for its kick";
    EXPECT_TRUE(Match().isKickedGUI);
    s.Seconds(0.55f);
    EXPECT_FALSE(Match().isKickedGUI);
    // Runner 2 is left out as the kicker.
    for (int i : {0, 1, 4}) ExpectAt(s.Runner(i), BallRecord().tryPlayerPos[static_cast<size_t>(i)]);

    // Each runner walks to halfway once per conversion.
    MatchScene::Place(s.Runner(0), {-3, 3});
    // Releases the kicker. Runner 0, just put off its spot, must stay there, since a second walk
    // to halfway would drag it back within these two seconds.
    s.controller->newKickReady = true;
    s.Seconds(2);
    ExpectAt(s.Runner(0), {-3, 3});
    const eng::Vec3 kicker = s.Runner(2).Position();
    EXPECT_FLOAT_EQ(kicker.x, 0.5f);
    // Closing a fixed share of the gap never quite arrives, hence the strict bound. Of the 5 units
    // from 11 to 6, about 5 x 0.96^100 = 0.08 are left.
    EXPECT_GT(kicker.y, 6);
    EXPECT_LT(kicker.y, 6.25f);  // 4 % of the way per step, about a hundred steps
}

TEST(PlayerSetPiece, OpponentsConversionHidesTheMarkersAndTheKickOffShowsThem) {
    MatchScene s;
    Match().isKickedGUI = true;
    s.Phase(MatchPhase::EnemyConversion);
    s.Frames(1);
    EXPECT_FALSE(s.Runner(1).FindChild("hitOb")->ActiveSelf());
    s.Seconds(1.05f);
    EXPECT_FALSE(Match().isKickedGUI);
    for (int i = 0; i < fixture::kRunners; ++i) ExpectAt(s.Runner(i), BallRecord().kickPlayerPos[static_cast<size_t>(i)]);

    // The repeat of the conversion move still running ends first, then the kick-off move runs.
    s.Phase(MatchPhase::KickReStart);
    s.Frames(1);
    EXPECT_TRUE(s.Runner(1).FindChild("hitOb")->ActiveSelf());
    // Leaves up to one second for the repeated conversion move and one for the kick-off move
    // behind it.
    s.Seconds(2.1f);
    for (int i = 0; i < fixture::kRunners; ++i) ExpectAt(s.Runner(i), BallRecord().tryPlayerPos[static_cast<size_t>(i)]);
}

TEST(PlayerSetPiece, UsersKickHoldsTheTackleCountAtOneWhileTheLineWaitsShortOfTheLanding) {
    MatchScene s;
    BallRecord().kickReciever = {2.95f, 3.8f};
    Match().tackleCount = 4;
    s.Phase(MatchPhase::EnemyKickRePos);
    s.Frames(1);
    EXPECT_EQ(Match().tackleCount, 1);
    // Half of the three-second move: 1 - 0.5^3 = 0.875 of the way from -8 to 0.8, which is about
    // -0.3.
    s.Seconds(1.5f);
    // Cubic ease-out over 3 s: seven eighths of the way at half time.
    const float start = -8, target = 3.8f - 3;
    EXPECT_NEAR(s.Runner(0).Position().y, start + (target - start) * 0.875f, 0.15f);
    s.Seconds(1.6f);
    ExpectAt(s.Runner(0), {-5.5f, 0.8f});
    ExpectAt(s.Runner(3), {2.75f, 0.8f});
    EXPECT_NEAR(s.Mate(3).RePos().y, 0.8f, 1e-5f);
}

// --- defence ------------------------------------------------------------------------------------

class PlayerDefence : public ::testing::Test {
protected:
    // The scene member is already built and settled when this runs. Tests that move runner 2
    // afterwards must call Mark again, or the record keeps its old position.
    void SetUp() override {
        MatchScene::Place(s.Opponent(2), {0, 4});
        BallRecord().ballPlayer = &s.Opponent(2);
        BallRecord().ballPos = {0, 4};
        s.Mark(2);
    }
    MatchScene s;
};

TEST_F(PlayerDefence, OnlyTheUnmarkedRunnersAboveTheDeepLineDriftBack) {
    MatchScene::Place(s.Runner(0), {-5.5f, 0});
    MatchScene::Place(s.Runner(4), {5.5f, -9.6f});
    MatchScene::Place(s.Runner(2), {0, -1});
    s.Mark(2);
    s.Phase(MatchPhase::Defending);
    s.Seconds(0.5f);
    EXPECT_LT(s.Runner(0).Position().y, -0.1f);
    EXPECT_LT(s.Runner(0).GetComponent<eng::RigidBody>()->Velocity().y, 0);
    // Already below the deep line, so it holds its place, while runner 0 at y 0 has to drift back.
    EXPECT_FLOAT_EQ(s.Runner(4).Position().y, -9.6f);
    EXPECT_FLOAT_EQ(s.Runner(2).Position().y, -1);
    EXPECT_TRUE(Inputs().playerOkToTackle);
}

TEST_F(PlayerDefence, TheTapMakesTheMarkedRunnerDiveBelowTheCarrier) {
    MatchScene::Place(s.Runner(2), {0, -1});
    s.Mark(2);
    s.Phase(MatchPhase::Defending);
    s.Frames(2);
    // Stands in for the input handler's tap. The runner consumes the flag, and stays unready until
    // the dive is over, so one tap gives one dive.
    Inputs().isHit = true;
    s.Frames(2);
    EXPECT_FALSE(Inputs().isHit);
    EXPECT_FALSE(s.Mate(2).IsReady());
    EXPECT_FALSE(Inputs().playerOkToTackle);
    // The dive aims two units below the carrier: 4 - 2 = 2.
    EXPECT_EQ(s.Mate(2).TacklePos(), (Vec2{0, 2}));
    s.Seconds(1.3f);
    EXPECT_TRUE(s.Mate(2).IsReady());
    EXPECT_TRUE(Inputs().playerOkToTackle);
    ExpectAt(s.Runner(2), {0, 2});
}

TEST_F(PlayerDefence, ADiveFromDeepStopsOneUnitShort) {
    MatchScene::Place(s.Opponent(2), {1, -7});
    BallRecord().ballPos = {1, -7};
    MatchScene::Place(s.Runner(2), {1, -11});
    s.Mark(2);
    s.Phase(MatchPhase::Defending);
    s.Frames(2);
    Inputs().isHit = true;
    s.Seconds(1.35f);
    // The aim is still two below the carrier, -7 - 2 = -9, but the runner comes to rest at -8, one
    // unit short of the carrier.
    EXPECT_EQ(s.Mate(2).TacklePos(), (Vec2{1, -9}));
    ExpectAt(s.Runner(2), {1, -8});
}

TEST_F(PlayerDefence, AHeldOpponentSendsTheLineBehindTheBallOrToTheDeepLine) {
    MatchScene::Place(s.Runner(0), {-5, 0});
    MatchScene::Place(s.Runner(4), {5, -10});
    Match().isTackle = true;
    s.Phase(MatchPhase::Defending);
    s.Seconds(1.05f);
    // Runner 0 lines up 2.5 behind the ball at y 4, so at 1.5, whereas runner 4 started deep and
    // goes to -10.8. Both also return to their own columns at x -5.5 and 5.5.
    ExpectAt(s.Runner(0), {-5.5f, 4 - 2.5f});
    ExpectAt(s.Runner(4), {5.5f, -10.8f});
}

// --- tackles ------------------------------------------------------------------------------------

class PlayerTackle : public ::testing::Test {
protected:
    void SetUp() override {
        MatchScene::Place(s.Opponent(2), {0, 2});
        BallRecord().ballPlayer = &s.Opponent(2);
        BallRecord().ballPos = {0, 2};
        s.Mark(2);
        // Must come before any contact, so that the hit sound has a clip to play and Played can
        // count it.
        s.AddSounds();
        s.Phase(MatchPhase::Defending);
        s.Frames(1);
    }
    // Puts runner `slot` on top of `opponent` for a physics step.
    void Contact(int slot, int opponent = 2) {
        // Reads the opponent's position at the time of the call, then places the runner 0.3 below
        // it so that their bodies overlap.
        const eng::Vec3 at = s.Opponent(opponent).Position();
        MatchScene::Place(s.Runner(slot), {at.x, at.y - 0.3f});
        s.Frames(2);
    }
    MatchScene s;
};

TEST_F(PlayerTackle, EarlyContactsHoldTheCarrierWithoutWinningTheBall) {
    // Rating 1 sets the limit at 3. The first contact can only roll 0, so it holds the carrier
    // whatever the seed.
    Selection().enemyTackle = 1;
    Contact(2);
    EXPECT_EQ(Match().tackleCount, 1);
    EXPECT_TRUE(Match().isTackle);
    EXPECT_EQ(s.Mate(2).TackleChance(), 0);
    EXPECT_TRUE(Match().isDefending);
    EXPECT_EQ(BallRecord().ballPlayer.get(), &s.Opponent(2));
    const eng::GameObject* cloud = s.engine.Find("CloudEffect");
    ASSERT_NE(cloud, nullptr);
    // The cloud appears 0.2 above the tackler, which Contact put at 2 - 0.3 = 1.7.
    EXPECT_NEAR(cloud->Position().y, 1.7f + 0.2f, 0.05f);

    // While held, another contact neither counts nor rolls.
    Contact(3);
    EXPECT_EQ(Match().tackleCount, 1);
    EXPECT_EQ(s.Played("hit"), 0);
}

TEST_F(PlayerTackle, AWinningRollTakesTheBallAndHandsAttackToTheUser) {
    Selection().enemyTackle = 0;  // any roll reaches the limit
    // Steering held while defending must not carry over into the attack, so both inputs are set
    // here and expected to be cleared by the win.
    Inputs().playerDir = 5;
    Inputs().touchRight = true;
    Contact(1);
    EXPECT_EQ(BallRecord().ballPlayer.get(), &s.Runner(1));
    EXPECT_TRUE(BallRecord().ballSwap);  // the ball leaves the tackled opponent's hands
    EXPECT_TRUE(Match().isBallInHand);
    // Exactly one phase flag may be set: gaining the ball has to clear the defending flag as well
    // as raise its own.
    EXPECT_EQ(Match().PhaseFlagCount(), 1);
    EXPECT_EQ(Match().tackleCount, 0);
    EXPECT_FALSE(Match().isTackle);
    EXPECT_TRUE(Match().isLastTackle);
    EXPECT_EQ(Inputs().playerDir, 0);
    EXPECT_FALSE(Inputs().touchRight);
    EXPECT_EQ(s.Played("hit"), 1);
    // The scene's animator may already be playing it.
    const auto* animator = s.Opponent(2).GetComponent<eng::Animator>();
    EXPECT_TRUE(animator->IsTriggerSet("enemy_tackle") || animator->IsPlaying("enemy_tackle"));
}

TEST_F(PlayerTackle, ALevelKnockOutSecondHalfDoesNotMarkTheLastTackle) {
    Selection().enemyTackle = 0;
    Competition().isTourn = true;
    Match().isHalfTime = true;
    // Level scores in the second half of a knock-out are the exception in which a won ball leaves
    // isLastTackle as it was, here false.
    Match().score = Match().scoreEnemy = 10;
    Contact(1);
    EXPECT_TRUE(Match().isBallInHand);
    EXPECT_FALSE(Match().isLastTackle);
}

TEST_F(PlayerTackle, OnlyTheOpponentsCarrierInDefenceCanBeTackled) {
    // With a limit of 0 any counted contact would win the ball, so an unchanged carrier shows that
    // these contacts were not counted at all.
    Selection().enemyTackle = 0;
    Contact(0, 4);  // an opponent without the ball
    EXPECT_EQ(Match().tackleCount, 0);
    EXPECT_FALSE(Match().isTackle);
    s.Phase(MatchPhase::BallInHand);
    Contact(3);  // the carrier, but the user's team is attacking
    EXPECT_EQ(Match().tackleCount, 0);
    EXPECT_EQ(BallRecord().ballPlayer.get(), &s.Opponent(2));
}

TEST(PlayerTeamMates, NeverPushEachOther) {
    MatchScene s;
    MatchScene::Place(s.Runner(0), {0, 0});
    // Close enough to overlap. The test asks the physics for the ignored pair instead of comparing
    // positions, which the runners' own forces would change.
    MatchScene::Place(s.Runner(1), {0.3f, 0});
    s.Frames(2);
    auto& a = *s.Runner(0).GetComponent<eng::CircleCollider>();
    auto& b = *s.Runner(1).GetComponent<eng::CircleCollider>();
    EXPECT_TRUE(s.engine.physics.IsIgnored(a, b));
}

}  // namespace
