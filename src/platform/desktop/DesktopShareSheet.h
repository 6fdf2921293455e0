#pragma once

#include <filesystem>
#include <string>

#include "platform/services/ShareSheet.h"
#include "platform/services/SystemClock.h"

// Sharing on the desktop: the picture is saved as PNG, with the text beside it, in the user's pictures
// folder (XDG) under "Zintara", and the text goes to the clipboard when there is a display.
class DesktopShareSheet : public ShareSheet {
public:
    // folder empty: the XDG pictures folder's "Zintara". The pictures are named after the moment on
    // `clock` (not owned; nullptr: the machine's clock), so that a run with a pinned clock names them
    // by its own time.
    explicit DesktopShareSheet(std::filesystem::path folder = {}, const LocalClock* clock = nullptr);

    Outcome Share(const std::string& caption, const std::string& text, const Picture& picture) override;
    // A picture of the screen, as "zintara-screen-<time>.png" in the same folder.
    Outcome SavePicture(const Picture& picture) override;

    // XDG_PICTURES_DIR from the environment, else from ~/.config/user-dirs.dirs, else ~/Pictures.
    static std::filesystem::path PicturesFolder();
    // A path as the player knows it ("~/Pictures/Zintara/..."), and a moment as names carry it
    // ("20261222-190500").
    static std::string ShownPath(const std::filesystem::path& path);
    static std::string NameStamp(LocalTime moment);
    const std::filesystem::path& lastSaved() const { return lastSaved_; }

private:
    // The folder, made when missing; empty (and why in out) when it cannot be.
    std::filesystem::path Folder(Outcome& out) const;
    // The PNG written under a new name starting with prefix; empty (and why in out) when not.
    std::filesystem::path WritePng(const Picture& picture, const std::string& prefix, Outcome& out);

    std::filesystem::path folder_;
    SystemClock system_;
    const LocalClock* clock_;
    std::filesystem::path lastSaved_;
};
