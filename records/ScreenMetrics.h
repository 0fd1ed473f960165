// The screen's shape, measured once at launch: the menu sizes its camera by it.
#pragma once

struct ScreenMetrics {
    float aspect = 0;  // width / height, in pixels

    bool operator==(const ScreenMetrics&) const = default;
};
