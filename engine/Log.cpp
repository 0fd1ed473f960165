/*
 * Keeps the latest lines in memory for searching, and echoes each one to the sink or stderr when
 * echo is on.
 */
#include "engine/Log.h"

#include <cstdio>

namespace eng {

namespace {
// Keeps a long soak from growing the log without bound.
constexpr size_t kMaxLines = 4096;
}

void Log::Write(Level level, std::string_view text) {
    if (level == Level::Error) ++errors_;
    if (echo_ && sink_) {
        sink_(level, text);
    } else if (echo_) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        // The length is passed because a string_view need not end in a null.
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    // Drops the oldest 2048 at once, so later writes seldom shift the vector; errors_ still counts
    // dropped errors.
    if (lines_.size() >= kMaxLines) lines_.erase(lines_.begin(), lines_.begin() + kMaxLines / 2);
    lines_.push_back({level, std::string(text)});
}

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const auto& line : lines_)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    lines_.clear();
    errors_ = 0;
}

}  // namespace eng
