/*
 * Books a finished match into the competition it belongs to and prepares what comes next. Run
 * picks one path from the competition flags; that path updates the shared records behind
 * Competition() and Selection(), and the texts, matchday scores and ending stay in this object for
 * the full-time card. The paths that carry on choose and load the next opponent before building
 * the fixture line, because that line reads the loaded names and colours. Leagues also simulate
 * the matchday's other matches and rank the table once all results are in. Run adds to running
 * totals, so it must be called once per match.
 */
#include "match/FullTime.h"

#include <algorithm>
#include <array>

#include "effects/SoundEffectsHelper.h"
#include "engine/Random.h"
#include "records/Records.h"
#include "teams/MatchKits.h"
#include "teams/ListIndex.h"
#include "teams/Teams.h"

namespace {

// Also the length of the ring of nations that the Six Nations matchdays are paired from.
constexpr int32_t kPoolSize = 5;
constexpr int32_t kPoolMatches = 4;
constexpr int32_t kPools = 4;
constexpr int32_t kSixNationsMatches = 5;
constexpr int32_t kChampionshipMatches = 3;
constexpr int32_t kLionsTests = 3;
constexpr int32_t kLionsTestsToWin = 2;

constexpr const char* kComingUp = "\nComing up after the break\n";
constexpr const char* kNextGame = "\nNext game after the break\n";

// The nations that win their pool matches: their pool record shows no defeat.
constexpr std::array<int32_t, 9> kStrongNations{0, 1, 2, 5, 8, 10, 11, 15, 16};

// The knock-out stages after the pool, in playing order.
enum Stage { Quarterfinal, Semifinal, Final, kStages };

struct StageTexts {
    const char* comingUp;  // the user goes through
    const char* out;       // the user lost the match before this stage
};
// Indexed by Stage, so the rows must keep the enum's order.
constexpr std::array<StageTexts, kStages> kStageTexts{{
    {"Coming up after the break\nQUARTERFINAL -\n", "\nYou didn't make the\nquarterfinals"},
    {"Coming up after the break\nSEMIFINAL -\n", "\nYou didn't make the\nsemifinals"},
    {"Coming up after the break\nTHE FINAL -\n", "\nYou didn't make the\nfinal."},
}};

// Knock-out opponents by the user's pool and pool finish. Two choices are drawn between; where
// both are the same there is no choice. The quarterfinal choice is a fair draw, the final's the coin.
struct BracketRow {
    // Indexed by Stage, then by the draw: the winner of pool B meets 1 or 2 in the quarterfinal,
    // but 10 in the semifinal whatever is drawn.
    std::array<int32_t, 2> winner[kStages];
    std::array<int32_t, 2> runnerUp[kStages];
};
// The row is the user's number divided by five, so nation 7 reads the second row.
constexpr std::array<BracketRow, kPools> kBracket{{
    {{{8, 8}, {16, 16}, {5, 10}}, {{5, 5}, {10, 10}, {16, 16}}},  // pool A, 0 to 4
    {{{1, 2}, {10, 10}, {16, 0}}, {{0, 0}, {16, 16}, {10, 10}}},  // pool B, 5 to 9
    {{{15, 15}, {5, 5}, {16, 0}}, {{16, 16}, {0, 0}, {5, 5}}},    // pool C, 10 to 14
    {{{11, 11}, {0, 0}, {5, 10}}, {{10, 10}, {5, 5}, {0, 0}}},    // pool D, 15 to 19
}};

constexpr int32_t kItaly = 17;
constexpr int32_t kEngland = 1;
constexpr int32_t kArgentina = 11;
constexpr int32_t kNewZealand = 10;

// Each limit is one more than the highest count that can be drawn. England's fours allow up to
// three of each score, at most 21 + 15 + 9 = 45 points.
FullTime::ScoreLimits SixNationsLimits(int32_t nation) {
    if (nation == kItaly) return {2, 3, 2};
    if (nation == kEngland) return {4, 4, 4};
    return {3, 4, 3};
}

FullTime::ScoreLimits ChampionshipLimits(int32_t nation) {
    if (nation == kArgentina) return {2, 6, 3};
    if (nation == kNewZealand) return {5, 5, 5};
    return {4, 4, 4};
}

// Pointers to members let a loop reach the separately named fields by a side's place in
// tourn6Team. There are four of each, so no matchday may have more than four sides.
constexpr std::array<int32_t FullTime::*, 4> kMatchdayScores{&FullTime::score61, &FullTime::score62,
                                                             &FullTime::score63, &FullTime::score64};
constexpr std::array<std::string FullTime::*, 4> kMatchdayColours{&FullTime::scoreColor1, &FullTime::scoreColor2,
                                                                  &FullTime::scoreColor3, &FullTime::scoreColor4};


void PlayWinSound() {
    if (SoundEffectsHelper* sounds = SoundEffectsHelper::Instance.get()) sounds->MakeWinSound();
}

// Removes the entry it returns, so the same nation is not drawn again. An invalid position leaves
// the list alone and gives 0, which is also a nation's number.
int32_t TakeEntry(std::vector<int32_t>& list, int32_t position) {
    if (!ListIndex::Valid(list, position)) return 0;
    const int32_t entry = list[static_cast<size_t>(position)];
    list.erase(list.begin() + position);
    return entry;
}

// Steps a position in a list of five on by one, from 4 back round to 0.
int32_t NextOfFive(int32_t position) { return (position + 1) % kPoolSize; }

// The code of `nation` as the first or second side of a matchday's fixture: the second in its
// second kit where the two first kits would clash, as on the pitch.
std::string MatchdayColour(int32_t nation, int32_t firstSide) {
    const TeamSelection& s = Selection();
    // An unknown nation gets an empty code.
    if (!ListIndex::Valid(s.tournColour, nation) || !ListIndex::Valid(s.tournName, nation)) return {};
    const auto at = [](int32_t n) { return static_cast<size_t>(n); };
    eng::Color32 shirt = s.tournColour[at(nation)];
    // The first side is passed as its own firstSide and so keeps its first kit; only the second
    // side can change.
    if (firstSide != nation && ListIndex::Valid(s.tournColour, firstSide))
        shirt = MatchKits::AwayShirt(s.tournColour[at(firstSide)], s.tournName[at(nation)], shirt);
    return MatchKits::Code(s.tournName[at(nation)], shirt);
}

}  // namespace

// --- dispatch and shared steps ----------------------------------------------------------------

void FullTime::Run() {
    // The flags are tested in this order, so the first one set decides, and with none set the
    // match counts as a quick one.
    const CompetitionState& c = Competition();
    if (c.isTourn) {
        competition = "tournament";
        TournamentPath();
    } else if (c.is6Nat) {
        competition = "six-nations";
        SixNations();
    } else if (c.isRC) {
        competition = "rugby-championship";
        RugbyChampionship();
    } else if (c.isLions) {
        competition = "lions";
        LionsTour();
    } else {
        competition = "quick";
        QuickMatch();
    }
}

void FullTime::LoadOpponent(int32_t number) { Teams::LoadOpponent(number); }

// Reads the colour of the opponent now loaded, so it must follow LoadOpponent or
// Teams::SelectOpponent.
void FullTime::SetOpponentColour() { scoreColorEnemy2 = MatchKits::EnemyCode(); }

void FullTime::SetMatchdayColours(int teams) {
    for (int i = 0; i < teams && ListIndex::Valid(tourn6Team, i); ++i) {
        // Rounds down to the even place that opens the pair: sides 0 and 1 use 0, sides 2 and 3
        // use 2.
        const int32_t firstSide = tourn6Team[static_cast<size_t>(i - i % 2)];
        this->*kMatchdayColours[static_cast<size_t>(i)] = MatchdayColour(tourn6Team[static_cast<size_t>(i)], firstSide);
    }
}

// Needs the next opponent loaded and scoreColorEnemy2 refreshed first, or the line would still
// show the side just played. The added ff makes the colour fully opaque.
std::string FullTime::NextFixtureLine() const {
    const TeamSelection& s = Selection();
    return "<color=#" + scoreColorTeam + "ff>" + s.teamName + "</color>  VS  <color=#" + scoreColorEnemy2 + "ff>" +
           s.enemyName + "</color>";
}

void FullTime::EndCompetition() {
    CompetitionState& c = Competition();
    c.isMenu = true;
    c.isMenu2 = false;
}

void FullTime::Celebrate() {
    PlayWinSound();
    ending = Ending::Champions;
}

void FullTime::QuickMatch() { EndCompetition(); }

// --- tournament path --------------------------------------------------------------------------

void FullTime::TournamentPath() {
    CompetitionState& c = Competition();
    // Counts the match just played, so m is 1 after the first.
    const int32_t m = ++c.matchNumber;
    const bool won = score > scoreEnemy;  // a draw counts as a defeat
    ++(won ? c.teamWins : c.teamLoses);

    int32_t next = 0;
    bool goesOn = true;
    // Matches 1 to 4 give 0 for the pool; matches 5, 6 and 7 give 1, 2 and 3.
    stagePlayed = std::max(m - kPoolMatches, 0);
    if (m < kPoolMatches) {
        next = NextPoolOpponent(m);
        fullTime = kComingUp;
    } else {
        // After match 4 this is 0, the quarterfinal, and after match 7 it equals kStages, meaning
        // the final has been played. A user who lost the fourth match still goes through with
        // three earlier wins, because the pool is judged on teamWins and not on the last result.
        const int32_t stage = m - kPoolMatches;  // the knock-out stage the user would go on to
        // The pool needs three wins out of four; each knock-out match has to be won.
        goesOn = stage < kStages && (stage == Quarterfinal ? c.teamWins >= kPoolMatches - 1 : won);
        if (goesOn) {
            next = KnockOutOpponent(stage);
            fullTime = kStageTexts[static_cast<size_t>(stage)].comingUp;
            c.isMenu2 = true;
        } else if (stage < kStages) {
            fullTime = kStageTexts[static_cast<size_t>(stage)].out;
        } else if (won) {
            Celebrate();
            fullTime = "\nCHAMPIONS!";
        } else {
            fullTime = "\nRUNNER UP.";
        }
    }
    if (!goesOn) EndCompetition();
    // Celebrate has already set the ending for a champion, so this must not overwrite it. A lost
    // final counts as knocked out too.
    if (!goesOn && ending != Ending::Champions) ending = Ending::KnockedOut;
    // When the path has ended, next is still 0 and that nation is loaded, but the fixture line is
    // left empty.
    LoadOpponent(next);
    SetOpponentColour();
    ftText2 = goesOn ? NextFixtureLine() : std::string();
}

// Expects tournPath to hold the pool opponents still to come: three after match 1, one after match
// 3. Besides drawing the opponent, it makes up a pool record for them with as many matches as the
// user has played.
int32_t FullTime::NextPoolOpponent(int32_t m) {
    CompetitionState& c = Competition();
    // The pool opponents not yet met, drawn in random order.
    const int32_t r = eng::Random::Shared().Range(0, kPoolMatches - m);
    const int32_t next = TakeEntry(c.tournPath, r);
    c.isMenu2 = true;
    const bool strong = std::find(kStrongNations.begin(), kStrongNations.end(), next) != kStrongNations.end();
    // After three matches a strong nation shows 3 wins and no defeat, any other 1 win and 2
    // defeats. After one match the others show a single defeat.
    if (strong) {
        c.enemyWins = m;
        c.enemyLoses = 0;
    } else if (m <= 1) {
        c.enemyWins = 0;
        c.enemyLoses = m;
    } else {
        c.enemyWins = 1;
        c.enemyLoses = m - 1;
    }
    return next;
}

int32_t FullTime::KnockOutOpponent(int32_t stage) {
    CompetitionState& c = Competition();
    const int32_t pool = Selection().teamNumber / kPoolSize;
    // Division truncates towards zero, so a number such as -3 would give pool 0; hence the
    // separate test of the sign.
    const bool inPool = Selection().teamNumber >= 0 && pool < kPools;
    // The final's coin is thrown whoever the user is.
    const int32_t coin = stage == Final ? eng::Random::Shared().Range(0, 2) : 0;
    // A pool winner reaches each stage with one more win than a runner-up.
    const bool winner = c.teamWins == kPoolMatches + stage;
    // For the semifinal, stage 1, five wins mark a pool winner and four a runner-up. Any other
    // total, or a nation outside the four pools, gives 0 and leaves the enemy's record as it was.
    const bool runnerUp = c.teamWins == kPoolMatches - 1 + stage;
    if (!inPool || (!winner && !runnerUp)) return 0;

    // The opponent is given the opposite kind of record: a pool winner with 4 wins meets a side
    // with 3 wins and 1 defeat in the quarterfinal, and a runner-up meets one with 4 wins and
    // none.
    c.enemyWins = winner ? kPoolMatches - 1 + stage : kPoolMatches + stage;
    c.enemyLoses = winner ? 1 : 0;
    const BracketRow& row = kBracket[static_cast<size_t>(pool)];
    const std::array<int32_t, 2>& choice = (winner ? row.winner : row.runnerUp)[stage];
    // A pair of equal numbers needs no draw, so no further random number is used up.
    if (choice[0] == choice[1]) return choice[0];
    return choice[stage == Final ? coin : eng::Random::Shared().Range(0, 2)];
}

// --- leagues ----------------------------------------------------------------------------------

void FullTime::RecordResult(int32_t a, int32_t b, int32_t pa, int32_t pb) {
    TeamSelection& s = Selection();
    // All four tallies are checked for both nations before anything is written, so a result is
    // booked for both sides or not at all.
    for (std::vector<int32_t>* tally : {&s.tourn6Wins, &s.tourn6Draws, &s.tourn6Losses, &s.tourn6Diff})
        if (!ListIndex::Valid(*tally, a) || !ListIndex::Valid(*tally, b)) return;
    const auto ia = static_cast<size_t>(a), ib = static_cast<size_t>(b);
    // The margin is added to the winner and taken from the loser: 24 to 17 gives +7 and -7, so the
    // differences of a whole league still sum to zero if they did before.
    const int32_t d = pa > pb ? pa - pb : pb - pa;
    if (pa > pb) {
        ++s.tourn6Wins[ia];
        ++s.tourn6Losses[ib];
        s.tourn6Diff[ia] += d;
        s.tourn6Diff[ib] -= d;
    } else if (pa < pb) {
        ++s.tourn6Losses[ia];
        ++s.tourn6Wins[ib];
        s.tourn6Diff[ia] -= d;
        s.tourn6Diff[ib] += d;
    } else {
        ++s.tourn6Draws[ia];
        ++s.tourn6Draws[ib];
    }
}

// The upper limits are exclusive. Two converted tries, one unconverted and one penalty make 14 + 5
// + 3 = 22.
int32_t FullTime::SimulatedScore(ScoreLimits limits) {
    eng::Random& random = eng::Random::Shared();
    const int32_t converted = random.Range(0, limits.convertedTries);
    const int32_t penalties = random.Range(0, limits.penalties);
    const int32_t unconverted = random.Range(0, limits.unconvertedTries);
    return 7 * converted + 5 * unconverted + 3 * penalties;
}

// Packs each nation's record into one number, sorts by it and stores the order, leader first, in
// tourn6All. If any nation lacks a tally it returns before the list is cleared, so the previous
// ranking stays.
void FullTime::Rank(std::span<const LeagueNation> nations) {
    const TeamSelection& s = Selection();
    struct Keyed {
        int32_t number;
        int32_t key;
        size_t listed;  // the league's own order, for keys that come out equal
    };
    std::vector<Keyed> table;
    table.reserve(nations.size());
    for (const LeagueNation& nation : nations) {
        const int32_t n = nation.number;
        if (!ListIndex::Valid(s.tourn6Wins, n) || !ListIndex::Valid(s.tourn6Draws, n) ||
            !ListIndex::Valid(s.tourn6Diff, n))
            return;
        const auto i = static_cast<size_t>(n);
        // A win weighs as much as five draws, and a point of difference weighs 7, so a tieDigit
        // from 0 to 6 cannot outweigh a point. Three wins, one draw and +20 give 9000 + 600 + 140
        // = 9740 before the digit.
        table.push_back({n, 3000 * s.tourn6Wins[i] + 600 * s.tourn6Draws[i] + 7 * s.tourn6Diff[i] + nation.tieDigit,
                         table.size()});
    }
    // Equal keys need huge differences; the nation listed earlier then goes first.
    std::sort(table.begin(), table.end(), [](const Keyed& x, const Keyed& y) {
        // std::sort does not keep equal entries in order, so the listed position has to be
        // compared explicitly.
        return x.key != y.key ? x.key > y.key : x.listed < y.listed;
    });
    std::vector<int32_t>& order = Competition().tourn6All;
    order.clear();
    for (const Keyed& entry : table) order.push_back(entry.number);
}

// Scores are stored by place in tourn6Team, so that list must be filled first. Sides beyond a
// short list keep the scores they had.
void FullTime::SimulateMatchday(int teams, ScoreLimits (*limitsOf)(int32_t nation)) {
    for (int i = 0; i < teams; ++i) {
        if (!ListIndex::Valid(tourn6Team, i)) return;
        const int32_t nation = tourn6Team[static_cast<size_t>(i)];
        this->*kMatchdayScores[static_cast<size_t>(i)] = SimulatedScore(limitsOf(nation));
    }
}

// Places 0 and 1 met each other, as did 2 and 3. The simulated scores must already be in place.
void FullTime::RecordMatchday(int teams) {
    for (int i = 0; i + 1 < teams; i += 2) {
        if (!ListIndex::Valid(tourn6Team, i + 1)) return;
        const auto a = static_cast<size_t>(i), b = static_cast<size_t>(i + 1);
        RecordResult(tourn6Team[a], tourn6Team[b], this->*kMatchdayScores[a], this->*kMatchdayScores[b]);
    }
}

// Walks once round the five nations in tourn6Path and drops the user's opponent, so that
// neighbours in the remaining list meet. Starting at place 1 of A, B, C, D, E with C as the
// opponent, it gives B, D, E, A: B plays D and E plays A.
void FullTime::PairSixNationsMatchday() {
    CompetitionState& c = Competition();
    // This must still be the opponent just played, so the pairing has to run before the next one
    // is selected.
    const int32_t opponent = Selection().enemyNumber;
    tourn6Team.clear();
    for (int i = 0; i < kPoolSize; ++i) {
        if (!ListIndex::Valid(c.tourn6Path, c.tourn6Ind)) return;
        const int32_t nation = c.tourn6Path[static_cast<size_t>(c.tourn6Ind)];
        if (nation != opponent) tourn6Team.push_back(nation);
        c.tourn6Ind = NextOfFive(c.tourn6Ind);
    }
    // The next matchday pairs from one place further on.
    c.tourn6Beg = NextOfFive(c.tourn6Beg);
    c.tourn6Ind = c.tourn6Beg;
}

void FullTime::SixNations() {
    CompetitionState& c = Competition();
    TeamSelection& s = Selection();
    const int32_t m = ++c.matchNumber;
    // Booked first, while enemyNumber still names the side just played.
    RecordResult(s.teamNumber, s.enemyNumber, score, scoreEnemy);
    PairSixNationsMatchday();
    int32_t next = s.enemyNumber;
    if (m < kSixNationsMatches) {
        // Before the draw, 5 - m opponents remain. After match 3 that is two, so a start of 2
        // would lie past the end and goes back to 0.
        if (c.tourn6Start >= kSixNationsMatches - m) c.tourn6Start = 0;
        next = TakeEntry(c.tournPath, c.tourn6Start);
    }
    SimulateMatchday(4, SixNationsLimits);
    // After the last match next is still the old opponent, so the same side is selected again.
    Teams::SelectOpponent(next);
    SetOpponentColour();
    SetMatchdayColours(4);
    RecordMatchday(4);
    ftText2 = m < kSixNationsMatches ? NextFixtureLine() : std::string();
    // The table is ranked only now, when the user's result and the simulated ones are all in the
    // tallies.
    Rank(kSixNationsTable);
    if (m < kSixNationsMatches) {
        fullTime = kNextGame;
        c.isMenu2 = false;
        c.isMenu3 = true;
    } else {
        FinishLeague(kSixNationsMatches);
    }
}

void FullTime::RugbyChampionship() {
    CompetitionState& c = Competition();
    TeamSelection& s = Selection();
    const int32_t m = ++c.matchNumber;
    RecordResult(s.teamNumber, s.enemyNumber, score, scoreEnemy);
    // The nations not in the user's match play each other; leaving out both of the user's sides
    // gives the matchday's pair.
    tourn6Team.clear();
    for (const LeagueNation& nation : kChampionshipTable)
        if (nation.number != s.teamNumber && nation.number != s.enemyNumber) tourn6Team.push_back(nation.number);
    // The opponents stay in the list; the next one is read at the position of this match.
    const int32_t next = m < kChampionshipMatches && ListIndex::Valid(c.tournPath, m)
                             ? c.tournPath[static_cast<size_t>(m)]
                             : s.enemyNumber;
    SimulateMatchday(2, ChampionshipLimits);
    // The matchday's sides were collected above from enemyNumber, so selecting the new opponent
    // here no longer affects them.
    Teams::SelectOpponent(next);
    SetMatchdayColours(2);
    SetOpponentColour();
    RecordMatchday(2);
    ftText2 = m < kChampionshipMatches ? NextFixtureLine() : std::string();
    Rank(kChampionshipTable);
    if (m < kChampionshipMatches) {
        fullTime = kNextGame;
        c.isMenu2 = false;
        c.isMenu3 = true;
    } else {
        FinishLeague(kChampionshipMatches);
    }
}

// Relies on Rank having just run, since the title goes to whoever stands first in tourn6All.
// allWins is the number of matches in the league, so the grand slam needs 5 wins in the Six
// Nations and 3 in the championship.
void FullTime::FinishLeague(int32_t allWins) {
    const CompetitionState& c = Competition();
    const TeamSelection& s = Selection();
    if (!c.tourn6All.empty() && c.tourn6All.front() == s.teamNumber) {
        Celebrate();
        const bool grandSlam = ListIndex::Valid(s.tourn6Wins, s.teamNumber) &&
                               s.tourn6Wins[static_cast<size_t>(s.teamNumber)] == allWins;
        fullTime = grandSlam ? "\nGRAND SLAM\nCHAMPIONS!" : "\nCHAMPIONS BY\nPOINTS DIFFERENCE.";
    } else {
        fullTime = "\nBETTER LUCK\nNEXT TIME.";
    }
    EndCompetition();
}

// --- Lions tour -------------------------------------------------------------------------------

void FullTime::LionsTour() {
    TeamSelection& s = Selection();
    ++(score > scoreEnemy ? s.lionsWins : s.lionsLosses);  // a drawn test counts as lost
    // Until the third test only the tally changes, and the tour goes on with no message. All three
    // are played even when the first two have decided it.
    if (s.lionsWins + s.lionsLosses < kLionsTests) return;
    const std::string wins = std::to_string(s.lionsWins), losses = std::to_string(s.lionsLosses);
    // Every test counts as won or lost, so fewer than two defeats in three means at least two
    // wins. Each message puts the tour's winner and the larger number first.
    if (s.lionsLosses >= kLionsTestsToWin) {
        fullTime = "\n<color=#" + scoreColorEnemy + "ff>You lost the tour\n" + guiEnemyName + " " + losses +
                   "</color> - <color=#" + scoreColorTeam + "ff>" + wins + " " + s.teamName + "</color>";
    } else {
        Celebrate();
        fullTime = "\n<color=#" + scoreColorTeam + "ff>You won the tour!\n" + s.teamName + " " + wins +
                   "</color> - <color=#" + scoreColorEnemy + "ff>" + losses + " " + guiEnemyName + "</color>";
    }
    // Were the flag left set, Run would book the next match as another test whenever no earlier
    // flag applied.
    Competition().isLions = false;
    EndCompetition();
}
