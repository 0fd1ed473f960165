#include "match/PauseOverlay.h"

#include <algorithm>

#include "engine/Engine.h"
#include "frontend/AutoFade.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "records/Records.h"

namespace {

constexpr const char* kTitle = "PAUSED";
constexpr const char* kResume = "RESUME";

// The card's width on a screen, and its height as a share of that width, with the score and
// without it; its texts' sizes are shares of the width too.
float CardWidth(float screenWidth, float screenHeight) { return std::min(screenWidth * 0.84f, screenHeight * 0.56f); }
constexpr float kScoreCardHeight = 0.8f, kPlainCardHeight = 0.52f;
constexpr float kPadding = 0.06f;
constexpr float kTitleFont = 0.11f, kScoreFont = 0.085f, kClockFont = 0.055f, kResumeFont = 0.075f;

// The pause sign: two upright bars in the middle of the button.
void DrawPauseSign(eng::Gui& gui, const eng::Rect& button) {
    const float barWidth = button.width * 0.14f, barHeight = button.height * 0.44f, gap = button.width * 0.12f;
    const eng::Vec2 centre = button.Center();
    for (const float side : {-1.f, 1.f}) {
        const float middle = centre.x + side * (gap + barWidth) * 0.5f;
        gui.DrawTexture({middle - barWidth * 0.5f, centre.y - barHeight * 0.5f, barWidth, barHeight},
                        eng::Color::White());
    }
}

}  // namespace

void PauseOverlay::Awake() {
    controller_ = gameObject().GetComponent<GameManager>();
    hud_ = gameObject().GetComponent<MatchHud>();
    fallbackSkin_ = engine().gui.DefaultSkin();
    for (eng::GuiSkin** chosen : {&skin, &hudSkin})
        if (!*chosen) *chosen = &fallbackSkin_;
    clockLine_.reserve(32);
}

// --- holding and letting go -------------------------------------------------------------------

void PauseOverlay::OnApplicationPause(bool paused) {
    // Coming back does not let go: that is RESUME's.
    if (paused && !isPaused_ && PlayGoesOn()) Pause();
}

void PauseOverlay::Pause() {
    isPaused_ = true;
    engine().SetHeld(true);
    clockLine_.clear();
    if (controller_) clockLine_.append(Match().isHalfTime ? "2ND HALF  " : "1ST HALF  ").append(controller_->niceTime);
}

void PauseOverlay::Resume() {
    isPaused_ = false;
    engine().SetHeld(false);
}

// A held game never outlives its overlay.
void PauseOverlay::OnDestroy() {
    if (isPaused_) Resume();
}

bool PauseOverlay::PlayGoesOn() const {
    if (controller_ && controller_->isOkToEnd) return false;
    return !(AutoFade::inst && AutoFade::inst->IsChangingScene());
}

bool PauseOverlay::ShowsScore() const { return hud_ && controller_ && !Match().isPractice; }

// --- drawing ----------------------------------------------------------------------------------

void PauseOverlay::OnGUI() {
    if (!isPaused_ && showsButton && PlayGoesOn()) DrawPauseButton();
    // Drawn in the very pass the button is pressed, so the frame that holds shows the card.
    if (isPaused_) DrawOverlay();
}

void PauseOverlay::LayOut() {
    layout_ = HudGeometry::For(engine().input.ScreenWidth(), engine().input.ScreenHeight());
    const float screenWidth = layout_.width, screenHeight = layout_.height;
    const float width = CardWidth(screenWidth, screenHeight);
    const float height = width * (ShowsScore() ? kScoreCardHeight : kPlainCardHeight);
    card_ = {(screenWidth - width) * 0.5f, (screenHeight - height) * 0.5f, width, height};
    const float pad = width * kPadding;
    title_ = {card_.x, card_.y + pad, width, width * 0.16f};
    score_ = {card_.x + pad, title_.y + title_.height + pad * 0.5f, width - 2 * pad, width * 0.12f};
    clock_ = {card_.x, score_.y + score_.height, width, width * 0.09f};
    // Wide and tall: the one way on.
    const float resumeHeight = std::max(eng::Gui::kMinTapSize, width * 0.19f), resumeWidth = width * 0.76f;
    resume_ = {card_.x + (width - resumeWidth) * 0.5f, card_.y + height - pad - resumeHeight, resumeWidth,
               resumeHeight};
}

void PauseOverlay::DrawPauseButton() {
    auto& gui = engine().gui;
    gui.skin = hudSkin;
    if (gui.Button(layout_.pauseButton, "", kPauseButton)) Pause();
    DrawPauseSign(gui, layout_.pauseButton);
}

void PauseOverlay::DrawOverlay() {
    auto& gui = engine().gui;
    gui.depth = kDepth;
    const eng::Rect screen{0, 0, layout_.width, layout_.height};
    gui.DrawTexture(screen, backdrop);
    gui.Blocker(screen);  // no tap reaches the HUD's buttons beneath
    gui.skin = skin;
    gui.Box(card_, "");
    eng::GuiStyle title = skin->box;
    title.background = {};
    title.fontSize = static_cast<int>(card_.width * kTitleFont);
    gui.Label(title_, kTitle, title);
    if (ShowsScore()) DrawScore(*skin);
    skin->button.fontSize = static_cast<int>(card_.width * kResumeFont);
    if (gui.Button(resume_, kResume, kResumeButton)) Resume();
}

void PauseOverlay::DrawScore(const eng::GuiSkin& card) {
    auto& gui = engine().gui;
    eng::GuiStyle score = card.label;
    score.fontSize = static_cast<int>(card_.width * kScoreFont);
    score.fitInside = score_;
    gui.Label(score_, hud_->ScoreLine(), score);
    eng::GuiStyle clock = card.label;
    clock.fontSize = static_cast<int>(card_.width * kClockFont);
    clock.richText = false;
    gui.Label(clock_, clockLine_, clock);
}
