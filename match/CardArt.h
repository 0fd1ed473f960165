// The pictures on the break and full-time cards, drawn with the immediate-mode GUI in pixel
// rectangles: the band with both teams' chips and the score, the champions' trophy in its rays,
// and the tournament path's ladder of stages. They need no scene.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Gui.h"
#include "engine/Math.h"
#include "match/BreakCardLook.h"

// One side on a card: its code on a chip in its colour.
struct TeamChip {
    std::string_view code;
    eng::Color32 colour;
};

struct BandFonts {
    int title, chip, score;
};

// The title over the two teams' chips with the score large between them, on the card's band.
void DrawScoreBand(eng::Gui& gui, const eng::Rect& band, std::string_view title, const TeamChip& team,
                   const TeamChip& opponent, std::string_view score, const BreakCardLook& look, BandFonts fonts);
void DrawTeamChip(eng::Gui& gui, const eng::Rect& rect, const TeamChip& chip, int fontSize);

// A cup in `box`, popping in and shining, `seconds` after it first showed, over slowly turning rays.
void DrawTrophy(eng::Gui& gui, const eng::Rect& box, const BreakCardLook& look, float seconds);

// The tournament path's stages across `row`: those passed in gold, the last one played in gold
// when it was won and in red when the path ended there, those not reached dim.
void DrawStageLadder(eng::Gui& gui, const eng::Rect& row, int32_t stagePlayed, bool won, const BreakCardLook& look,
                     int fontSize);
