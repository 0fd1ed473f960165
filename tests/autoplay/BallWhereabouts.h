// Checks, at the end of a frame, that the ball is where the match phase says it must be: in the
// hands of the runner the ball record names, in flight, or lying on a kick-off spot.
#pragma once

#include <string>

#include "ball/Ball.h"
#include "engine/Engine.h"
#include "input/PlayInput.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "records/Records.h"

namespace bottest {

class BallWhereabouts {
public:
    // An empty string when all is well, else what is wrong. `phaseIsNew`: the phase began in
    // this frame, so a kick asked for in it may not have left yet.
    static std::string Fault(const eng::Engine& engine, bool phaseIsNew) {
        const Ball* ball = engine.FindObjectOfType<Ball>();
        if (!ball) return "no ball";
        const eng::GameObject& object = ball->gameObject();
        const BallState& record = BallRecord();
        const bool flying = engine.tweens.IsMoving(object);
        const eng::GameObject* holder = object.Parent();
        const bool held = holder && (holder->tag == "teamPlayer" || holder->tag == "teamEnemy");
        switch (Match().Phase()) {
            case MatchPhase::BallInHand:
                return Possession(record, holder, flying, "teamPlayer");
            case MatchPhase::Defending:
                return Possession(record, holder, flying, "teamEnemy");
            case MatchPhase::Conversion:
            case MatchPhase::EnemyConversion:
                if (flying || (held && holder == record.kickPlayer.get())) return "";
                return "a conversion ball neither with its kicker nor in flight";
            case MatchPhase::KickRePos:
            case MatchPhase::EnemyKickRePos:
                if (record.ballPlayer) return "a kick in flight with a carrier";
                return flying || phaseIsNew ? "" : "a kick that is not flying";
            case MatchPhase::Restart:
            case MatchPhase::KickReStart:
                return !held && !flying ? "" : "a kick-off ball that is held or moving";
            case MatchPhase::Stop:
                return "";
        }
        return "unknown phase";
    }

private:
    static std::string Possession(const BallState& record, const eng::GameObject* holder, bool flying,
                                  const char* side) {
        const eng::GameObject* carrier = record.ballPlayer.get();
        if (!carrier) return "a possession without a carrier";
        if (carrier->tag != side) return "the carrier plays for the other side";
        // A pass asked for leaves from the old carrier's hands; one in the air is flying.
        if (record.isPassCompleted) return flying ? "" : "a pass in the air that is not flying";
        if (Inputs().isPass) return holder ? "" : "a pass asked for from nobody's hands";
        if (flying) return "the ball flies with no pass under way";
        return holder == carrier ? "" : "the ball is not in the carrier's hands";
    }
};

}  // namespace bottest
