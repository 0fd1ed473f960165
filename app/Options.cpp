/*
 * Turns the command line into an Options value by way of one table. ParseOptions looks up each
 * argument with FindRow, takes the next argument as its value if the row asks for one, and lets
 * the row's function check and store it. Once all arguments are read, kCombinationRules turns down
 * sets of options that cannot work together. The first failure ends the parse with a message, and
 * the options read before it stay written, so a caller should use the result only when no error
 * comes back. UsageText prints the same table, so a new row is parsed and documented at once.
 */
#include "app/Options.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "autoplay/MenuPlan.h"

namespace tryvaro {

namespace {

// Reads whole numbers and writes out only on success. The whole text must be used up, so "12x" is
// refused although from_chars reads the 12, and so is a value too large for T. For an unsigned T
// such as the seed's, "-1" is refused as well.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

// Not every standard library has from_chars for reals, so strtod reads them, held to the same
// strictness: no leading space or plus sign, no hexadecimal, the whole text, not overflowing.
bool ParseNumber(std::string_view text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string_view::npos)
        return false;
    // strtod needs a terminated string, which a string_view does not promise. The end pointer must
    // then be compared with the copy, not with text.
    const std::string copy(text);
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success. An old ERANGE left here
    // would make a good value such as 90 look like an overflow.
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    // An underflow reads as the tiny number it is; an overflow is no number of seconds.
    const bool overflow = errno == ERANGE && std::fabs(value) >= 1;
    if (overflow || end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}

// T is deduced from both least and out, so their types must match exactly: the row for --frames
// passes 0L because frames is a long, and a plain 0 would not compile.
template <class T>
bool ParseAtLeast(std::string_view text, T least, T& out) {
    T value{};
    if (!ParseNumber(text, value) || value < least) return false;
    out = value;
    return true;
}

// Game seconds: finite and not negative ("nan" and "inf" are numbers to from_chars).
bool ParseSeconds(std::string_view text, double& out) {
    double value = 0;
    if (!ParseNumber(text, value) || !std::isfinite(value) || value < 0) return false;
    out = value;
    return true;
}

bool ParseSide(std::string_view text, int& out) {
    int side = 0;
    if (!ParseNumber(text, side) || side < 1 || side > kMaxScreenSide) return false;
    out = side;
    return true;
}

// Splits at the first x: "540x960" gives sides 540 and 960, while "540x960x2" fails because
// "960x2" is no whole number. A bad height leaves the new width already stored.
bool ParseSize(std::string_view text, Options& o) {
    const auto x = text.find('x');
    return x != std::string_view::npos && ParseSide(text.substr(0, x), o.width) && ParseSide(text.substr(x + 1), o.height);
}

// Both ways of ending are reset first, so the last --until wins: "halftime" followed by "90"
// leaves no event and 90 seconds.
bool ParseUntil(std::string_view text, Options& o) {
    o.untilEvent.clear();
    o.untilSeconds = -1;
    if (text == "halftime" || text == "fulltime") {
        o.untilEvent = text;
        return true;
    }
    return ParseSeconds(text, o.untilSeconds);
}

bool ParseName(std::string_view text, std::string& out) {
    out = text;
    return !text.empty();
}

// One option: its name, what follows it in the usage text (nothing for a switch), what a bad
// value is told it needs, and the one function that reads the value into the options.
struct OptionRow {
    std::string_view name;
    std::string_view value;
    std::string_view needs;
    // Returns false for a bad value; ParseOptions then builds the error from the row's name and
    // needs.
    bool (*read)(std::string_view value, Options& o);
};

// The order here is the order of the usage text. An empty value field marks a switch, whose
// function returns the true it has just assigned. The row for --seed also stores its result in
// seedGiven, so that an explicit seed of 1 can be told from the default 1.
constexpr std::array kOptionRows{
    OptionRow{"--headless", "", "", [](std::string_view, Options& o) { return o.headless = true; }},
    OptionRow{"--autoplay", "", "", [](std::string_view, Options& o) { return o.autoplay = true; }},
    OptionRow{"--storm", "", "", [](std::string_view, Options& o) { return o.storm = true; }},
    OptionRow{"--seed", "N", "a whole number",
              [](std::string_view v, Options& o) { return o.seedGiven = ParseNumber(v, o.seed); }},
    OptionRow{"--scene", "NAME", "a name", [](std::string_view v, Options& o) { return ParseName(v, o.scene); }},
    OptionRow{"--until", "halftime|fulltime|SECONDS", "halftime, fulltime or a finite number of seconds", ParseUntil},
    OptionRow{"--frames", "N", "a whole number",
              [](std::string_view v, Options& o) { return ParseAtLeast(v, 0L, o.frames); }},
    OptionRow{"--size", "WxH", "WIDTHxHEIGHT, each side 1 to 8192 pixels", ParseSize},
    OptionRow{"--screenshot", "FILE", "a file name",
              [](std::string_view v, Options& o) { return ParseName(v, o.screenshot); }},
    OptionRow{"--at", "SECONDS", "a finite number of seconds",
              [](std::string_view v, Options& o) { return ParseSeconds(v, o.screenshotAt); }},
    OptionRow{"--turn-at", "SECONDS", "a finite number of seconds",
              [](std::string_view v, Options& o) { return ParseSeconds(v, o.turnAt); }},
    OptionRow{"--summary", "", "", [](std::string_view, Options& o) { return o.summary = true; }},
    OptionRow{"--ads-fail", "", "", [](std::string_view, Options& o) { return o.adsFail = true; }},
    OptionRow{"--perf", "", "", [](std::string_view, Options& o) { return o.perf = true; }},
    OptionRow{"--competition", "MODE", "a mode",
              [](std::string_view v, Options& o) { return ParseName(v, o.competition); }},
    OptionRow{"--team", "N", "a catalogue number",
              [](std::string_view v, Options& o) { return ParseAtLeast(v, 0, o.team); }},
    OptionRow{"--opponent", "N", "a catalogue number",
              [](std::string_view v, Options& o) { return ParseAtLeast(v, 0, o.opponent); }},
    OptionRow{"--matches", "K", "a number of matches",
              [](std::string_view v, Options& o) { return ParseAtLeast(v, 1, o.matches); }},
    OptionRow{"--settings-dir", "DIR", "a folder",
              [](std::string_view v, Options& o) { return ParseName(v, o.settingsDir); }},
    OptionRow{"--help", "", "", [](std::string_view, Options& o) { return o.help = true; }},
};

// The short form is mapped to the long name before the search, so -h needs no row and does not
// appear in the usage text. The pointer refers to the constant table and stays valid.
const OptionRow* FindRow(std::string_view name) {
    if (name == "-h") name = "--help";
    for (const OptionRow& row : kOptionRows)
        if (row.name == name) return &row;
    return nullptr;
}

// Zero counts as a choice, since catalogue numbers start at 0 for the parser and -1 stands for an
// option not given.
bool ChoosesInMenu(const Options& o) { return !o.competition.empty() || o.team >= 0 || o.opponent >= 0; }

// A combination of options that cannot work, and what the user is told.
struct CombinationRule {
    // Returns true when the options break the rule, not when they keep it.
    bool (*broken)(const Options& o);
    std::string_view message;
};

// The mode, the nations and the number of matches are the bot's choices in the menu, so they need
// the bot and a run that reaches the menu.
constexpr std::array kCombinationRules{
    CombinationRule{[](const Options& o) { return (ChoosesInMenu(o) || o.matches > 0) && !o.autoplay; },
                    "--competition, --team, --opponent and --matches are the bot's choices: add --autoplay"},
    CombinationRule{[](const Options& o) {
                        // An empty scene passes because the run then starts at the game's first
                        // scene. --matches alone is not held to this rule, as ChoosesInMenu does
                        // not look at it.
                        return ChoosesInMenu(o) && !o.scene.empty() && o.scene != "splash" && o.scene != "menu";
                    },
                    "the bot chooses the competition in the menu: start at the splash or --scene menu"},
    CombinationRule{[](const Options& o) { return o.screenshotAt >= 0 && o.screenshot.empty(); },
                    "--at says when to take the screenshot: add --screenshot FILE"},
};

}  // namespace

std::string UsageText() {
    constexpr size_t kLineWidth = 100;
    constexpr std::string_view kCommand = "usage: tryvaro";
    const std::string indent(kCommand.size(), ' ');  // options line up under the first
    std::string text(kCommand);
    size_t lineStart = 0;
    for (const OptionRow& row : kOptionRows) {
        std::string entry = " [" + std::string(row.name) + (row.value.empty() ? "" : " " + std::string(row.value)) + "]";
        // The width is tested before the entry is added, so a line may reach exactly 100
        // characters and an entry is never split.
        if (text.size() - lineStart + entry.size() > kLineWidth) {
            text += "\n";
            // Taken after the line break but before the indent, so that the 14 spaces count
            // towards the next line's width.
            lineStart = text.size();
            text += indent;
        }
        text += entry;
    }
    return text + "\nMODE: " + MenuPlan::kModeNames + "\n";
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const OptionRow* row = FindRow(args[i]);
        if (!row) return "unknown option " + args[i];
        const bool takesValue = !row->value.empty();
        if (takesValue && i + 1 >= args.size()) return std::string(row->name) + " needs " + std::string(row->needs);
        // The next argument is taken as the value even if it looks like an option: "--seed --perf"
        // fails as a bad seed. The extra step of i keeps the value from being read again as an
        // option.
        const std::string_view value = takesValue ? std::string_view(args[++i]) : std::string_view();
        if (!row->read(value, o)) return std::string(row->name) + " needs " + std::string(row->needs);
    }
    // Checked after the loop so that the order of the arguments does not matter: --team may come
    // before --autoplay.
    for (const CombinationRule& rule : kCombinationRules)
        if (rule.broken(o)) return std::string(rule.message);
    return std::nullopt;
}

}  // namespace tryvaro
