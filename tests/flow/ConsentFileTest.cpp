// The targeted-ads answer as the settings file sees it over launches: an answer reaches the file
// in one write that holds both keys, and a launch that finds the answer already stored tells the
// ads again but writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ads/LocalAdsService.h"
#include "engine/Engine.h"
#include "engine/Settings.h"
#include "frontend/AutoFade.h"
#include "platform/headless/HeadlessPlatform.h"
#include "scenes/Scenes.h"
#include "tests/support/FrameStepping.h"

namespace {

namespace fs = std::filesystem;

// Reads the file back at each write that reached it, as a backend copying its files out would:
// what a run killed just after that write would leave.
class WatchedSettingsPlatform : public eng::HeadlessPlatform {
public:
    explicit WatchedSettingsPlatform(const fs::path& folder) : HeadlessPlatform(540, 960), folder_(folder) {
        preferencePath = folder.string() + "/";
    }
    void FilesWritten() override {
        std::ifstream in(folder_ / "settings.txt", std::ios::binary);
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        writes.push_back(eng::ParseSettings(bytes).values);
    }

    std::vector<eng::SettingValues> writes;

private:
    fs::path folder_;
};

// One start of the app: its run objects made and their first frame run.
struct Launched {
    explicit Launched(const fs::path& folder) : platform(folder) {
        tryvaro::StartRun(engine, {});
        testsupport::StepFrame(platform, engine);
    }
    WatchedSettingsPlatform platform;
    eng::Engine engine{platform};
};

class ConsentFile : public testing::Test {
protected:
    ConsentFile() {
        std::string pattern = (fs::temp_directory_path() / "tryvaro-consent-file-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        tryvaro::ResetRecords();
    }
    ~ConsentFile() override {
        run.reset();
        tryvaro::ResetRecords();
        fs::remove_all(folder);
    }

    void Launch() {
        run.reset();
        run = std::make_unique<Launched>(folder);
    }
    const std::vector<eng::SettingValues>& Writes() const { return run->platform.writes; }
    LocalAdsService& Ads() const { return *run->engine.FindObjectOfType<LocalAdsService>(); }

    fs::path folder;
    std::unique_ptr<Launched> run;
};

TEST_F(ConsentFile, EachAnswerReachesTheFileInOneWriteHoldingBothKeysAlike) {
    Launch();
    for (const bool restricted : {true, false, true}) {
        const size_t before = Writes().size();
        AutoFade::inst->RestrictAds(restricted);
        ASSERT_EQ(Writes().size(), before + 1) << "restricted " << restricted;
        const eng::SettingValues& file = Writes().back();
        const int answer = restricted ? 2 : 1;
        EXPECT_EQ(eng::IntValue(file, "GDPR"), answer) << "restricted " << restricted;
        EXPECT_EQ(eng::IntValue(file, "gdpr"), answer) << "restricted " << restricted;
    }
}

TEST_F(ConsentFile, ALaunchThatFindsTheAnswerStoredTellsTheAdsAndWritesNothing) {
    for (const bool restricted : {true, false}) {
        Launch();
        AutoFade::inst->RestrictAds(restricted);
        Launch();
        EXPECT_TRUE(Writes().empty()) << "restricted " << restricted;
        EXPECT_EQ(Ads().VideoNetworkConsent(), !restricted) << "restricted " << restricted;
    }
}

}  // namespace
