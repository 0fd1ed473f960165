#include "engine/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

namespace eng {

namespace {

constexpr std::string_view kHeader = "tryvaro-settings 1";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool ParseLine(std::string_view line, std::string& key, int& value) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || eq == 0) return false;
    key.assign(line.substr(0, eq));
    const std::string_view number = line.substr(eq + 1);
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc{} && end == number.data() + number.size();
}

// The next line of `rest`, without its line end, which is dropped from `rest`.
std::string_view NextLine(std::string_view& rest) {
    const auto end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
}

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
        file.why = std::string("could not be opened: ") + std::strerror(errno);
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
            file.why = std::string("could not be read: ") + std::strerror(errno);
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

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

// So that a finished rename survives a power cut, not only a killed process.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    FileHandle handle{::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (handle.fd >= 0) ::fsync(handle.fd);
}

}  // namespace

std::optional<SettingValues> ParseSettings(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
    if (NextLine(bytes) != kHeader) return std::nullopt;
    SettingValues values;
    std::string key;
    int value = 0;
    while (!bytes.empty()) {
        const std::string_view line = NextLine(bytes);
        if (line.empty()) continue;
        if (!ParseLine(line, key, value)) return std::nullopt;
        values[key] = value;
    }
    return values;
}

std::string FormatSettings(const SettingValues& values) {
    std::string text(kHeader);
    text += '\n';
    for (const auto& [key, value] : values) text += key + '=' + std::to_string(value) + '\n';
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
            keepFileAside_ = true;
            return;
        case FileBytes::Outcome::Read: break;
    }
    if (auto values = ParseSettings(file.bytes)) {
        values_ = std::move(*values);
        return;
    }
    Log::Warning("Settings file " + path_ + " is corrupt; using defaults");
    // An empty file holds nothing worth keeping.
    keepFileAside_ = !file.bytes.empty();
}

int Settings::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::SetInt(std::string_view key, int value) {
    // Such a key would make the file unreadable on the next start, losing every value in it.
    if (key.empty() || key.find_first_of("=\r\n") != std::string_view::npos) {
        Log::Warning("Setting key '" + std::string(key) + "' cannot be stored");
        return;
    }
    const auto [stored, added] = values_.try_emplace(std::string(key), value);
    // Unchanged and already in the file: a launch that re-asserts a stored value must not rewrite
    // the file each time. After a failed write the same value is written again.
    if (!added && stored->second == value && !isDirty_) return;
    stored->second = value;
    isDirty_ = true;
    if (openBatches_ == 0) Save();
}

bool Settings::Save() {
    isDirty_ = !WriteFile();
    return !isDirty_;
}

bool Settings::WriteFile() {
    if (path_.empty()) return true;
    const std::string temp = path_ + ".tmp";
    // A temp file left by a killed run, or anything else put there, is replaced, never written through.
    ::unlink(temp.c_str());
    {
        FileHandle handle{::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644)};
        if (handle.fd < 0) {
            ReportWriteFailure("could not be written to " + temp + ": " + std::strerror(errno));
            return false;
        }
        if (!WriteAll(handle.fd, FormatSettings(values_)) || ::fsync(handle.fd) != 0) {
            ReportWriteFailure("could not be written to " + temp + ": " + std::strerror(errno));
            ::unlink(temp.c_str());
            return false;
        }
    }
    if (keepFileAside_ && !KeepUnreadableFile()) {
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path_.c_str()) != 0) {
        ReportWriteFailure("could not replace " + path_ + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolderOf(path_);
    if (onSaved_) onSaved_();
    return true;
}

bool Settings::KeepUnreadableFile() {
    const std::string kept = KeptPath();
    if (std::rename(path_.c_str(), kept.c_str()) != 0 && errno != ENOENT) {
        ReportWriteFailure("could not keep the unreadable " + path_ + " as " + kept + ": " + std::strerror(errno));
        return false;
    }
    keepFileAside_ = false;
    Log::Info("Kept the unreadable settings file as " + kept);
    return true;
}

void Settings::ReportWriteFailure(const std::string& what) {
    // Every later write fails the same way; one line tells it.
    if (writeFailureReported_) return;
    writeFailureReported_ = true;
    Log::Warning("Settings " + what + "; values are kept for this run only");
}

}  // namespace eng
