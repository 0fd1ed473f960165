// Every pairing of the 21 nations, the user's side first, as the match scene draws it at half
// time: the two sides' runner shirts, their chips in the scorebug and their chips on the half-time
// card stand apart, to normal eyes and to red-green colour-blind ones alike.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/RichText.h"
#include "match/GameManager.h"
#include "match/MatchHud.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "teams/KitColours.h"
#include "teams/Teams.h"
#include "tests/support/DrawnItems.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/LevelParts.h"

namespace {

// The colours one side is drawn in.
struct SideColours {
    std::vector<eng::Color> shirts;  // each runner's shoulders
    std::optional<eng::Color> scorebugChip;
    std::optional<eng::Color> cardChip;
};

bool Near(eng::Vec2 a, eng::Vec2 b) { return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f; }

// A runner's shirt is the widest filled ellipse centred on it: its shoulders.
std::vector<eng::Color> RunnerShirts(const eng::Engine& engine, const char* tag) {
    std::vector<eng::Color> shirts;
    for (const eng::GameObject* runner : engine.FindObjectsWithTag(tag)) {
        const eng::Vec2 at = runner->Position().xy();
        const eng::ShapeCmd* widest = nullptr;
        for (const eng::WorldItem& item : engine.Frame().world) {
            const eng::ShapeCmd& shape = item.shape;
            if (shape.kind != eng::ShapeKind::Ellipse || shape.thickness > 0 || !Near(shape.center, at)) continue;
            if (!widest || shape.size.x > widest->size.x) widest = &shape;
        }
        if (widest) shirts.push_back(widest->color);
    }
    return shirts;
}

// The colours of the score line's chips, in order: the user's side, then the opponent.
std::vector<eng::Color> ScorebugChips(const eng::DrawList& list) {
    std::vector<eng::Color> chips;
    const eng::ScreenItem* line = list.FindText("</color> - <color=#");
    if (!line || !line->text.chipTints) return chips;
    eng::RichText rich;
    rich.Parse(list.TextOf(line->text));
    for (const eng::RichText::Run& run : rich.Runs())
        if (run.kind == eng::RichText::RunKind::Text && run.color) chips.push_back(*run.color);
    return chips;
}

std::optional<eng::Color> CardChip(const eng::DrawList& list, const std::string& code) {
    const eng::TextCmd* label = testsupport::TextExactly(list, code);
    return label ? testsupport::FillOf(list, label->rect) : std::nullopt;
}

void ExpectApart(eng::Color a, eng::Color b, const std::string& what) {
    for (const KitColours::Vision vision : KitColours::kVisions) {
        const float apart =
            KitColours::Difference(KitColours::SeenWith(a, vision), KitColours::SeenWith(b, vision));
        EXPECT_GE(apart, KitColours::kTellApart) << what << " to eyes " << static_cast<int>(vision);
    }
}

// One engine for all the opponents of one user's side; each pairing loads the match scene anew.
class KitPairs : public testing::TestWithParam<int> {
protected:
    KitPairs() {
        leveltest::ResetRecords(5);
        Teams::BuildCatalogue();
        tryvaro::RegisterScenes(run.engine);
        tryvaro::StartRun(run.engine, {});
    }
    ~KitPairs() override { tryvaro::ResetRecords(); }

    // The first half against `opponent`, run out at once, so that the half-time card is up
    // beside the scorebug; the colours of both sides as drawn.
    std::pair<SideColours, SideColours> DrawnAtHalfTime(int opponent) {
        Teams::SelectTeam(GetParam());
        Teams::SelectOpponent(opponent);
        run.engine.LoadSceneNow("level");
        run.Frame(0);
        GameManager& match = *GameManager::Current();
        match.timer = 0.5f;
        Match().isLastTackle = true;
        run.Frames(2);
        const eng::DrawList& list = run.engine.Frame();
        const MatchHud& hud = *MatchHud::Current();
        const std::vector<eng::Color> chips = ScorebugChips(list);
        const auto chip = [&](size_t side) { return chips.size() == 2 ? std::optional(chips[side]) : std::nullopt; };
        return {{RunnerShirts(run.engine, "teamPlayer"), chip(0), CardChip(list, Selection().teamName)},
                {RunnerShirts(run.engine, "teamEnemy"), chip(1), CardChip(list, hud.guiEnemyName)}};
    }

    testsupport::HeadlessRun run;
};

TEST_P(KitPairs, AgainstEveryOpponentTheTwoSidesAreDrawnInColoursThatStandApart) {
    const std::vector<std::string>& names = Selection().tournName;
    for (int opponent = 0; opponent < Teams::kCatalogueSize; ++opponent) {
        if (opponent == GetParam()) continue;
        SCOPED_TRACE(names[static_cast<size_t>(GetParam())] + " v " + names[static_cast<size_t>(opponent)]);
        const auto [user, computer] = DrawnAtHalfTime(opponent);
        ASSERT_EQ(user.shirts.size(), 5u);
        ASSERT_EQ(computer.shirts.size(), 5u);
        ASSERT_TRUE(user.scorebugChip && computer.scorebugChip);
        ASSERT_TRUE(user.cardChip && computer.cardChip);
        // One kit a side: every runner in the same shirt.
        for (const SideColours* side : {&user, &computer})
            for (const eng::Color& shirt : side->shirts) EXPECT_EQ(shirt, side->shirts.front());
        ExpectApart(user.shirts.front(), computer.shirts.front(), "shirts");
        ExpectApart(*user.scorebugChip, *computer.scorebugChip, "scorebug chips");
        ExpectApart(*user.cardChip, *computer.cardChip, "half-time card chips");
    }
}

std::string NationName(const testing::TestParamInfo<int>& info) { return "nation" + std::to_string(info.param); }

INSTANTIATE_TEST_SUITE_P(EveryUserSide, KitPairs, testing::Range(0, Teams::kCatalogueSize), NationName);

}  // namespace
