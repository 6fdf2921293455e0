#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Vector2.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"

// A text inside the element's UIRect, aligned by its style; with a zero-size rectangle the text is
// aligned on the pivot point. Measured with the real font, so layouts can size plates to fit.
class UIText : public Component {
public:
    UIText() = default;
    explicit UIText(std::string text_, TextStyle style_ = {}) : text(std::move(text_)), style(style_) {}

    std::string text;
    TextStyle style;
    // The element's own opacity (the UIRect's opacity multiplies it with its parents').
    float opacity = 1;
    // Texts do not block touches unless asked, so a label on a button leaves the button pressable.
    bool raycastTarget = false;

    void SetText(std::string_view t) { text.assign(t); }
    // Keeps the text within `width` pixels on at most maxLines lines (0: any), breaking only between
    // words and shrinking it down to minScale of its size where that is not enough.
    void FitWidth(float width, int maxLines = 0, float minScale = MIN_FIT_SCALE) {
        style.maxWidth = width;
        style.maxLines = maxLines;
        style.minFontSize = style.fontSize * minScale;
    }
    static constexpr float MIN_FIT_SCALE = 0.5f;
    float VisibleAlpha() const { return opacity * style.color.a; }

    // The laid-out text block in pixels (width of the widest line, height of all lines).
    Vector2 MeasuredSize() const;
    float MeasuredWidth() const { return MeasuredSize().x; }
    float MeasuredHeight() const { return MeasuredSize().y; }
    // The number of lines after wrapping.
    int LineCount() const;
    // The size the text is drawn at: the style's, or smaller for a style with a minFontSize.
    float FittedFontSize() const;
    // Some word is wider than the line and is cut between its letters.
    bool CutsAWord() const;

private:
    void Refresh() const;

    // The measure is kept until the text or its style changes.
    mutable TextLayout layout_;
    mutable std::string measuredText_;
    mutable float measuredFontSize_ = -1;
    mutable bool measuredBold_ = false;
    mutable float measuredMaxWidth_ = -1;
    mutable float measuredLineSpacing_ = -1;
    mutable float measuredMinFontSize_ = -1;
    mutable int measuredMaxLines_ = -1;
    mutable float fittedFontSize_ = 0;
    mutable Vector2 measured_{};
};
