// Runs the game binary as a user would and reads back its summary lines, one flat JSON object
// per line, as key -> value texts (strings unescaped, numbers and booleans as written).
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Command.h"

namespace bottest {

using Outcome = testsupport::CommandResult;

inline Outcome RunTryvaro(const std::string& arguments, bool withErrors = false) {
    return testsupport::RunCommand("'" TRYVARO_BINARY "' " + arguments, withErrors);
}

using Summary = std::map<std::string, std::string>;

// Reads one JSON string starting at the opening quote `at`; leaves `at` after the closing one.
inline std::string ReadJsonString(const std::string& text, size_t& at) {
    std::string value;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] != '\\' || at + 1 >= text.size()) {
            value += text[at];
            continue;
        }
        switch (const char escaped = text[++at]) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case 'r': value += '\r'; break;
        case 'u':
            value += static_cast<char>(std::stoi(text.substr(at + 1, 4), nullptr, 16));
            at += 4;
            break;
        default: value += escaped;
        }
    }
    ++at;
    return value;
}

// A flat object: {"key":value,...}; an empty map for anything else.
inline Summary ParseSummary(const std::string& line) {
    Summary summary;
    if (line.empty() || line.front() != '{') return summary;
    size_t at = 1;
    while (at < line.size() && line[at] == '"') {
        const std::string key = ReadJsonString(line, at);
        ++at;  // the colon
        if (line[at] == '"') {
            summary[key] = ReadJsonString(line, at);
        } else {
            const size_t end = line.find_first_of(",}", at);
            summary[key] = line.substr(at, end - at);
            at = end;
        }
        if (at < line.size() && line[at] == ',') ++at;
    }
    return summary;
}

// Every summary line of a run's output, in order.
inline std::vector<Summary> SummaryLines(const std::string& output) {
    std::vector<Summary> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty() && line.front() == '{') lines.push_back(ParseSummary(line));
    return lines;
}

// The summary of a headless bot run that prints one line, on a screen of `size` ("540x960"); an
// empty one, and a test failure, where the run fails or prints another number of lines.
inline Summary OnlySummary(const std::string& size, const std::string& arguments) {
    const Outcome run = RunTryvaro("--headless --autoplay --summary --size " + size + " " + arguments);
    const std::vector<Summary> lines = SummaryLines(run.output);
    if (run.exitCode == 0 && lines.size() == 1) return lines.front();
    ADD_FAILURE() << "exit status " << run.exitCode << ", " << lines.size() << " summary lines:\n" << run.output;
    return {};
}

}  // namespace bottest
