// Runs a shell command for the end-to-end tests and collects what it printed.
#pragma once

#include <string>

namespace testsupport {

struct CommandResult {
    int exitCode = -1;
    std::string output;
};

// Standard error joins the output when asked for; otherwise it is dropped.
CommandResult RunCommand(const std::string& command, bool withErrors = false);

}  // namespace testsupport
