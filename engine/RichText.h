// Splits a GUI string with colour and size tags into styled runs, the way the game's labels read it.
#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Tags understood (exact lower-case spelling):
//   <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>   hex digits in either case
//   <size=N> ... </size>                                N = 1..9999 pixels
// Tags nest; colour and size keep separate stacks, so a closing tag ends the innermost open tag
// of its own kind. A closing tag with nothing open is dropped. Anything else that starts with '<'
// (unknown tag, bad value, no '>') is shown as the literal text it is.
// '\n' (and "\r\n" or a lone '\r') becomes a line break, '\t' a tab; all other bytes are text.
class RichText {
public:
    enum class RunKind : uint8_t { Text, LineBreak, Tab };

    // One piece of equally styled text, or one line break or tab in the style in effect there.
    struct Run {
        RunKind kind = RunKind::Text;
        uint32_t offset = 0;           // into Bytes(); Text runs only
        uint32_t length = 0;
        std::optional<Color> color;    // empty: the style's own colour
        std::optional<int> size;       // empty: the style's own pixel size
    };

    static constexpr int kMaxTagSize = 9999;

    // Replaces the previous contents. Buffers keep their capacity, so parsing every frame stops
    // allocating once they have grown to the longest string seen.
    void Parse(std::string_view source);

    std::span<const Run> Runs() const { return runs_; }
    // The UTF-8 bytes of a Text run (empty for breaks and tabs).
    std::string_view TextOf(const Run& run) const;
    // All text bytes, tags and breaks removed, in order.
    std::string_view Bytes() const { return bytes_; }

private:
    // Returns the number of bytes the tag at the front of `rest` takes, or 0 if it is no tag.
    size_t TryTag(std::string_view rest);
    void AppendText(char byte);
    void AppendMark(RunKind kind);
    Run Styled(RunKind kind) const;
    bool SameStyle(const Run& run) const;

    std::string bytes_;
    std::vector<Run> runs_;
    std::vector<Color> colorStack_;
    std::vector<int> sizeStack_;
};

}  // namespace eng
