/*
 * Builds the whole front end in one pass: a camera carrying Menu, the tips board in world space,
 * and a canvas whose panels are the menu screens. The builders share a MenuBuild; each panel made
 * through Panel is registered in menu.nav by its screen number and starts at the centre or parked
 * to one side. While drawing, the builders also hand Menu pointers to the texts, shirts and
 * markers that change later. Presses travel the other way, from button callbacks through Guarded
 * into Menu's handlers. The nation catalogue has to be ready first, because tiles read it as they
 * are made.
 */
#include "scenes/MenuScene.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/UiCanvas.h"
#include "engine/UiScrollStrip.h"
#include "frontend/EdgeAnchor.h"
#include "frontend/Menu.h"
#include "frontend/MenuArea.h"
#include "frontend/NationGrid.h"
#include "frontend/ScrollSnap.h"
#include "records/Records.h"
#include "scenes/MenuWidgets.h"
#include "scenes/SceneMusic.h"
#include "scenes/TipsArt.h"
#include "teams/ListIndex.h"
#include "teams/Teams.h"

namespace tryvaro {

namespace {

using Nav = MenuNavigation;
using eng::Color;
using eng::ShapeKind;
using eng::Vec2;
using namespace menu_ui;
namespace pal = menu_ui::palette;

// ---- Handlers bound to buttons ----

// The canvas's press rule decides whether a press counts; a handler is called only while its menu
// is there to take it.
template <class Press>
std::function<void()> Guarded(Menu& menu, Press press) {
    // The callback holds a Ref and looks the menu up at each press, so one that outlives the menu
    // does nothing. The press callable is copied in and must not refer to locals of the builder.
    return [target = eng::Ref<Menu>(&menu), press] {
        if (Menu* m = target.get()) press(*m);
    };
}

std::function<void()> Bind(Menu& menu, void (Menu::*handler)()) {
    return Guarded(menu, [handler](Menu& m) { (m.*handler)(); });
}

// The argument is fixed when the button is built, so buttons made in a loop each keep their own
// number.
std::function<void()> Bind(Menu& menu, void (Menu::*handler)(int), int argument) {
    return Guarded(menu, [handler, argument](Menu& m) { (m.*handler)(argument); });
}

// Handlers taking a bool need their own binder, since a pointer to such a member does not convert
// to one taking an int.
std::function<void()> BindFlag(Menu& menu, void (Menu::*handler)(bool), bool argument) {
    return Guarded(menu, [handler, argument](Menu& m) { (m.*handler)(argument); });
}

// Spells out the call as a button name: handler BackClick with argument 3 gives "BackClick(3)".
// This keeps apart buttons that share a handler, and FindMenuButton can search by it.
std::string Call(const char* handler, int argument) { return std::string(handler) + "(" + std::to_string(argument) + ")"; }

// ---- Layout ----

// Everything between the shared panel's title and its toolbar is laid out within y -305 to 325,
// which the squattest tall screen (3:4) still shows with some 40 units clear of the header and the
// toolbar, taller phones with more room around it, and a wide screen in the content column beside
// them. Titles, toolbars and back buttons keep to the screen's edges through their anchors, in the
// side column of a wide screen; what lies between them keeps to its own column.
struct MenuBuild {
    // Holds only references, so it owns nothing and must not outlive the scene objects. canvas is
    // the object that panels are parented to, and ui is the component on that same object.
    eng::Engine& engine;
    Menu& menu;
    eng::GameObject& canvas;
    eng::UiCanvas& ui;
};

using Edge = EdgeAnchor::Edge;

// Adds an empty group whose position is left to its EdgeAnchor. Children are placed relative to
// the group, which is why titles and footers sit at or near {0, 0} inside it. The default for
// farthest is the largest float, in effect no limit.
eng::GameObject& Anchored(MenuBuild& b, eng::GameObject& panel, const char* name, Edge edge, float inset,
                          float farthest = std::numeric_limits<float>::max()) {
    auto& group = AddNode(b.engine, panel, name, {});
    auto& anchor = group.AddComponent<EdgeAnchor>();
    anchor.canvas = &b.ui;
    anchor.edge = edge;
    anchor.inset = inset;
    anchor.farthest = farthest;
    return group;
}

// What a screen shows between its title and its back button: in the content column on a wide screen.
eng::GameObject& Content(MenuBuild& b, eng::GameObject& panel) { return Anchored(b, panel, "content", Edge::None, 0); }

// The number must be a valid index of guiScreens, and a second panel under the same number would
// take the first one's place there. The position is where the panel waits: guiLeft for the grids,
// guiRight for most other screens, the centre for the rest.
eng::GameObject& Panel(MenuBuild& b, int screen, const char* role, eng::Vec3 at, bool shown = true) {
    auto& panel = AddNode(b.engine, b.canvas, "screen" + std::to_string(screen) + " " + role, {});
    panel.localPosition = at;
    panel.SetActive(shown);
    b.menu.nav.guiScreens[static_cast<size_t>(screen)] = &panel;
    return panel;
}

// Returned so that a caller can keep the text and let Menu reword it, as the team grid and the
// tips do.
eng::UiText& Title(MenuBuild& b, eng::GameObject& panel, float y, std::string text, float size = 56) {
    return AddText(b.engine, panel, {0, y}, 780, size, pal::kGold, std::move(text));
}

// ---- Art pieces ----

void AddBall(MenuBuild& b, eng::GameObject& parent, Vec2 at, float width) {
    // Painted back to front: shadow, leather, highlight, seam, lace, stitches. Sizes are shares of
    // the width or of the height derived from it, so the ball scales as one: a width of 150 gives
    // a height of 87 and stitches 11.25 apart.
    const float height = width * 0.58f;
    const Color leather{0.6f, 0.33f, 0.14f, 1}, seam{0.32f, 0.16f, 0.06f, 1}, lace{0.97f, 0.95f, 0.9f, 1};
    AddImage(b.engine, parent, at + Vec2{width * 0.04f, -height * 0.12f}, {width, height}, pal::kShadow, 0,
             ShapeKind::Ellipse);
    AddImage(b.engine, parent, at, {width, height}, leather, 0, ShapeKind::Ellipse);
    AddImage(b.engine, parent, at + Vec2{-width * 0.08f, height * 0.18f}, {width * 0.55f, height * 0.28f},
             Color{1, 0.9f, 0.75f, 0.2f}, 0, ShapeKind::Ellipse);
    AddImage(b.engine, parent, at, {width * 0.98f, height * 0.42f}, seam, 0, ShapeKind::Ellipse, width * 0.012f);
    AddImage(b.engine, parent, at, {width * 0.42f, height * 0.08f}, lace, PillCorner(height * 0.08f));
    for (int stitch = -2; stitch <= 2; ++stitch)
        AddImage(b.engine, parent, at + Vec2{width * 0.075f * static_cast<float>(stitch), 0},
                 {width * 0.03f, height * 0.26f}, lace, width * 0.012f);
}

// AddPolygon stores the points and the stroke width; changing the kind afterwards makes it an open
// line instead of a closed shape.
void AddLine(MenuBuild& b, eng::GameObject& parent, std::vector<Vec2> points, Color color, float width) {
    auto& line = AddPolygon(b.engine, parent, {}, std::move(points), color, width);
    line.kind = ShapeKind::Line;
}

// The "off" marker over a switch: a red slash, hidden while the switch is on.
eng::GameObject& AddOffMarker(MenuBuild& b, eng::GameObject& button, const char* name) {
    // Parented to the button, so it moves and hides with it. The dark stroke of 13 goes in first
    // and the red one of 7 over it, leaving a dark edge of 3 on either side that sets the slash
    // off from the icon.
    auto& marker = AddNode(b.engine, button, name, {});
    AddLine(b, marker, {{-30, -30}, {30, 30}}, pal::kGlass, 13);
    AddLine(b, marker, {{-30, -30}, {30, 30}}, pal::kRed, 7);
    marker.SetActive(false);
    return marker;
}

// Icons are drawn about the centre of their button. The body's points are shifted by -8, so it
// spans x -26 to 4 and leaves a gap before the first sound wave at 12.
void DrawSpeaker(MenuBuild& b, eng::GameObject& icon) {
    AddPolygon(b.engine, icon, {-8, 0}, {{-18, -10}, {-4, -10}, {12, -24}, {12, 24}, {-4, 10}, {-18, 10}}, pal::kChalk);
    AddLine(b, icon, {{12, -10}, {17, 0}, {12, 10}}, pal::kChalk, 4);
    AddLine(b, icon, {{19, -18}, {27, 0}, {19, 18}}, pal::kChalk, 4);
}

// The stems stand at the right-hand sides of the two heads. The beam's points are shifted by {11,
// 18}, so it runs from x -6, the outer side of the left stem, to 27, the outer side of the right
// one. Moving a stem means moving the beam's ends too.
void DrawNote(MenuBuild& b, eng::GameObject& icon) {
    AddImage(b.engine, icon, {-12, -18}, {20, 15}, pal::kChalk, 0, ShapeKind::Ellipse);
    AddImage(b.engine, icon, {16, -12}, {20, 15}, pal::kChalk, 0, ShapeKind::Ellipse);
    AddImage(b.engine, icon, {-3.5f, 1}, {5, 38}, pal::kChalk);
    AddImage(b.engine, icon, {24.5f, 7}, {5, 38}, pal::kChalk);
    AddPolygon(b.engine, icon, {11, 18}, {{-17, 2}, {16, 8}, {16, -2}, {-17, -8}}, pal::kChalk);
}

// The index picks the corner: 0 and 1 are the upper left and right, 2 and 3 the lower ones. Tiles
// of 22 with centres 26 apart leave a gap of 4.
void DrawGames(MenuBuild& b, eng::GameObject& icon) {
    const std::array<Color, 4> tiles{pal::kGold, pal::kChalk, pal::kRed, Color{0.3f, 0.6f, 1, 1}};
    for (int i = 0; i < 4; ++i)
        AddImage(b.engine, icon, {i % 2 ? 13.f : -13.f, i < 2 ? 13.f : -13.f}, {22, 22}, tiles[static_cast<size_t>(i)],
                 5);
}

// The circles repeat the line's three points and are added after it, so they cover its ends and
// its bend.
void DrawShare(MenuBuild& b, eng::GameObject& icon) {
    AddLine(b, icon, {{14, 16}, {-16, 0}, {14, -16}}, pal::kChalk, 4);
    for (Vec2 at : {Vec2{-16, 0}, Vec2{14, 16}, Vec2{14, -16}})
        AddImage(b.engine, icon, at, {17, 17}, pal::kChalk, 0, ShapeKind::Circle);
}

// ---- Nations and shirts ----

// A nation's tile: its shirt in the nation's colour, its code and, if asked, its ratings.
void AddNationTile(MenuBuild& b, eng::GameObject& parent, std::string name, int number, Vec2 at, Vec2 size,
                   std::function<void()> onClick, bool withRatings = false) {
    // A number outside the name, colour or kicker list adds nothing at all, so the caller must
    // cope with an absent tile.
    const TeamSelection& s = Selection();
    if (!ListIndex::Valid(s.tournName, number) || !ListIndex::Valid(s.tournColour, number) ||
        !ListIndex::Valid(s.tournKickerStat, number)) {
        return;
    }
    const auto entry = static_cast<size_t>(number);
    auto& tile = AddTile(b.engine, parent, std::move(name), at, size, std::move(onClick)).gameObject();
    // With ratings the shirt and the code move up to free the lower part. A 230 by 380 tile puts
    // the shirt at y 83.6, the code at -22.8 and the ratings at -114; a plain 176 by 172 tile has
    // its shirt at about 20.6 and its code at about -56.8.
    const float shirtY = withRatings ? size.y * 0.22f : size.y * 0.12f;
    const float codeY = withRatings ? -size.y * 0.06f : -size.y * 0.33f;
    // Catalogue colours carry no alpha; a shirt is always drawn solid.
    AddShirt(b.engine, tile, {0, shirtY}, std::min(size.x * 0.6f, size.y * 0.62f),
             s.tournColour[entry].ToColor().WithAlpha(1));
    AddText(b.engine, tile, {0, codeY}, size.x, std::min(size.y * 0.19f, 40.f), pal::kInk, s.tournName[entry])
        .gameObject()
        .name = "label";
    if (!withRatings) return;
    // One text of three lines, in the order strength, speed, kicker.
    AddText(b.engine, tile, {0, -size.y * 0.3f}, size.x, 22, pal::kInkFaint,
            s.tournStrengthStat[entry] + "\n" + s.tournSpeedStat[entry] + "\n" + s.tournKickerStat[entry], 3);
}

// Describes one nation screen, so that BuildGrid can make all three. pickName is the spelled-out
// twin of pick and feeds only the button names, so the two have to be changed together.
struct Grid {
    int screen;
    const char* role;
    const char* title;
    const char* subtitle;
    std::vector<int> numbers;  // row by row
    int columns;
    Vec2 tile;
    void (Menu::*pick)(int);
    const char* pickName;
};

void BuildGrid(MenuBuild& b, const Grid& grid) {
    auto& panel = Panel(b, grid.screen, grid.role, b.menu.nav.guiLeft);
    auto& heading = Anchored(b, panel, "heading", Edge::Top, 90);
    auto& title = Title(b, heading, 0, grid.title, 54);
    // Only the team grid's heading is handed to Menu; the other two keep the wording they are
    // built with.
    if (grid.screen == Nav::kTeamGrid) b.menu.picks.teamGridTitle = &title;
    AddText(b.engine, heading, {0, -62}, 760, 28, pal::kFaint, grid.subtitle);

    // The tiles are made at their full size, each about its cell, and laid out by the grid.
    auto& tiles = Content(b, panel);
    auto& layout = tiles.AddComponent<NationGrid>();
    layout.canvas = &b.ui;
    layout.columns = grid.columns;
    layout.tile = grid.tile;
    for (const int number : grid.numbers) {
        // The cell is created and listed even if AddNationTile adds nothing, so an unusable number
        // leaves a blank and the nations after it keep their places. The handler gets the
        // catalogue number, not the position in the grid.
        auto& cell = AddNode(b.engine, tiles, "cell", {});
        AddNationTile(b, cell, Call(grid.pickName, number), number, {}, grid.tile, Bind(b.menu, grid.pick, number));
        layout.cells.push_back(&cell);
    }
    AddButton(b.engine, Anchored(b, panel, "footer", Edge::Bottom, 90),
              {Call("BackClick", grid.screen), "BACK", {}, {300, 88}, ButtonStyle::Glass, 34},
              Bind(b.menu, &Menu::BackClick, grid.screen));
}

// Two shirts on a light card: the user's on the left, the opponent's on the right.
struct Fixture {
    // Index 0 is the user's side and 1 the opponent's in both arrays. The pointers refer to scene
    // objects and are there for the caller to pass on to Menu.
    eng::GameObject& card;
    std::array<eng::UiImage*, 2> shirts;
    std::array<eng::UiText*, 2> labels;
};

// Heights are measured from the card's top edge, so cards of different heights keep the same
// arrangement. For a height of 400 the top is 200: captions at 160, shirts at 55, labels at -120.
// Shirts start in plain chalk and labels empty, to be filled in once the teams are known.
Fixture AddFixtureCard(MenuBuild& b, eng::GameObject& panel, float cardY, float cardHeight,
                       std::array<const char*, 2> captions, bool versus = true) {
    auto& card = AddCard(b.engine, panel, {0, cardY}, {740, cardHeight});
    const float top = cardHeight * 0.5f;
    Fixture fixture{card, {}, {}};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -190.f : 190.f;
        AddText(b.engine, card, {x, top - 40}, 320, 24, pal::kInkFaint, captions[static_cast<size_t>(side)]);
        fixture.shirts[static_cast<size_t>(side)] = &AddShirt(b.engine, card, {x, top - 145}, 200, pal::kChalk);
        fixture.labels[static_cast<size_t>(side)] = &AddText(b.engine, card, {x, top - 320}, 330, 27, pal::kInk, "", 4);
    }
    // The Lions tour passes false, because its series score takes this place between the shirts.
    if (versus) {
        AddImage(b.engine, card, {0, top - 145}, {86, 86}, pal::kGold, 0, ShapeKind::Circle);
        AddText(b.engine, card, {0, top - 145}, 86, 32, pal::kInk, "VS");
    }
    return fixture;
}

// The way back to the main menu and the way on to the tips screen, under a fixture.
void AddBackAndReady(MenuBuild& b, eng::GameObject& panel, int screen, const char* backLabel) {
    constexpr float kY = -258;
    // Both names carry the screen number, so equal captions on different screens stay distinct.
    // The 250-wide button ends at x -80 and the 350-wide one begins at -30, leaving a gap of 50.
    AddButton(b.engine, panel, {Call("BackClick", screen), backLabel, {-205, kY}, {250, 88}, ButtonStyle::Glass, 34},
              Bind(b.menu, &Menu::BackClick, screen));
    AddButton(b.engine, panel, {Call("ReadyClick", screen), "READY", {145, kY}, {350, 88}, ButtonStyle::Primary, 40},
              Bind(b.menu, &Menu::ReadyClick, screen));
}

// ---- The screens ----

void BuildSharedPanel(MenuBuild& b) {
    // Stands at the centre and is shown from the start. As it is built before the other screens,
    // they are drawn over it.
    auto& panel = Panel(b, Nav::kSharedPanel, "shared", {});
    auto& header = Anchored(b, panel, "header", Edge::Top, 90);
    Title(b, header, 0, "TRYVARO", 84);
    AddImage(b.engine, header, {0, -50}, {200, 5}, pal::kGold.WithAlpha(0.7f), PillCorner(5));
    AddText(b.engine, header, {0, -74}, 760, 24, pal::kFaint, "FIVE-A-SIDE RUGBY");

    auto& toolbar = Anchored(b, panel, "toolbar", Edge::Bottom, 130);
    const float barY = 0;
    AddImage(b.engine, toolbar, {0, barY}, {720, 118}, pal::kGlass, PillCorner(118));
    // A null handler stands for SeeGames(1): that method takes an argument, so it does not fit the
    // pointer type of the others.
    struct Tool {
        const char* name;
        const char* label;
        void (Menu::*handler)();
        void (*draw)(MenuBuild&, eng::GameObject&);
    };
    const std::array<Tool, 4> tools{{
        {"SoundClick", "SOUND", &Menu::SoundClick, DrawSpeaker},
        {"MusicClick", "MUSIC", &Menu::MusicClick, DrawNote},
        {"SeeGames(1)", "MORE GAMES", nullptr, DrawGames},
        {"FBClick", "FOLLOW US", &Menu::FBClick, DrawShare},
    }};
    const std::array<float, 5> xs{-264, -132, 0, 132, 264};
    std::array<eng::GameObject*, 5> buttons{};
    for (size_t i = 0; i < tools.size(); ++i) {
        // Tools 0 and 1 go to slots 0 and 1, tools 2 and 3 to slots 3 and 4. buttons[2] therefore
        // stays null, and must not be dereferenced.
        const size_t slot = i < 2 ? i : i + 1;  // the rating star sits in the middle
        const Tool& tool = tools[i];
        auto onClick = tool.handler ? Bind(b.menu, tool.handler) : Bind(b.menu, &Menu::SeeGames, 1);
        auto& button = AddRoundButton(b.engine, toolbar, tool.name, tool.label, {xs[slot], barY}, 88, std::move(onClick));
        tool.draw(b, button.gameObject());
        buttons[slot] = &button.gameObject();
    }
    auto& rate = AddRoundButton(b.engine, toolbar, "SeeRate(1)", "RATE US", {xs[2], barY}, 88, Bind(b.menu, &Menu::SeeRate, 1));
    AddPolygon(b.engine, rate.gameObject(), {}, Star(31, 13), pal::kGold);
    // These rely on sound and music being the first two tools; reordering the table would put the
    // slashes on the wrong icons.
    b.menu.soundX = &AddOffMarker(b, *buttons[0], "soundX");
    b.menu.musicX = &AddOffMarker(b, *buttons[1], "musicX");

    // Under the bar: the targeted-ads switch and the privacy policy, side by side.
    const float linksY = barY - 86;
    // The switch is known by the state it shows.
    auto& toggle = AddNode(b.engine, toolbar, "Click_GDPR(1)", {-150, linksY});
    // The text is a child of the clickable node, and Menu keeps a pointer to it so that the
    // wording can follow the setting.
    b.menu.consent.gdprText = &AddText(b.engine, toggle, {}, 300, 22, pal::kFaint, "Targeted Ads On");
    b.menu.consent.gdprText->gameObject().name = "label";
    auto& toggleButton = toggle.AddComponent<eng::UiButton>();
    toggleButton.size = {280, 48};
    // The consent card's OK button calls the same handler with false; the flag tells it which of
    // the two was pressed.
    toggleButton.onClick = BindFlag(b.menu, &Menu::Click_GDPR, true);
    AddImage(b.engine, toolbar, {0, linksY}, {3, 26}, pal::kFaint);
    AddText(b.engine, toolbar, {150, linksY}, 300, 22, pal::kFaint, "Privacy Policy");
    // The caption is plain text, so an invisible button with the same centre and the switch's size
    // takes the tap.
    AddHotspot(b.engine, toolbar, "Click_Priv", "PRIVACY POLICY", {150, linksY}, {280, 48}, Bind(b.menu, &Menu::Click_Priv));
}

// Shown at the centre from the start, unlike the parked main menu.
void BuildTutorialOffer(MenuBuild& b) {
    auto& panel = Panel(b, Nav::kTutorialOffer, "tutorial offer", {});
    auto& card = AddCard(b.engine, Content(b, panel), {0, 20}, {660, 600});
    AddBall(b, card, {0, 205}, 150);
    AddText(b.engine, card, {0, 105}, 600, 46, pal::kInk, "NEW TO TRYVARO?");
    AddText(b.engine, card, {0, 25}, 600, 27, pal::kInkFaint,
            "Learn to run, pass, tackle and kick\nin five short lessons.", 2);
    // The main menu's tutorial entry has the same name and handler, so a search by name returns
    // whichever of the two is tappable.
    AddButton(b.engine, card, {"TutClick", "PLAY TUTORIAL", {0, -95}, {520, 100}, ButtonStyle::Primary, 40},
              Bind(b.menu, &Menu::TutClick));
    AddButton(b.engine, card, {"SkipClick", "SKIP FOR NOW", {0, -210}, {520, 88}, ButtonStyle::Glass, 34},
              Bind(b.menu, &Menu::SkipClick));
}

void BuildMainMenu(MenuBuild& b) {
    auto& content = Content(b, Panel(b, Nav::kMainMenu, "main menu", b.menu.nav.guiRight));
    struct Entry {
        const char* name;
        const char* label;
        const char* subtitle;
        ButtonStyle style;
        void (Menu::*handler)();
    };
    const std::array<Entry, 5> entries{{
        {"QuickClick", "QUICK MATCH", "Any two nations, one match", ButtonStyle::Primary, &Menu::QuickClick},
        {"TournClick", "COMPETITIONS", "World Cup and the two leagues", ButtonStyle::Light, &Menu::TournClick},
        {"LionsClick", "LIONS TOUR", "A three-test series", ButtonStyle::Light, &Menu::LionsClick},
        {"PracClick", "PRACTICE", "No opponents, no clock", ButtonStyle::Light, &Menu::PracClick},
        {"TutClick", "TUTORIAL", "Five short lessons", ButtonStyle::Glass, &Menu::TutClick},
    }};
    // Rows lie 128 apart and are 108 high, which leaves gaps of 20. Five rows run from y 265 down
    // to -247, with outer edges at 319 and -301, just inside the band of -305 to 325; a sixth
    // would not fit.
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const float y = 265 - static_cast<float>(i) * 128;
        AddButton(b.engine, content, {e.name, e.label, {0, y}, {580, 108}, e.style, 40, e.subtitle},
                  Bind(b.menu, e.handler));
    }
}

void BuildCompetitionsMenu(MenuBuild& b) {
    auto& content = Content(b, Panel(b, Nav::kCompetitionsMenu, "competitions", b.menu.nav.guiRight));
    Title(b, content, 295, "COMPETITIONS", 46);
    struct Entry {
        const char* name;
        const char* label;
        const char* subtitle;
        void (Menu::*handler)();
    };
    const std::array<Entry, 3> entries{{
        {"WCClick", "WORLD CUP", "Pool of five, then the knock-outs", &Menu::WCClick},
        {"SixClick", "SIX NATIONS", "Five rounds and a league table", &Menu::SixClick},
        {"RCClick", "RUGBY CHAMPIONSHIP", "Three rounds and a league table", &Menu::RCClick},
    }};
    // Rows at y 165, 25 and -115. The last one's lower edge is at -175, and the back button begins
    // at -219.
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        AddButton(b.engine, content,
                  {e.name, e.label, {0, 165 - static_cast<float>(i) * 140}, {620, 120}, ButtonStyle::Light, 40,
                   e.subtitle},
                  Bind(b.menu, e.handler));
    }
    AddButton(b.engine, content,
              {Call("BackClick", Nav::kCompetitionsMenu), "BACK", {0, -262}, {300, 86}, ButtonStyle::Glass, 34},
              Bind(b.menu, &Menu::BackClick, Nav::kCompetitionsMenu));
}

void BuildGrids(MenuBuild& b) {
    std::vector<int> pools;  // a column per pool: 0-4, 5-9, 10-14, 15-19
    // Tiles are filled row by row, so the pools are interleaved to come out as columns: 0, 5, 10,
    // 15, then 1, 6, 11, 16, and so on. This works only while the grid has as many columns as
    // there are pools, four.
    for (int row = 0; row < 5; ++row)
        for (int pool = 0; pool < 4; ++pool) pools.push_back(pool * 5 + row);
    const std::vector<int> six(Competitions::kSixNations.begin(), Competitions::kSixNations.end());
    const std::vector<int> championship(Competitions::kRugbyChampionship.begin(), Competitions::kRugbyChampionship.end());
    BuildGrid(b, {Nav::kSixNationsGrid, "six nations grid", "SIX NATIONS", "Choose your nation", six, 3, {230, 250},
                  &Menu::TeamClick1, "TeamClick1"});
    BuildGrid(b, {Nav::kChampionshipGrid, "championship grid", "RUGBY CHAMPIONSHIP", "Choose your nation", championship,
                  2, {280, 290}, &Menu::TeamClick2, "TeamClick2"});
    BuildGrid(b, {Nav::kTeamGrid, "team grid", "CHOOSE YOUR TEAM", "Each column is a World Cup pool", pools, 4,
                  {176, 172}, &Menu::TeamClick3, "TeamClick3"});
}

void BuildQuickMatch(MenuBuild& b) {
    auto& content = Content(b, Panel(b, Nav::kQuickMatch, "quick match", b.menu.nav.guiRight));
    Title(b, content, 305, "QUICK MATCH", 46);
    constexpr float kCardY = 55, kCardHeight = 400;
    const Fixture fixture = AddFixtureCard(b, content, kCardY, kCardHeight, {"YOUR TEAM", "OPPONENT"});
    // Each fixture screen appends its shirts to the same two lists, so the user's shirts can be
    // recoloured together on all of them. The labels are kept apart, screen by screen, because
    // their texts differ.
    b.menu.picks.teamShirts.push_back(fixture.shirts[0]);
    b.menu.picks.enemyShirts.push_back(fixture.shirts[1]);
    b.menu.picks.friendlyShirt1 = fixture.labels[0];
    b.menu.picks.friendlyShirt2 = fixture.labels[1];
    // The shirts are placed within the card but the tap areas within the content, so the card's
    // own height is added: 55 + 200 - 145 = 110. Without it the areas would lie 55 too low.
    const float shirtY = kCardY + kCardHeight * 0.5f - 145;
    AddHotspot(b.engine, content, "TeamClick", "YOUR TEAM", {-190, shirtY}, {300, 190}, Bind(b.menu, &Menu::TeamClick));
    AddHotspot(b.engine, content, "EnemyClick", "OPPONENT", {190, shirtY}, {300, 190}, Bind(b.menu, &Menu::EnemyClick));
    AddText(b.engine, content, {0, -180}, 700, 24, pal::kFaint, "Tap a shirt to change the team");
    AddBackAndReady(b, content, Nav::kQuickMatch, "BACK");
}

void BuildCompetitionMatch(MenuBuild& b) {
    auto& content = Content(b, Panel(b, Nav::kCompetitionMatch, "competition match", b.menu.nav.guiRight));
    Title(b, content, 305, "NEXT MATCH", 46);
    const Fixture fixture = AddFixtureCard(b, content, 35, 440, {"YOUR TEAM", "OPPONENT"});
    b.menu.picks.teamShirts.push_back(fixture.shirts[0]);
    b.menu.picks.enemyShirts.push_back(fixture.shirts[1]);
    b.menu.picks.shirt1 = fixture.labels[0];
    b.menu.picks.shirt2 = fixture.labels[1];
    // The extra lines go into the card itself, below the labels at y -100 and above its lower edge
    // at -220, which is why this card is 440 high and not 400.
    b.menu.picks.belowShirt1 = &AddText(b.engine, fixture.card, {-190, -192}, 340, 22, pal::kInkFaint, "");
    b.menu.picks.belowShirt2 = &AddText(b.engine, fixture.card, {190, -192}, 340, 22, pal::kInkFaint, "");
    // The caption says QUIT, yet the press goes through BackClick like any other; the screen
    // number is what tells Menu where it came from.
    AddBackAndReady(b, content, Nav::kCompetitionMatch, "QUIT");
}

// The middle is left empty because the pitch and its pictures are world objects, not part of the
// canvas. Title, text and number start blank and are reached through menu.tips.
void BuildTips(MenuBuild& b) {
    auto& panel = Panel(b, Nav::kTips, "tips", b.menu.nav.guiRight);
    // The texts and buttons hug the pitch picture (canvas y -390 to 292 on every screen shape), the
    // buttons only just inside the squattest screen.
    auto& heading = Anchored(b, panel, "heading", Edge::Top, 75, 480);
    b.menu.tips.tipTitleOb = &Title(b, heading, 0, "", 46);
    // Each of the two sentences fits one line of the screen.
    AddImage(b.engine, heading, {0, -75}, {780, 84}, pal::kGlass, 20);
    b.menu.tips.tipTextOb = &AddText(b.engine, heading, {0, -75}, 800, 19, pal::kChalk, "", 2);
    auto& footer = Anchored(b, panel, "footer", Edge::Bottom, 63, 470);
    b.menu.tips.tipTextNum = &AddText(b.engine, footer, {0, 73}, 300, 24, pal::kFaint, "");
    AddButton(b.engine, footer, {"Back2Click", "BACK", {-265, 0}, {230, 90}, ButtonStyle::Glass, 34},
              Bind(b.menu, &Menu::Back2Click));
    AddButton(b.engine, footer, {"CycleHelp", "NEXT TIP", {0, 0}, {230, 90}, ButtonStyle::Light, 34},
              Bind(b.menu, &Menu::CycleHelp));
    AddButton(b.engine, footer, {"PlayClick", "PLAY", {265, 0}, {230, 90}, ButtonStyle::Primary, 40},
              Bind(b.menu, &Menu::PlayClick));
}

void BuildLeagueTable(MenuBuild& b) {
    // Starts hidden at the centre instead of parked at a side, so it has to be activated to
    // appear.
    auto& panel = Panel(b, Nav::kLeagueTable, "league table", {}, false);
    Title(b, Anchored(b, panel, "heading", Edge::Top, 110, 420), 0, "LEAGUE TABLE", 58);
    auto& content = Content(b, panel);
    auto& card = AddCard(b.engine, content, {0, 50}, {640, 470});
    // A single text holds the whole table, left-aligned and with room for 8 lines; rows are
    // separated by line breaks, not by objects.
    b.menu.tableText = &AddText(b.engine, card, {70, 0}, 520, 38, pal::kInk, "", 8, eng::TextAnchor::MiddleLeft);
    AddButton(b.engine, content, {"TableClick", "NEXT MATCH", {0, -280}, {440, 100}, ButtonStyle::Primary, 40},
              Bind(b.menu, &Menu::TableClick));
}

void BuildLionsOpponent(MenuBuild& b) {
    auto& panel = Panel(b, Nav::kLionsOpponent, "lions opponent", b.menu.nav.guiRight);
    auto& heading = Anchored(b, panel, "heading", Edge::Top, 100);
    Title(b, heading, 0, "LIONS TOUR", 64);
    AddText(b.engine, heading, {0, -105}, 760, 28, pal::kChalk,
            "The British & Irish Lions head south.\nChoose the hosts of a three-test series.", 2);
    // The three nations the Lions tour in the south.
    const std::array<int, 3> hosts{10, 5, 0};
    auto& hostsRow = Content(b, panel);
    // Subtracting 1 centres the row: x is -250, 0 and 250, and 230-wide tiles leave gaps of 20.
    // The handler receives the catalogue number from hosts, so the order of that list changes only
    // the layout.
    for (size_t i = 0; i < hosts.size(); ++i)
        AddNationTile(b, hostsRow, Call("LionsOpp", hosts[i]), hosts[i], {(static_cast<float>(i) - 1) * 250, 0},
                      {230, 380}, Bind(b.menu, &Menu::LionsOpp, hosts[i]), true);
    AddButton(b.engine, Anchored(b, panel, "footer", Edge::Bottom, 90),
              {Call("BackClick", Nav::kLionsOpponent), "BACK", {}, {300, 88}, ButtonStyle::Glass, 34},
              Bind(b.menu, &Menu::BackClick, Nav::kLionsOpponent));
}

void BuildLionsTour(MenuBuild& b) {
    auto& content = Content(b, Panel(b, Nav::kLionsTour, "lions tour", b.menu.nav.guiRight));
    Title(b, content, 305, "LIONS TOUR", 46);
    constexpr float kCardHeight = 400;
    const Fixture fixture = AddFixtureCard(b, content, 55, kCardHeight, {"THE LIONS", "HOSTS"}, false);
    b.menu.picks.teamShirts.push_back(fixture.shirts[0]);
    b.menu.picks.enemyShirts.push_back(fixture.shirts[1]);
    b.menu.picks.shirtLionsTeam = fixture.labels[0];
    b.menu.picks.shirtLionsOpp = fixture.labels[1];
    // The series score stands between the shirts.
    const float scoreY = kCardHeight * 0.5f - 145;
    AddText(b.engine, fixture.card, {0, scoreY + 58}, 150, 20, pal::kInkFaint, "SERIES");
    AddImage(b.engine, fixture.card, {0, scoreY}, {150, 70}, pal::kGold, PillCorner(70));
    // Wins, dash and losses are three texts, so that either number can be changed without shifting
    // the others. Both start at 0 until Menu sets them.
    b.menu.picks.lionsWinText = &AddText(b.engine, fixture.card, {-40, scoreY}, 60, 40, pal::kInk, "0");
    AddText(b.engine, fixture.card, {0, scoreY}, 30, 40, pal::kInk, "-");
    b.menu.picks.lionsLossText = &AddText(b.engine, fixture.card, {40, scoreY}, 60, 40, pal::kInk, "0");
    AddText(b.engine, content, {0, -180}, 700, 24, pal::kFaint, "Best of three tests");
    AddBackAndReady(b, content, Nav::kLionsTour, "QUIT");
}

void BuildRatingPanel(MenuBuild& b) {
    auto& panel = Panel(b, Nav::kRatingPanel, "rating", b.menu.nav.guiRight);
    // The dimmer is added before the card, so it covers the screens behind but not the card
    // itself.
    AddDimmer(b.engine, panel, b.ui);
    auto& card = AddCard(b.engine, panel, {0, 30}, {620, 520}, pal::kPopUpCard);
    // Five stars 78 apart, from x -156 to 156.
    for (int star = -2; star <= 2; ++star)
        AddPolygon(b.engine, card, {static_cast<float>(star) * 78, 180}, Star(34, 15), pal::kGold);
    AddText(b.engine, card, {0, 85}, 580, 42, pal::kInk, "ENJOYING TRYVARO?");
    AddText(b.engine, card, {0, 10}, 580, 26, pal::kInkFaint, "A quick rating helps us\nmake the game even better.", 2);
    AddButton(b.engine, card, {"RateClick", "RATE NOW", {0, -85}, {460, 96}, ButtonStyle::Primary, 40},
              Bind(b.menu, &Menu::RateClick));
    AddButton(b.engine, card, {"SeeRate(0)", "NOT NOW", {0, -185}, {460, 84}, ButtonStyle::Glass, 32},
              Bind(b.menu, &Menu::SeeRate, 0));
}

// The pointers refer to string literals and need no freeing. line may hold a line break, as the
// last entry's does for the pop-up's two-line text.
struct OtherGame {
    const char* name;
    const char* line;
    Color colour;
};

// In the order of the menu's link choices 0 to 4; the fifth is the pop-up's.
const std::array<OtherGame, 5> kOtherGames{{
    {"HOOP DASH", "Street basketball", {0.95f, 0.45f, 0.15f, 1}},
    {"PITCH KINGS", "Football manager", {0.2f, 0.62f, 0.3f, 1}},
    {"TEE TIME TOUR", "Arcade golf", {0.25f, 0.55f, 0.95f, 1}},
    {"SPRINT DERBY", "Track and field", {0.85f, 0.2f, 0.35f, 1}},
    {"WICKET RUSH", "Bowl, bat and run in the\nfastest cricket on your phone.", {0.55f, 0.3f, 0.85f, 1}},
}};

void AddGameBadge(MenuBuild& b, eng::GameObject& parent, Vec2 at, float size, const OtherGame& game) {
    AddImage(b.engine, parent, at, {size, size}, game.colour, size * 0.24f);
    AddImage(b.engine, parent, at + Vec2{0, size * 0.18f}, {size * 0.8f, size * 0.3f}, Color::White().WithAlpha(0.18f),
             PillCorner(size * 0.3f));
    // Takes the first letter and every letter that follows a space: HOOP DASH gives HD, TEE TIME
    // TOUR gives TTT. The test for the start comes first, so c[-1] is never read before the
    // string.
    std::string initials;
    for (const char* c = game.name; *c; ++c)
        if (c == game.name || c[-1] == ' ') initials += *c;
    AddText(b.engine, parent, at, size, size * 0.36f, pal::kChalk, initials);
}

void BuildOtherGames(MenuBuild& b) {
    // Hidden until asked for, so the dimmer and the strip are out of the way along with the card.
    auto& panel = Panel(b, Nav::kOtherGames, "other games", {}, false);
    AddDimmer(b.engine, panel, b.ui);
    auto& card = AddCard(b.engine, panel, {0, 30}, {780, 640}, pal::kPopUpCard);
    AddText(b.engine, card, {0, 265}, 700, 46, pal::kInk, "MORE GAMES");
    AddText(b.engine, card, {0, 215}, 700, 24, pal::kInkFaint, "Swipe to see them all");

    auto& stripObject = AddNode(b.engine, card, "gamesStrip", {0, 15});
    auto& strip = stripObject.AddComponent<eng::UiScrollStrip>();
    strip.size = {780, 330};
    auto& content = AddNode(b.engine, stripObject, "gamesContent", {});
    // The strip is the fixed window and the content the node that slides inside it. The tiles hang
    // on the content so that they move together, and ScrollSnap sits there as well, with a pointer
    // back to the strip.
    strip.content = &content;
    auto& snap = content.AddComponent<ScrollSnap>();
    snap.strip = &strip;
    // The strip keeps this callback, so it holds a Ref and skips the call if the ScrollSnap is
    // gone.
    strip.onEndDrag = [target = eng::Ref<ScrollSnap>(&snap)] {
        if (ScrollSnap* pages = target.get()) pages->DragEnd();
    };
    // gameNum is the index of the last page, not the number of pages, hence the inclusive end. It
    // must stay below the size of kOtherGames. Page n stands at n times itemWidth, so page 0 is
    // centred before any swipe.
    for (int choice = 0; choice <= static_cast<int>(snap.gameNum); ++choice) {
        const OtherGame& game = kOtherGames[static_cast<size_t>(choice)];
        auto& tile = AddTile(b.engine, content, Call("CGClick", choice), {snap.itemWidth * static_cast<float>(choice), 0},
                             {240, 310}, Bind(b.menu, &Menu::CGClick, choice), Color::White())
                         .gameObject();
        AddGameBadge(b, tile, {0, 60}, 150, game);
        AddText(b.engine, tile, {0, -48}, 230, 25, pal::kInk, game.name).gameObject().name = "label";
        AddText(b.engine, tile, {0, -85}, 230, 20, pal::kInkFaint, game.line);
        AddImage(b.engine, tile, {0, -125}, {110, 38}, pal::kGold, PillCorner(38));
        AddText(b.engine, tile, {0, -125}, 110, 20, pal::kInk, "FREE");
    }
    // One dot per page, in page order, with the first lit to match the starting page. Subtracting
    // half of gameNum centres the row: for a gameNum of 3 the dots stand at -57, -19, 19 and 57.
    for (int dot = 0; dot <= static_cast<int>(snap.gameNum); ++dot)
        snap.greenDots.push_back(
            &AddImage(b.engine, card, {(static_cast<float>(dot) - snap.gameNum * 0.5f) * 38, -180}, {20, 20},
                      dot == 0 ? ScrollSnap::kDotOn : ScrollSnap::kDotOff, 0, ShapeKind::Circle));
    AddImage(b.engine, card, {0, -180}, {170, 36}, pal::kInk.WithAlpha(0.25f), PillCorner(36));
    AddButton(b.engine, card, {"SeeGames(0)", "CLOSE", {0, -262}, {300, 84}, ButtonStyle::Glass, 32},
              Bind(b.menu, &Menu::SeeGames, 0));
}

void BuildPopUp(MenuBuild& b) {
    auto& panel = Panel(b, Nav::kPopUp, "pop-up", {});
    AddDimmer(b.engine, panel, b.ui);
    auto& card = AddCard(b.engine, panel, {0, 20}, {620, 600}, pal::kPopUpCard);
    // The index here and the argument of CGClick(4) below name the same game and must be changed
    // together.
    const OtherGame& game = kOtherGames[4];
    AddImage(b.engine, card, {0, 250}, {190, 44}, pal::kGold, PillCorner(44));
    AddText(b.engine, card, {0, 250}, 190, 22, pal::kInk, "NEW FROM US");
    AddGameBadge(b, card, {0, 120}, 150, game);
    AddText(b.engine, card, {0, 5}, 580, 44, pal::kInk, game.name);
    AddText(b.engine, card, {0, -65}, 580, 25, pal::kInkFaint, game.line, 2);
    AddButton(b.engine, card, {"CGClick(4)", "GET IT FREE", {0, -175}, {440, 96}, ButtonStyle::Primary, 38},
              Bind(b.menu, &Menu::CGClick, 4));
    auto& close = AddRoundButton(b.engine, card, "Click_CloseObject(pop-up)", "CLOSE", {255, 255}, 64,
                                 Guarded(b.menu, [popUp = eng::Ref<eng::GameObject>(&panel)](Menu& m) {
                                     // The panel is looked up through its Ref at the moment of the
                                     // press, in addition to the check on the menu that Guarded
                                     // makes.
                                     m.Click_CloseObject(popUp.get());
                                 }));
    AddLine(b, close.gameObject(), {{-13, -13}, {13, 13}}, pal::kChalk, 5);
    AddLine(b, close.gameObject(), {{-13, 13}, {13, -13}}, pal::kChalk, 5);
}

// The targeted-ads question, asked once, and the confirmation of switching them off. Drawn over
// every screen; neither has a way to close it but its answers.
eng::GameObject& ConsentCard(MenuBuild& b, const char* name, float height) {
    // Made with AddNode and not Panel, so it has no screen number and Menu reaches it only through
    // the consent pointers. The result is the card, while the object to show or hide is its
    // parent.
    auto& popUp = AddNode(b.engine, b.canvas, name, {});
    popUp.SetActive(false);
    AddDimmer(b.engine, popUp, b.ui);
    return AddCard(b.engine, popUp, {0, 0}, {660, height}, pal::kPopUpCard);
}

void BuildConsentPopUps(MenuBuild& b) {
    auto& ask = ConsentCard(b, "gdprOb", 640);
    // Keeps the parent, which carries both dimmer and card. Activating the card alone would show
    // nothing, as its parent starts inactive.
    b.menu.consent.gdprOb = ask.Parent();
    AddImage(b.engine, ask, {0, 245}, {210, 44}, pal::kGold, PillCorner(44));
    AddText(b.engine, ask, {0, 245}, 210, 22, pal::kInk, "YOUR PRIVACY");
    AddText(b.engine, ask, {0, 165}, 600, 40, pal::kInk, "ADS THAT SUIT YOU");
    AddText(b.engine, ask, {0, 40}, 600, 25, pal::kInkFaint,
            "Ads keep Tryvaro free. Our ad partners\nmay use data from this device to\nshow ads that suit you. "
            "You can switch\ntargeted ads off at any time in the menu.",
            4);
    AddButton(b.engine, ask, {"Click_GDPR(0)", "OK, GOT IT", {0, -135}, {460, 96}, ButtonStyle::Primary, 38},
              BindFlag(b.menu, &Menu::Click_GDPR, false));
    // A second way to the policy, built like the one in the toolbar, because the dimmer lies over
    // that one while the question is open.
    AddText(b.engine, ask, {0, -240}, 300, 22, pal::kInkFaint, "Privacy Policy");
    AddHotspot(b.engine, ask, "Click_Priv", "PRIVACY POLICY", {0, -240}, {280, 48}, Bind(b.menu, &Menu::Click_Priv));

    auto& confirm = ConsentCard(b, "gdprOb2", 560);
    b.menu.consent.gdprOb2 = confirm.Parent();
    AddText(b.engine, confirm, {0, 185}, 600, 38, pal::kInk, "SWITCH OFF\nTARGETED ADS?", 2);
    AddText(b.engine, confirm, {0, 55}, 600, 25, pal::kInkFaint,
            "You will still see ads, but they\nwill no longer be chosen for you.", 2);
    // Both answers go to one handler: true confirms switching off, false keeps the ads as they
    // are.
    AddButton(b.engine, confirm, {"Click_GDPR_2(1)", "SWITCH OFF", {0, -65}, {460, 96}, ButtonStyle::Primary, 38},
              BindFlag(b.menu, &Menu::Click_GDPR_2, true));
    AddButton(b.engine, confirm, {"Click_GDPR_2(0)", "KEEP THEM ON", {0, -180}, {460, 84}, ButtonStyle::Glass, 32},
              BindFlag(b.menu, &Menu::Click_GDPR_2, false));
}

// ---- Catalogue, world and camera ----


Menu& BuildCamera(eng::Engine& engine) {
    // Menu shares the camera's object, so the two live and die together. The object starts at the
    // camera home that MenuTips defines.
    auto& object = engine.CreateObject("Main Camera", "MainCamera");
    object.localPosition = MenuTips::kCameraHome;
    object.AddComponent<eng::Camera>().background = pal::kPitchNight;
    return object.AddComponent<Menu>();
}

// The board and its pictures, waiting out of view; the tips place them for the screen's shape.
void BuildWorld(eng::Engine& engine, Menu& menu) {
    tips_art::BuildBackdrop(engine);
    MenuTips& tips = menu.tips;
    tips.pitch = &tips_art::BuildBoard(engine, MenuTips::kPitchHidden);
    // The last argument is the vertical distance between board and pictures in their shown places,
    // so it follows if either of those positions changes.
    const auto pictures = tips_art::BuildTipPictures(engine, MenuTips::kPictureHidden,
                                                     MenuTips::kPitchShown.y - MenuTips::kPictureShown.y);
    // Pictures are assigned by position, so their order in BuildTipPictures decides which tip each
    // belongs to.
    tips.tac1 = pictures[0];
    tips.tac2 = pictures[1];
    tips.tac3 = pictures[2];
    tips.tac4 = pictures[3];
    tips.tac5 = pictures[4];
}

}  // namespace

// The order of the setup matters: the catalogue before the tiles, Menu before anything that binds
// to it, the canvas before its panels.
void BuildMenuScene(eng::Engine& engine) {
    // The nations lay out the grids; built once per run, so a later visit keeps a competition going.
    Teams::BuildCatalogue();
    Menu& menu = BuildCamera(engine);
    menu.musicOb = &BuildMusic(engine);

    auto& canvas = engine.CreateObject("Canvas");
    // The canvas component is added while the struct is filled, so b.ui refers to the one on this
    // object. b is a local, which is why callbacks that outlive this function capture Refs and
    // values instead of it.
    MenuBuild b{engine, menu, canvas, canvas.AddComponent<eng::UiCanvas>()};
    b.ui.marginColor = pal::kPitchNight;
    // A missing menu counts as holding presses, so taps are held back once there is nothing to
    // handle them.
    b.ui.holdsPresses = [target = eng::Ref<Menu>(&menu)] {
        const Menu* m = target.get();
        return !m || m->nav.HoldsPresses();
    };
    // The screens are laid out for the part of the screen the banner leaves free, in one column or
    // two as its shape calls for.
    auto& area = canvas.AddComponent<MenuArea>();
    // The canvas has to be set before Apply, which returns without doing anything when it has
    // none. Calling it here gives the canvas its area before the first panel is built.
    area.canvas = &b.ui;
    area.Apply();
    menu.tips.canvas = &b.ui;
    BuildWorld(engine, menu);
    // Created in drawing order: the screens, then the panels that open over them.
    BuildSharedPanel(b);
    // Moving a call changes what covers what. The consent cards come last because they have to lie
    // over everything else, the pop-up included.
    BuildTutorialOffer(b);
    BuildMainMenu(b);
    BuildCompetitionsMenu(b);
    BuildGrids(b);
    BuildQuickMatch(b);
    BuildCompetitionMatch(b);
    BuildLeagueTable(b);
    BuildLionsOpponent(b);
    BuildLionsTour(b);
    BuildTips(b);
    BuildRatingPanel(b);
    BuildOtherGames(b);
    BuildPopUp(b);
    BuildConsentPopUps(b);
}

}  // namespace tryvaro
