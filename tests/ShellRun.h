#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

// What a shell command printed on its standard output, and how it ended (-1 when it did not exit by
// itself). Redirections in the command decide whether standard error is in it.
struct ShellRun {
    int exitCode = -1;
    std::string out;
};

inline ShellRun RunShell(const std::string& command) {
    ShellRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::array<char, 4096> buf{};
    while (fgets(buf.data(), buf.size(), pipe) != nullptr) run.out += buf.data();
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

#ifdef ZINTARA_BINARY
// The game binary of this build with the arguments; standard error joins the output.
inline ShellRun RunGameBinary(const std::string& args) {
    return RunShell(std::string(ZINTARA_BINARY) + " " + args + " 2>&1");
}
#endif
