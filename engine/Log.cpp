/*
 * Keeps recent lines in a fixed set of strings made once and written over in turn, with count_
 * marking how many are live.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

std::vector<Log::Line> Log::Room() {
    std::vector<Line> lines(kMaxLines);
    for (Line& line : lines) line.text.reserve(kLineRoom);
    return lines;
}

void Log::Write(Level level, std::string_view head, std::string_view tail) {
    // Counts errors since the last Clear, including those whose lines have since been dropped.
    if (level == Level::Error) ++errors_;
    // The older half's lines go to the end, where their room is written over in turn.
    if (count_ == lines_.size()) {
        // With 1024 lines held, 512 to 1023 move down to 0 to 511 and the next is written at 512.
        std::rotate(lines_.begin(), lines_.begin() + kMaxLines / 2, lines_.end());
        count_ -= kMaxLines / 2;
    }
    Line& line = lines_[count_++];
    line.level = level;
    line.text.assign(head).append(tail);
    if (echo_ && sink_) {
        sink_(level, line.text);
    } else if (echo_) {
        const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
        std::fprintf(stderr, "%s%s\n", prefix, line.text.c_str());
    }
}

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

int Log::Count(std::string_view fragment) {
    int n = 0;
    for (const Line& line : Lines())
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    // The strings stay, so their room serves the next lines.
    count_ = 0;
    errors_ = 0;
}

}  // namespace eng
