// Checked writes to files: every byte reaches the file or the caller learns why not, the close
// included, where a full disk may show only then.
#pragma once

#include <string>
#include <string_view>

namespace eng {

// Writes all of `bytes` to `fd`, going on after interruptions; false, with errno telling why, when
// it cannot.
bool WriteAll(int fd, std::string_view bytes);

// Creates or empties the file at `path` and writes `bytes` to it. Empty when all of it reached the
// file; else the reason, as strerror tells it.
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace eng
