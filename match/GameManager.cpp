#include "match/GameManager.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "effects/SoundEffectsHelper.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "frontend/AutoFade.h"
#include "input/SteeringButtons.h"
#include "records/Records.h"
#include "teams/ColourCode.h"
#include "teams/KitColours.h"
#include "teams/Competitions.h"
#include "teams/ListIndex.h"

namespace {

// Kick-off views: the opponent's kick-off (Restart) and the user's (KickReStart).
constexpr eng::Vec3 kRestartView{0, 1, -20};
constexpr eng::Vec3 kKickReStartView{0, 5, -20};
constexpr float kConversionViewY = 10;
// The scorebug's two rows, as shares of its backing's height from the top.
constexpr float kScoreRow = 0.3f;
constexpr float kClockRow = 0.74f;
// The room kept between the scorebug's texts and the edge of its backing, as a share of its height.
constexpr float kScorebugMargin = 0.1f;
// The gap the half label keeps from the clock, in its own font's size.
constexpr float kHalfApart = 0.4f;
constexpr float kHintTurnSeconds = 2.5f;
// A hint gives way to the play beneath it: over the ball it fades to this, and back to full
// within this many world units of it, so the runner carrying it stays in sight.
constexpr float kHintOverBallAlpha = 0.3f;
constexpr float kHintFadeUnits = 1.5f;
// A fixed share per frame, not scaled by frame time: the glide the game was tuned with.
constexpr float kFollowRate = 0.02f;
// Visible width in world units, whatever the aspect ratio (the pitch is 16.5 wide).
constexpr float kViewWidth = 19.25f;
// The reference aspect of the HUD layout.
constexpr float kLayoutAspect = 1.5f;
constexpr int kReceiverCount = 5;
constexpr eng::Vec2 kReceiverOffset{0.2f, 0.2f};
constexpr const char* kAdBreakNote = "\nWe'll be right back after\nthe short ad break!";
constexpr const char* kPassHint = "TAP ANOTHER PLAYER TO PASS";
constexpr const char* kSidewaysHint = "HOLD EITHER RED BUTTON TO MOVE SIDEWAYS";
constexpr const char* kTackleHint = "TAP ANYWHERE TO ATTEMPT A TACKLE";
constexpr const char* kTackleWhenHint = "WHEN PLAYER CIRCLE IS RED";
constexpr const char* kConversionHint = "SWIPE BETWEEN THE TWO UPRIGHT POSTS TO KICK";
constexpr const char* kWindHint = "WATCH CORNER FLAGS TO ADJUST FOR THE WIND DIRECTION & STRENGTH";
constexpr const char* kStartPrompt = "TAP HERE\nTO START";
constexpr const char* kKickOffPrompt = "\n\n\n\nTAP OPPONENT TO RESTART";
constexpr const char* kHalfTimePrompt = "PLAY 2ND HALF\nAfter the break";
constexpr const char* kGoalMessage = "GOAL! +2";
constexpr const char* kMissMessage = "MISSED!";
constexpr const char* kAttackSuffix = " ATTACK";
// A conversion's result stays up while the camera glides to the kick-off, then makes way for
// the kick-off prompt.
constexpr float kResultSeconds = 1.8f;
// Short centre messages pop in: from small, a little past full size, then settling.
constexpr float kPopSeconds = 0.3f;
constexpr int kCueChevrons = 3;
const eng::Color kCueGold{1.0f, 0.8f, 0.25f, 1};
const eng::Color kCueShade{0, 0, 0, 0.35f};

float PopScale(float seconds) {
    if (seconds >= kPopSeconds) return 1;
    const float t = std::max(seconds, 0.f) / kPopSeconds;
    // Ease-out from 0.6 towards an overshoot of 1.15 over the first two thirds, back to 1 after.
    if (t < 2.f / 3) {
        const float u = t * 1.5f;
        return eng::Lerp(0.6f, 1.15f, 1 - (1 - u) * (1 - u));
    }
    return eng::Lerp(1.15f, 1.f, (t - 2.f / 3) * 3);
}

// The knock-out stage a tournament-path match number stands for; null for pool matches.
const char* StageTitle(int32_t matchNumber) {
    switch (matchNumber) {
        case 4: return "QUARTERFINAL";
        case 5: return "SEMIFINAL";
        case 6: return "THE FINAL";
        default: return nullptr;
    }
}

bool ClockRuns(const MatchState& m) { return m.isBallInHand || m.isDefending || m.isKickRePos || m.isEnemyKickRePos; }

void Whistle() {
    if (SoundEffectsHelper* sounds = SoundEffectsHelper::Instance.get()) sounds->MakeWhistleSound();
}

bool IsPhaseNumber(int counter) {
    return (counter >= 0 && counter < static_cast<int>(kPhaseFlags.size())) || counter == static_cast<int>(MatchPhase::Stop);
}

// The phase flags as one bit each, so that a switch can tell whether it changed anything.
uint32_t PhaseBits(const MatchState& m) {
    uint32_t bits = 0;
    for (size_t number = 0; number < kPhaseFlags.size(); ++number) bits |= uint32_t{m.*kPhaseFlags[number]} << number;
    return bits;
}

}  // namespace

void GameManager::GameState(int counter) {
    if (!IsPhaseNumber(counter)) {
        eng::Log::Error("No match phase numbered " + std::to_string(counter));
        return;
    }
    GameState(static_cast<MatchPhase>(counter));
}

void GameManager::GameState(MatchPhase phase) {
    MatchState& m = Match();
    NoteConversion(m.isConversion || m.isEnemyConversion, phase);
    const uint32_t before = PhaseBits(m);
    for (size_t number = 0; number < kPhaseFlags.size(); ++number) {
        bool MatchState::*flag = kPhaseFlags[number];
        // A stop leaves a user kick in flight to land.
        if (phase == MatchPhase::Stop && flag == &MatchState::isEnemyKickRePos) continue;
        m.*flag = static_cast<int>(number) == static_cast<int>(phase);
    }
    if (PhaseBits(m) != before) ++m.phaseSerial;
}

// --- creation, clock, camera ------------------------------------------------------------------

void GameManager::Awake() {
    MatchState& m = Match();
    m.instance = this;
    nat6Tap = 0;
    isAnimating = false;
    blowOnce = false;
    isOkToEnd = false;
    m.isLastTackle = false;
    isGameEnd = false;
    m.isKickedGUI = false;
    isReadyGUI = false;
    m.isReadyGUIEnemy = false;
    m.guiOnce = false;
    timer = kHalfSeconds;
    niceTime = "1:20";
    SilenceMusicIfSoundOff();
    // A first half starts a new match: the half-time score kept for the summary was the last one's.
    if (!m.isHalfTime) HalfTimeRecord() = HalfTimeScore{};
    // The first half opens with the opponent's kick-off, the second with the user's.
    GameState(m.isHalfTime ? MatchPhase::KickReStart : MatchPhase::Restart);
}

void GameManager::Update() {
    RunClock(engine().time.DeltaTime());
    centreMessageAge_ += engine().time.DeltaTime();
    EndHalfIfDue();
    FollowCamera();
}

void GameManager::RunClock(float deltaTime) {
    if (!ClockRuns(Match())) return;
    // Once at or below zero the clock stands still, so it dips below zero at most once.
    if (timer > 0 && !Match().isPractice) timer -= deltaTime;
    UpdateNiceTime();
}

void GameManager::UpdateNiceTime() {
    if (timer > 1) {
        minutes = static_cast<int32_t>(std::floor(timer / 60));
        seconds = static_cast<int32_t>(std::floor(timer - minutes * 60));
        char text[16];  // room for any two 32-bit parts; short enough to stay off the heap
        const int length = std::snprintf(text, sizeof text, "%d:%02d", minutes, seconds);
        niceTime.assign(text, static_cast<size_t>(std::max(length, 0)));
    } else {
        // The last second already reads 0:00.
        niceTime = "0:00";
    }
}

void GameManager::EndHalfIfDue() {
    if (timer <= 1 && Match().isLastTackle) isOkToEnd = true;
    if (isOkToEnd) GameState(MatchPhase::Stop);
}

void GameManager::FollowCamera() {
    MatchState& m = Match();
    if (m.isRestart || m.isKickReStart) {
        if (!isAnimating && !m.guiOnce) {
            StartRoutine(CamMove(m.isRestart ? kRestartView : kKickReStartView));
            m.guiOnce = true;
        }
        m.tackleCount = 0;
        return;
    }
    const eng::Vec3 position = _thisTrans->Position();
    if (m.isConversion) {
        tempCamPos = {position.x, kConversionViewY, position.z};
    } else {
        camDir = m.isDefending ? -1.f : 1.f;
        tempCamPos = {position.x, BallRecord().ballPos.y + camDir, position.z};
    }
    _thisTrans->SetPosition(eng::Lerp(position, tempCamPos, kFollowRate));
}

eng::Routine GameManager::CamMove(eng::Vec3 newCamPos) {
    isAnimating = true;
    co_await engine().tweens.Move(gameObject(), newCamPos, kCamMoveSeconds, eng::Ease::Linear);
    if (newCamPos.y == kRestartView.y)
        isReadyGUI = true;
    else if (newCamPos.y == kKickReStartView.y)
        Match().isReadyGUIEnemy = true;
    isAnimating = false;
}

// --- set-up before the first frame ------------------------------------------------------------

void GameManager::Start() {
    _thisTrans = &gameObject();
    MeasureScreen();
    ftText2.clear();
    fullTime = Competition().isTourn ? "" : kAdBreakNote;
    isGameEnd = Match().isHalfTime;
    ZoomCamera();
    ScaleHud();
    LayOutHud();
    guiEnemyName = Selection().enemyName;
    PlayedOpponent() = {guiEnemyName, Selection().enemyColour};
    attackCue_ = Selection().teamName + kAttackSuffix;
    PickScoreColours();
    FillMissingSkins();
}

void GameManager::MeasureScreen() {
    ScW = engine().input.ScreenWidth();
    ScH = engine().input.ScreenHeight();
}

void GameManager::ZoomCamera() {
    if (auto* camera = gameObject().GetComponent<eng::Camera>())
        camera->orthographicSize = kViewWidth / ((ScW / ScH) * 2);
}

void GameManager::ScaleHud() {
    const float r = (ScW / ScH) / kLayoutAspect;
    GUIadjustX = std::max(r, 1.f);
    GUIadjustY = std::min(r, 1.f);
    buttonWidth = ScW / GUIadjustX * 0.5f;
    buttonHeight = ScH * GUIadjustY / 3;
    scoreSize = static_cast<int32_t>(ScW * 0.03f / GUIadjustX);
}

void GameManager::LayOutHud() {
    const float W = ScW, H = ScH, bw = buttonWidth, bh = buttonHeight;
    ftButton = {W * 0.5f - bw * 0.5f, H * 0.5f - (bh * 3) * 0.5f, bw, bh * 3};
    centreButton = {W * 0.5f - bw * 0.5f, H * 0.5f - bh * 0.5f, bw, bh};
    topLeftButton = {W * 1.35f / 6 - bw * 0.5f, H * 0.5f / 6 - bh * 0.5f, bw, bh};
    topRightButton = {W * 1.35f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    topRightButton1 = {W * 0.8f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    topRightButton2 = {W * 1.9f / 6 - bw * 0.5f, H * 0.85f / 6 - bh * 0.5f, bw, bh};
    botLeftButton = {W * 0.65f / 6 - bw / 7, H * 5.25f / 6 - bh / 3.5f, bw / 3.5f, bh / 1.75f};
    botRightButton = {W * 5.35f / 6 - bw / 7, H * 5.25f / 6 - bh / 3.5f, bw / 3.5f, bh / 1.75f};
    topRightLabel = {W * 1.35f / 6 - bw / 2.6f, H * 0.65f / 6 - bh * 0.25f, bw / 1.3f, bh * 0.5f};
    pracButton = {W * 1.35f / 6 - bw / 3.5f, H * 0.85f / 6 - bh / 3.5f, bw / 1.75f, bh / 1.75f};
    passLabel = {W * 3 / 6 - bw * 0.5f, H * 3 / 6 - bh * 0.25f, bw, bh * 0.5f};
    stepLabel = {W * 3 / 6 - bw * 0.5f, H * 3.3f / 6 - bh * 0.25f, bw, bh * 0.5f};
    kickLabel = {W * 4.25f / 6 - bw * 0.5f, H * 0.5f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newKickLabel = {W * 4.25f / 6 - bw * 0.5f, H * 0.8f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newPassLabel = {W * 4 / 6 - bw * 0.5f, H * 0.7f / 6 - bh * 0.25f, bw, bh * 0.5f};
    newStepLabel = {W * 4 / 6 - bw * 0.5f, H / 6 - bh * 0.25f, bw, bh * 0.5f};
    table1 = {W * 0.5f - bw / 3, H * 4 / 12 - bh * 0.25f, bw / 1.5f, bh * 0.5f};
    // The six table rows, one fourteenth of the height apart.
    struct Row {
        eng::Rect GameManager::*rect;
        float k;
    };
    constexpr Row kRows[] = {{&GameManager::table2, 5.5f},  {&GameManager::table3, 6.5f},
                             {&GameManager::table4, 7.5f},  {&GameManager::table5, 8.5f},
                             {&GameManager::table6, 9.5f},  {&GameManager::table7, 10.5f}};
    for (const Row& row : kRows) this->*row.rect = {W * 0.5f - bw / 3, H * row.k / 14 - bh * 0.25f, bw / 1.5f, bh * 0.5f};
}

void GameManager::PickScoreColours() {
    const TeamSelection& s = Selection();
    scoreColorTeam = ColourCode::TeamCode(s.teamName, s.teamColour);
    scoreColorEnemy = ColourCode::TeamCode(s.enemyName, s.enemyColour);
}

// Done at creation rather than before the first frame: a looping source starts as soon as it is
// enabled, and with sound off the music must not start at all.
void GameManager::SilenceMusicIfSoundOff() {
    if (musicOb && !SoundEffectsHelper::isSoundOn) musicOb->SetEnabled(false);
}

void GameManager::FillMissingSkins() {
    // A skin the scene left unset draws in the engine's default look rather than not at all.
    fallbackSkin_ = engine().gui.DefaultSkin();
    for (eng::GuiSkin** skin : {&ftSkin, &customSkin, &buttonSkin})
        if (!*skin) *skin = &fallbackSkin_;
}

// --- in-play HUD ------------------------------------------------------------------------------

void GameManager::OnGUI() {
    DrawInPlayHud();
    DrawEndOfHalf();
}

int GameManager::Font(float fractionOfWidth) const { return static_cast<int>(ScW * fractionOfWidth); }

int GameManager::FontAdjusted(float fractionOfWidth) const {
    return static_cast<int>(ScW * fractionOfWidth / GUIadjustX);
}

eng::GuiSkin& GameManager::UseSkin(eng::GuiSkin* skin) {
    engine().gui.skin = skin;
    return *skin;
}

void GameManager::DrawInPlayHud() {
    const MatchState& m = Match();
    auto& gui = engine().gui;
    eng::GuiSkin& buttons = UseSkin(buttonSkin);
    buttons.box.fontSize = FontAdjusted(0.04f);
    if (m.isBallInHand) {
        DrawSteeringButtons(gui, botLeftButton, botRightButton);
    }
    DrawHintsAndTitle(buttons);
    if (m.isPractice)
        DrawPracticeExit();
    else if (!(isGameEnd && isOkToEnd))
        DrawScoreAndClock();
    if (m.isRestart && isReadyGUI) DrawStartButton();
    DrawAttackCue();
    if (m.isKickReStart && m.isReadyGUIEnemy && BallRecord().isballReady && timer > 0) {
        eng::GuiStyle prompt = gui.skin->label;
        prompt.fontSize = Font(0.045f);
        prompt.plate = buttonSkin->label.plate;  // a centre message, like the hints
        gui.Label(centreButton, kKickOffPrompt, prompt);
    }
    if (m.isKickedGUI && (m.isConversion || m.isEnemyConversion)) {
        gui.skin->box.fontSize = Popped(FontAdjusted(0.04f));
        gui.Box(centreButton, "TRY!");
    }
    DrawConversionResult();
}

// At each kick-off, under the prompt: chevrons pointing up the screen, where the user's side
// always attacks, lit one after another, over the team's name.
void GameManager::DrawAttackCue() {
    const MatchState& m = Match();
    const bool kickOffShows = (m.isRestart && isReadyGUI) ||
                              (m.isKickReStart && m.isReadyGUIEnemy && BallRecord().isballReady && timer > 0);
    if (!kickOffShows || m.isPractice) return;
    auto& gui = engine().gui;
    const eng::Rect cue{centreButton.x, centreButton.y + centreButton.height + buttonHeight * 0.08f,
                        centreButton.width, buttonHeight * 0.62f};
    const float chevron = cue.height * 0.34f;
    const float phase = static_cast<float>(std::fmod(engine().time.time * 1.4, 1.0));
    for (int i = 0; i < kCueChevrons; ++i) {
        // The lowest lights first, so the light runs up the screen.
        const float lit = std::fmod(phase - static_cast<float>(i) / kCueChevrons + 1, 1.f);
        const eng::Vec2 at{cue.x + cue.width * 0.5f, cue.y + cue.height * 0.5f - chevron * 0.62f * static_cast<float>(i)};
        gui.Polygon(eng::ArrowHead(at + eng::Vec2{0, chevron * 0.06f}, chevron * 1.1f, {0, -1}), kCueShade);
        gui.Polygon(eng::ArrowHead(at, chevron, {0, -1}), kCueGold.WithAlpha(0.4f + 0.6f * (1 - lit)));
    }
    gui.skin->box.fontSize = FontAdjusted(0.03f);
    const float chip = cue.width * 0.62f;
    gui.Box({cue.x + (cue.width - chip) * 0.5f, cue.y + cue.height * 0.7f, chip, cue.height * 0.3f}, attackCue_);
}

void GameManager::NoteConversion(bool wasConverting, MatchPhase phase) {
    const MatchState& m = Match();
    const bool starts = phase == MatchPhase::Conversion || phase == MatchPhase::EnemyConversion;
    if (starts && !wasConverting) {
        isUserConversion_ = phase == MatchPhase::Conversion;
        pointsBeforeConversion_ = isUserConversion_ ? m.score : m.scoreEnemy;
        conversionResult_ = ConversionResult::None;
        centreMessageAge_ = 0;  // "TRY!" appears
    } else if (wasConverting && !starts) {
        const int32_t points = isUserConversion_ ? m.score : m.scoreEnemy;
        conversionResult_ = points > pointsBeforeConversion_ ? ConversionResult::Goal : ConversionResult::Miss;
        centreMessageAge_ = 0;
    }
}

bool GameManager::ConversionResultShows() const {
    const MatchState& m = Match();
    if (conversionResult_ == ConversionResult::None || isOkToEnd) return false;
    // The kick-off prompts take the centre once they are due.
    const bool beforePrompt = (m.isRestart && !isReadyGUI) || (m.isKickReStart && !m.isReadyGUIEnemy);
    return beforePrompt && centreMessageAge_ < kResultSeconds;
}

void GameManager::DrawConversionResult() {
    if (!ConversionResultShows()) return;
    auto& gui = engine().gui;
    gui.skin->box.fontSize = Popped(FontAdjusted(0.05f));
    gui.Box(centreButton, conversionResult_ == ConversionResult::Goal ? kGoalMessage : kMissMessage);
}

int GameManager::Popped(int fontSize) const {
    return static_cast<int>(static_cast<float>(fontSize) * PopScale(centreMessageAge_));
}

bool GameManager::IsCoachingOn() const {
    const CompetitionState& c = Competition();
    const bool isQuickOrLions = !c.isTourn && !c.is6Nat && !c.isRC;
    return !Match().isHalfTime && (isQuickOrLions || c.matchNumber == 0);
}

void GameManager::DrawHintsAndTitle(eng::GuiSkin& skin) {
    const MatchState& m = Match();
    auto& gui = engine().gui;
    skin.label.fontSize = Font(0.025f);
    if (m.isPractice) {
        if (m.isBallInHand) {
            DrawHintPair({newPassLabel, kPassHint}, {newStepLabel, kSidewaysHint});
        } else if (m.isConversion && !m.isKickedGUI) {
            DrawConversionHints();
        }
    } else if (IsCoachingOn()) {
        if (m.isBallInHand) {
            DrawHintPair({kickLabel, kPassHint}, {newKickLabel, kSidewaysHint});
        } else if (m.isDefending) {
            DrawHintPair({newKickLabel, kTackleHint}, {kickLabel, kTackleWhenHint});
        } else if (m.isConversion && !m.isKickedGUI) {
            DrawConversionHints();  // once "TRY!" has made way: one message at a time
        }
    } else if (Competition().isTourn && timer > 1) {
        if (const char* title = StageTitle(Competition().matchNumber)) {
            skin.label.fontSize = Font(0.035f);
            gui.Label(kickLabel, title);
        }
    }
}

void GameManager::DrawConversionHints() { DrawHintPair({passLabel, kConversionHint}, {stepLabel, kWindHint}); }

// A pair's rows stand a twentieth of the height apart, and a hint wraps to two or three lines of
// a font that follows the width. Where two hints would run into each other (on screens wider than
// 3:2, and on a tablet's 3:4) they take turns, one message at a time; a phone shows both.
bool GameManager::HintsTakeTurns() const {
    constexpr float kPairLines = 2.5f, kLineHeight = 1.2f;
    const float rowGap = stepLabel.y - passLabel.y;
    return GUIadjustX > 1 || kPairLines * kLineHeight * static_cast<float>(Font(0.025f)) > rowGap;
}

void GameManager::DrawHintPair(const Hint& first, const Hint& second) {
    const bool takeTurns = HintsTakeTurns();
    const bool firstsTurn = static_cast<long>(engine().time.time / kHintTurnSeconds) % 2 == 0;
    if (!takeTurns || firstsTurn) DrawHint(first);
    if (!takeTurns || !firstsTurn) DrawHint(second);
}

void GameManager::DrawHint(const Hint& hint) {
    auto& gui = engine().gui;
    const eng::Color full = gui.color;
    gui.color = full.WithAlpha(full.a * HintAlpha(hint.rect));
    gui.Label(hint.rect, hint.text);
    gui.color = full;
}

float GameManager::HintAlpha(const eng::Rect& rect) const {
    const auto* camera = gameObject().GetComponent<eng::Camera>();
    if (!camera) return 1;
    const eng::Vec2 screen = camera->WorldToScreen(BallRecord().ballPos);
    const eng::Vec2 ball{screen.x, ScH - screen.y};  // GUI pixels, origin top left
    const float outsideX = std::max({rect.x - ball.x, ball.x - (rect.x + rect.width), 0.f});
    const float outsideY = std::max({rect.y - ball.y, ball.y - (rect.y + rect.height), 0.f});
    const float away = std::hypot(outsideX, outsideY) / (camera->PixelsPerUnit() * kHintFadeUnits);
    return eng::Lerp(kHintOverBallAlpha, 1.f, std::min(away, 1.f));
}

void GameManager::DrawPracticeExit() {
    eng::GuiSkin& skin = UseSkin(customSkin);
    skin.button.fontSize = FontAdjusted(0.0275f);
    if (engine().gui.Button(pracButton, "BACK TO MENU", kPracticeExitButton)) {
        Competition().isMenu = true;
        GoToMenu();
    }
}

void GameManager::GoToMenu() { AutoFade::FadeTo(engine(), "menu"); }

void GameManager::DrawScoreAndClock() {
    auto& gui = engine().gui;
    gui.Box(topRightLabel, "");  // the backing box, in the button skin
    eng::GuiSkin& skin = UseSkin(customSkin);
    skin.button.fontSize = FontAdjusted(0.04f);
    skin.box.fontSize = FontAdjusted(0.04f);
    skin.label.fontSize = Font(0.04f);
    // A two-row scorebug inside its backing: the score on the upper row, half and clock on the
    // lower, each moved from its rectangle's middle to its row's.
    const float scoreRow = topRightLabel.y + topRightLabel.height * kScoreRow;
    const float clockRow = topRightLabel.y + topRightLabel.height * kClockRow;
    // Two-digit scores and long codes would spill past the backing on wide screens: there a line
    // is drawn at the largest smaller size that keeps it inside.
    const float margin = topRightLabel.height * kScorebugMargin;
    skin.label.fitInside = {topRightLabel.x + margin, topRightLabel.y + margin, topRightLabel.width - 2 * margin,
                            topRightLabel.height - 2 * margin};
    skin.label.contentOffset = {0, scoreRow - topLeftButton.Center().y};
    gui.Label(topLeftButton, ScoreLine());
    skin.label.contentOffset = {0, clockRow - topRightButton.Center().y};
    gui.Label(topRightButton, niceTime);
    skin.label.fontSize = Font(0.03f);
    // The half stands a little apart from the clock, on its own side of it: left of it in the first
    // half, right of it in the second, where the two would otherwise touch.
    const float apart = static_cast<float>(skin.label.fontSize) * kHalfApart;
    skin.label.contentOffset.x = Match().isHalfTime ? apart : -apart;
    if (Match().isHalfTime)
        gui.Label(topRightButton2, "(2nd)");
    else
        gui.Label(topRightButton1, "(1st)");
    skin.label.contentOffset = {};
    skin.label.fitInside = {};
}

const std::string& GameManager::ScoreLine() {
    const MatchState& m = Match();
    if (m.score == scoreLineScore_ && m.scoreEnemy == scoreLineEnemy_) return scoreLine_;
    scoreLineScore_ = m.score;
    scoreLineEnemy_ = m.scoreEnemy;
    // Rebuilt in place, so that a score keeps the line's room and touches no heap.
    scoreLine_.clear();
    scoreLine_.append("<color=#").append(scoreColorTeam).append("ff>").append(Selection().teamName);
    scoreLine_.append(" ").append(std::to_string(m.score)).append("</color> - <color=#").append(scoreColorEnemy);
    scoreLine_.append("ff>").append(std::to_string(m.scoreEnemy)).append(" ").append(guiEnemyName).append("</color>");
    return scoreLine_;
}

void GameManager::DrawStartButton() {
    auto& gui = engine().gui;
    gui.skin->button.fontSize = FontAdjusted(0.04f);
    if (gui.Button(centreButton, kStartPrompt, kStartButton)) StartPlay();
}

void GameManager::StartPlay() {
    Whistle();
    BallState& ball = BallRecord();
    ball.ballPlayer = nullptr;
    ball.kickRand = eng::Random::Shared().Range(0, kReceiverCount);
    // The opponent's kick-off flies just beside the drawn runner's start spot.
    if (ListIndex::Valid(ball.startPlayerPos, ball.kickRand))
        ball.kickReciever = ball.startPlayerPos[static_cast<size_t>(ball.kickRand)] + kReceiverOffset;
    Match().isLastTackle = false;
    GameState(MatchPhase::KickRePos);
    isReadyGUI = false;
}

// --- half-time and full-time screens ----------------------------------------------------------

namespace {

void AppendNumber(std::string& text, int32_t number) {
    char digits[16];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, result.ptr);
}

bool IsLeague(const CompetitionState& c) { return c.is6Nat || c.isRC; }

eng::Rect Enclosing(const eng::Rect& a, const eng::Rect& b) {
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace

void GameManager::DrawEndOfHalf() {
    if (timer > 1 || !isOkToEnd) return;
    if (isGameEnd)
        DrawFullTime();
    else if (!Match().isHalfTime)
        DrawHalfTime();
}

void GameManager::DrawHalfTime() {
    if (!blowOnce) {
        Whistle();
        HalfTimeRecord() = {true, Match().score, Match().scoreEnemy};
        NoteBreakScore();
        blowOnce = true;
    }
    eng::GuiSkin& skin = UseSkin(customSkin);
    // The card stands just above the button.
    const float height = BreakCardHeight();
    DrawBreakCard({centreButton.x, centreButton.y - buttonHeight * 0.06f - height, centreButton.width, height},
                  "HALF TIME");
    skin.button.fontSize = FontAdjusted(0.04f);
    if (engine().gui.Button(centreButton, kHalfTimePrompt, kSecondHalfButton)) AutoFade::FadeTo(engine(), "loading");
}

float GameManager::BreakCardHeight() const { return buttonHeight * 0.36f; }

void GameManager::NoteBreakScore() {
    breakScore_ = std::to_string(Match().score) + " - " + std::to_string(Match().scoreEnemy);
}

void GameManager::DrawBreakCard(const eng::Rect& card, std::string_view title) {
    auto& gui = engine().gui;
    const float height = card.height;
    gui.Box(card, "");
    const float pad = height * 0.14f, chipWidth = card.width * 0.24f;
    const TeamSelection& teams = Selection();
    DrawTeamChip({card.x + pad, card.y + pad, chipWidth, height - 2 * pad}, teams.teamColour, teams.teamName);
    DrawTeamChip({card.x + card.width - pad - chipWidth, card.y + pad, chipWidth, height - 2 * pad}, PlayedOpponent().colour,
                 guiEnemyName);
    eng::GuiStyle heading = gui.skin->box;
    heading.background = {};
    heading.fontSize = FontAdjusted(0.024f);
    const float middle = card.width - 2 * (pad + chipWidth);
    gui.Label({card.x + pad + chipWidth, card.y + pad * 0.5f, middle, height * 0.3f}, title, heading);
    eng::GuiStyle score = gui.skin->label;
    score.fontSize = FontAdjusted(0.05f);
    gui.Label({card.x + pad + chipWidth, card.y + height * 0.36f, middle, height * 0.62f}, breakScore_, score);
}

void GameManager::DrawTeamChip(const eng::Rect& rect, eng::Color32 colour, const std::string& code) {
    auto& gui = engine().gui;
    eng::GuiStyle chip = gui.skin->label;
    const eng::Color fill = colour.ToColor().WithAlpha(1);  // catalogue colours carry no alpha
    chip.background = {fill, fill, KitColours::Contrasting(colour).WithAlpha(0.8f), 2, 0.22f, eng::Color(0, 0, 0, 0.3f)};
    chip.textColor = KitColours::Contrasting(colour);
    chip.richText = false;
    chip.fontSize = FontAdjusted(0.032f);
    gui.Label(rect, code, chip);
}

void GameManager::DrawFullTime() {
    if (!blowOnce) BlowFinalWhistle();
    eng::GuiSkin& skin = UseSkin(ftSkin);
    skin.button.fontSize = FontAdjusted(0.04f);
    BuildFtText();
    if (loadAdOnce) return;
    // The card sits across the top of the button, and the caption is centred in the room below it.
    const float inset = buttonHeight * 0.06f, height = BreakCardHeight();
    const bool withCard = !ftText.empty();
    skin.button.contentOffset = {0, withCard ? (inset + height) * 0.5f : 0};
    ftCaption_.clear();
    ftCaption_.append(ftText).append(fullTime).append(ftText2);
    if (engine().gui.Button(ftButton, ftCaption_, kFullTimeButton)) RouteFullTimePress();
    skin.button.contentOffset = {};
    if (loadAdOnce) return;
    if (IsFinalTableDue()) DrawFinalTable();
    if (withCard && !ftText.empty()) {
        UseSkin(customSkin);
        DrawBreakCard({ftButton.x + inset, ftButton.y + inset, ftButton.width - 2 * inset, height}, "FULL TIME");
    }
}

void GameManager::BlowFinalWhistle() {
    Whistle();
    NoteBreakScore();
    RunFullTimeBookkeeping();
    blowOnce = true;
}

void GameManager::RunFullTimeBookkeeping() {
    FullTime& book = bookkeeping;
    book.score = Match().score;
    book.scoreEnemy = Match().scoreEnemy;
    book.scoreColorTeam = scoreColorTeam;
    book.scoreColorEnemy = scoreColorEnemy;
    book.guiEnemyName = guiEnemyName;
    book.fullTime = fullTime;
    book.ftText2 = ftText2;
    book.Run();
    fullTime = book.fullTime;
    ftText2 = book.ftText2;
    nat6Tap = 0;
}

// Rebuilt in place on every pass, so that drawing the screen does not touch the heap.
void GameManager::BuildFtText() {
    const CompetitionState& c = Competition();
    ftText.clear();
    const bool league = IsLeague(c);
    if (league && c.isMenu && nat6Tap >= 1) return;
    ftText.append(league ? "\n\nFULL TIME\n<color=#" : "\nFULL TIME\n<color=#");
    AppendResult(scoreColorTeam, Selection().teamName, Match().score, scoreColorEnemy,
                 Match().scoreEnemy, guiEnemyName);
    ftText.append("</color>\n");
    if (!league) return;
    const FullTime& day = bookkeeping;
    ftText.append("<size=");
    AppendNumber(ftText, scoreSize);
    ftText.append("><color=#");
    AppendResult(day.scoreColor1, MatchdayName(0), day.score61, day.scoreColor2, day.score62, MatchdayName(1));
    ftText.append("</color>");
    if (c.is6Nat) {
        ftText.append("\n<color=#");
        AppendResult(day.scoreColor3, MatchdayName(2), day.score63, day.scoreColor4, day.score64, MatchdayName(3));
        ftText.append("</color>");
    }
    ftText.append("</size>");
}

// colourA "ff>" nameA pointsA "</color> - <color=#" colourB "ff>" pointsB nameB
void GameManager::AppendResult(const std::string& colourA, const std::string& nameA, int32_t pointsA,
                               const std::string& colourB, int32_t pointsB, const std::string& nameB) {
    ftText.append(colourA).append("ff>").append(nameA).append(" ");
    AppendNumber(ftText, pointsA);
    ftText.append("</color> - <color=#").append(colourB).append("ff>");
    AppendNumber(ftText, pointsB);
    ftText.append(" ").append(nameB);
}

const std::string& GameManager::MatchdayName(int entry) const {
    static const std::string kNone;
    const std::vector<int32_t>& teams = bookkeeping.tourn6Team;
    const std::vector<std::string>& names = Selection().tournName;
    if (!ListIndex::Valid(teams, entry)) return kNone;
    const int32_t nation = teams[static_cast<size_t>(entry)];
    return ListIndex::Valid(names, nation) ? names[static_cast<size_t>(nation)] : kNone;
}

void GameManager::RouteFullTimePress() {
    ++nat6Tap;
    const CompetitionState& c = Competition();
    if (c.isTourn && c.isMenu) {
        // The path has ended: no ad break.
        AutoFade::LoadAtOnce(engine(), "menu");
    } else if (IsLeague(c) && c.isMenu) {
        // The first press makes way for the final table, the next one leaves.
        if (nat6Tap == 1) {
            ftText.clear();
            fullTime.clear();
            ftText2.clear();
        } else {
            AutoFade::LoadAtOnce(engine(), "menu");
        }
    } else {
        loadAdOnce = true;
        AutoFade::FadeTo(engine(), "loading");
    }
}

bool GameManager::IsFinalTableDue() const {
    const CompetitionState& c = Competition();
    return IsLeague(c) && c.isMenu && nat6Tap == 1;
}

void GameManager::DrawFinalTable() {
    if (tableRows_.empty()) BuildFinalTableRows();
    auto& gui = engine().gui;
    eng::GuiStyle style = gui.skin->label;
    style.fontSize = FontAdjusted(0.0325f);
    style.alignment = eng::TextAnchor::MiddleLeft;
    // The header line, then one row per nation in table order.
    const std::array<const eng::Rect*, 7> lines{&table1, &table2, &table3, &table4, &table5, &table6, &table7};
    const size_t count = std::min(tableRows_.size(), lines.size());
    // On tall screens the rows reach below the button, so a backing joins them to it.
    eng::Rect backing = ftButton;
    for (size_t i = 0; i < count; ++i) backing = Enclosing(backing, *lines[i]);
    gui.Box(backing, "");
    for (size_t i = 0; i < count; ++i) gui.Label(*lines[i], tableRows_[i], style);
}

// The menu's league table text, one line to each rectangle.
void GameManager::BuildFinalTableRows() {
    const std::string table = Competitions::LeagueTableText();
    size_t start = 0;
    while (start <= table.size()) {
        const size_t end = std::min(table.find('\n', start), table.size());
        tableRows_.push_back(table.substr(start, end - start));
        start = end + 1;
    }
}
