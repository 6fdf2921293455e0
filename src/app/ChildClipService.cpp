#include "app/ChildClipService.h"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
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
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

}  // namespace

ChildClipService::ChildClipService(std::function<InputRecording()> soFar, const LocalClock* clock,
                                   std::string folder)
    : binary(OwnBinary()), soFar_(std::move(soFar)), clock_(clock), folder_(std::move(folder)) {}

ChildClipService::~ChildClipService() {
    {
        // A clip still being made when the game quits is not waited for.
        const std::lock_guard<std::mutex> lock(mutex_);
        if (childPid_ > 0) kill(childPid_, SIGTERM);
    }
    if (worker_.joinable()) worker_.join();
}

bool ChildClipService::Start(int score, const std::string& text) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (busy_) return false;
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
    std::filesystem::create_directories(folder, error);
    if (error || binary.empty()) {
        status_ = Status{Status::State::Failed, 0, 0, "",
                         "NO CLIP: " + DesktopShareSheet::ShownPath(folder) + " CANNOT BE MADE"};
        return false;
    }
    const SystemClock system;
    const LocalTime now = clock_ != nullptr ? clock_->Now() : system.Now();
    const std::string stem =
        "zintara-clip-" + DesktopShareSheet::NameStamp(now) + "-" + std::to_string(score);
    std::filesystem::path clip = folder / (stem + ".webp");
    for (int n = 2; std::filesystem::exists(clip) && n < 1000; ++n)
        clip = folder / (stem + "-" + std::to_string(n) + ".webp");
    busy_ = true;
    status_ = Status{Status::State::Making, 0, 0, "", ""};
    pending_ = true;
    pendingClip_ = clip.string();
    pendingText_ = text;
    return true;
}

void ChildClipService::AfterFrame() {
    std::string clip, text;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (!pending_) return;
        pending_ = false;
        clip.swap(pendingClip_);
        text.swap(pendingText_);
    }
    if (worker_.joinable()) worker_.join();
    // The run's input is copied here, on the frame loop's thread; all the rest is the worker's.
    worker_ = std::thread(&ChildClipService::Make, this, soFar_(), std::move(clip), std::move(text));
}

ClipService::Status ChildClipService::Poll() {
    Status now;
    std::string clipboard;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        now = status_;
        if (now.state == Status::State::Done || now.state == Status::State::Failed) {
            status_ = Status{};
            clipboard.swap(clipboard_);
        }
    }
    if (now.state == Status::State::Done) {
        // The clipboard belongs to the frame loop's thread.
        const bool copied = SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(clipboard.c_str()) == 0;
        const std::filesystem::path path(now.path);
        now.message = "CLIP SAVED IN " + DesktopShareSheet::ShownPath(path.parent_path()) + "\n" +
                      path.filename().string() + (copied ? "\nPATH COPIED" : "");
    }
    return now;
}

void ChildClipService::Finish(Status::State state, const std::string& path, const std::string& message) {
    const std::lock_guard<std::mutex> lock(mutex_);
    status_ = Status{state, status_.framesDone, status_.frames, path, message};
    busy_ = false;
    childPid_ = -1;
}

void ChildClipService::Make(InputRecording run, std::string clip, std::string text) {
    // The run goes beside the clip: the copy makes the clip from it, and it is shared with it.
    std::filesystem::path runPath = clip;
    runPath.replace_extension(".rec");
    const std::string runFile = runPath.string();
    if (!run.Save(runFile).empty()) {
        std::remove(runFile.c_str());
        Finish(Status::State::Failed, "", "NO CLIP: NO ROOM FOR THE RUN");
        return;
    }
    int out[2];
    if (pipe(out) != 0) {
        std::remove(runFile.c_str());
        Finish(Status::State::Failed, "", "NO CLIP: IT COULD NOT BE STARTED");
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {binary, "--clip", runFile, "--out", clip, "--progress"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        std::remove(runFile.c_str());
        Finish(Status::State::Failed, "", "NO CLIP: IT COULD NOT BE STARTED");
        return;
    }
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        childPid_ = pid;
    }
    // "progress K N" lines as the frames are made; the last line says what was written.
    FILE* lines = fdopen(out[0], "r");
    char line[512];
    while (lines != nullptr && std::fgets(line, sizeof line, lines) != nullptr) {
        int done = 0, total = 0;
        if (std::sscanf(line, "progress %d %d", &done, &total) == 2) {
            const std::lock_guard<std::mutex> lock(mutex_);
            status_.framesDone = done;
            status_.frames = total;
        }
    }
    if (lines != nullptr) std::fclose(lines);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::remove(runFile.c_str());
        Finish(Status::State::Failed, "", "NO CLIP: IT COULD NOT BE MADE");
        return;
    }
    std::filesystem::path note = clip;
    note.replace_extension(".txt");
    std::ofstream(note, std::ios::binary)
        << text << "\n"
        << clip << "\n"
        << "The run, to check the score with zintara --verify: " << runFile << "\n";
    // The message holds what goes to the clipboard, after its first line.
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        clipboard_ = text + " " + clip;
    }
    Finish(Status::State::Done, clip, "");
}
