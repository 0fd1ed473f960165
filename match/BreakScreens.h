// The screens at the end of each half, on the match scene's camera object beside its GameManager
// and MatchHud: the half-time card and button, and the full-time card, which is the full-time
// button: the score once, large, in both teams' colours, the match's figures, the matchday's
// other results, the competition's message and next fixture, a celebration for a title or the
// stages reached for a knock-out, the league's final table, and "TAP TO CONTINUE". Their presses
// decide the scene that follows. It blows the whistle that ends each half.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Gui.h"
#include "match/BreakCardLook.h"
#include "match/FullTime.h"
#include "match/FullTimeCard.h"
#include "match/MatchStats.h"

class GameManager;
class MatchHud;

class BreakScreens : public eng::Component {
public:
    // The names its buttons are listed under in the frame's list of drawn buttons.
    static constexpr const char* kSecondHalfButton = "second half";
    static constexpr const char* kFullTimeButton = "full time";
    static constexpr const char* kFinalTable = "FINAL TABLE";

    bool blowOnce = false;     // the end-of-half whistle has sounded
    int32_t nat6Tap = 0;       // presses of the full-time button
    std::string fullTime;      // the competition's message on the full-time card
    std::string ftText2;       // the next fixture under it
    bool loadAdOnce = false;   // the full-time button has started the ad break and is gone
    FullTime bookkeeping;      // the competition's full time, with the matchday's other results
    BreakCardLook cardLook;    // set by the scene

    // The break screens of the current match scene, on its controller's object; none between matches.
    static BreakScreens* Current();

    void Start() override;
    void OnGUI() override;

    // The other results of a league matchday as the card shows them, one a line.
    const std::string& MatchdayText() const { return matchdayText_; }

private:
    void DrawHalfTime();
    void NoteBreakScore();
    TeamChip OurChip() const;
    TeamChip TheirChip() const;
    void DrawFullTime();
    void BlowFinalWhistle();
    void RunFullTimeBookkeeping();
    void BuildMatchdayText();
    void AppendResult(const std::string& colourA, const std::string& nameA, int32_t pointsA,
                      const std::string& colourB, int32_t pointsB, const std::string& nameB);
    const std::string& MatchdayName(int entry) const;
    void RefreshFigures();
    FullTimeCard::Content CardContent() const;
    void Celebrate(const eng::Rect& card);
    void RouteFullTimePress();
    bool IsFinalTableDue() const;

    GameManager* controller_ = nullptr;
    MatchHud* hud_ = nullptr;
    std::string breakScore_;    // the score large on the half-time and full-time cards, built at the whistle
    std::string matchdayText_;  // built at the whistle
    std::array<FullTimeCard::Figure, 4> figures_;
    MatchStats::Counts figuresOf_;  // the counts figures_ were last built from
    bool figuresBuilt_ = false;
    double whistleAt_ = 0;    // game seconds of the final whistle
    bool celebrated_ = false;  // the confetti has flown
    std::string tableText_;  // the final table, built once it is first shown
    eng::GuiSkin wayOnSkin_;  // the half-time button, in the cards' gold
};
