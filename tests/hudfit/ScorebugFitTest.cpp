// The match scorebug at its widest: the two nations of the catalogue whose codes take the most
// room, 99 points each, in either half, at phone, tablet and landscape shapes. The real match
// scene draws it, and its score line, clock and half lie inside the backing, measured with the
// shipped font as the window lays them out; and the half and the clock stand apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/TextLayout.h"
#include "records/Records.h"
#include "tests/hudfit/TextFit.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/LevelParts.h"
#include "tests/text/ShippedFont.h"
#include "teams/Teams.h"

namespace {

using namespace textfit;

constexpr int kTwoDigits = 99;
// The least room between the half and the clock, as a share of the half's height: about a space.
constexpr float kWordGap = 0.25f;

// The catalogue numbers of the two nations whose codes lay out widest, widest first.
std::vector<int> WidestTwo(plat::Font& font) {
    plat::TextLayout layout(font);
    plat::TextStyle style;
    style.pixelSize = 40;
    const std::vector<std::string>& names = Selection().tournName;
    std::vector<int> numbers(names.size());
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = static_cast<int>(i);
    std::stable_sort(numbers.begin(), numbers.end(), [&](int a, int b) {
        return layout.Measure(names[static_cast<size_t>(a)], style).x > layout.Measure(names[static_cast<size_t>(b)], style).x;
    });
    numbers.resize(2);
    return numbers;
}

class ScorebugFit : public ::testing::TestWithParam<Shape> {};

TEST_P(ScorebugFit, WithTheWidestCodesAndTwoDigitScoresItsLinesStayInsideTheBackingAndApart) {
    const Shape shape = GetParam();
    plat::Font* font = texttest::ShippedFont();
    ASSERT_NE(font, nullptr);
    for (const bool secondHalf : {false, true}) {
        SCOPED_TRACE(secondHalf ? "second half" : "first half");
        leveltest::ResetRecords(7);
        Teams::BuildCatalogue();
        const std::vector<int> widest = WidestTwo(*font);
        Teams::SelectTeam(widest[0]);
        Teams::SelectOpponent(widest[1]);
        MatchState& m = Match();
        m.isHalfTime = secondHalf;
        testsupport::HeadlessRun run(shape.width, shape.height);
        tryvaro::RegisterScenes(run.engine);
        tryvaro::StartRun(run.engine, {});
        run.engine.LoadSceneNow("level");
        m.score = kTwoDigits;
        m.scoreEnemy = kTwoDigits;
        run.Frames(2);

        const GameManager* match = GameManager::Current();
        const MatchHud* hud = MatchHud::Current();
        ASSERT_NE(match, nullptr);
        ASSERT_NE(hud, nullptr);
        const eng::Rect& backing = hud->Layout().topRightLabel;
        const std::string& team = Selection().teamName;
        const std::string half = secondHalf ? "(2nd)" : "(1st)";
        int found = 0;
        std::optional<eng::Rect> clock, halfLabel;
        TextFit fit(*font);
        for (const InkBox& text : fit.Measure(run.engine.Frame())) {
            const bool scoreLine = text.text.find(team) != std::string::npos &&
                                   text.text.find(hud->guiEnemyName) != std::string::npos &&
                                   text.text.find(std::to_string(kTwoDigits)) != std::string::npos;
            if (!scoreLine && text.text != match->niceTime && text.text != half) continue;
            ++found;
            if (text.text == match->niceTime) clock = text.box;
            if (text.text == half) halfLabel = text.box;
            EXPECT_TRUE(Inside(text.box, backing))
                << Describe(text) << " leaves the backing at (" << backing.x << ", " << backing.y << ", " << backing.width
                << " x " << backing.height << ")";
        }
        EXPECT_EQ(found, 3) << "the score line, the clock and the half";
        // The half and the clock read as two words, with room between them.
        ASSERT_TRUE(clock && halfLabel);
        const float gap = secondHalf ? halfLabel->x - (clock->x + clock->width) : clock->x - (halfLabel->x + halfLabel->width);
        EXPECT_GE(gap, halfLabel->height * kWordGap) << half << " and " << match->niceTime << " touch";
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScorebugFit, ::testing::ValuesIn(kEveryShape), ShapeName<::testing::TestParamInfo<Shape>>);

}  // namespace
