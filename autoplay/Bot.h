// The autoplay player: a component on an object kept across scenes that plays the user's side as
// a decent human would, and only through touches. Each frame it looks at the match records and
// the scene, decides after a human reaction time, and presses, holds, slides and lifts fingers:
// it starts play, steers the carrier round defenders, passes, kicks clear, tackles, takes the
// conversions allowing for the wind, kicks off, presses the buttons between halves, and now and
// then pauses a half and resumes it. Given a
// menu plan it also finds its way through the menu to each match of a competition, and in the
// tutorial it plays the lessons. Sent to practice, it scores a few tries there, then goes back to
// the menu.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "autoplay/AttackPlan.h"
#include "autoplay/Fingers.h"
#include "autoplay/MenuPilot.h"
#include "autoplay/MenuPlan.h"
#include "autoplay/PitchView.h"
#include "autoplay/Reaction.h"
#include "autoplay/TutorialPilot.h"
#include "engine/Component.h"
#include "engine/Random.h"
#include "records/PhaseEntry.h"

namespace eng {
class Engine;
}

class Bot : public eng::Component {
public:
    // Puts a bot on a new object kept across scene loads; its draws come from its own source,
    // seeded from `seed`, so a run is the same to the frame for the same seed. Without a plan it
    // leaves the menu alone.
    static Bot& Attach(eng::Engine& engine, uint64_t seed);
    static Bot& Attach(eng::Engine& engine, uint64_t seed, MenuPlan plan);

    explicit Bot(uint64_t seed, std::optional<MenuPlan> plan = std::nullopt);

    void Update() override;

    // Why the bot could not find its way through the menu, once it has given up.
    std::optional<std::string> MenuFailure() const;

private:
    void PlayMatch();
    void FollowScene();
    void FollowPhase();
    bool PressShownButton();
    // Presses pause once this half's break is due; true while it is about it.
    bool TakeBreak();
    bool StaysInPractice() const;
    void Play();

    void Attack();
    const AttackPlan::Situation& ReadAttack(int carrier);
    int Steering() const;
    void Steer(int way);
    void PassTo(int mate);
    void KickClear();

    void Defend();
    bool TackleInReach() const;

    void Convert();
    bool KickerSettled();

    void KickOff();

    void LiftIfPressing();
    // The pixel at the middle of a HUD rectangle (origin top left).
    eng::Vec2 PixelOf(const eng::Rect& rect) const;
    // Somewhere on the screen that no runner's marker covers, near the top edge.
    eng::Vec2 OpenPixel() const;
    void DrawStyle();

    eng::Random random_;
    Fingers fingers_;
    std::optional<MenuPilot> menu_;
    TutorialPilot tutorial_;
    PitchView view_;
    AttackPlan::Style style_;
    AttackPlan::Situation attack_;
    float tackleReach_ = 3;

    Reaction buttonReaction_{12, 30};
    Reaction kickOffReaction_{20, 45};
    Reaction passReaction_{3, 8};
    Reaction steerReaction_{2, 6};
    Reaction clearReaction_{4, 10};
    Reaction tackleReaction_{2, 6};
    Reaction swipeReaction_{15, 40};

    // In practice: the passes made in this possession, and who last caught the ball, and where.
    int possessionPasses_ = 0;
    int catcher_ = -1;
    float catchY_ = 0;

    uint64_t sceneId_ = 0;   // the match controller's object this bot last played in
    std::optional<float> breakAt_;  // the clock (seconds left) at which this half's break is due
    PhaseEntry phaseEntry_;  // a new phase resets the reactions
    eng::Vec2 lastBall_;     // for telling when the conversion kicker stands still
};
