// The pixels filled per frame (FillMeter) stay within their budgets, measured as the window's own
// drawing code draws a seeded match and the menu: a phone held upright, and on its side.
#include <gtest/gtest.h>

#include "app/FrameCost.h"
#include "bench/FillFigures.h"

namespace {

using tryvaro::Screen;

struct BudgetCase {
    const char* shape;
    int width, height;
    std::vector<Screen> screens;
};

void ExpectWithinBudgets(const BudgetCase& c) {
    const matchbench::FillFigures fills = matchbench::MeasureFills(c.width, c.height, 2);
    for (const Screen screen : c.screens) {
        const double mean = fills.Of(screen);
        SCOPED_TRACE(std::string(c.shape) + ", screen " + std::to_string(static_cast<int>(screen)));
        ASSERT_GE(mean, 0) << "no frame of it was drawn";
        EXPECT_LE(mean, tryvaro::FillTarget(screen, c.width > c.height));
    }
}

TEST(FillBudget, UprightPlayConversionsTheHalfTimeCardAndTheMenu) {
    ExpectWithinBudgets({"upright", 1080, 1920, {Screen::OpenPlay, Screen::Conversion, Screen::Card, Screen::Menu}});
}

// The world wholly beneath the opaque card is left out, which brings the wide stadium's half-time
// card within its budget.
TEST(FillBudget, OnItsSidePlayConversionsAndTheHalfTimeCard) {
    ExpectWithinBudgets({"on its side", 1920, 1080, {Screen::OpenPlay, Screen::Conversion, Screen::Card}});
}

// The menu's text and shapes go to the renderer in a handful of batches, not one per change of
// texture (162 before the glyph pages' solid corner).
TEST(FillBudget, TheMenuIsDrawnInAFewBatches) {
    const matchbench::FillFigures fills = matchbench::MeasureFills(540, 960, 2);
    ASSERT_GE(fills.menuDrawCalls.Mean(), 0);
    EXPECT_LE(fills.menuDrawCalls.Mean(), 4);
}

}  // namespace
