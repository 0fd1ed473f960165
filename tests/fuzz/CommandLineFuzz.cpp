// The command-line parser fed any list of arguments (the input split at its zero bytes): it never
// crashes or throws, and what it accepts is a run the game can start.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/Options.h"
#include "tests/fuzz/FuzzCheck.h"

namespace {

bool IsSeconds(double value) { return std::isfinite(value) && value >= 0; }

void CheckAccepted(const tryvaro::Options& o) {
    FUZZ_CHECK(o.untilEvent.empty() || o.untilEvent == "halftime" || o.untilEvent == "fulltime");
    FUZZ_CHECK(o.untilSeconds == -1 || IsSeconds(o.untilSeconds));
    FUZZ_CHECK(o.untilEvent.empty() || o.untilSeconds == -1);
    FUZZ_CHECK(o.screenshotAt == -1 || (IsSeconds(o.screenshotAt) && !o.screenshot.empty()));
    FUZZ_CHECK(o.width >= 1 && o.width <= tryvaro::kMaxScreenSide && o.height >= 1 && o.height <= tryvaro::kMaxScreenSide);
    FUZZ_CHECK(o.frames >= -1);
    FUZZ_CHECK(o.matches == -1 || o.matches >= 1);
    FUZZ_CHECK(o.team >= -1 && o.opponent >= -1);
    const bool botChoices = !o.competition.empty() || o.team >= 0 || o.opponent >= 0 || o.matches > 0;
    FUZZ_CHECK(!botChoices || o.autoplay);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back() += static_cast<char>(data[i]);
    }
    tryvaro::Options options;
    const auto error = tryvaro::ParseOptions(args, options);
    if (error)
        FUZZ_CHECK(!error->empty());
    else
        CheckAccepted(options);
    return 0;
}
