#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

// The UI's fonts (DejaVu Sans and DejaVu Sans Bold), opened once per pixel size. Needs no window:
// text can be measured headless.
class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The one font cache of the program (fonts are a read-only resource shared by every screen).
    static Fonts& Shared();

    // nullptr when the font library or the font file is missing (reported once).
    TTF_Font* Get(bool bold, int pixelSize);
    // Where the font files are looked for; the default is the system's DejaVu folder.
    void SetDirectory(std::string dir);

private:
    bool EnsureLibrary();

    std::string directory_ = "/usr/share/fonts/truetype/dejavu";
    std::map<std::pair<bool, int>, TTF_Font*> open_;
    bool libraryTried_ = false;
    bool libraryReady_ = false;
    bool reportedMissing_[2] = {false, false};
};
