/*
 * Integer settings live in a map that is read from a text file at construction and written back
 * whole on each SetInt. The file is a header line followed by key=value lines. Loading is all or
 * nothing, and saving goes through a temporary file that is renamed over the old one. An empty
 * path keeps everything in memory.
 */
#include "engine/Settings.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace eng {

namespace {
constexpr std::string_view kHeader = "tryvaro-settings 1";

bool ParseLine(std::string_view line, std::string& key, int& value) {
    // The first '=' ends the key, and the number must fill the rest of the line: "a=-3" is
    // accepted, while "a=", "a=3x" and a value outside int are refused.
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    key.assign(line.substr(0, eq));
    const std::string_view number = line.substr(eq + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} && end == number.data() + number.size();
}
}  // namespace

Settings::Settings(std::string path) : path_(std::move(path)) { Load(); }

void Settings::Load() {
    values_.clear();
    if (path_.empty()) return;
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        Log::Info("No settings file at " + path_ + "; using defaults");
        return;
    }
    std::ifstream in(path_);
    if (!in) {
        Log::Warning("Settings file " + path_ + " could not be read; using defaults");
        return;
    }
    std::string line;
    if (!std::getline(in, line) || line != kHeader) {
        Log::Warning("Settings file " + path_ + " is corrupt; using defaults");
        return;
    }
    // Filled apart from values_, so a bad line halfway leaves no partial settings behind. When a
    // key repeats, its last line wins.
    std::map<std::string, int, std::less<>> read;
    std::string key;
    int value = 0;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (!ParseLine(line, key, value)) {
            Log::Warning("Settings file " + path_ + " is corrupt; using defaults");
            return;
        }
        read[key] = value;
    }
    values_ = std::move(read);
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

// The new value holds in memory even when the save fails. A key "a=b" would be written as "a=b=3"
// and read back as key "a" with the bad number "b=3".
void Settings::SetInt(std::string_view key, int value) {
    // Such a key would make the file unreadable on the next start, losing every value in it.
    if (key.empty() || key.find_first_of("=\r\n") != std::string_view::npos) {
        Log::Warning("Setting key '" + std::string(key) + "' cannot be stored");
        return;
    }
    values_[std::string(key)] = value;
    Save();
}

bool Settings::Save() const {
    if (path_.empty()) return true;
    // The old file stays whole until the rename, so an interrupted write cannot damage it.
    const std::string temp = path_ + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        if (!out) {
            Log::Warning("Settings could not be written to " + temp);
            return false;
        }
        out << kHeader << '\n';
        for (const auto& [key, value] : values_) out << key << '=' << value << '\n';
        // Output is buffered, so a full disk may show only after the flush; checking earlier could
        // miss it. Leaving the block then closes the file before it is renamed.
        out.flush();
        if (!out) {
            Log::Warning("Settings could not be written to " + temp);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path_, ec);
    if (ec) {
        Log::Warning("Settings could not replace " + path_ + ": " + ec.message());
        std::filesystem::remove(temp, ec);
        return false;
    }
    // Reached only once the new file is in place; a memory-only save returns earlier without this
    // call.
    if (onSaved_) onSaved_();
    return true;
}

}  // namespace eng
