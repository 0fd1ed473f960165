// One JSON object on one line: the run summary that --summary prints.
#pragma once

#include <string>
#include <string_view>

namespace tryvaro {

class SummaryLine {
public:
    void Add(std::string_view key, long long value);
    void Add(std::string_view key, long value) { Add(key, static_cast<long long>(value)); }
    void Add(std::string_view key, int value) { Add(key, static_cast<long long>(value)); }
    void Add(std::string_view key, double value);
    void Add(std::string_view key, std::string_view value);
    // Without this overload a string literal would pick the bool one, since a pointer converts to
    // bool ahead of a string_view, and be written as true.
    void Add(std::string_view key, const char* value) { Add(key, std::string_view(value)); }
    void Add(std::string_view key, bool value);
    std::string Text() const { return "{" + body_ + "}"; }

private:
    void Key(std::string_view key);
    // The members without the braces; Key takes an empty body to mean that no comma is due.
    std::string body_;
};

std::string JsonEscape(std::string_view text);

}  // namespace tryvaro
