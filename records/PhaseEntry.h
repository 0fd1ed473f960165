// Tells its owner, once, that the match has entered a new phase since it last asked: the entry
// event that a component's one-time work on entering a phase hangs on.
#pragma once

#include <cstdint>
#include <optional>

#include "records/MatchState.h"

class PhaseEntry {
public:
    // True on the first call after a change of phase, and on the first call after Forget.
    bool Entered(const MatchState& match) {
        if (seen_ == match.phaseSerial) return false;
        seen_ = match.phaseSerial;
        return true;
    }
    // The next call counts as an entry, whatever the phase: for a new match scene.
    void Forget() { seen_.reset(); }

private:
    std::optional<uint32_t> seen_;
};
