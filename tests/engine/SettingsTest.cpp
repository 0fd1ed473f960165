// The settings store on disk: round trips, atomic writes, and missing, damaged, foreign, linked or
// unwritable files; a writer killed at random moments never leaves a torn file, and two writing
// at once never stand in each other's way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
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

int WarningsLogged() {
    return static_cast<int>(std::count_if(eng::Log::Lines().begin(), eng::Log::Lines().end(),
                                          [](const eng::Log::Line& line) { return line.level != eng::Log::Level::Info; }));
}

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

    void Write(const std::string& content) { std::ofstream(path, std::ios::binary) << content; }
    std::string Read() const { return ReadFile(path); }
    static std::string ReadFile(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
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
        settings.SetText("competition", "round=2; table=3,1,0");
        settings.SetText("empty", "");
    }
    const eng::Settings reopened(path);
    EXPECT_EQ(reopened.GetInt("GDPR"), 1);
    EXPECT_EQ(reopened.GetInt("gdpr"), 1);
    EXPECT_EQ(reopened.GetInt("negative"), -7);
    EXPECT_EQ(reopened.GetText("competition"), "round=2; table=3,1,0");
    EXPECT_EQ(reopened.GetText("GDPR"), "1");
    EXPECT_TRUE(reopened.HasKey("empty"));
    EXPECT_EQ(reopened.GetText("empty", "unset"), "");
    EXPECT_TRUE(reopened.HasKey("GDPR"));
    EXPECT_FALSE(reopened.HasKey("other"));
    EXPECT_EQ(reopened.GetInt("other", 5), 5);
    EXPECT_EQ(reopened.GetText("other", "none"), "none");
    EXPECT_EQ(reopened.GetInt("competition", 5), 5) << "text is no number";
}

// Each write stages its bytes under a fresh name: whatever a killed run or anyone else left under
// a temporary-looking name is neither in the way nor touched.
TEST_F(SettingsFile, EveryWriteLeavesOnlyTheFinishedFileAndNothingLeftBesideItBlocksIt) {
    const std::string stale = path + ".tmp";
    const std::pair<const char*, std::function<void()>> leftovers[] = {
        {"nothing", [] {}},
        {"a stale temp file", [&] { std::ofstream(stale) << "from a run that died mid-write"; }},
        {"a folder", [&] { fs::create_directory(stale); }},
    };
    for (const auto& [what, leave] : leftovers) {
        SCOPED_TRACE(what);
        fs::remove_all(folder);
        fs::create_directory(folder);
        leave();
        std::vector<std::string> expected = FilesInFolder();
        expected.insert(expected.begin(), "settings.txt");
        eng::Settings settings(path);
        eng::Log::Clear();
        for (int i = 0; i < 5; ++i) {
            settings.SetInt("GDPR", i);
            EXPECT_EQ(FilesInFolder(), expected) << "after write " << i;
        }
        EXPECT_TRUE(eng::Log::Lines().empty()) << eng::Log::Lines().front().text;
        EXPECT_EQ(eng::Settings(path).GetInt("GDPR"), 4);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0644u) << "the mode a settings file always had";
    }
}

TEST_F(SettingsFile, AMissingFileGivesDefaultsAndOneLogLine) {
    const eng::Settings settings(path);
    EXPECT_EQ(settings.GetInt("GDPR", 0), 0);
    // A first run without a file is normal, so it is logged but not counted as an error.
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
    EXPECT_EQ(eng::Log::ErrorCount(), 0);
}

// A damaged file loses only what is damaged: each line is read on its own, the ones that do not
// read are named in one log line, and the next write leaves a file that reads whole.
TEST_F(SettingsFile, ALineThatDoesNotReadLosesOnlyItselfWithOneLogLineAndTheNextWriteRepairsTheFile) {
    struct Case {
        std::string content;
        int gdpr;            // "GDPR" as read, -1 for none
        const char* logged;  // what the one log line names; nullptr: no line
    };
    const Case cases[] = {
        {"", -1, "is empty"},
        {"garbage", -1, "skipped line 1,"},
        {std::string("\0\xff\x13 binary", 10), -1, "skipped line 1,"},
        {"tryvaro-settings 2\nGDPR=1\n", 1, "skipped line 1,"},
        {"tryvaro-settings 1\nGDPR=one\n", -1, nullptr},  // text, which is no number
        {"tryvaro-settings 1\nGDPR\n", -1, "skipped line 2,"},
        {"tryvaro-settings 1\n=1\n", -1, "skipped line 2,"},
        {"tryvaro-settings 1\nGDPR=99999999999\n", -1, nullptr},
        {"tryvaro-settings 1\nGDPR=1\ngdpr=2x\n", 1, nullptr},
        {"tryvaro-settings 1\nGDPR=2\nbad\nworse\n\ngdpr=1\nx\n", 2, "skipped lines 3, 4, 7,"},
        {"a\nb\nc\nd\ne\nf\ng\nGDPR=1\n", 1, "skipped lines 1, 2, 3, 4, 5 and 2 more,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        eng::Log::Clear();
        Write(c.content);
        eng::Settings settings(path);
        EXPECT_EQ(settings.GetInt("GDPR", -1), c.gdpr);
        EXPECT_EQ(eng::Log::Lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_EQ(eng::Log::Count(c.logged), 1) << eng::Log::Lines().front().text;
        }
        settings.SetInt("gdpr", 2);
        eng::Log::Clear();
        const eng::Settings reopened(path);
        EXPECT_EQ(reopened.GetInt("gdpr"), 2);
        EXPECT_EQ(reopened.GetInt("GDPR", -1), c.gdpr);
        EXPECT_TRUE(eng::Log::Lines().empty());
    }
}

// The damage seen in players' files, to a file that holds a refusal: the refusal survives any line
// but its own, and a consent key whose value does not read counts as never answered (the question
// is asked again), never as an answer.
TEST_F(SettingsFile, ARefusalSurvivesADamagedLineAndAConsentKeyThatDoesNotReadCountsAsUnanswered) {
    const std::string header = "tryvaro-settings 1\n";
    struct Case {
        std::string content;
        int gdpr, gdprAds;  // "GDPR" and "gdpr" as the game reads them, absent as 0
    };
    const Case cases[] = {
        {header + "GDPR=2\ngdpr=2\ntheme=dark\n", 2, 2},  // a later version's key
        {header + "GDPR=2\ngdpr=2\nGD", 2, 2},            // a torn last line
        {header + "gdpr=2\nGDPR=", 0, 2},
        {header + "GDPR=2 \ngdpr=2\n", 2, 2},             // a hand edit's trailing blank
        {header + "GDPR=99999999999\ngdpr=2\n", 0, 2},
        {header + "GDPR=dark\ngdpr=2\n", 0, 2},
        {header + "GDPR=2\ngdpr=dark\n", 2, 0},
        {"tryvaro-settings 9\nGDPR=2\ngdpr=2\n", 2, 2},
        {"GDPR=2\ngdpr=2\n", 2, 2},                        // no header at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        Write(c.content);
        const eng::Settings settings(path);
        EXPECT_EQ(settings.GetInt("GDPR"), c.gdpr);
        EXPECT_EQ(settings.GetInt("gdpr"), c.gdprAds);
    }
}

// A key the game does not know, as a later version may write, goes back into the file untouched.
TEST_F(SettingsFile, KeysTheGameDoesNotKnowAreWrittenBack) {
    Write("tryvaro-settings 1\nGDPR=2\ntheme=dark\nwide=a = b\n");
    eng::Settings settings(path);
    settings.SetInt("gdpr", 2);
    EXPECT_EQ(Read(), "tryvaro-settings 1\nGDPR=2\ngdpr=2\ntheme=dark\nwide=a = b\n");
    EXPECT_FALSE(fs::exists(settings.KeptPath())) << "nothing was lost, so nothing is kept aside";
}

// Lines that do not read are not written again: the file as it was is kept aside, once, at the
// first write.
TEST_F(SettingsFile, AFileReadInPartIsKeptAsItWasAtTheFirstWrite) {
    const std::string damaged = "tryvaro-settings 1\r\nGDPR=2\r\nno value here\r\n";
    Write(damaged);
    eng::Settings settings(path);
    EXPECT_FALSE(fs::exists(settings.KeptPath())) << "kept only when the store writes";
    settings.SetInt("gdpr", 2);
    EXPECT_EQ(ReadFile(settings.KeptPath()), damaged);
    EXPECT_EQ(Read(), "tryvaro-settings 1\nGDPR=2\ngdpr=2\n");
    settings.SetInt("gdpr", 1);
    EXPECT_FALSE(fs::exists(settings.KeptPath(1))) << "the same file is kept once";
}

// Each damaged file found is kept in a place of its own; once every place is taken, the newest
// takes the last place and the first ones found stay.
TEST_F(SettingsFile, EachUnreadableFileIsKeptInANumberedPlaceAndTheNewestTakesTheLastWhenAllAreTaken) {
    constexpr int kPlaces = eng::Settings::kMaxKeptFiles;
    constexpr int kDamaged = kPlaces + 2;
    const auto damagedFile = [](int i) { return "damaged file " + std::to_string(i) + "\n"; };
    constexpr int kFolder = 1;  // one of them a folder: what cannot be read at all is moved aside
    for (int i = 0; i < kDamaged; ++i) {
        fs::remove(path);
        if (i == kFolder)
            fs::create_directory(path);
        else
            Write(damagedFile(i));
        eng::Settings settings(path);
        settings.SetInt("GDPR", 2);
    }
    const eng::Settings settings(path);
    EXPECT_EQ(settings.GetInt("GDPR"), 2);
    EXPECT_EQ(settings.KeptPath(0), path + ".unreadable");
    EXPECT_EQ(settings.KeptPath(2), path + ".unreadable.2");
    EXPECT_TRUE(fs::is_directory(settings.KeptPath(kFolder)));
    for (int n = 0; n < kPlaces; ++n) {
        if (n == kFolder) continue;
        const int found = n + 1 < kPlaces ? n : kDamaged - 1;
        EXPECT_EQ(ReadFile(settings.KeptPath(n)), damagedFile(found)) << "place " << n;
    }
    EXPECT_FALSE(fs::exists(settings.KeptPath(kPlaces)));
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

TEST_F(SettingsFile, KeysAndValuesThatCannotBeStoredAreRefusedSoTheFileStaysReadable) {
    eng::Settings settings(path);
    settings.SetInt("GDPR", 1);
    eng::Log::Clear();
    for (const char* key : {"", "a=b", "two\nlines", "cr\r"}) settings.SetInt(key, 3);
    const std::string tooLarge(eng::Settings::kMaxFileBytes, 'x');
    for (const std::string& value : {std::string("two\nlines"), std::string("cr\r"), tooLarge})
        settings.SetText("text", value);
    EXPECT_EQ(eng::Log::Lines().size(), 7u);
    EXPECT_FALSE(settings.HasKey("text"));
    const eng::Settings reopened(path);
    EXPECT_EQ(reopened.GetInt("GDPR"), 1);
    EXPECT_EQ(eng::Log::Lines().size(), 7u) << "the file reads whole";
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
        const eng::ParsedSettings parsed = eng::ParseSettings(bytes);
        EXPECT_EQ(parsed.values, (eng::SettingValues{{"GDPR", "2"}, {"gdpr", "2"}})) << bytes;
        EXPECT_TRUE(parsed.skippedLines.empty()) << bytes;
    }
    const eng::SettingValues values{{"GDPR", "-3"}, {"gdpr", "2"}, {"text", "a=b c "}, {"empty", ""}};
    EXPECT_EQ(eng::ParseSettings(eng::FormatSettings(values)).values, values);
}

// Each line reads on its own: a key, '=', and a value that is the rest of the line. The header is
// the first line's to hold; lines that are not a setting are skipped and counted from 1.
TEST(SettingsBytes, EachLineReadsOnItsOwnAndTheOnesThatDoNotAreNamed) {
    struct Case {
        std::string bytes;
        eng::SettingValues values;
        std::vector<int> skipped;
    };
    const Case cases[] = {
        {"", {}, {}},
        {"\xEF\xBB\xBF", {}, {}},
        {"tryvaro-sett", {}, {1}},  // cut inside the header
        {"tryvaro-settings 1\nGDPR=", {{"GDPR", ""}}, {}},  // cut inside a value: text, no number
        {"tryvaro-settings 1\nGDPR=1\ngd", {{"GDPR", "1"}}, {3}},  // cut inside a key
        {"\xFF\xFEt\0r\0y\0", {}, {1}},  // UTF-16
        {"tryvaro-settings 1\nGDPR= 1\n", {{"GDPR", " 1"}}, {}},
        {"tryvaro-settings 1\nGDPR=2147483648\n", {{"GDPR", "2147483648"}}, {}},
        {"tryvaro-settings 2\nGDPR=2\n", {{"GDPR", "2"}}, {1}},
        {"GDPR=2\n", {{"GDPR", "2"}}, {}},
        {"tryvaro-settings 1\ntryvaro-settings 1\n", {}, {2}},
        {"tryvaro-settings 1\nurl=a=b\n=x\nGDPR=1\nGDPR=2\n", {{"GDPR", "2"}, {"url", "a=b"}}, {3}},
        {"tryvaro-settings 1\nkey=cr\r\r\nkey\r=v\nok=1\n", {{"ok", "1"}}, {2, 3}},  // a CR would not read back
    };
    for (const Case& c : cases) {
        const eng::ParsedSettings parsed = eng::ParseSettings(c.bytes);
        EXPECT_EQ(parsed.values, c.values) << c.bytes;
        EXPECT_EQ(parsed.skippedLines, c.skipped) << c.bytes;
    }
}

// Whatever bytes come, what is read is written back in a form that reads the same, whole.
TEST(SettingsBytes, WhatIsReadFromAnyBytesIsWrittenBackAsItReads) {
    std::mt19937 random(5);
    std::string noise(4096, '\0');
    for (int round = 0; round < 50; ++round) {
        for (char& byte : noise) byte = "=\n\rab\xEF\0"[random() % 8];
        const eng::SettingValues values = eng::ParseSettings(noise).values;
        const eng::ParsedSettings again = eng::ParseSettings(eng::FormatSettings(values));
        EXPECT_EQ(again.values, values);
        EXPECT_TRUE(again.skippedLines.empty());
    }
}

TEST(SettingsBytes, OnlyAWholeThirtyTwoBitNumberReadsAsAnInteger) {
    const std::pair<const char*, int> cases[] = {
        {"2", 2}, {"2 ", 2}, {" -7\t", -7}, {"0", 0}, {"2147483647", 2147483647}, {"-2147483648", INT_MIN},
        {"2147483648", -1}, {"99999999999", -1}, {"dark", -1}, {"", -1}, {" ", -1}, {"2x", -1},
        {"+2", -1}, {"0x2", -1}, {"2 2", -1}, {"1.0", -1}, {"--1", -1},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(eng::IntValue({{"key", text}}, "key", -1), number) << "'" << text << "'";
    EXPECT_EQ(eng::IntValue({}, "key", -1), -1);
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
        {"truncated", [](const std::string& p) { std::ofstream(p) << "tryvaro-settings 1\nGD"; }, true},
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
        const std::string bytes = Read();
        const eng::ParsedSettings file = eng::ParseSettings(bytes);
        ASSERT_TRUE(file.skippedLines.empty() && bytes.ends_with('\n')) << "torn after kill " << kill << ": " << bytes;
        const int answer = eng::IntValue(file.values, "GDPR");
        EXPECT_TRUE(answer == 1 || answer == 2) << answer;
        EXPECT_EQ(eng::IntValue(file.values, "gdpr"), answer) << "after kill " << kill;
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

    // Shares the counter with the first store, so a call of its hook after the failed write would
    // raise the count to 3.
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

// A player who links the settings file elsewhere (a synced folder, a dotfiles repository) keeps the
// link: the store writes to the file it leads to, staging beside that file.
TEST_F(SettingsFile, ALinkToASettingsFileIsWrittenThroughAndStaysALink) {
    const fs::path elsewhere = folder / "elsewhere";
    struct Case {
        const char* what;
        fs::path target;  // where the chain of links ends
        std::vector<std::pair<fs::path, fs::path>> links;  // each link and what it holds, the first at the path
        bool targetExists;
    };
    const Case cases[] = {
        {"a link to a file in another folder", elsewhere / "real.txt", {{path, elsewhere / "real.txt"}}, true},
        {"a relative link", elsewhere / "real.txt", {{path, "elsewhere/real.txt"}}, true},
        {"a chain of links", elsewhere / "real.txt",
         {{path, "middle"}, {folder / "middle", elsewhere / "real.txt"}}, true},
        {"a link to nothing yet, in a folder that exists", elsewhere / "new.txt", {{path, "elsewhere/new.txt"}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::create_directories(elsewhere);
        if (c.targetExists) std::ofstream(c.target) << "tryvaro-settings 1\ngdpr=2\n";
        for (const auto& [link, to] : c.links) fs::create_symlink(to, link);
        eng::Log::Clear();
        eng::Settings settings(path);
        EXPECT_EQ(settings.GetInt("gdpr"), c.targetExists ? 2 : 0);
        settings.SetInt("GDPR", 2);
        EXPECT_EQ(WarningsLogged(), 0);
        EXPECT_TRUE(fs::is_symlink(path));
        EXPECT_EQ(ReadFile(c.target.string()), c.targetExists ? "tryvaro-settings 1\nGDPR=2\ngdpr=2\n"
                                                            : "tryvaro-settings 1\nGDPR=2\n");
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), {}), 1) << "no staged file is left";
        EXPECT_EQ(eng::Settings(path).GetInt("GDPR"), 2);
    }
}

// Where the folder a link points into is gone (a drive not mounted), the link is left for the day
// it comes back, and the values last for the run.
TEST_F(SettingsFile, ALinkIntoAMissingFolderIsLeftAsItIsAndTheValuesLastForTheRun) {
    const fs::path to = folder / "unmounted" / "settings.txt";
    fs::create_symlink(to, path);
    eng::Settings settings(path);
    eng::Log::Clear();
    settings.SetInt("GDPR", 2);
    EXPECT_EQ(settings.GetInt("GDPR"), 2);
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
    EXPECT_EQ(fs::read_symlink(path), to);
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"settings.txt"}));
}

// Two copies of the game started together write the same file many times at the same moments:
// neither stands in the other's way, so neither warns, and the file reads whole after.
TEST_F(SettingsFile, TwoInstancesWritingTheSameFileAtOnceWarnOfNothing) {
    constexpr int kWrites = 200;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int instance = 0; instance < 2; ++instance) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            char go = 0;
            while (::read(start[0], &go, 1) < 0 && errno == EINTR) {
            }  // both begin when the pipe closes
            eng::Log::Clear();
            eng::Settings settings(path);
            for (int i = 0; i < kWrites; ++i) {
                const eng::Settings::Batch batch(settings);
                settings.SetInt("GDPR", i % 2 + 1);
                settings.SetInt("instance", instance);
            }
            ::_exit(std::min(WarningsLogged(), 100));
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "warnings an instance logged";
    }
    const eng::ParsedSettings file = eng::ParseSettings(Read());
    EXPECT_TRUE(file.skippedLines.empty());
    EXPECT_EQ(eng::IntValue(file.values, "GDPR"), 2);
    EXPECT_EQ(FilesInFolder(), (std::vector<std::string>{"settings.txt"}));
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
