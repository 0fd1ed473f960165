// How the bot plays with the ball: which way to steer the carrier through the defenders, when to
// pass and to whom, and when to kick clear from deep in its own half; in practice, with no one to
// beat, when to pass to practise it. Pure rules on a snapshot, so that they can be tested on set
// positions.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "records/PitchGeometry.h"

class AttackPlan {
public:
    struct Situation {
        std::vector<eng::Vec2> mates;      // the user's runners
        std::vector<eng::Vec2> opponents;  // the opponent's runners
        int carrier = -1;                  // index in mates
        eng::Vec2 ball;
        float leftTouchline = tryvaro::pitch::kRunnerMinX, rightTouchline = tryvaro::pitch::kRunnerMaxX;
        float tryLineY = tryvaro::pitch::kTryLineY;
        bool held = false;              // the carrier is in a tackle
        bool passOpen = true;           // a pass may be asked for now
        bool clearanceOpen = false;     // a two-finger kick would be taken now
        int tackleCount = 0;            // contacts on the carrier's team in this possession
        float safeContacts = 0;         // contacts that can never lose the ball
        // With no opponents on the pitch (practice): the passes still to practise in this
        // possession, and how far up the pitch the ball has gone since the carrier caught it.
        int drillPasses = 0;
        float runSinceCatch = 0;
    };
    // The player's habits, drawn afresh now and then so that no two attacks look the same.
    struct Style {
        float passReach = 3;   // pass once the nearest defender is this close
        float clearReach = 2.5f;  // kick clear when pinned with a defender this close
    };
    struct Move {
        enum class Kind { Run, Pass, Clear };
        Kind kind = Kind::Run;
        int steer = 0;  // -1 left, 0 straight, +1 right
        int mate = -1;  // the receiver of a pass
    };

    static constexpr float kMaxPassAcross = 7.5f;  // inside the game's limit of 8, with a margin
    static constexpr float kPinnedY = -5;          // deep in the own half
    static constexpr float kRunInY = 2.5f;         // this near the try line the carrier runs for it
    static constexpr float kDrillRun = 4;          // a practice pass once the carrier has run this far

    // `steering` is the way the carrier is being steered now: it is kept unless another way is
    // clearly better, as a player does not flick between the buttons.
    static Move Choose(const Situation& s, const Style& style, int steering);

    // How much room a runner at `at` has: the distance to the nearest opponent not yet beaten.
    static float Room(const Situation& s, eng::Vec2 at);
    // The best receiver of a pass, or -1 when no team mate is open.
    static int BestReceiver(const Situation& s);
    // The nearest team mate a pass may go to, or -1 when none may take one.
    static int NearestReceiver(const Situation& s);
    static int BestSteer(const Situation& s, int steering);

private:
    static bool CanReceive(const Situation& s, size_t mate);
};
