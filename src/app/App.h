#pragma once

#include <functional>

class PlaybackScreen;
class Scene;

// What a check of the whole game sees between the window's frames: the game's scene after each frame
// it shows, and a kept run's playback after each of its frames (nothing is called when unset).
struct AppWatch {
    std::function<void(Scene&)> gameFrame;
    std::function<void(PlaybackScreen&)> playbackFrame;
};

// Parses the command line, builds the scene and runs it headless or in a window.
int RunApp(int argc, char** argv, const AppWatch& watch = {});
