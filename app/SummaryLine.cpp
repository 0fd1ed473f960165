/*
 * Appends members to the text as they come, so they keep the order of the Add calls. Key writes
 * the comma and the name, and the Add that called it must then write exactly one value.
 */
#include "app/SummaryLine.h"

#include <cstdio>

namespace tryvaro {

std::string JsonEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\r': out += "\\r"; break;
        default:
            // The cast matters where char is signed: the bytes of a UTF-8 letter such as é would
            // be negative, fall below 0x20 and be escaped as control characters.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += c;
            }
        }
    }
    return out;
}

void SummaryLine::Key(std::string_view key) {
    if (!body_.empty()) body_ += ',';
    body_ += '"';
    body_ += JsonEscape(key);
    body_ += "\":";
}

void SummaryLine::Add(std::string_view key, long long value) {
    Key(key);
    body_ += std::to_string(value);
}

void SummaryLine::Add(std::string_view key, double value) {
    Key(key);
    char buffer[32];
    // Fixed at three decimals, so 0.5 reads 0.500.
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    body_ += buffer;
}

void SummaryLine::Add(std::string_view key, std::string_view value) {
    Key(key);
    body_ += '"';
    body_ += JsonEscape(value);
    body_ += '"';
}

void SummaryLine::Add(std::string_view key, bool value) {
    Key(key);
    body_ += value ? "true" : "false";
}

}  // namespace tryvaro
