#pragma once

#include <string>

// A save folder of its own for a run that must not touch the player's (the built-in player's demo),
// removed with everything in it when the run ends.
class ThrowawaySave {
public:
    ThrowawaySave();
    ~ThrowawaySave();
    ThrowawaySave(const ThrowawaySave&) = delete;
    ThrowawaySave& operator=(const ThrowawaySave&) = delete;

    // "" when no folder could be made.
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
