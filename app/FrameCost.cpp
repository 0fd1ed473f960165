/*
 * Sorts drawn frames by the kind of screen they showed and turns their costs into one JSON line.
 * ScreenOf names the screen, Add files the frame's costs, and Line works out means and percentiles
 * from what Add kept. A cost below zero means unknown and is dropped on the way in, so the
 * averages cover known figures only. Times are kept one by one for the percentiles, while fills
 * and draw calls need just a sum and a count.
 */
#include "app/FrameCost.h"

#include <algorithm>
#include <numeric>

#include "app/SummaryLine.h"
#include "engine/Engine.h"
#include "match/GameManager.h"
#include "records/Records.h"

namespace tryvaro {

namespace {
constexpr size_t kRoom = 60 * 60 * 10;  // ten minutes of frames, so that recording one allocates nothing

struct FillFigure {
    Screen screen;
    const char* key;
};
constexpr FillFigure kFillFigures[] = {{Screen::OpenPlay, "fills_open_play"},
                                       {Screen::Conversion, "fills_conversion"},
                                       {Screen::Card, "fills_card"},
                                       {Screen::Menu, "fills_menu"}};
}  // namespace

// The scene name settles the menu and the loading card first, so the match state is read only in
// the level with a GameManager present.
Screen ScreenOf(const eng::Engine& engine) {
    if (engine.SceneName() == "menu") return Screen::Menu;
    if (engine.SceneName() == "loading") return Screen::Card;
    const GameManager* match = GameManager::Current();
    if (engine.SceneName() != "level" || !match) return Screen::Other;
    const MatchState& m = Match();
    // The pause's card holds the match wherever it stood.
    if (match->isOkToEnd || engine.Held()) return Screen::Card;
    // A conversion is tested before open play, so a frame with both isConversion and isBallInHand
    // set counts as Conversion.
    if (m.isConversion || m.isEnemyConversion) return Screen::Conversion;
    if (m.isBallInHand || m.isDefending) return Screen::OpenPlay;
    return Screen::Other;
}

double FillTarget(Screen screen, bool landscape) {
    switch (screen) {
    case Screen::OpenPlay:
    case Screen::Conversion: return landscape ? 1.9 : 1.6;
    case Screen::Card:
    case Screen::Menu: return 2.5;
    case Screen::Other: break;
    }
    // kFillFigures has no row for Other, so this -1 never reaches the summary line.
    return -1;
}

FrameCost::FrameCost() {
    ownSeconds_.reserve(kRoom);
    processSeconds_.reserve(kRoom);
}

// The figures are filtered separately: fills count on whatever screen was drawn, draw calls on the
// menu alone, and both times in match frames only.
void FrameCost::Add(const eng::FrameCosts& costs, Screen screen, bool matchFrame) {
    if (costs.fills >= 0) {
        Tally& fills = fills_[static_cast<size_t>(screen)];
        fills.sum += costs.fills;
        ++fills.frames;
    }
    if (screen == Screen::Menu && costs.drawCalls >= 0) {
        menuDrawCalls_.sum += costs.drawCalls;
        ++menuDrawCalls_.frames;
    }
    if (!matchFrame) return;
    if (costs.ownCpuSeconds >= 0) ownSeconds_.push_back(costs.ownCpuSeconds);
    if (costs.processCpuSeconds >= 0) processSeconds_.push_back(costs.processCpuSeconds);
}

double FrameCost::MeanMs() const {
    if (ownSeconds_.empty()) return 0;
    return 1000 * std::accumulate(ownSeconds_.begin(), ownSeconds_.end(), 0.0) / static_cast<double>(ownSeconds_.size());
}

// nth_element reorders its input, so it works on a copy. The index is rounded down with no
// interpolation: 10 samples at a share of 0.95 give 0.95 * 9 = 8.55, so index 8, the ninth
// smallest.
double FrameCost::Percentile(const std::vector<double>& samples, double share) {
    if (samples.empty()) return 0;
    std::vector<double> sorted = samples;
    const auto at = sorted.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(sorted.size() - 1));
    std::nth_element(sorted.begin(), at, sorted.end());
    return *at;
}

double FrameCost::MeanFills(Screen screen) const {
    const Tally& fills = fills_[static_cast<size_t>(screen)];
    return fills.frames > 0 ? fills.sum / fills.frames : -1;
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
    line.Add("process_cpu_median", Percentile(processSeconds_, 0.5) * 1000);
    const bool landscape = width > height;
    for (const FillFigure& figure : kFillFigures) {
        const double fills = MeanFills(figure.screen);
        // With no known fills for this kind of screen, its target is left out along with its
        // figure.
        if (fills < 0) continue;
        line.Add(figure.key, fills);
        line.Add(std::string(figure.key) + "_target", FillTarget(figure.screen, landscape));
    }
    if (menuDrawCalls_.frames > 0) line.Add("draw_calls_menu", menuDrawCalls_.sum / menuDrawCalls_.frames);
    return line.Text();
}

}  // namespace tryvaro
