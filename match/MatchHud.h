// The match's in-play HUD, on the match scene's camera object beside its GameManager: the sideways
// buttons, the hints, the scorebug, the practice exit, and the centre messages ("TAP HERE TO
// START", "TRY!", the conversion's result, the kick-off prompt and the attack cue). It lays the
// HUD out for the screen before the first frame and again whenever the screen changes size, and
// draws it afresh from the match's state on every pass, with the hints and centre messages placed
// clear of the ball and the runners near it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "engine/Object.h"
#include "match/HudGeometry.h"
#include "match/MessagePlacement.h"
#include "records/Records.h"

namespace eng {
class Camera;
}

class GameManager;

class MatchHud : public eng::Component {
public:
    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kStartButton = "start";
    static constexpr const char* kPracticeExitButton = "back to menu";
    // No message lies over the ball or a runner this close to it (world units).
    static constexpr float kNearBallUnits = 5;

    // Set by the scene; a skin left unset draws in the engine's default look.
    eng::GuiSkin* ftSkin = nullptr;      // the face of the half-time button and the full-time card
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
    // The scorebug's score line: both sides' codes and points, each in its colour (rich text).
    const std::string& ScoreLine();

    // Where the GUI shows a point of the pitch (pixels, origin top left).
    eng::Vec2 ToGui(eng::Vec2 world) const;

private:
    // Two hints shown together, one under the other, wherever they both fit whole.
    struct HintPair {
        const char* first;
        const char* second;
        const eng::Rect& firstAnchor;  // the layout's places for them, where they would rather stand
        const eng::Rect& secondAnchor;
    };

    void LayOut();
    void PickScoreColours();
    void FindRunners();
    void FillMissingSkins();
    void GatherPlay();

    void DrawHintsAndTitle(eng::GuiSkin& skin);
    void DrawConversionHints();
    void DrawHintPair(const HintPair& pair);
    bool IsCoachingOn() const;
    void DrawPracticeExit();
    void DrawScoreAndClock();
    void DrawKickOff();
    eng::Rect PlaceKickOff(eng::Vec2 messageSize);
    void DrawStartButton(const eng::Rect& rect, int fontSize);
    bool KickOffPromptShows() const;
    void DrawKickOffPrompt(const eng::Rect& rect, int fontSize);
    void DrawAttackCue(const eng::Rect& cue, int fontSize);
    void DrawCentreMessage(const char* text, int fontSize);
    void DrawConversionResult();
    bool ConversionResultShows() const;

    GameManager* controller_ = nullptr;
    const eng::Camera* camera_ = nullptr;
    HudGeometry layout_;
    // This pass's room for messages over the play, and what they keep clear of in it.
    eng::Rect room_;
    KeepClear play_;
    std::vector<eng::Ref<eng::GameObject>> runners_;
    MessageSpot hintSpot_, centreSpot_, kickOffSpot_;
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
