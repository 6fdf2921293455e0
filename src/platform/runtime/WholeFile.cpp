#include "platform/runtime/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Writes every byte to fd; "" or the reason.
std::string WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::strerror(errno);
        if (n == 0) return "nothing could be written";
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return "";
}

// A device or a pipe: written as it is (a pipe with no reader is refused rather than waited on).
std::string WriteStraight(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::strerror(errno);
    // Written blocking once open: a pipe's reader takes the bytes at its own pace.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::string error = WriteAll(fd, bytes);
    if (close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

}  // namespace

std::string WholeFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) return "it is a folder";
        return WriteStraight(path, bytes);
    }
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // A name of this process alone, made with the usual permissions (the umask applies).
    const std::string stem = "." + path.filename().string() + ".part-" + std::to_string(getpid()) + "-";
    std::filesystem::path part;
    int fd = -1;
    for (int n = 0; fd < 0 && n < 100; ++n) {
        part = folder / (stem + std::to_string(n));
        fd = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) return std::strerror(errno);
    std::string error = WriteAll(fd, bytes);
    if (error.empty() && fsync(fd) != 0) error = std::strerror(errno);
    if (close(fd) != 0 && error.empty()) error = std::strerror(errno);
    if (error.empty() && rename(part.c_str(), path.c_str()) != 0) error = std::strerror(errno);
    if (!error.empty()) unlink(part.c_str());
    return error;
}
