// The ad break between the halves and after a match: the interstitial shown and closed, failed or
// missing ads, where the break leads, the request extras, and the whole road of a match.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "app/GameSummary.h"
#include "records/Records.h"
#include "tests/flow/FlowFixture.h"

namespace {

using flowtest::FlowTest;

// Steps shared by the tests, to be called in order: StartAndLoadAds makes the fader and the ads
// that IntoTheHalfTimeBreak and CloseTheAd rely on. A test that wants the ad still loading calls
// StartRun itself.
class AdBreakTest : public FlowTest {
protected:
    // The run starts and its first ad has had time to load.
    void StartAndLoadAds(bool adsFail = false) {
        StartRun(adsFail);
        Frame();
        Seconds(1.1);
    }
    // From the end of the first half through the fade into the ad break.
    void IntoTheHalfTimeBreak() {
        Load("level");
        EndHalf();
        TapButton(BreakScreens::kSecondHalfButton);
        UntilSceneChange(3);
        // ASSERT macros need a void function, and a failure here leaves only this helper; the
        // calling test goes on with its next line.
        ASSERT_EQ(engine.SceneName(), "loading");
    }
    void CloseTheAd() { TapOn(Ads().CloseButtonRect()); }
};

TEST_F(AdBreakTest, TheHalfTimeAdIsShownAndClosingItStartsTheSecondHalfAtOnce) {
    StartAndLoadAds();
    EXPECT_TRUE(eng::Log::Contains("Ad loaded: house ad tryvaro-interstitial-halftime"));
    IntoTheHalfTimeBreak();
    // The break holds for three seconds before it shows the ad: nothing yet at 2.9 s, and the ad
    // is up at 3.1 s.
    Seconds(2.9);
    EXPECT_FALSE(Ads().IsShowingAd());
    Seconds(0.2);
    ASSERT_TRUE(Ads().IsShowingAd());
    EXPECT_TRUE(Shows("Thank you!"));
    EXPECT_TRUE(Shows("PLAY FREE"));

    CloseTheAd();
    // Under 0.05 s means a couple of frames at most, which leaves no time for a fade. The break
    // after a match differs: it fades for two seconds.
    EXPECT_LT(UntilSceneChange(0.5), 0.05);
    EXPECT_FALSE(Fader().Fading);
    EXPECT_EQ(engine.SceneName(), "level");
    EXPECT_TRUE(Match().isHalfTime);
    Frame();
    EXPECT_TRUE(Controller()->isGameEnd);
    // The tally reads breaks, ads shown, ads missing; a failed load gives {1, 0, 1} instead.
    EXPECT_EQ(guiScript::adBreakTally, (AdBreakTally{1, 1, 0}));
}

TEST_F(AdBreakTest, AFailedLoadIsLoggedAndTheBreakGoesOnWithoutAnAd) {
    StartAndLoadAds(true);
    EXPECT_TRUE(eng::Log::Contains("Ad failed: No fill"));
    EXPECT_FALSE(eng::Log::Contains("Ad loaded"));
    IntoTheHalfTimeBreak();
    // Without an ad the break still lasts its three seconds. The limit of 4 lies outside the
    // tolerance, so a scene that never changes returns about 4 and fails here.
    EXPECT_NEAR(UntilSceneChange(4), 3, 0.05);
    EXPECT_EQ(eng::Log::Count("No ad found"), 1);
    EXPECT_TRUE(Shows("Ad failed to load"));
    EXPECT_EQ(engine.SceneName(), "level");
    EXPECT_TRUE(Match().isHalfTime);
    EXPECT_EQ(guiScript::adBreakTally, (AdBreakTally{1, 0, 1}));
    // A missing ad is an expected outcome, so it must not be logged as an error.
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(AdBreakTest, AnAdStillLoadingWhenTheBreakAsksCountsAsNoAd) {
    StartRun();
    // Set before the first frame and far longer than the test runs, so the load is still pending
    // when the break asks for its ad.
    Ads().loadSeconds = 1000;
    Frame();
    IntoTheHalfTimeBreak();
    EXPECT_NEAR(UntilSceneChange(4), 3, 0.05);
    EXPECT_TRUE(eng::Log::Contains("No ad found"));
    EXPECT_EQ(engine.SceneName(), "level");
}

TEST_F(AdBreakTest, TheBreakAfterTheMatchFadesToTheMenu) {
    WithMenu();
    // A set isHalfTime stands for the second half, so the loading scene opened directly below is
    // the break after the match and leads to the menu.
    Match().isHalfTime = true;
    StartAndLoadAds();
    Load("loading");
    EXPECT_TRUE(Shows("FULL TIME"));
    Seconds(3.1);
    ASSERT_TRUE(Ads().IsShowingAd());
    CloseTheAd();
    Frame();
    EXPECT_TRUE(Fader().Fading);
    EXPECT_NEAR(UntilSceneChange(3), 2, 0.05);
    EXPECT_EQ(engine.SceneName(), "menu");
}

TEST_F(AdBreakTest, TheBreakAfterALeagueMatchNamesTheSideJustPlayed) {
    WithMenu();
    StartAndLoadAds();
    Competition().isRC = true;
    int enemyNum = 0;
    Teams::SelectTeam(0);  // AUS
    Competitions::SetUpRugbyChampionship(0, enemyNum);
    // Copied now because the full-time screen replaces enemyName with the next opponent.
    const std::string played = Selection().enemyName;
    FullTimeWith(45, 14);
    Frame();  // the full-time screen books the result and names the next opponent
    // If both opponents had the same name, the last two checks could not tell the side just played
    // from the next one.
    ASSERT_NE(Selection().enemyName, played);
    TapOn(Layout().ftButton);
    UntilSceneChange(3);
    ASSERT_EQ(engine.SceneName(), "loading");
    Frame();
    EXPECT_TRUE(Shows("14 " + played));
    EXPECT_FALSE(Shows("14 " + Selection().enemyName));
}

TEST_F(AdBreakTest, TheInterstitialsTakeTurnsOverAMatch) {
    WithMenu();
    StartAndLoadAds();
    IntoTheHalfTimeBreak();
    Seconds(3.1);
    CloseTheAd();
    UntilSceneChange(0.5);
    Seconds(1.1);  // the after-match ad loads during the second half
    Match().isHalfTime = true;
    Load("loading");
    Seconds(3.1);
    CloseTheAd();
    Frame();
    const guiScript& ads = AdComponent();
    std::vector<LocalAdsService::Request> requests = Ads().Requests();
    // Banner requests land in the same list; they are dropped so that the indices below count
    // interstitials alone.
    std::erase_if(requests, [&](const LocalAdsService::Request& r) { return r.adUnitId == ads.bannerUnitId; });
    ASSERT_EQ(requests.size(), 3u);
    // One request at the start and one more after each closed ad, alternating between the two
    // units: two breaks make three requests.
    EXPECT_EQ(requests[0].adUnitId, ads.adUnitId_HT);
    EXPECT_EQ(requests[1].adUnitId, ads.adUnitId);
    EXPECT_EQ(requests[2].adUnitId, ads.adUnitId_HT);
    EXPECT_EQ(eng::Log::Count("Attempting to load Ad"), 3);
    EXPECT_EQ(Ads().AppId(), ads.appId);
}

TEST_F(AdBreakTest, RefusedTargetingAsksForNonPersonalisedAds) {
    struct Case {
        int gdpr;
        bool nonPersonalised;
    };
    // 1 and 2 are the values RestrictAds stores for allowed and restricted targeting; only 2 adds
    // the "npa" extra.
    for (const Case& c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.gdpr);
        // The answer is stored before StartRun so that the new ads objects find it when they make
        // their first requests.
        engine.settings.SetInt("gdpr", c.gdpr);
        StartRun();
        Frame();
        AdComponent().LoadPageAd(true);
        for (const LocalAdsService::Request& r : Ads().Requests()) {
            EXPECT_EQ(r.request.extras.size(), c.nonPersonalised ? 1u : 0u);
            if (c.nonPersonalised) {
                EXPECT_EQ(r.request.extras.at("npa"), "1");
            }
            ASSERT_EQ(r.request.testDevices.size(), 2u);
            for (const std::string& device : r.request.testDevices) {
                EXPECT_EQ(device.size(), 32u);
                // The cast matters because isxdigit is undefined for a negative char.
                for (char digit : device) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(digit))) << device;
            }
        }
        // Each case makes its own run objects. The old service has to go first, or Ads() could
        // find it with the requests of the case before.
        engine.Destroy(Ads().gameObject());
        Frame();
    }
}

TEST_F(AdBreakTest, AskingForTheAdAgainWhileItShowsDoesNotRepeatTheBreak) {
    StartAndLoadAds();
    IntoTheHalfTimeBreak();
    Seconds(3.1);
    ASSERT_TRUE(Ads().IsShowingAd());
    Fader().gmShowAd();
    Fader().gmShowAd();
    // Ten frames give a repeated break the time to show itself as a scene change or a second count
    // in the tally.
    Frames(10);
    EXPECT_EQ(engine.SceneName(), "loading");
    EXPECT_EQ(guiScript::adBreakTally.adBreaks, 1);
    CloseTheAd();
    UntilSceneChange(0.5);
    EXPECT_EQ(engine.SceneName(), "level");
}

TEST_F(AdBreakTest, AWholeMatchGoesFromKickOffThroughBothBreaksToTheMenu) {
    WithMenu();
    StartAndLoadAds();
    Match().score = 7;
    IntoTheHalfTimeBreak();
    Seconds(3.1);
    CloseTheAd();
    UntilSceneChange(0.5);
    ASSERT_EQ(engine.SceneName(), "level");
    Frame();
    // Scores run on over the whole match. These totals differ from those at the break, so the
    // summary's 7 and 0 for the first half can only come from values kept at half time.
    Match().score = 12;
    Match().scoreEnemy = 5;
    EndHalf();
    TapOn(Layout().ftButton);
    EXPECT_TRUE(tryvaro::ReachedEvent("fulltime"));
    UntilSceneChange(3);
    ASSERT_EQ(engine.SceneName(), "loading");
    Seconds(3.1);
    CloseTheAd();
    // The limit has to cover the two-second fade to the menu; after the half-time ad 0.5 s was
    // enough.
    UntilSceneChange(3);
    EXPECT_EQ(engine.SceneName(), "menu");

    tryvaro::SummaryLine line;
    tryvaro::AddGameSummary(line);
    const std::string summary = line.Text();
    for (const char* field : {"\"score_first_half\":7", "\"score_enemy_first_half\":0", "\"ad_breaks\":2",
                              "\"ads_shown\":2", "\"ads_missing\":0"})
        EXPECT_NE(summary.find(field), std::string::npos) << field << " in " << summary;
}

TEST_F(AdBreakTest, TheSummaryNamesTheCompetitionAndItsTextsAtFullTime) {
    StartRun();
    Frame();
    Competition().isTourn = true;
    Competition().tournPath = {3, 4, 9};
    // Plays out the end of the second half, so the full-time texts are set before the summary
    // reads them.
    FullTimeWith(10, 0);
    tryvaro::SummaryLine line;
    tryvaro::AddGameSummary(line);
    const std::string summary = line.Text();
    // The message is matched in its escaped form, a backslash and an n for each line break. The
    // fixture is matched only up to its colour tag, which leaves the colour and the teams open.
    for (const char* field : {"\"competition\":\"tournament\"", "\"match_number\":1",
                              "\"message\":\"\\nComing up after the break\\n\"", "\"next_fixture\":\"<color=#"})
        EXPECT_NE(summary.find(field), std::string::npos) << field << " in " << summary;
}

}  // namespace
