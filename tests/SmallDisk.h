#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

// A disk of a few kilobytes of its own for one test: a tmpfs mounted on a fresh folder, unmounted and
// removed afterwards. Mounting needs the right to (root, or a namespace that allows it): where it is
// not given, mounted() is false and whyNot() says why, for the test to skip with.
class SmallDisk {
public:
    explicit SmallDisk(size_t bytes) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zintara-disk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            whyNot_ = std::strerror(errno);
            return;
        }
        path_ = pattern;
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0777";
        if (mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
            mounted_ = true;
        } else {
            whyNot_ = std::string("mounting a tmpfs is not allowed here (") + std::strerror(errno) + ")";
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        if (mounted_) umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty()) rmdir(path_.c_str());
    }

    bool mounted() const { return mounted_; }
    const std::string& whyNot() const { return whyNot_; }
    const std::filesystem::path& path() const { return path_; }

    // Fills whatever room is left with one file, and gives its name (remove it to free the room).
    std::filesystem::path Fill() const {
        const std::filesystem::path filler = path_ / "filler";
        const int fd = open(filler.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::string block(4096, 'x');
        while (write(fd, block.data(), block.size()) > 0) {
        }
        // The last partial block, byte by byte.
        while (write(fd, "x", 1) > 0) {
        }
        close(fd);
        return filler;
    }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
    std::string whyNot_;
};
