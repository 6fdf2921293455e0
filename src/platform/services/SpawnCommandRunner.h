#pragma once

#include "platform/services/CommandRunner.h"

// Starts the program as a child process (posix_spawn, no shell, no search of PATH), its standard
// input and output on /dev/null, and waits for it to end.
class SpawnCommandRunner : public CommandRunner {
public:
    int Run(const std::vector<std::string>& argv) override;
};
