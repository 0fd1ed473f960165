// The full-time card's layout and drawing: from the top, the band with both teams' chips and the
// score, the champions' trophy or the knocked-out ladder, the match's figures, the matchday's
// other results, the competition's message, the next fixture, the final table and "TAP TO
// CONTINUE". Each part takes the room it needs, so the card is as tall as what it shows, in text
// sized from the HUD's smallest readable size. No scene: BreakScreens fills it in, draws its
// face as the full-time button and the card on it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/Gui.h"
#include "engine/Math.h"
#include "match/BreakCardLook.h"
#include "match/CardArt.h"
#include "match/FullTime.h"
#include "match/HudGeometry.h"

class FullTimeCard {
public:
    static constexpr const char* kContinue = "TAP TO CONTINUE";
    static constexpr const char* kKnockedOut = "KNOCKED OUT";

    // One of the match's figures: its name, and the user's and the opponent's counts.
    struct Figure {
        const char* name;
        std::string ours, theirs;
    };
    struct Content {
        std::string_view title;  // "FULL TIME", or the final table's
        TeamChip team, opponent;
        std::string_view score;  // empty: the band has the title alone
        FullTime::Ending ending = FullTime::Ending::None;
        int32_t stagePlayed = -1;
        std::span<const Figure> figures;
        std::string_view matchday;  // the other results, one a line
        int matchdayFont = 0;
        std::string_view message;   // the competition's message
        std::string_view nextFixture;
        std::string_view table;  // the final table, header first, one row a line
        int tableFont = 0;
        int tableMarkedRow = -1;  // the user's line, ringed
        float seconds = 0;  // since the card first showed, for the celebration
    };

    // A card for `content`, its text as large as the screen's height leaves room for: on a short
    // landscape screen the trophy, then the text down to the smallest readable size, give way.
    FullTimeCard(const HudGeometry& layout, const BreakCardLook& look, const Content& content);
    // A card with nothing on it yet, for its band alone.
    FullTimeCard(const HudGeometry& layout, const BreakCardLook& look);

    // Where the card stands: in the middle of the screen, as tall as its content needs.
    eng::Rect Place() const;
    // Draws everything but the face, which is the full-time button's.
    void Draw(eng::Gui& gui, const eng::Rect& card) const;
    // The half-time card: a face as wide as this card, with its band over `button`, which stands
    // where it is asked for, unless the card would then cover `above` (the scorebug, which stays
    // in view): then all of it stands lower.
    struct HalfTimeParts {
        eng::Rect face, band, button;
    };
    HalfTimeParts HalfTime(const eng::Rect& button, const eng::Rect& above) const;
    void DrawBand(eng::Gui& gui, const eng::Rect& band, std::string_view title, const TeamChip& team,
                  const TeamChip& opponent, std::string_view score) const;

private:
    enum class Part : uint8_t { Band, Trophy, Ladder, Figures, Matchday, Message, NextFixture, Table, Continue };
    // Top to bottom.
    static constexpr std::array<Part, 9> kParts{Part::Band,    Part::Trophy,      Part::Ladder,
                                                Part::Figures, Part::Matchday,    Part::Message,
                                                Part::NextFixture, Part::Table, Part::Continue};

    float Height(Part part) const;
    float Units() const;  // the whole card's height
    float Width() const;
    void FitTheRoom();
    void DrawPart(eng::Gui& gui, Part part, const eng::Rect& rect) const;
    void DrawFigures(eng::Gui& gui, const eng::Rect& rect, std::span<const Figure> figures) const;
    void DrawTable(eng::Gui& gui, const eng::Rect& rect) const;
    void DrawText(eng::Gui& gui, const eng::Rect& rect, std::string_view text, float size, eng::Color colour) const;
    eng::GuiStyle Text(float size, eng::Color colour, eng::TextAnchor alignment = eng::TextAnchor::MiddleCenter) const;
    int Font(float size) const;

    const HudGeometry& layout_;
    const BreakCardLook& look_;
    Content content_;
    float unit_;  // the card's text size: everything on it is a multiple of it
    float trophyUnits_;
};

// `text` without the line breaks it begins and ends with.
std::string_view TrimmedLines(std::string_view text);
