// The match's in-play HUD, on the match scene's camera object beside its GameManager: the sideways
// buttons, the hints, the scorebug, the practice exit, and the centre messages ("TAP HERE TO
// START", "TRY!", the conversion's result, the kick-off prompt and the attack cue). It lays the
// HUD out for the screen before the first frame and again whenever the screen changes size, and
// draws it afresh from the match's state on every pass.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "match/HudGeometry.h"
#include "records/Records.h"

class GameManager;

class MatchHud : public eng::Component {
public:
    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kStartButton = "start";
    static constexpr const char* kPracticeExitButton = "back to menu";

    // Set by the scene; a skin left unset draws in the engine's default look.
    eng::GuiSkin* ftSkin = nullptr;      // the full-time button
    eng::GuiSkin* customSkin = nullptr;  // in-play buttons and labels
    eng::GuiSkin* buttonSkin = nullptr;  // sideways buttons and hint labels

    std::string guiEnemyName;     // this match's opponent, kept while the record moves on
    std::string scoreColorTeam;   // six hex digits
    std::string scoreColorEnemy;  // six hex digits

    // The HUD of the current match scene, on its controller's object; none between matches.
    static MatchHud* Current();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;
    void OnScreenResize() override { LayOut(); }

    const HudGeometry& Layout() const { return layout_; }
    // Makes `skin` the one the next GUI calls draw in.
    eng::GuiSkin& UseSkin(eng::GuiSkin* skin);
    // Told of every phase switch, before it happens: a conversion's start and end time the centre
    // messages, and its end whether it scored.
    void NoteConversion(bool wasConverting, MatchPhase phase);

private:
    struct Hint {
        const eng::Rect& rect;
        const char* text;
    };

    void LayOut();
    void PickScoreColours();
    void FillMissingSkins();

    void DrawHintsAndTitle(eng::GuiSkin& skin);
    void DrawConversionHints();
    bool HintsTakeTurns() const;
    void DrawHintPair(const Hint& first, const Hint& second);
    void DrawHint(const Hint& hint);
    // How opaque a hint in `rect` is drawn: faded where the ball is beneath it.
    float HintAlpha(const eng::Rect& rect) const;
    bool IsCoachingOn() const;
    void DrawPracticeExit();
    void DrawScoreAndClock();
    const std::string& ScoreLine();
    void DrawStartButton();
    bool KickOffPromptShows() const;
    void DrawKickOffPrompt();
    void DrawAttackCue();
    void DrawConversionResult();
    bool ConversionResultShows() const;
    int Popped(int fontSize) const;

    GameManager* controller_ = nullptr;
    HudGeometry layout_;
    eng::GuiSkin fallbackSkin_;  // stands in for a skin the scene did not set
    std::string scoreLine_;
    int32_t scoreLineScore_ = -1;  // the scores scoreLine_ was built for
    int32_t scoreLineEnemy_ = -1;
    std::string attackCue_;  // which way the user's side attacks, shown at its kick-offs
    enum class ConversionResult : uint8_t { None, Goal, Miss };
    ConversionResult conversionResult_ = ConversionResult::None;
    bool isUserConversion_ = false;
    int32_t pointsBeforeConversion_ = 0;
    float centreMessageAge_ = 0;  // seconds since the latest short centre message appeared
};
