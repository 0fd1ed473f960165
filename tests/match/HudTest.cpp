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

#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/MatchKits.h"
#include "teams/Teams.h"
#include "tests/match/MatchFixture.h"
#include "tests/support/DrawnItems.h"

namespace {

using matchtest::MatchTest;

constexpr std::string_view kPass = "TAP ANOTHER PLAYER TO PASS";
constexpr std::string_view kSideways = "HOLD EITHER RED BUTTON TO MOVE SIDEWAYS";
constexpr std::string_view kTackle = "TAP ANYWHERE TO ATTEMPT A TACKLE";
constexpr std::string_view kTackleWhen = "WHEN PLAYER CIRCLE IS RED";
constexpr std::string_view kSwipe = "SWIPE BETWEEN THE TWO UPRIGHT POSTS TO KICK";
constexpr std::string_view kWind = "WATCH CORNER FLAGS TO ADJUST FOR THE WIND DIRECTION & STRENGTH";
constexpr std::string_view kStart = "TAP HERE\nTO START";
constexpr std::string_view kTapOpponent = "\n\n\n\nTAP OPPONENT TO RESTART";
constexpr std::string_view kGoal = "GOAL! +2";
constexpr std::string_view kMissed = "MISSED!";
constexpr std::string_view kAttackCue = "NZL ATTACK";
constexpr std::string_view kScoreJoin = "</color> - <color=#";
// The start-up pair: NZL (50, 50, 50) against JPN (227, 25, 121).
// Japan's pink and the All Blacks' charcoal look alike to protanopes: Japan plays in royal blue.
constexpr std::string_view kStartUpScoreLine = "<color=#323232ff>NZL 0</color> - <color=#143CD2ff>0 JPN</color>";

struct Placement {
    std::string_view text;
    eng::Rect HudGeometry::*rect;
    int fontSize;  // on a 1920 x 1080 screen
};

struct HudCase {
    const char* name;
    std::function<void(GameManager&, MatchState&, CompetitionState&)> arrange;
    std::vector<std::string_view> shown;
    std::vector<std::string_view> hidden;
    std::vector<Placement> placed;
};

void Phase(GameManager& gm, MatchPhase phase) { gm.GameState(phase); }

const std::vector<HudCase>& HudCases() {
    using P = MatchPhase;
    using GM = GameManager;
    static const std::vector<HudCase> cases = {
        {"quick match attack is coached",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::BallInHand); },
         {kStartUpScoreLine, "1:20", "(1st)"},
         {kTackle, kTackleWhen, kSwipe, "(2nd)", "BACK TO MENU"},
         {{kPass, &HudGeometry::kickLabel, 48},
          {kSideways, &HudGeometry::newKickLabel, 48},
          {kStartUpScoreLine, &HudGeometry::topLeftButton, 76},
          {"1:20", &HudGeometry::topRightButton, 76},
          {"(1st)", &HudGeometry::topRightButton1, 57}}},
        {"quick match defence is coached",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::Defending); },
         {},
         {kPass, kSideways, kSwipe},
         {{kTackle, &HudGeometry::newKickLabel, 48}, {kTackleWhen, &HudGeometry::kickLabel, 48}}},
        {"quick match conversion is coached",
         [](GM& gm, MatchState&, CompetitionState&) { Phase(gm, P::Conversion); },
         {},
         {kPass, kTackle},
         {{kSwipe, &HudGeometry::passLabel, 48}, {kWind, &HudGeometry::stepLabel, 48}}},
        {"no coaching in a second half",
         [](GM& gm, MatchState& m, CompetitionState&) {
             m.isHalfTime = true;
             Phase(gm, P::BallInHand);
         },
         {"(2nd)"},
         {kPass, kSideways, "(1st)"},
         {{"(2nd)", &HudGeometry::topRightButton2, 57}}},
        {"a later Lions test is coached",
         [](GM& gm, MatchState&, CompetitionState& c) {
             c.isLions = true;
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
         {},
         {kScoreJoin, "1:20", "(1st)", "(2nd)"},
         {{kPass, &HudGeometry::newPassLabel, 48},
          {kSideways, &HudGeometry::newStepLabel, 48},
          {"BACK TO MENU", &HudGeometry::pracButton, 44}}},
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
             m.isHalfTime = true;
             Phase(gm, P::BallInHand);
         },
         {kPass},
         {}},
        {"half time keeps the score line and clock",
         [](GM& gm, MatchState& m, CompetitionState&) {
             gm.timer = 0.5f;
             m.isLastTackle = true;
             Phase(gm, P::BallInHand);
         },
         {kStartUpScoreLine, "0:00", "(1st)", "HALF TIME", "0 - 0"},
         {kPass}},
        {"full time hides the score line and clock",
         [](GM& gm, MatchState& m, CompetitionState&) {
             m.isHalfTime = true;
             gm.isGameEnd = true;
             gm.timer = 0.5f;
             m.isLastTackle = true;
             Phase(gm, P::BallInHand);
         },
         {},
         {"0:00", "(2nd)", "HALF TIME"}},
        {"start button once the camera is there",
         [](GM& gm, MatchState&, CompetitionState&) { gm.isReadyGUI = true; },
         {},
         {kTapOpponent},
         {{kStart, &HudGeometry::centreButton, 64}}},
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
             m.scoreEnemy += 2;
             Phase(gm, P::KickReStart);
         },
         {kGoal},
         {kMissed}},
        {"the opponent's points do not make the user's kick a goal",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Conversion);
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
             gm.isReadyGUI = true;
         },
         {kStart},
         {kGoal}},
        {"no result once the half is over",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::Conversion);
             m.score += 2;
             Phase(gm, P::Restart);
             gm.timer = 0.5f;
             m.isLastTackle = true;
         },
         {"PLAY 2ND HALF"},
         {kGoal}},
        {"tap-opponent prompt",
         [](GM& gm, MatchState& m, CompetitionState&) {
             Phase(gm, P::KickReStart);
             m.isReadyGUIEnemy = true;
         },
         {kAttackCue},
         {kStart},
         {{kTapOpponent, &HudGeometry::centreButton, 86}}},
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

class HudTest : public MatchTest {
protected:
    void Arrange(const HudCase& c) {
        tryvaro::ResetRecords();
        leveltest::BuildFormations();
        platform.SetScreen(1920, 1080);
        GameManager& gm = LoadAndSetUp();
        c.arrange(gm, Match(), Competition());
        // On this wide screen paired hints take turns: two passes a turn apart show both.
        seen_.clear();
        Frame(0);
        Remember();
        engine.time.time += kHintTurnSeconds;
        Frame(0);
        Remember();
    }
    // The latest pass's item, once messages have popped in.
    const eng::TextCmd* Seen(std::string_view text) const {
        for (const eng::TextCmd& cmd : seen_ | std::views::reverse)
            if (cmd.length && texts_.find(text, cmd.first) < cmd.first + cmd.length) return &cmd;
        return nullptr;
    }

private:
    static constexpr double kHintTurnSeconds = 2.5;
    void Remember() {
        const eng::DrawList& list = engine.Frame();
        for (const eng::ScreenItem& item : list.screen) {
            if (item.kind != eng::ScreenItem::Kind::Text) continue;
            eng::TextCmd cmd = item.text;
            cmd.first = static_cast<uint32_t>(texts_.size());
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
            ASSERT_NE(item, nullptr);
            // The scorebug moves its texts a little within their rectangles, never out of them.
            const eng::Rect& rect = Layout().*p.rect;
            EXPECT_LT(std::abs(item->rect.x - rect.x), rect.width * 0.1f);
            EXPECT_EQ(item->rect.width, rect.width);
            EXPECT_EQ(item->rect.height, rect.height);
            EXPECT_LT(std::abs(item->rect.y - rect.y), rect.height * 0.5f);
            EXPECT_EQ(item->fontSize, p.fontSize);
        }
    }
}

// Paired hints: on a phone both show at once; on a tablet or a wider screen they take turns.
TEST_F(HudTest, PairedHintsShowTogetherOnTallScreensAndTakeTurnsOnWideOnes) {
    for (const auto& [width, height, together] :
         {std::tuple{540, 960, true}, std::tuple{1080, 1920, true}, std::tuple{768, 1024, false},
          std::tuple{1920, 1080, false}}) {
        SCOPED_TRACE(width);
        tryvaro::ResetRecords();
        leveltest::BuildFormations();
        platform.SetScreen(width, height);
        GameManager& gm = LoadAndSetUp();
        Phase(gm, MatchPhase::BallInHand);
        Frame(0);
        EXPECT_EQ(Shows(kPass) && Shows(kSideways), together);
        EXPECT_TRUE(Shows(kPass) || Shows(kSideways));
    }
}

// A hint gives way to play: where the ball runs beneath it, it fades, so the carrier stays in
// sight; clear of the ball it is drawn as its skin says.
TEST_F(HudTest, AHintFadesWhileTheBallIsBeneathIt) {
    GameManager& gm = LoadAndSetUp();  // a phone: both hints of a pair show at once
    Phase(gm, MatchPhase::BallInHand);
    const eng::Camera& camera = *gm.gameObject().GetComponent<eng::Camera>();
    const auto alphaWithBallAt = [&](eng::Vec2 gui) {
        BallRecord().ballPos = camera.ScreenToWorld({gui.x, engine.input.ScreenHeight() - gui.y});
        Frame(0);
        const eng::ScreenItem* hint = Text(kSideways);
        return hint ? hint->text.color.a : -1.f;
    };
    const float full = buttonSkin.label.textColor.a;
    const eng::Vec2 under = Layout().newKickLabel.Center();
    EXPECT_LT(alphaWithBallAt(under), full * 0.5f);
    EXPECT_FLOAT_EQ(alphaWithBallAt({under.x, engine.input.ScreenHeight() * 0.8f}), full);
    const float edge = Layout().newKickLabel.x + Layout().newKickLabel.width;
    const float nearBy = alphaWithBallAt({edge + camera.PixelsPerUnit() * 0.5f, under.y});
    EXPECT_GT(nearBy, alphaWithBallAt(under));
    EXPECT_LT(nearBy, full);
}

// The full-time result repeats the score in the same colours, so the score line is told apart by its place.
TEST_F(HudTest, FullTimeLeavesTheScoreLineCornerEmpty) {
    tryvaro::ResetRecords();
    leveltest::BuildFormations();
    platform.SetScreen(1920, 1080);
    GameManager& gm = LoadAndSetUp();
    Match().isHalfTime = true;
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

// Full time shows both teams' colours as chips and the score large, on a card across the top of
// the full-time button, at phone and landscape shapes.
TEST_F(HudTest, FullTimeCardShowsBothTeamsChipsAndTheScoreLarge) {
    const auto exactly = [this](std::string_view text) { return testsupport::TextExactly(engine.Frame(), text); };
    const auto chipColour = [this](const eng::Rect& rect) { return testsupport::FillOf(engine.Frame(), rect); };
    for (auto [width, height] : {std::pair{540, 960}, std::pair{1280, 720}}) {
        SCOPED_TRACE(width);
        tryvaro::ResetRecords();
        leveltest::BuildFormations();
        platform.SetScreen(width, height);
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
        Selection().enemyColour = {10, 20, 30, 255};
        Phase(gm, MatchPhase::BallInHand);
        Frame(0);
        const TeamSelection& teams = Selection();
        const eng::TextCmd* ours = exactly(teams.teamName);
        const eng::TextCmd* theirs = exactly(hud->guiEnemyName);
        const eng::TextCmd* score = exactly("24 - 15");
        const eng::TextCmd* title = exactly("FULL TIME");
        const eng::ScreenItem* caption = engine.Frame().FindText("\nFULL TIME\n<color=#");
        ASSERT_TRUE(ours && theirs && score && title && caption);
        EXPECT_EQ(chipColour(ours->rect), teams.teamColour.ToColor().WithAlpha(1));
        EXPECT_EQ(chipColour(theirs->rect), opponentColour.ToColor().WithAlpha(1));
        EXPECT_LT(ours->rect.x + ours->rect.width, score->rect.x + 1);
        EXPECT_GT(theirs->rect.x, score->rect.x + score->rect.width - 1);
        EXPECT_GT(score->fontSize, caption->text.fontSize);
        for (const eng::TextCmd* item : {ours, theirs, score, title}) {
            EXPECT_TRUE(Layout().ftButton.Contains({item->rect.x, item->rect.y}));
            // The card keeps to the top of the button, above the middle where the result stands.
            EXPECT_LT(item->rect.y + item->rect.height, Layout().ftButton.Center().y - Layout().ftButton.height * 0.2f);
        }
    }
}

TEST_F(HudTest, ScoreLineFollowsTheScore) {
    Selection().teamName = "ENG";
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
    EXPECT_FALSE(Shows("ENG 0"));
}

TEST_F(HudTest, SidewaysButtonsMarkTheBottomCornersWhileTheUserHasTheBall) {
    const auto buttonsAt = [this](eng::Rect rect) {
        int count = 0;
        for (const eng::ScreenItem& item : engine.Frame().screen)
            if (item.kind == eng::ScreenItem::Kind::Shape && item.shape.center == rect.Center() &&
                item.shape.size == eng::Vec2(rect.width, rect.height))
                ++count;
        return count;
    };
    GameManager& gm = LoadAndSetUp();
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
            ASSERT_EQ(item.shape.pointCount, 3u);
            const eng::Vec2 tip = list.points[item.shape.firstPoint];
            if (!rect.Contains(tip)) continue;
            ++arrows;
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
    Frame(0);
    ASSERT_NE(Text("TRY!"), nullptr);
    EXPECT_LT(Text("TRY!")->text.fontSize, 64);
    Frames(30);
    EXPECT_EQ(Text("TRY!")->text.fontSize, 64);
    EXPECT_EQ(Text("TRY!")->text.rect, Layout().centreButton);
}

class StartOfPlayTest : public MatchTest {
protected:
    StartOfPlayTest() { withSoundPlayer = true; }
    GameManager& ReadyToStart() {
        GameManager& gm = LoadAndSetUp();
        FinishGlide();
        EXPECT_TRUE(gm.isReadyGUI);
        Match().isLastTackle = true;
        BallRecord().ballPlayer = &gm.gameObject();
        return gm;
    }
};

TEST_F(StartOfPlayTest, TappingTheStartButtonSendsTheKickOffToARandomRunner) {
    GameManager& gm = ReadyToStart();
    TapOn(Layout().centreButton);
    const MatchState& m = Match();
    const BallState& ball = BallRecord();
    EXPECT_TRUE(m.isKickRePos);
    EXPECT_EQ(m.PhaseFlagCount(), 1);
    EXPECT_FALSE(m.isLastTackle);
    EXPECT_FALSE(gm.isReadyGUI);
    EXPECT_FALSE(ball.ballPlayer);
    ASSERT_GE(ball.kickRand, 0);
    ASSERT_LT(ball.kickRand, 5);
    const eng::Vec2 spot = ball.startPlayerPos[static_cast<size_t>(ball.kickRand)];
    EXPECT_FLOAT_EQ(ball.kickReciever.x, spot.x + 0.2f);
    EXPECT_FLOAT_EQ(ball.kickReciever.y, spot.y + 0.2f);
    EXPECT_EQ(platform.Audio().CountOneShots("whistle"), 1);
    Frame();
    EXPECT_FALSE(Shows(kStart));
}

TEST_F(StartOfPlayTest, EveryRunnerCanReceiveTheKickOff) {
    std::set<int> receivers;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        eng::Random::Shared().Seed(seed);
        ReadyToStart();
        TapOn(Layout().centreButton);
        ASSERT_TRUE(Match().isKickRePos) << seed;
        receivers.insert(BallRecord().kickRand);
    }
    EXPECT_EQ(receivers, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(StartOfPlayTest, ATapBesideTheButtonDoesNotStartPlay) {
    GameManager& gm = ReadyToStart();
    eng::Rect beside = Layout().centreButton;
    beside.y += Layout().centreButton.height + 5;  // just below it on screen
    TapOn(beside);
    EXPECT_TRUE(Match().isRestart);
    EXPECT_TRUE(gm.isReadyGUI);
    EXPECT_EQ(platform.Audio().CountOneShots("whistle"), 0);
}

TEST_F(HudTest, BackToMenuLeavesPractice) {
    Match().isPractice = true;
    GameManager& gm = LoadAndSetUp();
    Phase(gm, MatchPhase::BallInHand);
    TapOn(Layout().pracButton);
    EXPECT_TRUE(Competition().isMenu);
    EXPECT_EQ(engine.SceneName(), "menu");
}

}  // namespace
