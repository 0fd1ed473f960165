/*
 * Parse walks the source once, byte by byte, and turns it into a flat byte string plus runs that
 * index it. At each '<' it asks TryTag first: a recognised tag only changes the colour or size
 * stack and adds no bytes, while a refused one falls through as text. Each new run copies the tops
 * of both stacks, so a later closing tag cannot alter runs already made.
 */
#include "engine/RichText.h"

#include <cassert>

namespace eng {

namespace {

// Longest well-formed tag is "<color=#RRGGBBAA>"; a '>' further away closes no tag of ours.
constexpr size_t kLongestTag = 17;

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "RRGGBB" or "RRGGBBAA"; anything else is no colour.
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = HexDigit(hex[i]);
        const int low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i / 2] = static_cast<float>(high * 16 + low) / 255.f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// 1 to 4 decimal digits, at least 1.
std::optional<int> ParseTagSize(std::string_view digits) {
    // The four-digit limit keeps value at 9999 or less, so the sum cannot overflow. Leading zeros
    // count as digits: "0012" gives 12, "00012" is refused.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > RichText::kMaxTagSize) return std::nullopt;
    return value;
}

// Popping an empty vector is undefined, so a closing tag with nothing open must stop here.
template <typename T>
void PopIfOpen(std::vector<T>& stack) {
    if (!stack.empty()) stack.pop_back();
}

}  // namespace

void RichText::Parse(std::string_view source) {
    bytes_.clear();
    runs_.clear();
    colorStack_.clear();
    sizeStack_.clear();
    for (size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (c == '<') {
            // On 0 just this '<' becomes text and scanning resumes at the next byte, so
            // "<<size=20>" shows one '<' and then opens the size.
            if (const size_t tagLength = TryTag(source.substr(i))) {
                i += tagLength;
                continue;
            }
            AppendText(c);
        } else if (c == '\n') {
            AppendMark(RunKind::LineBreak);
        } else if (c == '\r') {
            if (i + 1 < source.size() && source[i + 1] == '\n') ++i;
            AppendMark(RunKind::LineBreak);
        } else if (c == '\t') {
            AppendMark(RunKind::Tab);
        } else {
            AppendText(c);
        }
        ++i;
    }
}

std::string_view RichText::TextOf(const Run& run) const {
    // The run must come from the latest Parse of this object, since offsets index the current
    // bytes.
    assert(run.offset + run.length <= bytes_.size());
    return std::string_view(bytes_).substr(run.offset, run.length);
}

size_t RichText::TryTag(std::string_view rest) {
    const size_t close = rest.find('>');
    if (close == std::string_view::npos || close > kLongestTag) return 0;
    const std::string_view body = rest.substr(1, close - 1);
    const size_t length = close + 1;
    if (body == "/color") {
        PopIfOpen(colorStack_);
        return length;
    }
    if (body == "/size") {
        PopIfOpen(sizeStack_);
        return length;
    }
    if (body.starts_with("color=#")) {
        const std::optional<Color> color = ParseHexColor(body.substr(7));
        // A bad value returns before the push, leaving the stacks as they were.
        if (!color) return 0;
        colorStack_.push_back(*color);
        return length;
    }
    if (body.starts_with("size=")) {
        const std::optional<int> size = ParseTagSize(body.substr(5));
        if (!size) return 0;
        sizeStack_.push_back(*size);
        return length;
    }
    return 0;
}

RichText::Run RichText::Styled(RunKind kind) const {
    Run run;
    run.kind = kind;
    run.offset = static_cast<uint32_t>(bytes_.size());
    if (!colorStack_.empty()) run.color = colorStack_.back();
    if (!sizeStack_.empty()) run.size = sizeStack_.back();
    return run;
}

// A tag pair with no text inside doesn't split a run: "a<size=9></size>b" stays one run, "ab".
bool RichText::SameStyle(const Run& run) const {
    const Run current = Styled(run.kind);
    return run.color == current.color && run.size == current.size;
}

void RichText::AppendText(char byte) {
    // The run is made before its byte is stored, so its offset points at that byte. "a\nb" gives
    // text at 0, a break, and text at 1.
    if (runs_.empty() || runs_.back().kind != RunKind::Text || !SameStyle(runs_.back()))
        runs_.push_back(Styled(RunKind::Text));
    bytes_.push_back(byte);
    ++runs_.back().length;
}

void RichText::AppendMark(RunKind kind) { runs_.push_back(Styled(kind)); }

}  // namespace eng
