// Which kit the computer's side wears against the user's, and the code its name is written in.
#include <gtest/gtest.h>

#include "records/Records.h"
#include "scenes/Scenes.h"
#include "teams/MatchKits.h"
#include "teams/Teams.h"

namespace {

// Selecting a nation needs a built catalogue, and no Teams object is started here, so the
// constructor resets the records and builds it directly. The second reset keeps one test's chosen
// pair from reaching the next.
class MatchKitsTest : public testing::Test {
protected:
    MatchKitsTest() {
        tryvaro::ResetRecords();
        Teams::BuildCatalogue();
    }
    ~MatchKitsTest() override { tryvaro::ResetRecords(); }
};

TEST_F(MatchKitsTest, TheComputersSideChangesOnlyWhereTheFirstKitsClash) {
    struct Case {
        int user, opponent;
        bool changes;
        const char* why;
    };
    const Case cases[] = {
        {15, 8, true, "France and Scotland both play in blue"},
        {8, 15, true, "the same pair the other way round"},
        {2, 20, true, "Wales and the Lions wear the same red"},
        {20, 2, true, "the same pair the other way round"},
        {16, 2, true, "green and red, alike to red-green colour-blind eyes"},
        {1, 3, true, "Fiji's grey is too like England's white written in grey"},
        {1, 10, false, "white against black"},
        {15, 2, false, "blue against red"},
        {10, 9, false, "black against blue"},
    };
    const TeamSelection& s = Selection();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Teams::SelectTeam(c.user);
        Teams::SelectOpponent(c.opponent);
        EXPECT_EQ(MatchKits::TeamShirt(), s.teamColour);
        // The user's side keeps its first kit and only the opponent gives way: with 15 against 8
        // Scotland changes, with 8 against 15 France does. ChangeKit is dereferenced only in the
        // cases marked true, so each of those opponents must have one.
        EXPECT_EQ(MatchKits::EnemyShirt(), c.changes ? *Teams::ChangeKit(s.enemyName) : s.enemyColour);
        EXPECT_FALSE(MatchKits::Clash(MatchKits::TeamShirt(), MatchKits::EnemyShirt()));
    }
}

TEST_F(MatchKitsTest, EnglandIsWrittenGreyInItsFirstKitAndAsItIsInItsSecond) {
    Teams::SelectTeam(3);      // "FJI"
    Teams::SelectOpponent(1);  // "ENG", whose white is written grey, as Fiji's grey nearly is
    EXPECT_EQ(MatchKits::EnemyCode(), "6E28AA");
    // The stored enemyColour is still England's white, although the shirt worn against Fiji is the
    // change kit.
    EXPECT_EQ(MatchKits::Code("ENG", Selection().enemyColour), "CCCCCC");
    // Only the user's side is selected again, so the code must follow the current pair.
    Teams::SelectTeam(10);  // "NZL"
    EXPECT_EQ(MatchKits::EnemyCode(), "CCCCCC");
}

TEST_F(MatchKitsTest, ANationTheCatalogueLacksKeepsItsShirt) {
    EXPECT_FALSE(Teams::ChangeKit("XYZ").has_value());
    constexpr eng::Color32 kRed{234, 28, 28, 0};
    EXPECT_EQ(MatchKits::AwayShirt(kRed, "XYZ", kRed), kRed);
}

}  // namespace
