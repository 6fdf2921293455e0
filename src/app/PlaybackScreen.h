#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "app/FrameStats.h"
#include "app/PlaybackControls.h"
#include "app/ReplayPlayer.h"
#include "platform/runtime/Scene.h"
#include "platform/runtime/Vector2.h"
#include "scene/PlaybackBarAssembly.h"

union SDL_Event;
class UIRenderer;
class Window;

// A kept run played back in the game's own window, from its file alone (the player's save is neither
// read nor written), with a bar over it: pause or play, 1x 2x 4x, back. Touch and mouse press the bar's
// buttons (a press elsewhere pauses or goes on, a right click changes the speed); the arrows or a
// pad's cross ring them and Enter or A presses; Space and P pause, 1 2 4 choose the speed, S cycles it,
// Escape, Backspace or B go back, X cycles, Start pauses. The run starts where its first game does.
class PlaybackScreen {
public:
    explicit PlaybackScreen(Window& window);
    ~PlaybackScreen();
    PlaybackScreen(const PlaybackScreen&) = delete;
    PlaybackScreen& operator=(const PlaybackScreen&) = delete;

    // Reads the run and builds it; "" or the reason it cannot be played (one line).
    std::string Open(const std::string& file);
    // One window frame: the window's events, the run's frames for it, the drawing. False when the
    // window was closed.
    bool Frame();
    bool back() const { return controls_.back(); }

    // ZINTARA_FRAME_STATS: each speed's frame times, one line each, once back is asked.
    void MeasureFrames(FrameStats::Clock::time_point launch) { launch_ = launch; }
    std::string FrameReport() const;

    const PlaybackControls& controls() const { return controls_; }
    const PlaybackBar& bar() const { return bar_; }
    ReplayPlayer& player() { return player_; }
    Scene& barScene() { return barScene_; }
    // Frames of the run stepped before the first one shown (its launch, the title card).
    long long skipped() const { return skipped_; }

private:
    // The keys and buttons the bar's own buttons do not take; true when the event is used up.
    bool Filter(const SDL_Event& e);
    // Shows on the bar how the run plays.
    void ShowState();

    Window& window_;
    ReplayPlayer player_{true};
    Scene barScene_{0};
    PlaybackBar bar_;
    std::unique_ptr<UIRenderer> barUi_;
    PlaybackControls controls_;
    long long skipped_ = 0;
    std::optional<FrameStats::Clock::time_point> launch_;
    // Indexed by speed 1, 2, 4 (0, 1, 2).
    std::array<std::optional<FrameStats>, 3> stats_;
};
