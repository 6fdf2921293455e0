#pragma once

#include <string>
#include <vector>

// Runs a program with its arguments, with no shell between: argv[0] is the program's full path and
// every argument reaches it as it is.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // The program's exit status; -1 when it could not be started or was ended by a signal.
    virtual int Run(const std::vector<std::string>& argv) = 0;
};
