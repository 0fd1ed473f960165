// The match's statistics record: tries, conversions, passes, tackles, turnovers, kicks, phase
// changes and points per half. It watches the match and ball records once a frame and never
// changes them; a first half starting opens a fresh account. The app reports it in its summary.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/Component.h"
#include "records/MatchState.h"

namespace eng {
class Engine;
}

class MatchStats : public eng::Component {
public:
    struct Counts {
        int32_t tries = 0, triesEnemy = 0;
        int32_t conversionsAttempted = 0, conversionsMade = 0;
        int32_t conversionsAttemptedEnemy = 0, conversionsMadeEnemy = 0;
        int32_t passes = 0, passesEnemy = 0;
        int32_t tackles = 0, tacklesEnemy = 0;  // tackle contacts made by each side
        int32_t turnoversWon = 0, turnoversLost = 0;
        int32_t kicks = 0, kicksEnemy = 0;      // kick-offs and clearances
        int32_t phaseChanges = 0;
        std::array<int32_t, 2> points{}, pointsEnemy{};  // by half
        bool secondHalfSeen = false;

        bool operator==(const Counts&) const = default;
    };

    enum class Side { None, User, Opponent };

    // What the counts are taken from, as the records stand at the end of one frame.
    struct Moment {
        uint64_t scene = 0;  // the match controller's object; 0 with no match scene
        bool secondHalf = false;
        MatchPhase phase = MatchPhase::Stop;
        int32_t score = 0, scoreEnemy = 0;
        int32_t tackleCount = 0;
        bool isTackle = false;
        bool passInFlight = false;
        Side carrier = Side::None;  // whose runner holds the ball
    };

    static Counts counts;

    // The component on an object kept across scene loads, made once per run.
    static MatchStats& Ensure(eng::Engine& engine);
    static void ResetRecord();

    static Moment Now();
    // Adds to `into` what happened between two frames' moments.
    static void Count(const Moment& before, const Moment& now, Counts& into);

    // Counted in the GUI pass, the last step of a frame, so that the moment taken is the frame's
    // outcome after every physics step, per-frame step, routine and tween.
    void OnGUI() override;

private:
    static void CountPhaseChange(const Moment& before, const Moment& now, Counts& into);
    static void CountPoints(const Moment& before, const Moment& now, Counts& into);

    std::optional<Moment> last_;
};
