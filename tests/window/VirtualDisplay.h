// Runs the real binary in a real window on a virtual display of its own, for the tests that look
// at what the window shows.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/support/Command.h"

namespace windowtest {

// The binary with `arguments`, its settings kept in `folder`. Virtual displays are slow to start,
// so a test runs as few as it can. Server numbers start from one of our own so that other programs
// starting a virtual display at the same moment do not pick the same. In sanitizer builds the run
// keeps every check but the leak report: SDL's X11 video leaves a D-Bus block behind that is not
// ours (the backend's own code is leak-checked on SDL's dummy drivers in SdlPlatformTest).
inline testsupport::CommandResult RunInAWindow(const std::filesystem::path& folder, const std::string& arguments) {
    const std::string display = "xvfb-run -a -n " + std::to_string(100 + getpid() % 5000) +
                                " -s \"-screen 0 1024x1024x24\" ";
    const std::string sanitizer = "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ";
    const std::string settings = "XDG_DATA_HOME=" + folder.string() + " ";
    return testsupport::RunCommand(sanitizer + settings + "env -u SDL_VIDEODRIVER " + display + TRYVARO_BINARY + " " +
                                       arguments,
                                   true);
}

}  // namespace windowtest
