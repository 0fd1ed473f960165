// A competition kept between runs: every mode at every stage, from its set-up to its last full
// time, reads back as the very records it was written from; a damaged or foreign line is refused
// whole, and at launch it is set aside with one log line while every other setting stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "match/FullTime.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "teams/Competitions.h"
#include "teams/KeptCompetition.h"
#include "teams/Teams.h"

namespace {

using Button = Competitions::ModeButton;

// The catalogue is filled into the shared selection record, so the reset comes first and the build
// second; in the other order the reset could clear the nations that later steps look up.
void FreshRun() {
    tryvaro::ResetRecords();
    Teams::BuildCatalogue();
}

// How a mode starts, as its menu buttons start it.
struct Mode {
    const char* name;
    Button button;
    int team;
    // Any value of zero or more marks a Lions tour in StartMode, so -1, not 0, is what leaves a
    // mode on the ordinary path.
    int lionsHosts = -1;  // the Lions tour's opponent
};
const Mode kModes[] = {
    {"tournament", Button::WCClick, 2},
    {"six-nations", Button::SixClick, 15},
    {"rugby-championship", Button::RCClick, 11},
    {"lions", Button::LionsClick, Competitions::kLionsNumber, 10},
};

// Expects fresh records. The mode is clicked before the team is chosen, and the two branches are
// alternatives: the Lions path hands its hosts to LionsOpp and skips SelectTeam and
// SetUpCompetition.
void StartMode(const Mode& mode) {
    Competitions::ModeClick(mode.button);
    int teamNum = mode.team, enemyNum = 0;
    if (mode.lionsHosts >= 0) {
        Competitions::LionsOpp(mode.lionsHosts, teamNum, enemyNum);
    } else {
        Teams::SelectTeam(teamNum);
        Competitions::SetUpCompetition(teamNum, enemyNum);
    }
    Competition().isMenu2 = true;
}

// One full time: the user wins every other match, and draws one, so records of all kinds build up.
void PlayMatch(int match) {
    // Even matches end 17-10, odd ones 5-10, except match 3, which ends 5-5. The opponent's name
    // comes from the live selection, so the records must already stand at the match being played.
    FullTime book;
    book.score = match % 2 == 0 ? 17 : 5;
    book.scoreEnemy = match == 3 ? 5 : 10;
    book.guiEnemyName = Selection().enemyName;
    book.Run();
}

// The records as a relaunch finds them after reading `line` back.
struct Relaunch {
    // Holds copies rather than references, so a result stays comparable after a later FreshRun has
    // wiped the shared records.
    bool restored;
    CompetitionState competition;
    TeamSelection selection;
};
Relaunch ReadBack(const std::string& line) {
    // Wiping first means that whatever matches afterwards came from the line and not from records
    // left over in memory.
    FreshRun();
    const bool restored = KeptCompetition::Restore(line);
    return {restored, Competition(), Selection()};
}

TEST(KeptCompetition, EveryModeReadsBackAsItStoodAfterEachMatchUntilItEnds) {
    for (const Mode& mode : kModes) {
        FreshRun();
        // A fixed seed makes any draw from the shared generator repeat from run to run, so a
        // failure can be reproduced.
        eng::Random::Shared().Seed(5);
        StartMode(mode);
        int stages = 0;
        for (int match = 0; KeptCompetition::InProgress(Competition()); ++match) {
            // Stops the loop if full time ever fails to end the competition; matches 0 to 7 may be
            // played, and an eighth still in progress afterwards fails the test.
            ASSERT_LT(match, 8) << mode.name << " never ends";
            // These two must be copies: ReadBack resets the shared records, and a reference would
            // end up comparing the restored state with itself.
            const CompetitionState competition = Competition();
            const TeamSelection selection = Selection();
            const std::string line = KeptCompetition::Write(competition, selection);
            const Relaunch relaunch = ReadBack(line);
            EXPECT_TRUE(relaunch.restored) << mode.name << " after " << match << " matches: " << line;
            EXPECT_EQ(relaunch.competition, competition) << mode.name << " after " << match << " matches";
            EXPECT_EQ(relaunch.selection, selection) << mode.name << " after " << match << " matches";
            ++stages;
            // The next match is played on the records as they were read back.
            PlayMatch(match);
        }
        // Guards against a mode that ends at once, for which the loop above would pass without
        // checking anything.
        EXPECT_GE(stages, 3) << mode.name;
        EXPECT_EQ(KeptCompetition::Write(Competition(), Selection()), "") << mode.name << ": an ended one is not kept";
    }
}

TEST(KeptCompetition, AQuickMatchOrNoModeKeepsNothing) {
    FreshRun();
    EXPECT_EQ(KeptCompetition::Write(Competition(), Selection()), "");
    Competitions::ModeClick(Button::QuickClick);
    EXPECT_EQ(KeptCompetition::Write(Competition(), Selection()), "");
}

// A Six Nations after two matches, written as a kept line, with one of its pairs changed.
std::string SixNationsLine() {
    // Leaves the shared records in the middle of the competition, so callers reset them before
    // restoring. Index 1 relies on the order of kModes, and the two matches are a 17-10 win and a
    // 5-10 loss.
    FreshRun();
    eng::Random::Shared().Seed(9);
    StartMode(kModes[1]);
    PlayMatch(0);
    PlayMatch(1);
    return KeptCompetition::Write(Competition(), Selection());
}
// `line` with the value of `key` changed to `value`.
std::string WithValue(std::string line, const std::string& key, const std::string& value) {
    // The leading space and the equals sign make the key match whole, so "table" does not find
    // "table-won".
    const size_t at = line.find(' ' + key + '=');
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << key << " in " << line;
        return line;
    }
    // Skips the space, the key and the equals sign: for " played=2" found at 0, the value starts
    // at 0 + 6 + 2 = 8. For the last pair no further space is found, and the huge length that
    // results is cut off at the end of the string.
    const size_t from = at + key.size() + 2;
    return line.replace(from, line.find(' ', from) - from, value);
}
// Removes the pair with its leading space, so its neighbours stay one space apart. The key must be
// present, since erasing from npos throws.
std::string Without(std::string line, const std::string& key) {
    const size_t at = line.find(' ' + key + '=');
    return line.erase(at, line.find(' ', at + 1) - at);
}

TEST(KeptCompetition, DamagedOrForeignLinesAreRefusedWholeAndTouchNothing) {
    const std::string good = SixNationsLine();
    // Proves the unedited line is accepted, so that a refusal below can be put down to the edit.
    ASSERT_TRUE(ReadBack(good).restored);
    std::string manyNations = "1";
    // Starts with one entry and adds a catalogue's worth, giving exactly one too many.
    for (int n = 1; n <= Teams::kCatalogueSize; ++n) manyNations += ",1";
    struct Case {
        const char* what;
        std::string line;
    };
    // Most cases make a single edit to the good line, so each tests one rule. The version case
    // swaps only the leading word and keeps every pair after it.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"another kind of line", "GDPR=1"},
        {"a later version", "tryvaro-competition-2" + good.substr(good.find(' '))},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a field missing", Without(good, "played")},
        {"a field twice", good + " played=2"},
        {"an unknown field", good + " extra=1"},
        {"two spaces", WithValue(good, "played", "2 ")},
        {"not a number", WithValue(good, "played", "two")},
        {"a number too large", WithValue(good, "played", "99999999999")},
        {"a flag neither 0 nor 1", WithValue(good, "lions", "2")},
        {"two modes", WithValue(good, "tournament", "1")},
        {"no mode", WithValue(good, "six-nations", "0")},
        {"a nation outside the catalogue", WithValue(good, "opponent", "21")},
        {"a negative nation", WithValue(good, "team", "-1")},
        {"a user's nation outside the league", WithValue(good, "team", "3")},
        {"more opponents to come than matches left", WithValue(good, "played", "1")},
        {"an opponent to come twice", WithValue(good, "to-come", "1,1")},
        {"the user's own nation to come", WithValue(good, "to-come", "15,1")},
        {"a table that is not the league", WithValue(good, "table", "1,16,8,2,15,15")},
        {"a pairing position past the league", WithValue(good, "pairing-at", "5")},
        {"a tally list of the wrong length", WithValue(good, "table-won", "0,0,0")},
        {"an impossible tally", WithValue(good, "table-won", "99,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0")},
        {"a list with a trailing comma", WithValue(good, "to-come", "1,")},
        {"a list longer than the catalogue", WithValue(good, "others", manyNations)},
    };
    // The baseline is a fresh run given an empty line. Comparing both records with it catches a
    // restore that applies some early fields before refusing a later one.
    const Relaunch untouched = ReadBack("");
    for (const Case& c : cases) {
        const Relaunch relaunch = ReadBack(c.line);
        EXPECT_FALSE(relaunch.restored) << c.what << ": " << c.line;
        EXPECT_EQ(relaunch.competition, untouched.competition) << c.what;
        EXPECT_EQ(relaunch.selection, untouched.selection) << c.what;
    }
}

class KeptAtLaunch : public testing::Test {
protected:
    void SetUp() override {
        settings.SetInt("GDPR", 2);
        settings.SetText("sound", "0");
    }
    // The records are shared by the whole process, so they are reset here to keep a restored
    // competition out of the next test.
    void TearDown() override { tryvaro::ResetRecords(); }
    eng::Settings settings;  // in memory, as a headless run keeps it
};

TEST_F(KeptAtLaunch, AKeptCompetitionComesBackAtTheScreenAfterItsLastMatch) {
    settings.SetText(KeptCompetition::kKey, SixNationsLine());
    // Building the line played two matches on the live records; without this reset the checks
    // below would pass even if nothing were restored.
    FreshRun();
    eng::Log::Clear();
    KeptCompetition::RestoreKept(settings);
    EXPECT_TRUE(Competition().is6Nat);
    EXPECT_EQ(Competition().matchNumber, 2);
    EXPECT_TRUE(Competition().isMenu3) << "the league table follows a league match";
    EXPECT_EQ(Selection().teamNumber, 15);
    EXPECT_TRUE(eng::Log::Lines().empty());
}

TEST_F(KeptAtLaunch, AnUnreadableOneIsSetAsideWithOneLogLineAndTheRunStartsAfresh) {
    // The leading word and the mode are sound, so the refusal has to come from the pairs: a count
    // that is not a number, and the many that are absent.
    const std::string damaged = "tryvaro-competition-1 six-nations=1 played=banana";
    settings.SetText(KeptCompetition::kKey, damaged);
    FreshRun();
    const CompetitionState fresh = Competition();
    eng::Log::Clear();
    KeptCompetition::RestoreKept(settings);
    EXPECT_EQ(Competition(), fresh);
    EXPECT_EQ(settings.GetText(KeptCompetition::kKey), "");
    // The text is moved unaltered, and the main key is emptied so that the next launch does not
    // meet the same line again.
    EXPECT_EQ(settings.GetText(KeptCompetition::kSetAsideKey), damaged);
    EXPECT_EQ(settings.GetInt("GDPR"), 2) << "nothing else is lost";
    EXPECT_EQ(settings.GetText("sound"), "0");
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
}

TEST_F(KeptAtLaunch, KeepingWritesTheCompetitionOrThatNoneIsInProgress) {
    FreshRun();
    StartMode(kModes[0]);
    KeptCompetition::Keep(settings);
    EXPECT_EQ(settings.GetText(KeptCompetition::kKey), KeptCompetition::Write(Competition(), Selection()));
    Competitions::ModeClick(Button::BackClick);
    // Keeping with nothing in progress has to overwrite the earlier line; leaving the key alone
    // would bring the abandoned tournament back at the next launch.
    KeptCompetition::Keep(settings);
    EXPECT_EQ(settings.GetText(KeptCompetition::kKey), "") << "backing out abandons it";
}

}  // namespace
