/*
 * Recording a frame is one append in seconds; the conversion to milliseconds waits until a figure
 * is asked for. Without samples the mean and percentiles are 0, so Line never divides by zero.
 */
#include "app/FrameCost.h"

#include <algorithm>
#include <numeric>

#include "app/SummaryLine.h"

namespace tryvaro {

namespace {
constexpr size_t kRoom = 60 * 60 * 10;  // ten minutes of frames, so that recording one allocates nothing
}

FrameCost::FrameCost() { samples_.reserve(kRoom); }

void FrameCost::Add(double cpuSeconds) {
    if (cpuSeconds >= 0) samples_.push_back(cpuSeconds);
}

double FrameCost::MeanMs() const {
    if (samples_.empty()) return 0;
    return 1000 * std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

double FrameCost::PercentileMs(double share) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    // A share from 0 to 1 gives an index rounded down: with 10 samples 0.5 * 9 is 4.5, so the
    // fifth smallest. nth_element settles just that place, without a full sort.
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), at, sorted.end());
    return 1000 * *at;
}

std::string FrameCost::Line(int width, int height) const {
    SummaryLine line;
    line.Add("perf", "match_frame_cpu_ms");
    line.Add("size", std::to_string(width) + "x" + std::to_string(height));
    line.Add("frames_drawn", Frames());
    line.Add("mean", MeanMs());
    line.Add("median", PercentileMs(0.5));
    line.Add("p95", PercentileMs(0.95));
    line.Add("target", kTargetMs);
    return line.Text();
}

}  // namespace tryvaro
