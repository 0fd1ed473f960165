// The score at the end of the first half of the latest match, kept for the run summary.
#pragma once

#include <cstdint>

struct HalfTimeScore {
    bool isRecorded = false;
    int32_t score = 0;
    int32_t scoreEnemy = 0;

    bool operator==(const HalfTimeScore&) const = default;
};
