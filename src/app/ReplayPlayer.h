#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/RecordReplay.h"
#include "platform/services/FollowingClock.h"

struct Picture;
class OverLog;
class Scene;
class ServiceHost;
class UIRenderer;
class Window;

// A recorded run played again frame by frame, from the file alone (no save is read or written), and
// drawn offscreen when asked: what the player's window showed at that frame, HUD and effects too.
// Needs no display. The clip maker and the screenshot of a replay step it.
class ReplayPlayer {
public:
    // draw false plays without drawing (faster: no sheets are painted).
    explicit ReplayPlayer(bool draw);
    ~ReplayPlayer();
    ReplayPlayer(const ReplayPlayer&) = delete;
    ReplayPlayer& operator=(const ReplayPlayer&) = delete;

    // Before Open: the run is drawn in this window, already open, instead of offscreen (the window is
    // the caller's and stays open after the player goes).
    void ShowIn(Window& window) { shownIn_ = &window; }
    // Drawn over the run's own screens each frame.
    std::function<void()> drawOver;
    // Reads the run file and builds its scene; "" or the reason it cannot be played (one line).
    std::string Open(const std::string& file);
    // One frame of the run; false once the run's recorded frames are all played.
    bool Step();
    // Steps to the frame a screenshot at game time `at` shows: the first one at or after it (and at
    // least one frame). Frames passed on the way from game time drawFrom on are drawn, as a window
    // would have. False when the run ends before.
    bool StepTo(double at, double drawFrom);
    // Draws the frame last stepped; false when nothing could be drawn.
    bool Render(Picture& out);
    // Draws it without keeping the picture, as a window shows every frame (what is drawn is kept
    // between frames, so a frame looks as the window showed it only after those before were drawn).
    void Draw();

    Scene& scene() { return *scene_; }
    Window* window() const { return window_; }
    OverLog* overLog() const { return overLog_; }
    const InputRecording& recording() const { return recordReplay_.recording(); }
    // Frames stepped so far, and how many the run has.
    long long frame() const;
    long long frames() const { return recordReplay_.recording().frames; }

private:
    bool draw_;
    Window* shownIn_ = nullptr;
    Options options_;
    RecordReplay recordReplay_;
    std::unique_ptr<ServiceHost> host_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<FollowingClock::Lead> lead_;
    std::unique_ptr<Window> ownWindow_;
    Window* window_ = nullptr;
    std::unique_ptr<UIRenderer> ui_;
    OverLog* overLog_ = nullptr;
};
