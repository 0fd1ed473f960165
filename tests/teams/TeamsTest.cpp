/*
 * Checks the nation catalogue and how its entries are copied into the two sides of one shared
 * selection. Awake and then Start on a Teams object build the catalogue, the static select calls
 * copy an entry into a side, and the tests read the result back through Selection(). That
 * selection outlives any Teams object, so the fixture resets it around every test. The last tests
 * cover repeated start-up, reset, and numbers that have no entry.
 */
#include "records/Records.h"
#include "teams/Teams.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ExpectedNation {
    int number;
    const char* code;
    eng::Color32 colour;
    float tackle;
    const char* strengthStat;
    float speed;
    const char* speedStat;
    // Runs against the other two ratings: the smaller the value, the higher the label, so 0.8 goes
    // with "Kicker 3" and 1.2 with "Kicker 1".
    float kick;
    const char* kickerStat;
};

// Written out by hand and not read from the catalogue, so a deliberate change to a nation has to
// be made here as well.
const std::vector<ExpectedNation> kNations = {
    {0, "AUS", {194, 216, 55, 0}, 1.2f, "Strength 3", 1.1f, "Speed 3", 1.0f, "Kicker 2"},
    {1, "ENG", {255, 255, 255, 0}, 1.2f, "Strength 3", 1.1f, "Speed 3", 0.8f, "Kicker 3"},
    {2, "WAL", {234, 28, 28, 0}, 1.0f, "Strength 2", 1.1f, "Speed 3", 1.0f, "Kicker 2"},
    {3, "FJI", {129, 129, 129, 0}, 1.0f, "Strength 2", 1.0f, "Speed 2", 1.0f, "Kicker 2"},
    {4, "URU", {14, 146, 130, 0}, 0.8f, "Strength 1", 0.85f, "Speed 1", 1.2f, "Kicker 1"},
    {5, "RSA", {16, 92, 44, 0}, 1.0f, "Strength 2", 1.1f, "Speed 3", 1.0f, "Kicker 2"},
    {6, "SAM", {68, 18, 154, 0}, 1.0f, "Strength 2", 1.0f, "Speed 2", 1.2f, "Kicker 1"},
    {7, "JPN", {227, 25, 121, 0}, 0.8f, "Strength 1", 1.0f, "Speed 2", 1.2f, "Kicker 1"},
    {8, "SCO", {19, 57, 148, 0}, 1.0f, "Strength 2", 1.0f, "Speed 2", 1.0f, "Kicker 2"},
    {9, "USA", {0, 35, 204, 0}, 0.8f, "Strength 1", 1.0f, "Speed 2", 1.2f, "Kicker 1"},
    {10, "NZL", {50, 50, 50, 0}, 1.2f, "Strength 3", 1.1f, "Speed 3", 0.8f, "Kicker 3"},
    {11, "ARG", {67, 187, 227, 0}, 1.0f, "Strength 2", 1.0f, "Speed 2", 1.0f, "Kicker 2"},
    {12, "TGA", {167, 13, 55, 0}, 1.0f, "Strength 2", 1.0f, "Speed 2", 1.2f, "Kicker 1"},
    {13, "GEO", {225, 127, 3, 0}, 1.0f, "Strength 2", 1.0f, "Speed 2", 1.2f, "Kicker 1"},
    {14, "NAM", {60, 142, 122, 0}, 0.8f, "Strength 1", 0.85f, "Speed 1", 1.2f, "Kicker 1"},
    {15, "FRA", {23, 95, 236, 0}, 1.2f, "Strength 3", 1.0f, "Speed 2", 1.2f, "Kicker 1"},
    {16, "IRE", {67, 221, 35, 0}, 1.0f, "Strength 2", 1.1f, "Speed 3", 0.8f, "Kicker 3"},
    {17, "ITA", {35, 164, 240, 0}, 1.0f, "Strength 2", 0.85f, "Speed 1", 1.2f, "Kicker 1"},
    {18, "CAN", {109, 30, 51, 0}, 0.8f, "Strength 1", 0.85f, "Speed 1", 1.2f, "Kicker 1"},
    {19, "ROM", {230, 232, 32, 0}, 0.8f, "Strength 1", 0.85f, "Speed 1", 1.2f, "Kicker 1"},
    {20, "B&I", {234, 28, 28, 0}, 1.2f, "Strength 3", 1.1f, "Speed 3", 0.8f, "Kicker 3"},
};

// One side's eight copied fields, to compare a selection with a catalogue entry.
struct Side {
    std::string name;
    eng::Color32 colour;
    float tackle;
    std::string strengthStat;
    float speed;
    std::string speedStat;
    float kick;
    std::string kickerStat;
    // Compares member by member, the floats exactly. That holds because a side should carry the
    // very values of its entry, not recalculated ones.
    bool operator==(const Side&) const = default;
};

// The lists are empty until the catalogue is built, so call this only after Start, with a number
// from 0 to 20.
Side Entry(int i) {
    const TeamSelection& s = Selection();
    return {s.tournName[i], s.tournColour[i], s.tournTackle[i], s.tournStrengthStat[i],
            s.tournSpeed[i], s.tournSpeedStat[i], s.tournKick[i], s.tournKickerStat[i]};
}

Side TeamSide() {
    const TeamSelection& s = Selection();
    return {s.teamName, s.teamColour, s.teamTackle, s.teamStrengthStat,
            s.teamSpeed, s.teamSpeedStat, s.teamKick, s.teamKickerStat};
}

Side EnemySide() {
    const TeamSelection& s = Selection();
    return {s.enemyName, s.enemyColour, s.enemyTackle, s.enemyStrengthStat,
            s.enemySpeed, s.enemySpeedStat, s.enemyKick, s.enemyKickerStat};
}

class TeamsTest : public ::testing::Test {
protected:
    // The reset must come first: on a catalogue that is already built, Awake and Start leave the
    // selection as it is, and an earlier test's choices would stay.
    void SetUp() override {
        Teams::ResetRecord();
        teams.Awake();
        teams.Start();
    }
    void TearDown() override { Teams::ResetRecord(); }
    Teams teams;
};

TEST_F(TeamsTest, CatalogueMatchesTheNationTable) {
    const TeamSelection& s = Selection();
    // Stops the test on a mismatch, since the loop below would otherwise miss a nation or index
    // past the lists.
    ASSERT_EQ(kNations.size(), static_cast<size_t>(Teams::kCatalogueSize));
    for (const ExpectedNation& n : kNations) {
        SCOPED_TRACE(n.code);
        EXPECT_EQ(s.tournName[n.number], n.code);
        EXPECT_EQ(s.tournColour[n.number], n.colour);
        EXPECT_FLOAT_EQ(s.tournTackle[n.number], n.tackle);
        EXPECT_EQ(s.tournStrengthStat[n.number], n.strengthStat);
        EXPECT_FLOAT_EQ(s.tournSpeed[n.number], n.speed);
        EXPECT_EQ(s.tournSpeedStat[n.number], n.speedStat);
        EXPECT_FLOAT_EQ(s.tournKick[n.number], n.kick);
        EXPECT_EQ(s.tournKickerStat[n.number], n.kickerStat);
    }
}

TEST_F(TeamsTest, CatalogueListsHave21EntriesAndTalliesTwentyZeros) {
    const TeamSelection& s = Selection();
    for (size_t size : {s.tournName.size(), s.tournColour.size(), s.tournKick.size(),
                        s.tournSpeed.size(), s.tournTackle.size(), s.tournStrengthStat.size(),
                        s.tournSpeedStat.size(), s.tournKickerStat.size()}) {
        EXPECT_EQ(size, 21u);
    }
    // The tallies are one shorter than the lists above: number 20, "B&I", has a catalogue entry
    // but no tally slot.
    for (const std::vector<int32_t>* tally : {&s.tourn6Wins, &s.tourn6Losses, &s.tourn6Draws, &s.tourn6Diff}) {
        EXPECT_EQ(*tally, std::vector<int32_t>(20, 0));
    }
}

TEST_F(TeamsTest, EveryRatingIsOneOfItsLevelsAndItsLabelNamesThatLevel) {
    struct Level {
        float value;
        const char* label;
    };
    const std::vector<Level> strength = {{0.8f, "Strength 1"}, {1.0f, "Strength 2"}, {1.2f, "Strength 3"}};
    const std::vector<Level> speed = {{0.85f, "Speed 1"}, {1.0f, "Speed 2"}, {1.1f, "Speed 3"}};
    const std::vector<Level> kick = {{1.2f, "Kicker 1"}, {1.0f, "Kicker 2"}, {0.8f, "Kicker 3"}};
    auto labelOf = [](const std::vector<Level>& levels, float value) -> std::string {
        for (const Level& level : levels) {
            // Exact comparison is intended: a rating of 0.81 matches no level, and the text
            // returned below then equals no label, so the check fails. Japan's tackle of 0.8 finds
            // "Strength 1".
            if (level.value == value) return level.label;
        }
        return "not a level";
    };
    const TeamSelection& s = Selection();
    for (int i = 0; i < Teams::kCatalogueSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labelOf(strength, s.tournTackle[i]), s.tournStrengthStat[i]);
        EXPECT_EQ(labelOf(speed, s.tournSpeed[i]), s.tournSpeedStat[i]);
        EXPECT_EQ(labelOf(kick, s.tournKick[i]), s.tournKickerStat[i]);
    }
}

TEST_F(TeamsTest, RatingLevelFieldsHoldTheirValues) {
    EXPECT_FLOAT_EQ(teams.highStrength, 1.2f);
    EXPECT_FLOAT_EQ(teams.lowStrength, 0.8f);
    EXPECT_FLOAT_EQ(teams.highSpeed, 1.1f);
    EXPECT_FLOAT_EQ(teams.lowSpeed, 0.85f);
    // The high kick level is the smaller number, unlike strength and speed.
    EXPECT_FLOAT_EQ(teams.highKick, 0.8f);
    EXPECT_FLOAT_EQ(teams.lowKick, 1.2f);
}

TEST_F(TeamsTest, StartUpPairIsNewZealandAgainstJapan) {
    const TeamSelection& s = Selection();
    EXPECT_EQ(s.teamNumber, 10);
    EXPECT_EQ(TeamSide(), Entry(10));
    EXPECT_EQ(s.enemyNumber, 7);
    EXPECT_EQ(EnemySide(), Entry(7));
    EXPECT_EQ(s.lionsWins, 0);
    EXPECT_EQ(s.lionsLosses, 0);
}

TEST_F(TeamsTest, SharedAndSpecialColours) {
    const TeamSelection& s = Selection();
    EXPECT_EQ(s.tournColour[2], s.tournColour[20]);
    // The extra parentheses keep the macro from splitting the braced colour at its commas.
    EXPECT_EQ(s.tournColour[1], (eng::Color32{255, 255, 255, 0}));
}

TEST_F(TeamsTest, SelectCopiesTheCatalogueEntryIntoOneSideOnly) {
    // Takes in both ends of the catalogue, 0 and 20, and the start-up pair, 10 and 7.
    for (int i : {0, 1, 7, 10, 19, 20}) {
        SCOPED_TRACE(i);
        // Without a fresh start the opponent chosen in the previous round would remain, and the
        // checks for number 7 would fail from the second round on.
        Teams::ResetRecord();
        teams.Awake();
        teams.Start();
        Teams::SelectTeam(i);
        EXPECT_EQ(Selection().teamNumber, i);
        EXPECT_EQ(TeamSide(), Entry(i));
        EXPECT_EQ(Selection().enemyNumber, 7);
        EXPECT_EQ(EnemySide(), Entry(7));

        // Both sides now hold the same nation, which selection allows.
        Teams::SelectOpponent(i);
        EXPECT_EQ(Selection().enemyNumber, i);
        EXPECT_EQ(EnemySide(), Entry(i));
    }
}

TEST_F(TeamsTest, LoadOpponentLeavesTheOpponentNumber) {
    Teams::LoadOpponent(16);
    // After LoadOpponent the number and the copied fields disagree: 7 is still Japan while the
    // fields are Ireland's. Code that looks up the opponent by enemyNumber would get the wrong
    // nation.
    EXPECT_EQ(Selection().enemyNumber, 7);
    EXPECT_EQ(EnemySide(), Entry(16));
}

TEST_F(TeamsTest, SecondStartUpChangesNothing) {
    Teams::SelectTeam(3);
    Teams::SelectOpponent(15);
    Selection().lionsWins = 1;
    Selection().tourn6Wins[4] = 2;
    // A copy, not a reference, or the record would be compared with itself below.
    const TeamSelection before = Selection();

    Teams second;
    second.Awake();
    second.Start();
    teams.Start();
    EXPECT_EQ(Selection(), before);
    EXPECT_TRUE(Teams::IsBuilt());
}

TEST_F(TeamsTest, ResetRecordRestoresLaunchAndAllowsANewBuild) {
    Teams::SelectTeam(3);
    Selection().lionsLosses = 2;
    Teams::ResetRecord();
    // A default selection has empty lists, so the reset drops the catalogue along with the chosen
    // pair and the tallies.
    EXPECT_EQ(Selection(), TeamSelection{});
    EXPECT_TRUE(Selection().tournName.empty());
    EXPECT_FALSE(Teams::IsBuilt());

    Teams again;
    again.Awake();
    again.Start();
    EXPECT_EQ(Selection().tournName.size(), 21u);
}

TEST_F(TeamsTest, AwakeBeforeTheBuildRestoresTheStartUpPair) {
    Teams::ResetRecord();
    Selection().teamName = "XXX";
    Selection().enemyNumber = 3;
    Selection().lionsWins = 2;
    teams.Awake();
    // The lists are still empty here, so Awake alone restores the defaults and the build waits for
    // Start. Once built, Awake no longer overwrites the selection.
    EXPECT_EQ(Selection(), TeamSelection{});
}

using TeamsDeathTest = TeamsTest;

TEST_F(TeamsDeathTest, NumbersOutsideTheCatalogueAreRefused) {
    const TeamSelection before = Selection();
    // The valid numbers are 0 to 20, so -1 and 21 lie just outside either end.
    for (int i : {-1, 21, 1000}) {
        SCOPED_TRACE(i);
        // Debug builds stop at the assertion; release builds leave the record untouched.
        EXPECT_DEBUG_DEATH(Teams::SelectTeam(i), "index outside a shared list");
        EXPECT_DEBUG_DEATH(Teams::SelectOpponent(i), "index outside a shared list");
        EXPECT_DEBUG_DEATH(Teams::LoadOpponent(i), "index outside a shared list");
        // In debug builds the refused call dies in a child process, which cannot alter this
        // record. In release builds it runs here, so this line shows that it returned without
        // writing.
        EXPECT_EQ(Selection(), before);
    }
}

TEST_F(TeamsDeathTest, SelectingBeforeTheBuildIsRefused) {
    Teams::ResetRecord();
    // 10 is valid once the catalogue is built; it is refused here because the lists are empty.
    EXPECT_DEBUG_DEATH(Teams::SelectTeam(10), "index outside a shared list");
    EXPECT_EQ(Selection(), TeamSelection{});
}

}  // namespace
