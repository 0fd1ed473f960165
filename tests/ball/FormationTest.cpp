/*
 * Compares the six lists of five standing spots, filled in while the match scene sets up, with a
 * table of expected coordinates, and checks that loading the scene again rebuilds them. The other
 * tests cover the slot numbers given to the runners and the colours drawn for the spectators. They
 * all build on the fixture, which resets the records, loads the scene and runs one frame, because
 * the set-up happens just before that frame.
 */
#include <array>
#include <vector>

#include "records/Records.h"
#include "tests/ball/BallScene.h"

namespace {

struct FormationCase {
    const char* name;
    // A pointer to member lets each row name a different list of the same record. It is applied to
    // the live record when the check runs, not when the table is built.
    std::vector<eng::Vec2> BallState::*list;
    std::array<eng::Vec2, 5> spots;
};

const std::array<FormationCase, 6> kFormations{{
    {"startPlayerPos", &BallState::startPlayerPos, {{{-5.5f, -8}, {-2.75f, -4}, {0, -8}, {2.75f, -4}, {5.5f, -8}}}},
    {"startEnemyPos", &BallState::startEnemyPos, {{{-5.5f, 1}, {-2.75f, 1}, {0, 0}, {2.75f, 1}, {5.5f, 1}}}},
    {"tryEnemyPos", &BallState::tryEnemyPos,
     {{{-5.5f, 11.3f}, {-2.0625f, 11.5f}, {0, 11}, {2.0625f, 11}, {5.5f, 11.2f}}}},
    {"tryPlayerPos", &BallState::tryPlayerPos, {{{-5.5f, -1}, {-2.0625f, -1}, {0, 0}, {2.0625f, -1}, {5.5f, -1}}}},
    {"kickEnemyPos", &BallState::kickEnemyPos, {{{-5.5f, 8}, {-2.75f, 4}, {0, 8}, {2.75f, 4}, {5.5f, 8}}}},
    {"kickPlayerPos", &BallState::kickPlayerPos,
     {{{-5.5f, -11}, {-2.0625f, -11.2f}, {0, -11}, {2.0625f, -11.1f}, {5.5f, -11.3f}}}},
}};

void ExpectFormations() {
    for (const FormationCase& formation : kFormations) {
        SCOPED_TRACE(formation.name);
        const std::vector<eng::Vec2>& list = BallRecord().*formation.list;
        ASSERT_EQ(list.size(), formation.spots.size());
        for (size_t slot = 0; slot < list.size(); ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_FLOAT_EQ(list[slot].x, formation.spots[slot].x);
            EXPECT_FLOAT_EQ(list[slot].y, formation.spots[slot].y);
        }
    }
}

using FormationTest = BallScene;

TEST_F(FormationTest, EveryListHoldsItsFiveSpotsOnceTheSceneStarts) { ExpectFormations(); }

TEST_F(FormationTest, TheCentreSpotOfTheOpponentsKickOffLineIsTheMiddleOfThePitch) {
    EXPECT_EQ(ballState().startEnemyPos.at(2), eng::Vec2(0, 0));
    EXPECT_EQ(ballState().tryPlayerPos.at(2), eng::Vec2(0, 0));
}

TEST_F(FormationTest, ASecondMatchSceneRebuildsTheListsRatherThanAddingToThem) {
    // The second half reloads the scene with the ball wherever the first half left it.
    ball().SetPosition({3, 9, 0});
    Frames(1);
    // The moved position must have reached the record, or the reload would not show that the spots
    // are independent of where the ball was left.
    ASSERT_EQ(ballState().ballPos, eng::Vec2(3, 9));
    // A stray sixth spot: a set-up that appended would leave 5 + 1 + 5 = 11 entries and fail the
    // size check.
    ballState().startPlayerPos.push_back({99, 99});
    match().isHalfTime = true;
    engine.LoadSceneNow("level");
    Frames(1);
    ExpectFormations();
}

TEST_F(FormationTest, RunnersAreNumberedInTheOrderTheSceneHoldsThem) {
    // The scene made one runner of each side per slot, in slot order.
    ASSERT_EQ(ballState().gamePlayers.size(), 5u);
    for (size_t i = 0; i < kRunners; ++i) {
        // The runner's own number, its place in gamePlayers and its creation index have to agree,
        // since a kick picks its receiver by slot.
        EXPECT_EQ(users[i]->GetComponent<Player>()->playerOrder, static_cast<int32_t>(i));
        EXPECT_EQ(opponents[i]->GetComponent<Enemy>()->enemyOrder, static_cast<int32_t>(i));
        EXPECT_EQ(ballState().gamePlayers[i].get(), users[i]);
    }
}

TEST_F(FormationTest, SpectatorsGetRandomOpaqueColoursFromTheSharedSource) {
    auto colours = [this] {
        std::vector<eng::Color> found;
        for (eng::GameObject* fan : engine.FindObjectsWithTag("spec"))
            found.push_back(fan->GetComponent<eng::ShapeRenderer>()->materialColor);
        return found;
    };
    const std::vector<eng::Color> first = colours();
    ASSERT_EQ(first.size(), 3u);
    for (const eng::Color& c : first) {
        EXPECT_EQ(c.a, 1.f);
        EXPECT_FALSE(c == eng::Color::White());
    }
    EXPECT_FALSE(first[0] == first[1]);
    // The same seed gives the same crowd.
    eng::Random::Shared().Seed(11);
    // The colours are drawn during the scene's set-up, so the seed has to be restored before the
    // load. It is the number the fixture started from.
    engine.LoadSceneNow("level");
    Frames(1);
    EXPECT_EQ(colours(), first);
}

}  // namespace
