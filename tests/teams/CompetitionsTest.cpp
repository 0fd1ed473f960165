/*
 * Runs competition set-up, mode switching and table text against two records that outlive a single
 * call: the competition state and the team selection. The fixture resets both, fills the team
 * tables and fixes the random sequence. A typical test then plants stale values, calls one set-up
 * and reads the outcome back from the records and from the opponent number passed by reference.
 * Draws are checked either against the rule that ties opponent, path and table together, or by
 * counting over many seeds or repeated calls.
 */
#include "records/Records.h"
#include "teams/Competitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "teams/Teams.h"

namespace {

using List = std::vector<int32_t>;
using ModeButton = Competitions::ModeButton;

// Takes its list by value, so the record a test passes in keeps its order for later checks.
List Sorted(List list) {
    std::sort(list.begin(), list.end());
    return list;
}

// Keeps the order of the remaining entries, which the path checks rely on: {1, 16, 8, 2, 15, 17}
// without 2 is {1, 16, 8, 15, 17}. A nation that isn't in the list leaves it as it was.
List Without(List list, int32_t nation) {
    list.erase(std::remove(list.begin(), list.end(), nation), list.end());
    return list;
}

class CompetitionsTest : public ::testing::Test {
protected:
    // The Teams object is local, but what Awake and Start put into the selection record stays
    // behind for the tests to read. Seeding comes last, so each test body starts at the same point
    // of the random sequence; the tests that count draws without a seed of their own depend on
    // that to repeat.
    void SetUp() override {
        Teams::ResetRecord();
        Competitions::ResetRecord();
        Teams teams;
        teams.Awake();
        teams.Start();
        eng::Random::Shared().Seed(7);
    }
    // The records outlive the fixture object, so they are reset here as well, for whatever test
    // runs next in the same process.
    void TearDown() override {
        Teams::ResetRecord();
        Competitions::ResetRecord();
    }
    // Hands out the live record by reference: what a test writes here is what the next
    // Competitions call works on.
    static CompetitionState& state() { return Competition(); }
    static TeamSelection& teams() { return Selection(); }

    // Gives every league tally a non-zero value so that a reset shows.
    static void FillTallies() {
        for (int i = 0; i < Teams::kLeagueTallySize; ++i) {
            // The offsets keep even index 0 away from zero (1, 2, 3 and -4) and give the four
            // tallies of one nation different values.
            teams().tourn6Wins[i] = 1 + i;
            teams().tourn6Losses[i] = 2 + i;
            teams().tourn6Draws[i] = 3 + i;
            teams().tourn6Diff[i] = -4 - i;
        }
    }
    static void ExpectLeagueTalliesReset() {
        // The nations of both leagues lie inside this range, the highest being 17. The trace names
        // the index that failed.
        for (int i = 0; i <= 18; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(teams().tourn6Wins[i], 0);
            EXPECT_EQ(teams().tourn6Losses[i], 0);
            EXPECT_EQ(teams().tourn6Draws[i], 0);
            EXPECT_EQ(teams().tourn6Diff[i], 0);
        }
    }
    // Leftovers of an earlier competition; each is non-zero, so a set-up that forgets one of the
    // four is caught.
    static void FillShownRecords() {
        state().teamWins = 3;
        state().teamLoses = 1;
        state().enemyWins = 2;
        state().enemyLoses = 2;
    }
    static void ExpectShownRecordsReset() {
        EXPECT_EQ(state().teamWins, 0);
        EXPECT_EQ(state().teamLoses, 0);
        EXPECT_EQ(state().enemyWins, 0);
        EXPECT_EQ(state().enemyLoses, 0);
    }
    // Compares the selected opponent with the tables at its number, so that number, name, colour
    // and kicker rating can't come from different nations. The number must be a valid index into
    // those tables.
    static void ExpectOpponentSelected(int number) {
        EXPECT_EQ(teams().enemyNumber, number);
        EXPECT_EQ(teams().enemyName, teams().tournName[number]);
        EXPECT_EQ(teams().enemyColour, teams().tournColour[number]);
        EXPECT_EQ(teams().enemyKickerStat, teams().tournKickerStat[number]);
    }
};

// ---- Mode buttons -------------------------------------------------------------------------

using Flag = bool CompetitionState::*;

// What one button does to the mode flags, as pointers to members. A flag named in neither list
// must keep the value it had before the click.
struct ButtonCase {
    ModeButton button;
    std::vector<Flag> set;
    std::vector<Flag> cleared;
};

// The flags the button test presets and checks. A flag missing here would go unchecked, even if a
// case below names it.
const Flag kAllFlags[] = {&CompetitionState::isMenu, &CompetitionState::isMenu2,
                          &CompetitionState::isMenu3, &CompetitionState::isTourn,
                          &CompetitionState::is6Nat, &CompetitionState::isRC,
                          &CompetitionState::isLions};

// What a case leaves out matters as much as what it lists: after TeamClick with all flags on, the
// three menu flags and isLions must still be on.
const std::vector<ButtonCase> kButtonCases = {
    // A quick match leaves any ended competition behind.
    {ModeButton::QuickClick,
     {},
     {&CompetitionState::isMenu, &CompetitionState::isTourn, &CompetitionState::is6Nat, &CompetitionState::isRC}},
    {ModeButton::TournClick, {}, {&CompetitionState::isMenu}},
    {ModeButton::WCClick,
     {&CompetitionState::isTourn},
     {&CompetitionState::is6Nat, &CompetitionState::isRC, &CompetitionState::isLions}},
    {ModeButton::SixClick,
     {&CompetitionState::is6Nat},
     {&CompetitionState::isTourn, &CompetitionState::isRC, &CompetitionState::isLions}},
    {ModeButton::RCClick,
     {&CompetitionState::isRC},
     {&CompetitionState::isTourn, &CompetitionState::is6Nat, &CompetitionState::isLions}},
    {ModeButton::LionsClick,
     {&CompetitionState::isLions},
     {&CompetitionState::is6Nat, &CompetitionState::isRC, &CompetitionState::isTourn,
      &CompetitionState::isMenu}},
    {ModeButton::TeamClick,
     {},
     {&CompetitionState::is6Nat, &CompetitionState::isRC, &CompetitionState::isTourn}},
    {ModeButton::EnemyClick,
     {},
     {&CompetitionState::is6Nat, &CompetitionState::isRC, &CompetitionState::isTourn}},
    {ModeButton::PracClick,
     {},
     {&CompetitionState::isTourn, &CompetitionState::is6Nat, &CompetitionState::isRC,
      &CompetitionState::isLions}},
    {ModeButton::BackClick,
     {&CompetitionState::isMenu},
     {&CompetitionState::isTourn, &CompetitionState::is6Nat, &CompetitionState::isRC,
      &CompetitionState::isMenu2, &CompetitionState::isMenu3, &CompetitionState::isLions}},
};

bool Contains(const std::vector<Flag>& flags, Flag flag) {
    return std::find(flags.begin(), flags.end(), flag) != flags.end();
}

// Each button is clicked once with all flags off and once with all on. The first start shows flags
// that get set, the second those that get cleared, and a flag that should be left alone has to
// survive both.
TEST_F(CompetitionsTest, ModeButtonsSetAndClearTheirFlagsAndKeepTheRest) {
    for (const ButtonCase& c : kButtonCases) {
        for (bool before : {false, true}) {
            SCOPED_TRACE(testing::Message() << "button " << static_cast<int>(c.button) << " from " << before);
            Competitions::ResetRecord();
            for (Flag flag : kAllFlags) state().*flag = before;
            // A click only picks a mode; starting the match count again is left to the set-ups, so
            // this non-zero value must survive.
            state().matchNumber = 3;
            Competitions::ModeClick(c.button);
            for (size_t i = 0; i < std::size(kAllFlags); ++i) {
                SCOPED_TRACE(i);
                // SixClick from all on: is6Nat is in the set list and stays true, isTourn is in
                // the cleared list and turns false, isMenu is in neither and keeps true.
                const bool expected = Contains(c.set, kAllFlags[i])       ? true
                                      : Contains(c.cleared, kAllFlags[i]) ? false
                                                                          : before;
                EXPECT_EQ(state().*kAllFlags[i], expected);
            }
            EXPECT_EQ(state().matchNumber, 3);
        }
    }
}

// ---- Tournament path ----------------------------------------------------------------------

TEST_F(CompetitionsTest, TournamentDrawsOnePoolOpponentAndKeepsTheOtherThreeAscending) {
    for (int n = 0; n < 20; ++n) {
        // Pools are blocks of five consecutive numbers, and the integer division finds the block's
        // start: team 13 gives 13 / 5 * 5 = 10, so its pool is 10 to 14 and its possible opponents
        // are 10, 11, 12 and 14.
        const int poolStart = n / 5 * 5;
        List pool;
        for (int nation = poolStart; nation < poolStart + 5; ++nation) {
            if (nation != n) pool.push_back(nation);
        }
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            SCOPED_TRACE(testing::Message() << "team " << n << " seed " << seed);
            eng::Random::Shared().Seed(seed);
            state().matchNumber = 4;
            FillShownRecords();
            // No nation has the number -1, so an opponent that was never drawn can't pass for a
            // real one.
            int enemyNum = -1;
            Competitions::SetUpTournament(n, enemyNum);

            EXPECT_EQ(state().matchNumber, 0);
            ASSERT_EQ(state().tournPath.size(), 3u);
            EXPECT_TRUE(std::is_sorted(state().tournPath.begin(), state().tournPath.end()));
            // Path and opponent together must be exactly the other four of the pool, which rules
            // out a nation lost, doubled or drawn from elsewhere.
            List all = state().tournPath;
            all.push_back(enemyNum);
            EXPECT_EQ(Sorted(all), pool);
            ExpectShownRecordsReset();
            ExpectOpponentSelected(enemyNum);
        }
    }
}

struct PoolCase {
    int team;
    List candidates;
};

// Comparing whole sets checks both directions: each candidate turns up at least once in 200 seeds,
// and neither the team itself nor a stranger ever does. The two teams come from the first and the
// last pool, at different places within them.
TEST_F(CompetitionsTest, TournamentFirstOpponentCanBeAnyOfThePool) {
    for (const PoolCase& c : {PoolCase{1, {0, 2, 3, 4}}, PoolCase{19, {15, 16, 17, 18}}}) {
        SCOPED_TRACE(c.team);
        std::set<int> drawn;
        for (uint64_t seed = 1; seed <= 200; ++seed) {
            eng::Random::Shared().Seed(seed);
            int enemyNum = -1;
            Competitions::SetUpTournament(c.team, enemyNum);
            drawn.insert(enemyNum);
        }
        EXPECT_EQ(drawn, std::set<int>(c.candidates.begin(), c.candidates.end()));
    }
}

// Number 20 lies just past the last pool, 15 to 19. The old path is still emptied, while the
// opponent passed in stays as it was and is selected all the same.
TEST_F(CompetitionsTest, TournamentOutsideThePoolsDrawsNobody) {
    state().tournPath = {1, 2};
    int enemyNum = 12;
    Competitions::SetUpTournament(20, enemyNum);
    EXPECT_TRUE(state().tournPath.empty());
    EXPECT_EQ(enemyNum, 12);
    ExpectOpponentSelected(12);
}

// ---- Six Nations --------------------------------------------------------------------------

const List kSixNations = {1, 16, 8, 2, 15, 17};

TEST_F(CompetitionsTest, SixNationsLeavesOutTheUserAndDrawsTheFirstOpponent) {
    for (int32_t n : kSixNations) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "team " << n << " seed " << seed);
            eng::Random::Shared().Seed(seed);
            state().matchNumber = 2;
            FillShownRecords();
            FillTallies();
            int enemyNum = -1;
            Competitions::SetUpSixNations(n, enemyNum);

            // The expected path is the table order with the user taken out, not a shuffled one.
            const List others = Without(kSixNations, n);
            EXPECT_EQ(state().matchNumber, 0);
            EXPECT_EQ(state().tourn6Path, others);
            EXPECT_EQ(state().tourn6All, kSixNations);
            // The drawn opponent's place among the five others. If it isn't there, the search ends
            // at 5 and the assertion stops the test before the place is used.
            const int r = static_cast<int>(std::find(others.begin(), others.end(), enemyNum) - others.begin());
            ASSERT_LT(r, 5);
            EXPECT_EQ(state().tournPath, Without(others, enemyNum));
            EXPECT_EQ(state().tourn6Start, r);
            // The pairing index starts one place before the drawn opponent and wraps round from 0
            // to 4. For team 2 drawing 8, the others are {1, 16, 8, 15, 17}, so the start is 2,
            // the index 1, and {1, 16, 15, 17} remain to be played.
            EXPECT_EQ(state().tourn6Ind, r == 0 ? 4 : r - 1);
            EXPECT_EQ(state().tourn6Beg, state().tourn6Ind);
            ExpectShownRecordsReset();
            ExpectOpponentSelected(enemyNum);
            ExpectLeagueTalliesReset();
        }
    }
}

// Pins the wrap-round case with literal values. The draw can't be chosen directly, so seeds are
// tried until nation 1 comes up.
TEST_F(CompetitionsTest, SixNationsWalesDrawingEnglandFirstStartsThePairingAtTheEnd) {
    bool seen = false;
    for (uint64_t seed = 1; seed <= 100 && !seen; ++seed) {
        eng::Random::Shared().Seed(seed);
        int enemyNum = -1;
        Competitions::SetUpSixNations(2, enemyNum);
        if (enemyNum != 1) continue;
        seen = true;
        EXPECT_EQ(teams().enemyName, "ENG");
        EXPECT_EQ(state().tourn6Path, (List{1, 16, 8, 15, 17}));
        EXPECT_EQ(state().tournPath, (List{16, 8, 15, 17}));
        EXPECT_EQ(state().tourn6Start, 0);
        EXPECT_EQ(state().tourn6Ind, 4);
        EXPECT_EQ(state().tourn6Beg, 4);
    }
    // Without this the test would pass with nothing checked if no seed produced the draw.
    EXPECT_TRUE(seen);
}

// Nation 17 stands last in the table, so this covers removal at the end of the list.
TEST_F(CompetitionsTest, SixNationsItalyRemovesTheLastPosition) {
    int enemyNum = -1;
    Competitions::SetUpSixNations(17, enemyNum);
    EXPECT_EQ(state().tourn6Path, (List{1, 16, 8, 2, 15}));
}

// With nobody to take out, the path keeps all six nations, and drawing one opponent leaves five
// instead of the usual four.
TEST_F(CompetitionsTest, SixNationsForAnOutsiderRemovesNobody) {
    int enemyNum = -1;
    Competitions::SetUpSixNations(10, enemyNum);
    EXPECT_EQ(state().tourn6Path, kSixNations);
    EXPECT_EQ(state().tournPath.size(), 5u);
}

// ---- Rugby Championship -------------------------------------------------------------------

struct ChampionshipCase {
    int team;
    // In ascending order, because the shuffled path is sorted before it is compared.
    List opponents;
};

// Unlike in the pool and Six Nations set-ups, the first opponent stays in the path, as its first
// entry, so the path holds three nations and not two.
TEST_F(CompetitionsTest, RugbyChampionshipShufflesTheOtherThreeAndTakesTheFirst) {
    const std::vector<ChampionshipCase> cases = {
        {0, {5, 10, 11}}, {5, {0, 10, 11}}, {10, {0, 5, 11}}, {11, {0, 5, 10}}};
    for (const ChampionshipCase& c : cases) {
        for (uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE(testing::Message() << "team " << c.team << " seed " << seed);
            eng::Random::Shared().Seed(seed);
            state().matchNumber = 1;
            FillShownRecords();
            FillTallies();
            int enemyNum = -1;
            Competitions::SetUpRugbyChampionship(c.team, enemyNum);

            EXPECT_EQ(state().matchNumber, 0);
            EXPECT_EQ(Sorted(state().tournPath), c.opponents);
            // Stops the test before the first entry of an empty path is read.
            ASSERT_FALSE(state().tournPath.empty());
            EXPECT_EQ(enemyNum, state().tournPath[0]);
            // The table order is fixed and includes the user's team, whatever the shuffle gave.
            EXPECT_EQ(state().tourn6All, (List{10, 0, 5, 11}));
            ExpectShownRecordsReset();
            ExpectOpponentSelected(enemyNum);
            ExpectLeagueTalliesReset();
        }
    }
}

// Three opponents have 3 * 2 * 1 = 6 orders, so a fair shuffle gives each about 1000 of the 6000
// draws. The standard deviation is about 29, which makes a margin of 150 wide for chance yet
// narrow enough to show a biased shuffle.
TEST_F(CompetitionsTest, RugbyChampionshipArgentinaSeesAllSixOrdersEquallyOften) {
    std::map<List, int> counts;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        int enemyNum = -1;
        Competitions::SetUpRugbyChampionship(11, enemyNum);
        ++counts[state().tournPath];
    }
    // An order that never came up has no entry in the map, so the loop below would not miss it;
    // the count has to be checked first.
    ASSERT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) {
        EXPECT_NEAR(count, draws / 6, 150);
    }
}

// ---- Dispatch by mode ---------------------------------------------------------------------

struct DispatchCase {
    Flag mode;
    int team;
    // Four for the Six Nations, whose path leaves out the drawn opponent; three for the
    // championship, whose path includes it.
    size_t pathSize;
    List table;
};

TEST_F(CompetitionsTest, SetUpCompetitionRunsTheSetUpOfTheCurrentMode) {
    const std::vector<DispatchCase> cases = {
        {&CompetitionState::isTourn, 0, 3, {}},
        {&CompetitionState::is6Nat, 1, 4, kSixNations},
        {&CompetitionState::isRC, 0, 3, {10, 0, 5, 11}},
    };
    for (const DispatchCase& c : cases) {
        SCOPED_TRACE(c.team);
        // Clears the mode flag and the table of the case before, so that just one mode is on and
        // an expected empty table really is empty.
        Competitions::ResetRecord();
        state().*c.mode = true;
        int enemyNum = -1;
        EXPECT_TRUE(Competitions::SetUpCompetition(c.team, enemyNum));
        EXPECT_EQ(state().tournPath.size(), c.pathSize);
        EXPECT_EQ(state().tourn6All, c.table);
        EXPECT_NE(enemyNum, -1);
    }
}

TEST_F(CompetitionsTest, SetUpCompetitionDoesNothingOutsideTheCompetitions) {
    for (bool lions : {false, true}) {
        Competitions::ResetRecord();
        state().isLions = lions;
        // A copy, not a reference, so the comparison below sees a change to any field that the
        // record's equality covers.
        const CompetitionState before = state();
        int enemyNum = 4;
        EXPECT_FALSE(Competitions::SetUpCompetition(10, enemyNum));
        EXPECT_EQ(state(), before);
        EXPECT_EQ(enemyNum, 4);
        // The opponent the fixture starts with, so nobody has been selected either.
        EXPECT_EQ(teams().enemyNumber, 7);
    }
}

// ---- Lions tour ---------------------------------------------------------------------------

TEST_F(CompetitionsTest, LionsTourStartsAtNilAllWithTheTouringSide) {
    teams().lionsWins = 1;
    teams().lionsLosses = 1;
    // Both numbers are passed by reference and start with a wrong value: the call must replace
    // them with 20, the touring side, and 5, the chosen opponent.
    int teamNum = 3;
    int enemyNum = 3;
    Competitions::LionsOpp(5, teamNum, enemyNum);
    EXPECT_EQ(teams().lionsWins, 0);
    EXPECT_EQ(teams().lionsLosses, 0);
    EXPECT_EQ(teamNum, 20);
    EXPECT_EQ(teams().teamNumber, 20);
    EXPECT_EQ(teams().teamName, "B&I");
    EXPECT_EQ(teams().teamStrengthStat, "Strength 3");
    EXPECT_EQ(enemyNum, 5);
    ExpectOpponentSelected(5);
}

struct LabelCase {
    int opponent;
    const char* label;
};

// The label's colour is not simply the nation's own: RSA is off-white here but #105C2C in the
// league table, while ENG has the same grey in both.
TEST_F(CompetitionsTest, LionsOpponentLabelShowsCodeAndRatingsInTheOpponentsColour) {
    const std::vector<LabelCase> cases = {
        {5, "<color=#FAFAF7ff>RSA\nStrength 2\nSpeed 3\nKicker 2</color>"},  // off-white against the red Lions
        {1, "<color=#CCCCCCff>ENG\nStrength 3\nSpeed 3\nKicker 3</color>"},
        {9, "<color=#0023CCff>USA\nStrength 1\nSpeed 2\nKicker 1</color>"},
    };
    for (const LabelCase& c : cases) {
        int teamNum = 0;
        int enemyNum = 0;
        Competitions::LionsOpp(c.opponent, teamNum, enemyNum);
        EXPECT_EQ(Competitions::LionsOpponentLabel(), c.label);
    }
}

// ---- ShuffleArray -------------------------------------------------------------------------

List Iota(int count) {
    // Round brackets make a list of count zeros; braces would make a list with count as its one
    // entry.
    List list(count);
    // Starting at 100 keeps entries distinct from their indexes, so a shuffle that wrote indexes
    // would be noticed. The list is ascending, so it also serves as the sorted result.
    for (int i = 0; i < count; ++i) list[i] = 100 + i;
    return list;
}

TEST_F(CompetitionsTest, ShuffleIsAPermutationAndRepeatsForTheSameSeed) {
    // Includes the empty list and a single entry, where there is nothing to swap.
    for (int count : {0, 1, 2, 3, 5, 20}) {
        for (uint64_t seed : {1u, 2u, 99u}) {
            SCOPED_TRACE(testing::Message() << count << " entries, seed " << seed);
            List first = Iota(count);
            eng::Random::Shared().Seed(seed);
            Competitions::ShuffleArray(first);
            EXPECT_EQ(Sorted(first), Iota(count));

            List second = Iota(count);
            // The first shuffle has moved the shared sequence on, so it must be seeded again for
            // the second to draw the same numbers.
            eng::Random::Shared().Seed(seed);
            Competitions::ShuffleArray(second);
            EXPECT_EQ(first, second);
        }
    }
}

TEST_F(CompetitionsTest, ShuffleOrdersDependOnTheSeed) {
    std::set<List> orders;
    for (uint64_t seed = 1; seed <= 10; ++seed) {
        List list = Iota(10);
        eng::Random::Shared().Seed(seed);
        Competitions::ShuffleArray(list);
        orders.insert(list);
    }
    // Asks only for more than five different orders from ten seeds, which leaves room for a repeat
    // but fails a shuffle that ignores the seed.
    EXPECT_GT(orders.size(), 5u);
}

// Over 4000 shuffles of four entries, each entry should land in each place about 1000 times. The
// standard deviation is about 27, so 120 allows for chance but not for an entry that favours a
// place.
TEST_F(CompetitionsTest, ShuffleMovesEveryEntryToEveryPlace) {
    std::map<std::pair<int, int>, int> placed;
    for (int i = 0; i < 4000; ++i) {
        List list = {0, 1, 2, 3};
        Competitions::ShuffleArray(list);
        for (int place = 0; place < 4; ++place) ++placed[{list[place], place}];
    }
    // Four entries in four places make 16 pairs; one that never occurred would be missing from the
    // map and so escape the loop.
    ASSERT_EQ(placed.size(), 16u);
    for (const auto& [entryAndPlace, count] : placed) EXPECT_NEAR(count, 1000, 120);
}

// ---- Table text and record lines ----------------------------------------------------------

TEST_F(CompetitionsTest, LeagueTableWritesOneColouredRowPerNationInTableOrder) {
    // Rows follow this list and not the results: nation 11 has the most wins, 12, and still comes
    // last. Its two digits also show that columns are separated by two spaces and not padded to a
    // width.
    state().tourn6All = {10, 1, 5, 11};
    struct Tally {
        int nation, wins, draws, losses, diff;
    };
    for (const Tally& t : {Tally{10, 2, 0, 1, 25}, Tally{1, 1, 1, 1, -3}, Tally{5, 0, 1, 2, -22},
                           Tally{11, 12, 0, 0, 0}}) {
        teams().tourn6Wins[t.nation] = t.wins;
        teams().tourn6Draws[t.nation] = t.draws;
        teams().tourn6Losses[t.nation] = t.losses;
        teams().tourn6Diff[t.nation] = t.diff;
    }
    EXPECT_EQ(Competitions::LeagueTableText(),
              "\tW D L  PD\n"
              "<color=#323232ff>NZL\t 2  0  1  25</color>\n"
              "<color=#CCCCCCff>ENG\t 1  1  1  -3</color>\n"
              "<color=#105C2Cff>RSA\t 0  1  2  -22</color>\n"
              "<color=#43BBE3ff>ARG\t 12  0  0  0</color>");
}

TEST_F(CompetitionsTest, LeagueTableHasSixRowsAfterASixNationsSetUp) {
    int enemyNum = -1;
    Competitions::SetUpSixNations(1, enemyNum);
    const std::string text = Competitions::LeagueTableText();
    // One line break after the header and five between the six rows; the last row ends without
    // one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    EXPECT_NE(text.find("<color=#23A4F0ff>ITA\t 0  0  0  0</color>"), std::string::npos);
    EXPECT_TRUE(text.ends_with("</color>"));
}

// The header keeps its line break even when no row follows.
TEST_F(CompetitionsTest, LeagueTableWithoutNationsIsTheHeader) {
    EXPECT_EQ(Competitions::LeagueTableText(), "\tW D L  PD\n");
}

TEST_F(CompetitionsTest, EachNationsRowIsFoundOnItsLineBelowTheHeader) {
    int enemyNum = -1;
    Competitions::SetUpSixNations(1, enemyNum);
    std::istringstream text(Competitions::LeagueTableText());
    std::string line;
    std::getline(text, line);  // the header
    for (int row = 1; std::getline(text, line); ++row) {
        const int32_t nation = state().tourn6All[static_cast<size_t>(row - 1)];
        // The closing bracket of the colour tag and the tab fence the code in, so the match is the
        // nation's whole name and not part of some other text.
        EXPECT_NE(line.find(">" + teams().tournName[static_cast<size_t>(nation)] + "\t"), std::string::npos);
        EXPECT_EQ(Competitions::LeagueTableLine(nation), row);
    }
    EXPECT_EQ(Competitions::LeagueTableLine(10), -1);  // NZL plays in no Six Nations
}

// These lines come from the four shown records in the competition state, not from the league
// tallies, and have no column for draws.
TEST_F(CompetitionsTest, TournamentRecordLinesShowWinsAndLosses) {
    state().isTourn = true;
    state().teamWins = 2;
    state().teamLoses = 1;
    state().enemyWins = 3;
    state().enemyLoses = 0;
    const auto lines = Competitions::RecordLines();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->team, "2 won : 1 lost");
    EXPECT_EQ(lines->enemy, "3 won : 0 lost");
}

// In both leagues the lines are read from the tallies at the two selected numbers, here 16 and 2.
// The six values are chosen so that a swap of nations or columns changes the text.
TEST_F(CompetitionsTest, LeagueRecordLinesShowTheTalliesOfThePair) {
    for (Flag league : {&CompetitionState::is6Nat, &CompetitionState::isRC}) {
        Competitions::ResetRecord();
        state().*league = true;
        Teams::SelectTeam(16);
        Teams::SelectOpponent(2);
        teams().tourn6Wins[16] = 3;
        teams().tourn6Draws[16] = 1;
        teams().tourn6Losses[16] = 0;
        teams().tourn6Wins[2] = 0;
        teams().tourn6Draws[2] = 2;
        teams().tourn6Losses[2] = 11;
        const auto lines = Competitions::RecordLines();
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->team, "3 won : 1 drawn : 0 lost");
        EXPECT_EQ(lines->enemy, "0 won : 2 drawn : 11 lost");
    }
}

TEST_F(CompetitionsTest, NewChampionshipShowsEmptyRecordsUnderBothShirts) {
    // Old results are planted before the set-up, so the zeros below must come from its reset. It
    // draws the opponent at random, and the line has to be empty whichever nation that is.
    FillTallies();
    state().isRC = true;
    Teams::SelectTeam(10);
    int enemyNum = -1;
    Competitions::SetUpCompetition(10, enemyNum);
    const auto lines = Competitions::RecordLines();
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->team, "0 won : 0 drawn : 0 lost");
    EXPECT_EQ(lines->enemy, "0 won : 0 drawn : 0 lost");
}

// With none of the tournament or league flags on, there is no record to show and the result is
// empty; the Lions flag alone doesn't change that.
TEST_F(CompetitionsTest, QuickMatchAndLionsTourLeaveTheRecordLines) {
    EXPECT_FALSE(Competitions::RecordLines());
    state().isLions = true;
    EXPECT_FALSE(Competitions::RecordLines());
}

TEST_F(CompetitionsTest, ResetRecordRestoresTheLaunchState) {
    int enemyNum = -1;
    state().is6Nat = true;
    state().isMenu3 = true;
    Competitions::SetUpSixNations(1, enemyNum);
    state().matchNumber = 3;
    Competitions::ResetRecord();
    // Compares with a freshly made state, so the defaults in the type are the launch values.
    EXPECT_EQ(state(), CompetitionState{});
    EXPECT_TRUE(state().tournPath.empty());
    EXPECT_FALSE(state().isMenu || state().isMenu2 || state().isMenu3);
}

// ---- Programming errors -------------------------------------------------------------------

using CompetitionsDeathTest = CompetitionsTest;

// Nation 1 is not one of the four, so no path is built and there is no first entry to take. Where
// the assertion is active, the call runs in a child process and the checks below see the untouched
// parent; in release builds it runs right here. They must hold either way.
TEST_F(CompetitionsDeathTest, RugbyChampionshipForAnOutsiderHasNoFirstOpponent) {
    int enemyNum = 4;
    // Debug builds stop at the assertion; release builds keep the previous opponent.
    EXPECT_DEBUG_DEATH(Competitions::SetUpRugbyChampionship(1, enemyNum), "index outside a shared list");
    EXPECT_TRUE(state().tournPath.empty());
    EXPECT_EQ(enemyNum, 4);
    EXPECT_EQ(teams().enemyNumber, 7);
}

TEST_F(CompetitionsDeathTest, TableRowOutsideTheTalliesIsRefused) {
    // The first row is valid and 20, the touring side's number, is not, so the refusal comes from
    // the second row.
    state().tourn6All = {10, 20};
    EXPECT_DEBUG_DEATH(Competitions::LeagueTableText(), "index outside a shared list");
}

TEST_F(CompetitionsDeathTest, LeagueRecordLinesForTheTouringSideAreRefused) {
    // A league flag is needed to reach the tallies at all; the selected team's number, 20, then
    // falls outside them.
    state().is6Nat = true;
    Teams::SelectTeam(20);
    EXPECT_DEBUG_DEATH(Competitions::RecordLines(), "index outside a shared list");
}

}  // namespace
