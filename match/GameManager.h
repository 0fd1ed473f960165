// The match controller: the spine of a match scene. It sits on the camera object, switches the
// match phase, runs the half clock and the camera, draws the HUD, and at the end of each half
// the half-time or full-time screen, which decides the scene that follows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Gui.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "match/FullTime.h"
#include "records/HalfTimeScore.h"
#include "records/MatchOpponent.h"
#include "records/MatchController.h"
#include "records/Records.h"

class GameManager : public MatchController {
public:

    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kStartButton = "start";
    static constexpr const char* kSecondHalfButton = "second half";
    static constexpr const char* kFullTimeButton = "full time";
    static constexpr const char* kPracticeExitButton = "back to menu";

    static constexpr float kHalfSeconds = 80;
    static constexpr float kCamMoveSeconds = 2;

    // Set by the scene.
    eng::AudioSource* musicOb = nullptr;
    eng::GuiSkin* ftSkin = nullptr;      // the full-time button
    eng::GuiSkin* customSkin = nullptr;  // in-play buttons and labels
    eng::GuiSkin* buttonSkin = nullptr;  // sideways buttons and hint labels

    // The half clock and its end; reset when the controller is created.
    float timer = kHalfSeconds;  // seconds left in the half
    int32_t minutes = 1;
    int32_t seconds = 20;
    std::string niceTime = "1:20";
    bool isOkToEnd = false;  // the half is over; sticky for the scene
    bool isGameEnd = false;  // this is the second half
    bool isReadyGUI = false;  // the camera reached the opponent's kick-off view
    bool isAnimating = false;  // CamMove is running
    bool blowOnce = false;     // the end-of-half whistle has sounded
    int32_t nat6Tap = 0;        // presses of the full-time button
    eng::Vec3 tempCamPos;       // camera follow target
    float camDir = 1;           // the side of the ball the camera leads to
    eng::GameObject* _thisTrans = nullptr;  // own object: the camera's placement

    // Screen geometry and HUD rectangles, fixed before the first frame.
    float ScW = 0;
    float ScH = 0;
    float GUIadjustX = 1;  // shrinks widths on screens wider than 3:2
    float GUIadjustY = 1;  // shrinks heights on screens narrower than 3:2
    float buttonWidth = 0;
    float buttonHeight = 0;
    int32_t scoreSize = 0;  // font of the other matches' results at full time
    eng::Rect ftButton, centreButton, topLeftButton, topRightButton, topRightButton1, topRightButton2;
    eng::Rect botLeftButton, botRightButton, topRightLabel, pracButton;
    eng::Rect passLabel, stepLabel, kickLabel, newKickLabel, newPassLabel, newStepLabel;
    eng::Rect table1, table2, table3, table4, table5, table6, table7;

    std::string guiEnemyName;     // this match's opponent, kept while the record moves on
    std::string scoreColorTeam;   // six hex digits
    std::string scoreColorEnemy;  // six hex digits
    std::string fullTime;         // text under the full-time result
    std::string ftText2;          // second text under the full-time result
    std::string ftText;           // the result lines at the top of the full-time button
    bool loadAdOnce = false;      // the full-time button has started the ad break and is gone
    FullTime bookkeeping;         // the competition's full time, with the matchday's other results

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnGUI() override;  // the HUD, laid out afresh from the current state on every pass

    // Switches phase: 0-7 set that phase's flag alone; 10 (Stop) clears seven of them and leaves
    // isEnemyKickRePos as it was. Any other number is logged as an error and changes nothing.
    void GameState(int counter);
    void GameState(MatchPhase phase) override;
    // The controller of the current match scene; none between matches.
    static GameManager* Current() { return static_cast<GameManager*>(Match().instance.get()); }

    // Glides the camera to a kick-off view in 2 s, then unlocks that kick-off's controls.
    eng::Routine CamMove(eng::Vec3 newCamPos);

    // The half this scene plays is over: the first (half-time screen) or the second (full time).
    bool IsFirstHalfOver() const { return isOkToEnd && !isGameEnd; }
    bool IsSecondHalfOver() const { return isOkToEnd && isGameEnd; }

    // Leaves a practice match for the menu.
    void GoToMenu();

    // The full-time button's caption as last drawn: the result, the message, the next fixture.
    const std::string& FullTimeCaption() const { return ftCaption_; }

private:
    void RunClock(float deltaTime);
    void UpdateNiceTime();
    void EndHalfIfDue();
    void FollowCamera();

    void MeasureScreen();
    void ZoomCamera();
    void ScaleHud();
    void LayOutHud();
    void PickScoreColours();
    void SilenceMusicIfSoundOff();
    void FillMissingSkins();

    void DrawInPlayHud();
    void DrawHintsAndTitle(eng::GuiSkin& skin);
    void DrawConversionHints();
    struct Hint {
        const eng::Rect& rect;
        const char* text;
    };
    void DrawHintPair(const Hint& first, const Hint& second);
    void DrawHint(const Hint& hint);
    // How opaque a hint in `rect` is drawn: faded where the ball is beneath it.
    float HintAlpha(const eng::Rect& rect) const;
    void DrawPracticeExit();
    void DrawScoreAndClock();
    const std::string& ScoreLine();
    void DrawStartButton();
    void DrawAttackCue();
    void DrawConversionResult();
    bool ConversionResultShows() const;
    void NoteConversion(bool wasConverting, MatchPhase phase);
    int Popped(int fontSize) const;
    void StartPlay();
    bool IsCoachingOn() const;
    eng::GuiSkin& UseSkin(eng::GuiSkin* skin);
    int Font(float fractionOfWidth) const;
    int FontAdjusted(float fractionOfWidth) const;

    bool HintsTakeTurns() const;
    void DrawEndOfHalf();
    void DrawHalfTime();
    // Both teams' colours as chips carrying their codes, the score large between, under `title`.
    void DrawBreakCard(const eng::Rect& card, std::string_view title);
    float BreakCardHeight() const;
    void NoteBreakScore();
    void DrawTeamChip(const eng::Rect& rect, eng::Color32 colour, const std::string& code);
    void DrawFullTime();
    void BlowFinalWhistle();
    void RunFullTimeBookkeeping();
    void BuildFtText();
    void AppendResult(const std::string& colourA, const std::string& nameA, int32_t pointsA,
                      const std::string& colourB, int32_t pointsB, const std::string& nameB);
    const std::string& MatchdayName(int entry) const;
    void RouteFullTimePress();
    bool IsFinalTableDue() const;
    void DrawFinalTable();
    void BuildFinalTableRows();

    eng::GuiSkin fallbackSkin_;  // stands in for a skin the scene did not set
    std::string scoreLine_;
    int32_t scoreLineScore_ = -1;  // the scores scoreLine_ was built for
    int32_t scoreLineEnemy_ = -1;
    std::string ftCaption_;
    std::string breakScore_;  // the score large on the half-time and full-time cards, built at the whistle
    std::string attackCue_;  // which way the user's side attacks, shown at its kick-offs
    enum class ConversionResult : uint8_t { None, Goal, Miss };
    ConversionResult conversionResult_ = ConversionResult::None;
    bool isUserConversion_ = false;
    int32_t pointsBeforeConversion_ = 0;
    float centreMessageAge_ = 0;  // seconds since the latest short centre message appeared
    std::vector<std::string> tableRows_;  // the final table, built once it is first shown
};
