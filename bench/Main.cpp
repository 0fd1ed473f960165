// The benchmark program. After the benchmarks asked for, when the match frame was among them, it
// prints each figure of the frame budget against its target: the match frame against the bare
// Box2D floor, a whole headless match against real time, headless start-up, the allocations of
// the frames of play of a whole tournament in a fresh process, the pixels filled per frame on
// each kind of screen, and in the window our own and the whole process's processor time per
// drawn frame, the latter set against an old build's when one is named (--compare-with). Times
// are processor time, so that other work loading the machine does not count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "bench/FillFigures.h"
#include "bench/WholeTournament.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kRuns = 3;  // each spawned figure is the best of a few runs, as other work loads the machine

// Keeps every run's real time per iteration while the console shows the runs as usual.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}
    std::map<std::string, double> nanoseconds;  // processor time per iteration
    void ReportRuns(const std::vector<Run>& runs) override {
        // A manually timed benchmark times processor time itself; the others are read as counted.
        for (const Run& run : runs)
            if (!run.error_occurred)
                nanoseconds[run.run_name.function_name] =
                    run.run_name.time_type == "manual_time" ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

struct Spawned {
    double wallSeconds = 0;
    double cpuSeconds = 0;  // the child's own processor time, user and system
    std::string output;
};

double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<Spawned> Spawn(const std::string& command) {
    const Clock::time_point start = Clock::now();
    const double cpuBefore = ChildrenCpuSeconds();
    FILE* pipe = popen(("exec " + command + " 2>/dev/null").c_str(), "r");
    if (!pipe) return std::nullopt;
    Spawned spawned;
    char buffer[4096];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) spawned.output.append(buffer, read);
    if (pclose(pipe) != 0) return std::nullopt;
    spawned.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    spawned.cpuSeconds = ChildrenCpuSeconds() - cpuBefore;
    return spawned;
}

// The number after "key": in a JSON line.
std::optional<double> Field(const std::string& text, const std::string& key) {
    const auto at = text.find("\"" + key + "\":");
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(text.c_str() + at + key.size() + 3, nullptr);
}

std::optional<Spawned> Best(const std::string& command) {
    std::optional<Spawned> best;
    for (int i = 0; i < kRuns; ++i)
        if (auto run = Spawn(command); run && (!best || run->cpuSeconds < best->cpuSeconds)) best = run;
    return best;
}

void Row(const char* figure, std::optional<double> value, const char* unit, const char* target, bool met) {
    if (!value) {
        std::printf("  %-72s %10s          %-8s not measured\n", figure, "-", target);
        return;
    }
    std::printf("  %-72s %10.3f %-8s %-8s %s\n", figure, *value, unit, target, met ? "met" : "NOT MET");
}

// The game's whole process's processor time per drawn frame in a window at 1080x1920, for each
// binary, run side by side on a core and a virtual display of each one's own (a window opened
// beside another on one display takes its focus, and the other pauses), with settings of its
// own: two runs of different lengths, so that start-up drops out of the difference.
std::vector<std::optional<double>> SideBySideProcessMs(const std::vector<std::string>& binaries) {
    constexpr int kLongFrames = 300, kShortFrames = 60;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    sched_getaffinity(0, sizeof allowed, &allowed);
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE && cores.size() < binaries.size(); ++cpu)
        if (CPU_ISSET(cpu, &allowed)) cores.push_back(cpu);
    const fs::path folder = fs::temp_directory_path() / ("tryvaro-compare-" + std::to_string(getpid()));
    const auto cpuSeconds = [&](int frames) {
        std::vector<FILE*> runs;
        for (size_t i = 0; i < binaries.size(); ++i) {
            const fs::path own = folder / std::to_string(i);
            fs::remove_all(own);
            fs::create_directories(own);
            const std::string core = std::to_string(cores[i % cores.size()]);
            runs.push_back(popen(("XDG_DATA_HOME='" + own.string() + "' xvfb-run -a -n " +
                                  std::to_string(150 + getpid() % 4000 + int(i) * 4000) +
                                  " -s '-screen 0 1200x2000x24' /usr/bin/time -f '%U %S' -o '" + (own / "cpu").string() +
                                  "' taskset -c " + core + " '" + binaries[i] +
                                  "' --scene level --autoplay --seed 2 --size 1080x1920 --frames " + std::to_string(frames) +
                                  " >/dev/null 2>&1")
                                     .c_str(),
                                 "r"));
        }
        std::vector<std::optional<double>> seconds;
        for (size_t i = 0; i < runs.size(); ++i) {
            const bool ran = runs[i] && pclose(runs[i]) == 0;
            double user = 0, system = 0;
            FILE* times = ran ? std::fopen((folder / std::to_string(i) / "cpu").c_str(), "r") : nullptr;
            const bool read = times && std::fscanf(times, "%lf %lf", &user, &system) == 2;
            if (times) std::fclose(times);
            seconds.push_back(read ? std::optional(user + system) : std::nullopt);
        }
        return seconds;
    };
    const auto longer = cpuSeconds(kLongFrames), shorter = cpuSeconds(kShortFrames);
    fs::remove_all(folder);
    std::vector<std::optional<double>> perFrame;
    for (size_t i = 0; i < binaries.size(); ++i)
        perFrame.push_back(longer[i] && shorter[i]
                               ? std::optional((*longer[i] - *shorter[i]) * 1000 / (kLongFrames - kShortFrames))
                               : std::nullopt);
    return perFrame;
}

bool CanOpenAWindow() { return std::getenv("DISPLAY") || std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The bench run by itself with this alone plays a whole tournament and prints its allocations.
constexpr const char* kTournamentAllocations = "--tournament-allocations";
// Followed by an old build's binary, whose window's processor time this one's is set against.
constexpr const char* kCompareWith = "--compare-with";

// Takes "--compare-with PATH" out of the arguments, which the benchmark library would refuse.
std::optional<fs::path> TakeOldBinary(int& argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != kCompareWith) continue;
        const fs::path old = fs::absolute(argv[i + 1]);
        for (int j = i; j + 2 < argc; ++j) argv[j] = argv[j + 2];
        argc -= 2;
        return old;
    }
    return std::nullopt;
}

constexpr std::pair<tryvaro::Screen, const char*> kFillRows[] = {{tryvaro::Screen::OpenPlay, "open play"},
                                                                 {tryvaro::Screen::Conversion, "conversion"},
                                                                 {tryvaro::Screen::Card, "half-time card"},
                                                                 {tryvaro::Screen::Menu, "menu"}};

int PrintTournamentAllocations() {
    const matchbench::PlayedTournament played = matchbench::PlayTournament();
    std::printf("{\"allocations\":%ld,\"frames_allocating\":%zu,\"matches\":%d,\"play_frames\":%d}\n",
                played.Allocations(), played.allocating.size(), played.matches, played.playFrames);
    return played.over ? 0 : 1;
}

void PrintOldBuildComparison(const fs::path& binary, const std::optional<fs::path>& oldBinary) {
    constexpr double kTargetChange = -30;
    std::optional<double> change;
    if (oldBinary && CanOpenAWindow()) {
        const auto ms = SideBySideProcessMs({oldBinary->string(), binary.string()});
        if (ms[0] && ms[1] && *ms[0] > 0) {
            change = (*ms[1] / *ms[0] - 1) * 100;
            std::printf("  (process CPU per drawn frame: old build %.2f ms, this one %.2f ms)\n", *ms[0], *ms[1]);
        }
    }
    Row("process CPU per drawn frame, 1080x1920, vs the old build", change, "%", "<= -30 %",
        change && *change <= kTargetChange);
}

void PrintFigures(const RecordingReporter& reporter, const fs::path& binary, const fs::path& bench,
                  const std::optional<fs::path>& oldBinary) {
    std::printf("\nFigures against their targets\n");
    const auto frame = reporter.nanoseconds.find("MatchFrame");
    const auto floor = reporter.nanoseconds.find("Box2DFloorFrame");
    std::optional<double> ratio;
    if (frame != reporter.nanoseconds.end() && floor != reporter.nanoseconds.end() && floor->second > 0)
        ratio = frame->second / floor->second;
    Row("open-play match frame / bare Box2D floor", ratio, "x", "<= 3", ratio && *ratio <= 3);

    const std::string game = "'" + binary.string() + "'";
    const auto match = Best(game + " --scene level --headless --autoplay --seed 2 --until fulltime --summary");
    std::optional<double> realTime;
    if (match)
        if (const auto seconds = Field(match->output, "game_seconds")) realTime = *seconds / match->cpuSeconds;
    Row("whole headless match, start-up included (CPU)", realTime, "x real", ">= 2000", realTime && *realTime >= 2000);
    const auto startUp = Best(game + " --scene level --headless --frames 1");
    std::optional<double> startUpMs;
    if (startUp) startUpMs = startUp->cpuSeconds * 1000;
    Row("headless start-up to the first frame (CPU)", startUpMs, "ms", "<= 30", startUpMs && *startUpMs <= 30);
    if (match && startUp)
        std::printf("  (wall clock on this machine now: match %.3f s, start-up %.1f ms)\n", match->wallSeconds,
                    startUp->wallSeconds * 1000);

    // A process of its own, which has played nothing before.
    std::optional<double> allocations;
    if (const auto fresh = Spawn("'" + bench.string() + "' " + kTournamentAllocations))
        allocations = Field(fresh->output, "allocations");
    Row("allocations in a whole tournament's frames of play, fresh process", allocations, "", "0",
        allocations && *allocations == 0);

    const matchbench::FillFigures fills = matchbench::MeasureFills(1080, 1920, 2);
    for (const auto& [screen, name] : kFillRows) {
        const double mean = fills.Of(screen);
        const double target = tryvaro::FillTarget(screen, false);
        const std::string figure = std::string("pixels filled per frame, 1080x1920, ") + name;
        const std::string limit = "<= " + std::to_string(target).substr(0, 3);
        Row(figure.c_str(), mean >= 0 ? std::optional(mean) : std::nullopt, "fills", limit.c_str(), mean >= 0 && mean <= target);
    }
    const double menuCalls = fills.menuDrawCalls.Mean();
    Row("draw calls per menu frame", menuCalls >= 0 ? std::optional(menuCalls) : std::nullopt, "calls", "<= 20",
        menuCalls >= 0 && menuCalls <= 20);

    for (const char* size : {"540x960", "1080x1920"}) {
        std::optional<double> cpuMs, processMs, windowFills;
        std::string drawnAt;
        if (CanOpenAWindow()) {
            // A virtual display tall enough for the window asked for, which a smaller one would cut down.
            const std::string display = std::getenv("DISPLAY") ? "" : "xvfb-run -a -s '-screen 0 1200x2000x24' ";
            const std::string run = display + game + " --scene level --autoplay --seed 2 --until 10 --perf --size " + size;
            if (const auto perf = Spawn(run)) {
                cpuMs = Field(perf->output, "median");
                processMs = Field(perf->output, "process_cpu_median");
                windowFills = Field(perf->output, "fills_open_play");
                if (perf->output.find(std::string("\"size\":\"") + size + "\"") == std::string::npos)
                    drawnAt = " (the display cut the window down)";
            }
        }
        const std::string figure = std::string("our CPU per drawn match frame, ") + size + " (median)" + drawnAt;
        const bool targeted = std::string(size) == "1080x1920";
        Row(figure.c_str(), cpuMs, "ms", targeted ? "<= 0.5" : "-",
            cpuMs && drawnAt.empty() && (!targeted || *cpuMs <= 0.5));
        const std::string process = std::string("whole process CPU per drawn match frame, ") + size + drawnAt;
        Row(process.c_str(), processMs, "ms", "-", processMs && drawnAt.empty());
        const std::string filled = std::string("pixels filled per open-play frame in the window, ") + size + drawnAt;
        Row(filled.c_str(), windowFills, "fills", "<= 1.6", windowFills && drawnAt.empty() && *windowFills <= 1.6);
    }
    PrintOldBuildComparison(binary, oldBinary);
}

// Figures are printed for a console run that measured the match frame.
bool WantsFigures(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).starts_with("--benchmark_format=") && std::string(argv[i]) != "--benchmark_format=console")
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == kTournamentAllocations) return PrintTournamentAllocations();
    const std::optional<fs::path> oldBinary = TakeOldBinary(argc, argv);
    const bool figures = WantsFigures(argc, argv);
    const fs::path bench = fs::absolute(fs::path(argv[0]));
    const fs::path binary = bench.parent_path() / "tryvaro";
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!figures) {
        benchmark::RunSpecifiedBenchmarks();
    } else {
        RecordingReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        if (reporter.nanoseconds.contains("MatchFrame")) PrintFigures(reporter, binary, bench, oldBinary);
    }
    benchmark::Shutdown();
    return 0;
}
