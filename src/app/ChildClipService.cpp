/*
 * Makes a shareable video clip of a run by launching a second copy of this program on the run's
 * saved input and reading its progress through a pipe. Start books the clip, AfterFrame hands the
 * input to a worker thread, and that worker waits for the copy while the frame loop asks Poll.
 * Once a clip is told, Keep moves it out of the hidden folder, Remake makes it at the other size,
 * and Discard deletes whatever waits. The mutex guards the state shared with the worker, and it is
 * let go before the worker is joined, since the worker takes it too.
 */
#include "app/ChildClipService.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "platform/desktop/DesktopShareSheet.h"
#include "platform/services/LocalClock.h"
#include "platform/services/SystemClock.h"

extern char** environ;

namespace {

// This program's own file, for the copy that makes the clip.
std::string OwnBinary() {
    // An unreadable link gives an empty string, which Start later turns into a failed status.
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

// The copy making a clip yields the processor to the window: the player's frames come first, the
// clip takes a little longer.
constexpr int COPY_NICENESS = 10;

// A file that is missing or cannot be measured counts as 0 bytes; nothing is thrown.
size_t FileBytes(const std::string& path) {
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<size_t>(bytes);
}

// Counts 1024 * 1024 bytes to the megabyte: 1572864 bytes read "1.5 MB".
std::string Megabytes(size_t bytes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

}  // namespace

// A null clock makes Start read the system clock, and an empty folder makes it use a folder under
// the pictures folder.
ChildClipService::ChildClipService(std::function<InputRecording()> soFar, const LocalClock* clock,
                                   std::string folder)
    : binary(OwnBinary()), soFar_(std::move(soFar)), clock_(clock), folder_(std::move(folder)) {}

ChildClipService::~ChildClipService() {
    // A clip still being made when the game quits is not waited for, and one not kept is not left.
    Discard();
}

// Only books the clip: names are chosen and the state set, but nothing is launched until
// AfterFrame. Returns false with the status untouched while another clip is being made, and false
// with a Failed status when there is no folder to write in. A clip of an earlier run that was not
// kept is deleted first.
bool ChildClipService::Start(int score, const std::string& text, bool small) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (busy_) return false;
    RemoveUnsaved();
    std::filesystem::path folder = folder_;
    if (folder.empty()) {
        const std::filesystem::path pictures = DesktopShareSheet::PicturesFolder();
        if (pictures.empty()) {
            status_ = Status{Status::State::Failed, 0, 0, "", "NO CLIP: NO PICTURES FOLDER"};
            return false;
        }
        folder = pictures / "Zintara";
    }
    std::error_code error;
    // This makes the missing parents too, and folders already there are no error.
    std::filesystem::create_directories(folder / UNSAVED, error);
    if (error || binary.empty()) {
        status_ = Status{Status::State::Failed, 0, 0, "",
                         "NO CLIP: " + DesktopShareSheet::ShownPath(folder) + " CANNOT BE MADE"};
        return false;
    }
    const SystemClock system;
    const LocalTime now = clock_ != nullptr ? clock_->Now() : system.Now();
    const std::string stem =
        "zintara-clip-" + DesktopShareSheet::NameStamp(now) + "-" + std::to_string(score);
    const std::filesystem::path waiting = folder / UNSAVED / stem;
    unsaved_ = Unsaved{folder, stem, waiting.string() + ".rec", text, {}};
    busy_ = true;
    stop_ = false;
    status_ = Status{Status::State::Making, 0, 0, "", ""};
    pending_ = true;
    pendingClip_ = waiting.string() + (small ? "-small.webp" : ".webp");
    pendingSmall_ = small;
    return true;
}

// Does nothing unless Start has booked a clip. Clearing the booking under the lock makes one Start
// launch one worker.
void ChildClipService::AfterFrame() {
    std::string clip, runFile;
    bool small = false;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!pending_) return;
        pending_ = false;
        clip.swap(pendingClip_);
        runFile = unsaved_.run;
        small = pendingSmall_;
    }
    // Assigning to a thread that is still joinable would end the program, so the finished one is
    // joined first.
    if (worker_.joinable()) worker_.join();
    // The run's input is copied here, on the frame loop's thread; all the rest is the worker's.
    worker_ = std::thread(&ChildClipService::Make, this, std::optional<InputRecording>(soFar_()),
                          std::move(runFile), std::move(clip), small);
}

// Works from the run file already on disk, so it needs a first clip that succeeded and has not
// been kept or discarded. A size made before is told again at once, without a new copy.
bool ChildClipService::Remake(bool small) {
    std::string clip, runFile;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (busy_ || unsaved_.stem.empty()) return false;
        const std::string& made = unsaved_.clips[small ? 1 : 0];
        if (!made.empty()) {
            status_ = Status{Status::State::Done, 0, 0, made, "", small, FileBytes(made)};
            return true;
        }
        busy_ = true;
        stop_ = false;
        status_ = Status{Status::State::Making, 0, 0, "", ""};
        clip = (unsaved_.folder / UNSAVED / unsaved_.stem).string() + (small ? "-small.webp" : ".webp");
        runFile = unsaved_.run;
    }
    // The thread before has told its clip: it is done with everything but returning.
    if (worker_.joinable()) worker_.join();
    // Passing no recording tells Make that the run is already saved, and that a failure must leave
    // the first clip alone.
    worker_ =
        std::thread(&ChildClipService::Make, this, std::nullopt, std::move(runFile), std::move(clip), small);
    return true;
}

// Keeps the size that Poll last told as Done, so Poll must have told it before this is called. The
// other size, if made, is deleted with the rest.
ClipService::Status ChildClipService::Keep() {
    const std::lock_guard<std::mutex> lock(mutex_);
    const bool small = toldSmall_;
    const std::string made = unsaved_.clips[small ? 1 : 0];
    if (busy_ || made.empty()) return Status{Status::State::Failed, 0, 0, "", "NO CLIP TO SAVE"};
    const std::string stem = unsaved_.stem + (small ? "-small" : "");
    std::filesystem::path clip = unsaved_.folder / (stem + ".webp");
    // A taken name gets a number from 2 up: "stem.webp", then "stem-2.webp", then "stem-3.webp".
    for (int n = 2; std::filesystem::exists(clip) && n < 1000; ++n)
        clip = unsaved_.folder / (stem + "-" + std::to_string(n) + ".webp");
    std::error_code error;
    std::filesystem::rename(made, clip, error);
    if (error) return Status{Status::State::Failed, 0, 0, "", "NO CLIP: IT COULD NOT BE SAVED"};
    // Emptying the name stops RemoveUnsaved from trying to delete the file under its old path; the
    // run's name is emptied below for the same reason.
    unsaved_.clips[small ? 1 : 0].clear();
    // Taken from the clip's final name, so the run and the note carry the same number as the clip.
    // If the run cannot be moved the clip still counts as kept, and the note leaves the run out.
    std::filesystem::path runPath = clip;
    runPath.replace_extension(".rec");
    std::filesystem::rename(unsaved_.run, runPath, error);
    const bool runBeside = !error;
    if (runBeside) unsaved_.run.clear();
    const size_t bytes = FileBytes(clip.string());
    std::filesystem::path note = clip;
    note.replace_extension(".txt");
    {
        std::ofstream out(note, std::ios::binary);
        out << unsaved_.text << "\n"
            << clip.string() << "\n"
            << (small ? "270x480" : "540x960") << ", " << Megabytes(bytes) << ", silent\n";
        if (runBeside)
            out << "The run, to check the score with zintara --verify: " << runPath.string() << "\n";
    }
    const std::string clipboard = unsaved_.text + " " + clip.string();
    RemoveUnsaved();
    // The clipboard belongs to the frame loop's thread, which keeps clips.
    const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(clipboard.c_str()) == 0;
    const std::string message = "CLIP SAVED IN " + DesktopShareSheet::ShownPath(clip.parent_path()) + "\n" +
                                clip.filename().string() + (copied ? "\nPATH COPIED" : "");
    return Status{Status::State::Done, 0, 0, clip.string(), message, small, bytes};
}

// If the copy is not launched yet there is no process to signal, so stop_ is left for Make to find
// right after the launch.
void ChildClipService::StopMaking() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (childPid_ > 0) kill(childPid_, SIGTERM);
        stop_ = true;
        pending_ = false;
    }
    if (worker_.joinable()) worker_.join();
}

void ChildClipService::Discard() {
    StopMaking();
    const std::lock_guard<std::mutex> lock(mutex_);
    // The worker has ended by now, so a clip it finished at the last moment is deleted here too,
    // and the reset status keeps it from being told.
    RemoveUnsaved();
    status_ = Status{};
    busy_ = false;
}

// The caller must hold the mutex. An empty stem means nothing waits.
void ChildClipService::RemoveUnsaved() {
    if (unsaved_.stem.empty()) return;
    for (const std::string& file : unsaved_.clips) {
        if (!file.empty()) std::remove(file.c_str());
    }
    if (!unsaved_.run.empty()) std::remove(unsaved_.run.c_str());
    // The hidden folder goes when nothing else waits in it.
    std::error_code error;
    std::filesystem::remove(unsaved_.folder / UNSAVED, error);
    unsaved_ = Unsaved{};
}

// Done and Failed are told once, then the status goes back to its default; Making is told on each
// call with the latest frame counts.
ClipService::Status ChildClipService::Poll() {
    const std::lock_guard<std::mutex> lock(mutex_);
    Status now = status_;
    if (now.state == Status::State::Done || now.state == Status::State::Failed) status_ = Status{};
    if (now.state == Status::State::Done) toldSmall_ = now.small;
    return now;
}

// Takes the mutex itself, so the caller must not hold it. The frame counts reached so far stay in
// the status.
void ChildClipService::Finish(Status::State state, const std::string& path, const std::string& message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    status_ = Status{state, status_.framesDone, status_.frames, path, message};
    busy_ = false;
    childPid_ = -1;
}

void ChildClipService::Make(std::optional<InputRecording> run, std::string runFile, std::string clip,
                            bool small) {
    // The first clip of a run saves it: the copy makes the clip from it, and it is shared with it.
    // A failure then leaves nothing waiting; one at the other size leaves the first clip.
    const bool first = run.has_value();
    const auto fail = [&](const char* message) {
        std::remove(clip.c_str());
        // The inner scope frees the mutex before Finish locks it again.
        if (first) {
            const std::lock_guard<std::mutex> lock(mutex_);
            RemoveUnsaved();
        }
        Finish(Status::State::Failed, "", message);
    };
    if (first && !run->Save(runFile).empty()) {
        fail("NO CLIP: NO ROOM FOR THE RUN");
        return;
    }
    int out[2];
    if (pipe(out) != 0) {
        fail("NO CLIP: IT COULD NOT BE STARTED");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy's standard output becomes the pipe, and its error output is thrown away.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {binary, "--clip", runFile, "--out", clip, "--progress"};
    if (small) args.emplace_back("--small");
    std::vector<char*> argv;
    // The pointers are taken only once args is complete, because adding a string could move the
    // others and leave them dangling.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this end stayed open here, the reading loop below would never see the end of the pipe.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        fail("NO CLIP: IT COULD NOT BE STARTED");
        return;
    }
    setpriority(PRIO_PROCESS, static_cast<id_t>(pid), COPY_NICENESS);
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        childPid_ = pid;
        // Catches a stop that came before childPid_ was set; the copy then ends by the signal and
        // takes the failure path below.
        if (stop_) kill(pid, SIGTERM);
    }
    // "progress K N" lines as the frames are made; the last line says what was written.
    FILE* lines = fdopen(out[0], "r");
    char line[512];
    while (lines != nullptr && std::fgets(line, sizeof line, lines) != nullptr) {
        int done = 0, total = 0;
        // "progress 12 90" sets 12 frames done of 90; a line of another shape is skipped.
        if (std::sscanf(line, "progress %d %d", &done, &total) == 2) {
            const std::lock_guard<std::mutex> lock(mutex_);
            status_.framesDone = done;
            status_.frames = total;
        }
    }
    if (lines != nullptr) std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    // A copy ended by a signal has not exited normally, so a stopped clip also fails here and its
    // partial file is removed.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fail("NO CLIP: IT COULD NOT BE MADE");
        return;
    }
    const size_t bytes = FileBytes(clip);
    const std::lock_guard<std::mutex> lock(mutex_);
    // Recorded only after success, so Keep and Remake find finished files alone. The status and
    // busy_ change under the same lock, so whoever sees Done can call Remake straight away.
    unsaved_.clips[small ? 1 : 0] = clip;
    status_ = Status{Status::State::Done, status_.framesDone, status_.frames, clip, "", small, bytes};
    busy_ = false;
    childPid_ = -1;
}
