// The settings store on disk: round trips, atomic writes, and missing, corrupt or unwritable files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a new folder of its own and an empty log. The settings file does not exist until
// a test writes it, and the folder goes with everything in it at the end.
class SettingsFile : public testing::Test {
protected:
    SettingsFile() {
        std::string pattern = (fs::temp_directory_path() / "tryvaro-settings-XXXXXX").string();
        // mkdtemp writes the chosen letters over the X characters in place, so it needs a writable
        // buffer rather than a literal.
        folder = mkdtemp(pattern.data());
        path = (folder / "settings.txt").string();
        eng::Log::Clear();
    }
    ~SettingsFile() override { fs::remove_all(folder); }

    // The temporary stream closes at the end of the statement, so the content is on disk before a
    // store opens the file. Binary mode keeps each byte as given.
    void Write(const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
    std::string Read() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Directory order is unspecified, so the result is only fit for comparing with no name or a
    // single one.
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path folder;
    std::string path;
};

TEST_F(SettingsFile, ValuesSurviveARestart) {
    {
        // The block destroys this store before the file is opened again. Keys that differ only in
        // case are separate, and the last value written to a key wins.
        eng::Settings settings(path);
        settings.SetInt("GDPR", 2);
        settings.SetInt("gdpr", 1);
        settings.SetInt("GDPR", 1);
        settings.SetInt("negative", -7);
    }
    const eng::Settings reopened(path);
    EXPECT_EQ(reopened.GetInt("GDPR"), 1);
    EXPECT_EQ(reopened.GetInt("gdpr"), 1);
    EXPECT_EQ(reopened.GetInt("negative"), -7);
    EXPECT_TRUE(reopened.HasKey("GDPR"));
    EXPECT_FALSE(reopened.HasKey("other"));
    EXPECT_EQ(reopened.GetInt("other", 5), 5);
}

TEST_F(SettingsFile, EveryWriteLeavesOnlyTheFinishedFile) {
    Write("stale temp from a run that died mid-write");
    // Moves the file to the temporary name, leaving a stale leftover and no settings file. The
    // first write has to succeed in spite of it and leave no trace of it.
    fs::rename(path, path + ".tmp");
    eng::Settings settings(path);
    for (int i = 0; i < 5; ++i) {
        settings.SetInt("GDPR", i);
        EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"settings.txt"})) << "after write " << i;
    }
    EXPECT_EQ(eng::Settings(path).GetInt("GDPR"), 4);
}

TEST_F(SettingsFile, AMissingFileGivesDefaultsAndOneLogLine) {
    const eng::Settings settings(path);
    EXPECT_EQ(settings.GetInt("GDPR", 0), 0);
    // A first run without a file is normal, so it is logged but not counted as an error.
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(SettingsFile, ACorruptFileGivesDefaultsOneLogLineAndIsRepairedByTheNextWrite) {
    // The binary case gives its length because its first byte is zero and would otherwise end the
    // text. 99999999999 does not fit a 32-bit int. In the last case a good line precedes a bad
    // one, and the good value is dropped as well: a file is taken whole or not at all.
    const std::string cases[] = {
        "",
        "garbage",
        std::string("\0\xff\x13 binary", 10),
        "tryvaro-settings 2\nGDPR=1\n",
        "tryvaro-settings 1\nGDPR=one\n",
        "tryvaro-settings 1\nGDPR\n",
        "tryvaro-settings 1\n=1\n",
        "tryvaro-settings 1\nGDPR=99999999999\n",
        "tryvaro-settings 1\nGDPR=1\ngdpr=2x\n",
    };
    for (const std::string& content : cases) {
        eng::Log::Clear();
        Write(content);
        eng::Settings settings(path);
        // No case contains -1, so reading it back proves that the default was used.
        EXPECT_EQ(settings.GetInt("GDPR", -1), -1) << content;
        EXPECT_EQ(settings.GetInt("gdpr", -1), -1) << content;
        EXPECT_EQ(eng::Log::Lines().size(), 1u) << content;
        settings.SetInt("gdpr", 2);
        EXPECT_EQ(eng::Settings(path).GetInt("gdpr"), 2) << content;
    }
}

TEST_F(SettingsFile, AnUnwritableFolderKeepsTheValueForThisRunAndLogs) {
    eng::Settings settings((folder / "missing-folder" / "settings.txt").string());
    // Opening the store logs the missing file, so the log is cleared to count only the line from
    // the failed write.
    eng::Log::Clear();
    settings.SetInt("GDPR", 2);
    EXPECT_EQ(settings.GetInt("GDPR"), 2);
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
    EXPECT_TRUE(FilesInFolder().empty());
}

TEST_F(SettingsFile, KeysThatCannotBeStoredAreRefusedSoTheFileStaysReadable) {
    eng::Settings settings(path);
    settings.SetInt("GDPR", 1);
    eng::Log::Clear();
    // Entries are stored as key=value lines, so these keys would split in the wrong place or read
    // back as corrupt. Each refusal logs one line, which makes four.
    for (const char* key : {"", "a=b", "two\nlines", "cr\r"}) settings.SetInt(key, 3);
    EXPECT_EQ(eng::Log::Lines().size(), 4u);
    const eng::Settings reopened(path);
    EXPECT_EQ(reopened.GetInt("GDPR"), 1);
    EXPECT_EQ(eng::Log::Count("corrupt"), 0);
    EXPECT_EQ(Read(), "tryvaro-settings 1\nGDPR=1\n");
}

// A backend that keeps files in memory (a browser page) copies them out when told of a write.
TEST_F(SettingsFile, TheSavedHookHearsOfEachWriteThatReachedTheFileAndNoOther) {
    int saved = 0;
    eng::Settings settings(path);
    settings.OnSaved([&] { ++saved; });
    settings.SetInt("GDPR", 1);
    settings.SetInt("gdpr", 1);
    EXPECT_EQ(saved, 2);
    settings.SetInt("a=b", 3);
    EXPECT_EQ(saved, 2) << "a refused key writes nothing";

    // Shares the counter with the first store, so a call of its hook after the failed write would
    // raise the count to 3.
    eng::Settings unwritable((folder / "missing-folder" / "settings.txt").string());
    unwritable.OnSaved([&] { ++saved; });
    unwritable.SetInt("GDPR", 2);
    EXPECT_EQ(saved, 2) << "a failed write is no write";
}

TEST(SettingsInMemory, WithoutAPathValuesLiveForTheRunOnly) {
    eng::Log::Clear();
    // With no path there is nothing to read or write, so not even the line about a missing file is
    // logged.
    eng::Settings settings;
    settings.SetInt("GDPR", 2);
    EXPECT_EQ(settings.GetInt("GDPR"), 2);
    EXPECT_TRUE(eng::Log::Lines().empty());
}

}  // namespace
