// The run's count of ad breaks and how each ended (an ad shown, or none to show), for the summary.
#pragma once

#include <cstdint>

struct AdBreakTally {
    int32_t adBreaks = 0;
    int32_t adsShown = 0;
    int32_t adsMissing = 0;

    bool operator==(const AdBreakTally&) const = default;
};
