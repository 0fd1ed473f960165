// The half-time and full-time screens of a match scene: their captions in every mode, the
// whistle and the bookkeeping once, where each press leads, and the final league table.
#include <gtest/gtest.h>

#include <string>

#include "records/Records.h"
#include "tests/flow/FlowFixture.h"

namespace {

using flowtest::FlowTest;

// The stored message keeps its leading newline. The quick match test compares the stored string
// with this constant and then looks for the drawn text without the newline.
constexpr const char* kAdBreakNote = "\nWe'll be right back after\nthe short ad break!";
constexpr const char* kHalfTimePrompt = "PLAY 2ND HALF\nAfter the break";
constexpr const char* kTableHeader = "\tW D L  PD";

// Tests put the competition's records in place first and then call FullTimeWith, because the
// bookkeeping reads those records when the match ends. Changing them afterwards would not alter
// the screen's message or the next fixture.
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
        // Expectations read the last drawn frame, so without the frame after the tap they would
        // still see the screen from before the press.
        TapOn(Layout().ftButton);
        Frame();
    }
    // The fill of the ladder's pill named `stage`.
    eng::Color StageFill(std::string_view stage) const {
        // Finds the text item that equals the stage name, then a filled shape (thickness 0) with
        // exactly the same centre, so an outline around the pill is passed over. When nothing
        // matches, the result is the clear colour.
        const eng::DrawList& frame = engine.Frame();
        for (const eng::ScreenItem& item : frame.screen) {
            if (item.kind != eng::ScreenItem::Kind::Text || frame.TextOf(item.text) != stage) continue;
            for (const eng::ScreenItem& shape : frame.screen)
                if (shape.kind == eng::ScreenItem::Kind::Shape && shape.shape.thickness == 0 &&
                    shape.shape.center == item.text.rect.Center())
                    return shape.shape.color;
        }
        return eng::Color::Clear();
    }

    // The Six Nations (IRE) or Rugby Championship (NZL) before its last full time.
    void BeforeTheLastLeagueMatch(bool sixNations) {
        // The match number counts finished matches. Six nations play five matches each, so 4
        // leaves one to play; four nations play three, so 2 does. Only this number is moved on,
        // and the tallies stay as the set-up left them.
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
    // No competition flag is set, so the match is booked as a quick match and keeps the ad break
    // note as its message.
    FullTimeWith(12, 5);
    EXPECT_EQ(Screens().fullTime, kAdBreakNote);
    for (std::string_view text : {"FULL TIME", "NZL", "JPN", "12 - 5", "We'll be right back after\nthe short ad break!",
                                  "TAP TO CONTINUE"})
        EXPECT_TRUE(Shows(text)) << text;
    // The score shows once, on the card's band: not again as a line of text.
    EXPECT_EQ(engine.Frame().CountText("12 - 5"), 1);
    EXPECT_FALSE(Shows("NZL 12"));
    // The score line and clock of play are gone.
    EXPECT_FALSE(Shows("0:00"));
    EXPECT_FALSE(Shows("(2nd)"));

    // The card goes with the press, but the loading scene comes only two seconds later, give or
    // take 0.05.
    PressFullTime();
    EXPECT_TRUE(Screens().loadAdOnce);
    EXPECT_FALSE(Shows("FULL TIME"));
    EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
    EXPECT_EQ(engine.SceneName(), "loading");
}

TEST_F(FullTimeScreenTest, TheWhistleAndTheBookkeepingComeOnceHoweverLongTheScreenStays) {
    C().isTourn = true;
    // Each run of the bookkeeping adds a match and takes one opponent off this list. Over five
    // seconds of frames a second run would show as a match number above 1 and fewer than two
    // opponents left.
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
    // The numbers are those before this full time. With three matches and three wins, a 14-0 win
    // makes four of four and reaches the quarterfinal; with four and four, a 0-14 defeat makes
    // four wins in five matches and ends the path.
    const Case cases[] = {
        {"pool match won", 0, 0, 14, 0, "\nComing up after the break\n", true},
        {"quarterfinal reached", 3, 3, 14, 0, "Coming up after the break\nQUARTERFINAL -\n", true},
        {"lost in the quarterfinal", 4, 4, 0, 14, "\nYou didn't make the\nsemifinals", false},
        {"the final won", 6, 6, 14, 0, "\nCHAMPIONS!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records outlive a case, so without the reset the wins, losses and flags of one case
        // would count in the next.
        Competitions::ResetRecord();
        C().isTourn = true;
        C().tournPath = {1, 2, 3};
        C().matchNumber = c.matchNumber;
        C().teamWins = c.teamWins;
        Teams::SelectTeam(0);
        Teams::SelectOpponent(4);
        FullTimeWith(c.score, c.scoreEnemy);
        EXPECT_TRUE(Shows(std::to_string(c.score) + " - " + std::to_string(c.scoreEnemy)));
        EXPECT_EQ(Screens().fullTime, c.message);
        // The message is stored with its outer newlines and drawn without them, so the text on
        // screen is compared in trimmed form.
        EXPECT_TRUE(Shows(TrimmedLines(c.message)));
        // Searching backwards from position 0 tests for a prefix. The opponent's colour is left
        // open because the draw decides who comes next. Comparing with the flag checks both
        // directions: a path that has ended must not have a fixture line.
        EXPECT_EQ(Screens().ftText2.rfind("<color=#C2D837ff>AUS</color>  VS  <color=#", 0) == 0, c.nextFixture);
        if (c.nextFixture) EXPECT_TRUE(Shows(Screens().ftText2));
    }
}

// Winning the final is celebrated: the win sound once, a trophy over the message, confetti, and
// the path's ladder lit to the end.
TEST_F(FullTimeScreenTest, WinningTheFinalIsCelebrated) {
    C().isTourn = true;
    // Six matches are over: four in the pool, the quarterfinal and the semifinal. The match played
    // here is therefore the final, and no opponent list is needed because nobody is drawn after
    // it.
    C().matchNumber = 6;
    C().teamWins = 6;
    FullTimeWith(30, 0);
    EXPECT_EQ(engine.Find("Confetti") != nullptr, true);
    // Two seconds of frames give a repeated win sound the chance to show up in the count.
    Seconds(2);
    EXPECT_EQ(platform.Audio().CountOneShots("win"), 1);
    EXPECT_TRUE(Shows("CHAMPIONS!"));
    EXPECT_FALSE(Shows(FullTimeCard::kKnockedOut));
    // The trophy: gold shapes above the message.
    const eng::ScreenItem* message = engine.Frame().FindText("CHAMPIONS!");
    // The loop below reads the message's position, so the test has to stop here if the text is not
    // on screen.
    ASSERT_TRUE(message);
    // Screen y grows downwards, so a centre with a smaller y than the message's top edge lies
    // above it. Requiring polygons keeps gold shapes of other kinds out of the count.
    int gold = 0;
    for (const eng::ScreenItem& item : engine.Frame().screen)
        if (item.kind == eng::ScreenItem::Kind::Shape && item.shape.kind == eng::ShapeKind::Polygon &&
            item.shape.color == Screens().cardLook.gold && item.shape.center.y < message->text.rect.y)
            ++gold;
    EXPECT_GE(gold, 4);
    for (const char* stage : {"POOL", "QF", "SF", "FINAL"}) EXPECT_EQ(StageFill(stage), Screens().cardLook.gold) << stage;
}

// Going out of the tournament path says so, with the stages reached lit and the one lost in red.
TEST_F(FullTimeScreenTest, AKnockOutShowsTheStageReached) {
    C().isTourn = true;
    // Five matches and five wins put the team in the semifinal. The 3-20 defeat loses that stage,
    // so the pool and quarterfinal stay gold, SF turns red and FINAL keeps the plain face colour.
    C().matchNumber = 5;
    C().teamWins = 5;
    FullTimeWith(3, 20);
    EXPECT_TRUE(Shows(FullTimeCard::kKnockedOut));
    EXPECT_TRUE(Shows("You didn't make the\nfinal."));
    EXPECT_EQ(engine.Find("Confetti"), nullptr);
    const BreakCardLook& look = Screens().cardLook;
    EXPECT_EQ(StageFill("POOL"), look.gold);
    EXPECT_EQ(StageFill("QF"), look.gold);
    EXPECT_EQ(StageFill("SF"), look.knockedOut);
    EXPECT_EQ(StageFill("FINAL"), look.face);
}

TEST_F(FullTimeScreenTest, AnEndedTournamentPathGoesStraightToTheMenu) {
    C().isTourn = true;
    // The match is a quarterfinal, and losing it ends the path. The press then loads the menu
    // within the same frame, with no fade and no ad break counted.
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
        // A pointer to the flag lets one loop switch on either competition with the same steps.
        bool CompetitionState::*flag;
    };
    for (const Case& c : {Case{"tournament", &CompetitionState::isTourn}, Case{"Lions tour", &CompetitionState::isLions}}) {
        SCOPED_TRACE(c.name);
        Competitions::ResetRecord();
        C().*c.flag = true;
        C().tournPath = {1, 2, 3};
        // A series at 0-0 becomes 1-0 after the 14-0 win, with tests still to play, so the tour
        // goes on.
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
    // The series stands at 1-1, so this defeat makes it 1-2 and decides the tour. Unlike an ended
    // tournament path, a decided tour still goes through the ad break. The text looked for starts
    // after the opening colour tag, which leaves the host's colour code out of the check.
    FullTimeWith(3, 24);
    EXPECT_TRUE(Shows("You lost the tour\nNZL 2</color> - <color=#EA1C1Cff>1 B&I</color>"));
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
        // The other results are simulated, so the expected text is built from the bookkeeping's
        // own teams, points and colours instead of fixed scores.
        const FullTime& day = Screens().bookkeeping;
        auto result = [&](const std::string& colourA, int a, int32_t pointsA, const std::string& colourB, int b,
                          int32_t pointsB) {
            // The first side is written name then points and the second points then name, which
            // puts both scores next to the dash.
            return "<color=#" + colourA + "ff>" + S().tournName[static_cast<size_t>(a)] + " " + std::to_string(pointsA) +
                   "</color> - <color=#" + colourB + "ff>" + std::to_string(pointsB) + " " +
                   S().tournName[static_cast<size_t>(b)] + "</color>";
        };
        std::string expected =
            result(day.scoreColor1, day.tourn6Team[0], day.score61, day.scoreColor2, day.tourn6Team[1], day.score62);
        // Six nations leave four others and so two results; the Rugby Championship leaves two
        // others and a single result.
        if (sixNations)
            expected += "\n" + result(day.scoreColor3, day.tourn6Team[2], day.score63, day.scoreColor4,
                                      day.tourn6Team[3], day.score64);
        EXPECT_EQ(Screens().MatchdayText(), expected);
        const eng::ScreenItem* others = engine.Frame().FindText(expected);
        const eng::ScreenItem* score = engine.Frame().FindText("10 - 3");
        ASSERT_TRUE(others && score);
        EXPECT_LT(others->text.fontSize, score->text.fontSize);
        EXPECT_EQ(Screens().fullTime, "\nNext game after the break\n");
        EXPECT_TRUE(Shows("Next game after the break"));
        EXPECT_TRUE(Shows(Screens().ftText2));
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
        // The bookkeeping has already chosen the menu as the next scene, yet the first press is
        // spent on the table. The scene stays at the level until the second press.
        EXPECT_TRUE(C().isMenu);
        EXPECT_FALSE(Shows(kTableHeader));

        PressFullTime();
        EXPECT_EQ(Screens().nat6Tap, 1);
        EXPECT_EQ(Screens().fullTime, "");
        EXPECT_EQ(Screens().ftText2, "");
        // The card makes way for the table alone.
        EXPECT_FALSE(Shows("FULL TIME"));
        EXPECT_TRUE(Shows(BreakScreens::kFinalTable));
        EXPECT_TRUE(Shows(kTableHeader));
        // One text, header first, so that the rows' chips share one width: on the card, at a
        // readable size, with the user's line ringed.
        const eng::ButtonItem* card = engine.Buttons().FindButton(BreakScreens::kFullTimeButton);
        ASSERT_TRUE(card);
        const eng::TextCmd* table = nullptr;
        for (const eng::ScreenItem& item : engine.Frame().screen)
            if (item.kind == eng::ScreenItem::Kind::Text && engine.Frame().TextOf(item.text).starts_with(kTableHeader))
                table = &item.text;
        ASSERT_TRUE(table);
        const std::string text(engine.Frame().TextOf(*table));
        std::vector<std::string> lines;
        // Running while start is at most the size counts an empty last line too, so a trailing
        // newline would make one line too many. For "a\nb" the loop takes "a", then clamps the
        // missing newline to the end and takes "b".
        for (size_t start = 0; start <= text.size();) {
            const size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        EXPECT_EQ(lines.size(), static_cast<size_t>(c.rows) + 1);
        EXPECT_TRUE(card->rect.Encloses(table->rect));
        EXPECT_GE(table->fontSize, Layout().SmallestText());
        ASSERT_GT(table->markedLine, 0);
        ASSERT_LT(static_cast<size_t>(table->markedLine), lines.size());
        // The bracket that closes the colour tag and the tab after the name make this match the
        // name column itself.
        EXPECT_NE(lines[static_cast<size_t>(table->markedLine)].find(">" + S().teamName + "\t"), std::string::npos);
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
    // Once the match controller is gone, the remaining taps go to an empty rectangle and the
    // layout is no longer asked for.
    for (int i = 0; i < 20; ++i) TapOn(Controller() ? Layout().ftButton : eng::Rect{});
    // Three seconds reach past the two-second wait, so a second scene load started by the extra
    // taps would be counted.
    Seconds(3);
    EXPECT_EQ(engine.SceneLoads(), loads + 1);
    EXPECT_EQ(engine.SceneName(), "loading");
}

// --- half time --------------------------------------------------------------------------------

TEST_F(FullTimeScreenTest, HalfTimeKeepsTheScoreInViewAndOffersTheSecondHalf) {
    // The score is put in the record before the level loads, and the line checked below shows that
    // it survives the load.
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

    TapButton(BreakScreens::kSecondHalfButton);
    EXPECT_TRUE(Fader().Fading);
    EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
    EXPECT_EQ(engine.SceneName(), "loading");
}

TEST_F(FullTimeScreenTest, PressesDuringTheHalfTimeFadeChangeNothing) {
    Load("level");
    EndHalf();
    const int loads = engine.SceneLoads();
    // The rectangle is copied before the first tap, so all ten taps land on the same spot whatever
    // the fade does to the button.
    const eng::Rect button = engine.Buttons().FindButton(BreakScreens::kSecondHalfButton)->rect;
    for (int i = 0; i < 10; ++i) TapOn(button);
    // No tap may load a scene at once. The single load is expected after the fade, two seconds
    // later.
    EXPECT_EQ(engine.SceneLoads(), loads);
    Seconds(2);
    EXPECT_EQ(engine.SceneLoads(), loads + 1);
    EXPECT_EQ(engine.SceneName(), "loading");
}

}  // namespace
