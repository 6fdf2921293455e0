#pragma once

#include <string>

class Window;
struct Options;

// What a window shows when another copy of the game holds the save folder: the reason, and the way
// out (the button, Enter, Escape, the pad's A or B, or closing the window). Nothing is played or
// saved behind it.
class SaveInUseScreen {
public:
    // Runs the screen until the player leaves it; a --screenshot run saves its frame at the time asked
    // for instead. 2 when the player left it, as for any run that could not play; 1 when a screenshot
    // could not be saved.
    static int Run(Window& window, const Options& options, const std::string& holder);
};
