// The diagnostic log: problems are written here and never shown to the player.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level = Level::Info;
        std::string text;
    };

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    // One line of `head` followed by `tail`, joined in the log's own room rather than in a new string.
    static void Info(std::string_view head, std::string_view tail) { Write(Level::Info, head, tail); }
    static void Warning(std::string_view head, std::string_view tail) { Write(Level::Warning, head, tail); }
    static void Write(Level level, std::string_view head, std::string_view tail = {});

    static std::span<const Line> Lines() { return {lines_.data(), count_}; }
    static int ErrorCount() { return errors_; }
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
    static void Clear();
    // Echo to stderr (on for the real game, off in tests and headless runs unless asked).
    static void SetEcho(bool echo) { echo_ = echo; }
    // Where echoed lines go instead of stderr (a browser's console); null restores stderr.
    using Sink = void (*)(Level level, std::string_view text);
    static void SetSink(Sink sink) { sink_ = sink; }

private:
    // Lines kept; past it the older half goes, so that a long soak does not grow the log.
    static constexpr size_t kMaxLines = 1024;
    // A line's room, taken with the log before anything plays: writing a line no longer than
    // this into the log allocates nothing.
    static constexpr size_t kLineRoom = 120;
    static std::vector<Line> Room();

    static inline std::vector<Line> lines_ = Room();
    static inline size_t count_ = 0;
    static inline int errors_ = 0;
    static inline bool echo_ = false;
    static inline Sink sink_ = nullptr;
};

}  // namespace eng
