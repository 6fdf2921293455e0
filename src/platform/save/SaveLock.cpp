#include "platform/save/SaveLock.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// An open file description lock: it belongs to this opening of the file, so a second lock taken in
// the same process is refused as one from another process would be (a lock of the older kind would
// be granted, and dropped when either opening closed).
bool Lock(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &whole) == 0;
}

// Only a help for the message of a copy kept out: the lock holds without it.
bool WriteProcessId(int fd) {
    const std::string pid = std::to_string(getpid()) + "\n";
    return ftruncate(fd, 0) == 0 && pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

// "process 1234 (zintara)" from the holder's file, or words for an unknown holder.
std::string Holder(int fd) {
    std::array<char, 32> text{};
    const ssize_t n = pread(fd, text.data(), text.size() - 1, 0);
    const long pid = n > 0 ? std::strtol(text.data(), nullptr, 10) : 0;
    if (pid <= 0) return "another copy of the game";
    std::string name;
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::getline(comm, name);
    return "process " + std::to_string(pid) + (name.empty() ? "" : " (" + name + ")");
}

}  // namespace

SaveLock::SaveLock(const std::filesystem::path& dir) {
    const std::filesystem::path path = dir / FILE_NAME;
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        problem_ = std::string("cannot be locked (") + FILE_NAME + ": " + std::strerror(errno) + ")";
        return;
    }
    if (Lock(fd_)) {
        WriteProcessId(fd_);
        return;
    }
    const int error = errno;
    if (error == EAGAIN || error == EACCES) {
        inUse_ = true;
        holder_ = Holder(fd_);
    } else {
        problem_ = std::string("cannot be locked: ") + std::strerror(error);
    }
    close(fd_);
    fd_ = -1;
}

SaveLock::~SaveLock() {
    if (fd_ >= 0) close(fd_);
}
