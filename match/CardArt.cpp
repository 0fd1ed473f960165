/*
 * Draws the cards' pictures as labels and flat polygons, working out each position from the
 * rectangle and font sizes it is given. Nothing is kept between calls: the trophy's movement
 * depends only on the seconds passed in, so a caller draws again each frame with a later time. The
 * trophy's shapes are laid out in a unit box and mapped to pixels on the way to the GUI, while the
 * chips, the band and the ladder start from one shared label style and alter parts of it. Later
 * shapes cover earlier ones, so the order of the calls matters.
 */
#include "match/CardArt.h"

#include <array>
#include <cmath>
#include <numbers>

#include "match/FullTime.h"
#include "match/PopIn.h"
#include "teams/KitColours.h"

namespace {

using eng::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;
// Indexed by the stage played, from 0 for the pool to 3 for the final. The size comes from the
// path's stage count, so a longer path without a new name here would leave a null pointer at the
// end.
constexpr std::array<const char*, FullTime::kPathStages> kStageNames{"POOL", "QF", "SF", "FINAL"};

// The trophy is drawn in a box one unit each way, from the rim of its bowl to its plinth.
constexpr int kBowlPoints = 14;
constexpr Vec2 kBowlCentre{0.5f, 0.12f};
// With these radii the half bowl spans 0.2 to 0.8 across and 0.12 to 0.54 down, so its bottom
// overlaps the top of the stem at 0.52.
constexpr Vec2 kBowlRadii{0.3f, 0.42f};
constexpr int kHandleSegments = 5;
constexpr float kHandleOuter = 0.14f, kHandleInner = 0.085f;
constexpr Vec2 kHandleCentre{0.2f, 0.27f};  // the left one; the right one mirrors it
constexpr int kRays = 12;
// A full turn takes 25 seconds; with the rays 30 degrees apart, the pattern looks the same again
// after about two.
constexpr float kRayTurnsPerSecond = 0.04f;

// Rich text is off, so a code or title is shown literally even if it holds angle brackets. Callers
// adjust the returned copy, for instance its corner radius.
eng::GuiStyle Pill(eng::Color fill, eng::Color rim, eng::Color text, int fontSize) {
    eng::GuiStyle style;
    style.alignment = eng::TextAnchor::MiddleCenter;
    style.background = {fill, fill, rim, 2, 0.5f, eng::Color::Clear()};
    style.textColor = style.pressedTextColor = text;
    style.richText = false;
    style.fontSize = fontSize;
    return style;
}

// A point of the unit box in `box`.
Vec2 In(const eng::Rect& box, Vec2 unit) { return {box.x + unit.x * box.width, box.y + unit.y * box.height}; }

// The corners must run in order round the outline; swapping two neighbours would make the edges
// cross.
void Quad(eng::Gui& gui, const eng::Rect& box, Vec2 a, Vec2 b, Vec2 c, Vec2 d, eng::Color colour) {
    const std::array<Vec2, 4> points{In(box, a), In(box, b), In(box, c), In(box, d)};
    gui.Polygon(points, colour);
}

void Block(eng::Gui& gui, const eng::Rect& box, float left, float top, float right, float bottom, eng::Color colour) {
    Quad(gui, box, {left, top}, {right, top}, {right, bottom}, {left, bottom}, colour);
}

void Rays(eng::Gui& gui, const eng::Rect& box, const BreakCardLook& look, float seconds) {
    const Vec2 centre = In(box, {0.5f, 0.3f});
    // Measured from a centre 0.3 down the box, this carries the upward rays 0.32 of the box's
    // height above its top edge.
    const float reach = box.height * 0.62f;
    const float turn = 2 * kPi * kRayTurnsPerSecond * seconds;
    for (int i = 0; i < kRays; ++i) {
        // Each ray is 13.5 degrees wide, which leaves a gap of 16.5 degrees before the next.
        const float middle = turn + 2 * kPi * static_cast<float>(i) / kRays, half = kPi / kRays * 0.45f;
        const std::array<Vec2, 3> ray{centre, centre + Vec2{std::cos(middle - half), std::sin(middle - half)} * reach,
                                      centre + Vec2{std::cos(middle + half), std::sin(middle + half)} * reach};
        gui.Polygon(ray, look.gold.WithAlpha(0.16f));
    }
}

void Handle(eng::Gui& gui, const eng::Rect& box, float side, eng::Color colour) {
    // A half ring on the bowl's side: from its top round the outside to its bottom.
    const Vec2 centre{0.5f + (kHandleCentre.x - 0.5f) * side, kHandleCentre.y};
    const auto at = [&](float angle, float radius) {
        return centre + Vec2{std::cos(angle) * side, std::sin(angle)} * radius;
    };
    for (int i = 0; i < kHandleSegments; ++i) {
        // From 90 to 270 degrees the cosine is never positive, so the ring bulges away from the
        // bowl. A side of -1 flips that offset and moves the centre from 0.2 to 0.8.
        const float a0 = kPi * 0.5f + kPi * static_cast<float>(i) / kHandleSegments;
        const float a1 = kPi * 0.5f + kPi * static_cast<float>(i + 1) / kHandleSegments;
        Quad(gui, box, at(a0, kHandleOuter), at(a1, kHandleOuter), at(a1, kHandleInner), at(a0, kHandleInner), colour);
    }
}

// The handles come first so that the rim, which starts at 0.17, is painted over their upper ends.
void Cup(eng::Gui& gui, const eng::Rect& box, const BreakCardLook& look) {
    Handle(gui, box, 1, look.trophyShade);
    Handle(gui, box, -1, look.trophyShade);
    std::array<Vec2, kBowlPoints + 1> bowl;
    // Both ends of the half ellipse are included, hence one point more than there are steps. The
    // straight edge that closes the polygon lies at 0.12, behind the rim.
    for (int i = 0; i <= kBowlPoints; ++i) {
        const float angle = kPi * static_cast<float>(i) / kBowlPoints;
        bowl[static_cast<size_t>(i)] =
            In(box, kBowlCentre + Vec2{std::cos(angle) * kBowlRadii.x, std::sin(angle) * kBowlRadii.y});
    }
    gui.Polygon(bowl, look.gold);
    Block(gui, box, 0.17f, 0.07f, 0.83f, 0.14f, look.gold);                                // the rim
    Quad(gui, box, {0.3f, 0.17f}, {0.37f, 0.17f}, {0.36f, 0.4f}, {0.32f, 0.36f}, look.trophyShine);  // its shine
    Block(gui, box, 0.45f, 0.52f, 0.55f, 0.72f, look.gold);                                // the stem
    Block(gui, box, 0.4f, 0.64f, 0.6f, 0.69f, look.trophyShade);                           // its knot
    Quad(gui, box, {0.33f, 0.72f}, {0.67f, 0.72f}, {0.76f, 0.86f}, {0.24f, 0.86f}, look.gold);  // the foot
    Block(gui, box, 0.2f, 0.86f, 0.8f, 0.97f, look.trophyShade);                           // the plinth
}

}  // namespace

void DrawTeamChip(eng::Gui& gui, const eng::Rect& rect, const TeamChip& chip, int fontSize) {
    const eng::Color fill = chip.colour.ToColor().WithAlpha(1);  // catalogue colours carry no alpha
    const eng::Color ink = KitColours::Contrasting(chip.colour);
    eng::GuiStyle style = Pill(fill, ink.WithAlpha(0.8f), ink, fontSize);
    style.background.cornerRadius = 0.22f;
    style.background.shadow = eng::Color(0, 0, 0, 0.3f);
    style.fitInside = rect;
    gui.Label(rect, chip.code, style);
}

// The band is an empty label that supplies only the background. The title and score use a copy of
// its style with the background cleared, since otherwise each would paint over what lies beneath.
void DrawScoreBand(eng::Gui& gui, const eng::Rect& band, std::string_view title, const TeamChip& team,
                   const TeamChip& opponent, std::string_view score, const BreakCardLook& look, BandFonts fonts) {
    eng::GuiStyle face = Pill(look.band, look.rim.WithAlpha(0.35f), look.gold, fonts.title);
    face.background.cornerRadius = 0.18f;
    gui.Label(band, "", face);
    const float titleHeight = static_cast<float>(fonts.title) * 1.5f;
    eng::GuiStyle heading = face;
    heading.background = {};
    gui.Label({band.x, band.y, band.width, titleHeight}, title, heading);
    // Without a score the band carries its title alone, and the chips are left out too.
    if (score.empty()) return;
    const float pad = band.height * 0.1f;
    const eng::Rect row{band.x + pad, band.y + titleHeight, band.width - 2 * pad, band.height - titleHeight - pad};
    // The chip grows with its font but never beyond the row. In a band 120 high with a title font
    // of 20, the row is 120 - 30 - 12 = 78 high, and a chip font of 24 gives a chip of 50.4.
    const float chipWidth = row.width * 0.26f, chipHeight = std::min(row.height, static_cast<float>(fonts.chip) * 2.1f);
    const float chipTop = row.y + (row.height - chipHeight) * 0.5f;
    DrawTeamChip(gui, {row.x, chipTop, chipWidth, chipHeight}, team, fonts.chip);
    DrawTeamChip(gui, {row.x + row.width - chipWidth, chipTop, chipWidth, chipHeight}, opponent, fonts.chip);
    eng::GuiStyle big = heading;
    big.textColor = big.pressedTextColor = look.ink;
    big.fontSize = fonts.score;
    const float gap = static_cast<float>(fonts.chip) * 0.4f;  // kept clear between the score and each chip
    big.fitInside = {row.x + chipWidth + gap, row.y, row.width - 2 * (chipWidth + gap), row.height};
    gui.Label(big.fitInside, score, big);
}

// The rays use the whole box and are drawn first, behind the cup. Dividing the pop scale by its
// peak keeps the cup within the box as long as the scale does not pass that peak.
void DrawTrophy(eng::Gui& gui, const eng::Rect& box, const BreakCardLook& look, float seconds) {
    Rays(gui, box, look, seconds);
    // Square, in the middle of its box, popping in.
    const float side = std::min(box.width, box.height) * PopScale(seconds) / kPopPeak;
    const Vec2 centre = box.Center();
    Cup(gui, {centre.x - side * 0.5f, centre.y - side * 0.5f, side, side}, look);
}

void DrawStageLadder(eng::Gui& gui, const eng::Rect& row, int32_t stagePlayed, bool won, const BreakCardLook& look,
                     int fontSize) {
    // In a row 400 wide with four stages, each step is 100 and each pill 82, centred with 9 to
    // spare on either side. The joining line runs from 50 to 350, between the middles of the end
    // pills.
    const float step = row.width / FullTime::kPathStages;
    const float pillWidth = step * 0.82f;
    // The path joining the stages, behind their pills.
    gui.DrawTexture({row.x + step * 0.5f, row.y + row.height * 0.45f, step * (FullTime::kPathStages - 1),
                     row.height * 0.1f},
                    look.faintInk);
    for (int32_t i = 0; i < FullTime::kPathStages; ++i) {
        // With stagePlayed 2, stages 0 and 1 count as passed and 3 as not reached; stage 2 is
        // passed if won and out if not.
        const bool passed = i < stagePlayed || (i == stagePlayed && won);
        const bool out = i == stagePlayed && !won;
        const eng::Color fill = passed ? look.gold : out ? look.knockedOut : look.face;
        const eng::Color text = passed ? look.goldInk : out ? look.ink : look.faintInk;
        eng::GuiStyle style = Pill(fill, passed || out ? fill : look.faintInk, text, fontSize);
        const eng::Rect pill{row.x + step * static_cast<float>(i) + (step - pillWidth) * 0.5f, row.y, pillWidth,
                             row.height};
        style.fitInside = pill;
        gui.Label(pill, kStageNames[static_cast<size_t>(i)], style);
    }
}
