// The settings file reader fed any file: it never crashes, logs at most one line, and what it
// accepts the store writes back in a form it reads again as it is, byte for byte.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

// The store reads and writes files for each input (the settings, their staged copies, and the
// unreadable files kept aside, a few at most), in a folder of this run's own that goes at exit: in
// memory where the machine has a memory file system, as on a disk they are many times slower.
class FuzzFolder {
public:
    FuzzFolder() {
        std::error_code error;
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tryvaro-settings-fuzz-XXXXXX").string();
        FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr);
        folder_ = pattern;
    }
    ~FuzzFolder() {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
    std::string File() const { return (folder_ / "settings").string(); }

private:
    std::filesystem::path folder_;
};

const std::string& FilePath() {
    static const FuzzFolder folder;
    static const std::string path = folder.File();
    return path;
}

std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The store's own file for what it read, and the log lines reading it took.
std::string Rewritten(const std::string& path, size_t& logLines) {
    eng::Log::Clear();
    eng::Settings settings(path);
    logLines = eng::Log::Lines().size();
    FUZZ_CHECK(settings.Save());
    return Contents(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = FilePath();
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    size_t lines = 0;
    const std::string first = Rewritten(path, lines);
    FUZZ_CHECK(lines <= 1);
    const std::string second = Rewritten(path, lines);
    FUZZ_CHECK(lines == 0);  // what the store wrote it reads without complaint
    FUZZ_CHECK(second == first);
    return 0;
}
