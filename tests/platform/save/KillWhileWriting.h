#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>

// Runs `write` (which never returns) in a child process and kills it at a random moment 20 to 120 ms
// in, as a crash or a pulled plug would; true when the child died of that kill.
inline bool KillWhileWriting(const std::function<void()>& write, std::mt19937& random) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        write();
        _exit(0);
    }
    usleep(std::uniform_int_distribution<useconds_t>(20000, 120000)(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}
