#include "platform/sdl/TextLayout.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace plat {

namespace {

constexpr char32_t kInvalid = 0xFFFD;  // drawn as '?' like any other missing character

// Halvings of the wrap width when balancing lines: to within a 256th of it.
constexpr int kBalanceSteps = 8;

float WholePixel(float v) { return std::floor(v + 0.5f); }

bool InkInside(const std::vector<GlyphQuad>& quads, const eng::Rect& box) {
    return quads.empty() || box.Encloses(InkBox(quads));
}

// 0, 0.5 or 1: how far into the spare room an anchor puts the text, across and down.
float AcrossFraction(TextAnchor anchor) { return static_cast<int>(anchor) % 3 * 0.5f; }
float DownFraction(TextAnchor anchor) { return static_cast<int>(anchor) / 3 * 0.5f; }

}  // namespace

Decoded DecodeUtf8(std::string_view bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {lead, 1};
    size_t length = 0;
    char32_t value = 0, smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {kInvalid, 1};
    }
    if (bytes.size() < length) return {kInvalid, 1};
    for (size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return {kInvalid, 1};
        value = value << 6 | (next & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < smallest || value > 0x10FFFF || surrogate) return {kInvalid, 1};
    return {value, length};
}


eng::Rect InkBox(const std::vector<GlyphQuad>& quads) {
    if (quads.empty()) return {};
    float left = quads.front().dest.x, top = quads.front().dest.y, right = left, bottom = top;
    for (const GlyphQuad& q : quads) {
        left = std::min(left, q.dest.x);
        top = std::min(top, q.dest.y);
        right = std::max(right, q.dest.x + q.dest.width);
        bottom = std::max(bottom, q.dest.y + q.dest.height);
    }
    return {left, top, right - left, bottom - top};
}

int TextLayout::Layout(std::string_view text, const TextStyle& style, const eng::Rect& rect,
                       std::vector<GlyphQuad>& out) {
    TextStyle sized = style;
    sized.pixelSize = Font::ClampSize(style.pixelSize);
    LayoutAtSize(text, sized, rect, out);
    if (style.fitInside.width <= 0 || style.fitInside.height <= 0) return sized.pixelSize;
    // Glyphs are hinted at each size, so ink does not shrink exactly in step: each smaller size is
    // tried in turn, and the first that fits is the largest.
    while (!InkInside(out, style.fitInside) && sized.pixelSize > Font::kMinPixelSize) {
        --sized.pixelSize;
        LayoutAtSize(text, sized, rect, out);
    }
    return sized.pixelSize;
}

void TextLayout::LayoutAtSize(std::string_view text, const TextStyle& style, const eng::Rect& rect,
                              std::vector<GlyphQuad>& out) {
    BuildBalanced(text, style, rect.width);
    PlaceLines(style, rect, out);
}

eng::Vec2 TextLayout::Measure(std::string_view text, const TextStyle& style, float wrapWidth) {
    BuildBalanced(text, style, wrapWidth);
    return BlockSize();
}

// A wrapped paragraph breaks at the narrowest width that still needs no more lines than the
// full width does, so its lines come out of even length ("We'll be right / back after", never
// a word left alone on the last line). Unwrapped text keeps the width it was given.
void TextLayout::BuildBalanced(std::string_view text, const TextStyle& style, float wrapWidth) {
    defaultWrap_ = style.wordWrap ? wrapWidth : 0;
    paragraphWrap_.clear();
    Build(text, style);
    if (defaultWrap_ <= 0) return;
    greedyLines_.assign(paragraphLines_.begin(), paragraphLines_.end());
    bool balanced = false;
    for (size_t p = 0; p < greedyLines_.size(); ++p) {
        if (greedyLines_[p] < 2) continue;
        float fits = defaultWrap_, tooNarrow = 0;
        for (int step = 0; step < kBalanceSteps; ++step) {
            paragraphWrap_[p] = (fits + tooNarrow) * 0.5f;
            Build(text, style);
            (paragraphLines_[p] <= greedyLines_[p] ? fits : tooNarrow) = paragraphWrap_[p];
        }
        paragraphWrap_[p] = fits;
        balanced = true;
    }
    if (balanced) Build(text, style);
}

void TextLayout::BeginParagraph() {
    if (static_cast<size_t>(paragraph_) >= paragraphWrap_.size()) paragraphWrap_.push_back(defaultWrap_);
    paragraphLines_.push_back(1);
}

void TextLayout::Build(std::string_view text, const TextStyle& style) {
    rich_.Parse(text);
    items_.clear();
    paragraphLines_.clear();
    paragraph_ = 0;
    BeginParagraph();
    lines_.clear();
    StartLine(0);
    int sizeInEffect = Font::ClampSize(style.pixelSize);
    for (const eng::RichText::Run& run : rich_.Runs()) {
        sizeInEffect = Font::ClampSize(run.size.value_or(style.pixelSize));
        const eng::Color color = run.color.value_or(style.color);
        switch (run.kind) {
            case eng::RichText::RunKind::Text: AddText(rich_.TextOf(run), sizeInEffect, color); break;
            case eng::RichText::RunKind::Tab: AddTab(sizeInEffect, color); break;
            case eng::RichText::RunKind::LineBreak:
                FinishLine(static_cast<int>(items_.size()), false, sizeInEffect);
                ++paragraph_;
                BeginParagraph();
                StartLine(static_cast<int>(items_.size()));
                break;
        }
    }
    FinishLine(static_cast<int>(items_.size()), false, sizeInEffect);
}

void TextLayout::AddText(std::string_view bytes, int pixelSize, eng::Color color) {
    while (!bytes.empty()) {
        const Decoded decoded = DecodeUtf8(bytes);
        AddCharacter(decoded.codePoint, pixelSize, color);
        bytes.remove_prefix(decoded.length);
    }
}

void TextLayout::AddCharacter(char32_t c, int pixelSize, eng::Color color) {
    const Glyph& glyph = font_.GetGlyph(c, pixelSize);
    float x = LineEnd();
    if (pen_.previous != 0 && pen_.previousSize == pixelSize) x += font_.Kerning(pen_.previous, c, pixelSize);
    const bool whitespace = c == U' ';
    items_.push_back({&glyph, x, glyph.advance, color, pixelSize, whitespace});
    pen_ = {c, pixelSize};
    const float wrapAt = paragraphWrap_[static_cast<size_t>(paragraph_)];
    if (wrapAt <= 0 || whitespace) return;
    while (LineEnd() > wrapAt && Wrap()) {
    }
}

void TextLayout::AddTab(int pixelSize, eng::Color color) {
    const float spaceWidth = font_.GetGlyph(U' ', pixelSize).advance;
    const float stop = std::max(spaceWidth * kTabStopSpaces, 1.f);
    const float x = LineEnd();
    // The small allowance keeps a pen already on a stop (within rounding) from skipping to the next.
    const float next = (std::floor(x / stop + 1e-3f) + 1) * stop;
    items_.push_back({nullptr, x, next - x, color, pixelSize, true});
    pen_ = {};
}

// Moves the end of the current line onto a new line: the word after its last space or tab, or,
// in a word too long to break at a space, the last character. Returns false if nothing can move.
bool TextLayout::Wrap() {
    const int first = lines_.back().first;
    const int last = static_cast<int>(items_.size()) - 1;
    const int breakAt = std::max(WordStart(first, last), first + 1);
    if (breakAt > last) return false;
    const Pen pen = pen_;
    FinishLine(breakAt, true, 0);
    StartLine(breakAt);
    ++paragraphLines_[static_cast<size_t>(paragraph_)];
    pen_ = pen;
    const float shift = items_[breakAt].x;
    for (int i = breakAt; i <= last; ++i) items_[i].x -= shift;
    return true;
}

// The first item after the line's last run of whitespace, if a word comes before that run;
// otherwise `last`, so that only the last character moves.
int TextLayout::WordStart(int first, int last) const {
    for (int i = last - 1; i > first; --i) {
        if (!items_[i].whitespace) continue;
        for (int j = i - 1; j >= first; --j)
            if (!items_[j].whitespace) return i + 1;
        return last;
    }
    return last;
}

void TextLayout::StartLine(int first) {
    lines_.push_back({first, 0, 0, 0, {}, paragraph_});
    pen_ = {};
}

// Closes the current line at item `end`. A wrapped line's width leaves out the spaces it broke at.
void TextLayout::FinishLine(int end, bool trimWhitespace, int sizeInEffect) {
    Line& line = lines_.back();
    line.count = end - line.first;
    line.width = 0;
    line.pixelSize = 0;
    for (int i = line.first; i < end; ++i) {
        const Item& item = items_[i];
        line.pixelSize = std::max(line.pixelSize, item.pixelSize);
        if (!trimWhitespace || !item.whitespace) line.width = std::max(line.width, item.x + item.advance);
    }
    if (line.pixelSize == 0) line.pixelSize = sizeInEffect;
    line.metrics = font_.Metrics(line.pixelSize);
}

float TextLayout::LineEnd() const {
    const Line& line = lines_.back();
    if (static_cast<int>(items_.size()) == line.first) return 0;
    const Item& last = items_.back();
    return last.x + last.advance;
}

eng::Vec2 TextLayout::BlockSize() const {
    eng::Vec2 size;
    for (const Line& line : lines_) {
        size.x = std::max(size.x, line.width);
        size.y += line.metrics.LineHeight();
    }
    return size;
}

// Every glyph lands on whole pixels at its bitmap's own size, so atlas texels map 1:1 to the screen.
void TextLayout::PlaceLines(const TextStyle& style, const eng::Rect& rect, std::vector<GlyphQuad>& out) const {
    out.clear();
    const eng::Vec2 block = BlockSize();
    float top = rect.y + (rect.height - block.y) * DownFraction(style.anchor);
    for (const Line& line : lines_) {
        const float baseline = WholePixel(top + line.metrics.ascent);
        const float origin = WholePixel(rect.x + (rect.width - line.width) * AcrossFraction(style.anchor));
        for (int i = line.first; i < line.first + line.count; ++i) {
            const Item& item = items_[i];
            if (!item.glyph || item.glyph->page < 0) continue;
            const Glyph& glyph = *item.glyph;
            const AtlasPage& page = font_.Page(glyph.page);
            const PixelRect& source = glyph.atlas;
            GlyphQuad& quad = out.emplace_back();
            quad.dest = {origin + WholePixel(item.x) + glyph.bearingX, baseline + glyph.bearingY,
                         static_cast<float>(source.width), static_cast<float>(source.height)};
            quad.page = glyph.page;
            quad.source = source;
            quad.uv = {static_cast<float>(source.x) / page.width, static_cast<float>(source.y) / page.height,
                       static_cast<float>(source.width) / page.width, static_cast<float>(source.height) / page.height};
            quad.color = item.color;
            quad.bandTop = baseline - line.metrics.ascent;
            quad.bandBottom = baseline + line.metrics.descent;
            quad.paragraph = line.paragraph;
        }
        top += line.metrics.LineHeight();
    }
}

}  // namespace plat
