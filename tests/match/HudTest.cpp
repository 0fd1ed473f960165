/*
 * Checks what the match HUD draws, by arranging the shared records, running a frame and reading
 * the texts, shapes and buttons out of the engine's draw list. A table of cases covers which texts
 * belong to which moment of play, and further tests look at places, sizes, colours and movement.
 * Screen size, skins and fixture switches are set before the match is loaded, and the phase and
 * clock after it. The tests at the end tap buttons and follow the result back into the records and
 * the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include <functional>
#include <optional>
#include <ranges>
#include <set>
#include <string_view>
#include <vector>

#include "match/MatchStats.h"
#include "records/Records.h"
#include "scenes/HudSkins.h"
#include "teams/Competitions.h"
#include "teams/MatchKits.h"
#include "teams/Teams.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/DrawnItems.h"

namespace {

using matchtest::MatchTest;

// These texts are matched character for character, so a change of wording in the HUD has to be
// repeated here.
constexpr std::string_view kPass = "TAP ANOTHER PLAYER TO PASS";
constexpr std::string_view kSideways = "HOLD EITHER RED BUTTON TO MOVE SIDEWAYS";
constexpr std::string_view kTackle = "TAP ANYWHERE TO ATTEMPT A TACKLE";
constexpr std::string_view kTackleWhen = "WHEN PLAYER CIRCLE IS RED";
constexpr std::string_view kSwipe = "SWIPE BETWEEN THE TWO UPRIGHT POSTS TO KICK";
constexpr std::string_view kWind = "WATCH CORNER FLAGS TO ADJUST FOR THE WIND DIRECTION & STRENGTH";
constexpr std::string_view kStart = "TAP HERE\nTO START";
// The leading line breaks are part of the text drawn, and the search needs them to match.
constexpr std::string_view kTapOpponent = "\n\n\n\nTAP OPPONENT TO RESTART";
constexpr std::string_view kGoal = "GOAL! +2";
constexpr std::string_view kMissed = "MISSED!";
constexpr std::string_view kAttackCue = "NZL ATTACK";
// The piece between the two halves of the score line, whatever the teams, colours and points.
// Finding it nowhere shows that the whole line is hidden.
constexpr std::string_view kScoreJoin = "</color> - <color=#";
// The start-up pair: NZL (50, 50, 50) against JPN (227, 25, 121).
// Japan's pink and the All Blacks' charcoal look alike to protanopes: Japan plays in royal blue.
constexpr std::string_view kStartUpScoreLine = "<color=#323232ff>NZL 0</color> - <color=#143CD2ff>0 JPN</color>";

// The place is kept as a pointer to member, because the rectangle itself depends on the screen and
// is looked up in the current layout when the case is checked.
struct Placement {
    std::string_view text;
    eng::Rect HudGeometry::*rect;
    int fontSize;  // on a 1920 x 1080 screen
};

// One moment of play. The arrange step runs on a freshly loaded match, and the lists then say what
// the next frame must draw, must not draw, and where. Texts are found as parts of items, so a
// fragment such as "(1st)" is enough.
struct HudCase {
    const char* name;
    std::function<void(GameManager&, MatchState&, CompetitionState&)> arrange;
    std::vector<std::string_view> shown;
    std::vector<std::string_view> hidden;
    std::vector<Placement> placed;
};

void Phase(GameManager& gm, MatchPhase phase) { gm.GameState(phase); }

// The table is built on the first call and kept. Its views point at string literals and constants,
// which live as long as the program, so they cannot dangle.
const std::vector<HudCase>& HudCases() {
    using P = MatchPhase;
    using GM = GameManager;
    static const std::vector<HudCase> cases = {
        {"quick match attack is coached",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::BallInHand); },
         {kStartUpScoreLine, "1:20", "(1st)", kPass, kSideways},
         {kTackle, kTackleWhen, kSwipe, "(2nd)", "BACK TO MENU"},
         {{kStartUpScoreLine, &HudGeometry::topLeftButton, 76},
          {"1:20", &HudGeometry::topRightButton, 76},
          {"(1st)", &HudGeometry::topRightButton1, 57}}},
        {"quick match defence is coached",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::Defending); },
         {kTackle, kTackleWhen},
         {kPass, kSideways, kSwipe}},
        {"quick match conversion is coached",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::Conversion); },
         {kSwipe, kWind},
         {kPass, kTackle}},
        {"no coaching in a second half",
         [](GM& gm, MatchState& m, CompetitionState&) {
             // This flag stays up through the second half: it turns "(1st)" into "(2nd)" and ends
             // the coaching of a quick match.
             m.isHalfTime = true;
             Phase(gm, P::BallInHand);
         },
         {"(2nd)"},
         {kPass, kSideways, "(1st)"},
         {{"(2nd)", &HudGeometry::topRightButton2, 57}}},
        {"a later Lions test is coached",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isLions = true;
             // Under the Lions flag a later match number does not switch the coaching off, unlike
             // in the tournament, Six Nations and Rugby Championship cases below.
             c.matchNumber = 2;
             Phase(gm, P::BallInHand);
         },
         {kPass, kSideways},
         {}},
        {"the first tournament match is coached",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isTourn = true;
             Phase(gm, P::BallInHand);
         },
         {kPass, kSideways},
         {}},
        {"later pool match: no coaching, no title",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isTourn = true;
             // Match 3 still belongs to the pool. The titles start at 4 with the quarterfinal,
             // then 5 is the semifinal and 6 the final.
             c.matchNumber = 3;
             Phase(gm, P::BallInHand);
         },
         {},
         {kPass, kSideways, "QUARTERFINAL", "SEMIFINAL", "THE FINAL"}},
        {"later Six Nations match is not coached",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.is6Nat = true;
             c.matchNumber = 2;
             Phase(gm, P::Defending);
         },
         {},
         {kTackle, kTackleWhen}},
        {"later Rugby Championship match is not coached",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isRC = true;
             // Number 1 already counts as a later match here, so the hints are gone.
             c.matchNumber = 1;
             Phase(gm, P::Conversion);
         },
         {},
         {kSwipe, kWind}},
        {"quarterfinal title",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isTourn = true;
             c.matchNumber = 4;
             Phase(gm, P::BallInHand);
         },
         {},
         {kPass, "SEMIFINAL"},
         {{"QUARTERFINAL", &HudGeometry::kickLabel, 67}}},
        {"semifinal title in a second half",
         [](GM& gm, MatchState& m, CompetitionState& c) {
             c.isTourn = true;
             c.matchNumber = 5;
             m.isHalfTime = true;
             Phase(gm, P::Defending);
         },
         {"SEMIFINAL"},
         {}},
        {"final title",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isTourn = true;
             c.matchNumber = 6;
             Phase(gm, P::KickRePos);
         },
         {"THE FINAL"},
         {}},
        {"title gone once the clock shows 0:00",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isTourn = true;
             c.matchNumber = 6;
             // At exactly one second the clock reads 0:00, and the title goes with it although
             // time is left.
             gm.timer = 1;
             Phase(gm, P::BallInHand);
         },
         {"0:00"},
         {"THE FINAL"}},
        {"title gone in a level second half past 0:00",
         [](GM& gm, MatchState& m, CompetitionState& c) {
             c.isTourn = true;
             c.matchNumber = 5;
             m.isHalfTime = true;
             // Slightly below zero, as the clock stands after its final step. The scores are
             // untouched and so level, and the title must still stay away.
             gm.timer = -0.005f;
             Phase(gm, P::BallInHand);
         },
         {},
         {"SEMIFINAL"}},
        {"practice: hints and the way back only",
         [](GM& gm, MatchState& m, CompetitionState&) {
             m.isPractice = true;
             Phase(gm, P::BallInHand);
         },
         {kPass, kSideways},
         {kScoreJoin, "1:20", "(1st)", "(2nd)"},
         {{"BACK TO MENU", &HudGeometry::pracButton, 44}}},
        {"practice conversion",
         [](GM& gm, MatchState& m, CompetitionState&) {
             m.isPractice = true;
             Phase(gm, P::Conversion);
         },
         {kSwipe, kWind, "BACK TO MENU"},
         {kPass}},
        {"practice in a second half is still coached",
         [](GM& gm, MatchState& m, CompetitionState&) {
             m.isPractice = true;
             // Practice outranks the second half: the same flag hides the hints in a quick match.
             m.isHalfTime = true;
             Phase(gm, P::BallInHand);
         },
         {kPass},
         {}},
        {"half time keeps the score line and clock",
         [](GM& gm, MatchState& m, CompetitionState&) {
             gm.timer = 0.5f;
             // With the clock at or below one second, this is the second condition for the half to
             // end. Without it play would run on and no half-time card would show.
             m.isLastTackle = true;
             Phase(gm, P::BallInHand);
         },
         {kStartUpScoreLine, "0:00", "(1st)", "HALF TIME", "0 - 0"},
         {kPass}},
        {"full time hides the score line and clock",
         [](GM& gm, MatchState& m, CompetitionState&) {
             m.isHalfTime = true;
             // Together with the second-half flag this selects the full-time card instead of the
             // half-time one, and the score line and clock give way to it.
             gm.isGameEnd = true;
             gm.timer = 0.5f;
             m.isLastTackle = true;
             Phase(gm, P::BallInHand);
         },
         {},
         {"0:00", "(2nd)", "HALF TIME"}},
        {"start button once the camera is there",
         [](GM& gm, MatchState&, CompetitionState&) { gm.isReadyGUI = true; },
         {kStart},
         {kTapOpponent}},
        {"no start button during the glide",
         [](GM&, MatchState&, CompetitionState&) {},
         {},
         {kStart, kAttackCue}},
        {"the start button shows which way the user's side attacks",
         [](GM& gm, MatchState&, CompetitionState&) { gm.isReadyGUI = true; },
         {kStart, kAttackCue},
         {}},
        {"a made conversion ends with its goal while the camera glides",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Conversion);
             // The points have to come between the two switches, because the result is judged by
             // whether the kicker's score rose during the conversion. No frame runs in between, so
             // the result cannot depend on one having been drawn in that phase.
             m.score += 2;
             Phase(gm, P::Restart);
         },
         {kGoal},
         {kMissed, kStart, "TRY!"}},
        {"a missed conversion ends with the miss",
         [](GM& gm, MatchState&, CompetitionState&) {
             Phase(gm, P::Conversion);
             Phase(gm, P::Restart);
         },
         {kMissed},
         {kGoal}},
        {"the opponent's conversion has its result too",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::EnemyConversion);
             // For the opponent's kick it is the opponent's score that has to rise.
             m.scoreEnemy += 2;
             Phase(gm, P::KickReStart);
         },
         {kGoal},
         {kMissed}},
        {"the opponent's points do not make the user's kick a goal",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Conversion);
             // The wrong side's score rises here, so a check of the combined points would wrongly
             // show a goal.
             m.scoreEnemy += 2;
             Phase(gm, P::Restart);
         },
         {kMissed},
         {kGoal}},
        {"the result makes way for the kick-off prompt",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Conversion);
             m.score += 2;
             Phase(gm, P::Restart);
             // The camera has arrived, so the prompt takes the place of the result; both would
             // otherwise be wanted at once.
             gm.isReadyGUI = true;
         },
         {kStart},
         {kGoal}},
        {"no result once the half is over",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Conversion);
             m.score += 2;
             Phase(gm, P::Restart);
             // The half ends on the frame that follows, so the break card appears and the goal
             // message must not lie over it.
             gm.timer = 0.5f;
             m.isLastTackle = true;
         },
         {"PLAY 2ND HALF"},
         {kGoal}},
        {"tap-opponent prompt",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::KickReStart);
             // The prompt needs this flag, the ball on its spot and a clock not below zero. The
             // next cases take these away one at a time.
             m.isReadyGUIEnemy = true;
         },
         {kAttackCue, kTapOpponent},
         {kStart}},
        {"no tap-opponent prompt before the ball is on the spot",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::KickReStart);
             m.isReadyGUIEnemy = true;
             BallRecord().isballReady = false;
         },
         {},
         {kTapOpponent}},
        {"no tap-opponent prompt with the clock below zero",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::KickReStart);
             m.isReadyGUIEnemy = true;
             // The clock text would read 0:00 either way, so the prompt must go by the timer
             // itself.
             gm.timer = -0.01f;
         },
         {},
         {kTapOpponent}},
        {"no tap-opponent prompt during the glide",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::KickReStart); },
         {},
         {kTapOpponent}},
        {"TRY! for the user's try, the kicking hints waiting for it to go",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Conversion);
             // In a conversion this flag brings up the try message, and the kicking hints wait
             // until it is lowered. Outside a conversion it shows nothing, as a later case checks.
             m.isKickedGUI = true;
         },
         {"TRY!"},  // its place and settled size: TryPopsInAndSettlesAtItsSize
         {kSwipe, kWind}},
        {"TRY! for the opponent's try",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::EnemyConversion);
             m.isKickedGUI = true;
         },
         {"TRY!"},
         {kSwipe}},
        {"no TRY! outside a conversion",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Restart);
             m.isKickedGUI = true;
         },
         {},
         {"TRY!"}},
        {"no TRY! once the runners are in place",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::Conversion); },
         {},
         {"TRY!"}},
    };
    return cases;
}

// Runs table cases one after another within a single test and keeps copies of the texts drawn, so
// that they can be searched as whole items with their rectangles and sizes.
class HudTest : public MatchTest {
protected:
    void Arrange(const HudCase& c) {
        // Every case starts from fresh records, so flags raised by the one before cannot leak in.
        // The formations are built after the reset, and the screen is set before loading; its size
        // is the one the font sizes in the table are given for.
        tryvaro::ResetRecords();
        leveltest::BuildFormations();
        platform.SetScreen(1920, 1080);
        GameManager& gm = LoadAndSetUp();
        c.arrange(gm, Match(), Competition());
        // The items are dropped but their characters stay in texts_. That is harmless, because new
        // items take their offsets from its current end.
        seen_.clear();
        // A frame of no length draws everything without moving the clock, so a timer set by the
        // case is still exact when it is read.
        Frame(0);
        Remember();
    }
    // The latest pass's item, once messages have popped in.
    const eng::TextCmd* Seen(std::string_view text) const {
        // Searches from the newest item back. A match counts when it begins inside the item; text
        // found further on, or not at all, gives a position past the item's end. The pointer
        // returned leads into seen_ and is valid until that vector changes.
        for (const eng::TextCmd& cmd : seen_ | std::views::reverse)
            if (cmd.length && texts_.find(text, cmd.first) < cmd.first + cmd.length) return &cmd;
        return nullptr;
    }

private:
    void Remember() {
        const eng::DrawList& list = engine.Frame();
        for (const eng::ScreenItem& item : list.screen) {
            if (item.kind != eng::ScreenItem::Kind::Text) continue;
            eng::TextCmd cmd = item.text;
            // The offset pointed into the draw list's own text, so it is moved to the place where
            // the copy will start, and this must happen before the append. With 12 characters
            // stored, "1:20" gets first 12 and fills 12 to 15.
            cmd.first = static_cast<uint32_t>(texts_.size());
            // The zero after each text keeps a search from matching across the join of two items.
            texts_.append(list.TextOf(item.text)).push_back('\0');
            seen_.push_back(cmd);
        }
    }
    std::vector<eng::TextCmd> seen_;
    std::string texts_;
};

TEST_F(HudTest, ShowsWhatEachMomentOfPlayCallsFor) {
    for (const HudCase& c : HudCases()) {
        SCOPED_TRACE(c.name);
        Arrange(c);
        for (std::string_view text : c.shown) EXPECT_TRUE(Seen(text)) << "missing: " << text;
        for (std::string_view text : c.hidden) EXPECT_FALSE(Seen(text)) << "unexpected: " << text;
        for (const Placement& p : c.placed) {
            SCOPED_TRACE(p.text);
            const eng::TextCmd* item = Seen(p.text);
            // A missing item ends the whole test here, since the checks below read through the
            // pointer.
            ASSERT_NE(item, nullptr);
            // The scorebug moves its texts a little within their rectangles, never out of them.
            const eng::Rect& rect = Layout().*p.rect;
            // Sideways the text may stray by less than a tenth of the width, and below by less
            // than half the height, while its size has to match exactly.
            EXPECT_LT(std::abs(item->rect.x - rect.x), rect.width * 0.1f);
            EXPECT_EQ(item->rect.width, rect.width);
            EXPECT_EQ(item->rect.height, rect.height);
            EXPECT_LT(std::abs(item->rect.y - rect.y), rect.height * 0.5f);
            EXPECT_EQ(item->fontSize, p.fontSize);
        }
    }
}

// Both hints of a pair show at once and whole on every shape, at a readable size: on a phone
// 540 wide no smaller than 22 pixels, and larger on larger screens.
TEST_F(HudTest, PairedHintsShowTogetherOnEveryShapeAtAReadableSize) {
    // The smallest size follows the shorter side at 22 in 540, cut to a whole number: 768 gives
    // 31.3 and so 31, and 720 gives 29.3 and so 29, whichever way round the screen is held.
    for (const auto& [width, height, smallest] :
         {std::tuple{540, 960, 22}, std::tuple{1080, 1920, 44}, std::tuple{768, 1024, 31},
          std::tuple{1280, 720, 29}, std::tuple{1920, 1080, 44}}) {
        SCOPED_TRACE(width);
        tryvaro::ResetRecords();
        leveltest::BuildFormations();
        platform.SetScreen(width, height);
        GameManager& gm = LoadAndSetUp();
        // The phases follow one another on the same loaded match, so the hints of one must also
        // make way for those of the next.
        for (auto [phase, first, second] : {std::tuple{MatchPhase::BallInHand, kPass, kSideways},
                                            std::tuple{MatchPhase::Defending, kTackleWhen, kTackle},
                                            std::tuple{MatchPhase::Conversion, kSwipe, kWind}}) {
            Phase(gm, phase);
            Frame(0);
            for (std::string_view hint : {first, second}) {
                const eng::ScreenItem* item = Text(hint);
                ASSERT_TRUE(item) << hint;
                EXPECT_GE(item->text.fontSize, smallest) << hint;
                EXPECT_TRUE(item->text.wordWrap) << hint;
                // Too long a hint for its box shrinks to fit it rather than spill.
                EXPECT_EQ(item->text.fitInside, item->text.rect) << hint;
            }
        }
    }
}

// A hint never lies over the ball: where the ball comes beneath it, the pair stands aside.
TEST_F(HudTest, AHintStandsAsideFromTheBall) {
    GameManager& gm = LoadAndSetUp();
    Phase(gm, MatchPhase::BallInHand);
    Frame(0);
    const eng::Camera& camera = *gm.gameObject().GetComponent<eng::Camera>();
    // Copied, not referenced, because the frames below build new draw lists.
    const eng::Rect before = Text(kSideways)->text.rect;
    const eng::Vec2 under = before.Center();
    // The HUD counts y from the top and the camera from the bottom, so y is flipped before the
    // point is turned into a world position. Without the flip the ball would land mirrored about
    // the middle of the screen.
    BallRecord().ballPos = camera.ScreenToWorld({under.x, engine.input.ScreenHeight() - under.y});
    Frame(0);
    // Both hints are checked, since moving one of them onto the ball to free the other would be no
    // better.
    for (std::string_view hint : {kPass, kSideways}) {
        const eng::ScreenItem* item = Text(hint);
        ASSERT_TRUE(item) << hint;
        EXPECT_FALSE(item->text.rect.Contains(under)) << hint;
    }
    // Where it stood clear, it stays: it does not wander while the ball moves about elsewhere.
    const eng::Rect aside = Text(kSideways)->text.rect;
    // High and far to the right, since y counts from the bottom here. The old place is free again,
    // yet the pair must not jump back to it.
    BallRecord().ballPos = camera.ScreenToWorld({engine.input.ScreenWidth() * 0.9f, engine.input.ScreenHeight() * 0.98f});
    Frame(0);
    EXPECT_EQ(Text(kSideways)->text.rect, aside);
}

// The full-time result repeats the score in the same colours, so the score line is told apart by its place.
TEST_F(HudTest, FullTimeLeavesTheScoreLineCornerEmpty) {
    tryvaro::ResetRecords();
    leveltest::BuildFormations();
    platform.SetScreen(1920, 1080);
    GameManager& gm = LoadAndSetUp();
    Match().isHalfTime = true;
    // All four settings are needed for the full-time card: second half, game end, clock down and
    // last tackle.
    gm.isGameEnd = true;
    gm.timer = 0.5f;
    Match().isLastTackle = true;
    Phase(gm, MatchPhase::BallInHand);
    Frame(0);
    for (const eng::ScreenItem& item : engine.Frame().screen) {
        if (item.kind != eng::ScreenItem::Kind::Text) continue;
        EXPECT_FALSE(item.text.rect == Layout().topLeftButton) << engine.Frame().TextOf(item.text);
        EXPECT_FALSE(item.text.rect == Layout().topRightButton) << engine.Frame().TextOf(item.text);
    }
}

// The full-time card, at phone and landscape shapes: both teams' colours as chips, the score once
// and larger than anything else on it, the match's figures, and the way on, all on one solid face.
TEST_F(HudTest, FullTimeCardShowsTheScoreOnceTheFiguresAndTheWayOnOnASolidFace) {
    // Matches whole texts, which matters for figures such as "4" and "3" that are also parts of
    // other texts on the card.
    const auto exactly = [this](std::string_view text) { return testsupport::TextExactly(engine.Frame(), text); };
    // Gives the fill of the shape drawn at a rectangle, or an empty optional that compares unequal
    // to a colour.
    const auto shapeAt = [this](const eng::Rect& rect) { return testsupport::FillOf(engine.Frame(), rect); };
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        tryvaro::ResetRecords();
        leveltest::BuildFormations();
        platform.SetScreen(width, height);
        ftSkin = tryvaro::FullTimeSkin();  // the game's own face
        // The opponent's conversions made are not named, so they start at zero and the card reads
        // 0/3. The counts differ from one another enough that a swapped pair would show.
        MatchStats::counts = {.tries = 4, .triesEnemy = 3, .conversionsAttempted = 4, .conversionsMade = 2,
                              .conversionsAttemptedEnemy = 3, .passes = 136, .passesEnemy = 15, .tackles = 14,
                              .tacklesEnemy = 56};
        GameManager& gm = LoadAndSetUp();
        MatchState& m = Match();
        m.isHalfTime = true;
        gm.isGameEnd = true;
        gm.timer = 0.5f;
        m.isLastTackle = true;
        m.score = 24;
        m.scoreEnemy = 15;
        // In a competition the record names the next opponent by now; the card keeps the shirt this
        // one wore.
        const eng::Color32 opponentColour = MatchKits::EnemyShirt();
        // The shirt colour was read just before this line. Were the card to take its colour from
        // the selection, it would now show this one and fail.
        Selection().enemyColour = {10, 20, 30, 255};
        Phase(gm, MatchPhase::BallInHand);
        Frame(0);
        const TeamSelection& teams = Selection();
        const eng::TextCmd* ours = exactly(teams.teamName);
        const eng::TextCmd* theirs = exactly(hud->guiEnemyName);
        const eng::TextCmd* score = exactly("24 - 15");
        // Checked together before any pointer is used; one missing text ends the test.
        ASSERT_TRUE(ours && theirs && score && exactly("FULL TIME") && exactly("TAP TO CONTINUE"));
        // The selection's colour may carry another alpha, so it is made opaque before comparing: a
        // chip has to be solid.
        EXPECT_EQ(shapeAt(ours->rect), teams.teamColour.ToColor().WithAlpha(1));
        EXPECT_EQ(shapeAt(theirs->rect), opponentColour.ToColor().WithAlpha(1));
        // The chips stand left and right of the score, with an overlap of less than a pixel
        // allowed for rounding.
        EXPECT_LT(ours->rect.x + ours->rect.width, score->rect.x + 1);
        EXPECT_GT(theirs->rect.x, score->rect.x + score->rect.width - 1);
        // None of the figures contains "24", so a second find would mean that the score is drawn
        // twice.
        EXPECT_EQ(engine.Frame().CountText("24"), 1);  // the score, once
        // Each figure's row: the user's count left of its name, the opponent's right of it.
        for (auto [name, left, right] : {std::tuple{"TRIES", "4", "3"}, std::tuple{"CONVERSIONS", "2/4", "0/3"},
                                         std::tuple{"TACKLES", "14", "56"}, std::tuple{"PASSES", "136", "15"}}) {
            SCOPED_TRACE(name);
            const eng::TextCmd *label = exactly(name), *mine = exactly(left), *yours = exactly(right);
            ASSERT_TRUE(label && mine && yours);
            // Equal middles, not equal tops, make a row, because the texts may differ in height.
            EXPECT_NEAR(mine->rect.Center().y, label->rect.Center().y, 1);
            EXPECT_NEAR(yours->rect.Center().y, label->rect.Center().y, 1);
            EXPECT_LT(mine->rect.x, label->rect.x);
            EXPECT_GT(yours->rect.x, label->rect.x);
        }
        // One solid face under everything the card says, inside the window.
        const eng::ButtonItem* button = engine.Buttons().FindButton(BreakScreens::kFullTimeButton);
        ASSERT_TRUE(button);
        // Where no shape is drawn at the button, the clear colour gives alpha 0 and the check
        // fails instead of reading an empty optional.
        EXPECT_EQ(shapeAt(button->rect).value_or(eng::Color::Clear()).a, 1);
        EXPECT_TRUE((eng::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}).Encloses(button->rect));
        for (const eng::ScreenItem& item : engine.Frame().screen) {
            if (item.kind != eng::ScreenItem::Kind::Text) continue;
            EXPECT_TRUE(button->rect.Encloses(item.text.rect)) << engine.Frame().TextOf(item.text);
            // The score is left out by its address, not its text. That works because no frame has
            // run since it was found, so both pointers lead into the same draw list.
            if (&item.text != score) EXPECT_LT(item.text.fontSize, score->fontSize) << engine.Frame().TextOf(item.text);
        }
    }
}

TEST_F(HudTest, ScoreLineFollowsTheScore) {
    Selection().teamName = "ENG";
    // White would be hard to read as text, and the HUD darkens it to CC in each channel. The alpha
    // of 0 is replaced as well, since the line ends its colours in ff.
    Selection().teamColour = {255, 255, 255, 0};
    Selection().enemyName = "NZL";
    Selection().enemyColour = {50, 50, 50, 0};
    GameManager& gm = LoadAndSetUp();
    Phase(gm, MatchPhase::BallInHand);
    Frame();
    EXPECT_TRUE(Shows("<color=#CCCCCCff>ENG 0</color> - <color=#323232ff>0 NZL</color>"));
    Match().score = 12;
    Match().scoreEnemy = 7;
    Frame();
    EXPECT_TRUE(Shows("<color=#CCCCCCff>ENG 12</color> - <color=#323232ff>7 NZL</color>"));
    // The new line must replace the old one, not be drawn over it. "ENG 12" does not contain "ENG
    // 0", so the search tells them apart.
    EXPECT_FALSE(Shows("ENG 0"));
}

TEST_F(HudTest, SidewaysButtonsMarkTheBottomCornersWhileTheUserHasTheBall) {
    // Counts shapes whose centre and size fit the rectangle exactly. Counting, not just finding,
    // also catches a button drawn twice.
    const auto buttonsAt = [this](eng::Rect rect) {
        int count = 0;
        for (const eng::ScreenItem& item : engine.Frame().screen)
            if (item.kind == eng::ScreenItem::Kind::Shape && item.shape.center == rect.Center() &&
                item.shape.size == eng::Vec2(rect.width, rect.height))
                ++count;
        return count;
    };
    GameManager& gm = LoadAndSetUp();
    // Defending comes second on the same match, so the buttons have to disappear again when the
    // ball is lost.
    for (auto [phase, shown] : {std::pair{MatchPhase::BallInHand, true}, {MatchPhase::Defending, false}}) {
        Phase(gm, phase);
        Frame();
        EXPECT_EQ(buttonsAt(Layout().botLeftButton), shown ? 1 : 0);
        EXPECT_EQ(buttonsAt(Layout().botRightButton), shown ? 1 : 0);
    }
}

// Each steering button carries a white arrowhead pointing the way it steers.
TEST_F(HudTest, SidewaysButtonsCarryArrowsPointingTheirWay) {
    GameManager& gm = LoadAndSetUp();
    Phase(gm, MatchPhase::BallInHand);
    Frame();
    const eng::DrawList& list = engine.Frame();
    for (auto [rect, direction] : {std::pair{Layout().botLeftButton, -1.f}, {Layout().botRightButton, 1.f}}) {
        int arrows = 0;
        for (const eng::ScreenItem& item : list.screen) {
            if (item.kind != eng::ScreenItem::Kind::Shape || item.shape.kind != eng::ShapeKind::Polygon) continue;
            // A list with fewer points would make the lookup below meaningless, and the first of
            // the three is taken as the tip.
            ASSERT_EQ(item.shape.pointCount, 3u);
            const eng::Vec2 tip = list.points[item.shape.firstPoint];
            // Both arrows are in the list, so the one on the other button is passed over.
            if (!rect.Contains(tip)) continue;
            ++arrows;
            // Multiplying by the direction lets one check serve both sides: left of the middle the
            // difference is negative, and times -1 it becomes positive.
            EXPECT_GT((tip.x - rect.Center().x) * direction, 0);
        }
        EXPECT_EQ(arrows, 1);
    }
}

// Short centre messages pop in from smaller than their size and settle at it.
TEST_F(HudTest, TryPopsInAndSettlesAtItsSize) {
    platform.SetScreen(1920, 1080);
    GameManager& gm = LoadAndSetUp();
    Phase(gm, MatchPhase::Conversion);
    Match().isKickedGUI = true;
    BallRecord().ballPos = {0, -100};  // far out of view: nothing for the message to make way for
    Frame(0);
    ASSERT_NE(Text("TRY!"), nullptr);
    // On its first frame the message is still below its full size of 64.
    EXPECT_LT(Text("TRY!")->text.fontSize, 64);
    const eng::Rect popping = Text("TRY!")->text.rect;
    // Half a second, long enough for the size to settle.
    Frames(30);
    EXPECT_EQ(Text("TRY!")->text.fontSize, 64);
    // The box grew about its middle with the text and then settled.
    const eng::Rect settled = Text("TRY!")->text.rect;
    EXPECT_GT(settled.width, popping.width);
    EXPECT_NEAR(settled.Center().x, popping.Center().x, 1);
    EXPECT_NEAR(settled.Center().y, popping.Center().y, 1);
    // One more frame must change nothing, which tells a settled box from one that is still
    // growing.
    Frame();
    EXPECT_EQ(Text("TRY!")->text.rect, settled);
}

// At half time the card with the score and the way on stands below the score line and clock,
// which stay in view, and inside the window, on every shape.
TEST_F(HudTest, TheHalfTimeCardLeavesTheScorebugInView) {
    // One portrait phone, one tablet and one landscape shape, since the room left beneath the
    // scorebug differs with each.
    for (const auto& [width, height] : {std::pair{540, 960}, std::pair{768, 1024}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        tryvaro::ResetRecords();
        leveltest::BuildFormations();
        platform.SetScreen(width, height);
        ftSkin = tryvaro::FullTimeSkin();
        GameManager& gm = LoadAndSetUp();
        // Half a second left and the last tackle set end the half on the frame below. The
        // second-half flag is not raised, so the half-time card is chosen.
        gm.timer = 0.5f;
        Match().isLastTackle = true;
        Phase(gm, MatchPhase::BallInHand);
        Frame(0);
        const eng::ButtonItem* button = engine.Buttons().FindButton(BreakScreens::kSecondHalfButton);
        const eng::TextCmd* title = testsupport::TextExactly(engine.Frame(), "HALF TIME");
        ASSERT_TRUE(button && title);
        const eng::Rect& scorebug = Layout().topRightLabel;
        const eng::Rect window{0, 0, static_cast<float>(width), static_cast<float>(height)};
        for (const eng::Rect& part : {button->rect, title->rect}) {
            // y grows downwards, so a top edge beyond the scorebug's bottom edge means the part is
            // clear of it. The title is checked apart from the button, because it need not lie
            // inside it.
            EXPECT_GT(part.y, scorebug.y + scorebug.height);
            EXPECT_TRUE(window.Encloses(part));
        }
        EXPECT_TRUE(Shows("0:00"));
    }
}

// A pass refused as forward shows a small sign over the team mate tapped, for under a second.
TEST_F(HudTest, ARefusedForwardPassShowsABriefSignOverTheTeamMate) {
    // Set before loading, as the fixture needs to know of the sign when it builds the scene.
    withForwardPassSign = true;
    GameManager& gm = LoadAndSetUp();
    Phase(gm, MatchPhase::BallInHand);
    eng::GameObject& mate = engine.CreateObject("mate", "teamPlayer");
    mate.localPosition = {3, 2, 0};
    Frame();
    // A ball in hand with a team mate present is not enough; the sign waits for a refusal.
    EXPECT_FALSE(Shows(ForwardPassSign::kText));
    // The sign goes by the counter, so a refusal is reported by raising it, and the receiver
    // beside it tells whom to stand over.
    ++Inputs().forwardPassRefusals;
    Inputs().forwardReceiver = &mate;
    Seconds(0.15);  // popped in
    const eng::ScreenItem* sign = Text(ForwardPassSign::kText);
    ASSERT_TRUE(sign);
    // The mate's place is in world units and the sign's in HUD pixels, so it is converted before
    // the two are compared.
    const eng::Vec2 over = hud->ToGui(mate.Position().xy());
    EXPECT_NEAR(sign->text.rect.Center().x, over.x, 1);
    EXPECT_LT(sign->text.rect.y + sign->text.rect.height, over.y);  // above him on the screen
    EXPECT_GE(sign->text.fontSize, Layout().SmallestText());
    // Added to the 0.15 seconds already gone, this passes the sign's whole life.
    Seconds(ForwardPassSign::kSeconds);
    EXPECT_FALSE(Shows(ForwardPassSign::kText));
}

// Covers the kick-off from the start button. The sound player is switched on in the constructor,
// before a scene is loaded, because the whistle is counted.
class StartOfPlayTest : public MatchTest {
protected:
    StartOfPlayTest() { withSoundPlayer = true; }

    GameManager& ReadyToStart() {
        GameManager& gm = LoadAndSetUp();
        FinishGlide();
        // The helper returns a value, so it cannot use ASSERT, which leaves by a plain return; a
        // failure here is noted and the test goes on.
        EXPECT_TRUE(gm.isReadyGUI);
        Match().isLastTackle = true;
        // The last tackle and the ball's holder are filled in so that the tests can see the
        // kick-off clear them. Any object serves as the holder.
        BallRecord().ballPlayer = &gm.gameObject();
        return gm;
    }
};

TEST_F(StartOfPlayTest, TappingTheStartButtonSendsTheKickOffToARandomRunner) {
    GameManager& gm = ReadyToStart();
    TapButton(MatchHud::kStartButton);
    const MatchState& m = Match();
    const BallState& ball = BallRecord();
    EXPECT_TRUE(m.isKickRePos);
    EXPECT_EQ(m.PhaseFlagCount(), 1);
    EXPECT_FALSE(m.isLastTackle);
    EXPECT_FALSE(gm.isReadyGUI);
    EXPECT_FALSE(ball.ballPlayer);
    // The range is asserted before the number is used as an index into the start positions.
    ASSERT_GE(ball.kickRand, 0);
    ASSERT_LT(ball.kickRand, 5);
    const eng::Vec2 spot = ball.startPlayerPos[static_cast<size_t>(ball.kickRand)];
    // The kick is aimed 0.2 beyond the runner's start position on both axes, not at the position
    // itself.
    EXPECT_FLOAT_EQ(ball.kickReciever.x, spot.x + 0.2f);
    EXPECT_FLOAT_EQ(ball.kickReciever.y, spot.y + 0.2f);
    EXPECT_EQ(platform.Audio().CountOneShots("whistle"), 1);
    Frame();
    EXPECT_FALSE(Shows(kStart));
}

TEST_F(StartOfPlayTest, EveryRunnerCanReceiveTheKickOff) {
    std::set<int> receivers;
    // Fixed seeds give the same draws on every run. With even draws, one given runner would be
    // missed in all 30 with a chance of 0.8 to the 30th, about 0.1 percent.
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        eng::Random::Shared().Seed(seed);
        ReadyToStart();
        TapButton(MatchHud::kStartButton);
        ASSERT_TRUE(Match().isKickRePos) << seed;
        receivers.insert(BallRecord().kickRand);
    }
    // Comparing whole sets also rules out a receiver outside 0 to 4.
    EXPECT_EQ(receivers, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(StartOfPlayTest, ATapBesideTheButtonDoesNotStartPlay) {
    GameManager& gm = ReadyToStart();
    // Copied, because it is moved next, and the button's own rectangle must stay as it is.
    eng::Rect beside = engine.Buttons().FindButton(MatchHud::kStartButton)->rect;
    beside.y += beside.height + 5;  // just below it on screen
    TapOn(beside);
    // Nothing may have changed: the phase, the prompt and the whistle are all as before the tap.
    EXPECT_TRUE(Match().isRestart);
    EXPECT_TRUE(gm.isReadyGUI);
    EXPECT_EQ(platform.Audio().CountOneShots("whistle"), 0);
}

TEST_F(HudTest, BackToMenuLeavesPractice) {
    // Raised before loading, so the match is set up as practice from the start.
    Match().isPractice = true;
    GameManager& gm = LoadAndSetUp();
    Phase(gm, MatchPhase::BallInHand);
    TapOn(Layout().pracButton);
    EXPECT_TRUE(Competition().isMenu);
    // The flag alone would not prove the way out, so the scene now running is checked as well.
    EXPECT_EQ(engine.SceneName(), "menu");
}

}  // namespace
