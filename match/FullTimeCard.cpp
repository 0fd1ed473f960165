/*
 * Measures a stack of parts in units of the card's text size, then paints it in the same order.
 * The constructor picks the unit and lets FitTheRoom shrink the trophy and the unit to the screen.
 * Height gives each part's size, and zero for a part that isn't shown; Units adds those up for
 * Place, and Draw walks the same kParts with the same heights and gaps. Measuring and drawing
 * therefore agree only while both go through Height. HalfTime and DrawBand reuse the unit for a
 * card of just a band and a button.
 */
#include "match/FullTimeCard.h"

#include <algorithm>

namespace {

using Ending = FullTime::Ending;

// The card's text size as a share over the HUD's smallest, and its sizes in that unit.
constexpr float kUnitOverSmallest = 1.1f;
constexpr float kWidthUnits = 19;
constexpr float kPadUnits = 0.6f;
constexpr float kGapUnits = 0.35f;
constexpr float kBandUnits = 4.8f;  // the title over the chips and the score
constexpr float kTrophyUnits = 5.5f, kSmallestTrophyUnits = 2.8f;
constexpr float kLineUnits = 1.3f;  // one line of text, with its leading
constexpr float kChampionsMessage = 1.25f;  // the champions' message, larger than the rest

// Counts line breaks plus one, so "A\nB" is 2 lines and a trailing break adds an empty line to the
// height. Empty text is 0 lines, which hides its part altogether.
int Lines(std::string_view text) {
    return text.empty() ? 0 : static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
}

}  // namespace

// Returns a view into the caller's characters, so they must outlive it. Inner breaks stay:
// "\n\nA\nB\n" gives first = 2 and a last kept index of 4, hence 3 characters, "A\nB". Text of
// breaks alone gives an empty view.
std::string_view TrimmedLines(std::string_view text) {
    const size_t first = text.find_first_not_of('\n');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of('\n') - first + 1);
}

// The layout and look are held by reference, and the content's views and figures still point at
// the caller's data, so all of them must outlive the card. Both unit_ and trophyUnits_ need their
// full values before FitTheRoom measures with them.
FullTimeCard::FullTimeCard(const HudGeometry& layout, const BreakCardLook& look, const Content& content)
    : layout_(layout),
      look_(look),
      content_(content),
      unit_(static_cast<float>(layout.SmallestText()) * kUnitOverSmallest),
      trophyUnits_(kTrophyUnits) {
    FitTheRoom();
}

FullTimeCard::FullTimeCard(const HudGeometry& layout, const BreakCardLook& look)
    : FullTimeCard(layout, look, Content{}) {}

// Runs once, from the constructor. Width isn't considered here; Width() caps that by itself.
void FullTimeCard::FitTheRoom() {
    const float room = layout_.MessageRoom().height;
    const float over = Units() - room / unit_;
    if (over <= 0) return;
    // The trophy gives way first: 2 units over takes it from 5.5 to 3.5, while 4 units over stops
    // at 2.8 and leaves 1.3 for the text to absorb. Without a trophy on the card this changes
    // nothing, as Height ignores trophyUnits_ then.
    trophyUnits_ = std::max(kTrophyUnits - over, kSmallestTrophyUnits);
    // Units() is measured again with the smaller trophy. If 30 units must go into 600 pixels, a
    // unit of 22 becomes 20. The floor is the smallest readable size, so the unit can lose only
    // the tenth that kUnitOverSmallest added.
    unit_ = std::max(std::min(unit_, room / Units()), static_cast<float>(layout_.SmallestText()));
}

// --- layout -------------------------------------------------------------------------------------

float FullTimeCard::Height(Part part) const {
    const Content& c = content_;
    const bool champions = c.ending == Ending::Champions;
    switch (part) {
        case Part::Band: return c.score.empty() ? 2.0f : kBandUnits;
        case Part::Trophy: return champions ? trophyUnits_ : 0;
        case Part::Ladder:
            if (c.stagePlayed < 0 || c.ending == Ending::None) return 0;
            // The 3.4 units are 1.6 for the "KNOCKED OUT" title and 1.8 for the ladder; DrawPart
            // splits the rectangle by that same 1.8, so change the two together.
            return champions ? 2.0f : 3.4f;  // a knock-out's ladder has its title
        case Part::Figures: return static_cast<float>(c.figures.size()) * kLineUnits;
        case Part::Matchday:
            // These lines come with a pixel font of their own. Dividing by unit_ cancels the
            // multiplication in Draw: two lines at font 20 take 2 * 1.3 * 20 = 52 pixels whatever
            // the unit is.
            return static_cast<float>(Lines(c.matchday)) * kLineUnits * static_cast<float>(c.matchdayFont) / unit_;
        case Part::Message:
            return static_cast<float>(Lines(c.message)) * kLineUnits * (champions ? kChampionsMessage : 1);
        case Part::NextFixture: return c.nextFixture.empty() ? 0 : 1.5f;
        case Part::Table:
            // A table font below the unit still gets rows one unit's line high; a larger one gets
            // rows that grow with it.
            return static_cast<float>(Lines(c.table)) * kLineUnits * std::max(1.f, static_cast<float>(c.tableFont) / unit_);
        case Part::Continue: return 2.4f;
    }
    return 0;
}

// Padding at both ends, the parts shown, and one gap fewer than there are parts. An empty Content
// shows the band (2.0) and the continue pill (2.4), so 1.2 + 2.0 + 2.4 + 0.35 = 5.95 units.
float FullTimeCard::Units() const {
    float units = 2 * kPadUnits;
    int shown = 0;
    for (Part part : kParts) {
        const float height = Height(part);
        if (height <= 0) continue;
        units += height;
        ++shown;
    }
    return units + kGapUnits * static_cast<float>(std::max(shown - 1, 0));
}

// The height is capped at the room because FitTheRoom stops at the smallest readable text, even if
// the content is still taller than the screen.
eng::Rect FullTimeCard::Place() const {
    const eng::Rect room = layout_.MessageRoom();
    const float width = Width(), height = std::min(Units() * unit_, room.height);
    return {room.x + (room.width - width) * 0.5f, room.y + (room.height - height) * 0.5f, width, height};
}

float FullTimeCard::Width() const { return std::min(kWidthUnits * unit_, layout_.MessageRoom().width); }

FullTimeCard::HalfTimeParts FullTimeCard::HalfTime(const eng::Rect& button, const eng::Rect& above) const {
    const float pad = kPadUnits * unit_, gap = kGapUnits * unit_, band = kBandUnits * unit_;
    const float width = Width(), height = pad + band + gap + button.height + pad;
    // The button where it is asked for, the band over it, unless that would cover `above`.
    const float lowest = above.y + above.height + gap;
    // With a unit of 20, pad, gap and band are 12, 7 and 96 pixels. A button at y 300 asks for a
    // top of 185; if `above` ends at 200, the top becomes 207 and the returned button moves down
    // to 322. Callers must place the button by the returned rectangle, not by the one they passed
    // in.
    const float top = std::max(button.y - gap - band - pad, lowest);
    const float left = button.x + (button.width - width) * 0.5f;
    const eng::Rect face{left, top, width, height};
    return {face,
            {left + pad, top + pad, width - 2 * pad, band},
            {button.x, top + pad + band + gap, button.width, button.height}};
}

void FullTimeCard::DrawBand(eng::Gui& gui, const eng::Rect& band, std::string_view title, const TeamChip& team,
                            const TeamChip& opponent, std::string_view score) const {
    DrawScoreBand(gui, band, title, team, opponent, score, look_, {Font(1), Font(1), Font(2.1f)});
}

// --- drawing ------------------------------------------------------------------------------------

void FullTimeCard::Draw(eng::Gui& gui, const eng::Rect& card) const {
    const float pad = kPadUnits * unit_;
    float top = card.y + pad;
    for (Part part : kParts) {
        const float height = Height(part) * unit_;
        // The same test as in Units, so a hidden part takes no gap either. It also keeps
        // DrawFigures from being called with no figures, where the row height would divide by
        // zero.
        if (height <= 0) continue;
        DrawPart(gui, part, {card.x + pad, top, card.width - 2 * pad, height});
        top += height + kGapUnits * unit_;
    }
}

void FullTimeCard::DrawPart(eng::Gui& gui, Part part, const eng::Rect& rect) const {
    const Content& c = content_;
    const bool champions = c.ending == Ending::Champions;
    switch (part) {
        case Part::Band: DrawBand(gui, rect, c.title, c.team, c.opponent, c.score); return;
        case Part::Trophy: DrawTrophy(gui, rect, look_, c.seconds); return;
        case Part::Ladder: {
            // The ladder sits at the bottom of its part. A knock-out has its title in the space
            // above, and champions leave a 0.2 unit strip there.
            const float ladderHeight = 1.8f * unit_;
            if (!champions) DrawText(gui, {rect.x, rect.y, rect.width, rect.height - ladderHeight}, kKnockedOut, 1.1f, look_.knockedOut);
            DrawStageLadder(gui, {rect.x, rect.y + rect.height - ladderHeight, rect.width, ladderHeight}, c.stagePlayed,
                            champions, look_, Font(0.92f));
            return;
        }
        case Part::Figures: DrawFigures(gui, rect, c.figures); return;
        case Part::Matchday: DrawText(gui, rect, c.matchday, static_cast<float>(c.matchdayFont) / unit_, look_.ink); return;
        case Part::Message:
            DrawText(gui, rect, c.message, champions ? kChampionsMessage : 1, champions ? look_.gold : look_.ink);
            return;
        case Part::NextFixture: DrawText(gui, rect, c.nextFixture, 1, look_.ink); return;
        case Part::Table: DrawTable(gui, rect); return;
        case Part::Continue: {
            const float width = std::min(12 * unit_, rect.width), height = 1.9f * unit_;
            // The pill is 1.9 units high at the foot of a 2.4 unit part, which sets it half a unit
            // further from the text above. It is only a label; the tap belongs to the button
            // behind the card.
            const eng::Rect pill{rect.x + (rect.width - width) * 0.5f, rect.y + rect.height - height, width, height};
            eng::GuiStyle style = Text(1, look_.goldInk);
            style.background = {look_.gold, look_.gold, look_.gold, 0, 0.47f, look_.shadow};
            style.fitInside = pill;
            gui.Label(pill, kContinue, style);
            return;
        }
    }
}

void FullTimeCard::DrawFigures(eng::Gui& gui, const eng::Rect& rect, std::span<const Figure> figures) const {
    const float row = rect.height / static_cast<float>(figures.size());
    // The counts take 26% of the width on each side and the name the rest: 104, 192 and 104 pixels
    // of a 400 pixel row.
    const float side = rect.width * 0.26f;
    for (size_t i = 0; i < figures.size(); ++i) {
        const float y = rect.y + row * static_cast<float>(i);
        // A faint rule between rows, as a scoreboard has.
        if (i > 0) gui.DrawTexture({rect.x + side * 0.4f, y, rect.width - side * 0.8f, 1}, look_.faintInk.WithAlpha(0.25f));
        DrawText(gui, {rect.x, y, side, row}, figures[i].ours, 1.1f, look_.ink);
        DrawText(gui, {rect.x + side, y, rect.width - 2 * side, row}, figures[i].name, 0.95f, look_.faintInk);
        DrawText(gui, {rect.x + rect.width - side, y, side, row}, figures[i].theirs, 1.1f, look_.ink);
    }
}

// One text, so that the rows' chips share one width and read as even bands.
void FullTimeCard::DrawTable(eng::Gui& gui, const eng::Rect& rect) const {
    const Content& c = content_;
    const float width = std::min(13 * unit_, rect.width);
    const eng::Rect column{rect.x + (rect.width - width) * 0.5f, rect.y, width, rect.height};
    eng::GuiStyle style = Text(1, look_.ink, eng::TextAnchor::MiddleLeft);
    // Replaces the size Text worked out, so the rows are drawn at the font that Height measured
    // them with.
    style.fontSize = c.tableFont;
    style.fitInside = column;
    style.markedLine = c.tableMarkedRow;
    gui.Label(column, c.table, style);
}

void FullTimeCard::DrawText(eng::Gui& gui, const eng::Rect& rect, std::string_view text, float size,
                            eng::Color colour) const {
    eng::GuiStyle style = Text(size, colour);
    style.fitInside = rect;
    gui.Label(rect, text, style);
}

eng::GuiStyle FullTimeCard::Text(float size, eng::Color colour, eng::TextAnchor alignment) const {
    eng::GuiStyle style;
    style.alignment = alignment;
    style.fontSize = Font(size);
    style.textColor = style.pressedTextColor = colour;
    style.chipTints = true;  // team colours in the text stand on chips of their own
    return style;
}

// The product is cut to a whole number before Readable sees it: size 0.95 at a unit of 30 is 28.5,
// passed on as 28.
int FullTimeCard::Font(float size) const { return layout_.Readable(static_cast<int>(size * unit_)); }
