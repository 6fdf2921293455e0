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
    float VisibleAlpha() const { return opacity * style.color.a; }

    // The laid-out text block in pixels (width of the widest line, height of all lines).
    Vector2 MeasuredSize() const;
    float MeasuredWidth() const { return MeasuredSize().x; }
    float MeasuredHeight() const { return MeasuredSize().y; }
    // The number of lines after wrapping.
    int LineCount() const;

private:
    void Refresh() const;

    // The measure is kept until the text or its style changes.
    mutable TextLayout layout_;
    mutable std::string measuredText_;
    mutable float measuredFontSize_ = -1;
    mutable bool measuredBold_ = false;
    mutable float measuredMaxWidth_ = -1;
    mutable float measuredLineSpacing_ = -1;
    mutable Vector2 measured_{};
};
