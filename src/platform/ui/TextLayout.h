#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

// One laid-out line: a byte range of the text and its width in pixels.
struct TextLine {
    size_t start = 0;
    size_t length = 0;
    int width = 0;
};

// Breaks a text into lines: at every '\n', and between words where a line would pass the maximum
// width (a word longer than the width is cut between characters). Reused from frame to frame, so
// laying out the same text again allocates nothing.
class TextLayout {
public:
    // maxWidth 0 or less: only the text's own line breaks. Without a font the widths are estimated
    // from the pixel size so that layout still works where no font can be opened.
    void Lay(TTF_Font* font, int pixelSize, std::string_view text, int maxWidth);
    // Lays the text in the shared fonts at the largest size from pixelSize down to minPixelSize at
    // which no word is cut and there are at most maxLines lines (0: any); at minPixelSize when none
    // is. Returns that size.
    int LayFitting(bool bold, int pixelSize, int minPixelSize, std::string_view text, int maxWidth,
                   int maxLines);
    // The last layout cut a word wider than the line between its characters.
    bool cutAWord() const { return cutAWord_; }

    const std::vector<TextLine>& lines() const { return lines_; }
    // The widest line.
    int width() const { return width_; }
    // The pixels between one line's top and the next's.
    int LineSkip(float lineSpacing) const;
    // All the lines, the last one counted at the font's height.
    int Height(float lineSpacing) const;

private:
    int Measure(std::string_view piece);
    void Emit(std::string_view text, size_t start, size_t end);

    TTF_Font* font_ = nullptr;
    int pixelSize_ = 0;
    std::vector<TextLine> lines_;
    std::string scratch_;
    int width_ = 0;
    bool cutAWord_ = false;
};
