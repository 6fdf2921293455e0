#pragma once

#include <filesystem>
#include <string>

// Keeps every other copy of the game out of a save folder while it lives: a lock on the file
// "save.lock" in the folder. The system drops the lock when the process ends, however it ends, so a
// copy that crashed never keeps the next one out. The holder writes its process id into the file,
// so that a copy kept out can say who has the save.
class SaveLock {
public:
    static constexpr const char* FILE_NAME = "save.lock";

    // Takes the lock of the folder dir, which must exist; never waits.
    explicit SaveLock(const std::filesystem::path& dir);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    // Another copy of the game holds the folder: this one must not play on its save.
    bool inUse() const { return inUse_; }
    // Who holds the folder when it is in use: "process 1234 (zintara)", or "another copy of the game"
    // when that cannot be told.
    const std::string& holder() const { return holder_; }
    // Why the folder could not be locked when it is not in use, in words that fit one line ("" when it
    // was locked): then the save can still be used.
    const std::string& problem() const { return problem_; }

private:
    int fd_ = -1;
    bool inUse_ = false;
    std::string holder_;
    std::string problem_;
};
