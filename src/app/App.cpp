#include "app/App.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "app/ChildClipService.h"
#include "app/ClipMaker.h"
#include "app/CommandLine.h"
#include "app/DataLocation.h"
#include "app/FirstOpenings.h"
#include "app/FrameKeeper.h"
#include "app/FrameStats.h"
#include "app/HeadlessRunner.h"
#include "app/HeapKeeper.h"
#include "app/MatchInvariants.h"
#include "app/PlaybackScreen.h"
#include "app/RecordReplay.h"
#include "app/ReplayPlayer.h"
#include "app/RunKeeper.h"
#include "app/RunResult.h"
#include "app/SaveInUseScreen.h"
#include "app/ServiceHost.h"
#include "app/ThrowawaySave.h"
#include "core/GST.h"
#include "core/Keys.h"
#include "core/OverLog.h"
#include "core/Prefs.h"
#include "core/StoredValueCheck.h"
#include "platform/art/ArtLibrary.h"
#include "platform/art/Picture.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/DrawnState.h"
#include "platform/render/FrameGrabber.h"
#include "platform/render/ScreenPainter.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Window.h"
#include "platform/render/WorldRenderer.h"
#include "platform/runtime/AppControl.h"
#include "platform/runtime/DataFile.h"
#include "platform/runtime/DataSchema.h"
#include "platform/runtime/Scene.h"
#include "platform/save/SaveDirectory.h"
#include "platform/save/StoreDump.h"
#include "platform/services/DesktopNotifier.h"
#include "platform/services/DesktopTimers.h"
#include "platform/services/FollowingClock.h"
#include "platform/services/GamesService.h"
#include "platform/services/PinnedClock.h"
#include "platform/services/SpawnCommandRunner.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIRenderer.h"
#include "scene/SceneAssembly.h"
#include "services/SocialControl.h"

namespace {

// A fault in a data file stops the game before it plays with values nobody chose: its first fault,
// in one line, and exit 2.
bool StopForDataFault() {
    const std::vector<std::string>& faults = DataFile::Faults();
    if (faults.empty()) return false;
    std::string more;
    if (faults.size() > 1) more = " (and " + std::to_string(faults.size() - 1) + " more)";
    std::fprintf(stderr, "zintara: %s%s\n", faults.front().c_str(), more.c_str());
    return true;
}

// A copy of the game kept out of its save folder says so in one line, naming the copy that holds it.
void ReportSaveInUse(const ServiceHost& host) {
    std::fprintf(
        stderr,
        "zintara: the save folder %s is in use by %s; one copy of the game plays on a save at a time: close "
        "that one first\n",
        host.saveFolder().c_str(), host.saveInUse().c_str());
}

// Stored scores changed by hand or by another program are read soundly, and each is named in a line.
void ReportStoredValues(const Services& services) {
    for (const std::string& line : StoredValueCheck::Run(Prefs(services.prefs), Keys::Scores))
        std::fprintf(stderr, "zintara: %s\n", line.c_str());
}

// Game time a game's run waits for its score to reach the leaderboard.
constexpr double RUN_POST_WAIT = 10;

bool ParseWhole(const std::string& text, long long& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// Missing, or a folder with nothing in it.
bool IsNewFolder(const std::string& dir) {
    std::error_code error;
    if (!std::filesystem::exists(dir, error)) return !error;
    return std::filesystem::is_directory(dir, error) && std::filesystem::is_empty(dir, error) && !error;
}

// With no stop condition a headless run still ends, after this much game time.
constexpr double DEFAULT_HEADLESS_SECONDS = 60.0;

uint64_t SeedFrom(const Options& o) {
    if (o.seed) return *o.seed;
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

SceneOptions SceneOptionsFrom(const Options& o, bool headless) {
    SceneOptions scene;
    scene.headless = headless;
    scene.autoplay = o.autoplay;
    scene.autoplaySkill = o.autoplaySkill;
    scene.clockStart = o.clock;
    scene.tutorial = o.tutorial;
    scene.noAdverts = o.noAdverts;
    scene.introSeen = o.introSeen;
    return scene;
}

// --verify's verdict on stderr, one line; 0 when the file proves what it claims, else 1.
int Verdict(const std::string& file, const InputRecording& recording, const RunResult& replayed,
            const HeadlessRunner::Result& run) {
    const char* why = nullptr;
    if (run.failed()) {
        why = "its replay did not end as a run does";
    } else if (recording.result.empty()) {
        why = "it claims no result (written by an older build)";
    } else if (!recording.sealed) {
        why = "it was altered: its digest does not match its content";
    } else if (recording.result != replayed.ToJson()) {
        why = "it claims another result than its replay gives";
    }
    if (why == nullptr) {
        std::fprintf(stderr, "zintara: %s verifies: its replay gives the result it claims\n", file.c_str());
        return 0;
    }
    std::fprintf(stderr, "zintara: %s does not verify: %s\n", file.c_str(), why);
    return 1;
}

int RunHeadless(const Options& given) {
    Options o = given;
    const bool verifying = !o.verify.empty();
    if (verifying) o.replay = o.verify;
    RecordReplay recordReplay;
    if (const std::string error = recordReplay.Prepare(o); !error.empty()) {
        std::fprintf(stderr, "zintara: %s\n", error.c_str());
        return 2;
    }
    // A replay is played in memory alone: the player's save is neither read nor written.
    if (recordReplay.replaying() && !o.dataDir.empty() && !IsNewFolder(o.dataDir)) {
        std::fprintf(
            stderr,
            "zintara: --data-dir with --replay keeps what the replay writes and needs a new or empty "
            "folder; %s is not\n",
            o.dataDir.c_str());
        return 2;
    }
    ServiceHost host(o.dataDir, false,
                     recordReplay.replaying() ? ServiceHost::Keep::Replay : ServiceHost::Keep::Save);
    if (!host.saveInUse().empty()) {
        ReportSaveInUse(host);
        return 2;
    }
    Scene scene(SeedFrom(o));
    scene.services() = host.services();
    // The analytics file and the leaderboard keep the scene's clock (pinned, in most headless runs).
    const FollowingClock::Lead clockLead(host.clock(), scene);
    recordReplay.UseServices(scene.services(), host.games(), o);
    ReportStoredValues(scene.services());
    AssembleScene(scene, SceneOptionsFrom(o, true));
    if (StopForDataFault()) return 2;

    HeadlessRunner runner;
    runner.seconds = o.seconds;
    if (!o.seconds && !o.overs && !recordReplay.replaying()) {
        std::fprintf(stderr, "zintara: no --seconds or --overs given; stopping after %.0f game seconds\n",
                     DEFAULT_HEADLESS_SECONDS);
        runner.seconds = DEFAULT_HEADLESS_SECONDS;
    }
    OverLog* overLog = scene.FindComponent<OverLog>();
    int oversEnded = 0;
    RunTally tally;
    // Totals of the counts the field adds to each over (sixes, overthrows, ...), in first-seen order.
    std::vector<std::pair<std::string, long long>> totals;
    runner.afterFrame = [&] {
        if (overLog == nullptr) return;
        for (const OverRecord& record : overLog->Drain()) {
            ++oversEnded;
            tally.Add(record);
            if (!verifying) std::printf("%s\n", record.ToJson().c_str());
            for (const auto& [name, n] : record.counts) {
                auto it = std::find_if(totals.begin(), totals.end(),
                                       [&](const auto& t) { return t.first == name; });
                if (it == totals.end()) {
                    totals.emplace_back(name, n);
                } else {
                    it->second += n;
                }
            }
        }
    };
    if (o.overs) runner.shouldStop = [&] { return oversEnded >= *o.overs; };
    // The built-in player always gets on with the game, so its overs keep ending: a run of it that
    // stops ending them is stuck somewhere, whichever stop was asked for.
    if (o.overs || o.autoplay) runner.progress = [&] { return static_cast<long long>(oversEnded); };
    MatchInvariants invariants(scene);
    runner.check = [&invariants] { return invariants.Check(); };
    recordReplay.Attach(runner, scene, o);
    const HeadlessRunner::Result r = runner.Run(scene);
    if (StopForDataFault()) return 2;
    if (r.failed()) std::fprintf(stderr, "zintara: %s\n", r.failure.c_str());

    const RunResult result = tally.Result(overLog != nullptr ? overLog->Summary() : OverSummary{});
    if (verifying) {
        std::printf("%s\n", result.ToJson().c_str());
        return Verdict(o.verify, recordReplay.recording(), result, r);
    }
    nlohmann::ordered_json summary;
    summary["frames"] = r.frames;
    summary["game_seconds"] = r.gameSeconds;
    summary["wall_seconds"] = r.wallSeconds;
    if (overLog != nullptr) {
        const OverSummary over = overLog->Summary();
        summary["overs"] = over.overs;
        summary["won"] = over.won;
        summary["lost"] = over.lost;
        summary["games"] = over.games;
        summary["total_score"] = over.totalScore;
        summary["high_score"] = over.highScore;
        for (const auto& [name, n] : totals) summary[name] = n;
    }
    std::printf("%s\n", summary.dump().c_str());
    if (const std::string error = recordReplay.Finish(scene, o, result.ToJson()); !error.empty()) {
        std::fprintf(stderr, "zintara: %s\n", error.c_str());
        return 2;
    }
    return r.failed() ? 1 : 0;
}

// The longest a frame is kept on screen unchanged before it is drawn again anyway (seconds).
constexpr double KEPT_FRAME_SECONDS = 1.0;
// Changes covering more of the canvas than this share are drawn with the whole frame.
constexpr float MOST_AREA_SHARE = 0.5f;

// Time a frame may spend painting pictures ahead of need, after it is shown.
constexpr double PAINT_AHEAD_SECONDS = 0.001;

// --clip: the clip and one line saying what it holds.
int RunClip(const Options& o) {
    ClipRequest request;
    request.run = o.clip;
    request.out = o.clipOut;
    request.from = o.clipFrom;
    request.to = o.clipTo;
    request.small = o.clipSmall;
    // For a game that waits for the clip: a line per frame made.
    if (o.clipProgress)
        request.progress = [](int done, int total) {
            std::printf("progress %d %d\n", done, total);
            std::fflush(stdout);
        };
    const ClipOutcome clip = MakeClip(request);
    if (!clip.ok()) {
        std::fprintf(stderr, "zintara: %s\n", clip.error.c_str());
        return clip.error.rfind("the record file", 0) == 0 || clip.error.rfind("cannot read", 0) == 0 ? 2 : 1;
    }
    nlohmann::ordered_json line;
    line["clip"] = o.clipOut;
    line["frames"] = clip.frames;
    line["width"] = clip.width;
    line["height"] = clip.height;
    line["from"] = clip.from;
    line["to"] = clip.to;
    line["bytes"] = clip.bytes;
    line["wall_seconds"] = clip.seconds;
    std::printf("%s\n", line.dump().c_str());
    return 0;
}

// --replay with --screenshot: the replay's frame at --at, drawn offscreen.
int RunReplayScreenshot(const Options& o) {
    ReplayPlayer player(true);
    if (const std::string error = player.Open(o.replay); !error.empty()) {
        std::fprintf(stderr, "zintara: %s\n", error.c_str());
        return 2;
    }
    const double at = o.screenshotAt.value_or(0);
    // Every frame is drawn, as in the window, for the frame to look as it looked there.
    if (!player.StepTo(at, 0)) {
        std::fprintf(stderr, "zintara: the run %s ends at %.2f s of game time, before --at %.2f\n",
                     o.replay.c_str(), player.scene().time().time, at);
        return 1;
    }
    Picture frame;
    return player.Render(frame) && Window::SavePng(frame, o.screenshot) ? 0 : 1;
}

// A kept run played back in the game's window, from its file alone (the player's save is neither
// read nor written), until back is asked. False when the window was closed instead.
bool RunPlayback(const std::string& file, Window& window, const AppWatch& watch) {
    // Drawn into memory (a screenshot's run) nobody could press back: it is not played.
    if (window.offscreen()) {
        std::fprintf(stderr, "zintara: cannot play %s: the game has no window on the screen\n", file.c_str());
        return true;
    }
    PlaybackScreen playback(window);
    if (const char* env = std::getenv("ZINTARA_FRAME_STATS"); env != nullptr && *env != '\0')
        playback.MeasureFrames(FrameStats::Clock::now());
    if (const std::string error = playback.Open(file); !error.empty()) {
        std::fprintf(stderr, "zintara: cannot play %s: %s\n", file.c_str(), error.c_str());
        return true;
    }
    SDL_Window* sdlWindow = window.sdlWindow();
    if (sdlWindow != nullptr) SDL_SetWindowTitle(sdlWindow, "Zintara: replay");
    bool open = true;
    while (open && !playback.back()) {
        open = playback.Frame();
        if (watch.playbackFrame) watch.playbackFrame(playback);
    }
    if (sdlWindow != nullptr) SDL_SetWindowTitle(sdlWindow, Window::Options{}.title.c_str());
    if (const std::string report = playback.FrameReport(); !report.empty())
        std::fprintf(stderr, "%s", report.c_str());
    return open;
}

// On the desktop, "send the game to the background" minimises its window, and the game may quit.
class WindowAppControl : public AppControl {
public:
    explicit WindowAppControl(SDL_Window* window) : window_(window) {}
    void PlayRun(const std::string& file) override {
        playRequest_ = file;
        // The game is built again from its save afterwards: it keeps the over its level screen shows.
        if (GST::instance != nullptr) GST::instance->KeepLevelForReturn();
    }
    const std::string& playRequest() const { return playRequest_; }
    void SendToBackground() override {
        if (window_ != nullptr) SDL_MinimizeWindow(window_);
    }
    bool CanQuit() const override { return true; }
    void Quit() override {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }

private:
    SDL_Window* window_;
    std::string playRequest_;
};

// The window loop: real time, vsync-paced; a --screenshot run steps fixed 60 Hz frames so that
// "--at S" always shows the same frame.
// playRun gets the kept run the player asked to watch (the game is left for it, its save committed
// when this returns); openBoard starts on the leaderboard, as after watching one.
int RunWindowed(const Options& given, FrameStats::Clock::time_point launch, std::string& playRun,
                bool openBoard, Window& window, const AppWatch& watch) {
    Options o = given;
    // Back from a kept run: this launch's intro and title card were seen (its runs keep that too).
    o.introSeen = openBoard;
    const bool shooting = !o.screenshot.empty();
    HeapKeeper::Limit();
    HeapKeeper heap;
    // The run is recorded in memory as it is played, for its clips: from its save values, seed and
    // clock (pinned at the start, running frame by frame as a replay's does).
    RecordReplay recording;
    recording.RecordInMemory();
    if (const std::string error = recording.Prepare(o); !error.empty()) {
        std::fprintf(stderr, "zintara: %s\n", error.c_str());
        return 2;
    }
    // ZINTARA_FRAME_STATS=1 prints how long frames took when the window closes (for measuring).
    std::optional<FrameStats> stats;
    if (const char* env = std::getenv("ZINTARA_FRAME_STATS"); env != nullptr && *env != '\0' && !shooting)
        stats.emplace(launch);
    // With it, ZINTARA_FRAME_STATS_EVERY=S prints the frames of every S seconds as they pass.
    double statsEvery = 0;
    if (const char* env = std::getenv("ZINTARA_FRAME_STATS_EVERY"); env != nullptr && stats)
        statsEvery = std::max(0.0, std::atof(env));
    double nextStats = statsEvery;
    ServiceHost host(o.dataDir, !o.mute && !shooting);
    // The window outlives this game (a kept run plays in it, then the game comes back in it): what it
    // holds of this one's pictures and hooks goes before the pictures do.
    struct LetGo {
        Window& window;
        ~LetGo() { window.UsePictures(nullptr); }
    } const letGo{window};
    // A window opens links and can copy what it draws; a headless run does neither.
    host.UseDesktop();
    // The player's own game leaves its reminders with the desktop, to come while it is closed; a run
    // that ends by itself (a screenshot, --seconds) is a check and leaves none.
    const bool playersGame = !shooting && !o.seconds;
    if (playersGame)
        host.notifier().HandToDesktop(
            std::make_unique<DesktopTimers>(std::make_unique<SpawnCommandRunner>()));
    Scene scene(SeedFrom(o));
    scene.services() = host.services();
    const FollowingClock::Lead clockLead(host.clock(), scene);

    Window::Options shape;
    shape.width = o.windowWidth.value_or(shape.width);
    shape.height = o.windowHeight.value_or(shape.height);
    shape.fullscreen = o.fullscreen;
    // A screenshot is of a window of the size asked, even one larger than the desktop.
    shape.fitDesktop = !shooting;
    if (window.isOpen()) {
        window.UsePictures(&host.pictures());
    } else if (!window.Open(shape, &host.pictures())) {
        if (!shooting) {
            std::fprintf(stderr, "zintara: no display could be opened; try --headless\n");
            return 1;
        }
        // A screenshot needs no screen: the same frames, as the window would show them, into memory.
        if (!window.OpenOffscreenWindow(shape, &host.pictures())) return 1;
    }
    if (!host.saveInUse().empty()) {
        ReportSaveInUse(host);
        return SaveInUseScreen::Run(window, o, host.saveInUse());
    }
    window.Attach(scene);
    // Through the texture cache, so that a sheet the game unloads also frees its textures.
    scene.services().pictures = window.textures();
    WindowAppControl app(SDL_RenderGetWindow(window.sdl()));
    scene.services().app = &app;
    ReportStoredValues(scene.services());

    recording.UseServices(scene.services(), host.games(), o);
    AssembleScene(scene, SceneOptionsFrom(o, false));
    if (StopForDataFault()) return 2;
    recording.Begin(scene);
    // Each game that enters the local leaderboard keeps its run, with what it came to.
    std::optional<RunKeeper> keeper;
    if (!host.keptSaveFolder().empty()) {
        keeper.emplace(host.keptSaveFolder() / "runs", RunKeeper::Settings::Load());
        scene.services().runs = &*keeper;
    }
    OverLog* overLog = scene.FindComponent<OverLog>();
    RunTally tally;
    int endedGame = 0;
    double endedAt = 0;
    // A clip's run carries what it came to, so that the friend it is shared with can check it.
    ChildClipService clips(
        [&] {
            InputRecording run = recording.SoFar(scene);
            if (overLog != nullptr) run.result = tally.Result(overLog->Summary()).ToJson();
            return run;
        },
        &host.clock());
    if (!shooting) scene.services().clips = &clips;
    if (overLog != nullptr) {
        overLog->onOverEnded = [&](const OverRecord& over) {
            tally.Add(over);
            if (over.won) return;
            endedGame = over.game;
            endedAt = scene.time().unscaledTime;
        };
    }
    const auto keepEndedGame = [&] {
        if (endedGame == 0 || SocialControl::instance == nullptr) return;
        const std::string& board = SocialControl::instance->scoreId;
        const std::string id = host.games().PlayerIdOf(board, endedGame);
        long long row = 0;
        if (id.rfind("run-", 0) != 0 || !ParseWhole(id.substr(4), row)) {
            // Its score is posted a moment after the game ends, if it scored at all.
            if (scene.time().unscaledTime - endedAt > RUN_POST_WAIT) endedGame = 0;
            return;
        }
        endedGame = 0;
        std::vector<long long> best;
        for (const LeaderboardEntry& e : host.games().Best(board, SocialControl::PAGE_SIZE)) {
            long long n = 0;
            if (e.playerId.rfind("run-", 0) == 0 && ParseWhole(e.playerId.substr(4), n)) best.push_back(n);
        }
        if (row <= 0 || std::find(best.begin(), best.end(), row) == best.end()) return;
        InputRecording run = recording.SoFar(scene);
        run.result = tally.Result(overLog->Summary()).ToJson();
        keeper->Keep(std::move(run), row, std::move(best));
    };
    window.input().onPause = [&recording, &scene](bool paused) { recording.Pause(scene, paused); };

    UIRenderer ui(window.sdl(), window.textures());
    ui.WantPicturesOf(scene);
    UICanvas* canvas = scene.FindComponent<UICanvas>();
    UIEventSystem* events = scene.FindComponent<UIEventSystem>();
    window.SetOverlay([&](ScreenPainter&) {
        if (canvas != nullptr) ui.Draw(*canvas);
    });
    if (events != nullptr)
        window.input().isBlocked = [events](Vector2 p) { return events->IsOverInteractable(p); };
    PinnedClock* pinnedClock = scene.FindComponent<PinnedClock>();
    // Measuring: each screen's first showing is timed too.
    std::optional<FirstOpenings> openings;
    if (stats) openings.emplace(scene);
    if (openBoard && SocialControl::instance != nullptr) SocialControl::instance->ShowLeaderBoard(true);

    constexpr float FRAME = 1.0f / FRAME_RATE;
    constexpr double FRAME_JITTER = 0.002;
    constexpr int MOST_STEPS_A_FRAME = 4;
    double behind = 0;
    uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    FrameKeeper frames(KEPT_FRAME_SECONDS, MOST_AREA_SHARE);
    while (window.PumpEvents(scene)) {
        const uint64_t now = SDL_GetPerformanceCounter();
        const float real = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        // Nobody can see the window: the match waits, as a phone's does in the background, a pinned
        // clock runs on, and the notifications the game left behind come when they are due.
        if (!shooting && !window.input().visible()) {
            if (pinnedClock != nullptr) pinnedClock->PassTimeAway(real);
            recording.Away(scene, real);
            host.notifier().SetInBackground(true);
            host.notifier().Update();
            SDL_Delay(static_cast<Uint32>(1000 / FRAME_RATE));
            continue;
        }
        if (stats) stats->BeginFrame();
        if (stats) stats->BeginUpdate();
        {
            // Whole frames of 1/60 s, as many as real time asks (vsync's jitter taken as one), so that
            // the recording of the run replays it frame for frame; a screenshot's run steps one a loop.
            behind = shooting ? FRAME : behind + real;
            int steps = 0;
            while (behind >= FRAME - FRAME_JITTER && steps < MOST_STEPS_A_FRAME) {
                recording.Capture(scene);
                scene.Step(FRAME);
                behind -= FRAME;
                ++steps;
            }
            if (steps > 0 && keeper) keepEndedGame();
            clips.AfterFrame();
            // Far behind (a stall): what cannot be caught up passes as time away, as for a hidden window.
            if (behind >= FRAME) {
                if (pinnedClock != nullptr) pinnedClock->PassTimeAway(behind);
                recording.Away(scene, behind);
                behind = 0;
            }
        }
        if (stats) stats->EndUpdate();
        if (StopForDataFault()) return 2;
        host.notifier().SetInBackground(window.input().paused());
        host.notifier().Update();
        if (shooting && scene.time().time >= o.screenshotAt.value_or(0) - 1e-9) {
            window.Render(scene);
            const bool saved = window.SavePng(o.screenshot);
            window.Present();
            return saved ? 0 : 1;
        }
        if (o.seconds && scene.time().time >= *o.seconds) break;
        // A still screen is not drawn again: the frame still showing is kept while what it shows
        // stays the same, or drawn again only where it changed, though drawn whole when the window
        // system asks and now and then regardless.
        DrawnState worldState;
        window.world()->AddDrawnState(scene, worldState);
        DrawnState uiState;
        DrawnParts::Areas changed;
        bool inAreas = false;
        if (canvas != nullptr) {
            ui.AddDrawnState(*canvas, uiState);
            inAreas = ui.ChangedAreas(changed);
        }
        FrameKeeper::Frame shown;
        shown.world = worldState.value();
        shown.interface = uiState.value();
        shown.changed = inAreas ? &changed : nullptr;
        shown.canvas = window.canvasSize();
        // Taken first, so that the flag is not left for a later frame.
        shown.mustDraw = window.TakeExposed();
        shown.mustDraw = shooting || host.frameGrabber().Pending() || shown.mustDraw;
        shown.now = static_cast<double>(SDL_GetPerformanceCounter()) / frequency;
        FrameKeeper::Areas areas;
        const FrameKeeper::Drawing drawing = frames.Next(shown, areas);
        const bool draw = drawing != FrameKeeper::Drawing::Keep;
        if (drawing == FrameKeeper::Drawing::Whole) {
            window.Render(scene);
            host.frameGrabber().AfterRender(window);
            window.Present();
        } else if (drawing == FrameKeeper::Drawing::Areas) {
            window.RenderAreas(scene, areas.rects, areas.count);
            window.PresentAreas(areas.rects, areas.count);
        } else {
            window.KeepFrame();
        }
        window.textures()->PaintWanted(PAINT_AHEAD_SECONDS);
        heap.AfterFrame();
        if (watch.gameFrame) watch.gameFrame(scene);
        // The frame's work ends with its present: the pacing sleep after it is not counted.
        if (stats) {
            stats->EndFrame(draw);
            const double sinceLaunch =
                std::chrono::duration<double>(FrameStats::Clock::now() - launch).count();
            openings->AfterFrame(stats->lastFrameMs(), sinceLaunch);
            if (statsEvery > 0 && sinceLaunch >= nextStats) {
                std::fprintf(stderr, "frame_interval %s\n", stats->TakeInterval().c_str());
                nextStats += statsEvery;
            }
        }
        if (!app.playRequest().empty()) {
            playRun = app.playRequest();
            return 0;
        }
        window.WaitForNextFrame();
    }
    // Closing the window leaves the game as going to the background does: what it schedules then
    // (the new objectives' notification) is left with the desktop.
    if (playersGame && !window.input().paused()) scene.SendApplicationPause(true);
    if (stats) std::fprintf(stderr, "frame_stats %s\n", stats->Report().c_str());
    return 0;
}

}  // namespace

int RunApp(int argc, char** argv, const AppWatch& watch) {
    const FrameStats::Clock::time_point launch = FrameStats::Clock::now();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.ok()) {
        std::fprintf(stderr, "zintara: %s\n%s", parsed.error.c_str(), UsageText().c_str());
        return 2;
    }
    Options o = parsed.options;
    if (o.help) {
        std::printf(
            "Zintara: arcade cricket. You bat; tap to run, swipe to dive, press six (S or 6) for a power "
            "shot.\n%s",
            UsageText().c_str());
        return 0;
    }
    if (o.version) {
        std::printf("%s", VersionText().c_str());
        return 0;
    }
    if (o.dumpStore) {
        const StoreDump dump = DumpStoreChecked(SaveDirectory::Resolve(o.dataDir));
        if (!dump.ok()) {
            std::fprintf(stderr, "zintara: %s\n", dump.error.c_str());
            return 1;
        }
        std::printf("%s\n", dump.json.c_str());
        return 0;
    }
    DataFile::SetQuiet(true);
    if (std::getenv("ZINTARA_DATA") == nullptr) {
        if (const std::string installed = InstalledDataDirectory(); !installed.empty())
            DataFile::SetDirectory(installed);
    }
    // Every data file is checked against its schema before anything is built from it.
    DataSchema::CheckEveryFile();
    if (StopForDataFault()) return 2;
    // The built-in player's scores are not the player's: without a save folder of its own, a demo
    // plays in a throwaway one.
    std::optional<ThrowawaySave> demoSave;
    if (o.autoplay && o.dataDir.empty()) {
        demoSave.emplace();
        o.dataDir = demoSave->path();
        if (o.dataDir.empty()) {
            std::fprintf(
                stderr,
                "zintara: no throwaway save folder could be made for the built-in player; give --data-dir\n");
            return 1;
        }
    }
    // A replay is the real thing played again and ends with its summary line: it needs no window.
    if (!o.clip.empty()) return RunClip(o);
    if (!o.replay.empty() && !o.screenshot.empty()) return RunReplayScreenshot(o);
    if (o.headless || !o.replay.empty() || !o.verify.empty()) return RunHeadless(o);
    // Watching a kept run sets the game aside (its scene and window go, its save committed) and brings
    // it back on the leaderboard: the game's controllers are one of each, so one scene lives at a time.
    // One window throughout: the game, the run it plays, the game again.
    Window window;
    bool openBoard = false;
    while (true) {
        std::string playRun;
        const int code = RunWindowed(o, launch, playRun, openBoard, window, watch);
        if (playRun.empty()) return code;
        if (!RunPlayback(playRun, window, watch)) return 0;
        openBoard = true;
    }
}
