// One TrueType font rasterised on demand, per pixel size, into 8-bit alpha atlas pages the renderer uploads.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <stb/stb_truetype.h>

namespace plat {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
};

// One atlas page: `pixels` holds width × height coverage bytes, row by row, top row first.
// `version` rises whenever a glyph is written; `dirty` bounds what changed since the renderer
// last called Font::MarkPageUploaded.
struct AtlasPage {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
    uint32_t version = 0;
    PixelRect dirty;
};

// A rasterised glyph at one pixel size. Its bitmap's top-left corner sits `bearingX`, `bearingY`
// whole pixels from the pen position on the baseline (y grows downwards, so bearingY is mostly
// negative). Glyphs without ink (space) have page -1 and an empty rect.
struct Glyph {
    int page = -1;
    PixelRect atlas;
    int bearingX = 0, bearingY = 0;
    float advance = 0;
};

// Vertical metrics at one pixel size, in pixels; descent is the distance below the baseline.
struct LineMetrics {
    float ascent = 0, descent = 0, lineGap = 0;
    float LineHeight() const { return ascent + descent + lineGap; }
};

// Pixel sizes are em sizes (a size of 20 makes the em square 20 pixels high), as GUI font sizes
// are given. They are clamped to [kMinPixelSize, kMaxPixelSize]. Characters are Latin-1 (ASCII
// 32..126 and 160..255); any other code point, or one the font lacks, draws as '?'.
// Glyphs are rasterised at the exact size with no oversampling, so drawn 1:1 on whole pixels they
// are as sharp as the rasteriser makes them.
class Font {
public:
    static constexpr int kMinPixelSize = 1;
    static constexpr int kMaxPixelSize = 256;
    static constexpr int kPageSize = 1024;
    // Every page's top-left corner is fully covered, this many pixels square, far wider than a
    // filter's reach: untextured triangles (texture coordinates 0, 0) drawn with a page look as
    // they do without it, so shapes and text go to the renderer in one batch.
    static constexpr int kSolidCorner = 4;

    // Reads and checks the file; on failure writes one error line to the log and returns null.
    static std::unique_ptr<Font> Load(const std::string& path);
    // The same for a file's bytes; `name` says which file in the log.
    //
    // How far the font is trusted: it is the game's own shipped file, but a damaged or foreign
    // file must give one clear error, never a crash. So everything read while loading is read
    // with bounds checks: the table directory, the header and metric table sizes, every glyph's
    // place in 'glyf', and the character map (the game reads it itself for the 256 characters
    // it draws). The glyph outlines and kerning pairs inside those bounds are read later by
    // stb_truetype as they come: they are trusted once the whole file's checksum adds up, which
    // tells the file as its maker wrote it from a damaged copy (a truncated download, a flipped
    // bit). A different font with a true checksum is trusted as the shipped one would be.
    static std::unique_ptr<Font> FromBytes(std::vector<unsigned char> data, const std::string& name);

    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static int ClampSize(int pixelSize);
    // The character that is actually drawn for `codePoint` (itself, or '?').
    char32_t Drawn(char32_t codePoint) const;

    // Rasterises the glyph on first use; later calls only look it up.
    const Glyph& GetGlyph(char32_t codePoint, int pixelSize);
    // Pen adjustment in pixels between two neighbouring characters of the same size.
    float Kerning(char32_t left, char32_t right, int pixelSize);
    LineMetrics Metrics(int pixelSize);
    // Rasterises printable ASCII at this size now, so the first frame that shows it does not.
    void Prepare(int pixelSize);

    int PageCount() const { return static_cast<int>(pages_.size()); }
    const AtlasPage& Page(int index) const;
    void MarkPageUploaded(int index);

private:
    static constexpr int kCharCount = 256;

    // Glyphs of one pixel size, indexed by Latin-1 character.
    struct SizeSet {
        float scale = 0;
        LineMetrics metrics;
        int shelfHeight = 0;
        std::array<Glyph, kCharCount> glyphs{};
        std::bitset<kCharCount> ready;
    };
    // A row of the shelf packer: glyphs are placed left to right along it.
    struct Shelf {
        int y = 0, height = 0, nextX = 0;
    };

    explicit Font(std::vector<unsigned char> data);
    void MapCharacters(const std::array<uint16_t, kCharCount>& glyphs);
    SizeSet& Size(int pixelSize);
    void Rasterise(SizeSet& set, uint8_t character);
    // Finds room for a width × height bitmap; returns the page, or -1 with nothing to place.
    int Allocate(int width, int height, int shelfHeight, PixelRect& where);
    bool AllocateOnPage(int page, int width, int height, int shelfHeight, PixelRect& where);
    void AddPage();

    std::vector<unsigned char> data_;
    stbtt_fontinfo info_{};
    std::array<int, kCharCount> fontGlyphs_{};  // font glyph index drawn for each Latin-1 character
    std::bitset<kCharCount> drawable_;          // the font has the character and it is printable
    std::vector<int16_t> kerning_;  // font units per Latin-1 pair, filled on first use
    std::vector<std::unique_ptr<SizeSet>> sizes_;
    std::vector<AtlasPage> pages_;
    std::vector<std::vector<Shelf>> shelves_;
    std::vector<int> shelvesBottom_;
};

}  // namespace plat
