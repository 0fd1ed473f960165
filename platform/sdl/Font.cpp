// stb_truetype's implementation lives here, static to this file so no other user of stb clashes.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
#undef STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic pop

#include "platform/sdl/Font.h"

#include "engine/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

namespace plat {

namespace {

constexpr int kPadding = 1;  // empty pixels between bitmaps, so filtering never bleeds a neighbour in
constexpr int16_t kKerningUnknown = std::numeric_limits<int16_t>::min();
constexpr uint32_t kLatin1Count = 256;

// The font's glyph for each Latin-1 character; 0 is the missing glyph.
using Latin1Glyphs = std::array<uint16_t, kLatin1Count>;

// Big-endian reads that refuse to look past the end of the file.
struct FontBytes {
    std::span<const unsigned char> bytes;

    bool Has(size_t offset, size_t count) const {
        return offset <= bytes.size() && count <= bytes.size() - offset;
    }
    uint32_t U16(size_t at) const { return uint32_t(bytes[at]) << 8 | bytes[at + 1]; }
    uint32_t U32(size_t at) const { return U16(at) << 16 | U16(at + 2); }
};

struct Table {
    size_t offset = 0, length = 0;
};

std::optional<Table> FindTable(const FontBytes& f, std::string_view tag) {
    const uint32_t count = f.U16(4);
    for (uint32_t i = 0; i < count; ++i) {
        const size_t entry = 12 + 16 * size_t(i);
        if (std::string_view(reinterpret_cast<const char*>(&f.bytes[entry]), 4) == tag)
            return Table{f.U32(entry + 8), f.U32(entry + 12)};
    }
    return std::nullopt;
}

// Every glyph's outline must lie inside 'glyf', where 'loca' says it is.
const char* CheckGlyphLocations(const FontBytes& f, Table head, Table loca, Table glyf, uint32_t glyphs) {
    const uint32_t longOffsets = f.U16(head.offset + 50);
    if (longOffsets > 1) return "bad location format";
    const size_t entrySize = longOffsets ? 4 : 2;
    if (loca.length < entrySize * (size_t(glyphs) + 1)) return "location table too short";
    size_t previous = 0;
    for (uint32_t i = 0; i <= glyphs; ++i) {
        const size_t at = loca.offset + entrySize * i;
        const size_t where = longOffsets ? f.U32(at) : size_t(f.U16(at)) * 2;
        if (where < previous || where > glyf.length) return "glyph outside its table";
        previous = where;
    }
    return nullptr;
}

// The character map sub-table stb_truetype would choose: the last Unicode one. Its offset and
// length within 'cmap', or null with the reason.
const char* FindUnicodeSubTable(const FontBytes& f, Table cmap, Table& sub) {
    if (cmap.length < 4) return "character map too short";
    const uint32_t count = f.U16(cmap.offset + 2);
    if (cmap.length < 4 + 8 * size_t(count)) return "character map too short";
    std::optional<size_t> chosen;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t record = cmap.offset + 4 + 8 * size_t(i);
        const uint32_t platform = f.U16(record), encoding = f.U16(record + 2);
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10))) chosen = f.U32(record + 4);
    }
    if (!chosen) return "no Unicode character map";
    if (*chosen + 8 > cmap.length) return "character map entry outside its table";
    const uint32_t format = f.U16(cmap.offset + *chosen);
    const size_t length = format >= 8 ? f.U32(cmap.offset + *chosen + 4) : f.U16(cmap.offset + *chosen + 2);
    if (length > cmap.length - *chosen) return "character map entry outside its table";
    sub = {cmap.offset + *chosen, length};
    return nullptr;
}

// Segments of consecutive characters, each glyph the character plus a delta or read from an array.
const char* ReadSegmentMap(const FontBytes& f, Table sub, Latin1Glyphs& glyphs) {
    if (sub.length < 14) return "character map entry too short";
    const size_t segments = f.U16(sub.offset + 6) / 2;
    if (sub.length < 16 + 8 * segments) return "character map entry too short";
    const size_t ends = sub.offset + 14, starts = ends + 2 * segments + 2;
    const size_t deltas = starts + 2 * segments, rangeOffsets = deltas + 2 * segments;
    for (size_t i = 0; i < segments; ++i) {
        const uint32_t first = f.U16(starts + 2 * i), last = std::min<uint32_t>(f.U16(ends + 2 * i), kLatin1Count - 1);
        const uint32_t delta = f.U16(deltas + 2 * i), rangeOffset = f.U16(rangeOffsets + 2 * i);
        for (uint32_t c = first; c <= last; ++c) {
            uint32_t glyph = c;
            if (rangeOffset != 0) {
                // The offset counts from its own place in the file to the glyph's entry.
                const size_t at = rangeOffsets + 2 * i + rangeOffset + 2 * size_t(c - first);
                if (at + 2 > sub.offset + sub.length) return "character map entry outside its table";
                glyph = f.U16(at);
                if (glyph == 0) continue;
            }
            glyphs[c] = static_cast<uint16_t>((glyph + delta) & 0xFFFF);
        }
    }
    return nullptr;
}

// Groups of consecutive characters mapped to consecutive glyphs.
const char* ReadGroupMap(const FontBytes& f, Table sub, Latin1Glyphs& glyphs) {
    if (sub.length < 16) return "character map entry too short";
    const uint32_t groups = f.U32(sub.offset + 12);
    if ((sub.length - 16) / 12 < groups) return "character map entry too short";
    for (uint32_t i = 0; i < groups; ++i) {
        const size_t group = sub.offset + 16 + 12 * size_t(i);
        const uint32_t first = f.U32(group), last = std::min<uint32_t>(f.U32(group + 4), kLatin1Count - 1);
        for (uint32_t c = first; c <= last; ++c) glyphs[c] = static_cast<uint16_t>((f.U32(group + 8) + (c - first)) & 0xFFFF);
    }
    return nullptr;
}

// The glyph of every Latin-1 character, 0 where the font has none. The game reads the character
// map itself, every read bounded by its sub-table, as stb_truetype's look-up trusts its offsets.
const char* ReadLatin1Glyphs(const FontBytes& f, Table cmap, uint32_t glyphCount, Latin1Glyphs& glyphs) {
    Table sub;
    if (const char* why = FindUnicodeSubTable(f, cmap, sub)) return why;
    glyphs.fill(0);
    const uint32_t format = f.U16(sub.offset);
    const char* why = format == 4 ? ReadSegmentMap(f, sub, glyphs)
                      : format == 12 ? ReadGroupMap(f, sub, glyphs)
                                     : "character map format not supported";
    if (why) return why;
    for (uint16_t& glyph : glyphs)
        if (glyph >= glyphCount) glyph = 0;
    return nullptr;
}

// A font's maker sets head's checksum adjustment so that the big-endian 32-bit words of the whole
// file, the last one padded with zeros, add up to this.
constexpr uint32_t kWholeFileChecksum = 0xB1B0AFBA;

uint32_t WholeFileChecksum(const FontBytes& f) {
    uint32_t sum = 0;
    const size_t whole = f.bytes.size() / 4 * 4;
    for (size_t at = 0; at < whole; at += 4) sum += f.U32(at);
    uint32_t last = 0;
    for (size_t at = whole; at < f.bytes.size(); ++at) last |= uint32_t(f.bytes[at]) << (8 * (3 - (at - whole)));
    return sum + last;
}

// stb_truetype trusts the file's offsets, so a truncated or foreign file is turned away here
// before it reads past the end, and a damaged one by the font's own checksum, since the glyph
// outlines are read as they come. Returns why the file is unusable, or null, with the glyph of
// each Latin-1 character.
const char* CheckFontFile(std::span<const unsigned char> bytes, Latin1Glyphs& latin1) {
    const FontBytes f{bytes};
    if (!f.Has(0, 12)) return "file too short";
    const uint32_t version = f.U32(0);
    if (version != 0x00010000u && version != 0x74727565u /* 'true' */) return "not a TrueType outline font";
    if (!f.Has(12, 16 * size_t(f.U16(4)))) return "table directory truncated";
    const char* required[] = {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"};
    Table tables[std::size(required)];
    for (size_t i = 0; i < std::size(required); ++i) {
        const std::optional<Table> table = FindTable(f, required[i]);
        if (!table) return "a required table is missing";
        if (!f.Has(table->offset, table->length)) return "a table lies past the end of the file";
        tables[i] = *table;
    }
    const auto [cmap, head, hhea, hmtx, maxp, loca, glyf] = tables;
    if (head.length < 54 || hhea.length < 36 || maxp.length < 6) return "header tables too short";
    // Sizes are scaled by pixels per unit: the range fonts may declare keeps that finite.
    const uint32_t unitsPerEm = f.U16(head.offset + 18);
    if (unitsPerEm < 16 || unitsPerEm > 16384) return "bad units per em";
    const uint32_t glyphs = f.U16(maxp.offset + 4);
    const uint32_t longMetrics = f.U16(hhea.offset + 34);
    if (glyphs == 0 || longMetrics == 0 || longMetrics > glyphs) return "bad glyph count";
    if (hmtx.length < 4 * size_t(longMetrics) + 2 * size_t(glyphs - longMetrics)) return "metrics table too short";
    if (const char* why = CheckGlyphLocations(f, head, loca, glyf, glyphs)) return why;
    if (const char* why = ReadLatin1Glyphs(f, cmap, glyphs, latin1)) return why;
    return WholeFileChecksum(f) == kWholeFileChecksum ? nullptr : "damaged: its checksum does not add up";
}

bool IsLatin1Printable(uint32_t c) { return (c >= 32 && c <= 126) || (c >= 160 && c <= 255); }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    if (a.Empty()) return b;
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

// Empty if the path is no readable regular file (a folder, say, which streams would throw on).
std::optional<std::vector<unsigned char>> ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> data(size);
    file.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
    if (!file) return std::nullopt;
    return data;
}

}  // namespace

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::optional<std::vector<unsigned char>> file = ReadFile(path);
    if (!file) {
        eng::Log::Error("Font: cannot read " + path);
        return nullptr;
    }
    return FromBytes(std::move(*file), path);
}

std::unique_ptr<Font> Font::FromBytes(std::vector<unsigned char> data, const std::string& name) {
    Latin1Glyphs latin1{};
    if (const char* why = CheckFontFile(data, latin1)) {
        eng::Log::Error("Font: " + name + " is not a usable font (" + why + ")");
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font(std::move(data)));
    if (!stbtt_InitFont(&font->info_, font->data_.data(), 0)) {
        eng::Log::Error("Font: " + name + " is not a usable font (rejected by the rasteriser)");
        return nullptr;
    }
    font->MapCharacters(latin1);
    return font;
}

Font::Font(std::vector<unsigned char> data)
    : data_(std::move(data)), kerning_(kCharCount * kCharCount, kKerningUnknown), sizes_(kMaxPixelSize + 1) {}

void Font::MapCharacters(const std::array<uint16_t, kCharCount>& glyphs) {
    // A character the font lacks borrows '?'; a font without '?' shows its missing-glyph box.
    const int question = glyphs['?'];
    for (int c = 0; c < kCharCount; ++c) {
        const int glyph = IsLatin1Printable(c) ? glyphs[c] : 0;
        fontGlyphs_[c] = glyph ? glyph : question;
        drawable_[c] = glyph != 0;
    }
}

int Font::ClampSize(int pixelSize) { return std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize); }

char32_t Font::Drawn(char32_t codePoint) const {
    return codePoint < kCharCount && drawable_[codePoint] ? codePoint : U'?';
}

Font::SizeSet& Font::Size(int pixelSize) {
    std::unique_ptr<SizeSet>& slot = sizes_[ClampSize(pixelSize)];
    if (!slot) {
        slot = std::make_unique<SizeSet>();
        slot->scale = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(ClampSize(pixelSize)));
        int ascent = 0, descent = 0, lineGap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &lineGap);
        slot->metrics = {ascent * slot->scale, -descent * slot->scale, lineGap * slot->scale};
        slot->shelfHeight = static_cast<int>(std::ceil(slot->metrics.ascent + slot->metrics.descent));
    }
    return *slot;
}

const Glyph& Font::GetGlyph(char32_t codePoint, int pixelSize) {
    SizeSet& set = Size(pixelSize);
    const auto character = static_cast<uint8_t>(Drawn(codePoint));
    if (!set.ready[character]) Rasterise(set, character);
    return set.glyphs[character];
}

float Font::Kerning(char32_t left, char32_t right, int pixelSize) {
    const uint8_t a = static_cast<uint8_t>(Drawn(left)), b = static_cast<uint8_t>(Drawn(right));
    int16_t& units = kerning_[a * kCharCount + b];
    if (units == kKerningUnknown)
        units = static_cast<int16_t>(stbtt_GetGlyphKernAdvance(&info_, fontGlyphs_[a], fontGlyphs_[b]));
    return units * Size(pixelSize).scale;
}

LineMetrics Font::Metrics(int pixelSize) { return Size(pixelSize).metrics; }

void Font::Prepare(int pixelSize) {
    for (char32_t c = 32; c <= 126; ++c) GetGlyph(c, pixelSize);
}

const AtlasPage& Font::Page(int index) const {
    assert(index >= 0 && index < PageCount());
    return pages_[index];
}

void Font::MarkPageUploaded(int index) {
    assert(index >= 0 && index < PageCount());
    pages_[index].dirty = {};
}

void Font::Rasterise(SizeSet& set, uint8_t character) {
    const int fontGlyph = fontGlyphs_[character];
    Glyph& glyph = set.glyphs[character];
    int advance = 0, leftBearing = 0;
    stbtt_GetGlyphHMetrics(&info_, fontGlyph, &advance, &leftBearing);
    glyph.advance = advance * set.scale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info_, fontGlyph, set.scale, set.scale, &x0, &y0, &x1, &y1);
    glyph.bearingX = x0;
    glyph.bearingY = y0;
    set.ready[character] = true;
    if (stbtt_IsGlyphEmpty(&info_, fontGlyph) || x1 <= x0 || y1 <= y0) return;

    PixelRect where{0, 0, x1 - x0, y1 - y0};
    glyph.page = Allocate(where.width, where.height, set.shelfHeight, where);
    if (glyph.page < 0) return;
    glyph.atlas = where;
    AtlasPage& page = pages_[glyph.page];
    stbtt_MakeGlyphBitmap(&info_, &page.pixels[size_t(where.y) * page.width + where.x], where.width,
                          where.height, page.width, set.scale, set.scale, fontGlyph);
    ++page.version;
    page.dirty = Union(page.dirty, where);
}

int Font::Allocate(int width, int height, int shelfHeight, PixelRect& where) {
    for (int page = 0; page < PageCount(); ++page)
        if (AllocateOnPage(page, width, height, shelfHeight, where)) return page;
    AddPage();
    return AllocateOnPage(PageCount() - 1, width, height, shelfHeight, where) ? PageCount() - 1 : -1;
}

// Shelf packing: each size's glyphs share rows about one line high, so rows are rarely wasted.
bool Font::AllocateOnPage(int page, int width, int height, int shelfHeight, PixelRect& where) {
    const int rowHeight = std::max(height, shelfHeight);
    const int tallestFit = rowHeight + rowHeight / 4;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_[page]) {
        const bool fits = shelf.height >= height && shelf.height <= tallestFit && shelf.nextX + width <= kPageSize;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    if (!best) {
        int& bottom = shelvesBottom_[page];
        if (bottom + rowHeight > kPageSize || width > kPageSize) return false;
        best = &shelves_[page].emplace_back(Shelf{bottom, rowHeight, 0});
        bottom += rowHeight + kPadding;
    }
    where = {best->nextX, best->y, width, height};
    best->nextX += width + kPadding;
    return true;
}

void Font::AddPage() {
    AtlasPage& page = pages_.emplace_back();
    page.width = page.height = kPageSize;
    page.pixels.assign(size_t(kPageSize) * kPageSize, 0);
    for (int y = 0; y < kSolidCorner; ++y)
        std::fill_n(page.pixels.begin() + y * kPageSize, kSolidCorner, uint8_t{255});
    page.dirty = {0, 0, kSolidCorner, kSolidCorner};
    ++page.version;
    shelves_.emplace_back();
    shelvesBottom_.push_back(kSolidCorner + kPadding);
}

}  // namespace plat
