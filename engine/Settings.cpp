#include "engine/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/Files.h"
#include "engine/Log.h"

namespace eng {

namespace {

constexpr std::string_view kHeader = "tryvaro-settings 1";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// As many links as the system itself follows before it gives up on a path.
constexpr int kMaxLinkHops = 40;

// The next line of `rest`, without its line end, which is dropped from `rest`.
std::string_view NextLine(std::string_view& rest) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

struct Setting {
    std::string_view key, value;
};

std::optional<Setting> ParseLine(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const Setting setting{line.substr(0, eq), line.substr(eq + 1)};
    if (!CanStore(setting.key, setting.value)) return std::nullopt;
    return setting;
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int> WholeNumber(std::string_view text) {
    text = TrimBlanks(text);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return number;
}

// "line 3", "lines 2, 5" or, past a few, "lines 2, 5, 9, 11, 12 and 40 more".
std::string LineNumbers(const std::vector<int>& numbers) {
    constexpr size_t kNamed = 5;
    std::string text = numbers.size() == 1 ? "line " : "lines ";
    for (size_t i = 0; i < numbers.size() && i < kNamed; ++i) text += (i ? ", " : "") + std::to_string(numbers[i]);
    if (numbers.size() > kNamed) text += " and " + std::to_string(numbers.size() - kNamed) + " more";
    return text;
}

std::string ErrnoText() { return std::strerror(errno); }

// Closes a descriptor when it goes out of scope.
struct FileHandle {
    int fd = -1;
    ~FileHandle() {
        if (fd >= 0) ::close(fd);
    }
};

struct FileBytes {
    enum class Outcome { Missing, Read, Refused } outcome = Outcome::Missing;
    std::string bytes;
    std::string why;  // for Refused
};

// Reads a regular file of at most `limit` bytes. Opening never waits (a pipe with no writer would
// block) and nothing but a regular file is read (a link to a device could read for ever).
FileBytes ReadSmallRegularFile(const std::string& path, size_t limit) {
    FileBytes file;
    FileHandle handle{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (handle.fd < 0) {
        if (errno == ENOENT) return file;
        file.outcome = FileBytes::Outcome::Refused;
        file.why = "could not be opened: " + ErrnoText();
        return file;
    }
    file.outcome = FileBytes::Outcome::Refused;
    struct stat info {};
    if (::fstat(handle.fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        file.why = "is not a regular file";
        return file;
    }
    if (static_cast<unsigned long long>(info.st_size) > limit) {
        file.why = "is too large";
        return file;
    }
    // One byte over the limit tells a file that grew since fstat.
    file.bytes.resize(limit + 1);
    size_t total = 0;
    while (total < file.bytes.size()) {
        const ssize_t got = ::read(handle.fd, file.bytes.data() + total, file.bytes.size() - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            file.why = "could not be read: " + ErrnoText();
            return file;
        }
        if (got == 0) break;
        total += static_cast<size_t>(got);
    }
    if (total > limit) {
        file.why = "is too large";
        return file;
    }
    file.bytes.resize(total);
    file.outcome = FileBytes::Outcome::Read;
    return file;
}

// So that a finished rename survives a power cut, not only a killed process.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    FileHandle handle{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (handle.fd >= 0) ::fsync(handle.fd);
}

// Where a write to `path` lands: the end of its chain of links (a relative link is read from its
// own folder, and may point at nothing yet), or `path` itself when it is no link or the chain never
// ends, as the open that read it then failed too.
std::string LinkTarget(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path current = path;
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) return current.string();
        const fs::path next = fs::read_symlink(current, error);
        if (error) return path;
        current = current.parent_path() / next;  // an absolute `next` stands alone
    }
    return path;
}

// The bytes written in full and synced under a fresh name beside `target`, which they then replace
// in one rename. Each write has a name of its own, so neither a leftover of a killed run nor
// another instance of the game writing at the same moment stands in its way. The staged file goes
// on every path that does not end in the rename.
class StagedFile {
public:
    StagedFile(std::string target, std::string_view bytes)
        : target_(std::move(target)), path_(target_ + ".tmp-XXXXXX") {
        FileHandle handle{::mkostemp(path_.data(), O_CLOEXEC)};
        if (handle.fd < 0) {
            error_ = "could not be written beside " + target_ + ": " + ErrnoText();
            path_.clear();
            return;
        }
        // mkostemp makes the file private; the settings never were.
        if (::fchmod(handle.fd, 0644) != 0 || !WriteAll(handle.fd, bytes) || ::fsync(handle.fd) != 0)
            error_ = "could not be written to " + path_ + ": " + ErrnoText();
    }
    ~StagedFile() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    bool IsWritten() const { return error_.empty(); }
    bool ReplaceTarget() {
        if (std::rename(path_.c_str(), target_.c_str()) != 0) {
            error_ = "could not replace " + target_ + ": " + ErrnoText();
            return false;
        }
        path_.clear();
        SyncFolderOf(target_);
        return true;
    }
    const std::string& Error() const { return error_; }

private:
    std::string target_;
    std::string path_;  // empty once gone or renamed
    std::string error_;
};

}  // namespace

bool CanStore(std::string_view key, std::string_view value) {
    return !key.empty() && key.find_first_of("=\r\n") == std::string_view::npos &&
           value.find_first_of("\r\n") == std::string_view::npos;
}

int IntValue(const SettingValues& values, std::string_view key, int fallback) {
    const auto it = values.find(key);
    return it == values.end() ? fallback : WholeNumber(it->second).value_or(fallback);
}

ParsedSettings ParseSettings(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    ParsedSettings parsed;
    for (int number = 1; !bytes.empty(); ++number) {
        const std::string_view line = NextLine(bytes);
        if (line.empty() || (number == 1 && line == kHeader)) continue;
        if (const auto setting = ParseLine(line))
            parsed.values.insert_or_assign(std::string(setting->key), std::string(setting->value));
        else
            parsed.skippedLines.push_back(number);
    }
    return parsed;
}

std::string FormatSettings(const SettingValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += key + '=' + value + '\n';
    return text;
}

Settings::Settings(std::string path) : path_(std::move(path)) { Load(); }

Settings::Batch::~Batch() {
    if (--settings_.openBatches_ == 0 && settings_.isDirty_) settings_.Save();
}

void Settings::Load() {
    values_.clear();
    if (path_.empty()) return;
    const FileBytes file = ReadSmallRegularFile(path_, kMaxFileBytes);
    switch (file.outcome) {
        case FileBytes::Outcome::Missing:
            Log::Info("No settings file at " + path_ + "; using defaults");
            return;
        case FileBytes::Outcome::Refused:
            Log::Warning("Settings file " + path_ + " " + file.why + "; using defaults");
            aside_ = Aside::TheThingAtThePath;
            return;
        case FileBytes::Outcome::Read: break;
    }
    if (file.bytes.empty()) {
        // Nothing in it is worth keeping.
        Log::Warning("Settings file " + path_ + " is empty; using defaults");
        return;
    }
    ParsedSettings parsed = ParseSettings(file.bytes);
    values_ = std::move(parsed.values);
    if (parsed.skippedLines.empty()) return;
    // The lines skipped are not written again; the file as it was is kept aside at the first write.
    Log::Warning("Settings file " + path_ + ": skipped " + LineNumbers(parsed.skippedLines) +
                 ", which could not be read; the other values are kept");
    aside_ = Aside::TheBytesRead;
    bytesRead_ = file.bytes;
}

int Settings::GetInt(std::string_view key, int fallback) const { return IntValue(values_, key, fallback); }

std::string Settings::GetText(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    return std::string(it == values_.end() ? fallback : it->second);
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::SetInt(std::string_view key, int value) { SetText(key, std::to_string(value)); }

void Settings::SetText(std::string_view key, std::string_view value) {
    // Such a line would not read back, and its value would be lost on the next start.
    if (!CanStore(key, value)) {
        Log::Warning("Setting '" + std::string(key) +
                     "' cannot be stored: a key is one line without '=', a value one line");
        return;
    }
    const auto stored = values_.find(key);
    // Unchanged and already in the file: a launch that re-asserts a stored value must not rewrite
    // the file each time. After a failed write the same value is written again.
    if (stored != values_.end() && stored->second == value && !isDirty_) return;
    SettingValues changed = values_;
    changed.insert_or_assign(std::string(key), std::string(value));
    // A file over the limit would read as no settings at all on the next start.
    if (FormatSettings(changed).size() > kMaxFileBytes) {
        Log::Warning("Setting '" + std::string(key) + "' cannot be stored: the settings would outgrow their file");
        return;
    }
    values_ = std::move(changed);
    isDirty_ = true;
    if (openBatches_ == 0) Save();
}

bool Settings::Save() {
    isDirty_ = !WriteFile();
    return !isDirty_;
}

std::string Settings::KeptPath(int n) const {
    return path_ + ".unreadable" + (n == 0 ? "" : "." + std::to_string(n));
}

bool Settings::WriteFile() {
    if (path_.empty()) return true;
    // What could not be read is replaced, never followed: a link to a device or a folder gives way
    // to a plain file. A link to a settings file is written through.
    const std::string target = aside_ == Aside::TheThingAtThePath ? path_ : LinkTarget(path_);
    StagedFile staged(target, FormatSettings(values_));
    if (!staged.IsWritten()) {
        ReportWriteFailure(staged.Error());
        return false;
    }
    if (!KeepUnreadableFile()) return false;
    if (!staged.ReplaceTarget()) {
        ReportWriteFailure(staged.Error());
        return false;
    }
    if (onSaved_) onSaved_();
    return true;
}

bool Settings::KeepUnreadableFile() {
    if (aside_ == Aside::Nothing) return true;
    const std::string kept = FreeKeptPath();
    if (aside_ == Aside::TheBytesRead) {
        StagedFile copy(kept, bytesRead_);
        if (!copy.IsWritten() || !copy.ReplaceTarget()) {
            ReportWriteFailure("could not keep the unreadable lines of " + path_ + ": " + copy.Error());
            return false;
        }
    } else if (std::rename(path_.c_str(), kept.c_str()) != 0 && errno != ENOENT) {
        // ENOENT: another instance of the game kept it first.
        ReportWriteFailure("could not keep the unreadable " + path_ + " as " + kept + ": " + ErrnoText());
        return false;
    }
    aside_ = Aside::Nothing;
    bytesRead_.clear();
    Log::Info("Kept the unreadable settings file as " + kept);
    return true;
}

std::string Settings::FreeKeptPath() const {
    for (int n = 0; n + 1 < kMaxKeptFiles; ++n) {
        struct stat info {};
        const std::string kept = KeptPath(n);
        if (::lstat(kept.c_str(), &info) != 0 && errno == ENOENT) return kept;
    }
    return KeptPath(kMaxKeptFiles - 1);
}

void Settings::ReportWriteFailure(const std::string& what) {
    // Every later write fails the same way; one line tells it.
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    Log::Warning("Settings " + what + "; values are kept for this run only");
}

}  // namespace eng
