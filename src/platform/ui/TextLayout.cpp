/*
 * Breaks a text into lines kept as byte ranges, which mean something only together with the text
 * that was laid out. Lay goes through each paragraph word by word, asks Measure whether the line
 * still fits, and has Emit record it. LayFitting repeats Lay at falling sizes. LineSkip and Height
 * use the font and size left by the latest Lay, so they come after it and need that font still
 * open.
 */
#include "platform/ui/TextLayout.h"

#include <SDL_ttf.h>

#include "platform/ui/Fonts.h"

#include <algorithm>
#include <cmath>

namespace {

// Roughly DejaVu Sans's average advance, for when no font is at hand.
constexpr float ESTIMATED_ADVANCE = 0.6f;
constexpr float ESTIMATED_LINE_SKIP = 1.17f;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// UTF-8 continuation bytes have the form 10xxxxxx: in the pair C3 A9, A9 & C0 is 80, so only C3
// starts a character.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Moves at least one byte, so from the end of the text it returns size + 1; the cutting loop in
// Lay compares with wordEnd before it uses the result.
size_t NextCodepoint(std::string_view text, size_t i) {
    ++i;
    while (i < text.size() && IsContinuationByte(text[i])) ++i;
    return i;
}

size_t TrimRight(std::string_view text, size_t start, size_t end) {
    while (end > start && IsSpace(text[end - 1])) --end;
    return end;
}

size_t SkipSpaces(std::string_view text, size_t i, size_t end) {
    while (i < end && IsSpace(text[i])) ++i;
    return i;
}

}  // namespace

int TextLayout::Measure(std::string_view piece) {
    if (piece.empty()) return 0;
    // The estimate counts characters, not bytes: 5 characters at size 20 give 5 * 20 * 0.6 = 60
    // pixels.
    if (font_ == nullptr) {
        size_t codepoints = 0;
        for (char c : piece) codepoints += IsContinuationByte(c) ? 0 : 1;
        return static_cast<int>(std::lround(static_cast<float>(codepoints) * pixelSize_ * ESTIMATED_ADVANCE));
    }
    // SDL_ttf needs a null-terminated string, which a piece of a string_view is not; the member
    // buffer keeps its capacity between calls.
    scratch_.assign(piece);
    int w = 0, h = 0;
    // A piece that cannot be measured gets width 0 and so counts as fitting.
    if (TTF_SizeUTF8(font_, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Trailing spaces are dropped before measuring, so they don't shift aligned text; a blank range
// still becomes a line, with length and width 0.
void TextLayout::Emit(std::string_view text, size_t start, size_t end) {
    end = TrimRight(text, start, end);
    const int w = Measure(text.substr(start, end - start));
    lines_.push_back({start, end - start, w});
    width_ = std::max(width_, w);
}

void TextLayout::Lay(TTF_Font* font, int pixelSize, std::string_view text, int maxWidth) {
    font_ = font;
    pixelSize_ = pixelSize;
    lines_.clear();
    width_ = 0;
    cutAWord_ = false;
    size_t paragraph = 0;
    // The <= gives an empty text one empty line, and "a\n" a second, empty one.
    while (paragraph <= text.size()) {
        size_t paragraphEnd = text.find('\n', paragraph);
        if (paragraphEnd == std::string_view::npos) paragraphEnd = text.size();

        size_t lineStart = paragraph;
        size_t lineEnd = paragraph;  // end of the last word that fits
        size_t pos = paragraph;
        while (maxWidth > 0 && pos < paragraphEnd) {
            size_t wordEnd = SkipSpaces(text, pos, paragraphEnd);
            while (wordEnd < paragraphEnd && !IsSpace(text[wordEnd])) ++wordEnd;
            if (wordEnd == SkipSpaces(text, pos, paragraphEnd)) break;  // only spaces left
            // Measured from the start of the line rather than summed word by word, so the spaces
            // between words are included.
            const int w = Measure(text.substr(lineStart, TrimRight(text, lineStart, wordEnd) - lineStart));
            if (w <= maxWidth) {
                lineEnd = wordEnd;
                pos = wordEnd;
                continue;
            }
            // The word that did not fit is tried again on a new line. Without a font, at size 20
            // and maxWidth 100, "aaaa bbbb cc" measures 108 up to "bbbb", so "aaaa" is emitted and
            // "bbbb cc" (84) follows.
            if (lineEnd > lineStart) {
                Emit(text, lineStart, lineEnd);
                lineStart = SkipSpaces(text, lineEnd, paragraphEnd);
                lineEnd = lineStart;
                pos = lineStart;
                continue;
            }
            // A word wider than the line on its own: cut it after the last character that fits
            // (always at least one, so the layout moves on).
            size_t cut = NextCodepoint(text, lineStart);
            for (size_t next = NextCodepoint(text, cut); cut < wordEnd; next = NextCodepoint(text, cut)) {
                if (next > wordEnd || Measure(text.substr(lineStart, next - lineStart)) > maxWidth) break;
                cut = next;
            }
            Emit(text, lineStart, cut);
            cutAWord_ = true;
            lineStart = cut;
            lineEnd = cut;
            pos = cut;
        }
        // Emits what is left as the paragraph's last line, or the whole paragraph when maxWidth is
        // 0 or less.
        Emit(text, lineStart, paragraphEnd);
        paragraph = paragraphEnd + 1;
    }
}

int TextLayout::LayFitting(bool bold, int pixelSize, int minPixelSize, std::string_view text, int maxWidth,
                           int maxLines) {
    // A minimum above pixelSize is lowered to it, giving a single try, and the search never steps
    // below 1.
    const int smallest = std::max(1, std::min(minPixelSize, pixelSize));
    for (int px = pixelSize;; --px) {
        Lay(Fonts::Shared().Get(bold, px), px, text, maxWidth);
        const bool fits = !cutAWord_ && (maxLines <= 0 || static_cast<int>(lines_.size()) <= maxLines);
        // The lines kept are those of the returned size, even when the smallest size does not fit
        // either.
        if (fits || px <= smallest) return px;
    }
}

int TextLayout::LineSkip(float lineSpacing) const {
    const float skip =
        font_ != nullptr ? static_cast<float>(TTF_FontLineSkip(font_)) : pixelSize_ * ESTIMATED_LINE_SKIP;
    return static_cast<int>(std::lround(skip * lineSpacing));
}

// Three lines at size 20 without a font, with spacing 1, take 2 * 23 + 23 = 69 pixels. The spacing
// does not affect the last line.
int TextLayout::Height(float lineSpacing) const {
    if (lines_.empty()) return 0;
    const int fontHeight = font_ != nullptr ? TTF_FontHeight(font_)
                                            : static_cast<int>(std::lround(pixelSize_ * ESTIMATED_LINE_SKIP));
    return static_cast<int>(lines_.size() - 1) * LineSkip(lineSpacing) + fontHeight;
}
