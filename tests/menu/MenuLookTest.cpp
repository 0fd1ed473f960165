// Draws the menu's screens through the window backend (on SDL's headless drivers) and reads the
// pixels back: each screen's buttons and shirts must show up where the layout puts them, in
// their colours. With TRYVARO_MENU_SHOTS set to a folder the screenshots are kept there.
#ifdef TRYVARO_HAS_SDL

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/LocalAdsService.h"
#include "engine/Ink.h"
#include "engine/UiCanvas.h"
#include "platform/sdl/SdlPlatform.h"
#include "records/Records.h"
#include "teams/Teams.h"
#include "tests/menu/MenuHarness.h"
#include "tests/menu/MenuScreens.h"
#include "tests/support/PngImage.h"

namespace {

namespace fs = std::filesystem;

// Reads the pixel under a GUI point. The casts cut off the fraction, so 12.9 reads column 12, and
// the alpha is filled in as opaque because the picture yields only red, green and blue.
eng::Color32 ColourAt(const testsupport::PngImage& image, eng::Vec2 p) {
    const auto rgb = image.Rgb(static_cast<int>(p.x), static_cast<int>(p.y));
    return {static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2]), 255};
}

// Each channel must be within the tolerance by itself, and alpha is not compared. With the default
// 14, a channel of 204 accepts 190 to 218, and one channel outside its range is enough to fail.
// The bytes widen to int before the subtraction, so a negative difference is handled properly.
bool NearColour(eng::Color32 a, eng::Color32 b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The channels go through to_string because a uint8_t streamed directly would print as a character
// instead of a number.
std::string Describe(eng::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Where a look is checked: a point on the screen and the colour it must show.
struct Probe {
    // Names the probe in a failure message.
    std::string what;
    eng::Vec2 at;  // GUI pixels, origin top left
    eng::Color32 colour;
};

// Gold is expected on buttons such as QUICK MATCH and chalk on ones such as COMPETITIONS.
// NearColour's tolerance absorbs small differences from rounding and drawing.
const eng::Color32 kGoldFace = eng::Color32::FromColor({1.0f, 0.8f, 0.22f, 1});
const eng::Color32 kChalkFace = eng::Color32::FromColor({0.95f, 0.97f, 0.94f, 1});
// The light tiles let a trace of the night-green backdrop through.
const eng::Color32 kTileFace{238, 241, 233, 255};
const eng::Color32 kWhite{255, 255, 255, 255};
// Taken from the ad service's own constant, so a new fill there carries over to the expected
// colour. Full alpha means that the strip must look like the plain fill, with no backdrop mixed
// in.
const eng::Color32 kBannerFace = eng::Color32::FromColor(LocalAdsService::kBannerFill.WithAlpha(1));

// A point on a pill button's face, clear of its label and its highlight band.
Probe FaceOf(MenuHarness& menu, const std::string& labelOrName, eng::Color32 colour) {
    // Both offsets scale with the height, so the point stays equally far from the left end however
    // long the label makes the pill. A button 40 high at (100, 500) is probed at (122, 524.8),
    // whether it is 200 or 300 wide.
    const auto button = tryvaro::FindMenuButton(menu.engine, labelOrName);
    EXPECT_TRUE(button) << labelOrName << " is not tappable";
    // The failure is already recorded; returning a probe with a default point avoids reading a
    // button that was not found.
    if (!button) return {labelOrName, {}, colour};
    const eng::Rect& r = button->rect;
    return {labelOrName, {r.x + r.height * 0.55f, r.y + r.height * 0.62f}, colour};
}

// A point inside the banner strip at the foot of the screen, left of its text.
Probe BannerOf(MenuHarness& menu) {
    const auto* ads = menu.engine.FindObjectOfType<LocalAdsService>();
    // A missing service and a hidden banner both fail here, but only a missing one ends the
    // function early, as there is no rect to ask for.
    EXPECT_TRUE(ads && ads->IsBannerShown()) << "no banner";
    if (!ads) return {"banner", {}, {}};
    const eng::Rect r = ads->BannerRect();
    return {"banner", {r.x + r.width * 0.03f, r.y + r.height * 0.5f}, kBannerFace};
}

// A point on a tile's face, left of its shirt and above its code.
Probe TileOf(MenuHarness& menu, const std::string& name, eng::Color32 colour) {
    // Here the offsets are fractions of the tile's own width and height, so they scale with the
    // grid: a 100 by 120 tile at (40, 200) is probed at (48, 254).
    const auto button = tryvaro::FindMenuButton(menu.engine, name);
    EXPECT_TRUE(button) << name << " is not tappable";
    if (!button) return {name, {}, colour};
    const eng::Rect& r = button->rect;
    return {name, {r.x + r.width * 0.08f, r.y + r.height * 0.45f}, colour};
}

// The centre of a shirt's body: the team's colour, clear of the hoop and the collar.
Probe ShirtOf(const eng::UiImage& shirt, const MenuHarness& menu, eng::Color32 colour) {
    const auto* canvas = menu.engine.FindObjectOfType<eng::UiCanvas>();
    // A zero size collapses the rect to the mapped point, so its corner is the point itself. The
    // shift off the centre grows with the shirt: 12 canvas units for one 100 high.
    const eng::Rect r = canvas->ToScreen(shirt.CanvasCentre() + eng::Vec2{0, shirt.size.y * 0.12f}, {});
    return {"shirt", {r.x, r.y}, colour};
}

using menu_screens::ReachConsent;
using menu_screens::ReachConsentOff;

// One screen to look at. The way there runs first and the probes are worked out afterwards,
// because button positions and team colours are known only once the screen is up.
struct LookCase {
    // Goes into both the screenshot's file name and the test's name, so it must be unique among
    // the cases.
    const char* screen;
    std::function<void(MenuHarness&)> reach;
    std::function<std::vector<Probe>(MenuHarness&)> probes;
    // Width and height in pixels; a case that leaves it out gets the tall phone shape.
    eng::Vec2 window{540, 960};
};

// Gives each case a window platform, a menu and a settings folder of its own, so that nothing one
// case taps or stores reaches the next.
class MenuLookTest : public testing::TestWithParam<LookCase> {
protected:
    void SetUp() override {
        // Must come before the platform is created, as SDL picks its drivers when it starts. The
        // last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const eng::Vec2 window = GetParam().window;
        platform = eng::SdlPlatform::Create(static_cast<int>(window.x), static_cast<int>(window.y), TRYVARO_ASSET_DIR);
        // A fatal failure here skips the test body, but TearDown still runs; its resets accept the
        // empty pointers.
        ASSERT_NE(platform, nullptr);
        // The consent each test gives stays out of the user's own preference folder.
        std::string pattern = (fs::temp_directory_path() / "tryvaro-look-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's, so it needs the string's own writable
        // buffer.
        settingsFolder = mkdtemp(pattern.data());
        // Set before the harness is built, because its constructor already starts the run and
        // steps a frame.
        platform->settingsFolder = settingsFolder.string() + "/";
        menu = std::make_unique<MenuHarness>(*platform);
    }
    void TearDown() override {
        // The order matters: the harness keeps a reference to the platform and its engine is built
        // on it, so the menu goes first. The folder is deleted once neither is left to use it.
        menu.reset();
        platform.reset();
        fs::remove_all(settingsFolder);
        unsetenv("SDL_VIDEODRIVER");
        unsetenv("SDL_AUDIODRIVER");
    }

    // Kept shots get a plain name such as menu-tips.png, which the next run overwrites. Temporary
    // ones carry the process id, so test processes running side by side do not share a file.
    fs::path ShotPath(const std::string& screen) const {
        if (const char* keep = std::getenv("TRYVARO_MENU_SHOTS")) return fs::path(keep) / ("menu-" + screen + ".png");
        return fs::temp_directory_path() / ("tryvaro-menu-" + std::to_string(getpid()) + "-" + screen + ".png");
    }

    // Declared ahead of the menu, so that even without TearDown the members' reverse destruction
    // would end the menu first.
    std::unique_ptr<eng::Platform> platform;
    std::unique_ptr<MenuHarness> menu;
    fs::path settingsFolder;
};

TEST_P(MenuLookTest, ScreenShowsItsButtonsAndShirtsInTheirColours) {
    const LookCase& look = GetParam();
    look.reach(*menu);
    // No frame is stepped between working out the probes and presenting, so the points belong to
    // the very picture that is saved.
    const std::vector<Probe> probes = look.probes(*menu);
    const fs::path shot = ShotPath(look.screen);
    platform->Present(menu->engine.Frame());
    // Without a saved and loaded picture there is nothing to probe, so these two stop the test,
    // while a wrong colour below lets the remaining probes report too.
    ASSERT_TRUE(platform->SaveScreenshot(shot.string()));
    const testsupport::PngImage pixels = testsupport::PngImage::Load(shot.string());
    ASSERT_TRUE(pixels.Loaded());
    for (const Probe& probe : probes) {
        const eng::Color32 seen = ColourAt(pixels, probe.at);
        EXPECT_TRUE(NearColour(seen, probe.colour)) << look.screen << ": " << probe.what << " shows " << Describe(seen)
                                              << ", expected " << Describe(probe.colour);
    }
    if (!std::getenv("TRYVARO_MENU_SHOTS")) fs::remove(shot);
}

// Gives a team's colour full alpha, the form in which ColourAt returns a pixel.
eng::Color32 Solid(eng::Color32 c) { return {c.r, c.g, c.b, 255}; }

// The functions in this table run inside a test, when the fixture has built the menu; nothing here
// touches an engine while the table itself is set up. To add a screen, give a new name, a way to
// reach it and at least one probe, since a case with none would pass on any picture.
const LookCase kLooks[] = {
    {"tutorial-offer", menu_screens::ReachTutorialOffer,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "GET IT FREE", kGoldFace)}; }},
    {"tutorial-offer-closed",
     [](MenuHarness& m) {
         // With the pop-up closed the offer's own button can be tapped, which FaceOf requires
         // before it returns a point.
         menu_screens::ReachTutorialOffer(m);
         m.TapAndSettle("Click_CloseObject(pop-up)");
     },
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "PLAY TUTORIAL", kGoldFace)}; }},
    {"main-menu", menu_screens::ReachMainMenu,
     [](MenuHarness& m) {
         return std::vector<Probe>{FaceOf(m, "QUICK MATCH", kGoldFace), FaceOf(m, "COMPETITIONS", kChalkFace),
                                   BannerOf(m)};
     }},
    {"consent", ReachConsent, [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "OK, GOT IT", kGoldFace)}; }},
    {"consent-off", ReachConsentOff,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "SWITCH OFF", kGoldFace)}; }},
    {"competitions", menu_screens::ReachCompetitions,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "SIX NATIONS", kChalkFace)}; }},
    {"team-grid", menu_screens::ReachWorldCupGrid,
     [](MenuHarness& m) { return std::vector<Probe>{TileOf(m, "TeamClick3(0)", kTileFace), TileOf(m, "TeamClick3(19)", kTileFace)}; }},
    {"quick-match",
     [](MenuHarness& m) {
         menu_screens::ReachQuickMatch(m);
         // OPPONENT has to come first, as it brings up the grid in which the next tap picks the
         // team.
         m.TapAndSettle("OPPONENT");
         m.TapAndSettle("TeamClick3(2)");  // "WAL"
     },
     [](MenuHarness& m) {
         // The selection is read only now, after the taps, so the expected colours are those of
         // the teams just picked. The shirt lists are indexed by screen: 0 here, 1 for the
         // competition match and 2 for the Lions tour.
         const TeamSelection& s = Selection();
         return std::vector<Probe>{ShirtOf(*m.menu().picks.teamShirts[0].get(), m, Solid(s.teamColour)),
                                   ShirtOf(*m.menu().picks.enemyShirts[0].get(), m, Solid(s.enemyColour)),
                                   FaceOf(m, "READY", kGoldFace)};
     }},
    {"tips", menu_screens::ReachTips,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "PLAY", kGoldFace)}; }},
    {"league-table", menu_screens::ReachLeagueTable,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "NEXT MATCH", kGoldFace)}; }},
    {"six-nations-grid", menu_screens::ReachSixNationsGrid,
     [](MenuHarness& m) { return std::vector<Probe>{TileOf(m, "TeamClick1(17)", kTileFace)}; }},
    {"competition-match", menu_screens::ReachCompetitionMatch,
     [](MenuHarness& m) {
         const TeamSelection& s = Selection();
         return std::vector<Probe>{ShirtOf(*m.menu().picks.teamShirts[1].get(), m, Solid(s.teamColour)),
                                   ShirtOf(*m.menu().picks.enemyShirts[1].get(), m, Solid(s.enemyColour))};
     }},
    {"lions-opponent", menu_screens::ReachLionsOpponent,
     [](MenuHarness& m) { return std::vector<Probe>{TileOf(m, "LionsOpp(10)", kTileFace)}; }},
    {"lions-tour", menu_screens::ReachLionsTour,
     [](MenuHarness& m) {
         const TeamSelection& s = Selection();
         return std::vector<Probe>{ShirtOf(*m.menu().picks.teamShirts[2].get(), m, Solid(s.teamColour)),
                                   ShirtOf(*m.menu().picks.enemyShirts[2].get(), m, Solid(s.enemyColour))};
     }},
    {"rating", menu_screens::ReachRating,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "RATE NOW", kGoldFace)}; }},
    {"other-games", menu_screens::ReachOtherGames,
     [](MenuHarness& m) { return std::vector<Probe>{TileOf(m, "CGClick(0)", kWhite)}; }},
};

// A tablet shows the wide banner, and the menu keeps clear of it there too.
const LookCase kTabletLooks[] = {
    {"tablet-main-menu", menu_screens::ReachMainMenu,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "QUICK MATCH", kGoldFace), BannerOf(m)}; },
     {768, 1024}},
    {"tablet-consent", ReachConsent,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "OK, GOT IT", kGoldFace)}; }, {768, 1024}},
    {"tablet-consent-off", ReachConsentOff,
     [](MenuHarness& m) { return std::vector<Probe>{FaceOf(m, "SWITCH OFF", kGoldFace)}; }, {768, 1024}},
};

// The window draws a team colour as a chip: England's name on the light fixture card stands on a
// chip of its grey, lettered in the dark ink; the card itself shows neither.
class ChipLook : public MenuLookTest {};

TEST_P(ChipLook, EnglandsNameOnTheFixtureCardStandsOnAGreyChipInTheDarkInk) {
    GetParam().reach(*menu);
    const eng::UiText& label = *menu->menu().picks.shirt1;
    const auto* canvas = menu->engine.FindObjectOfType<eng::UiCanvas>();
    // The label's full size is passed this time, so the result is the area to scan and not a
    // single point.
    const eng::Rect r = canvas->ToScreen(label.CanvasCentre(), label.size);
    const fs::path shot = ShotPath(GetParam().screen);
    platform->Present(menu->engine.Frame());
    ASSERT_TRUE(platform->SaveScreenshot(shot.string()));
    const testsupport::PngImage pixels = testsupport::PngImage::Load(shot.string());
    ASSERT_TRUE(pixels.Loaded());
    const eng::Color32 ink = eng::Color32::FromColor(eng::Ink::kDark);
    // The same grey as CCCCCC in the label's colour tag, since hex CC is 204.
    constexpr eng::Color32 kEnglandGrey{204, 204, 204, 255};
    int lettered = 0, chip = 0;
    // The bounds are cut to whole pixels and the end is left out: a top of 100.6 and a height of
    // 40 scan rows 100 to 139.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const eng::Color32 seen = ColourAt(pixels, {static_cast<float>(x), static_cast<float>(y)});
            // Each match adds 1. The wider tolerance also counts letter pixels slightly off the
            // ink, while the narrow one holds the chip to channels of 196 to 212.
            lettered += NearColour(seen, ink, 24);
            chip += NearColour(seen, kEnglandGrey, 8);
        }
    }
    // Both limits are floors and not exact counts, so small shifts in how the text is drawn do not
    // matter. The chip's 2000 pixels amount to an area of about 100 by 20.
    EXPECT_GT(lettered, 200) << "ENG's label shows " << lettered << " pixels of dark letters";
    EXPECT_GT(chip, 2000) << "ENG's label shows " << chip << " pixels of its grey chip";
    if (!std::getenv("TRYVARO_MENU_SHOTS")) fs::remove(shot);
}

// The probe list is empty because ChipLook counts pixels over the whole label.
const LookCase kEngland[] = {{"england-fixture",
                              [](MenuHarness& m) {
                                  menu_screens::ReachSixNationsGrid(m);
                                  m.TapAndSettle("TeamClick1(1)");  // "ENG"
                              },
                              [](MenuHarness&) { return std::vector<Probe>{}; }}};

// GoogleTest allows only letters, digits and underscores in these names, so the hyphens go:
// six-nations-grid becomes sixnationsgrid. Two screens that differ only in hyphens would clash.
std::string LookName(const testing::TestParamInfo<LookCase>& info) {
    std::string name = info.param.screen;
    std::erase(name, '-');
    return name;
}

// The phone and tablet tables feed the same test, and the prefix keeps the two sets apart.
INSTANTIATE_TEST_SUITE_P(Screens, MenuLookTest, testing::ValuesIn(kLooks), LookName);
INSTANTIATE_TEST_SUITE_P(Tablet, MenuLookTest, testing::ValuesIn(kTabletLooks), LookName);
// ChipLook is a suite of its own, so the England case runs only the chip test and the tables above
// never run it.
INSTANTIATE_TEST_SUITE_P(Chip, ChipLook, testing::ValuesIn(kEngland), LookName);

}  // namespace

#endif  // TRYVARO_HAS_SDL
