// The key-value store kept between runs, in the user's preference folder. Values are text; GetInt
// reads those that spell a whole number. Whatever lies at its path (nothing, a torn, hand-edited or
// foreign file, a folder, a pipe, a device) it starts with the values it can trust, never blocks or
// reads without bound, and keeps aside any file it could not read whole before it writes its own.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

using SettingValues = std::map<std::string, std::string, std::less<>>;

// What the bytes of a settings file hold: the values of the lines that read, and the numbers
// (from 1) of the lines that do not. A byte-order mark and CRLF line ends read as the plain file
// they stand for; a missing or foreign header line loses no value.
struct ParsedSettings {
    SettingValues values;
    std::vector<int> skippedLines;
};
ParsedSettings ParseSettings(std::string_view bytes);
// The bytes ParseSettings reads back as the same values, with no line skipped.
std::string FormatSettings(const SettingValues& values);
// Whether the pair can stand on a line of its own and read back as it is.
bool CanStore(std::string_view key, std::string_view value);
// The whole 32-bit number stored under `key`, blanks around it allowed (a hand-edited "2 " is 2);
// `fallback` when the key is absent or its value is no such number.
int IntValue(const SettingValues& values, std::string_view key, int fallback = 0);

class Settings {
public:
    // Larger files are not settings files; the store reads no further than this, and refuses a
    // value that would make its own file larger.
    static constexpr size_t kMaxFileBytes = 64 * 1024;
    // Unreadable files kept beside the settings at most. Once that many are kept, the newest takes
    // the last place: the first ones, likeliest to hold what the player had, stay.
    static constexpr int kMaxKeptFiles = 5;

    Settings() = default;
    // Reads the file; whatever does not read is skipped, with one log line.
    explicit Settings(std::string path);

    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetText(std::string_view key, std::string_view fallback = {}) const;
    bool HasKey(std::string_view key) const;
    // Store the value and write the file at once (fresh temp file, then rename), unless a Batch is
    // open. A value the store already holds, and has written, writes nothing.
    void SetInt(std::string_view key, int value);
    void SetText(std::string_view key, std::string_view value);
    bool Save();
    const std::string& Path() const { return path_; }
    // Called after each write that reached the file.
    void OnSaved(std::function<void()> hook) { onSaved_ = std::move(hook); }
    // Where the `n`th file that could not be read (from 0) is kept before the store writes its
    // own: settings.txt.unreadable, then settings.txt.unreadable.1 and on.
    std::string KeptPath(int n = 0) const;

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
    // What the next write first keeps aside of what stands at the path.
    enum class Aside {
        Nothing,
        TheThingAtThePath,  // not a readable file: moved aside, and a plain file written in its place
        TheBytesRead,       // a file read in part: its bytes copied aside, and the file written through
    };

    void Load();
    bool WriteFile();
    bool KeepUnreadableFile();
    std::string FreeKeptPath() const;
    void ReportWriteFailure(const std::string& what);

    std::string path_;
    SettingValues values_;
    int openBatches_ = 0;
    bool isDirty_ = false;  // values the file does not hold yet
    Aside aside_ = Aside::Nothing;
    std::string bytesRead_;  // for Aside::TheBytesRead
    bool writeFailureReported_ = false;
    std::function<void()> onSaved_;
};

}  // namespace eng
