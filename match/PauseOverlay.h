// The pause of a play scene: a button in the match HUD, and the overlay it opens, on the scene's
// camera object (in the match beside its GameManager and MatchHud). The button, or the app going
// into the background, holds the game (Engine::SetHeld): the clock, the runners, the ball and
// every timed sequence stand still under a card with the score and RESUME, and play goes on only
// when the player taps RESUME, never by itself. The tutorial has the overlay without the button.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "match/HudGeometry.h"

class GameManager;
class MatchHud;

class PauseOverlay : public eng::Component {
public:
    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kPauseButton = "pause";
    static constexpr const char* kResumeButton = "resume";
    // Over the HUD and its cards, under a fade.
    static constexpr int kDepth = -100;

    // Set by the scene; a skin left unset draws in the engine's default look.
    eng::GuiSkin* skin = nullptr;     // the card: its box, its texts, RESUME
    eng::GuiSkin* hudSkin = nullptr;  // the pause button, among the HUD's buttons
    eng::Color backdrop{0, 0, 0, 0.6f};  // dims the frozen play around the card
    bool showsButton = true;

    void Awake() override;
    void Start() override { LayOut(); }
    void OnScreenResize() override { LayOut(); }
    void OnGUI() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    bool IsPaused() const { return isPaused_; }

private:
    void Pause();
    void Resume();
    // Play can still run: the half is not over and the scene is not on its way out.
    bool PlayGoesOn() const;
    bool ShowsScore() const;
    void LayOut();
    void DrawPauseButton();
    void DrawOverlay();
    void DrawScore(const eng::GuiSkin& card);

    GameManager* controller_ = nullptr;  // none in the tutorial
    MatchHud* hud_ = nullptr;
    HudGeometry layout_;
    eng::GuiSkin fallbackSkin_;  // stands in for a skin the scene did not set
    eng::Rect card_, title_, score_, clock_, resume_;
    std::string clockLine_;  // the half and its clock, as they stood when play was held
    bool isPaused_ = false;
};
