// The settings store on disk: round trips, atomic writes, and missing, damaged, foreign or
// unwritable files; and a writer killed at random moments never leaves a torn file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <thread>

#include "engine/Log.h"
#include "engine/Settings.h"

namespace {

namespace fs = std::filesystem;

class SettingsFile : public testing::Test {
protected:
    SettingsFile() {
        std::string pattern = (fs::temp_directory_path() / "tryvaro-settings-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        path = (folder / "settings.txt").string();
        eng::Log::Clear();
    }
    ~SettingsFile() override { fs::remove_all(folder); }

    void Write(const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
    std::string Read() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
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
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

TEST_F(SettingsFile, ACorruptFileGivesDefaultsOneLogLineAndIsRepairedByTheNextWrite) {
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
        EXPECT_EQ(settings.GetInt("GDPR", -1), -1) << content;
        EXPECT_EQ(settings.GetInt("gdpr", -1), -1) << content;
        EXPECT_EQ(eng::Log::Lines().size(), 1u) << content;
        settings.SetInt("gdpr", 2);
        EXPECT_EQ(eng::Settings(path).GetInt("gdpr"), 2) << content;
    }
}

TEST_F(SettingsFile, AnUnwritableFolderKeepsTheValueForThisRunAndLogs) {
    eng::Settings settings((folder / "missing-folder" / "settings.txt").string());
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
    for (const char* key : {"", "a=b", "two\nlines", "cr\r"}) settings.SetInt(key, 3);
    EXPECT_EQ(eng::Log::Lines().size(), 4u);
    const eng::Settings reopened(path);
    EXPECT_EQ(reopened.GetInt("GDPR"), 1);
    EXPECT_EQ(eng::Log::Count("corrupt"), 0);
    EXPECT_EQ(Read(), "tryvaro-settings 1\nGDPR=1\n");
}

TEST(SettingsBytes, ByteOrderMarksAndCrlfLineEndsReadAsThePlainFile) {
    const std::string plain = "tryvaro-settings 1\nGDPR=2\ngdpr=2\n";
    const std::string cases[] = {
        plain,
        "\xEF\xBB\xBF" + plain,
        "tryvaro-settings 1\r\nGDPR=2\r\ngdpr=2\r\n",
        "\xEF\xBB\xBFtryvaro-settings 1\r\nGDPR=2\r\n\r\ngdpr=2",
    };
    for (const std::string& bytes : cases) {
        const auto values = eng::ParseSettings(bytes);
        ASSERT_TRUE(values) << bytes;
        EXPECT_EQ(*values, (eng::SettingValues{{"GDPR", 2}, {"gdpr", 2}})) << bytes;
    }
    EXPECT_EQ(eng::ParseSettings(eng::FormatSettings({{"GDPR", -3}, {"gdpr", 2}})),
              (eng::SettingValues{{"GDPR", -3}, {"gdpr", 2}}));
}

TEST(SettingsBytes, AnythingButAWholeSettingsFileIsRefused) {
    std::mt19937 random(5);
    std::string noise(4096, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    const std::string cases[] = {
        "",
        "tryvaro-sett",                       // cut inside the header
        "tryvaro-settings 1\nGDPR=",          // cut inside a value
        "tryvaro-settings 1\nGDPR=1\ngd",     // cut inside a key
        noise,
        "\xEF\xBB\xBF",
        "\xFF\xFEt\0r\0y\0",                    // UTF-16
        "tryvaro-settings 1\nGDPR= 1\n",
        "tryvaro-settings 1\nGDPR=2147483648\n",
    };
    for (const std::string& bytes : cases) EXPECT_FALSE(eng::ParseSettings(bytes)) << bytes;
}

// Whatever stands at the settings path: the store starts from defaults with one log line, never
// blocks or reads without bound, and keeps the thing beside the file when it writes its own.
TEST_F(SettingsFile, FilesThatAreNotSettingsReadAsDefaultsAndAreKeptBesideTheNewFile) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        bool keptAsFile;  // what is kept aside is the old file with its bytes
    };
    const Case cases[] = {
        {"empty", [](const std::string& p) { std::ofstream{p}; }, false},
        {"truncated", [](const std::string& p) { std::ofstream(p) << "tryvaro-settings 1\nGDPR="; }, true},
        {"random bytes",
         [](const std::string& p) {
             std::mt19937 random(9);
             std::ofstream out(p, std::ios::binary);
             for (int i = 0; i < 5000; ++i) out.put(static_cast<char>(random()));
         },
         true},
        {"gigabytes long",
         [](const std::string& p) {
             std::ofstream(p) << "tryvaro-settings 1\nGDPR=1\n";
             ASSERT_EQ(::truncate(p.c_str(), 3LL << 30), 0);
         },
         false},
        {"a folder", [](const std::string& p) { fs::create_directory(p); }, false},
        {"a named pipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, false},
        {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }, false},
        {"a link to itself", [](const std::string& p) { fs::create_symlink(p, p); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directory(folder);
        c.make(path);
        eng::Log::Clear();
        const auto start = std::chrono::steady_clock::now();
        eng::Settings settings(path);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_FALSE(settings.HasKey("GDPR"));
        EXPECT_EQ(eng::Log::Lines().size(), 1u);
        EXPECT_EQ(eng::Log::ErrorCount(), 0);

        const std::string before = c.keptAsFile ? Read() : std::string();
        settings.SetInt("GDPR", 2);
        EXPECT_EQ(eng::Settings(path).GetInt("GDPR"), 2);
        EXPECT_TRUE(fs::is_regular_file(path));
        if (c.keptAsFile) {
            std::ifstream kept(settings.KeptPath(), std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), before);
        }
        const bool keepsSomething = std::string(c.what) != "empty";
        EXPECT_EQ(fs::exists(fs::symlink_status(settings.KeptPath())), keepsSomething);
    }
}

TEST_F(SettingsFile, AFileThatCannotBeOpenedForReadingReadsAsDefaultsAndIsKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "file modes do not stop root";
    Write("tryvaro-settings 1\nGDPR=1\n");
    fs::permissions(path, fs::perms::none);
    eng::Settings settings(path);
    EXPECT_FALSE(settings.HasKey("GDPR"));
    EXPECT_EQ(eng::Log::Count("could not be opened"), 1);
    settings.SetInt("GDPR", 2);
    EXPECT_TRUE(fs::exists(settings.KeptPath()));
}

TEST_F(SettingsFile, ABatchWritesItsValuesTogetherOnce) {
    eng::Settings settings(path);
    {
        const eng::Settings::Batch batch(settings);
        settings.SetInt("gdpr", 2);
        EXPECT_FALSE(fs::exists(path));  // nothing written while the batch is open
        settings.SetInt("GDPR", 2);
    }
    EXPECT_EQ(Read(), "tryvaro-settings 1\nGDPR=2\ngdpr=2\n");
}

TEST_F(SettingsFile, OnlyTheFirstOfManyFailedWritesIsLogged) {
    eng::Settings settings((folder / "missing-folder" / "settings.txt").string());
    eng::Log::Clear();
    for (int i = 0; i < 5; ++i) settings.SetInt("GDPR", i);
    EXPECT_EQ(settings.GetInt("GDPR"), 4);
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
}

// A child writes the two consent keys in a loop, one write per answer; it is killed at random
// moments, and each time the file must hold one whole answer, old or new.
TEST_F(SettingsFile, AWriterKilledAtAnyMomentLeavesTheOldAnswerOrTheNew) {
    {
        eng::Settings first(path);
        const eng::Settings::Batch batch(first);
        first.SetInt("gdpr", 1);
        first.SetInt("GDPR", 1);
    }
    std::mt19937 random(17);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    constexpr int kKills = 200;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Settings settings(path);
            for (int answer = 1;; answer = 3 - answer) {
                const eng::Settings::Batch batch(settings);
                settings.SetInt("gdpr", answer);
                settings.SetInt("GDPR", answer);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        const auto values = eng::ParseSettings(Read());
        ASSERT_TRUE(values) << "torn after kill " << kill << ": " << Read();
        const int answer = values->at("GDPR");
        EXPECT_TRUE(answer == 1 || answer == 2) << answer;
        EXPECT_EQ(values->at("gdpr"), answer) << "after kill " << kill;
    }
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

    eng::Settings unwritable((folder / "missing-folder" / "settings.txt").string());
    unwritable.OnSaved([&] { ++saved; });
    unwritable.SetInt("GDPR", 2);
    EXPECT_EQ(saved, 2) << "a failed write is no write";
}

TEST_F(SettingsFile, SettingAValueTheStoreAlreadyHoldsLeavesTheFileAsItIs) {
    eng::Settings(path).SetInt("gdpr", 2);
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    int saved = 0;
    eng::Settings settings(path);
    settings.OnSaved([&] { ++saved; });
    settings.SetInt("gdpr", 2);
    {
        const eng::Settings::Batch batch(settings);
        settings.SetInt("gdpr", 2);
    }
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was replaced";
    EXPECT_EQ(saved, 0);

    settings.SetInt("gdpr", 1);
    EXPECT_EQ(saved, 1) << "a changed value is written";
}

TEST_F(SettingsFile, AValueWhoseWriteFailedIsWrittenWhenSetAgain) {
    const auto inner = folder / "later";
    eng::Settings settings((inner / "settings.txt").string());
    settings.SetInt("GDPR", 2);  // its folder does not exist yet: the write fails
    std::filesystem::create_directory(inner);
    settings.SetInt("GDPR", 2);
    EXPECT_EQ(eng::Settings((inner / "settings.txt").string()).GetInt("GDPR"), 2);
}

TEST(SettingsInMemory, WithoutAPathValuesLiveForTheRunOnly) {
    eng::Log::Clear();
    eng::Settings settings;
    settings.SetInt("GDPR", 2);
    EXPECT_EQ(settings.GetInt("GDPR"), 2);
    EXPECT_TRUE(eng::Log::Lines().empty());
}

}  // namespace
