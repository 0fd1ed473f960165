// Both teams through real physics: user runners with their own component, opponents, and a
// stand-in for the ball that keeps to the ball's side of the bargain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "records/Records.h"
#include "tests/enemy/EnemyFixture.h"

namespace {

using enemytest::EnemyTest;

// The ball's part that the runners depend on: it sits at its carrier's feet, a pass arrives at
// once (clearing the tackle, as a released pass does), and the closest runner of each side is
// elected every frame. Kicks are not played.
class BallStandIn : public eng::Component {
public:
    std::vector<Enemy*> enemies;
    std::vector<Player*> players;
    int passes = 0;

    void Update() override {
        BallState& ball = BallRecord();
        InputState& input = Inputs();
        if (input.isPass) {
            input.isPass = false;
            Match().isTackle = false;
            Match().isLastTackle = false;
            const int32_t c = ball.closestEnemyOrder;
            ball.passOrder = c == 0 ? 1 : c - 1;
            ++passes;
        }
        ball.ballSwap = false;
        if (const eng::GameObject* carrier = ball.ballPlayer.get()) ball.ballPos = carrier->Position().xy();
        ElectEnemy(ball);
        ElectPlayer(ball);
    }

private:
    void ElectEnemy(BallState& ball) {
        float best = std::numeric_limits<float>::max();
        Enemy* closest = nullptr;
        for (Enemy* enemy : enemies) {
            enemy->isClosestEnemy = false;
            const float d = std::abs(enemy->gameObject().Position().x - ball.ballPos.x);
            if (d < best) best = d, closest = enemy;
        }
        if (!closest) return;
        closest->isClosestEnemy = true;
        ball.closestEnemyX = closest->gameObject().Position().x;
        ball.closestEnemyY = closest->gameObject().Position().y;
        ball.closestEnemyOrder = closest->enemyOrder;
    }
    void ElectPlayer(BallState& ball) {
        const bool acrossOnly = Match().isDefending;
        float best = std::numeric_limits<float>::max();
        Player* closest = nullptr;
        for (Player* player : players) {
            player->isClosestPlayer = false;
            const eng::Vec2 at = player->gameObject().Position().xy();
            const float d = acrossOnly ? std::abs(at.x - ball.ballPos.x) : eng::Distance(at, ball.ballPos);
            if (d < best) best = d, closest = player;
        }
        if (!closest) return;
        closest->isClosestPlayer = true;
        ball.closestPlayerX = closest->gameObject().Position().x;
        ball.closestPlayerY = closest->gameObject().Position().y;
        ball.closestPlayerOrder = closest->playerOrder;
        if (acrossOnly) ball.defPlayer = &closest->gameObject();
    }
};

class EnemySceneTest : public EnemyTest {
protected:
    void SetUp() override {
        stand = &engine.CreateObject("BallStandIn").AddComponent<BallStandIn>();
        Build(3);
        for (int slot : {1, 2, 3})
            AddUserRunner(ball.startPlayerPos[static_cast<size_t>(slot)], true);
        stand->enemies = enemies;
        for (eng::GameObject* user : users) stand->players.push_back(user->GetComponent<Player>());
        Frames(1);
    }

    // Exactly one phase, and the ball in the hands of the side the phase names.
    void ExpectSound() {
        ASSERT_EQ(match.PhaseFlagCount(), 1);
        const eng::GameObject* carrier = ball.ballPlayer.get();
        ASSERT_NE(carrier, nullptr);
        if (match.isBallInHand) {
            EXPECT_EQ(carrier->tag, "teamPlayer");
        }
        if (match.isDefending) {
            EXPECT_EQ(carrier->tag, "teamEnemy");
        }
    }

    BallStandIn* stand = nullptr;
};

TEST_F(EnemySceneTest, TheDefenceStopsTheCarrierAndWinsTheBallByTheHold) {
    Phase(MatchPhase::BallInHand);
    eng::GameObject& carrier = *users[1];  // the centre runner, from (0, -8)
    GiveBall(carrier);

    float firstTackle = -1, turnover = -1;
    int mostClouds = 0;
    for (int frame = 0; frame < testsupport::FramesIn(15) && turnover < 0; ++frame) {
        Frames(1);
        ExpectSound();
        const float now = static_cast<float>(engine.time.time);
        if (firstTackle < 0 && match.isTackle) firstTackle = now;
        if (match.isDefending) turnover = now;
        mostClouds = std::max(mostClouds, Clouds());
    }
    ASSERT_GT(firstTackle, 0) << "the defence never reached the carrier";
    EXPECT_LT(firstTackle, 4) << "defenders rush up and close in within a few seconds";
    EXPECT_LT(carrier.Position().y, 1) << "the carrier is stopped in its own half";
    ASSERT_GT(turnover, 0);
    // With the user's strength the first six contacts can never lose the ball: only the hold can.
    EXPECT_GE(turnover - firstTackle, 5 - 0.05f);
    EXPECT_GE(mostClouds, 1);
    EXPECT_EQ(HitSounds(), 1);
    EXPECT_TRUE(carrier.GetComponent<eng::Animator>()->IsTriggerSet("tackle"));
    EXPECT_EQ(match.tackleCount, 0);
}

TEST_F(EnemySceneTest, TheOpponentsCarrierRunsAtTheUsersLineAndPlayStaysSound) {
    // The opponent has the ball at its own 10 metres, the user's runners spread downfield.
    for (int i = 0; i < 3; ++i) Place(OppObject(i), {-3.f + 3 * i, 10});
    Place(*users[0], {-6, -6});
    Place(*users[1], {6, -6});
    Place(*users[2], {0, -11});
    Phase(MatchPhase::Defending);
    GiveBall(OppObject(1));
    const float startY = At(OppObject(1)).y;
    Seconds(1);
    EXPECT_TRUE(Opp(1).running.Animator()->GetBool("isEnemyRunning"));
    EXPECT_LT(At(OppObject(1)).y, startY - 1.5f) << "the carrier runs towards the user's line";
    EXPECT_LT(Opp(1).enemySpeed, -1) << "its run is recorded to lead passes";

    int decisions = 0;
    for (int frame = 0; frame < testsupport::FramesIn(20); ++frame) {
        const bool before = std::any_of(enemies.begin(), enemies.end(), [](Enemy* e) { return e->hasMoved; });
        Frames(1);
        ExpectSound();
        if (HasFailure()) return;
        const bool after = std::any_of(enemies.begin(), enemies.end(), [](Enemy* e) { return e->hasMoved; });
        decisions += !before && after;
        for (Enemy* enemy : enemies) {
            const eng::Vec3 at = enemy->gameObject().Position();
            EXPECT_TRUE(at.x >= -8.5f && at.x <= 8.25f && at.y >= -13.5f && at.y <= 13.5f);
        }
    }
    EXPECT_GT(decisions, 0) << "a carrier met by a defender decides";
}

}  // namespace
