/*
 * Checks what a match works out while it is set up: layout and camera size, HUD rectangles,
 * colours and names, the full-time note, the half and the music. Screen size and shared records
 * are written before the match loads, because set-up takes its values from them, and a later
 * change to the opponent's name does not reach the HUD. Tests of what is drawn also switch to
 * BallInHand and run a frame.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tests/match/MatchFixture.h"

namespace {

using matchtest::MatchTest;

class SetUpTest : public MatchTest {
protected:
    GameManager& SetUpOn(int width, int height) {
        platform.SetScreen(width, height);
        return LoadAndSetUp();
    }
    float CameraSize() const { return match->gameObject().GetComponent<eng::Camera>()->orthographicSize; }
};

TEST_F(SetUpTest, ScalesTheLayoutFromTheAspectRatio) {
    struct Case {
        int width, height;
        // The aspect ratio over 3:2 goes into adjustX when it is above 1 and into adjustY when
        // below, the other staying at 1: 1920x1080 gives 1.7778 / 1.5 = 1.1852, and 540x960 gives
        // 0.5625 / 1.5 = 0.375. Button width is half the screen's over adjustX (960 / 1.1852 =
        // 810), button height a third of the screen's times adjustY (320 x 0.375 = 120).
        float adjustX, adjustY, buttonWidth, buttonHeight;
        // Cut down, not rounded: 3 per cent of 1024 is 30.72, and the size is 30.
        int scoreSize;
        // Half the height of the view. At 720x1600 the width decides: 19.25 / 0.45 / 2 = 21.3889.
        float cameraSize;
    };
    // The camera shows the pitch's width, 19.25 across, and at least the 34.2 units of its length
    // that a 9:16 phone shows: wider screens see the stands beside the pitch, taller ones more of it.
    const Case cases[] = {
        {1500, 1000, 1, 1, 750, 333.3333f, 45, 17.1111f},          // 3:2
        {1920, 1080, 1.1852f, 1, 810, 360, 48, 17.1111f},          // 16:9 landscape
        {1024, 768, 1, 0.8889f, 512, 227.5556f, 30, 17.1111f},     // 4:3
        {540, 960, 1, 0.375f, 270, 120, 16, 17.1111f},             // phone, portrait
        {720, 1600, 1, 0.3f, 360, 160, 21, 21.3889f},              // tall phone, portrait
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        SetUpOn(c.width, c.height);
        EXPECT_FLOAT_EQ(Layout().width, c.width);
        EXPECT_FLOAT_EQ(Layout().height, c.height);
        EXPECT_NEAR(Layout().adjustX, c.adjustX, 5e-5f);
        EXPECT_NEAR(Layout().adjustY, c.adjustY, 5e-5f);
        EXPECT_NEAR(Layout().buttonWidth, c.buttonWidth, 1e-3f);
        EXPECT_NEAR(Layout().buttonHeight, c.buttonHeight, 1e-3f);
        EXPECT_EQ(Layout().scoreSize, c.scoreSize);
        EXPECT_NEAR(CameraSize(), c.cameraSize, 5e-5f);
    }
}

TEST_F(SetUpTest, LaysOutEveryHudRectangleOnAWideScreen) {
    // 1920 x 1080: button width 810, button height 360.
    struct Case {
        const char* name;
        eng::Rect HudGeometry::*rect;
        eng::Rect expected;
    };
    // The centred buttons start at (1920 - 810) / 2 = 555. ftButton leaves 5 per cent of the
    // height, 54, above and below, hence 1080 - 108 = 972. The two bottom buttons mirror each
    // other, both 92.2857 from their side. Some origins are negative, so those rectangles begin
    // off the screen.
    const Case cases[] = {
        {"ftButton", &HudGeometry::ftButton, {555, 54, 810, 972}},  // kept off the edges
        {"centreButton", &HudGeometry::centreButton, {555, 360, 810, 360}},
        {"topLeftButton", &HudGeometry::topLeftButton, {27, -90, 810, 360}},
        {"topRightButton", &HudGeometry::topRightButton, {27, -27, 810, 360}},
        {"topRightButton1", &HudGeometry::topRightButton1, {-149, -27, 810, 360}},
        {"topRightButton2", &HudGeometry::topRightButton2, {203, -27, 810, 360}},
        {"botLeftButton", &HudGeometry::botLeftButton, {92.2857f, 842.1429f, 231.4286f, 205.7143f}},
        {"botRightButton", &HudGeometry::botRightButton, {1596.2857f, 842.1429f, 231.4286f, 205.7143f}},
        {"topRightLabel", &HudGeometry::topRightLabel, {120.4615f, 27, 623.0769f, 180}},
        {"pracButton", &HudGeometry::pracButton, {200.5714f, 50.1429f, 462.8571f, 205.7143f}},
        {"passLabel", &HudGeometry::passLabel, {555, 450, 810, 180}},
        {"stepLabel", &HudGeometry::stepLabel, {555, 504, 810, 180}},
        {"kickLabel", &HudGeometry::kickLabel, {955, 0, 810, 180}},
        {"newKickLabel", &HudGeometry::newKickLabel, {955, 54, 810, 180}},
        {"newPassLabel", &HudGeometry::newPassLabel, {875, 36, 810, 180}},
        {"newStepLabel", &HudGeometry::newStepLabel, {875, 90, 810, 180}},
    };
    SetUpOn(1920, 1080);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Member access binds tighter than the pointer-to-member operator, so this picks the
        // rectangle that the case names.
        const eng::Rect& r = Layout().*c.rect;
        EXPECT_NEAR(r.x, c.expected.x, 2e-3f);
        EXPECT_NEAR(r.y, c.expected.y, 2e-3f);
        EXPECT_NEAR(r.width, c.expected.width, 2e-3f);
        EXPECT_NEAR(r.height, c.expected.height, 2e-3f);
    }
}

TEST_F(SetUpTest, WritesEachTeamNameInItsColourAndEnglandInGrey) {
    struct Case {
        const char* name;
        eng::Color32 colour;
        const char* code;
    };
    // The code is red, green and blue in hex without the alpha: 234, 28, 28 becomes EA1C1C. One
    // step off white already keeps its own colour.
    const Case cases[] = {
        {"WAL", {234, 28, 28, 0}, "EA1C1C"},
        {"NZL", {255, 255, 255, 0}, "CCCCCC"},  // white would vanish: grey
        {"FJI", {255, 255, 254, 255}, "FFFFFE"},
        {"ENG", {23, 95, 236, 0}, "CCCCCC"},  // England is grey whatever its colour
    };
    // Each case plays either side against a black shirt, which it does not clash with, so that it
    // wears its own colour.
    constexpr eng::Color32 kBlack{0, 0, 0, 0};
    for (const Case& c : cases) {
        for (const bool user : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (user ? " as the user's side" : " as the opponent"));
            TeamSelection& s = Selection();
            // Both sides get the name, so only the colours tell which side is under test.
            s.teamName = s.enemyName = c.name;
            s.teamColour = user ? c.colour : kBlack;
            s.enemyColour = user ? kBlack : c.colour;
            LoadAndSetUp();
            EXPECT_EQ(user ? hud->scoreColorTeam : hud->scoreColorEnemy, c.code);
        }
    }
}

TEST_F(SetUpTest, KeepsTheOpponentOfThisMatchWhenTheRecordMovesOn) {
    Selection().enemyName = "SAM";
    GameManager& gm = LoadAndSetUp();
    Selection().enemyName = "TGA";  // the full-time bookkeeping picks the next opponent
    gm.GameState(MatchPhase::BallInHand);
    Frame();
    EXPECT_EQ(hud->guiEnemyName, "SAM");
    EXPECT_TRUE(Shows("0 SAM</color>"));
    EXPECT_FALSE(Shows("TGA"));
}

TEST_F(SetUpTest, FullTimeNoteMentionsTheAdBreakOutsideTheTournamentPath) {
    for (bool tournament : {false, true}) {
        Competition().isTourn = tournament;
        LoadAndSetUp();
        EXPECT_EQ(screens->fullTime, tournament ? "" : "\nWe'll be right back after\nthe short ad break!");
        EXPECT_EQ(screens->ftText2, "");
    }
}

TEST_F(SetUpTest, SecondHalfIsKnownBeforeTheFirstFrame) {
    for (bool halfTime : {false, true}) {
        Match().isHalfTime = halfTime;
        // Load stops short of set-up, which the zero-length frame then runs without any time
        // passing. Despite its name, isGameEnd is true from the start of a second half, not only
        // once the match is over.
        GameManager& gm = Load();
        EXPECT_FALSE(gm.isGameEnd);  // cleared at creation
        Frame(0);
        EXPECT_EQ(gm.isGameEnd, halfTime);
    }
}

TEST_F(SetUpTest, MatchMusicPlaysOnlyWithSoundOn) {
    withMusic = true;
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn);
        SoundEffectsHelper::isSoundOn = soundOn;
        Load();
        EXPECT_EQ(platform.Audio().PlayingLoops().size(), soundOn ? 1u : 0u);  // never started with sound off
        Frames(3);
        EXPECT_EQ(platform.Audio().PlayingLoops().size(), soundOn ? 1u : 0u);
    }
}

TEST_F(SetUpTest, UnsetSkinsDrawInTheDefaultLook) {
    GameManager& gm = Load();
    // Cleared after the load but before the first frame, so both set-up and drawing have to cope
    // with null skins.
    hud->customSkin = hud->buttonSkin = hud->ftSkin = nullptr;
    Frame(0);
    gm.GameState(MatchPhase::BallInHand);
    Frame();
    EXPECT_TRUE(Shows("1:19"));
}

}  // namespace
