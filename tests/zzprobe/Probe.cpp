// scratch: not part of the game
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include "tests/autoplay/BotRun.h"
#include "platform/sdl/Font.h"
#include "platform/sdl/OffscreenDrawing.h"
#include "records/Records.h"
#include "teams/Competitions.h"
#include "teams/Teams.h"

namespace {
// The default stands in only for a variable that is not set; one set to nothing gives an empty
// string.
const char* Env(const char* k, const char* d) { const char* v = std::getenv(k); return v ? v : d; }
}

// Plays a seeded match with the bot and writes pictures of chosen moments, steered by environment
// variables. It expects nothing: the results are the PNG files and the printed lines. Each block
// in the loop is a separate trigger, checked after every frame.
TEST(Probe, Events) {
    bottest::BotRun run({.seed = std::strtoull(Env("PSEED", "3"), nullptr, 10)});
    run.platform.SetScreen(std::atoi(Env("PW", "540")), std::atoi(Env("PH", "960")));
    const std::string mode = Env("PMODE", "");
    // The modes overwrite the competition records after the run is made and before its first
    // frame. An unknown or empty mode leaves them as they are.
    if (mode == "final") { Competition().isTourn = true; Competition().matchNumber = 6; Competition().teamWins = 6; }
    if (mode == "pool") { Competition().isTourn = true; Competition().matchNumber = 3; Competition().teamWins = 1; Competition().tournPath = {1}; }
    // The match number is set last, so PMATCH holds whatever the set-up call leaves there.
    if (mode == "six") { Competition().is6Nat = true; Teams::SelectTeam(16); int o = 0; Competitions::SetUpSixNations(16, o); Competition().matchNumber = std::atoi(Env("PMATCH", "4")); }
    if (mode == "semi") { Competition().isTourn = true; Competition().matchNumber = 5; Competition().teamWins = 5; }
    auto font = plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
    // A prefix for file names, not a folder: with the default, the shot of frame 340 is
    // /tmp/cards/p_f340.png.
    const std::string out = Env("POUT", "/tmp/cards/p");
    // texts to shoot, comma separated; each shot once, delay frames after first seen
    std::vector<std::string> texts;
    { std::stringstream ss(Env("PTEXTS", "TRY!,SWIPE BETWEEN,GOAL!,MISSED!,TAP HERE,TAP ANYWHERE,TAP ANOTHER,TAP OPPONENT,HALF TIME,FULL TIME"));
      std::string t; while (std::getline(ss, t, ',')) texts.push_back(t); }
    const int delay = std::atoi(Env("PDELAY", "24"));
    // For each text, the frame at which its present showing began, or -1 while it is not showing,
    // and the number of shots taken so far.
    std::vector<int> seenAt(texts.size(), -1); std::vector<int> shotCount(texts.size(), 0);
    const int maxShots = std::atoi(Env("PMAX", "1"));
    MatchPhase last = MatchPhase::Stop;
    const int cap = testsupport::FramesIn(std::atof(Env("PSECS", "150")));
    while (run.frames < cap) {
        run.Frame();
        { const std::string fr = std::string(",") + Env("PFRAMES", "") + ",";
          // Commas round both the list and the number make whole numbers match: 12 is not found in
          // ",112,340,". A space after a comma in PFRAMES would stop the number behind it from
          // matching.
          if (fr.find("," + std::to_string(run.frames - 1) + ",") != std::string::npos) {
              const std::string file = out + "_f" + std::to_string(run.frames - 1) + ".png";
              plat::WriteOffscreenPng(run.engine.Frame(), *font, file);
              std::printf("  shot %s\n", file.c_str()); } }
        // The triggers below need a match in play; the frame shots above work in any scene.
        if (run.engine.SceneName() != "level") continue;
        // Switches like this one go by whether the variable is set, so PHOLD=0 turns it on too.
        if (std::getenv("PHOLD") && GameManager::Current() && GameManager::Current()->IsSecondHalfOver() && run.bot) run.bot->SetEnabled(false);
        { static int ftFrames = 0; if (std::getenv("PTAPFT") && GameManager::Current() && GameManager::Current()->IsSecondHalfOver() && ++ftFrames == 30) {
            // The count comes last in the condition, so it rises only on frames after the second
            // half is over, and the tap is tried once, on the 30th.
            if (const auto* b = run.engine.Buttons().FindButton("full time")) run.platform.Tap(run.platform.FrameIndex(), run.engine.input.TouchAtCentreOf(b->rect)); } }
        if (std::getenv("PBOOST") && Match().isHalfTime && run.frames % 600 == 0) Match().score += 7;
        if (std::getenv("PFORWARD") && run.frames == std::atoi(Env("PFORWARD", "0"))) {
            eng::GameObject* best = nullptr;
            // Picks the tagged player with the greatest y; on a tie the first one found stays.
            for (auto* r : run.engine.FindObjectsWithTag("teamPlayer")) if (!best || r->Position().y > best->Position().y) best = r;
            ++Inputs().forwardPassRefusals; Inputs().forwardReceiver = best; }
        // Twelve frames after the refusal was set by hand: PFORWARD=600 takes its picture at frame
        // 612.
        if (std::getenv("PFORWARD") && run.frames == std::atoi(Env("PFORWARD", "0")) + 12) {
            plat::WriteOffscreenPng(run.engine.Frame(), *font, out + "_fwd.png"); std::printf("  shot fwd\n"); }
        { static int passFrames = -1, passShots = 0;
          // The first frame of a completed pass counts as 0 and any other frame resets to -1, so
          // PPASS=5 shoots on the sixth frame in a row, once for each pass.
          if (std::getenv("PPASS") && BallRecord().isPassCompleted) ++passFrames; else passFrames = -1;
          if (passFrames == std::atoi(Env("PPASS", "0")) && passShots < 3) {
              const std::string file = out + "_pass" + std::to_string(passShots++) + ".png";
              plat::WriteOffscreenPng(run.engine.Frame(), *font, file);
              std::printf("  shot %s\n", file.c_str()); } }
        const MatchPhase p = Match().Phase();
        if (p != last) { std::printf("t=%.2f phase=%d\n", run.engine.time.time, (int)p); last = p; }
        for (size_t i = 0; i < texts.size(); ++i) {
            const bool shows = run.engine.Frame().FindText(texts[i]) != nullptr;
            // A text that goes away starts afresh, so the delay counts unbroken showing only.
            if (!shows) { seenAt[i] = -1; continue; }
            if (seenAt[i] < 0) seenAt[i] = run.frames;
            // Seen first at frame 100 with a delay of 24, a text is shot at 124. Equality gives
            // one shot a showing, so a PMAX of 2 needs the text to come back.
            if (run.frames - seenAt[i] == delay && shotCount[i] < maxShots) {
                const std::string file = out + "_" + std::to_string(i) + "_" + std::to_string(shotCount[i]++) + ".png";
                plat::WriteOffscreenPng(run.engine.Frame(), *font, file);
                std::printf("  shot %s '%s' at t=%.2f\n", file.c_str(), texts[i].c_str(), run.engine.time.time);
            }
        }
    }
}
#include "platform/sdl/TextLayout.h"
TEST(Probe, Measure) {
    auto font = plat::Font::Load(std::string(TRYVARO_ASSET_DIR) + "/DejaVuSans-Bold.ttf");
    plat::TextLayout layout(*font);
    for (const char* t : {"TAP ANOTHER PLAYER TO PASS", "HOLD EITHER RED BUTTON TO MOVE SIDEWAYS", "WATCH CORNER FLAGS TO ADJUST FOR THE WIND DIRECTION & STRENGTH", "GOAL! +2", "MISSED!", "TRY!", "TAP HERE", "TAP OPPONENT TO RESTART", "WWWWWWWWWW", "MMMMMMMMMM", "CONVERSIONS", "NZL", "B&I", "24 - 15"}) {
        // At 100 pixels to the em, dividing a width by 100 gives ems: ten characters 700 wide
        // print 0.700 each.
        plat::TextStyle st; st.pixelSize = 100;
        auto m = layout.Measure(t, st);
        std::printf("%-70s %zu chars  w=%.1f em/char=%.3f h=%.1f\n", t, strlen(t), m.x, m.x / 100 / strlen(t), m.y);
    }
}
TEST(Probe, FullTimeTexts) {
    bottest::BotRun run({.seed = 3});
    while (run.frames < testsupport::FramesIn(300)) {
        run.Frame();
        if (run.engine.SceneName() != "level") continue;
        GameManager* gm = GameManager::Current();
        if (gm && gm->IsSecondHalfOver()) {
            // Prints the first four frames after the second half ends, with n from 0 to 3, and
            // leaves the loop on the fifth.
            static int n = 0; if (n++ > 3) break;
            const auto& f = run.engine.Frame();
            std::printf("frame %d: %zu screen items, buttons %zu\n", run.frames, f.screen.size(), f.buttons.size());
            // The brackets make blank texts and outer spaces visible; the string is made because
            // %s needs a closing zero, which a view does not promise.
            for (const auto& it : f.screen) if (it.kind == eng::ScreenItem::Kind::Text) std::printf("   [%s]\n", std::string(f.TextOf(it.text)).c_str());
        }
    }
}
