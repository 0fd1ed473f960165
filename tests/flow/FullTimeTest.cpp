// The full-time bookkeeping of each competition on prepared records: results, next opponents,
// the tournament bracket, league tallies and table order, and the messages of the full-time screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "match/FullTime.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "teams/ColourCode.h"
#include "teams/Competitions.h"
#include "teams/MatchKits.h"
#include "teams/Teams.h"

namespace {

// Play hands this note over by default. A quick match and an undecided Lions tour leave it as it
// is, while tournament and league bookkeeping replace it with their own message.
constexpr const char* kBreakNote = "\nWe'll be right back after\nthe short ad break!";

// These tests run the bookkeeping directly, without a scene: they fill the shared records, call
// Play, and compare both the returned FullTime and the changed records.
class FullTimeTest : public testing::Test {
protected:
    FullTimeTest() {
        // The records are shared by the whole test program, so they are reset before and after
        // each test. Awake and Start are called by hand, in that order, because no scene does it
        // here, and the fixed seed makes the random draws repeat from run to run.
        tryvaro::ResetRecords();
        Teams teams;
        teams.Awake();
        teams.Start();
        eng::Random::Shared().Seed(3);
    }
    ~FullTimeTest() override { tryvaro::ResetRecords(); }

    static CompetitionState& C() { return Competition(); }
    static TeamSelection& S() { return Selection(); }

    // The user's team `team` against `opponent`, as the match was set up.
    static void Pair(int team, int opponent) {
        Teams::SelectTeam(team);
        Teams::SelectOpponent(opponent);
    }
    // The bookkeeping of a match that ended `score` to `scoreEnemy`, with the colours and the
    // note the match controller hands over.
    static FullTime Play(int32_t score, int32_t scoreEnemy, std::string note = kBreakNote) {
        // The colours and the enemy's name are read before Run, because Run can load the next
        // opponent into the same selection. Afterwards the returned book still describes the match
        // just played, while Selection() may already hold the next fixture.
        FullTime book;
        book.score = score;
        book.scoreEnemy = scoreEnemy;
        book.scoreColorTeam = ColourCode::colorToHex(S().teamColour);
        book.scoreColorEnemy = ColourCode::colorToHex(S().enemyColour);
        book.guiEnemyName = S().enemyName;
        book.fullTime = std::move(note);
        book.Run();
        return book;
    }
    static std::string FixtureLine(const std::string& teamHex, const std::string& team, const std::string& enemyHex,
                                   const std::string& enemy) {
        // The codes have six digits, and the added ff makes the colour opaque. C2D837 with AUS
        // against CCCCCC with ENG gives the line written out in the England test below.
        return "<color=#" + teamHex + "ff>" + team + "</color>  VS  <color=#" + enemyHex + "ff>" + enemy + "</color>";
    }
    // The tally lists are indexed by nation number, not by place in the table.
    static int Tally(const std::vector<int32_t>& list, int nation) { return list[static_cast<size_t>(nation)]; }
};

// --- quick match and dispatch -----------------------------------------------------------------

TEST_F(FullTimeTest, AQuickMatchEndsAtTheMainMenuWithItsOwnNote) {
    Pair(10, 7);
    // The flag is raised beforehand so that the test can see the quick match clear it. A match
    // outside any competition does not count towards the match number either, which stays 0.
    C().isMenu2 = true;
    const FullTime book = Play(12, 5);
    EXPECT_STREQ(book.competition, "quick");
    EXPECT_TRUE(C().isMenu);
    EXPECT_FALSE(C().isMenu2);
    EXPECT_EQ(book.fullTime, kBreakNote);
    EXPECT_EQ(book.ftText2, "");
    EXPECT_EQ(C().matchNumber, 0);
}

TEST_F(FullTimeTest, EachModeFlagLeadsToItsCompetition) {
    struct Case {
        bool CompetitionState::*flag;
        const char* competition;
    };
    for (const Case& c : {Case{&CompetitionState::isTourn, "tournament"}, Case{&CompetitionState::is6Nat, "six-nations"},
                          Case{&CompetitionState::isRC, "rugby-championship"}, Case{&CompetitionState::isLions, "lions"}}) {
        SCOPED_TRACE(c.competition);
        // The reset takes down the flag of the previous case; with two flags up, the result would
        // depend on which one is asked first.
        Competitions::ResetRecord();
        int opponent = 0;
        Pair(0, 5);
        C().*c.flag = true;
        Competitions::SetUpCompetition(0, opponent);
        EXPECT_STREQ(Play(10, 3).competition, c.competition);
    }
}

// --- tournament path: pool stage --------------------------------------------------------------

TEST_F(FullTimeTest, PoolMatchesCountResultsAndShowTheNextOpponentsRecord) {
    struct Case {
        const char* name;
        int32_t matchNumber;            // before this full time
        std::vector<int32_t> remaining;  // pool opponents not yet met
        int32_t score, scoreEnemy;
        int32_t teamWins, teamLoses;     // afterwards
        int32_t enemyWins, enemyLoses;
        // With one entry left in the list the draw has no choice, so the name can be fixed. In the
        // other cases only membership in the list can be checked.
        const char* onlyOpponent;        // when the draw has a single choice
    };
    // The next opponent's record is made up to fit the matches played so far. A strong nation has
    // won them all, so WAL stands at 3-0 after three. A weak one goes from 0-1 to 1-1 to 1-2. A
    // draw counts as a defeat for the user's team.
    const Case cases[] = {
        {"won the first, a strong nation next", 0, {1, 2, 3}, 20, 5, 1, 0, 1, 0, nullptr},
        {"a 10-10 draw counts as a defeat", 0, {3, 4, 3}, 10, 10, 0, 1, 0, 1, nullptr},
        {"lost the first, a weak nation next", 0, {3, 4, 4}, 0, 7, 0, 1, 0, 1, nullptr},
        {"a weak nation after two matches has one win, one defeat", 1, {3, 4}, 14, 0, 1, 0, 1, 1, nullptr},
        {"the third full time takes the last opponent", 2, {4}, 7, 0, 1, 0, 1, 2, "URU"},
        {"a strong last opponent has won all its matches", 2, {2}, 7, 0, 1, 0, 3, 0, "WAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        Pair(0, 3);
        C().isTourn = true;
        C().matchNumber = c.matchNumber;
        C().tournPath = c.remaining;
        // Run takes the drawn opponent out of the list, so the list as it was is kept for
        // comparison.
        const std::vector<int32_t> before = c.remaining;

        const FullTime book = Play(c.score, c.scoreEnemy, "");

        EXPECT_EQ(C().matchNumber, c.matchNumber + 1);
        EXPECT_EQ(C().teamWins, c.teamWins);
        EXPECT_EQ(C().teamLoses, c.teamLoses);
        EXPECT_EQ(C().enemyWins, c.enemyWins);
        EXPECT_EQ(C().enemyLoses, c.enemyLoses);
        EXPECT_EQ(C().tournPath.size(), before.size() - 1);
        // The next opponent is the one taken from the list.
        std::vector<int32_t> taken = before;
        // Striking out the opponents still waiting leaves the one that was drawn. One entry is
        // erased at a time, so duplicates work: from {3, 4, 3} with {4, 3} left, a single 3
        // remains.
        for (int32_t left : C().tournPath) taken.erase(std::find(taken.begin(), taken.end(), left));
        ASSERT_EQ(taken.size(), 1u);
        EXPECT_EQ(S().enemyName, S().tournName[static_cast<size_t>(taken[0])]);
        if (c.onlyOpponent) {
            EXPECT_EQ(S().enemyName, c.onlyOpponent);
        }
        EXPECT_EQ(book.fullTime, "\nComing up after the break\n");
        // A path that goes on sets isMenu2, and isMenu stays down until the path ends.
        EXPECT_TRUE(C().isMenu2);
        EXPECT_FALSE(C().isMenu);
        EXPECT_EQ(book.ftText2, FixtureLine(book.scoreColorTeam, "AUS", book.scoreColorEnemy2, S().enemyName));
    }
}

TEST_F(FullTimeTest, EnglandAsTheNextOpponentIsWrittenInGrey) {
    Pair(0, 3);
    C().isTourn = true;
    // All entries are the same nation, so the result does not depend on the random draw.
    C().tournPath = {1, 1, 1};
    const FullTime book = Play(5, 0, "");
    EXPECT_EQ(S().enemyName, "ENG");
    EXPECT_EQ(book.scoreColorEnemy2, "CCCCCC");
    EXPECT_EQ(book.ftText2, "<color=#C2D837ff>AUS</color>  VS  <color=#CCCCCCff>ENG</color>");
}

// --- tournament path: knock-out stages --------------------------------------------------------

struct KnockOutCase {
    const char* name;
    int32_t team;
    int32_t matchNumber;  // before this full time
    int32_t teamWins, teamLoses;
    int32_t score, scoreEnemy;
    // A set, because at some stages a random choice decides between two nations.
    std::set<int32_t> opponents;  // the possible next opponents
    // The test sets both counts to -1 before the match, so -1 here means that the bookkeeping left
    // them alone.
    int32_t enemyWins, enemyLoses;
    const char* fullTime;
    bool ends;
};

// A team that has won every match so far is a pool winner and one with a single defeat a
// runner-up, and that difference follows it through the bracket. Three wins in three plus a win
// makes four of four; losing instead makes three of four, still enough to go through. Two of four
// is not. In later rows a 3-1 record before the quarterfinal therefore marks a runner-up.
const KnockOutCase kKnockOutCases[] = {
    {"pool A winner meets SCO", 0, 3, 3, 0, 21, 0, {8}, 3, 1, "Coming up after the break\nQUARTERFINAL -\n", false},
    {"pool A runner-up meets RSA", 1, 3, 2, 1, 21, 0, {5}, 4, 0, "Coming up after the break\nQUARTERFINAL -\n", false},
    {"runner-up by losing the last pool match", 2, 3, 3, 0, 0, 5, {5}, 4, 0,
     "Coming up after the break\nQUARTERFINAL -\n", false},
    {"pool B runner-up meets AUS", 6, 3, 2, 1, 7, 0, {0}, 4, 0, "Coming up after the break\nQUARTERFINAL -\n", false},
    {"pool C winner meets FRA", 10, 3, 3, 0, 7, 0, {15}, 3, 1, "Coming up after the break\nQUARTERFINAL -\n", false},
    {"pool C runner-up meets IRE", 12, 3, 2, 1, 7, 0, {16}, 4, 0, "Coming up after the break\nQUARTERFINAL -\n", false},
    {"pool D winner meets ARG", 15, 3, 3, 0, 7, 0, {11}, 3, 1, "Coming up after the break\nQUARTERFINAL -\n", false},
    {"pool D runner-up meets NZL", 19, 3, 2, 1, 7, 0, {10}, 4, 0, "Coming up after the break\nQUARTERFINAL -\n", false},
    {"two pool wins are not enough", 0, 3, 2, 1, 0, 7, {0}, -1, -1, "\nYou didn't make the\nquarterfinals", true},
    {"pool A winner's semifinal", 0, 4, 4, 0, 14, 7, {16}, 4, 1, "Coming up after the break\nSEMIFINAL -\n", false},
    {"pool A runner-up's semifinal", 0, 4, 3, 1, 14, 7, {10}, 5, 0, "Coming up after the break\nSEMIFINAL -\n", false},
    {"pool B winner's semifinal", 5, 4, 4, 0, 14, 7, {10}, 4, 1, "Coming up after the break\nSEMIFINAL -\n", false},
    {"pool C runner-up's semifinal", 10, 4, 3, 1, 14, 7, {0}, 5, 0, "Coming up after the break\nSEMIFINAL -\n", false},
    {"pool D winner's semifinal", 15, 4, 4, 0, 14, 7, {0}, 4, 1, "Coming up after the break\nSEMIFINAL -\n", false},
    {"a drawn quarterfinal is lost", 0, 4, 4, 0, 12, 12, {0}, -1, -1, "\nYou didn't make the\nsemifinals", true},
    {"pool A winner's final: RSA or NZL", 0, 5, 5, 0, 9, 7, {5, 10}, 5, 1, "Coming up after the break\nTHE FINAL -\n",
     false},
    {"pool A runner-up's final: IRE", 0, 5, 4, 1, 9, 7, {16}, 6, 0, "Coming up after the break\nTHE FINAL -\n", false},
    {"pool B winner's final: IRE or AUS", 5, 5, 5, 0, 9, 7, {16, 0}, 5, 1, "Coming up after the break\nTHE FINAL -\n",
     false},
    {"pool C runner-up's final: RSA", 10, 5, 4, 1, 9, 7, {5}, 6, 0, "Coming up after the break\nTHE FINAL -\n", false},
    {"pool D winner's final: RSA or NZL", 15, 5, 5, 0, 9, 7, {5, 10}, 5, 1, "Coming up after the break\nTHE FINAL -\n",
     false},
    {"a lost semifinal ends the path", 0, 5, 5, 0, 3, 7, {0}, -1, -1, "\nYou didn't make the\nfinal.", true},
    {"the final won", 0, 6, 6, 0, 20, 3, {0}, -1, -1, "\nCHAMPIONS!", true},
    {"the final lost", 0, 6, 6, 0, 3, 20, {0}, -1, -1, "\nRUNNER UP.", true},
};

TEST_F(FullTimeTest, KnockOutStagesFollowTheBracket) {
    for (const KnockOutCase& c : kKnockOutCases) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        // The opponent just played only has to differ from the team. Nation 3 is not among the
        // expected opponents of any row, so a row cannot pass because the old opponent simply
        // stayed loaded.
        Pair(c.team, c.team == 3 ? 4 : 3);
        C().isTourn = true;
        C().matchNumber = c.matchNumber;
        C().teamWins = c.teamWins;
        C().teamLoses = c.teamLoses;
        // No real record has negative counts, so these values show whether the bookkeeping wrote
        // to them.
        C().enemyWins = C().enemyLoses = -1;

        const FullTime book = Play(c.score, c.scoreEnemy, "");

        const auto& names = S().tournName;
        // The position in the name list is the nation number. An unknown name gives the list's
        // size, which is in none of the sets, so the check below fails and prints the name.
        const auto next = std::find(names.begin(), names.end(), S().enemyName) - names.begin();
        EXPECT_TRUE(c.opponents.contains(static_cast<int32_t>(next))) << S().enemyName;
        EXPECT_EQ(C().enemyWins, c.enemyWins);
        EXPECT_EQ(C().enemyLoses, c.enemyLoses);
        EXPECT_EQ(book.fullTime, c.fullTime);
        EXPECT_EQ(C().isMenu, c.ends);
        EXPECT_EQ(C().isMenu2, !c.ends);
        EXPECT_EQ(book.ftText2.empty(), c.ends);
        // A path that has ended loads nation 0 as the opponent, which is why the ending rows name
        // 0 as the next opponent, and the colour has to change along with it.
        if (c.ends) {
            EXPECT_EQ(S().enemyColour, S().tournColour[0]);
        }
    }
}

// What the full-time card learns of the path: the last stage played, and whether that ended it.
TEST_F(FullTimeTest, TheCardLearnsTheStagePlayedAndHowThePathEnded) {
    using Ending = FullTime::Ending;
    struct Case {
        const char* name;
        int32_t matchNumber, teamWins;  // before this full time
        bool won;
        // The stages count from 0 for the pool to 3 for the final. This is the stage just played,
        // not the next one: a won quarterfinal gives 1 although the semifinal lies ahead.
        int32_t stagePlayed;
        Ending ending;
    };
    const Case cases[] = {
        {"a pool match", 1, 1, true, 0, Ending::None},
        {"out of the pool", 3, 2, false, 0, Ending::KnockedOut},
        {"through to the semifinal", 4, 4, true, 1, Ending::None},
        {"out in the quarterfinal", 4, 4, false, 1, Ending::KnockedOut},
        {"out in the semifinal", 5, 5, false, 2, Ending::KnockedOut},
        {"runner up", 6, 6, false, 3, Ending::KnockedOut},
        {"champions", 6, 6, true, 3, Ending::Champions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        Pair(0, 3);
        C().isTourn = true;
        // Only the pool match takes an opponent from this list; in the later cases the bracket
        // decides.
        C().tournPath = {1, 2, 3};
        C().matchNumber = c.matchNumber;
        C().teamWins = c.teamWins;
        const FullTime book = c.won ? Play(20, 3, "") : Play(3, 20, "");
        EXPECT_EQ(book.stagePlayed, c.stagePlayed);
        EXPECT_EQ(book.ending, c.ending);
    }
}

TEST_F(FullTimeTest, ACoinOrADrawChoosesBetweenTwoKnockOutOpponentsFairly) {
    struct Case {
        int32_t team, matchNumber, teamWins;
        std::set<std::string> opponents;
    };
    // Both cases win their match and move on. Nation 5 wins all four pool matches and can meet ENG
    // or WAL; nation 0 wins its semifinal and can meet RSA or NZL in the final.
    for (const Case& c : {Case{5, 3, 3, {"ENG", "WAL"}}, Case{0, 5, 5, {"RSA", "NZL"}}}) {
        std::map<std::string, int> seen;
        for (int seed = 0; seed < 200; ++seed) {
            Competitions::ResetRecord();
            // A new seed for each round gives 200 separate draws, and since the seeds are fixed
            // the counts are the same on every run.
            eng::Random::Shared().Seed(static_cast<uint64_t>(seed));
            Pair(c.team, c.team + 1);
            C().isTourn = true;
            C().matchNumber = c.matchNumber;
            C().teamWins = c.teamWins;
            Play(10, 0, "");
            ++seen[S().enemyName];
        }
        ASSERT_EQ(seen.size(), 2u);
        for (const auto& [name, count] : seen) {
            EXPECT_TRUE(c.opponents.contains(name)) << name;
            // A fair choice gives each name about 100 of the 200 rounds with a spread of about 7,
            // so 60 leaves wide room for chance and still catches a lopsided draw.
            EXPECT_GT(count, 60) << name;
        }
    }
}

// --- Six Nations ------------------------------------------------------------------------------

class SixNationsTest : public FullTimeTest {
protected:
    // IRE against its first opponent, drawn by the menu's set-up.
    void SetUp() override {
        // This runs after the base constructor, so the records are fresh and the seed is set when
        // the first opponent is drawn. The tests can therefore begin with a Play straight away.
        C().is6Nat = true;
        Teams::SelectTeam(kUser);
        int opponent = 0;
        Competitions::SetUpSixNations(kUser, opponent);
    }
    static constexpr int kUser = 16;
};

TEST_F(SixNationsTest, EachMatchdayPairsTheOtherFourFromOnePlaceFurtherOn) {
    std::set<int32_t> opponents;
    for (int m = 1; m <= 5; ++m) {
        SCOPED_TRACE(m);
        // The opponent, the path and the start position are read before Play, because the
        // bookkeeping moves all of them on to the next matchday.
        const int32_t opponent = S().enemyNumber;
        opponents.insert(opponent);
        const std::vector<int32_t> path = C().tourn6Path;
        const int32_t start = C().tourn6Beg;
        std::vector<int32_t> expected;
        for (int i = 0; i < 5; ++i) {
            // The walk goes through the five other nations from the start position and wraps at
            // the end: from 3 it visits 3, 4, 0, 1, 2. Leaving out the user's opponent gives four
            // nations, paired first with second and third with fourth.
            const int32_t nation = path[static_cast<size_t>((start + i) % 5)];
            if (nation != opponent) expected.push_back(nation);
        }

        // Odd matchdays are won 20-10 and even ones lost 3-10, so the user's tallies move in both
        // directions.
        const FullTime book = Play(m % 2 ? 20 : 3, 10);

        EXPECT_EQ(book.tourn6Team, expected);
        // The start moves on by one place each matchday, modulo five, which changes the pairs from
        // one matchday to the next.
        EXPECT_EQ(C().tourn6Beg, (start + 1) % 5);
        EXPECT_EQ(C().tourn6Ind, C().tourn6Beg);
        EXPECT_EQ(C().matchNumber, m);
        // Every nation has played every matchday; the table adds up.
        for (int32_t n : Competitions::kSixNations)
            EXPECT_EQ(Tally(S().tourn6Wins, n) + Tally(S().tourn6Draws, n) + Tally(S().tourn6Losses, n), m) << n;
        int32_t wins = 0, losses = 0, difference = 0;
        for (int32_t n : Competitions::kSixNations) {
            wins += Tally(S().tourn6Wins, n);
            losses += Tally(S().tourn6Losses, n);
            difference += Tally(S().tourn6Diff, n);
        }
        // Each win is somebody else's loss and each difference is booked with both signs. A match
        // booked for one side only would break one of these sums.
        EXPECT_EQ(wins, losses);
        EXPECT_EQ(difference, 0);
        EXPECT_EQ(C().tourn6All.size(), 6u);
    }
    // Five different opponents, then the last one stays loaded.
    EXPECT_EQ(opponents.size(), 5u);
    EXPECT_TRUE(opponents.contains(S().enemyNumber));
}

TEST_F(SixNationsTest, TheNextOpponentComesFromTheStartPositionOfTheRemainingList) {
    for (int m = 1; m <= 4; ++m) {
        SCOPED_TRACE(m);
        const std::vector<int32_t> remaining = C().tournPath;
        // Before match m the list holds 5 - m opponents, so a start position at or past its end
        // falls back to 0. With four left, position 4 becomes 0 while 3 is still valid; with one
        // left, only 0 remains.
        const int32_t start = C().tourn6Start >= 5 - m ? 0 : C().tourn6Start;
        const FullTime book = Play(7, 7);
        EXPECT_EQ(S().enemyNumber, remaining[static_cast<size_t>(start)]);
        EXPECT_EQ(C().tournPath.size(), remaining.size() - 1);
        EXPECT_EQ(book.fullTime, "\nNext game after the break\n");
        EXPECT_FALSE(C().isMenu2);
        // A league that goes on uses isMenu3, where the tournament path uses isMenu2.
        EXPECT_TRUE(C().isMenu3);
        EXPECT_FALSE(C().isMenu);
        EXPECT_EQ(book.ftText2, FixtureLine(book.scoreColorTeam, "IRE", book.scoreColorEnemy2, S().enemyName));
    }
    const int32_t last = S().enemyNumber;
    // The fifth match finds no opponent left to take. The last one stays loaded, the fixture line
    // is empty, and isMenu marks the end of the league.
    const FullTime book = Play(7, 7);
    EXPECT_EQ(S().enemyNumber, last);
    EXPECT_EQ(book.ftText2, "");
    EXPECT_TRUE(C().isMenu);
}

TEST_F(SixNationsTest, ADrawnMatchAddsADrawToBothAndLeavesTheDifferences) {
    // The number has to be kept before Play, which loads the next opponent into the same place.
    const int32_t opponent = S().enemyNumber;
    Play(12, 12);
    EXPECT_EQ(Tally(S().tourn6Draws, kUser), 1);
    EXPECT_EQ(Tally(S().tourn6Draws, opponent), 1);
    EXPECT_EQ(Tally(S().tourn6Diff, kUser), 0);
    EXPECT_EQ(Tally(S().tourn6Diff, opponent), 0);
    EXPECT_EQ(Tally(S().tourn6Wins, kUser) + Tally(S().tourn6Losses, kUser), 0);
}

TEST_F(SixNationsTest, TheUsersResultMovesWinsLossesAndDifference) {
    const int32_t opponent = S().enemyNumber;
    Play(31, 12);
    EXPECT_EQ(Tally(S().tourn6Wins, kUser), 1);
    EXPECT_EQ(Tally(S().tourn6Losses, opponent), 1);
    // 31 - 12 gives 19 for the user and -19 for the opponent. The simulated results leave both of
    // these teams out, so this match alone moves their tallies.
    EXPECT_EQ(Tally(S().tourn6Diff, kUser), 19);
    EXPECT_EQ(Tally(S().tourn6Diff, opponent), -19);
}

// Each of the other results is a fixture as on the pitch: the first-named side in its own colour,
// the second in its own or, where the two would be hard to tell apart, in its second kit. Over the
// five matchdays France and Scotland, both in blue, meet among them.
TEST_F(SixNationsTest, TheOtherResultsAreShownInTheKitsTheirTeamsWear) {
    const auto colourOf = [](const std::string& code) {
        // The six hex digits become one number whose bytes are red, green and blue: C2D837 gives
        // 194, 216 and 55. The casts keep the lowest byte after each shift.
        const unsigned long rgb = std::stoul(code, nullptr, 16);
        return eng::Color32{uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 0};
    };
    int secondKits = 0;
    for (int m = 1; m <= 5; ++m) {
        const FullTime book = Play(7, 3);
        // The order follows the list of teams, so the colour at index i belongs to team i. Even
        // indexes are first-named sides and odd ones their opponents.
        const std::string* colours[] = {&book.scoreColor1, &book.scoreColor2, &book.scoreColor3, &book.scoreColor4};
        ASSERT_EQ(book.tourn6Team.size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const size_t nation = static_cast<size_t>(book.tourn6Team[i]);
            const std::string first = ColourCode::colorToHex(S().tournColour[nation]);
            const std::string second = ColourCode::colorToHex(*Teams::ChangeKit(S().tournName[nation]));
            const bool secondNamed = i % 2 == 1;
            // The first-named side must wear its own colour. Only the second may change, and the
            // clash check below compares it with the side just before it.
            EXPECT_TRUE(*colours[i] == first || (secondNamed && *colours[i] == second)) << S().tournName[nation];
            secondKits += *colours[i] != first;
            if (secondNamed) {
                EXPECT_FALSE(MatchKits::Clash(colourOf(*colours[i - 1]), colourOf(*colours[i])));
            }
        }
        // The simulated pairs are in the table: entry 0 against 1, 2 against 3.
        if (m > 1) continue;
        // The differences equal a single result only after the first matchday; later they add up
        // several matches.
        const int32_t a = book.tourn6Team[0], b = book.tourn6Team[1];
        EXPECT_EQ(Tally(S().tourn6Diff, a), book.score61 - book.score62);
        EXPECT_EQ(Tally(S().tourn6Diff, b), book.score62 - book.score61);
    }
    // Without at least one change of kit over the five matchdays, the rule for clashing colours
    // would have gone untested.
    EXPECT_GT(secondKits, 0);
}

struct LastMatchCase {
    const char* name;
    int32_t userWins;      // before the last match, which the user wins 30-0
    int32_t othersWins;    // the best of the other nations before it
    const char* fullTime;
    bool won;
};

TEST_F(SixNationsTest, TheLastMatchDecidesTheChampionshipMessage) {
    // The final 30-0 win is added to these figures: 4 becomes 5 wins for the grand slam, and 3
    // becomes 4, ahead of a rival that can reach 3 at most. In the last case the user ends on one
    // win against a nation that already has four.
    const LastMatchCase cases[] = {
        {"five wins", 4, 2, "\nGRAND SLAM\nCHAMPIONS!", true},
        {"top of the table with four wins", 3, 2, "\nCHAMPIONS BY\nPOINTS DIFFERENCE.", true},
        {"not top", 0, 4, "\nBETTER LUCK\nNEXT TIME.", false},
    };
    for (const LastMatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        C().matchNumber = 4;
        C().isMenu = false;
        for (int32_t n : Competitions::kSixNations) {
            const auto i = static_cast<size_t>(n);
            // Nation 17 is the only strong rival, and the others have one win at most. The losses
            // fill each nation up to four matches, as many as the match number says have been
            // played.
            S().tourn6Wins[i] = n == kUser ? c.userWins : (n == 17 ? c.othersWins : std::min(c.othersWins, 1));
            S().tourn6Draws[i] = 0;
            S().tourn6Losses[i] = 4 - S().tourn6Wins[i];
            // The differences are kept small, because a very large gap could outweigh a win in the
            // table order.
            S().tourn6Diff[i] = n == kUser ? 10 * c.userWins : -1;
        }
        const FullTime book = Play(30, 0);
        EXPECT_EQ(book.fullTime, c.fullTime);
        EXPECT_EQ(C().tourn6All.front() == kUser, c.won);
        // A league that is not won ends with None, since being knocked out belongs to the
        // tournament path.
        EXPECT_EQ(book.ending, c.won ? FullTime::Ending::Champions : FullTime::Ending::None);
        EXPECT_TRUE(C().isMenu);
        EXPECT_FALSE(C().isMenu2);
    }
}

TEST(LeagueRankingTest, WinsThenDrawsThenDifferenceThenTheLeaguesOrder) {
    struct Tallies {
        int32_t nation, wins, draws, difference;
    };
    struct Case {
        const char* name;
        std::vector<Tallies> tallies;  // nations not named have nothing
        std::vector<int32_t> order;
    };
    // The order is not strictly by wins, since a large enough difference overtakes one. The second
    // and third cases set bounds for this: a gap of 400 does not outweigh a win, a gap of 440
    // does. Nations level on everything keep the league's own order, as the first and last cases
    // show.
    const Case cases[] = {
        {"all level: the league's own order", {}, {1, 16, 8, 2, 15, 17}},
        {"a win outweighs a difference gap of 400", {{17, 1, 0, -200}, {2, 0, 0, 200}}, {17, 2, 1, 16, 8, 15}},
        {"a difference gap of 440 outweighs a win", {{17, 1, 0, -400}, {2, 0, 0, 40}}, {2, 17, 1, 16, 8, 15}},
        {"a draw counts for less than a win", {{8, 0, 4, 0}, {15, 1, 0, 0}}, {15, 8, 1, 16, 2, 17}},
        {"level on wins: the better difference first", {{16, 2, 0, 5}, {1, 2, 0, 4}}, {16, 1, 8, 2, 15, 17}},
        {"level on everything: the earlier listed first", {{17, 2, 1, 9}, {16, 2, 1, 9}}, {16, 17, 1, 8, 2, 15}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This test has no fixture, so it prepares the records itself for each case and resets
        // them at the end. Otherwise the tallies of one case would add to the order of the next.
        tryvaro::ResetRecords();
        Teams teams;
        teams.Awake();
        teams.Start();
        TeamSelection& s = Selection();
        for (const Tallies& t : c.tallies) {
            const auto i = static_cast<size_t>(t.nation);
            s.tourn6Wins[i] = t.wins;
            s.tourn6Draws[i] = t.draws;
            s.tourn6Diff[i] = t.difference;
        }
        // Rank reads the tallies and leaves the order in the competition record, with the leader
        // first.
        FullTime::Rank(FullTime::kSixNationsTable);
        EXPECT_EQ(Competition().tourn6All, c.order);
    }
    tryvaro::ResetRecords();
}

TEST(SimulatedScoreTest, ScoresAreMadeOfSevensFivesAndThreesWithinTheirLimits) {
    struct Case {
        const char* nation;
        FullTime::ScoreLimits limits;
        int32_t most;
    };
    // The limits are exclusive and stand in the order converted tries, penalties, unconverted
    // tries. {2, 3, 2} allows at most one, two and one of them, so the highest score is 7 + 6 + 5
    // = 18.
    const Case cases[] = {
        {"ITA in the Six Nations", {2, 3, 2}, 7 + 2 * 3 + 5},
        {"ENG in the Six Nations", {4, 4, 4}, 3 * 7 + 3 * 5 + 3 * 3},
        {"others in the Six Nations", {3, 4, 3}, 2 * 7 + 2 * 5 + 3 * 3},
        {"ARG in the Championship", {2, 6, 3}, 7 + 2 * 5 + 5 * 3},
        {"NZL in the Championship", {5, 5, 5}, 4 * 7 + 4 * 5 + 4 * 3},
    };
    eng::Random::Shared().Seed(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        std::set<int32_t> seen;
        // The widest limits give 5 x 5 x 5 = 125 combinations, so 3000 draws leave ample room for
        // each possible score to turn up at least once.
        for (int i = 0; i < 3000; ++i) seen.insert(FullTime::SimulatedScore(c.limits));
        std::set<int32_t> possible;
        for (int k = 0; k < c.limits.convertedTries; ++k)
            for (int p = 0; p < c.limits.penalties; ++p)
                for (int u = 0; u < c.limits.unconvertedTries; ++u) possible.insert(7 * k + 3 * p + 5 * u);
        // Equality checks both sides: no score outside the limits appears, and no possible score
        // is missing. The set is sorted, so its last element is the highest score.
        EXPECT_EQ(seen, possible);
        EXPECT_EQ(*seen.rbegin(), c.most);
    }
}

// --- Rugby Championship -----------------------------------------------------------------------

class ChampionshipTest : public FullTimeTest {
protected:
    // The user's team differs from test to test, so each test calls this itself instead of relying
    // on a common set-up.
    void Start(int user) {
        C().isRC = true;
        Teams::SelectTeam(user);
        int opponent = 0;
        Competitions::SetUpRugbyChampionship(user, opponent);
    }
};

TEST_F(ChampionshipTest, AustraliaAgainstSouthAfricaLeavesNewZealandAgainstArgentina) {
    Start(0);
    // The opponents and the current fixture are set by hand, so the remaining pair does not depend
    // on what the set-up chose.
    C().tournPath = {5, 10, 11};
    Teams::SelectOpponent(5);
    const FullTime book = Play(10, 5);
    EXPECT_EQ(book.tourn6Team, (std::vector<int32_t>{10, 11}));
    // The simulated scores are random, so they are checked against the highest possible ones: 28 +
    // 20 + 12 = 60 for nation 10 and 7 + 10 + 15 = 32 for nation 11.
    EXPECT_LE(book.score61, 4 * 7 + 4 * 5 + 4 * 3);
    EXPECT_LE(book.score62, 7 + 2 * 5 + 5 * 3);
    EXPECT_EQ(book.scoreColor1, ColourCode::colorToHex(S().tournColour[10]));
    EXPECT_EQ(book.scoreColor2, ColourCode::colorToHex(S().tournColour[11]));
    EXPECT_EQ(Tally(S().tourn6Diff, 10), book.score61 - book.score62);
}

TEST_F(ChampionshipTest, OpponentsComeInListOrderAndTheTableHasFourRows) {
    Start(11);
    // Unlike in the Six Nations, the list is not used up. The number of matches played is the
    // index of the next opponent: after the first match it is entry 1, after the second entry 2.
    const std::vector<int32_t> path = C().tournPath;
    for (int m = 1; m <= 2; ++m) {
        SCOPED_TRACE(m);
        const FullTime book = Play(3, 3);
        EXPECT_EQ(S().enemyNumber, path[static_cast<size_t>(m)]);
        EXPECT_EQ(C().tournPath, path);
        EXPECT_EQ(book.fullTime, "\nNext game after the break\n");
        EXPECT_TRUE(C().isMenu3);
        EXPECT_EQ(book.scoreColorEnemy2, ColourCode::colorToHex(S().enemyColour));
        EXPECT_EQ(book.ftText2, FixtureLine(book.scoreColorTeam, "ARG", book.scoreColorEnemy2, S().enemyName));
    }
    const FullTime book = Play(3, 3);
    // After the third match there is no further entry, so the last opponent stays loaded and the
    // championship ends.
    EXPECT_EQ(S().enemyNumber, path[2]);
    EXPECT_EQ(book.ftText2, "");
    EXPECT_TRUE(C().isMenu);
    // The places depend on simulated results, so a sorted copy is compared to check which nations
    // are in the table, whatever their order.
    std::vector<int32_t> table = C().tourn6All;
    std::sort(table.begin(), table.end());
    EXPECT_EQ(table, (std::vector<int32_t>{0, 5, 10, 11}));
}

TEST_F(ChampionshipTest, ThreeWinsAreAGrandSlam) {
    Start(10);
    // One win in each of the three matches is the full set here, where the Six Nations needs five.
    // The message is checked on the last result, because the earlier ones announce the next game.
    Play(50, 0);
    Play(50, 0);
    const FullTime last = Play(50, 0);
    EXPECT_EQ(last.fullTime, "\nGRAND SLAM\nCHAMPIONS!");
    EXPECT_EQ(C().tourn6All.front(), 10);
}

// --- Lions tour -------------------------------------------------------------------------------

TEST_F(FullTimeTest, TheLionsTourIsBestOfThreeTests) {
    struct Case {
        const char* name;
        int32_t wins, losses;  // before this test
        int32_t score, scoreEnemy;
        bool decided;
        const char* won;   // the series score in the won message, or null
        const char* lost;  // the series score in the lost message, or null
    };
    // A tour is decided when three tests have been played, not when one side has two wins: 1-0
    // plus a win gives 2-0 and the tour goes on. A draw counts as a defeat, so 0-2 with 7-7 ends
    // at 0-3. The winner of the series is written first.
    const Case cases[] = {
        {"first test won", 0, 0, 10, 3, false, nullptr, nullptr},
        {"two up still plays a third test", 1, 0, 10, 3, false, nullptr, nullptr},
        {"three nil", 2, 0, 10, 3, true, "B&I 3</color> - <color=#E31979ff>0 JPN", nullptr},
        {"two one after losing the third", 2, 0, 3, 10, true, "B&I 2</color> - <color=#E31979ff>1 JPN", nullptr},
        {"won the decider", 1, 1, 10, 3, true, "B&I 2</color> - <color=#E31979ff>1 JPN", nullptr},
        {"lost the decider", 1, 1, 3, 10, true, nullptr, "JPN 2</color> - <color=#EA1C1Cff>1 B&I"},
        {"a drawn test is lost", 0, 2, 7, 7, true, nullptr, "JPN 3</color> - <color=#EA1C1Cff>0 B&I"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        C().isLions = true;
        int team = 0, opponent = 0;
        // This sets up nation 7 as the host before the series score is put in place for the case.
        Competitions::LionsOpp(7, team, opponent);
        S().lionsWins = c.wins;
        S().lionsLosses = c.losses;

        const FullTime book = Play(c.score, c.scoreEnemy);

        // Each test adds exactly one win or one loss, a draw included, and this sum is what
        // decides when the tour is over.
        EXPECT_EQ(S().lionsWins + S().lionsLosses, c.wins + c.losses + 1);
        // The Lions flag comes down with the deciding test and stays up otherwise, so the next
        // match is still booked as part of the tour.
        EXPECT_EQ(C().isLions, !c.decided);
        EXPECT_EQ(C().isMenu, c.decided);
        EXPECT_EQ(book.ending, c.won ? FullTime::Ending::Champions : FullTime::Ending::None);
        // The opening colour belongs to the winner of the series and covers the headline as well
        // as its score. The loser's score follows in its own colour. While the tour is undecided,
        // the note handed over by Play comes back unchanged.
        if (c.won)
            EXPECT_EQ(book.fullTime, std::string("\n<color=#EA1C1Cff>You won the tour!\n") + c.won + "</color>");
        else if (c.lost)
            EXPECT_EQ(book.fullTime, std::string("\n<color=#E31979ff>You lost the tour\n") + c.lost + "</color>");
        else
            EXPECT_EQ(book.fullTime, kBreakNote);
    }
}

}  // namespace
