// Wherever the menu and the ad break write a team in its colour (the fixture cards, the Lions
// tour, the league tables, the score of the break), every nation's colour reads on the ground it
// is written on: it stands on a chip of its colour, whose letters stand out from it, and the chip
// (its colour or its rim) stands out from what lies beneath it in the frame.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Ink.h"
#include "engine/RichText.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"
#include "tests/menu/MenuTest.h"

namespace {

using eng::Ink;

bool Covers(const eng::ShapeCmd& shape, eng::Vec2 point) {
    if (shape.thickness > 0 || shape.kind == eng::ShapeKind::Polygon || shape.kind == eng::ShapeKind::Line)
        return false;
    const eng::Vec2 half = shape.kind == eng::ShapeKind::Circle ? eng::Vec2{shape.size.x, shape.size.x} * 0.5f
                                                                 : shape.size * 0.5f;
    return std::abs(point.x - shape.center.x) <= half.x && std::abs(point.y - shape.center.y) <= half.y;
}

// The colour the eye sees behind the middle of screen item `index`: every filled shape drawn
// before it there, laid over the world's ground in drawing order.
eng::Color GroundUnder(const eng::DrawList& list, size_t index) {
    const eng::Vec2 middle = list.screen[index].text.rect.Center();
    eng::Color ground = list.clearColor.WithAlpha(1);
    for (size_t i = 0; i < index; ++i) {
        const eng::ScreenItem& item = list.screen[i];
        if (item.kind == eng::ScreenItem::Kind::Shape && Covers(item.shape, middle))
            ground = Ink::Over(item.shape.color, ground);
    }
    return ground;
}

std::string Describe(eng::Color c) {
    std::ostringstream out;
    out << "(" << c.r * 255 << ", " << c.g * 255 << ", " << c.b * 255 << ")";
    return out.str();
}

bool OnScreen(const eng::DrawList& list, const eng::TextCmd& text) {
    const eng::Vec2 middle = text.rect.Center();
    return middle.x >= 0 && middle.y >= 0 && middle.x <= list.screenSize.x && middle.y <= list.screenSize.y;
}

// Checks every tinted text on the screen; returns how many tints it looked at. A tint drawn
// without a chip must read on its ground by itself.
int CheckTints(const eng::DrawList& list, const std::string& where) {
    eng::RichText rich;
    int tints = 0;
    for (size_t i = 0; i < list.screen.size(); ++i) {
        const eng::ScreenItem& item = list.screen[i];
        if (item.kind != eng::ScreenItem::Kind::Text || !OnScreen(list, item.text)) continue;
        rich.Parse(list.TextOf(item.text));
        const eng::Color ground = GroundUnder(list, i);
        for (const eng::RichText::Run& run : rich.Runs()) {
            if (!run.color || run.kind != eng::RichText::RunKind::Text) continue;
            ++tints;
            const eng::Color tint = *run.color;
            const std::string what = where + ": \"" + std::string(rich.TextOf(run)) + "\" in " + Describe(tint);
            if (!item.text.chipTints) {
                EXPECT_GE(Ink::Contrast(tint, ground), Ink::kReadable) << what << " on " << Describe(ground);
                continue;
            }
            // The letters and the chip's rim are in the ink that contrasts with the chip.
            const eng::Color ink = Ink::Contrasting(tint);
            EXPECT_GE(Ink::Contrast(tint, ink), Ink::kReadable) << what << ": its letters on its chip";
            EXPECT_GE(std::max(Ink::Contrast(tint, ground), Ink::Contrast(ink, ground)), Ink::kReadable)
                << what << " on " << Describe(ground);
        }
    }
    return tints;
}

class TeamText : public MenuTest {
protected:
    // Opens the menu's next visit at the screen the records name, with `team` against `opponent`.
    void Visit(int team, int opponent) {
        Teams::BuildCatalogue();
        Teams::SelectTeam(team);
        Teams::SelectOpponent(opponent);
        m.Open();
        m.Settle();
    }
    std::string Pairing() const {
        return Selection().teamName + " v " + Selection().enemyName;
    }
    CompetitionState& c = Competition();
};

// Every nation on both sides of the fixture card: the left side runs through the catalogue, the
// right side through it backwards.
TEST_F(TeamText, EveryNationReadsOnTheNextMatchCard) {
    for (int team = 0; team < Teams::kCatalogueSize; ++team) {
        c.isTourn = true;
        c.isMenu2 = true;
        Visit(team, Teams::kCatalogueSize - 1 - team);
        ASSERT_TRUE(InView(Nav::kCompetitionMatch));
        EXPECT_GE(CheckTints(m.engine.Frame(), "next match " + Pairing()), 2);
        c.isTourn = false;
    }
}

TEST_F(TeamText, EveryHostReadsOnTheLionsTourCard) {
    for (int host = 0; host < Teams::kCatalogueSize; ++host) {
        c.isLions = true;
        Visit(20, host);
        ASSERT_TRUE(InView(Nav::kLionsTour));
        EXPECT_GE(CheckTints(m.engine.Frame(), "Lions tour " + Pairing()), 1);
        c.isLions = false;
    }
}

TEST_F(TeamText, BothLeagueTablesRead) {
    struct League {
        bool CompetitionState::*mode;
        std::vector<int> nations;
    };
    const League leagues[] = {
        {&CompetitionState::is6Nat, {Competitions::kSixNations.begin(), Competitions::kSixNations.end()}},
        {&CompetitionState::isRC, {Competitions::kRugbyChampionship.begin(), Competitions::kRugbyChampionship.end()}},
    };
    for (const League& league : leagues) {
        c.*league.mode = true;
        c.isMenu2 = false;  // the visit before leaves it set, and it would open the next fixture
        c.isMenu3 = true;
        c.tourn6All = league.nations;
        Visit(league.nations[0], league.nations[1]);
        ASSERT_TRUE(Shown(Nav::kLeagueTable));
        EXPECT_GE(CheckTints(m.engine.Frame(), "league table"), static_cast<int>(league.nations.size()));
        c.*league.mode = false;
    }
}

TEST_F(TeamText, EveryNationReadsInTheScoreOfTheBreak) {
    Teams::BuildCatalogue();
    for (int team = 0; team < Teams::kCatalogueSize; ++team) {
        Teams::SelectTeam(team);
        Teams::SelectOpponent(Teams::kCatalogueSize - 1 - team);
        m.engine.LoadSceneNow("loading");
        m.Frame();
        EXPECT_EQ(CheckTints(m.engine.Frame(), "ad break " + Pairing()), 2);
    }
}

}  // namespace
