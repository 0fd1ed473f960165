/*
 * Lays out and measures strings with the shipped font, then checks the glyph quads against
 * positions worked out from that font's own metrics. The fixture borrows the shared font and
 * builds a fresh TextLayout on it for each test. Lay returns the quads, and PenX and Baseline take
 * a glyph's bearings off a quad to recover where the pen stood. Expectations can then be written
 * in advances, ascents and line heights instead of fixed pixels. Position checks mostly allow
 * about one pixel, because quads are placed on whole pixels while the pen arithmetic is
 * fractional.
 */
#include "platform/sdl/TextLayout.h"

#include "tests/support/AllocationCounter.h"
#include "tests/text/ShippedFont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using plat::Font;
using plat::GlyphQuad;
using plat::InkBox;
using plat::TextAnchor;
using plat::TextLayout;
using plat::TextStyle;

// Fields not set here, such as the colour and fitInside, keep the TextStyle defaults, so a test
// that needs them sets them on the returned copy.
TextStyle Style(int size, TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = false) {
    TextStyle style;
    style.pixelSize = size;
    style.anchor = anchor;
    style.wordWrap = wrap;
    return style;
}

class TextLayoutTest : public testing::Test {
protected:
    // A failed ASSERT leaves SetUp at once, so the layout is never built on a null font, and gtest
    // then skips the test body.
    void SetUp() override {
        font = texttest::ShippedFont();
        ASSERT_NE(font, nullptr);
        layout.emplace(*font);
    }

    // Drops the size that Layout returns and builds a new vector on each call. Tests that need the
    // size, or must not allocate, call Layout themselves.
    std::vector<GlyphQuad> Lay(std::string_view text, const TextStyle& style, const eng::Rect& rect) {
        std::vector<GlyphQuad> quads;
        layout->Layout(text, style, rect, quads);
        return quads;
    }
    // Where the pen stood for a quad showing `c`: x on its line, y on the baseline.
    float PenX(const GlyphQuad& q, char32_t c, int size) { return q.dest.x - font->GetGlyph(c, size).bearingX; }
    // The character and size must be those the quad was drawn with, since bearings belong to one
    // glyph at one size. A wrong pair gives a plausible but shifted result.
    float Baseline(const GlyphQuad& q, char32_t c, int size) { return q.dest.y - font->GetGlyph(c, size).bearingY; }
    float Advance(char32_t c, int size) { return font->GetGlyph(c, size).advance; }
    float LineHeight(int size) { return font->Metrics(size).LineHeight(); }
    // Distance from the top of a line to its baseline, which is why expected baselines below read
    // as top + Ascent(size).
    float Ascent(int size) { return font->Metrics(size).ascent; }

    // Borrowed: the static pointer in ShippedFont owns the font, so it outlives every fixture that
    // uses it.
    Font* font = nullptr;
    // Optional because the layout needs a font to be constructed, and the font is not known until
    // SetUp.
    std::optional<TextLayout> layout;
};

TEST_F(TextLayoutTest, QuadsSitOnWholePixelsAtTheirBitmapSize) {
    // The fractional rect, centring and a change of size mid-line all push the pen off whole
    // pixels, so the floor checks below have something to catch.
    const auto quads = Lay("Crisp <size=21>text</size> at 17.3!", Style(17, TextAnchor::MiddleCenter),
                           {10.3f, 20.7f, 333.3f, 91.9f});
    ASSERT_EQ(quads.size(), 16u);  // every character but the three spaces
    for (const GlyphQuad& q : quads) {
        EXPECT_EQ(q.dest.x, std::floor(q.dest.x));
        EXPECT_EQ(q.dest.y, std::floor(q.dest.y));
        // Equal destination and source sizes mean each bitmap is drawn one to one, without scaling
        // that would blur it.
        EXPECT_EQ(q.dest.width, q.source.width);
        EXPECT_EQ(q.dest.height, q.source.height);
        const plat::AtlasPage& page = font->Page(q.page);
        // uv is a fraction of the atlas page, so multiplying by the page size must give back the
        // source rectangle in pixels.
        EXPECT_FLOAT_EQ(q.uv.x * page.width, q.source.x);
        EXPECT_FLOAT_EQ(q.uv.y * page.height, q.source.y);
        EXPECT_FLOAT_EQ(q.uv.width * page.width, q.source.width);
        EXPECT_FLOAT_EQ(q.uv.height * page.height, q.source.height);
    }
}

TEST_F(TextLayoutTest, MeasureAddsAdvancesAndLineHeights) {
    const eng::Vec2 one = layout->Measure("HHHH", Style(30));
    EXPECT_NEAR(one.x, 4 * Advance(U'H', 30), 0.01f);
    EXPECT_NEAR(one.y, LineHeight(30), 0.01f);
    // The lines hold 2, 4 and 1 letters: the width is that of the widest line, not the last or the
    // sum, so it equals the width of "HHHH".
    const eng::Vec2 three = layout->Measure("HH\nHHHH\nH", Style(30));
    EXPECT_NEAR(three.x, one.x, 0.01f);
    EXPECT_NEAR(three.y, 3 * LineHeight(30), 0.01f);
    // Empty text still takes up one line.
    EXPECT_NEAR(layout->Measure("", Style(30)).y, LineHeight(30), 0.01f);
    // The pair must come out more than a pixel narrower than its two advances, so rounding alone
    // cannot pass for kerning.
    EXPECT_LT(layout->Measure("AV", Style(48)).x, Advance(U'A', 48) + Advance(U'V', 48) - 1);  // kerned
}

struct AnchorCase {
    TextAnchor anchor;
    float across, down;  // share of the spare room left of / above the text
};

class TextAnchorTest : public TextLayoutTest, public testing::WithParamInterface<AnchorCase> {};

// The expected corner is the rect's corner plus a share of the room the text leaves. If "Hello"
// measured 60 wide, 240 of the 300 would be spare, and a centred anchor (0.5) would put the pen at
// 50.5 + 120 = 170.5.
TEST_P(TextAnchorTest, PutsTheBlockWhereTheAnchorSays) {
    const eng::Rect rect{50.5f, 30.25f, 300, 120};
    const TextStyle style = Style(24, GetParam().anchor);
    const eng::Vec2 size = layout->Measure("Hello", style);
    const auto quads = Lay("Hello", style, rect);
    ASSERT_EQ(quads.size(), 5u);
    const float left = rect.x + (rect.width - size.x) * GetParam().across;
    const float top = rect.y + (rect.height - size.y) * GetParam().down;
    EXPECT_NEAR(PenX(quads[0], U'H', 24), left, 1.f);
    EXPECT_NEAR(Baseline(quads[0], U'H', 24), top + Ascent(24), 1.f);
}

// Each pairing of 0, 0.5 and 1 across with 0, 0.5 and 1 down, written out by hand so that a
// swapped anchor shows up.
INSTANTIATE_TEST_SUITE_P(AllNine, TextAnchorTest,
                         testing::Values(AnchorCase{TextAnchor::UpperLeft, 0, 0}, AnchorCase{TextAnchor::UpperCenter, 0.5f, 0},
                                         AnchorCase{TextAnchor::UpperRight, 1, 0}, AnchorCase{TextAnchor::MiddleLeft, 0, 0.5f},
                                         AnchorCase{TextAnchor::MiddleCenter, 0.5f, 0.5f},
                                         AnchorCase{TextAnchor::MiddleRight, 1, 0.5f}, AnchorCase{TextAnchor::LowerLeft, 0, 1},
                                         AnchorCase{TextAnchor::LowerCenter, 0.5f, 1}, AnchorCase{TextAnchor::LowerRight, 1, 1}));

TEST_F(TextLayoutTest, CentredInkIsCentredInTheRect) {
    const eng::Rect rect{100, 200, 240, 80};
    const eng::Rect ink = InkBox(Lay("HHH", Style(32, TextAnchor::MiddleCenter), rect));
    // Wider tolerance than elsewhere: the layout centres advances, and the ink inside them can
    // have unequal room on its two sides.
    EXPECT_NEAR(ink.x + ink.width / 2, rect.x + rect.width / 2, 1.5f);
    // Capitals have no descender, so their ink sits a little above the centre: by half of
    // (descent - room above the capitals).
    const float capHeight = ink.height;
    // The block's centre is (ascent + descent) / 2 below its top and the ink's centre is ascent -
    // capHeight / 2 below it; this is the difference. With ascent 30, descent 8 and capitals 23
    // high, the ink sits (8 - 7) / 2 = 0.5 above the centre.
    const float shift = (font->Metrics(32).descent - (Ascent(32) - capHeight)) / 2;
    EXPECT_NEAR(ink.y + ink.height / 2, rect.y + rect.height / 2 - shift, 1.f);
}

// A line given a box to fit is drawn at the largest size up to its own whose ink lies inside it:
// its own where it fits, the smallest where nothing does.
TEST_F(TextLayoutTest, FittedTextTakesTheLargestSizeWhoseInkLiesInsideTheBox) {
    // The text is centred on (350, 70). The narrow box spans x 250 to 450 and the shallow one y 58
    // to 82, both around that centre, so shrinking helps. The last box starts at x 700, beyond the
    // rect's right edge at 600, so no size can reach it.
    const eng::Rect rect{100, 40, 500, 60};
    struct Case {
        const char* what;
        eng::Rect box;
        enum { Own, Smaller, Smallest } expect;
    };
    const Case cases[] = {
        {"room to spare", {90, 30, 520, 80}, Case::Own},
        {"too narrow", {250, 30, 200, 80}, Case::Smaller},
        {"too shallow", {90, 58, 520, 24}, Case::Smaller},
        {"beside the text", {700, 30, 100, 80}, Case::Smallest},
    };
    constexpr int kOwn = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextStyle style = Style(kOwn, TextAnchor::MiddleCenter);
        style.fitInside = c.box;
        std::vector<GlyphQuad> quads;
        // The colour tags take up no room, so the untagged string below serves as the reference
        // for the same ink.
        const int size = layout->Layout("<color=#FF0000ff>ROM 99</color> - 99 NAM", style, rect, quads);
        switch (c.expect) {
            case Case::Own: EXPECT_EQ(size, kOwn); break;
            case Case::Smallest: EXPECT_EQ(size, Font::kMinPixelSize); break;
            case Case::Smaller: {
                // Fatal, because the checks after it mean nothing if the text was not shrunk.
                ASSERT_LT(size, kOwn);
                EXPECT_TRUE(c.box.Encloses(InkBox(quads)));
                // Laying out the plain text one size up shows that the chosen size is the largest
                // that fits, not just one that does.
                EXPECT_FALSE(c.box.Encloses(InkBox(Lay("ROM 99 - 99 NAM", Style(size + 1, TextAnchor::MiddleCenter), rect))))
                    << "a size larger fits too";
                // Drawn as the same text at that size would be.
                EXPECT_EQ(InkBox(quads), InkBox(Lay("ROM 99 - 99 NAM", Style(size, TextAnchor::MiddleCenter), rect)));
                break;
            }
        }
    }
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
    const eng::Rect rect{0, 0, 400, 300};
    const auto quads = Lay("HHHH\nH", Style(20, TextAnchor::MiddleRight), rect);
    ASSERT_EQ(quads.size(), 5u);
    // Right alignment starts each line its own width short of the edge: four advances for the
    // first line, one for the second. Quad 4 is the second line's H, as the newline makes no quad.
    EXPECT_NEAR(PenX(quads[0], U'H', 20), rect.width - 4 * Advance(U'H', 20), 1.f);
    EXPECT_NEAR(PenX(quads[4], U'H', 20), rect.width - Advance(U'H', 20), 1.f);
    EXPECT_NEAR(Baseline(quads[4], U'H', 20) - Baseline(quads[0], U'H', 20), LineHeight(20), 1.f);
    const float top = (rect.height - 2 * LineHeight(20)) / 2;
    EXPECT_NEAR(Baseline(quads[0], U'H', 20), top + Ascent(20), 1.f);
}

TEST_F(TextLayoutTest, LineHeightFollowsTheLargestSizeOnTheLine) {
    const auto quads = Lay("a<size=48>B</size>\nc", Style(16), {0, 0, 500, 500});
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(Baseline(quads[0], U'a', 16), Ascent(48), 1.f);  // small and big share the baseline
    EXPECT_NEAR(Baseline(quads[1], U'B', 48), Ascent(48), 1.f);
    // The second line starts below the full height of the size 48 line, then drops by its own
    // smaller ascent.
    EXPECT_NEAR(Baseline(quads[2], U'c', 16), LineHeight(48) + Ascent(16), 1.f);
}

TEST_F(TextLayoutTest, EmptyLinesPushTextDown) {
    const auto quads = Lay("\n\n\n\nTAP", Style(20), {0, 0, 500, 500});
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_NEAR(Baseline(quads[0], U'T', 20), 4 * LineHeight(20) + Ascent(20), 1.f);
    // The newline itself carries size 40, so the empty line it ends is 40 high although nothing is
    // drawn on it.
    const auto sized = Lay("<size=40>\n</size>TAP", Style(20), {0, 0, 500, 500});
    ASSERT_EQ(sized.size(), 3u);
    EXPECT_NEAR(Baseline(sized[0], U'T', 20), LineHeight(40) + Ascent(20), 1.f);
}

TEST_F(TextLayoutTest, TabsLineUpOnStops) {
    const int size = 24;
    // Stops are spaced by a number of space advances, so they scale with the text size.
    const float stop = TextLayout::kTabStopSpaces * Advance(U' ', size);
    auto xAfterTab = [&](const std::string& before) {
        const auto quads = Lay(before + "\tX", Style(size), {0, 0, 1000, 100});
        return PenX(quads.back(), U'X', size);
    };
    // Each of these is narrower than one stop, so the tab carries X to the first stop however much
    // of it was already used.
    for (const char* before : {"", "a", "ENG", "W W", "NAM"}) EXPECT_NEAR(xAfterTab(before), stop, 1.f) << before;
    const float far = xAfterTab("SCOTLAND AND WALES");
    EXPECT_GT(far, stop);
    // std::remainder measures to the nearest multiple, so landing half a pixel short gives -0.5
    // and passes, where fmod would give almost a whole stop.
    EXPECT_NEAR(std::remainder(far, stop), 0.f, 1.f);
    // The second tab begins exactly on a stop and must move on to the next one instead of standing
    // still.
    EXPECT_NEAR(xAfterTab("a\t"), 2 * stop, 1.f);
    // The league table: a header starting with a tab and rows of team codes share one column.
    const auto table = Lay("\tW D L  PD\n<color=#FF0000ff>FRA\t 3</color>\n<color=#00FF00ff>ITA\t 1</color>",
                           Style(size), {0, 0, 1000, 100});
    // Five header letters, then four glyphs a row: quads 5 to 8 are FRA3 and 9 to 12 are ITA1, so
    // the digits are quads 8 and 12. Each digit follows a space after its tab, hence the extra
    // space advance.
    ASSERT_EQ(table.size(), 13u);
    EXPECT_NEAR(PenX(table[0], U'W', size), stop, 1.f);
    EXPECT_NEAR(PenX(table[8], U'3', size), stop + Advance(U' ', size), 1.f);
    EXPECT_NEAR(PenX(table[12], U'1', size), stop + Advance(U' ', size), 1.f);
}

TEST_F(TextLayoutTest, TabWidthFollowsTheTabsOwnSize) {
    const auto quads = Lay("<size=40>\t</size>X", Style(20), {0, 0, 1000, 100});
    ASSERT_EQ(quads.size(), 1u);
    // The stop is measured in size 40 spaces, the size in force at the tab, although X is drawn at
    // 20.
    EXPECT_NEAR(PenX(quads[0], U'X', 20), TextLayout::kTabStopSpaces * Advance(U' ', 40), 1.f);
}

TEST_F(TextLayoutTest, WordWrapBreaksAtSpacesAndKeepsEveryCharacter) {
    const std::string text = "We'll be right back after the short ad break!";
    const eng::Rect rect{20, 0, 150, 400};
    const int size = 18;
    const auto quads = Lay(text, Style(size, TextAnchor::UpperLeft, true), rect);
    std::vector<float> wordBaselines;
    size_t q = 0;
    bool newWord = true;
    for (char c : text) {
        // Spaces make no quad, so q moves on only for visible characters and stays in step with
        // the text.
        if (c == ' ') {
            newWord = true;
            continue;
        }
        ASSERT_LT(q, quads.size());
        const float baseline = Baseline(quads[q], c, size);
        // The first glyph of a word records its line; the word's other glyphs must share that
        // baseline.
        if (newWord) wordBaselines.push_back(baseline);
        else EXPECT_EQ(baseline, wordBaselines.back()) << "a word was split before '" << c << "'";
        EXPECT_LE(quads[q].dest.x + quads[q].dest.width, rect.x + rect.width + 1);
        newWord = false;
        ++q;
    }
    EXPECT_EQ(q, quads.size());
    // Baselines are one line height apart, so a last word three line heights below the first means
    // four lines.
    const float lines = (wordBaselines.back() - wordBaselines.front()) / LineHeight(size) + 1;
    EXPECT_GE(lines, 3.f);
    // Measure must wrap exactly as Layout did, or boxes sized by it would not hold the text.
    EXPECT_NEAR(layout->Measure(text, Style(size, TextAnchor::UpperLeft, true), rect.width).y,
                std::round(lines) * LineHeight(size), 1.f);
}

// A line that just misses the width breaks into even halves, not into a long line and one word.
TEST_F(TextLayoutTest, WrappedLinesComeOutOfEvenLength) {
    const std::string text = "\nWe'll be right back after\nthe short ad break!";
    const int size = 24;
    const TextStyle wrap = Style(size, TextAnchor::MiddleCenter, true);
    const float longest = layout->Measure("We'll be right back after", Style(size)).x;
    // Two pixels too narrow for the longer sentence. Filling lines greedily would leave "after"
    // alone with 5 glyphs; the even break gives "We'll be right" 12 and "back after" 9.
    const auto quads = Lay(text, wrap, {0, 0, longest - 2, 400});
    std::vector<std::pair<float, int>> rows;  // baseline, glyphs on it
    size_t q = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n') continue;
        ASSERT_LT(q, quads.size());
        const float baseline = Baseline(quads[q++], static_cast<unsigned char>(c), size);
        // Glyphs come in reading order, so a baseline more than a pixel from the last one starts a
        // new row.
        if (rows.empty() || std::abs(rows.back().first - baseline) > 1) rows.push_back({baseline, 0});
        ++rows.back().second;
    }
    ASSERT_EQ(rows.size(), 3u);  // the explicit lines, the first in two
    EXPECT_GE(rows[1].second, 9) << "\"back after\" stays together";
    EXPECT_GE(rows[0].second, 9);
    // The even break needs no more lines than the greedy one.
    EXPECT_NEAR(layout->Measure(text, wrap, longest - 2).y, 4 * LineHeight(size), 1.f);
}

TEST_F(TextLayoutTest, WrappedLinesAreAlignedWithoutTheirBreakingSpace) {
    const int size = 20;
    // Three letters fit but not the space after them. Were the space counted when aligning, the
    // first line would start a whole space too far left.
    const float width = 3 * Advance(U'H', size) + Advance(U' ', size) / 2;
    const auto quads = Lay("HHH HHH", Style(size, TextAnchor::UpperRight, true), {0, 0, width, 200});
    ASSERT_EQ(quads.size(), 6u);
    for (int line = 0; line < 2; ++line)
        EXPECT_NEAR(PenX(quads[line * 3], U'H', size), width - 3 * Advance(U'H', size), 1.f);
}

TEST_F(TextLayoutTest, WordLongerThanTheRectBreaksBetweenCharacters) {
    const std::string word = "abcdefghijklmnopqrstuvwxyz";
    const eng::Rect rect{0, 0, 90, 400};
    const auto quads = Lay(word, Style(20, TextAnchor::UpperLeft, true), rect);
    ASSERT_EQ(quads.size(), word.size());
    for (const GlyphQuad& q : quads) EXPECT_LE(q.dest.x + q.dest.width, rect.width + 1);
    // Ink taller than three line heights means the word was broken into at least four lines.
    EXPECT_GT(InkBox(quads).height, 3 * LineHeight(20));
    // Without wrapping the same word runs past the rect on one line.
    EXPECT_GT(InkBox(Lay(word, Style(20), rect)).width, rect.width);
}

TEST_F(TextLayoutTest, RunColoursOverrideTheStyleColour) {
    TextStyle style = Style(20);
    style.color = {0.2f, 0.4f, 0.6f, 1};
    const auto quads = Lay("<color=#FF000080>a</color>b", style, {0, 0, 100, 50});
    ASSERT_EQ(quads.size(), 2u);
    // The last two hex digits are alpha: 0x80 is 128 of 255, about 0.5. After the closing tag the
    // style's own colour returns.
    EXPECT_EQ(quads[0].color, eng::Color(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(quads[1].color, style.color);
}

TEST_F(TextLayoutTest, UnknownAndBrokenCharactersDrawAsQuestionMarks) {
    const plat::PixelRect question = font->GetGlyph(U'?', 20).atlas;
    // FF can never occur in UTF-8, and C3 needs a continuation byte but meets a bar. Each costs
    // one question mark, and the bar after C3 must still be drawn, so quads 0, 2 and 3 are the
    // replacements and 1 and 4 the bars.
    const auto quads = Lay("\xE2\x82\xAC|\xFF\xC3|\xC3\xA9", Style(20), {0, 0, 300, 50});
    ASSERT_EQ(quads.size(), 6u);  // euro sign, two stray bytes, then a real e-acute
    for (int i : {0, 2, 3}) EXPECT_EQ(quads[i].source, question);
    EXPECT_EQ(quads[5].source, font->GetGlyph(U'\u00E9', 20).atlas);
}

// Scrambled tags, breaks and broken UTF-8 never crash and never draw more glyphs than bytes.
TEST_F(TextLayoutTest, ScrambledInputNeverCrashes) {
    const char* pieces[] = {"<color=#", "FF00FF", "ff>", "</color>", "<size=", "30>", "0>", "</size>", "\n", "\t",
                            " ",        "Ab",     "\xC3", "\xA9",     "\xFF",   "<",   ">",  "\r"};
    // A fixed seed, so a failing round comes back on the next run.
    std::mt19937 random(1234);
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    std::vector<GlyphQuad> quads;
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = 0; i < 40; ++i) text += pieces[pick(random)];
        // Size, anchor and wrapping vary together: round 10 gives size 22, the second anchor value
        // and wrapping on. The cast relies on the nine anchors being numbered 0 to 8.
        const TextStyle style = Style(12 + round % 30, static_cast<TextAnchor>(round % 9), round % 2 == 0);
        layout->Layout(text, style, {0, 0, 60, 60}, quads);
        EXPECT_LE(quads.size(), text.size());
        EXPECT_GT(layout->Measure(text, style, 60).y, 0.f);
    }
}

TEST_F(TextLayoutTest, WarmLayoutAllocatesNothing) {
    const std::string caption =
        "\n\nFULL TIME\n<color=#EA1C1Cff>ENG 12</color> - <color=#CCCCCCff>7 NZL</color>\n<size=24>"
        "<color=#112233ff>FRA 3</color> - <color=#445566ff>10 ITA</color>\n\tW D L  PD</size>";
    const TextStyle style = Style(38, TextAnchor::MiddleCenter, true);
    const eng::Rect rect{0, 0, 300, 400};
    // Reused for every call, since Lay would build a new vector each time and so allocate.
    std::vector<GlyphQuad> quads;
    layout->Layout(caption, style, rect, quads);
    // Both strings are laid out once before counting, so that glyphs and buffers are ready.
    // Measure gets no warm-up of its own and must manage with what Layout left behind.
    layout->Layout("TAP HERE\nTO START", style, rect, quads);
    const long before = testsupport::AllocationCount();
    for (int frame = 0; frame < 50; ++frame) {
        layout->Layout(caption, style, rect, quads);
        layout->Layout("TAP HERE\nTO START", style, rect, quads);
        layout->Measure(caption, style, rect.width);
    }
    EXPECT_EQ(testsupport::AllocationCount(), before);
}

}  // namespace
