// The rasteriser's own look-up, to compare the game's reading of the character map with.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#undef STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic pop

#include "platform/sdl/Font.h"

#include "engine/Log.h"
#include "tests/text/ShippedFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace {

using plat::AtlasPage;
using plat::Font;
using plat::Glyph;
using plat::PixelRect;

std::vector<char> BytesOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}
std::vector<char> ShippedBytes() { return BytesOf(texttest::ShippedFontPath()); }

class ShippedFontTest : public testing::Test {
protected:
    void SetUp() override {
        font = texttest::ShippedFont();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(font, nullptr);
    }
    Font* font = nullptr;
};

// Pages hold one byte of coverage per pixel, row after row: on a page 512 wide, pixel (3, 2) is
// byte 2 * 512 + 3 = 1027.
uint8_t Pixel(const AtlasPage& page, int x, int y) { return page.pixels[size_t(y) * page.width + x]; }

// The strict comparisons let rectangles touch: one at x 0 with width 10 does not overlap one
// starting at x 10.
bool Overlap(const PixelRect& a, const PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(ShippedFontTest, PixelSizeIsTheEmSize) {
    // DejaVu Sans Bold: ascent 1901, descent 483, no line gap, cap height 1493, per 2048 units.
    const plat::LineMetrics m = font->Metrics(32);
    // At size 32 the ascent is 29.70 and the descent 7.55, together 37.25. They exceed 32 because
    // the size sets the em, not the height from ascent to descent.
    EXPECT_NEAR(m.ascent, 32 * 1901 / 2048.f, 0.01f);
    EXPECT_NEAR(m.descent, 32 * 483 / 2048.f, 0.01f);
    EXPECT_NEAR(m.LineHeight(), m.ascent + m.descent + m.lineGap, 1e-4f);
    const Glyph& h = font->GetGlyph(U'H', 32);
    // The cap height comes to 23.33, and a bitmap has whole rows, hence the tolerance of one
    // pixel.
    EXPECT_NEAR(h.atlas.height, 32 * 1493 / 2048.f, 1.f);
    EXPECT_NEAR(-h.bearingY, 32 * 1493 / 2048.f, 1.f);  // the capital stands on the baseline
}

TEST_F(ShippedFontTest, GlyphBitmapHasSolidInkAndCleanSurroundings) {
    const Glyph& glyph = font->GetGlyph(U'H', 48);
    // A page of -1 means the glyph has no bitmap, so this must hold before the page is fetched.
    ASSERT_GE(glyph.page, 0);
    ASSERT_FALSE(glyph.atlas.Empty());
    const AtlasPage& page = font->Page(glyph.page);
    const PixelRect& r = glyph.atlas;
    // Counts pixels at full coverage, 255; the partly covered ones along the edges do not count.
    int solid = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) solid += Pixel(page, x, y) == 255;
    // A bold H at its own size has many fully covered pixels, not a blurred smear.
    EXPECT_GT(solid, r.width * r.height / 4);
    // The stems touch the bitmap's left and right columns: the box is tight around the ink.
    auto columnInk = [&](int x) {
        int ink = 0;
        for (int y = r.y; y < r.y + r.height; ++y) ink += Pixel(page, x, y);
        return ink;
    };
    EXPECT_GT(columnInk(r.x), 0);
    EXPECT_GT(columnInk(r.x + r.width - 1), 0);
}

// Having no bitmap must not cost the space its advance, or words would run together.
TEST_F(ShippedFontTest, SpaceHasAdvanceButNoBitmap) {
    const Glyph& space = font->GetGlyph(U' ', 24);
    EXPECT_EQ(space.page, -1);
    EXPECT_TRUE(space.atlas.Empty());
    EXPECT_GT(space.advance, 4.f);
}

TEST_F(ShippedFontTest, BiggerSizesGiveBiggerGlyphs) {
    const Glyph& small = font->GetGlyph(U'A', 14);
    // Both references are read after this call, so GetGlyph must keep earlier glyphs in place
    // while it adds new ones.
    const Glyph& large = font->GetGlyph(U'A', 48);
    EXPECT_LT(small.atlas.height, large.atlas.height);
    // The advance scales with the size without rounding to whole pixels; the expected ratio is
    // about 3.43.
    EXPECT_NEAR(large.advance / small.advance, 48 / 14.f, 0.01f);
}

TEST_F(ShippedFontTest, CharactersOutsideLatin1DrawAsQuestionMark) {
    // Being below U+0100 is not enough: U+0001, U+007F and U+0085 are control codes and fall back
    // as the euro sign and the emoji do.
    for (char32_t c : {U'\u20AC', U'\u2013', U'\x01', U'\x7F', U'\x85', U'\U0001F600'}) {
        EXPECT_EQ(font->Drawn(c), U'?') << std::hex << uint32_t(c);
        // An equal atlas rectangle shows that the fallback uses the question mark's bitmap.
        EXPECT_EQ(font->GetGlyph(c, 20).atlas, font->GetGlyph(U'?', 20).atlas);
    }
    for (char32_t c : {U'A', U'~', U'\u00E9', U'\u00C5', U'\u00FF'}) EXPECT_EQ(font->Drawn(c), c);
}

TEST_F(ShippedFontTest, KerningPullsPairsTogether) {
    // Negative kerning moves the second letter towards the first. The value is in pixels and grows
    // with the size, so 96 gives twice the result of 48.
    EXPECT_LT(font->Kerning(U'A', U'V', 48), -1.f);
    EXPECT_FLOAT_EQ(font->Kerning(U'H', U'H', 48), 0.f);
    EXPECT_NEAR(font->Kerning(U'A', U'V', 96), 2 * font->Kerning(U'A', U'V', 48), 1e-3f);
}

TEST_F(ShippedFontTest, SizesOutsideTheRangeAreClamped) {
    // Compares addresses, not contents: the size must be clamped before the cache is searched, or
    // the same glyph would be stored twice.
    EXPECT_EQ(&font->GetGlyph(U'x', 0), &font->GetGlyph(U'x', Font::kMinPixelSize));
    EXPECT_EQ(&font->GetGlyph(U'x', 5000), &font->GetGlyph(U'x', Font::kMaxPixelSize));
}

TEST_F(ShippedFontTest, NewGlyphMarksItsPageDirtyAndCachedOneDoesNot) {
    const Glyph& first = font->GetGlyph(U'Q', 37);
    ASSERT_GE(first.page, 0);
    // Clears the dirty rectangle left by Q or earlier glyphs, so whatever appears later comes from
    // the calls below.
    font->MarkPageUploaded(first.page);
    const AtlasPage& page = font->Page(first.page);
    const uint32_t version = page.version;
    EXPECT_TRUE(page.dirty.Empty());

    // A cached glyph returns the same object and leaves the version alone, so nothing needs
    // uploading again.
    EXPECT_EQ(&font->GetGlyph(U'Q', 37), &first);
    EXPECT_EQ(page.version, version);

    const Glyph& fresh = font->GetGlyph(U'R', 37);
    // The page reference was taken for Q, so the checks below mean something only if R landed on
    // the same page.
    ASSERT_EQ(fresh.page, first.page);
    EXPECT_GT(page.version, version);
    EXPECT_FALSE(page.dirty.Empty());
    EXPECT_TRUE(Overlap(page.dirty, fresh.atlas));
    font->MarkPageUploaded(first.page);
    EXPECT_TRUE(page.dirty.Empty());
}

// Every glyph of the HUD sizes, and Latin-1 at the largest size, has its own space on a page.
TEST_F(ShippedFontTest, AtlasGlyphsNeverOverlapAndStayOnTheirPage) {
    struct Placed {
        int page;
        PixelRect rect;
    };
    std::vector<Placed> placed;
    auto collect = [&](char32_t c, int size) {
        const Glyph& g = font->GetGlyph(c, size);
        // Glyphs without a bitmap, such as the space, take no room and have no page to check.
        if (g.page < 0) return;
        placed.push_back({g.page, g.atlas});
    };
    for (int size : {14, 21, 24, 32, 48})
        for (char32_t c = 32; c <= 126; ++c) collect(c, size);
    for (char32_t c = 160; c <= 255; ++c) collect(c, Font::kMaxPixelSize);
    // Guards against a loop that collects nothing: the five sizes alone give 5 * 95 = 475
    // characters, less the five spaces.
    ASSERT_GT(placed.size(), 400u);
    for (size_t i = 0; i < placed.size(); ++i) {
        const PixelRect& r = placed[i].rect;
        const AtlasPage& page = font->Page(placed[i].page);
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= page.width && r.y + r.height <= page.height);
        for (size_t j = i + 1; j < placed.size(); ++j) {
            // Rectangles are relative to their own page, so equal coordinates on different pages
            // do not clash.
            if (placed[i].page != placed[j].page) continue;
            ASSERT_FALSE(Overlap(r, placed[j].rect)) << i << " " << j;
        }
    }
}

TEST_F(ShippedFontTest, PrepareRasterisesPrintableAscii) {
    font->Prepare(61);
    const int pages = font->PageCount();
    std::vector<uint32_t> versions;
    // Records the versions after Prepare; a glyph it had missed would be rasterised by the loop
    // below and raise one of them.
    for (int p = 0; p < pages; ++p) versions.push_back(font->Page(p).version);
    for (char32_t c = 32; c <= 126; ++c) font->GetGlyph(c, 61);
    // The recorded versions cover just the pages counted before, so a new page has to stop the
    // test before they are indexed.
    ASSERT_EQ(font->PageCount(), pages);
    for (int p = 0; p < pages; ++p) EXPECT_EQ(font->Page(p).version, versions[p]);
}

// Big-endian reads and writes on a font file's bytes, for fonts edited on purpose.
struct EditedFont {
    std::vector<char> bytes;

    // The cast to uint8_t matters where char is signed: without it a byte such as 0xFF would widen
    // to all ones and spoil the sum.
    uint32_t U16(size_t at) const { return uint32_t(uint8_t(bytes[at])) << 8 | uint8_t(bytes[at + 1]); }
    uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
    void SetU32(size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (24 - 8 * i));
    }
    // Walks the table directory: a 12-byte header with the table count at byte 4, then 16-byte
    // records with the tag first and the offset at byte 8. The second record starts at 28, so its
    // offset is at 36. Returns 0 if the tag is absent.
    size_t Table(const char* tag) const {
        for (uint32_t i = 0; i < U16(4); ++i)
            if (std::string(&bytes[12 + 16 * i], 4) == tag) return U32(12 + 16 * i + 8);
        return 0;
    }
    // Sets head's checksum adjustment as a font maker does, so the edit is not taken for damage.
    std::vector<char> Sealed() {
        const size_t adjustment = Table("head") + 8;
        // The field must be zero while the sum is taken, as its old value would otherwise count
        // towards its replacement.
        SetU32(adjustment, 0);
        uint32_t sum = 0;
        for (size_t at = 0; at + 4 <= bytes.size(); at += 4) sum += U32(at);
        // The loop adds whole four-byte words, so a length that is not a multiple of 4 would leave
        // a tail out of the sum.
        EXPECT_EQ(bytes.size() % 4, 0u);
        // Makes the words of the whole file add up to 0xB1B0AFBA, modulo 2 to the 32nd.
        SetU32(adjustment, 0xB1B0AFBAu - sum);
        return bytes;
    }
};

class FontFileFailure : public testing::Test {
protected:
    // The log is shared by the whole program, and the line counts below hold only if it starts
    // empty.
    void SetUp() override { eng::Log::Clear(); }
    void TearDown() override { eng::Log::Clear(); }

    static std::string Write(const std::string& name, const std::vector<char>& bytes) {
        const std::string path = testing::TempDir() + name;
        // The temporary stream closes at the end of this statement, so the data is on file before
        // the caller loads it.
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // One line in total and one error together mean that the only line is the error. The log is
    // cleared at the end so that the next call counts from zero.
    static void ExpectOneErrorLine(const std::string& path) {
        EXPECT_EQ(Font::Load(path), nullptr) << path;
        EXPECT_EQ(eng::Log::Lines().size(), 1u) << path;
        EXPECT_EQ(eng::Log::ErrorCount(), 1) << path;
        EXPECT_TRUE(eng::Log::Contains(path));
        eng::Log::Clear();
    }
};

TEST_F(FontFileFailure, MissingFileLogsOneLine) { ExpectOneErrorLine("/no/such/folder/Missing.ttf"); }

TEST_F(FontFileFailure, CorruptFilesLogOneLineEach) {
    const std::vector<char> real = ShippedBytes();
    ASSERT_GT(real.size(), 10000u);  // the shipped font, cut to the game's characters, was read
    std::vector<char> halved(real.begin(), real.begin() + real.size() / 2);
    std::vector<char> directoryOnly(real.begin(), real.begin() + 200);
    std::vector<char> hugeDirectory = real;
    hugeDirectory[4] = hugeDirectory[5] = char(0xFF);  // numTables
    std::vector<char> text(std::begin("this is not a font at all"), std::end("this is not a font at all"));

    ExpectOneErrorLine(Write("empty.ttf", {}));
    ExpectOneErrorLine(Write("text.ttf", text));
    ExpectOneErrorLine(Write("halved.ttf", halved));
    ExpectOneErrorLine(Write("directory-only.ttf", directoryOnly));
    ExpectOneErrorLine(Write("huge-directory.ttf", hugeDirectory));
    // One flipped bit inside a glyph outline: every bound holds, but the checksum does not.
    EditedFont flipped{real};
    flipped.bytes[flipped.Table("glyf") + 5000] ^= 0x10;
    ExpectOneErrorLine(Write("flipped-bit.ttf", flipped.bytes));
    EXPECT_EQ(Font::FromBytes({flipped.bytes.begin(), flipped.bytes.end()}, "flipped"), nullptr);
    EXPECT_TRUE(eng::Log::Contains("flipped is not a usable font (damaged: its checksum does not add up)"));
    eng::Log::Clear();
    ExpectOneErrorLine(testing::TempDir());  // a folder, not a file
}

// Shows that writing and reloading a copy does no harm by itself, so the failures above come from
// the edits.
TEST_F(FontFileFailure, IntactCopyLoadsWithoutLogging) {
    EXPECT_NE(Font::Load(Write("copy.ttf", ShippedBytes())), nullptr);
    EXPECT_TRUE(eng::Log::Lines().empty());
}

// The whole font with its last Unicode character map (format 12) given to another platform,
// so the format 4 map before it is the one read.
std::vector<char> WithSegmentMap(std::vector<char> bytes) {
    EditedFont font{std::move(bytes)};
    const size_t cmap = font.Table("cmap");
    const size_t last = cmap + 4 + 8 * (font.U16(cmap + 2) - 1);
    EXPECT_EQ(font.U16(last), 3u);
    EXPECT_EQ(font.U16(cmap + font.U32(last + 4)), 12u) << "the whole font's chosen map is format 12";
    font.bytes[last + 1] = 1;  // platform 1: not Unicode
    return font.Sealed();
}

// The game reads the character map itself, with bounds checks; it must find the glyphs
// stb_truetype's own look-up finds, so every character keeps its shape and advance: in the whole
// font's map of format 12, in its format 4 map, and in the shipped cut's (format 4).
TEST(FontCharacterMap, ReadsAsTheRasteriserReadsItInBothFormats) {
    const std::vector<char> whole = BytesOf(texttest::FullFontPath());
    for (const std::vector<char>& bytes : {whole, WithSegmentMap(whole), ShippedBytes()}) {
        const std::unique_ptr<Font> font =
            Font::FromBytes(std::vector<unsigned char>(bytes.begin(), bytes.end()), "copy");
        ASSERT_NE(font, nullptr);
        stbtt_fontinfo info{};
        ASSERT_TRUE(stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(bytes.data()), 0));
        const float scale = stbtt_ScaleForMappingEmToPixels(&info, 40);
        int mapped = 0;
        for (char32_t c = 32; c <= 255; ++c) {
            if (c > 126 && c < 160) continue;
            const int glyph = stbtt_FindGlyphIndex(&info, int(c));
            ASSERT_EQ(font->Drawn(c), glyph ? c : U'?') << int(c);
            if (!glyph) continue;
            ++mapped;
            int advance = 0, bearing = 0, x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
            stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
            const plat::Glyph& drawn = font->GetGlyph(c, 40);
            EXPECT_FLOAT_EQ(drawn.advance, advance * scale) << int(c);
            EXPECT_EQ(drawn.bearingX, x0) << int(c);
            EXPECT_EQ(drawn.bearingY, y0) << int(c);
            EXPECT_EQ(drawn.atlas.width, std::max(0, x1 - x0)) << int(c);
        }
        EXPECT_EQ(mapped, 95 + 96) << "the font has every Latin-1 character";
    }
}

// The font fuzzer starts from small files cut from the shipped font: they must load, or it would
// start from files that are turned away at once.
TEST(FontFuzzSeeds, TheSmallSeedsLoadWithEveryAsciiCharacterTheyMap) {
    for (const char* seed : {"small-format4.ttf", "small-format12.ttf"}) {
        const std::string path = std::string(TRYVARO_SOURCE_DIR) + "/tests/fuzz/corpus/font/" + seed;
        const std::unique_ptr<Font> font = Font::Load(path);
        ASSERT_NE(font, nullptr) << seed;
        EXPECT_EQ(font->Drawn('?'), U'?') << seed;
        EXPECT_EQ(font->Drawn('#'), U'#') << seed << ": a character among the first glyphs";
        EXPECT_EQ(font->Drawn('z'), U'?') << seed << ": a character beyond them";
    }
}

}  // namespace
