// The diagnostic log: problems are written here and never shown to the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text) { Write(Level::Info, text); }
    static void Warning(std::string_view text) { Write(Level::Warning, text); }
    static void Error(std::string_view text) { Write(Level::Error, text); }
    static void Write(Level level, std::string_view text);

    static const std::vector<Line>& Lines() { return lines_; }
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
    static inline std::vector<Line> lines_;
    static inline int errors_ = 0;
    static inline bool echo_ = false;
    static inline Sink sink_ = nullptr;
};

}  // namespace eng
