/*
 * Saves a picture under a dated name and turns every result into a short message for the player.
 * Both public calls go through WritePng, which asks Folder for a directory, picks a free name and
 * records the file it wrote. An empty path is the sign of failure all the way up, and whichever
 * step returns it has already put the reason in the Outcome. Share then adds the text file and the
 * clipboard, in that order, so the picture stays on disk even if the text fails.
 */
#include "platform/desktop/DesktopShareSheet.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "platform/art/Picture.h"
#include "platform/render/PngFile.h"
#include "platform/runtime/WholeFile.h"

namespace {

// An unset and an empty HOME both give an empty path, which callers test for before building on
// it.
std::filesystem::path Home() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::filesystem::path(home) : std::filesystem::path();
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs.
std::filesystem::path FromUserDirs(const std::filesystem::path& home) {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const std::filesystem::path base =
        config != nullptr && *config != '\0' ? std::filesystem::path(config) : home / ".config";
    std::ifstream in(base / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=\"";
    while (std::getline(in, line)) {
        // The length test makes sure the closing quote is a second one: a line that stops right
        // after the opening quote also ends in '"'.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // "$HOME" is 5 characters, so with a home of /home/ann the value "$HOME/Bilder" becomes
        // "/home/ann" + "/Bilder". A value that is still not absolute is passed over and the
        // search goes on.
        if (value.rfind("$HOME", 0) == 0) value = home.string() + value.substr(5);
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

// A folder as the player knows it: "~/Pictures/Zintara" rather than the whole path.
std::string Shown(const std::filesystem::path& path) {
    const std::string text = path.string();
    const std::string home = Home().string();
    // The slash is part of the match so that /home/anna is not taken for a folder inside
    // /home/ann. It stays in the text after the "~".
    if (!home.empty() && text.rfind(home + "/", 0) == 0) return "~" + text.substr(home.size());
    return text;
}

// "20261222-190500" of 2026-12-22T19:05:00.
std::string Stamp(LocalTime now) {
    std::string text = now.ToText();
    // The dashes of the date go first; once the T has become a dash it could no longer be told
    // from them.
    std::erase_if(text, [](char c) { return c == '-' || c == ':'; });
    std::replace(text.begin(), text.end(), 'T', '-');
    return text;
}

}  // namespace

// A clock passed in must outlive this object. Without one, clock_ points at the member system_, so
// WritePng can call Now() with no null test.
DesktopShareSheet::DesktopShareSheet(std::filesystem::path folder, const LocalClock* clock)
    : folder_(std::move(folder)), clock_(clock != nullptr ? clock : &system_) {}

std::string DesktopShareSheet::ShownPath(const std::filesystem::path& path) {
    return Shown(path);
}

std::string DesktopShareSheet::NameStamp(LocalTime moment) {
    return Stamp(moment);
}

std::filesystem::path DesktopShareSheet::PicturesFolder() {
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg != nullptr && *xdg == '/') return xdg;
    const std::filesystem::path home = Home();
    if (std::filesystem::path dirs = FromUserDirs(home); !dirs.empty()) return dirs;
    return home.empty() ? std::filesystem::path() : home / "Pictures";
}

std::filesystem::path DesktopShareSheet::Folder(Outcome& out) const {
    std::filesystem::path dir = folder_;
    if (dir.empty()) {
        const std::filesystem::path pictures = PicturesFolder();
        if (pictures.empty()) {
            out.message = "NOT SAVED: NO PICTURES FOLDER";
            return {};
        }
        dir = pictures / "Zintara";
    }
    std::error_code ec;
    // A folder that already exists is no error here; the error code form reports a failure in ec
    // instead of throwing.
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        out.message = "NOT SAVED: " + Shown(dir) + " CANNOT BE MADE";
        return {};
    }
    return dir;
}

std::filesystem::path DesktopShareSheet::WritePng(const Picture& picture, const std::string& prefix,
                                                  Outcome& out) {
    const std::filesystem::path dir = Folder(out);
    if (dir.empty()) return {};
    // The sides are widened before they are multiplied, so the product is not worked out in int.
    // Extra pixels are accepted, too few are not.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)) {
        out.message = "NOT SAVED: NO PICTURE";
        return {};
    }
    // A name not taken yet: two pictures in one second get a number.
    const std::string stem = prefix + Stamp(clock_->Now());
    std::filesystem::path png = dir / (stem + ".png");
    // The second picture of one second ends in "-2", the third in "-3"; the bound ends the search
    // at "-999".
    for (int n = 2; std::filesystem::exists(png) && n < 1000; ++n)
        png = dir / (stem + "-" + std::to_string(n) + ".png");

    // Written whole or not at all: a notice never names a file that is empty or cut short.
    if (const std::string error = PngFile::Write(picture, png); !error.empty()) {
        out.message = "NOT SAVED: " + Shown(png) + " CANNOT BE WRITTEN";
        return {};
    }
    // Set only after a full write, so a failed save leaves the previous picture's path in place.
    lastSaved_ = png;
    // The folder, then the file on a line of its own: both fit the notice.
    out.message = "SAVED IN " + Shown(dir) + "\n" + png.filename().string();
    return png;
}

ShareSheet::Outcome DesktopShareSheet::Share(const std::string& caption, const std::string& text,
                                             const Picture& picture) {
    Outcome out;
    const std::filesystem::path png = WritePng(picture, "zintara-", out);
    if (png.empty()) return out;
    std::filesystem::path txt = png;
    txt.replace_extension(".txt");
    if (!WholeFile::Write(txt, caption + "\n" + text + "\n").empty()) {
        out.message = "PICTURE SAVED IN " + Shown(png.parent_path()) + ", BUT NOT ITS TEXT";
        return out;
    }
    out.ok = true;
    // The clipboard is a bonus: it needs SDL's video part running, and a failure leaves ok true
    // and merely omits the line. The caption is not copied.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0)
        out.message += "\nTEXT COPIED";
    return out;
}

ShareSheet::Outcome DesktopShareSheet::SavePicture(const Picture& picture) {
    Outcome out;
    out.ok = !WritePng(picture, "zintara-screen-", out).empty();
    return out;
}
