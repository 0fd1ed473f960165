// What --perf reports of the frames drawn in the window: our own processor time per drawn match
// frame (from the start of the frame to handing it to the renderer's present) against the
// half-millisecond target, the whole process's processor time per match frame (the driver's
// rasteriser included), and the pixels filled per frame on each kind of screen against its target.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace eng {
class Engine;
}

namespace tryvaro {

// The kinds of screen whose fills have a target of their own. A card stands over the play and
// holds it: the breaks', the pause's, the loading card.
enum class Screen { OpenPlay, Conversion, Card, Menu, Other };

// What the engine shows now.
Screen ScreenOf(const eng::Engine& engine);

// Pixels filled per frame allowed on a screen of this kind and shape; none for Other.
double FillTarget(Screen screen, bool landscape);

class FrameCost {
public:
    static constexpr double kTargetMs = 0.5;  // our own, at 1080x1920

    FrameCost();
    // One drawn frame's costs; figures the backend could not tell are left out.
    void Add(const eng::FrameCosts& costs, Screen screen, bool matchFrame);
    int Frames() const { return static_cast<int>(ownSeconds_.size()); }
    double MeanMs() const;
    double PercentileMs(double share) const { return Percentile(ownSeconds_, share) * 1000; }
    // The mean fills of the frames drawn on that kind of screen; negative if none were counted.
    double MeanFills(Screen screen) const;
    // One JSON line with the figures, the screen size and the targets.
    std::string Line(int width, int height) const;

private:
    static double Percentile(const std::vector<double>& samples, double share);
    struct Tally {
        double sum = 0;
        int frames = 0;
    };
    std::vector<double> ownSeconds_, processSeconds_;  // per match frame
    std::array<Tally, 5> fills_{};                     // by Screen
    Tally menuDrawCalls_;
};

}  // namespace tryvaro
