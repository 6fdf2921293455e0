/*
 * Measures a text by laying it out with the shared fonts, and keeps the result until the words or
 * a measured style value change. Both getters go through Refresh first, so callers need not
 * announce a change.
 */
#include "platform/ui/UIText.h"

#include <cmath>

#include "platform/ui/Fonts.h"

void UIText::Refresh() const {
    // Alignment is not compared, so changing it alone keeps the old layout.
    if (measuredText_ == text && measuredFontSize_ == style.fontSize && measuredBold_ == style.bold &&
        measuredMaxWidth_ == style.maxWidth && measuredLineSpacing_ == style.lineSpacing) {
        return;
    }
    measuredText_ = text;
    measuredFontSize_ = style.fontSize;
    measuredBold_ = style.bold;
    measuredMaxWidth_ = style.maxWidth;
    measuredLineSpacing_ = style.lineSpacing;
    const int px = static_cast<int>(std::lround(style.fontSize));
    layout_.Lay(Fonts::Shared().Get(style.bold, px), px, text, static_cast<int>(std::lround(style.maxWidth)));
    // Empty text measures zero by zero, whatever height the layout reports.
    measured_ = text.empty() ? Vector2{}
                             : Vector2{static_cast<float>(layout_.width()),
                                       static_cast<float>(layout_.Height(style.lineSpacing))};
}

Vector2 UIText::MeasuredSize() const {
    Refresh();
    return measured_;
}

int UIText::LineCount() const {
    Refresh();
    return static_cast<int>(layout_.lines().size());
}
