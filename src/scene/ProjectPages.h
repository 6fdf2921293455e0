#pragma once

#include <string>

// The addresses the game shows players, all of them the project's own: its homepage (services.json
// "homepage"), or, where none is set, the README that comes with the game (beside the data folder in
// a source tree, in the documentation folder once installed).
struct ProjectPages {
    // The page to visit, rate the game on and follow.
    std::string homepage;
    // The address a shared score gives friends: the homepage when it is on the web, else none.
    std::string download;
    // Where "write to us" goes: services.json "supportEmail", else (empty) the homepage.
    std::string supportEmail;

    static ProjectPages Load();
};
