// The screens at the end of each half, on the match scene's camera object beside its GameManager
// and MatchHud: the half-time card and button, and the full-time button with its result, the
// matchday's other results, the league's final table and the card; their presses decide the scene
// that follows. It blows the whistle that ends each half.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "match/FullTime.h"

class GameManager;
class MatchHud;

class BreakScreens : public eng::Component {
public:
    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kSecondHalfButton = "second half";
    static constexpr const char* kFullTimeButton = "full time";

    bool blowOnce = false;     // the end-of-half whistle has sounded
    int32_t nat6Tap = 0;       // presses of the full-time button
    std::string fullTime;      // text under the full-time result
    std::string ftText2;       // second text under the full-time result
    std::string ftText;        // the result lines at the top of the full-time button
    bool loadAdOnce = false;   // the full-time button has started the ad break and is gone
    FullTime bookkeeping;      // the competition's full time, with the matchday's other results

    // The break screens of the current match scene, on its controller's object; none between matches.
    static BreakScreens* Current();

    void Start() override;
    void OnGUI() override;

    // The full-time button's caption as last drawn: the result, the message, the next fixture.
    const std::string& FullTimeCaption() const { return ftCaption_; }

private:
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

    GameManager* controller_ = nullptr;
    MatchHud* hud_ = nullptr;
    std::string ftCaption_;
    std::string breakScore_;  // the score large on the half-time and full-time cards, built at the whistle
    std::vector<std::string> tableRows_;  // the final table, built once it is first shown
};
