// What --perf reports: our own processor time per drawn match frame in the window, from the start
// of the frame to handing it to the renderer's present, against the half-millisecond target.
#pragma once

#include <string>
#include <vector>

namespace tryvaro {

class FrameCost {
public:
    static constexpr double kTargetMs = 0.5;  // at 1080x1920

    FrameCost();
    // One drawn frame's cost; negative costs (nothing was shown) are left out.
    void Add(double cpuSeconds);
    int Frames() const { return static_cast<int>(samples_.size()); }
    double MeanMs() const;
    double PercentileMs(double share) const;
    // One JSON line with the figures, the screen size and the target.
    std::string Line(int width, int height) const;

private:
    std::vector<double> samples_;  // seconds
};

}  // namespace tryvaro
