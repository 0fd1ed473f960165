// A quick match after a competition has been played to its end: back at the menu the player picks
// QUICK MATCH, keeps the sides shown or picks others, and the match that starts is a plain quick
// match, with nothing left of the competition that came before it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "match/BreakScreens.h"
#include "match/GameManager.h"
#include "platform/headless/HeadlessPlatform.h"
#include "records/Records.h"
#include "scenes/Scenes.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"

namespace {

// A competition started through the menu, then the records as its last full time leaves them.
struct Finished {
    const char* competition;
    std::function<void(MenuHarness&)> playToTheEnd;
};

const Finished kFinished[] = {
    {"tournament",
     [](MenuHarness& m) {
         menu_screens::ReachWorldCupGrid(m);
         m.TapAndSettle("TeamClick3(10)");
         CompetitionState& c = Competition();
         c.matchNumber = 7;  // the final
         c.tournPath.clear();
         c.isMenu = true;
         c.isMenu2 = false;
     }},
    {"lions tour",
     [](MenuHarness& m) {
         menu_screens::ReachLionsTour(m);
         Selection().lionsWins = 2;
         Selection().lionsLosses = 1;
         CompetitionState& c = Competition();
         c.isLions = false;
         c.isMenu = true;
         c.isMenu2 = false;
     }},
};

// Loads the match the last tap started and plays it to its full time, shortened to its second
// half: that half's clock run out in open play, the last tackle made. None when no match loads.
GameManager* PlayTheMatchStarted(MenuHarness& m) {
    Match().isHalfTime = true;
    const auto reached = [&](auto done) {
        for (int frame = 0; frame < testsupport::FramesIn(5) && !done(); ++frame) m.Frame();
        return done();
    };
    if (!reached([&] { return m.engine.SceneName() == "level" && GameManager::Current(); })) return nullptr;
    GameManager& match = *GameManager::Current();
    m.Frame();
    match.GameState(MatchPhase::BallInHand);
    match.timer = 0.5f;
    Match().isLastTackle = true;
    EXPECT_TRUE(reached([] { return tryvaro::FullTimeBooked().has_value(); }));
    return &match;
}

// The shirt labels of the quick-match screen ("<color=#…ff>NZL\nStrength 3…</color>") name the sides.
bool Names(const eng::Ref<eng::UiText>& shirt, const std::string& nation) {
    return shirt->text.find("ff>" + nation + "\n") != std::string::npos;
}

TEST(QuickMatchAfterACompetition, IsAPlainQuickMatchOfTheSidesShownOrPicked) {
    struct Case {
        const Finished& finished;
        std::vector<const char*> picks;  // taps on the quick-match screen before READY
    };
    const std::vector<const char*> fijiAgainstTonga = {"TeamClick", "TeamClick3(3)", "EnemyClick", "TeamClick3(12)"};
    for (const Case& c : {Case{kFinished[0], {}}, Case{kFinished[0], fijiAgainstTonga}, Case{kFinished[1], {}},
                          Case{kFinished[1], fijiAgainstTonga}}) {
        SCOPED_TRACE(std::string(c.finished.competition) + (c.picks.empty() ? ", the sides shown" : ", sides picked"));
        eng::HeadlessPlatform platform(540, 960);
        MenuHarness m(platform);
        c.finished.playToTheEnd(m);

        m.Open();  // back from the last full time
        m.Settle();
        ASSERT_TRUE(m.TapAndSettle("QUICK MATCH"));
        for (const char* pick : c.picks) ASSERT_TRUE(m.TapAndSettle(pick));
        const std::string team = Selection().teamName, opponent = Selection().enemyName;
        EXPECT_TRUE(Names(m.menu().picks.friendlyShirt1, team) && Names(m.menu().picks.friendlyShirt2, opponent))
            << team << " v " << opponent << " is not what the screen shows";
        if (!c.picks.empty()) {
            EXPECT_EQ(team + " v " + opponent, "FJI v TGA");
        }
        EXPECT_NE(team, opponent);
        EXPECT_NE(team, "B&I") << "the touring side plays only its tour";
        ASSERT_TRUE(m.TapAndSettle("ReadyClick(7)"));
        ASSERT_TRUE(m.Tap("PlayClick"));
        ASSERT_NE(PlayTheMatchStarted(m), nullptr) << "no match loaded";
        const BreakScreens& match = *BreakScreens::Current();

        const CompetitionState& record = Competition();
        EXPECT_FALSE(record.isTourn || record.is6Nat || record.isRC || record.isLions);
        EXPECT_EQ(Selection().teamName, team);
        EXPECT_EQ(Selection().enemyName, opponent);
        EXPECT_STREQ(match.bookkeeping.competition, "quick");
        EXPECT_TRUE(match.fullTime.ends_with("\nWe'll be right back after\nthe short ad break!")) << match.fullTime;
        EXPECT_TRUE(match.ftText2.empty()) << "no next fixture: " << match.ftText2;
        EXPECT_TRUE(record.isMenu) << "the next menu opens at its start";
    }
}

}  // namespace
