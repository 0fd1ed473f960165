/*
 * Checks how RichText::Parse splits marked-up text into runs with an optional colour and size.
 * Describe writes the runs as one short string, with Hex spelling the colours, so a table case is
 * just a source and the string expected from it. One parameterised test goes through the table;
 * the tests after it cover parsing twice with one object, exact colour channels and deep nesting.
 */
#include "engine/RichText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using eng::RichText;

std::string Hex(const eng::Color& c) {
    // Eight hex digits and the terminating zero.
    char text[9];
    const eng::Color32 c32 = eng::Color32::FromColor(c);
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c32.r, c32.g, c32.b, c32.a);
    return text;
}

// Each run as [text c=RRGGBBAA s=N], with \n and \t for breaks and tabs.
std::string Describe(const RichText& rich) {
    // Colour and size appear only where a run carries them, so unstyled text shows as bare
    // brackets. A run's text is read back through the RichText it belongs to.
    std::string out;
    for (const RichText::Run& run : rich.Runs()) {
        out += '[';
        switch (run.kind) {
            case RichText::RunKind::Text: out += rich.TextOf(run); break;
            case RichText::RunKind::LineBreak: out += "\\n"; break;
            case RichText::RunKind::Tab: out += "\\t"; break;
        }
        if (run.color) out += " c=" + Hex(*run.color);
        if (run.size) out += " s=" + std::to_string(*run.size);
        out += ']';
    }
    return out;
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ParseCase {
    const char* name;
    const char* source;
    const char* runs;
};

class RichTextParse : public testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, GivesTheseRuns) {
    RichText rich;
    rich.Parse(GetParam().source);
    EXPECT_EQ(Describe(rich), GetParam().runs) << "source: " << GetParam().source;
}

// Colour and size nest separately, and a closing tag returns to the enclosing value of its own
// kind. An opening tag that does not parse stays as text, yet its closing tag is still dropped:
// <color=#FF00>x</color> gives <color=#FF00>x. Neighbouring text of the same style forms one run.
const ParseCase kParseCases[] = {
    {"Empty", "", ""},
    {"Plain", "TAP HERE", "[TAP HERE]"},
    {"ColourWithAlpha", "<color=#FF000080>red</color> rest", "[red c=FF000080][ rest]"},
    {"ColourWithoutAlphaIsOpaque", "<color=#00ff00>g</color>", "[g c=00FF00FF]"},
    {"NestedColours", "<color=#FF0000FF>a<color=#0000FFFF>b</color>c</color>d",
     "[a c=FF0000FF][b c=0000FFFF][c c=FF0000FF][d]"},
    {"SizeTag", "<size=20>big</size>small", "[big s=20][small]"},
    {"NestedSizes", "<size=20>a<size=30>b</size>c</size>", "[a s=20][b s=30][c s=20]"},
    {"KindsCloseSeparately", "<size=30><color=#112233ff>x</size>y</color>z",
     "[x c=112233FF s=30][y c=112233FF][z]"},
    {"EmptyTagPairMakesNoRun", "a<color=#FF0000FF></color>b", "[ab]"},
    {"UnclosedTagLastsToTheEnd", "<color=#FF0000FF>a", "[a c=FF0000FF]"},
    {"UnbalancedClosingTagsDropped", "</color>a</size>b", "[ab]"},
    {"Newline", "TAP HERE\nTO START", "[TAP HERE][\\n][TO START]"},
    {"LeadingNewlines", "\n\nx", "[\\n][\\n][x]"},
    {"CarriageReturns", "a\r\nb\rc", "[a][\\n][b][\\n][c]"},
    {"TabKeepsStyle", "<size=12>W\tD</size>", "[W s=12][\\t s=12][D s=12]"},
    {"LeagueHeader", "\tW D L  PD\n", "[\\t][W D L  PD][\\n]"},
    {"UnknownTagLiteral", "<b>bold</b>", "[<b>bold</b>]"},
    {"MisspelledTagLiteral", "<colour=#FF0000>x", "[<colour=#FF0000>x]"},
    {"ShortHexLiteral", "<color=#FF00>x</color>", "[<color=#FF00>x]"},
    {"BadHexDigitLiteral", "<color=#GG0000>x", "[<color=#GG0000>x]"},
    {"NamedColourLiteral", "<color=red>x", "[<color=red>x]"},
    {"SpacesInTagLiteral", "<color = #FF0000>x", "[<color = #FF0000>x]"},
    {"SizeZeroLiteral", "<size=0>x", "[<size=0>x]"},
    {"SizeNotNumberLiteral", "<size=abc>x", "[<size=abc>x]"},
    {"SizeEmptyLiteral", "<size=>x", "[<size=>x]"},
    {"SizeTooManyDigitsLiteral", "<size=12345>x", "[<size=12345>x]"},
    {"UnclosedTagLiteral", "<size=20", "[<size=20]"},
    {"LoneAngles", "a < b > c <", "[a < b > c <]"},
    {"AngleBeforeTag", "<<size=20>x", "[<][x s=20]"},
    {"TagAcrossNewlineLiteral", "<size=2\n0>x", "[<size=2][\\n][0>x]"},
    {"Utf8PassesThrough", "caf\xC3\xA9", "[caf\xC3\xA9]"},
    {"FullTimeCaption", "\nFULL TIME\n<color=#EA1C1Cff>ENG 12</color> - <color=#CCCCCCff>7 NZL</color>\n",
     "[\\n][FULL TIME][\\n][ENG 12 c=EA1C1CFF][ - ][7 NZL c=CCCCCCFF][\\n]"},
};

// Names each test after its case instead of its index, so a failure points to the table row.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextParse, testing::ValuesIn(kParseCases),
                         [](const testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(RichText, ParsingAgainReplacesEverything) {
    RichText rich;
    // Leaves both tags open on purpose: the second parse must forget the open styles as well as
    // the old text.
    rich.Parse("<color=#FF0000FF>old<size=9>text");
    rich.Parse("new");
    EXPECT_EQ(Describe(rich), "[new]");
    EXPECT_EQ(rich.Bytes(), "new");
}

TEST(RichText, ColourChannelsAreExact) {
    RichText rich;
    rich.Parse("<color=#00FF8033>x");
    // Must hold before the first run is read.
    ASSERT_EQ(rich.Runs().size(), 1u);
    const eng::Color c = *rich.Runs()[0].color;
    EXPECT_FLOAT_EQ(c.r, 0.f);
    EXPECT_FLOAT_EQ(c.g, 1.f);
    // 0x80 is 128 and 0x33 is 51, so the alpha comes to 0.2.
    EXPECT_FLOAT_EQ(c.b, 128 / 255.f);
    EXPECT_FLOAT_EQ(c.a, 51 / 255.f);
}

TEST(RichText, DeepNestingUnwindsInOrder) {
    std::string source;
    // Opens sizes 1 to 200, so x is drawn at 200. The 199 closing tags then leave just size 1 open
    // for y, which a parser with a smaller nesting limit would get wrong.
    for (int i = 1; i <= 200; ++i) source += "<size=" + std::to_string(i) + ">";
    source += "x";
    for (int i = 0; i < 199; ++i) source += "</size>";
    source += "y";
    RichText rich;
    rich.Parse(source);
    EXPECT_EQ(Describe(rich), "[x s=200][y s=1]");
}

}  // namespace
