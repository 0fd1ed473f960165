// The integer key-value store kept between runs, in the user's preference folder.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace eng {

class Settings {
public:
    Settings() = default;
    // Reads the file; a missing or corrupt file reads as no values, with one log line.
    explicit Settings(std::string path);

    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    // Stores the value and writes the file at once (temp file, then rename).
    void SetInt(std::string_view key, int value);
    bool Save() const;
    const std::string& Path() const { return path_; }
    // Called after each write that reached the file.
    void OnSaved(std::function<void()> hook) { onSaved_ = std::move(hook); }

private:
    void Load();
    std::string path_;
    std::map<std::string, int, std::less<>> values_;
    std::function<void()> onSaved_;
};

}  // namespace eng
