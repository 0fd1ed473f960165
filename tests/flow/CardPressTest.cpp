// The cards between spells of play take only a tap that went down on them once they were on
// screen: a tap meant for the play that lands as the half ends, the match ends or the ad opens
// does not press the card that comes up under it, and a finger held from before does not either.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>

#include "ads/HouseAdCard.h"

#include "records/Records.h"
#include "tests/flow/FlowFixture.h"

namespace {

using flowtest::FlowTest;
using eng::PointerAction;

class CardPressTest;

// A card as a test brings it up: SetUp leaves the scene a step short of it, Bring takes that
// step, and the next frame draws the card.
struct Card {
    const char* name;
    const char* control;  // the name its button is listed under
    void (*setUp)(CardPressTest&);
    void (*bring)(CardPressTest&);
    eng::Rect (*button)(CardPressTest&);
    bool (*pressed)(CardPressTest&);
};

// When the finger goes down and lifts, in frames from the card's first frame (0).
struct Timing {
    const char* name;
    int down, up;
    bool presses;
};

class CardPressTest : public FlowTest, public testing::WithParamInterface<std::tuple<Card, Timing>> {
public:
    // For the cards' table.
    using FlowTest::Ads;
    using FlowTest::Fader;
    using FlowTest::Layout;
    using FlowTest::Screens;

    CardPressTest() {
        WithMenu();
        StartRun();
        Frame();
    }

    // A half in open play, a frame from its end: the clock has run out and the last tackle is made.
    void PlayOn() {
        Load("level");
        Controller()->GameState(MatchPhase::BallInHand);
    }
    void EndNextFrame() {
        Controller()->timer = 0.5f;
        Match().isLastTackle = true;
    }
    // A house ad loaded and waiting to be shown.
    void LoadAd() {
        ad = Ads().CreateInterstitial("unit");
        ad->LoadAd({});
        Seconds(1.1);
    }

    std::shared_ptr<eng::InterstitialAd> ad;
};

void PrintTo(const Card& card, std::ostream* out) { *out << card.name; }
void PrintTo(const Timing& timing, std::ostream* out) { *out << timing.name; }

const Card kCards[] = {
    {"half time", BreakScreens::kSecondHalfButton, [](CardPressTest& t) { t.PlayOn(); },
     [](CardPressTest& t) { t.EndNextFrame(); },
     [](CardPressTest& t) { return t.Layout().centreButton; },
     [](CardPressTest& t) { return t.Fader().IsChangingScene(); }},
    {"full time", BreakScreens::kFullTimeButton,
     [](CardPressTest& t) {
         Match().isHalfTime = true;
         t.PlayOn();
     },
     [](CardPressTest& t) { t.EndNextFrame(); }, [](CardPressTest& t) { return t.Layout().ftButton; },
     [](CardPressTest& t) { return t.Screens().loadAdOnce; }},
    {"the ad's close button", HouseAdCard::kCloseButton, [](CardPressTest& t) { t.LoadAd(); },
     [](CardPressTest& t) { t.ad->Show(); },
     [](CardPressTest& t) { return t.Ads().CloseButtonRect(); },
     [](CardPressTest& t) { return !t.Ads().IsShowingAd(); }},
};

const Timing kTimings[] = {
    {"down as the card appears, up a moment later", 0, 20, false},
    {"down and up in the frame the card appears", 0, 0, false},
    {"held from before the card, lifted on it", -10, 20, false},
    {"a tap on the card once it shows", 1, 6, true},
};

TEST_P(CardPressTest, ATouchBegunBeforeTheCardShowsDoesNotPressIt) {
    const auto& [card, timing] = GetParam();
    card.setUp(*this);
    const eng::Vec2 at = engine.input.TouchAtCentreOf(card.button(*this));
    const int before = std::max(0, -timing.down);
    const int cardFrame = platform.FrameIndex() + before;
    platform.Script(cardFrame + timing.down, {0, PointerAction::Down, at});
    platform.Script(cardFrame + timing.up, {0, PointerAction::Up, at});
    Frames(before);
    card.bring(*this);
    Frame();
    ASSERT_NE(engine.Buttons().FindButton(card.control), nullptr) << "the card shows";
    ASSERT_FALSE(card.pressed(*this));
    Frames(timing.up + 3);
    EXPECT_EQ(card.pressed(*this), timing.presses);
}

std::string CaseName(const testing::TestParamInfo<std::tuple<Card, Timing>>& info) {
    std::string name = std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cards, CardPressTest, testing::Combine(testing::ValuesIn(kCards), testing::ValuesIn(kTimings)),
                         CaseName);

}  // namespace
