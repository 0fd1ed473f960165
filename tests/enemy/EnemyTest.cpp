/*
 * Tests the opponent runner in small matches built by the fixture: start-up, the carrier's
 * decision, its passes, tackle contacts, sideways steps and the moves of each phase. A test sets
 * the phase, places the bodies, writes the ball record by hand and steps frames, then reads the
 * shared match, ball and input records and the runners' own fields. The marking helpers copy
 * positions into the records, so they come after the placing. Moves take time, so the tests wait
 * past a move's end before they check a place or start another case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "records/Records.h"
#include "runners/EnemyMoves.h"
#include "runners/EnemyRules.h"
#include "runners/RunnerParts.h"
#include "tests/enemy/EnemyFixture.h"

namespace {

using enemytest::EnemyTest;
using enemytest::kRunners;

constexpr float kFrame = eng::HeadlessPlatform::kFrameSeconds;

// The tolerance holds for each axis on its own. A failure is reported at these lines, so callers
// in loops add a trace to show which case it was.
void ExpectNear(eng::Vec2 actual, eng::Vec2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// --- start-up ------------------------------------------------------------------------------------

TEST_F(EnemyTest, StartTakesRatingsColoursAndHidesTheMarker) {
    // The ratings go in before Build, whose one frame wakes the runners; a runner that has already
    // read them would miss a later change.
    Selection().enemySpeed = 1.1f;
    // The alpha of 0 is deliberate: the shirt is still expected to come out opaque.
    Selection().enemyColour = {10, 200, 30, 0};
    Competition().isTourn = true;
    Build();
    const eng::Color shirt{10 / 255.f, 200 / 255.f, 30 / 255.f, 1};
    // Runner 0 is the yardstick and can't differ from itself, so the flag below is raised by one
    // of the other four.
    const float firstPace = Opp(0).defenceSpeed.y;
    bool paceVaries = false;
    for (Enemy* enemy : enemies) {
        SCOPED_TRACE(enemy->enemyOrder);
        EXPECT_FLOAT_EQ(enemy->enSpeed, 1.1f);
        // The tournament flag set above brings the limit down to 3.
        EXPECT_EQ(enemy->tackleLimit, 3);
        EXPECT_EQ(enemy->enemyColor, shirt);
        EXPECT_EQ(enemy->gameObject().GetComponent<eng::ShapeRenderer>()->color, shirt);
        // The hands are dereferenced next, so a missing one has to stop the test.
        ASSERT_TRUE(enemy->hand1 && enemy->hand2);
        const eng::Color skin = enemy->hand1->GetComponent<eng::ShapeRenderer>()->color;
        EXPECT_EQ(enemy->hand2->GetComponent<eng::ShapeRenderer>()->color, skin);
        const bool knownSkin = std::any_of(std::begin(kSkinTones), std::end(kSkinTones),
                                           [&](eng::Color32 tone) { return skin == tone.ToColor(); });
        EXPECT_TRUE(knownSkin);
        // The pace is drawn between 3 and 4 times the rating and points down the pitch: with 1.1,
        // from -4.4 to -3.3.
        EXPECT_GE(enemy->defenceSpeed.y, -4 * 1.1f);
        EXPECT_LE(enemy->defenceSpeed.y, -3 * 1.1f);
        EXPECT_FLOAT_EQ(enemy->defenceSpeed2.y, 6 * 1.1f);
        ASSERT_NE(enemy->hitOrb, nullptr);
        EXPECT_FALSE(enemy->hitOrb->ActiveSelf());
        EXPECT_LT(enemy->hitOrb->Position().z, 0) << "a tap must find the marker before the body";
        EXPECT_NE(enemy->running.Animator(), nullptr);
        paceVaries |= enemy->defenceSpeed.y != firstPace;
    }
    EXPECT_TRUE(paceVaries) << "each defender draws its own pace";
}

TEST_F(EnemyTest, RunnersAreHeldInsideThePitch) {
    Build();
    // In this phase the runners stay where they are put, so a change of place comes from the
    // limits alone.
    Phase(MatchPhase::Stop);
    struct Case {
        eng::Vec2 from, to;
    };
    // The limits are not symmetric: 8.25 on the right but -8.5 on the left. The last two cases,
    // inside the pitch and on its corner, must not shift at all.
    const Case cases[] = {{{9, 14}, {8.25f, 13.5f}}, {{-9, -14}, {-8.5f, -13.5f}}, {{8.3f, 0}, {8.25f, 0}},
                          {{3, 2}, {3, 2}}, {{8.25f, -13.5f}, {8.25f, -13.5f}}};
    for (int i = 0; i < kRunners; ++i) {
        Place(OppObject(i), cases[i].from);
        // Lifted off the plane, so the check of z below shows that it is brought back to 0.
        OppObject(i).localPosition.z = 0.5f;
    }
    Frames(1);
    for (int i = 0; i < kRunners; ++i) {
        ExpectNear(At(OppObject(i)), cases[i].to);
        EXPECT_EQ(OppObject(i).Position().z, 0);
    }
}

// --- the carrier's decision ----------------------------------------------------------------------

class EnemyDecisionTest : public EnemyTest {
protected:
    // KickRefused has no sign of its own: it is a decision that was used up without a pass, a kick
    // or a step.
    enum class Outcome { None, Pass, SideStep, Kick, KickRefused };

    void SetUp() override {
        Build();
        AddUserTeam();
        defender = users[2];
        // The user runners were added after Build's waking frame and need one of their own.
        Frames(1);
        Phase(MatchPhase::Defending);
        ball.passOrder = -1;  // no receiver, so the pass request stays to be seen
    }

    // One approach of opponent 2 carrying at y with a defender `gap` in front of it.
    Outcome Approach(float y, float gap = 1.5f) {
        Enemy& carrier = Opp(2);
        // A side-step begun in an earlier approach would go on writing enemyStep, and this
        // approach would be read as a SideStep.
        carrier.StopAllRoutines();
        carrier.enemyStep = 0;
        carrier.hasMoved = false;
        ball.enemyPass = false;
        input.isClearance = false;
        Place(carrier.gameObject(), {0, y});
        // Speed left from the last approach would change the gap before the decision is made.
        carrier.gameObject().GetComponent<eng::RigidBody>()->SetVelocity({0, 0});
        Place(*defender, {0, y - gap});
        // These three copy positions into the ball record, so both runners must stand in their
        // places first.
        MarkOpponent(2);
        MarkUser(*defender);
        GiveBall(carrier.gameObject());
        Frames(1);
        // hasMoved is checked first because the signs below mean nothing without a decision; the
        // refused kick is what remains when none of them is set.
        if (!carrier.hasMoved) return Outcome::None;
        if (ball.enemyPass) return Outcome::Pass;
        if (input.isClearance) return Outcome::Kick;
        if (carrier.enemyStep != 0) return Outcome::SideStep;
        return Outcome::KickRefused;
    }

    // The random source is not seeded between approaches, so each one goes on from where the last
    // draw ended.
    std::map<Outcome, int> Approaches(float y, int count) {
        std::map<Outcome, int> seen;
        for (int i = 0; i < count; ++i) ++seen[Approach(y)];
        return seen;
    }

    eng::GameObject* defender = nullptr;
};

TEST_F(EnemyDecisionTest, ChoicesByPlaceAndScore) {
    struct Case {
        float y;
        int32_t score, scoreEnemy;
        bool kicks, refusesKick;
    };
    const Case cases[] = {
        {6, 0, 0, true, false},    // a kick is one of the five choices
        {6, 12, 0, true, false},   // the user leads by 12: still worth a kick
        {6, 13, 0, false, true},   // by 13: the kick is dropped, the decision used up
        {3.0f, 0, 0, false, false}, {2, 0, 0, false, false},  // too near the user's line to kick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "y " << c.y << " score " << c.score << "-" << c.scoreEnemy);
        match.score = c.score;
        match.scoreEnemy = c.scoreEnemy;
        // With five choices, 150 approaches give about 60 passes, 60 side-steps and 30 kicks; with
        // four, about 75 each of the first two. The floor of 30 stays well below both.
        auto seen = Approaches(c.y, 150);
        EXPECT_EQ(seen[Outcome::None], 0) << "a close defender always draws a decision";
        EXPECT_GT(seen[Outcome::Pass], 30);
        EXPECT_GT(seen[Outcome::SideStep], 30);
        EXPECT_EQ(seen[Outcome::Kick] > 0, c.kicks);
        EXPECT_EQ(seen[Outcome::KickRefused] > 0, c.refusesKick);
    }
}

TEST_F(EnemyDecisionTest, NoDecisionWithoutItsConditions) {
    enum class Missing { Reach, FreeCarrier, NoPassPending, Possession };
    struct Case {
        const char* what;
        Missing missing;
    };
    const Case cases[] = {{"defender just out of reach", Missing::Reach},
                          {"carrier held", Missing::FreeCarrier},
                          {"pass pending", Missing::NoPassPending},
                          {"user has the ball", Missing::Possession}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case takes away one condition and keeps the other three. All of them are written
        // again each time, so nothing is left over from the case before.
        Phase(c.missing == Missing::Possession ? MatchPhase::BallInHand : MatchPhase::Defending);
        match.isTackle = c.missing == Missing::FreeCarrier;
        input.isPass = c.missing == Missing::NoPassPending;
        // Runner 2 reaches out to 2, so a gap of 2.01 is just too far; the other cases use 1,
        // where distance can't be the reason for no decision.
        EXPECT_EQ(Approach(6, c.missing == Missing::Reach ? 2.01f : 1), Outcome::None);
    }
}

TEST_F(EnemyDecisionTest, OneDecisionPerApproachUntilAUserRunnerTouches) {
    ASSERT_NE(Approach(6), Outcome::None);
    // The traces of the first decision are wiped by hand, so whatever the next three frames set
    // would be a second one.
    ball.enemyPass = false;
    input.isClearance = false;
    Frames(3);
    EXPECT_FALSE(ball.enemyPass || input.isClearance) << "no second decision in the same approach";
    Touch(2, *defender);
    EXPECT_FALSE(Opp(2).hasMoved);
}

TEST_F(EnemyDecisionTest, ATackleTapFreesTheOthersForTheirNextDecision) {
    // All start with their decision used up. After the tap the closest runner, 2, must still be so
    // while the other four are free again.
    for (Enemy* enemy : enemies) enemy->hasMoved = true;
    MarkOpponent(2);
    input.isHit = true;
    Frames(1);
    for (Enemy* enemy : enemies) EXPECT_EQ(enemy->hasMoved, enemy->enemyOrder == 2) << enemy->enemyOrder;
}

// --- the opponent's pass -------------------------------------------------------------------------

TEST_F(EnemyTest, PassGoesToTheNamedRunnerOnlyFromBehindTheBall) {
    Build();
    Phase(MatchPhase::Defending);
    struct Case {
        int32_t passOrder;
        float receiverY;  // the carrier and the ball are at y 0
        bool receives;
    };
    // The opponents run towards lower y, so a receiver above the ball at 0 is behind it. The case
    // at -0.05 shows that even a little in front is too far.
    for (const Case& c : {Case{0, 1, true}, Case{4, 0.5f, true}, Case{1, -1, false}, Case{3, -0.05f, false}}) {
        SCOPED_TRACE(c.passOrder);
        for (int i = 0; i < kRunners; ++i) {
            // Runners stand 3 apart from x -6 to 6; the carrier is at y 0 and the other four share
            // the case's y.
            Place(OppObject(i), {-6.f + 3 * i, i == 2 ? 0 : c.receiverY});
            // A speed kept from the last case could carry the receiver across the very line that
            // is being tested.
            OppObject(i).GetComponent<eng::RigidBody>()->SetVelocity({0, 0});
        }
        MarkOpponent(2);
        GiveBall(OppObject(2));
        Opp(2).hasMoved = true;  // the carrier has made its decision: this is that pass
        // Puts the nearest user runner far off in the record, so the carrier has no defender to
        // react to.
        ball.closestPlayerY = -10;
        input.isPass = false;
        ball.passOrder = c.passOrder;
        ball.enemyPass = true;
        Frames(1);
        // The request is used up whether or not the named runner takes the pass; left standing, it
        // could be taken later.
        EXPECT_FALSE(ball.enemyPass);
        EXPECT_EQ(input.isPass, c.receives);
        Enemy& receiver = Opp(c.passOrder);
        if (c.receives) {
            EXPECT_EQ(ball.ballPlayer.get(), &receiver.gameObject());
            // Worked out from the receiver's own place and recorded run after the frame, so the
            // aim is checked against what the runner really did.
            ExpectNear(ball.passPos, EnemyRules::PassPos(At(receiver.gameObject()),
                                                         {receiver.enemySpeedX, receiver.enemySpeed}));
        } else {
            EXPECT_EQ(ball.ballPlayer.get(), &OppObject(2)) << "the carrier keeps the ball";
        }
    }
}

TEST_F(EnemyTest, PassAskedForInAnEndedPossessionIsDropped) {
    Build();
    auto& carrier = AddUserRunner({0, 0});
    Frames(1);
    // The user now holds the ball, so the opponent's pass request set below belongs to a
    // possession that has ended.
    Phase(MatchPhase::BallInHand);
    GiveBall(carrier);
    // Well behind the ball, so its place would let it take the pass; the phase alone has to stop
    // it.
    Place(OppObject(0), {-5.5f, 3});
    ball.passOrder = 0;
    ball.enemyPass = true;
    Frames(1);
    EXPECT_FALSE(ball.enemyPass);
    EXPECT_FALSE(input.isPass);
    EXPECT_EQ(ball.ballPlayer.get(), &carrier);
}

// --- tackle contacts -----------------------------------------------------------------------------

class EnemyTackleTest : public EnemyTest {
protected:
    void SetUp() override {
        Build();
        AddUserTeam();
        carrier = users[2];
        support = users[1];
        Place(*carrier, {0, -1});
        Place(*support, {-3, -3});
        Frames(1);
        Phase(MatchPhase::BallInHand);
        GiveBall(*carrier);
        MarkUser(*carrier);
        // Opponent 2 is marked as the closest, which makes it the one that counts the time of a
        // hold.
        MarkOpponent(2);
    }
    eng::Animator& CarrierAnim() { return *carrier->GetComponent<eng::Animator>(); }

    eng::GameObject* carrier = nullptr;
    eng::GameObject* support = nullptr;
};

TEST_F(EnemyTackleTest, FirstContactHoldsTheCarrierAndNeverWinsTheBall) {
    // The outcome of a contact depends on a roll, so twenty seeds are tried instead of one.
    for (int seed = 0; seed < 20; ++seed) {
        eng::Random::Shared().Seed(static_cast<uint64_t>(seed));
        Phase(MatchPhase::BallInHand);
        // The count grows with each contact, so it is set back to keep every seed's contact a
        // first one.
        match.tackleCount = 0;
        match.isTackle = false;
        Touch(2, *carrier);
        EXPECT_EQ(match.tackleCount, 1);
        // The roll runs from 0 up to one less than the count, so at the first contact 0 is the
        // only number it can give.
        EXPECT_EQ(Opp(2).tackleChance, 0);
        EXPECT_TRUE(match.isTackle);
        EXPECT_TRUE(match.isBallInHand);
        EXPECT_EQ(ball.ballPlayer.get(), carrier);
    }
    // No frame has run since the first contact, so not one of the twenty clouds has had time to
    // end.
    EXPECT_EQ(Clouds(), 20);
    // The hit sound goes with a lost ball, and a first contact didn't lose it.
    EXPECT_EQ(HitSounds(), 0);
}

TEST_F(EnemyTackleTest, ContactsThatAreNotTackleContactsChangeNothing) {
    Touch(2, *carrier);
    // Taken after the first contact, so the comparison covers the two that must be ignored and not
    // the one that counts.
    const int clouds = Clouds();
    Touch(3, *carrier);  // a second contact while the carrier is held
    Touch(1, *support);  // a user runner without the ball
    EXPECT_EQ(match.tackleCount, 1);
    EXPECT_EQ(Clouds(), clouds);
    EXPECT_TRUE(match.isBallInHand);
}

TEST_F(EnemyTackleTest, TouchingAnyUserRunnerInDefenceFreesTheNextDecision) {
    Phase(MatchPhase::Defending);
    Opp(1).hasMoved = true;
    // The runner touched doesn't carry the ball: in defence any user runner will do, and the touch
    // counts as no tackle and raises no dust.
    Touch(1, *support);
    EXPECT_FALSE(Opp(1).hasMoved);
    EXPECT_EQ(match.tackleCount, 0);
    EXPECT_EQ(Clouds(), 0);
}

// The chance of a turnover at the nth contact of a possession: the share of the rolls 0 .. n-1
// that reach the user's tackle rating times the tackle limit.
TEST_F(EnemyTackleTest, TurnoverChanceGrowsWithTheContactCount) {
    // Thousands of contacts: no dust or sound for each.
    SpecialEffectsHelper::Instance = nullptr;
    SoundEffectsHelper::Instance = nullptr;
    struct Case {
        float teamTackle;
        bool tournament;
        int32_t contact;
        double chance;
    };
    // The roll has to reach rating times limit, where the limit is 5, or 3 in a tournament. At 1.0
    // * 5 = 5 the sixth contact rolls 0 to 5 and one number in six is enough. At 1.2 * 3 = 3.6 the
    // fifth rolls 0 to 4 and only 4 will do. At a rating of 0 even the first contact wins.
    const Case cases[] = {
        {1.0f, false, 1, 0},       {1.0f, false, 5, 0},       {1.0f, false, 6, 1 / 6.0},
        {1.0f, false, 7, 2 / 7.0}, {1.0f, false, 10, 0.5},    {1.2f, false, 6, 0},
        {1.2f, false, 8, 2 / 8.0}, {1.2f, true, 4, 0},        {1.2f, true, 5, 1 / 5.0},
        {0.8f, true, 3, 0},        {0.8f, true, 4, 1 / 4.0},  {0.0f, false, 1, 1.0},
    };
    constexpr int kContacts = 3000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tackle " << c.teamTackle << " tourn " << c.tournament << " contact "
                                        << c.contact);
        Selection().teamTackle = c.teamTackle;
        // Written straight into the runner, which read the competition when it woke in Build and
        // would not notice a flag set now.
        Opp(2).tackleLimit = EnemyRules::TackleLimit([&] {
            CompetitionState competition;
            competition.isTourn = c.tournament;
            return competition;
        }());
        eng::Random::Shared().Seed(3);
        int won = 0;
        for (int i = 0; i < kContacts; ++i) {
            // A won contact hands over the ball, the phase and the count, so all of them are put
            // back before the next one.
            Phase(MatchPhase::BallInHand);
            GiveBall(*carrier);
            match.isTackle = false;
            // One less than the contact wanted, because the touch raises the count itself before
            // it rolls.
            match.tackleCount = c.contact - 1;
            Touch(2, *carrier);
            won += match.isDefending;
        }
        // Where no roll can reach the mark the result must be exactly zero; a tolerance would hide
        // a rare win.
        if (c.chance == 0) {
            EXPECT_EQ(won, 0);
        } else {
            // Over 3000 contacts a share of one half has a standard deviation of about 0.009, so
            // 0.03 leaves three of them.
            EXPECT_NEAR(won / double(kContacts), c.chance, 0.03);
        }
    }
}

TEST_F(EnemyTackleTest, AWonRollHandsTheBallOver) {
    // A rating of 0 puts the mark at 0, which any roll reaches, so the handover doesn't depend on
    // the seed.
    Selection().teamTackle = 0;
    input.isClearance = true;  // left over from an earlier possession
    // Starts above zero, so the count of 0 after the handover shows a reset.
    match.tackleCount = 2;
    Touch(2, *carrier);
    EXPECT_TRUE(match.isDefending);
    EXPECT_EQ(match.PhaseFlagCount(), 1);
    EXPECT_EQ(ball.ballPlayer.get(), &OppObject(2));
    EXPECT_TRUE(ball.ballSwap) << "the ball must leave the tackled carrier's hands";
    EXPECT_FALSE(match.isTackle);
    EXPECT_EQ(match.tackleCount, 0);
    EXPECT_TRUE(match.isLastTackle);
    EXPECT_FALSE(input.isClearance);
    EXPECT_TRUE(CarrierAnim().IsTriggerSet("tackle"));
    EXPECT_EQ(HitSounds(), 1);
    EXPECT_EQ(Clouds(), 1);
}

TEST_F(EnemyTackleTest, LastTackleRuleKeepsALevelDeciderGoing) {
    struct Case {
        bool tourn, lions, sixNations, halfTime;
        int32_t score, scoreEnemy;
        bool lastTackle;
    };
    // The last tackle is held back only when three things meet: a tournament or lions match,
    // isHalfTime set, and level scores. Each of the other rows lacks one of the three.
    const Case cases[] = {
        {false, false, false, true, 5, 5, true},  {true, false, false, true, 5, 5, false},
        {false, true, false, true, 0, 0, false},  {true, false, false, false, 5, 5, true},
        {true, false, false, true, 10, 5, true},  {false, false, true, true, 5, 5, true},
    };
    Selection().teamTackle = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tourn << c.lions << c.sixNations << c.halfTime << " " << c.score << "-"
                                        << c.scoreEnemy);
        Competition().isTourn = c.tourn;
        Competition().isLions = c.lions;
        Competition().is6Nat = c.sixNations;
        match.isHalfTime = c.halfTime;
        match.score = c.score;
        match.scoreEnemy = c.scoreEnemy;
        // Cleared for each case, since a true from the row before would hide a flag that was not
        // set.
        match.isLastTackle = false;
        match.isTackle = false;
        Phase(MatchPhase::BallInHand);
        GiveBall(*carrier);
        Touch(2, *carrier);
        ASSERT_TRUE(match.isDefending);
        EXPECT_EQ(match.isLastTackle, c.lastTackle);
    }
}

TEST_F(EnemyTackleTest, HeldFiveSecondsTheCarrierLosesTheBall) {
    Place(*carrier, {0, -1.2f});
    // The hold is set up by hand and not by a contact, so no roll is made and time alone can lose
    // the ball.
    match.isTackle = true;
    match.tackleCount = 1;
    // 4.9 seconds and then 0.15 more bracket the five-second limit: still held at the first check,
    // lost at 5.05.
    Seconds(4.9f);
    EXPECT_TRUE(match.isBallInHand);
    EXPECT_GT(Opp(2).tackleTime, 4.8f);
    EXPECT_EQ(Opp(3).tackleTime, 0) << "only the closest runner counts the hold";
    Seconds(0.15f);
    EXPECT_TRUE(match.isDefending);
    EXPECT_EQ(match.PhaseFlagCount(), 1);
    EXPECT_EQ(ball.ballPlayer.get(), &OppObject(2));
    EXPECT_TRUE(ball.ballSwap);
    // The winner starts its possession with the decision used up, so it doesn't choose again
    // straight away.
    EXPECT_TRUE(Opp(2).hasMoved);
    EXPECT_EQ(Opp(2).tackleTime, 0);
    EXPECT_EQ(match.tackleCount, 0);
    EXPECT_FALSE(match.isTackle);
    EXPECT_TRUE(CarrierAnim().IsTriggerSet("tackle")) << "the held carrier goes down";
    EXPECT_EQ(HitSounds(), 1);
}

TEST_F(EnemyTackleTest, AnEndedContactStartsTheHoldAgain) {
    match.isTackle = true;
    Seconds(3);
    // The contact that ends is with the support runner, not the carrier; it still sets the clock
    // back to 0.
    Opp(2).OnTriggerExit(eng::Contact{*support, *support->GetComponent<eng::CircleCollider>(),
                                      *OppObject(2).GetComponent<eng::CircleCollider>()});
    EXPECT_EQ(Opp(2).tackleTime, 0);
    // Six seconds of holding in all, more than the five that lose the ball, but three at most
    // since the clock was reset.
    Seconds(3);
    EXPECT_TRUE(match.isBallInHand);
}

// --- sideways steps ------------------------------------------------------------------------------

TEST_F(EnemyTest, CarrierStepsInFromTheTouchlinesAndOffThePosts) {
    Selection().enemySpeed = 1.2f;
    Build();
    Phase(MatchPhase::Defending);
    struct Case {
        float x;
        float step;
    };
    // Beyond the edge on either side the step points back into the pitch; at 7.9 the runner is
    // still far enough in for none.
    for (const Case& c : {Case{-8.3f, 7.5f}, Case{8.2f, -7.5f}, Case{7.9f, 0}}) {
        SCOPED_TRACE(c.x);
        // The step from the last case runs in a routine that would go on writing enemyStep into
        // this one.
        Opp(2).StopAllRoutines();
        Opp(2).enemyStep = 0;
        Place(OppObject(2), {c.x, 5});
        MarkOpponent(2);
        Frames(1);
        EXPECT_FLOAT_EQ(Opp(2).enemyStep, c.step);
        // The first frame chooses the step and the second turns it into speed, scaled by the
        // rating: 7.5 * 1.2 = 9 across and -5.1 * 1.2 = -6.12 down the pitch.
        Frames(1);
        EXPECT_FLOAT_EQ(Opp(2).attackSpeed.x, c.step * 1.2f);
        EXPECT_FLOAT_EQ(Opp(2).attackSpeed.y, -5.1f * 1.2f);
    }

    Opp(2).StopAllRoutines();
    // Back to the middle, so that the touchline rule can't supply the step that the post has to
    // give.
    Place(OppObject(2), {0, 5});
    Frames(1);
    auto& post = engine.CreateObject("post", "postEnemy");
    auto& postCollider = post.AddComponent<eng::CircleCollider>();
    Opp(2).OnTriggerEnter(eng::Contact{post, postCollider, *OppObject(2).GetComponent<eng::CircleCollider>()});
    EXPECT_FLOAT_EQ(Opp(2).enemyStep, 12.5f);
    // The step away from a post has ended by now, and the runner goes straight again.
    Seconds(0.55f);
    EXPECT_FLOAT_EQ(Opp(2).enemyStep, 0);
}

TEST_F(EnemyTest, SideStepGoesOutBackAndStraight) {
    Build();
    // In this phase the runner takes no steps of its own, so enemyStep shows the routine's work
    // alone.
    Phase(MatchPhase::Stop);
    for (uint64_t seed = 0; seed < 8; ++seed) {
        eng::Random::Shared().Seed(seed);
        Enemy& runner = Opp(1);
        runner.StartRoutine(runner.SideStep());
        // Read with no frame in between: the routine runs up to its first wait as soon as it is
        // started.
        const float out = runner.enemyStep;
        EXPECT_EQ(std::abs(out), 10);
        Seconds(0.6f);  // sampled inside each step, clear of its ends
        // The way back has the opposite sign and is smaller: out at 10 gives -7.5, out at -10
        // gives 7.5.
        EXPECT_EQ(runner.enemyStep, out > 0 ? -7.5f : 7.5f);
        Seconds(0.25f);
        // The third step is drawn and may be either way or none, so any of the three values will
        // do.
        const float last = runner.enemyStep;
        EXPECT_TRUE(last == 7.5f || last == -7.5f || last == 0) << last;
        Seconds(0.25f);
        EXPECT_EQ(runner.enemyStep, 0);
    }
}

// --- phase dispatch ------------------------------------------------------------------------------

TEST_F(EnemyTest, RunningFlagFollowsTheOpponentsPossession) {
    Build();
    Phase(MatchPhase::Defending);
    Frames(3);
    for (Enemy* enemy : enemies) {
        // The runner's own flag and the animator's parameter are checked apart, since one could
        // change without the other.
        EXPECT_TRUE(enemy->running.IsOn());
        EXPECT_TRUE(enemy->running.Animator()->GetBool("isEnemyRunning"));
    }
    match.isTackle = true;
    Frames(3);
    EXPECT_FALSE(Opp(0).running.Animator()->GetBool("isEnemyRunning")) << "a held carrier's team stops";
    match.isTackle = false;
    Frames(3);
    Phase(MatchPhase::BallInHand);
    Frames(1);
    for (Enemy* enemy : enemies) EXPECT_FALSE(enemy->running.Animator()->GetBool("isEnemyRunning"));
}

TEST_F(EnemyTest, KickOffPhasesWalkTheRunnersToTheirFormation) {
    struct Case {
        MatchPhase phase;
        float seconds;
        // Names the list in the ball record that holds the places for this phase, so one loop
        // serves all three.
        std::vector<eng::Vec2> BallState::*formation;
        bool markerShown;
    };
    const Case cases[] = {
        {MatchPhase::Restart, 2, &BallState::startEnemyPos, false},
        {MatchPhase::Conversion, 2, &BallState::tryEnemyPos, false},
        {MatchPhase::KickReStart, 1, &BallState::kickEnemyPos, true},
    };
    Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        Phase(MatchPhase::Stop);
        Seconds(2.1f);  // let any move end
        for (int i = 0; i < kRunners; ++i) {
            Place(OppObject(i), {-1.f + i, -6});
            // Both fields get values that the phase must overwrite, or the checks below would pass
            // without any reset.
            Opp(i).tackleDist = 9;
            Opp(i).convOnce = true;
        }
        Phase(c.phase);
        // Looks 0.1 seconds before the move's end, when it must still be running, and then 0.1
        // after it, when the runners must have arrived.
        Seconds(c.seconds - 0.1f);
        EXPECT_TRUE(Opp(0).moves.IsBusy());
        Seconds(0.2f);
        for (int i = 0; i < kRunners; ++i) {
            SCOPED_TRACE(i);
            ExpectNear(At(OppObject(i)), (ball.*c.formation)[static_cast<size_t>(i)], 0.01f);
            EXPECT_EQ(Opp(i).hitOrb->ActiveSelf(), c.markerShown);
        }
        if (c.phase != MatchPhase::Conversion) {
            EXPECT_FLOAT_EQ(Opp(0).tackleDist, 4);
            EXPECT_FLOAT_EQ(Opp(2).tackleDist, 2);
        }
        if (c.phase == MatchPhase::KickReStart) {
            EXPECT_FALSE(Opp(3).convOnce);
        }
    }
}

TEST_F(EnemyTest, UsersKickOffHidesTheMarkersAndLinesUpBeyondTheLanding) {
    Build();
    Phase(MatchPhase::KickReStart);
    Seconds(1.2f);
    ASSERT_TRUE(Opp(0).hitOrb->ActiveSelf());
    ball.kickRand = 1;
    ball.kickReciever = {-2.75f, -8.2f};
    Phase(MatchPhase::KickRePos);
    // The kick-off formation move that was running ends first (about 0.8 s), then the 2 s line-up.
    Seconds(3.2f);
    for (int i = 0; i < kRunners; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Opp(i).hitOrb->ActiveSelf());
        // Each runner keeps its own column, and the line is three beyond the landing: -8.2 + 3 =
        // -5.2.
        const eng::Vec2 line{ball.startEnemyPos[static_cast<size_t>(i)].x, -5.2f};
        ExpectNear(At(OppObject(i)), line, 0.01f);
        EXPECT_EQ(Opp(i).kickStart, line);
    }
}

TEST_F(EnemyTest, ReKickReceiverWaitsForAKickOffAndRunsUnderAClearance) {
    Build();
    for (bool clearance : {false, true}) {
        SCOPED_TRACE(clearance);
        Phase(MatchPhase::Stop);
        // Longer than the two-second move, so one still running from the case before can't pull
        // the runners off their new places.
        Seconds(2.1f);
        Place(OppObject(2), {1, 6.5f});
        // Switched on by hand, so finding them off at the end proves that this phase hides them.
        for (Enemy* enemy : enemies) enemy->hitOrb->SetActive(true);
        ball.kickRand = 2;
        ball.kickReciever = {0.2f, 7.8f};
        input.isClearance = clearance;
        Phase(MatchPhase::EnemyKickRePos);
        Seconds(2.1f);
        // For the kick-off the receiver must stay exactly where it was put; for the clearance it
        // leaves that place and runs under the ball.
        ExpectNear(At(OppObject(2)), clearance ? eng::Vec2{0, 8} : eng::Vec2{1, 6.5f}, 0.01f);
        if (!clearance) {
            EXPECT_FALSE(Opp(2).moves.IsBusy()) << "the waiting receiver runs no move";
        }
        ExpectNear(At(OppObject(4)), {5.5f, 8.8f}, 0.01f);
        for (Enemy* enemy : enemies) EXPECT_FALSE(enemy->hitOrb->ActiveSelf());
    }
}

TEST_F(EnemyTest, ConversionKickerWalksBackAndAimsOnce) {
    Selection().enemyKick = 0.8f;
    Build();
    struct Case {
        bool kickAlreadySet;
    };
    for (const Case& c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.kickAlreadySet);
        Phase(MatchPhase::Stop);
        Seconds(2.1f);
        Place(OppObject(2), {1.5f, -11});
        MarkOpponent(2);
        ball.kickPlayer = &OppObject(2);  // the try scorer, holding the ball
        // The first case leaves this set, which would keep the kicker from its kick in the second.
        Opp(2).convOnce = false;
        input.isKick = c.kickAlreadySet;
        // A marker value the kicker's aim can't give, since its own aim has y -10; it shows
        // whether the position was overwritten.
        input.kickPos1 = {9, 9};
        Phase(MatchPhase::EnemyConversion);
        Seconds(2.1f);
        // The walk keeps the kicker's x and ends at y -5.8.
        ExpectNear(At(OppObject(2)), {1.5f, -5.8f}, 0.01f);
        ExpectNear(At(OppObject(0)), ball.startEnemyPos[0], 0.01f);
        EXPECT_TRUE(Opp(2).convOnce);
        EXPECT_TRUE(input.isKick);
        if (c.kickAlreadySet) {
            EXPECT_EQ(input.kickPos1, (eng::Vec2{9, 9})) << "a kick already asked for is not overwritten";
            continue;
        }
        const float k = input.kickPos1.x;
        // The aim is the rating plus a whole number from -2 to 2, so with 0.8 it lies between -1.2
        // and 2.8. The difference must therefore equal its own rounded value.
        EXPECT_NEAR(k - 0.8f, std::round(k - 0.8f), 1e-4f);
        EXPECT_LE(std::abs(k - 0.8f), 2.0001f);
        EXPECT_EQ(input.kickPos1.y, -10);
        EXPECT_EQ(input.kickPos2, (eng::Vec2{k - 0.15f, -15}));
        // The request is cleared and the kicker moved off its spot while the phase goes on;
        // convOnce is what has to stop a second kick.
        input.isKick = false;
        Place(OppObject(2), {1.5f, -9});
        Seconds(2.1f);
        EXPECT_FALSE(input.isKick) << "one conversion kick per conversion";
    }
}

TEST_F(EnemyTest, ARunnerRunningWhenItsMoveStartsStopsOnItsSpot) {
    Build();
    for (const MatchPhase phase : {MatchPhase::Restart, MatchPhase::Conversion}) {
        SCOPED_TRACE(static_cast<int>(phase));
        Phase(MatchPhase::Stop);
        Seconds(2.1f);
        // The runner is already at speed when the move begins; a move that left the body's
        // velocity alone would be fighting it.
        OppObject(1).GetComponent<eng::RigidBody>()->SetVelocity({-1.5f, -6});
        Phase(phase);
        Seconds(3);  // the move takes 2 s; a runner left coasting would be metres past its spot
        const auto& spots = phase == MatchPhase::Restart ? ball.startEnemyPos : ball.tryEnemyPos;
        ExpectNear(At(OppObject(1)), spots[1], 0.02f);
        // Exactly zero, as any speed left over would carry the runner off its spot once the move
        // has ended.
        EXPECT_EQ(OppObject(1).GetComponent<eng::RigidBody>()->Velocity(), (eng::Vec2{0, 0}));
    }
}

TEST_F(EnemyTest, TheTryScorerKicksThoughATeamMateStandsNearerTheBall) {
    Build();
    Place(OppObject(1), {-3, -11});
    Place(OppObject(2), {-3.1f, -8});
    // Runner 2 is marked as the closest, while kickPlayer names runner 1. The two disagree so that
    // the test shows which one picks the kicker.
    MarkOpponent(2);
    ball.kickPlayer = &OppObject(1);
    Phase(MatchPhase::EnemyConversion);
    Seconds(2.1f);
    ExpectNear(At(OppObject(1)), {-3, -5.8f}, 0.01f);
    EXPECT_TRUE(Opp(1).convOnce);
    EXPECT_TRUE(input.isKick);
    EXPECT_FALSE(Opp(2).convOnce);
}

TEST_F(EnemyTest, OnlyTheTryScorerTakesTheConversionAndOnlyDuringIt) {
    Build();
    // The kick is away: the ball has left the kicker and another runner is now the closest.
    Place(OppObject(3), {2, -9});
    MarkOpponent(3);
    // With no kicker named, being the closest must not be enough to take the kick.
    ball.kickPlayer = nullptr;
    Phase(MatchPhase::EnemyConversion);
    Seconds(2.1f);
    EXPECT_FALSE(Opp(3).convOnce);
    EXPECT_FALSE(input.isKick);
    // The default tolerance of a thousandth means the runner hasn't taken a single step towards a
    // kicking place.
    ExpectNear(At(OppObject(3)), {2, -9});

    // The kicker's walk is cut short by the end of the conversion: no second kick.
    ball.kickPlayer = &OppObject(3);
    Phase(MatchPhase::EnemyConversion);
    // Half of the two-second walk, so the change of phase catches the kicker on its way.
    Seconds(1);
    ASSERT_TRUE(Opp(3).moves.IsBusy());
    Phase(MatchPhase::KickReStart);
    Seconds(1.2f);  // past the walk's end
    EXPECT_FALSE(input.isKick);
}

TEST_F(EnemyTest, DefendersRushPassedNeighboursCoverAndTheNearestClosesIn) {
    Build();
    AddUserTeam();
    auto& carrier = *users[2];
    Place(carrier, {0, -2});
    Frames(1);
    Phase(MatchPhase::BallInHand);
    // Each opponent shows one rule against a carrier at (0, -2): 0 is behind the ball, 1 has been
    // passed, 2 is the nearest, 3 is a neighbour not yet passed, and 4 stands too deep to push up.
    const eng::Vec2 start[] = {{-5.5f, 4}, {-2.75f, -3}, {0, 0.5f}, {2.75f, 4}, {6, 11}};
    for (int i = 0; i < kRunners; ++i) Place(OppObject(i), start[i]);
    GiveBall(carrier);
    MarkUser(carrier);
    MarkOpponent(2);
    Seconds(0.5f);
    EXPECT_LT(At(OppObject(0)).y, 4) << "behind the ball: rushes up";
    EXPECT_FLOAT_EQ(At(OppObject(3)).y, 4) << "a neighbour not yet passed waits";
    EXPECT_FLOAT_EQ(At(OppObject(4)).y, 11) << "behind the line at 10.5 no push";
    EXPECT_TRUE(Opp(1).moves.IsBusy()) << "a passed neighbour covers back";
    // The cover place is the carrier's, two further back: (0, -2 + 2).
    EXPECT_EQ(Opp(1).tacklePos, (eng::Vec2{0, 0}));
    EXPECT_LT(At(OppObject(2)).y, 0.5f);
    Seconds(1.5f);
    // The carrier is a passive body and doesn't run, so the gap closes through the defender's
    // movement alone.
    EXPECT_LT(eng::Distance(At(OppObject(2)), At(carrier)), 0.72f) << "the nearest closes in";
    // This contact comes from the physics and not from Touch; it counts once although the two stay
    // close.
    EXPECT_EQ(match.tackleCount, 1);
    EXPECT_TRUE(match.isTackle);
}

// The opponent's carrier is held: the others fan out behind it and one takes the pass.
TEST_F(EnemyTest, HitFanAndPassFromTheTackle) {
    Build();
    for (bool tackleLasts : {true, false}) {
        SCOPED_TRACE(tackleLasts);
        Phase(MatchPhase::Stop);
        Seconds(2.1f);
        const eng::Vec2 start[] = {{-6, 0}, {-4, -2}, {0, 0}, {2, 1}, {5, 1}};
        for (int i = 0; i < kRunners; ++i) Place(OppObject(i), start[i]);
        MarkOpponent(1);
        GiveBall(OppObject(1));
        ball.passOrder = 3;
        input.isPass = false;
        match.isTackle = true;
        Phase(MatchPhase::Defending);
        Seconds(0.5f);
        // Ends the hold while the fan is still moving, which must also cancel the pass planned for
        // its end.
        if (!tackleLasts) match.isTackle = false;
        Seconds(0.35f);
        // The fan for runner 1 held at (-4, -2): steps of 2.25 to its left and 3 to its right, and
        // one unit back for each slot away. Runner 3 gets x -4 + 2 * 3 = 2 and y -2 + 2 = 0.
        const eng::Vec2 fan[] = {{-6.25f, -1}, {-4, -2}, {-1, -1}, {2, 0}, {5, 1}};
        for (int i = 0; i < kRunners && tackleLasts; ++i) {
            SCOPED_TRACE(i);
            ExpectNear(At(OppObject(i)), fan[i], 0.01f);
            EXPECT_EQ(Opp(i).position, fan[i]);
        }
        EXPECT_EQ(input.isPass, tackleLasts);
        EXPECT_EQ(ball.ballPlayer.get(), tackleLasts ? &OppObject(3) : &OppObject(1));
        // The receiver has reached its place and stands, so the pass is hardly led and lands
        // almost at (2, 0).
        if (tackleLasts) {
            ExpectNear(ball.passPos, {2, 0}, 0.05f);
        }
        // Otherwise the hold would carry over into the next round, before its own set-up.
        match.isTackle = false;
    }
}

TEST_F(EnemyTest, HitFanBeyondTheTouchlineStaysOnThePitch) {
    Build();
    // Held at x 0, runner 0 gives a fan with steps of 3.3, which asks runner 4 to stand at 4 * 3.3
    // = 13.2, far over the touchline.
    Place(OppObject(0), {0, 0});
    Place(OppObject(4), {7, 1});
    MarkOpponent(0);
    GiveBall(OppObject(0));
    ball.passOrder = 4;
    match.isTackle = true;
    Phase(MatchPhase::Defending);
    Seconds(0.5f);
    // Checked on the way as well: the limit has to hold during the move and not just at its end.
    EXPECT_LE(OppObject(4).Position().x, 8.25f);
    Seconds(0.35f);
    // The planned place keeps its full value; the body alone is held at 8.25.
    EXPECT_FLOAT_EQ(Opp(4).position.x, 13.2f);
    EXPECT_FLOAT_EQ(At(OppObject(4)).x, 8.25f);
    EXPECT_LE(ball.passPos.x, 8.25f + 0.1f) << "the pass goes where the runner is";
}

TEST_F(EnemyTest, AMoveStoppedByHidingTheRunnerDoesNotBlockTheNext) {
    Build();
    Phase(MatchPhase::Restart);
    Frames(2);
    ASSERT_TRUE(Opp(0).moves.IsBusy());
    OppObject(0).SetActive(false);
    // Hiding the runner stops its routine before the move can finish, so the busy mark must be
    // released by the stop itself. Left set, it would keep the runner from moving again.
    EXPECT_FALSE(Opp(0).moves.IsBusy());
    OppObject(0).SetActive(true);
    Place(OppObject(0), {3, -3});
    // The phase hasn't changed, so the runner must start the two-second move afresh from its new
    // place.
    Seconds(2.1f);
    ExpectNear(At(OppObject(0)), ball.startEnemyPos[0], 0.01f);
}

}  // namespace
