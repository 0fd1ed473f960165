// The font the build cuts holds every character the game draws. The characters are gathered here
// on their own, from what the screen shows over whole runs of every mode played by the bot from
// the splash, and from the nation catalogue, never from the list the cut was made with: a text
// added to the game with a character the cut lacks fails here, not on a player's screen as '?'.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/RichText.h"
#include "platform/sdl/TextLayout.h"
#include "records/Records.h"
#include "teams/Teams.h"
#include "tests/autoplay/BotRun.h"
#include "tests/text/ShippedFont.h"

namespace {

// Each character seen, with one text that showed it.
using Seen = std::map<char32_t, std::string>;

void AddCharacters(std::string_view text, eng::RichText& parser, Seen& seen) {
    parser.Parse(text);
    for (std::string_view bytes = parser.Bytes(); !bytes.empty();) {
        const plat::Decoded decoded = plat::DecodeUtf8(bytes);
        seen.try_emplace(decoded.codePoint, text);
        bytes.remove_prefix(decoded.length);
    }
}

void AddDrawn(const eng::DrawList& frame, eng::RichText& parser, Seen& seen) {
    for (const eng::ScreenItem& item : frame.screen)
        if (item.kind == eng::ScreenItem::Kind::Text) AddCharacters(frame.TextOf(item.text), parser, seen);
    for (const eng::ButtonItem& button : frame.buttons) AddCharacters(frame.LabelOf(button), parser, seen);
}

// When a mode's run is over: back on the menu after its end.
struct ModeRun {
    const char* mode;
    bool (*isOver)(const eng::Engine& engine, bool& played);
};

bool CompetitionOver(const eng::Engine& engine, bool& played) {
    const auto booked = tryvaro::FullTimeBooked();
    played = played || (booked && booked->competitionOver);
    return played && engine.SceneName() == "menu";
}
bool PracticeLeft(const eng::Engine& engine, bool& played) {
    played = played || (engine.SceneName() == "level" && Match().isPractice);
    return played && engine.SceneName() == "menu";
}
bool TutorialLeft(const eng::Engine& engine, bool&) { return tryvaro::TutorialFinished(engine); }

const ModeRun kRuns[] = {
    {"quick", CompetitionOver},      {"tournament", CompetitionOver}, {"six-nations", CompetitionOver},
    {"rugby-championship", CompetitionOver}, {"lions", CompetitionOver}, {"practice", PracticeLeft},
    {"tutorial", TutorialLeft},
};
// Far more than the longest competition takes.
constexpr int kFrameCap = testsupport::FramesIn(6000);

// Plays the mode from the splash to its end, adding what every frame shows; whether it ended.
bool PlayAndGather(const ModeRun& run, Seen& seen) {
    MenuPlan plan;
    if (MenuPlan::Make(run.mode, -1, -1, plan)) return false;
    bottest::BotRun game({.seed = 11, .plan = std::move(plan), .scene = "splash"});
    eng::RichText parser;
    bool played = false;
    while (game.frames < kFrameCap) {
        game.Frame();
        AddDrawn(game.engine.Frame(), parser, seen);
        if (run.isOver(game.engine, played)) return true;
    }
    return false;
}

TEST(FontCut, HoldsEveryCharacterTheGameDraws) {
    const plat::Font* font = texttest::ShippedFont();
    ASSERT_NE(font, nullptr);
    Seen seen;
    for (const ModeRun& run : kRuns) EXPECT_TRUE(PlayAndGather(run, seen)) << run.mode << " did not reach its end";
    tryvaro::ResetRecords();
    Teams::BuildCatalogue();
    eng::RichText parser;
    const TeamSelection& teams = Selection();
    for (const auto* list : {&teams.tournName, &teams.tournStrengthStat, &teams.tournSpeedStat, &teams.tournKickerStat})
        for (const std::string& text : *list) AddCharacters(text, parser, seen);

    EXPECT_GT(seen.size(), 60u) << "letters, digits and punctuation were seen";
    for (const auto& [character, text] : seen)
        EXPECT_EQ(font->Drawn(character), character)
            << "U+" << std::hex << uint32_t(character) << " of \"" << text << "\" is not in the font";
}

}  // namespace
