// Turns a rich-text string into positioned glyph quads inside a GUI rectangle, ready to draw from the font's atlas.
#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/RichText.h"
#include "platform/sdl/Font.h"

#include <string_view>
#include <vector>

namespace plat {

struct Decoded {
    char32_t codePoint;
    size_t length;
};

// One UTF-8 sequence from the front of `bytes` (not empty). A byte that starts no valid sequence
// decodes on its own as an invalid character, so every byte of bad input still shows.
Decoded DecodeUtf8(std::string_view bytes);

// Where a block of text sits in its rectangle; the values run as Unity's TextAnchor does.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

struct TextStyle {
    int pixelSize = 16;                   // used where no <size> tag is open
    eng::Color color = eng::Color::White();  // used where no <color> tag is open
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wordWrap = false;
    // Not empty: the text is laid out at the largest size up to pixelSize (tags' sizes stay as
    // they are) whose ink lies inside this rectangle, or at the smallest size if none does.
    eng::Rect fitInside;
};

// The layout style of a draw list's text, as every drawing of it (and every measure) reads it.
inline TextStyle StyleOf(const eng::TextCmd& cmd) {
    static_assert(static_cast<int>(eng::TextAnchor::LowerRight) == static_cast<int>(TextAnchor::LowerRight));
    static_assert(static_cast<int>(eng::TextAnchor::MiddleCenter) == static_cast<int>(TextAnchor::MiddleCenter));
    return {cmd.fontSize, cmd.color, static_cast<TextAnchor>(cmd.alignment), cmd.wordWrap, cmd.fitInside};
}

// One glyph to draw: `dest` in GUI pixels (whole numbers, origin top-left), `source` in the
// atlas page's pixels (same width and height as dest), `uv` the same rectangle as 0..1 fractions.
struct GlyphQuad {
    eng::Rect dest;
    int page = 0;
    PixelRect source;
    eng::Rect uv;
    eng::Color color;
    // The band of the glyph's line, from the top of the font's ascent to the foot of its descent,
    // and the line's place among the text's explicit lines (those a '\n' ends), wrapping aside.
    float bandTop = 0, bandBottom = 0;
    int paragraph = 0;
};

// The box round the ink of laid-out quads, in GUI pixels; empty for none.
eng::Rect InkBox(const std::vector<GlyphQuad>& quads);

// Lines end at '\n'. Each line is aligned on its own; the block of lines is aligned vertically.
// A line is as high as the font's ascent + descent + line gap at the largest size on it (an empty
// line takes the size in effect at its line break).
// A tab moves the pen to the next multiple of eight space widths (at the tab's size) from the
// start of its line. Eight spaces are wider than any three-letter team code, so in the league
// table "\tW D L  PD" and "ENG\t 3  0  1  22" put their columns on the same stop.
// With word wrap a line that would pass the rectangle's width breaks at its last space or tab,
// which is not drawn; a single word wider than the rectangle breaks between characters. Spaces
// never cause a break. Text that does not fit is laid out anyway (nothing is clipped).
// Buffers are kept between calls: laying out text each frame allocates nothing once warm.
class TextLayout {
public:
    explicit TextLayout(Font& font) : font_(font) {}

    static constexpr int kTabStopSpaces = 8;

    // Replaces `out` with the quads of `text` placed in `rect`; returns the pixel size used where no
    // tag sets one (the style's, or a smaller one that fits the style's fitInside).
    int Layout(std::string_view text, const TextStyle& style, const eng::Rect& rect, std::vector<GlyphQuad>& out);
    // Width of the widest line and height of all lines; wraps at `wrapWidth` if the style wraps.
    eng::Vec2 Measure(std::string_view text, const TextStyle& style, float wrapWidth = 0);

private:
    // A character or tab, placed on its line; x is the pen position from the line's start.
    struct Item {
        const Glyph* glyph = nullptr;  // null for a tab
        float x = 0, advance = 0;
        eng::Color color;
        int pixelSize = 0;
        bool whitespace = false;
    };
    struct Line {
        int first = 0, count = 0;
        float width = 0;
        int pixelSize = 0;
        LineMetrics metrics;
        int paragraph = 0;
    };
    struct Pen {
        char32_t previous = 0;  // last character on the line, for kerning; 0 after a tab
        int previousSize = 0;
    };

    void LayoutAtSize(std::string_view text, const TextStyle& style, const eng::Rect& rect, std::vector<GlyphQuad>& out);
    void Build(std::string_view text, const TextStyle& style);
    void AddText(std::string_view bytes, int pixelSize, eng::Color color);
    void AddCharacter(char32_t c, int pixelSize, eng::Color color);
    void PlaceLines(const TextStyle& style, const eng::Rect& rect, std::vector<GlyphQuad>& out) const;
    void AddTab(int pixelSize, eng::Color color);
    bool Wrap();
    int WordStart(int first, int last) const;
    void StartLine(int first);
    void FinishLine(int end, bool trimWhitespace, int sizeInEffect);
    void BuildBalanced(std::string_view text, const TextStyle& style, float wrapWidth);
    void BeginParagraph();
    float LineEnd() const;
    eng::Vec2 BlockSize() const;

    Font& font_;
    eng::RichText rich_;
    std::vector<Item> items_;
    // Each paragraph (the text between explicit line breaks) wraps at its own width, so that
    // balancing one leaves the others as they are.
    float defaultWrap_ = 0;
    std::vector<float> paragraphWrap_;
    std::vector<int> paragraphLines_;  // lines of each paragraph in the last build
    std::vector<int> greedyLines_;     // the same at the full width
    int paragraph_ = 0;
    std::vector<Line> lines_;
    Pen pen_;
};

}  // namespace plat
