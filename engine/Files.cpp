/*
 * Pushes bytes through a retry loop until none are left, and wraps it in an open, write and close
 * that turns the first failure's errno into text.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR) continue;
        if (put == 0) errno = EIO;  // no progress and no reason given
        if (put <= 0) return false;
        // A write may take 3 of 10 bytes; the next pass offers the other 7.
        bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    if (!WriteAll(fd, bytes)) {
        // Closing may overwrite errno, so the write's own error is kept first.
        const int error = errno;
        ::close(fd);
        return std::strerror(error);
    }
    if (::close(fd) != 0) return std::strerror(errno);
    return {};
}

}  // namespace eng
