// The bot's buttons between spells of play are found only among the buttons the last frame drew.
#include <gtest/gtest.h>

#include "autoplay/ScreenButtons.h"
#include "match/MatchHud.h"
#include "records/Records.h"
#include "tests/autoplay/BotRun.h"

namespace {

using bottest::BotRun;

TEST(ScreenButtons, TheKickOffButtonIsFoundOnlyWhileTheScreenShowsIt) {
    BotRun run({.bot = false});
    GameManager& match = *GameManager::Current();
    int frames = 0;
    while (!match.isReadyGUI && frames++ < 600) {
        EXPECT_FALSE(ScreenButtons::Find(run.engine)) << "during the kick-off glide, frame " << frames;
        run.Frame();
    }
    ASSERT_TRUE(match.isReadyGUI) << "the kick-off glide ends";
    const auto shown = ScreenButtons::Find(run.engine);
    ASSERT_TRUE(shown);
    EXPECT_STREQ(shown->name, "tap here to start");
    // Where the button stands with its caption in it: beside the play, wherever that is.
    const eng::ScreenItem* caption = run.engine.Frame().FindText("TAP HERE\nTO START");
    ASSERT_TRUE(caption);
    EXPECT_EQ(shown->rect, caption->text.rect);

    // The match still stands ready to start, but a HUD that is not drawn offers nothing to press.
    MatchHud::Current()->SetEnabled(false);
    run.Frame();
    EXPECT_TRUE(Match().isRestart && match.isReadyGUI);
    EXPECT_FALSE(ScreenButtons::Find(run.engine));
}

}  // namespace
