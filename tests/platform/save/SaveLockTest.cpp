/*
 * Checks that a save folder's lock has one holder at a time, that a refused attempt can name the
 * holder, and that the lock ends with the holder, even one that was killed. The lock is contested
 * both within one process and across a fork, so a kind of lock that only tells processes apart
 * would not pass.
 */
#include "platform/save/SaveLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>

#include "TempDir.h"

namespace {

TEST(SaveLock, ASecondLockOnTheFolderIsRefusedAndNamesTheHolder) {
    TempDir temp;
    {
        const SaveLock first(temp.path());
        EXPECT_FALSE(first.inUse());
        EXPECT_EQ(first.problem(), "");
        const SaveLock second(temp.path());
        EXPECT_TRUE(second.inUse());
        // With 0 as its second argument rfind tries the first position alone, so this is a "starts
        // with" test.
        EXPECT_EQ(second.holder().rfind("process " + std::to_string(getpid()) + " (", 0), 0u)
            << second.holder();
        // Refused, the second takes nothing from the first.
        EXPECT_TRUE(SaveLock(temp.path()).inUse());
    }
    EXPECT_FALSE(SaveLock(temp.path()).inUse()) << "the lock goes with its holder";
}

// A copy of the game that was killed never keeps the next one out, whatever its lock file still says.
TEST(SaveLock, ALockHeldByAProcessThatWasKilledDoesNotBlock) {
    TempDir temp;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const SaveLock lock(temp.path());
        const char held = lock.inUse() ? 'n' : 'y';
        if (write(ready[1], &held, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried for the lock, so no sleep is needed.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    {
        const SaveLock meanwhile(temp.path());
        EXPECT_TRUE(meanwhile.inUse());
        std::string name;
        std::ifstream comm("/proc/self/comm");
        std::getline(comm, name);
        EXPECT_EQ(meanwhile.holder(), "process " + std::to_string(child) + " (" + name + ")");
    }
    // SIGKILL runs no destructors in the child, so the lock has to go without its help.
    kill(child, SIGKILL);
    // Waits until the child is really gone, as it could still hold the lock just after the signal.
    waitpid(child, nullptr, 0);
    const SaveLock after(temp.path());
    EXPECT_FALSE(after.inUse()) << after.holder();
    close(ready[0]);
    close(ready[1]);
}

TEST(SaveLock, AFolderThatCannotHoldTheLockFileIsSaidSoAndNotCalledInUse) {
    TempDir temp;
    const SaveLock lock(temp.path() / "missing");
    EXPECT_FALSE(lock.inUse());
    EXPECT_NE(lock.problem().find("cannot be locked"), std::string::npos) << lock.problem();
}

}  // namespace
