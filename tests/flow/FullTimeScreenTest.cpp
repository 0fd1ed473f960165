// The half-time and full-time screens of a match scene: their captions in every mode, the
// whistle and the bookkeeping once, where each press leads, and the final league table.
#include <gtest/gtest.h>

#include <string>

#include "records/Records.h"
#include "tests/flow/FlowFixture.h"

namespace {

using flowtest::FlowTest;

constexpr const char* kAdBreakNote = "\nWe'll be right back after\nthe short ad break!";
constexpr const char* kHalfTimePrompt = "PLAY 2ND HALF\nAfter the break";
constexpr const char* kTableHeader = "\tW D L  PD";

class FullTimeScreenTest : public FlowTest {
protected:
    FullTimeScreenTest() {
        WithMenu();
        StartRun();
        Frame();
    }
    static CompetitionState& C() { return Competition(); }
    static TeamSelection& S() { return Selection(); }

    // The press, and the frame after it that shows what it did.
    void PressFullTime() {
        TapOn(Layout().ftButton);
        Frame();
    }
    int RowsShown() const { return engine.Frame().CountText("\t "); }

    // The Six Nations (IRE) or Rugby Championship (NZL) before its last full time.
    void BeforeTheLastLeagueMatch(bool sixNations) {
        int opponent = 0;
        if (sixNations) {
            C().is6Nat = true;
            Teams::SelectTeam(16);
            Competitions::SetUpSixNations(16, opponent);
            C().matchNumber = 4;
        } else {
            C().isRC = true;
            Teams::SelectTeam(10);
            Competitions::SetUpRugbyChampionship(10, opponent);
            C().matchNumber = 2;
        }
    }
};

TEST_F(FullTimeScreenTest, AQuickMatchShowsTheResultAndLeadsThroughTheAdBreak) {
    FullTimeWith(12, 5);
    const std::string& caption = Screens().FullTimeCaption();
    // Japan wears its royal blue second kit against the All Blacks.
    EXPECT_EQ(caption, std::string("\nFULL TIME\n<color=#323232ff>NZL 12</color> - <color=#143CD2ff>5 JPN</color>\n") +
                           kAdBreakNote);
    EXPECT_TRUE(Shows(caption));
    // The score line and clock of play are gone.
    EXPECT_FALSE(Shows("0:00"));
    EXPECT_FALSE(Shows("(2nd)"));

    PressFullTime();
    EXPECT_TRUE(Screens().loadAdOnce);
    EXPECT_FALSE(Shows("FULL TIME"));
    EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
    EXPECT_EQ(engine.SceneName(), "loading");
}

TEST_F(FullTimeScreenTest, TheWhistleAndTheBookkeepingComeOnceHoweverLongTheScreenStays) {
    C().isTourn = true;
    C().tournPath = {3, 4, 8};
    FullTimeWith(20, 0);
    Seconds(5);
    EXPECT_EQ(Whistles(), 1);
    EXPECT_EQ(C().matchNumber, 1);
    EXPECT_EQ(C().teamWins, 1);
    EXPECT_EQ(C().tournPath.size(), 2u);
}

TEST_F(FullTimeScreenTest, TheScreenShowsTheBookkeepingsMessageAndNextFixture) {
    struct Case {
        const char* name;
        int32_t matchNumber, teamWins;
        int32_t score, scoreEnemy;
        std::string message;
        bool nextFixture;
    };
    const Case cases[] = {
        {"pool match won", 0, 0, 14, 0, "\nComing up after the break\n", true},
        {"quarterfinal reached", 3, 3, 14, 0, "Coming up after the break\nQUARTERFINAL -\n", true},
        {"lost in the quarterfinal", 4, 4, 0, 14, "\nYou didn't make the\nsemifinals", false},
        {"the final won", 6, 6, 14, 0, "\nCHAMPIONS!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        C().isTourn = true;
        C().tournPath = {1, 2, 3};
        C().matchNumber = c.matchNumber;
        C().teamWins = c.teamWins;
        Teams::SelectTeam(0);
        Teams::SelectOpponent(4);
        FullTimeWith(c.score, c.scoreEnemy);
        const std::string result = "\nFULL TIME\n<color=#C2D837ff>AUS " + std::to_string(c.score) +
                                   "</color> - <color=#0E9282ff>" + std::to_string(c.scoreEnemy) + " URU</color>\n";
        EXPECT_EQ(Screens().FullTimeCaption(), result + c.message + Screens().ftText2);
        EXPECT_EQ(Screens().ftText2.rfind("<color=#C2D837ff>AUS</color>  VS  <color=#", 0) == 0, c.nextFixture);
    }
}

TEST_F(FullTimeScreenTest, WinningTheFinalPlaysTheWinSoundOnce) {
    C().isTourn = true;
    C().matchNumber = 6;
    C().teamWins = 6;
    FullTimeWith(30, 0);
    Seconds(2);
    EXPECT_EQ(platform.Audio().CountOneShots("win"), 1);
    EXPECT_TRUE(Shows("\nCHAMPIONS!"));
}

TEST_F(FullTimeScreenTest, AnEndedTournamentPathGoesStraightToTheMenu) {
    C().isTourn = true;
    C().matchNumber = 4;
    C().teamWins = 4;
    FullTimeWith(0, 21);
    PressFullTime();
    EXPECT_EQ(engine.SceneName(), "menu");
    EXPECT_EQ(guiScript::adBreakTally.adBreaks, 0);
    EXPECT_FALSE(Fader().Fading);
}

TEST_F(FullTimeScreenTest, AGoingTournamentPathAndAnUndecidedLionsTourTakeTheAdBreak) {
    struct Case {
        const char* name;
        bool CompetitionState::*flag;
    };
    for (const Case& c : {Case{"tournament", &CompetitionState::isTourn}, Case{"Lions tour", &CompetitionState::isLions}}) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        C().*c.flag = true;
        C().tournPath = {1, 2, 3};
        S().lionsWins = S().lionsLosses = 0;
        FullTimeWith(14, 0);
        PressFullTime();
        EXPECT_TRUE(Screens().loadAdOnce);
        EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
        EXPECT_EQ(engine.SceneName(), "loading");
    }
}

TEST_F(FullTimeScreenTest, TheDecidingLionsTestShowsTheSeriesAndTakesTheAdBreak) {
    int team = 0, opponent = 0;
    C().isLions = true;
    Competitions::LionsOpp(10, team, opponent);
    S().lionsWins = 1;
    S().lionsLosses = 1;
    FullTimeWith(3, 24);
    EXPECT_NE(Screens().FullTimeCaption().find("You lost the tour\nNZL 2</color> - <color=#EA1C1Cff>1 B&I</color>"),
              std::string::npos);
    PressFullTime();
    EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
    EXPECT_EQ(engine.SceneName(), "loading");
}

TEST_F(FullTimeScreenTest, ALeagueMatchdayShowsTheOtherResultsInSmallerType) {
    for (bool sixNations : {true, false}) {
        SCOPED_TRACE(sixNations ? "Six Nations" : "Rugby Championship");
        Competitions::ResetRecord();
        int opponent = 0;
        (sixNations ? C().is6Nat : C().isRC) = true;
        Teams::SelectTeam(sixNations ? 1 : 0);
        sixNations ? Competitions::SetUpSixNations(1, opponent) : Competitions::SetUpRugbyChampionship(0, opponent);
        FullTimeWith(10, 3);
        const FullTime& day = Screens().bookkeeping;
        auto result = [&](const std::string& colourA, int a, int32_t pointsA, const std::string& colourB, int b,
                          int32_t pointsB) {
            return "<color=#" + colourA + "ff>" + S().tournName[static_cast<size_t>(a)] + " " + std::to_string(pointsA) +
                   "</color> - <color=#" + colourB + "ff>" + std::to_string(pointsB) + " " +
                   S().tournName[static_cast<size_t>(b)] + "</color>";
        };
        std::string expected = "\n\nFULL TIME\n<color=#" + Hud().scoreColorTeam + "ff>" + S().teamName +
                               " 10</color> - <color=#" + Hud().scoreColorEnemy + "ff>3 " + Hud().guiEnemyName + "</color>\n<size=" +
                               std::to_string(Layout().scoreSize) + ">" +
                               result(day.scoreColor1, day.tourn6Team[0], day.score61, day.scoreColor2, day.tourn6Team[1],
                                      day.score62);
        if (sixNations)
            expected += "\n" + result(day.scoreColor3, day.tourn6Team[2], day.score63, day.scoreColor4,
                                      day.tourn6Team[3], day.score64);
        expected += "</size>";
        EXPECT_EQ(Screens().ftText, expected);
        EXPECT_EQ(Screens().FullTimeCaption(), expected + "\nNext game after the break\n" + Screens().ftText2);
        PressFullTime();
        EXPECT_TRUE(Screens().loadAdOnce);
        EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
        EXPECT_EQ(engine.SceneName(), "loading");
    }
}

TEST_F(FullTimeScreenTest, TheLastLeagueMatchShowsTheFinalTableThenTheMenu) {
    struct Case {
        const char* name;
        bool sixNations;
        int rows;
    };
    for (const Case& c : {Case{"Six Nations", true, 6}, Case{"Rugby Championship", false, 4}}) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        BeforeTheLastLeagueMatch(c.sixNations);
        FullTimeWith(20, 10);
        EXPECT_TRUE(C().isMenu);
        EXPECT_FALSE(Shows(kTableHeader));

        PressFullTime();
        EXPECT_EQ(Screens().nat6Tap, 1);
        EXPECT_EQ(Screens().FullTimeCaption(), "");
        EXPECT_TRUE(Shows(kTableHeader));
        EXPECT_EQ(RowsShown(), c.rows);
        // One row is marked: the user's.
        int marked = 0;
        for (const eng::ScreenItem& item : engine.Frame().screen) {
            if (item.kind != eng::ScreenItem::Kind::Text || item.text.markedLine < 0) continue;
            ++marked;
            EXPECT_NE(engine.Frame().TextOf(item.text).find(">" + S().teamName + "\t"), std::string::npos);
        }
        EXPECT_EQ(marked, 1);
        // The rows follow the table order, each with its tallies.
        const int32_t leader = C().tourn6All.front();
        const auto n = static_cast<size_t>(leader);
        EXPECT_TRUE(Shows(S().tournName[n] + "\t " + std::to_string(S().tourn6Wins[n]) + "  " +
                          std::to_string(S().tourn6Draws[n]) + "  " + std::to_string(S().tourn6Losses[n]) + "  " +
                          std::to_string(S().tourn6Diff[n]) + "</color>"));
        EXPECT_EQ(engine.SceneName(), "level");

        PressFullTime();
        EXPECT_EQ(engine.SceneName(), "menu");
        EXPECT_EQ(guiScript::adBreakTally.adBreaks, 0);
    }
}

TEST_F(FullTimeScreenTest, TheFullTimeButtonPressedManyTimesChangesTheSceneOnce) {
    FullTimeWith(7, 0);
    const int loads = engine.SceneLoads();
    for (int i = 0; i < 20; ++i) TapOn(Controller() ? Layout().ftButton : eng::Rect{});
    Seconds(3);
    EXPECT_EQ(engine.SceneLoads(), loads + 1);
    EXPECT_EQ(engine.SceneName(), "loading");
}

// --- half time --------------------------------------------------------------------------------

TEST_F(FullTimeScreenTest, HalfTimeKeepsTheScoreInViewAndOffersTheSecondHalf) {
    Match().score = 7;
    Match().scoreEnemy = 3;
    Load("level");
    EXPECT_FALSE(Shows(kHalfTimePrompt));
    EndHalf();
    EXPECT_TRUE(Shows(kHalfTimePrompt));
    EXPECT_TRUE(Shows("<color=#323232ff>NZL 7</color> - <color=#143CD2ff>3 JPN</color>"));
    EXPECT_TRUE(Shows("0:00"));
    EXPECT_TRUE(Shows("(1st)"));
    EXPECT_FALSE(Shows("FULL TIME"));
    Seconds(2);
    EXPECT_EQ(Whistles(), 1);
    EXPECT_EQ(HalfTimeRecord(), (HalfTimeScore{true, 7, 3}));
    // No bookkeeping at half time.
    EXPECT_FALSE(C().isMenu);

    TapOn(Layout().centreButton);
    EXPECT_TRUE(Fader().Fading);
    EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
    EXPECT_EQ(engine.SceneName(), "loading");
}

TEST_F(FullTimeScreenTest, PressesDuringTheHalfTimeFadeChangeNothing) {
    Load("level");
    EndHalf();
    const int loads = engine.SceneLoads();
    for (int i = 0; i < 10; ++i) TapOn(Layout().centreButton);
    EXPECT_EQ(engine.SceneLoads(), loads);
    Seconds(2);
    EXPECT_EQ(engine.SceneLoads(), loads + 1);
    EXPECT_EQ(engine.SceneName(), "loading");
}

}  // namespace
