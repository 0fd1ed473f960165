// The integer key-value store kept between runs, in the user's preference folder. Whatever lies at
// its path (nothing, a torn or foreign file, a folder, a pipe, a device) it starts with the values
// it can trust, never blocks or reads without bound, and keeps any file it could not read.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using SettingValues = std::map<std::string, int, std::less<>>;

// The values a settings file holds, or none when the bytes are not a settings file. A byte-order
// mark and CRLF line ends are read as the plain file they stand for.
std::optional<SettingValues> ParseSettings(std::string_view bytes);
// The bytes ParseSettings reads back as the same values.
std::string FormatSettings(const SettingValues& values);

class Settings {
public:
    // Larger files are not settings files; the store reads no further than this.
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    Settings() = default;
    // Reads the file; anything but a readable settings file reads as no values, with one log line.
    explicit Settings(std::string path);

    int GetInt(std::string_view key, int fallback = 0) const;
    bool HasKey(std::string_view key) const;
    // Stores the value and writes the file at once (temp file, then rename), unless a Batch is open.
    // A value the store already holds, and has written, writes nothing.
    void SetInt(std::string_view key, int value);
    bool Save();
    const std::string& Path() const { return path_; }
    // Called after each write that reached the file.
    void OnSaved(std::function<void()> hook) { onSaved_ = std::move(hook); }
    // Where a file that could not be read is kept before the store writes its own.
    std::string KeptPath() const { return path_ + ".unreadable"; }

    // Values set while a batch is open reach the file together, in one write, when it closes.
    class Batch {
    public:
        explicit Batch(Settings& settings) : settings_(settings) { ++settings_.openBatches_; }
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Settings& settings_;
    };

private:
    void Load();
    bool WriteFile();
    bool KeepUnreadableFile();
    void ReportWriteFailure(const std::string& what);

    std::string path_;
    SettingValues values_;
    int openBatches_ = 0;
    bool isDirty_ = false;  // values the file does not hold yet
    bool keepFileAside_ = false;  // something unreadable stands at the path
    bool writeFailureReported_ = false;
    std::function<void()> onSaved_;
};

}  // namespace eng
