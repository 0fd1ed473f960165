#include "app/Options.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>

namespace tryvaro {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

// Not every standard library has from_chars for reals, so strtod reads them, held to the same
// strictness: no leading space or plus sign, no hexadecimal, the whole text, in range.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
        text.find_first_of("xX") != std::string::npos)
        return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && end == text.c_str() + text.size();
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0;
}

bool IsUntilValue(const std::string& text) {
    double seconds = 0;
    return text == "halftime" || text == "fulltime" || (ParseNumber(text, seconds) && seconds >= 0);
}

// The mode, the nations and the number of matches are the bot's choices in the menu, so they need
// the bot and a run that reaches the menu.
std::optional<std::string> CheckMenuChoices(const Options& o) {
    const bool choosesInMenu = !o.competition.empty() || o.team >= 0 || o.opponent >= 0;
    if ((choosesInMenu || o.matches > 0) && !o.autoplay)
        return "--competition, --team, --opponent and --matches are the bot's choices: add --autoplay";
    if (choosesInMenu && !o.scene.empty() && o.scene != "splash" && o.scene != "menu")
        return "the bot chooses the competition in the menu: start at the splash or --scene menu";
    return std::nullopt;
}

}  // namespace

std::string UsageText() {
    return "usage: tryvaro [--headless] [--autoplay] [--storm] [--seed N] [--scene NAME] [--until halftime|fulltime|SECONDS]\n"
           "               [--frames N] [--size WxH] [--screenshot FILE [--at SECONDS]] [--summary] [--ads-fail] [--perf]\n"
           "               [--competition quick|tournament|six-nations|rugby-championship|lions|tutorial]\n"
           "               [--team N] [--opponent N] [--matches K]\n";
}

std::optional<std::string> ParseOptions(const std::vector<std::string>& args, Options& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--storm") o.storm = true;
        else if (a == "--summary") o.summary = true;
        else if (a == "--ads-fail") o.adsFail = true;
        else if (a == "--perf") o.perf = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return "--seed needs a whole number";
            o.seedGiven = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return "--scene needs a name";
        } else if (a == "--until") {
            if (!value(o.until) || !IsUntilValue(o.until)) return "--until needs halftime, fulltime or seconds";
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) return "--frames needs a whole number";
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height)) return "--size needs WIDTHxHEIGHT";
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return "--screenshot needs a file name";
        } else if (a == "--at") {
            if (!value(v) || !ParseNumber(v, o.screenshotAt) || o.screenshotAt < 0) return "--at needs seconds";
        } else if (a == "--competition") {
            if (!value(o.competition)) return "--competition needs a mode";
        } else if (a == "--team") {
            if (!value(v) || !ParseNumber(v, o.team)) return "--team needs a number";
        } else if (a == "--opponent") {
            if (!value(v) || !ParseNumber(v, o.opponent)) return "--opponent needs a number";
        } else if (a == "--matches") {
            if (!value(v) || !ParseNumber(v, o.matches) || o.matches < 1) return "--matches needs a number";
        } else {
            return "unknown option " + a;
        }
    }
    return CheckMenuChoices(o);
}

}  // namespace tryvaro
