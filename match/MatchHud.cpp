#include "match/MatchHud.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "frontend/AutoFade.h"
#include "input/SteeringButtons.h"
#include "match/GameManager.h"
#include "teams/MatchKits.h"

namespace {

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
constexpr const char* kPassHint = "TAP ANOTHER PLAYER TO PASS";
constexpr const char* kSidewaysHint = "HOLD EITHER RED BUTTON TO MOVE SIDEWAYS";
constexpr const char* kTackleHint = "TAP ANYWHERE TO ATTEMPT A TACKLE";
constexpr const char* kTackleWhenHint = "WHEN PLAYER CIRCLE IS RED";
constexpr const char* kConversionHint = "SWIPE BETWEEN THE TWO UPRIGHT POSTS TO KICK";
constexpr const char* kWindHint = "WATCH CORNER FLAGS TO ADJUST FOR THE WIND DIRECTION & STRENGTH";
constexpr const char* kStartPrompt = "TAP HERE\nTO START";
constexpr const char* kKickOffPrompt = "\n\n\n\nTAP OPPONENT TO RESTART";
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

}  // namespace

MatchHud* MatchHud::Current() { return GameManager::CurrentPart<MatchHud>(); }

// --- set-up before the first frame ------------------------------------------------------------

void MatchHud::Awake() {
    controller_ = gameObject().GetComponent<GameManager>();
    if (!controller_) {
        // Everything it draws is the controller's state: without one it has nothing to show.
        eng::Log::Error("MatchHud: no GameManager beside it");
        SetEnabled(false);
        return;
    }
    controller_->hud = this;
}

void MatchHud::Start() {
    LayOut();
    guiEnemyName = Selection().enemyName;
    attackCue_ = Selection().teamName + kAttackSuffix;
    PickScoreColours();
    FillMissingSkins();
}

void MatchHud::LayOut() { layout_ = HudGeometry::For(engine().input.ScreenWidth(), engine().input.ScreenHeight()); }

void MatchHud::PickScoreColours() {
    scoreColorTeam = MatchKits::TeamCode();
    scoreColorEnemy = MatchKits::EnemyCode();
}

void MatchHud::FillMissingSkins() {
    fallbackSkin_ = engine().gui.DefaultSkin();
    for (eng::GuiSkin** skin : {&ftSkin, &customSkin, &buttonSkin})
        if (!*skin) *skin = &fallbackSkin_;
}

eng::GuiSkin& MatchHud::UseSkin(eng::GuiSkin* skin) {
    engine().gui.skin = skin;
    return *skin;
}

// --- drawing ----------------------------------------------------------------------------------

void MatchHud::Update() { centreMessageAge_ += engine().time.DeltaTime(); }

void MatchHud::OnGUI() {
    const MatchState& m = Match();
    auto& gui = engine().gui;
    eng::GuiSkin& buttons = UseSkin(buttonSkin);
    buttons.box.fontSize = layout_.FontAdjusted(0.04f);
    if (m.isBallInHand) DrawSteeringButtons(gui, layout_.botLeftButton, layout_.botRightButton);
    DrawHintsAndTitle(buttons);
    if (m.isPractice)
        DrawPracticeExit();
    else if (!controller_->IsSecondHalfOver())
        DrawScoreAndClock();
    if (m.isRestart && controller_->isReadyGUI) DrawStartButton();
    DrawAttackCue();
    if (KickOffPromptShows()) DrawKickOffPrompt();
    if (m.isKickedGUI && (m.isConversion || m.isEnemyConversion)) {
        gui.skin->box.fontSize = Popped(layout_.FontAdjusted(0.04f));
        gui.Box(layout_.centreButton, "TRY!");
    }
    DrawConversionResult();
}

bool MatchHud::KickOffPromptShows() const {
    const MatchState& m = Match();
    return m.isKickReStart && m.isReadyGUIEnemy && BallRecord().isballReady && controller_->timer > 0;
}

void MatchHud::DrawKickOffPrompt() {
    auto& gui = engine().gui;
    eng::GuiStyle prompt = gui.skin->label;
    prompt.fontSize = layout_.Font(0.045f);
    prompt.plate = buttonSkin->label.plate;  // a centre message, like the hints
    gui.Label(layout_.centreButton, kKickOffPrompt, prompt);
}

// At each kick-off, under the prompt: chevrons pointing up the screen, where the user's side
// always attacks, lit one after another, over the team's name.
void MatchHud::DrawAttackCue() {
    const MatchState& m = Match();
    const bool kickOffShows = (m.isRestart && controller_->isReadyGUI) || KickOffPromptShows();
    if (!kickOffShows || m.isPractice) return;
    auto& gui = engine().gui;
    const eng::Rect& centre = layout_.centreButton;
    const eng::Rect cue{centre.x, centre.y + centre.height + layout_.buttonHeight * 0.08f, centre.width,
                        layout_.buttonHeight * 0.62f};
    const float chevron = cue.height * 0.34f;
    const float phase = static_cast<float>(std::fmod(engine().time.time * 1.4, 1.0));
    for (int i = 0; i < kCueChevrons; ++i) {
        // The lowest lights first, so the light runs up the screen.
        const float lit = std::fmod(phase - static_cast<float>(i) / kCueChevrons + 1, 1.f);
        const float rise = chevron * 0.62f * static_cast<float>(i);
        const eng::Vec2 at{cue.x + cue.width * 0.5f, cue.y + cue.height * 0.5f - rise};
        gui.Polygon(eng::ArrowHead(at + eng::Vec2{0, chevron * 0.06f}, chevron * 1.1f, {0, -1}), kCueShade);
        gui.Polygon(eng::ArrowHead(at, chevron, {0, -1}), kCueGold.WithAlpha(0.4f + 0.6f * (1 - lit)));
    }
    gui.skin->box.fontSize = layout_.FontAdjusted(0.03f);
    const float chip = cue.width * 0.62f;
    gui.Box({cue.x + (cue.width - chip) * 0.5f, cue.y + cue.height * 0.7f, chip, cue.height * 0.3f}, attackCue_);
}

void MatchHud::NoteConversion(bool wasConverting, MatchPhase phase) {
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

bool MatchHud::ConversionResultShows() const {
    const MatchState& m = Match();
    if (conversionResult_ == ConversionResult::None || controller_->isOkToEnd) return false;
    // The kick-off prompts take the centre once they are due.
    const bool beforePrompt = (m.isRestart && !controller_->isReadyGUI) || (m.isKickReStart && !m.isReadyGUIEnemy);
    return beforePrompt && centreMessageAge_ < kResultSeconds;
}

void MatchHud::DrawConversionResult() {
    if (!ConversionResultShows()) return;
    auto& gui = engine().gui;
    gui.skin->box.fontSize = Popped(layout_.FontAdjusted(0.05f));
    gui.Box(layout_.centreButton, conversionResult_ == ConversionResult::Goal ? kGoalMessage : kMissMessage);
}

int MatchHud::Popped(int fontSize) const {
    return static_cast<int>(static_cast<float>(fontSize) * PopScale(centreMessageAge_));
}

bool MatchHud::IsCoachingOn() const {
    const CompetitionState& c = Competition();
    const bool isQuickOrLions = !c.isTourn && !c.is6Nat && !c.isRC;
    return !Match().isHalfTime && (isQuickOrLions || c.matchNumber == 0);
}

void MatchHud::DrawHintsAndTitle(eng::GuiSkin& skin) {
    const MatchState& m = Match();
    const HudGeometry& at = layout_;
    skin.label.fontSize = at.Font(0.025f);
    if (m.isPractice) {
        if (m.isBallInHand) {
            DrawHintPair({at.newPassLabel, kPassHint}, {at.newStepLabel, kSidewaysHint});
        } else if (m.isConversion && !m.isKickedGUI) {
            DrawConversionHints();
        }
    } else if (IsCoachingOn()) {
        if (m.isBallInHand) {
            DrawHintPair({at.kickLabel, kPassHint}, {at.newKickLabel, kSidewaysHint});
        } else if (m.isDefending) {
            DrawHintPair({at.newKickLabel, kTackleHint}, {at.kickLabel, kTackleWhenHint});
        } else if (m.isConversion && !m.isKickedGUI) {
            DrawConversionHints();  // once "TRY!" has made way: one message at a time
        }
    } else if (Competition().isTourn && controller_->timer > 1) {
        if (const char* title = StageTitle(Competition().matchNumber)) {
            skin.label.fontSize = at.Font(0.035f);
            engine().gui.Label(at.kickLabel, title);
        }
    }
}

void MatchHud::DrawConversionHints() {
    DrawHintPair({layout_.passLabel, kConversionHint}, {layout_.stepLabel, kWindHint});
}

// A pair's rows stand a twentieth of the height apart, and a hint wraps to two or three lines of
// a font that follows the width. Where two hints would run into each other (on screens wider than
// 3:2, and on a tablet's 3:4) they take turns, one message at a time; a phone shows both.
bool MatchHud::HintsTakeTurns() const {
    constexpr float kPairLines = 2.5f, kLineHeight = 1.2f;
    const float rowGap = layout_.stepLabel.y - layout_.passLabel.y;
    return layout_.adjustX > 1 || kPairLines * kLineHeight * static_cast<float>(layout_.Font(0.025f)) > rowGap;
}

void MatchHud::DrawHintPair(const Hint& first, const Hint& second) {
    const bool takeTurns = HintsTakeTurns();
    const bool firstsTurn = static_cast<long>(engine().time.time / kHintTurnSeconds) % 2 == 0;
    if (!takeTurns || firstsTurn) DrawHint(first);
    if (!takeTurns || !firstsTurn) DrawHint(second);
}

void MatchHud::DrawHint(const Hint& hint) {
    auto& gui = engine().gui;
    const eng::Color full = gui.color;
    gui.color = full.WithAlpha(full.a * HintAlpha(hint.rect));
    gui.Label(hint.rect, hint.text);
    gui.color = full;
}

float MatchHud::HintAlpha(const eng::Rect& rect) const {
    const auto* camera = gameObject().GetComponent<eng::Camera>();
    if (!camera) return 1;
    const eng::Vec2 screen = camera->WorldToScreen(BallRecord().ballPos);
    const eng::Vec2 ball{screen.x, layout_.height - screen.y};  // GUI pixels, origin top left
    const float outsideX = std::max({rect.x - ball.x, ball.x - (rect.x + rect.width), 0.f});
    const float outsideY = std::max({rect.y - ball.y, ball.y - (rect.y + rect.height), 0.f});
    const float away = std::hypot(outsideX, outsideY) / (camera->PixelsPerUnit() * kHintFadeUnits);
    return eng::Lerp(kHintOverBallAlpha, 1.f, std::min(away, 1.f));
}

void MatchHud::DrawPracticeExit() {
    eng::GuiSkin& skin = UseSkin(customSkin);
    skin.button.fontSize = layout_.FontAdjusted(0.0275f);
    if (engine().gui.Button(layout_.pracButton, "BACK TO MENU", kPracticeExitButton)) {
        Competition().isMenu = true;
        AutoFade::FadeTo(engine(), "menu");
    }
}

void MatchHud::DrawScoreAndClock() {
    auto& gui = engine().gui;
    const HudGeometry& at = layout_;
    const eng::Rect& backing = at.topRightLabel;
    gui.Box(backing, "");  // the backing box, in the button skin
    eng::GuiSkin& skin = UseSkin(customSkin);
    skin.button.fontSize = at.FontAdjusted(0.04f);
    skin.box.fontSize = at.FontAdjusted(0.04f);
    skin.label.fontSize = at.Font(0.04f);
    // A two-row scorebug inside its backing: the score on the upper row, half and clock on the
    // lower, each moved from its rectangle's middle to its row's.
    const float scoreRow = backing.y + backing.height * kScoreRow;
    const float clockRow = backing.y + backing.height * kClockRow;
    // Two-digit scores and long codes would spill past the backing on wide screens: there a line
    // is drawn at the largest smaller size that keeps it inside.
    const float margin = backing.height * kScorebugMargin;
    skin.label.fitInside = {backing.x + margin, backing.y + margin, backing.width - 2 * margin,
                            backing.height - 2 * margin};
    skin.label.contentOffset = {0, scoreRow - at.topLeftButton.Center().y};
    gui.Label(at.topLeftButton, ScoreLine());
    skin.label.contentOffset = {0, clockRow - at.topRightButton.Center().y};
    gui.Label(at.topRightButton, controller_->niceTime);
    skin.label.fontSize = at.Font(0.03f);
    // The half stands a little apart from the clock, on its own side of it: left of it in the first
    // half, right of it in the second, where the two would otherwise touch.
    const float apart = static_cast<float>(skin.label.fontSize) * kHalfApart;
    skin.label.contentOffset.x = Match().isHalfTime ? apart : -apart;
    if (Match().isHalfTime)
        gui.Label(at.topRightButton2, "(2nd)");
    else
        gui.Label(at.topRightButton1, "(1st)");
    skin.label.contentOffset = {};
    skin.label.fitInside = {};
}

const std::string& MatchHud::ScoreLine() {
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

void MatchHud::DrawStartButton() {
    auto& gui = engine().gui;
    gui.skin->button.fontSize = layout_.FontAdjusted(0.04f);
    if (gui.Button(layout_.centreButton, kStartPrompt, kStartButton)) controller_->StartPlay();
}
