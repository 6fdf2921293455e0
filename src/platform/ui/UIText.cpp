/*
 * Lays out a text on demand and keeps the result for the size, line count and fitted font size
 * queries. Each query calls Refresh first, which does the work again only if the text or a style
 * value it depends on has changed, so callers may set the public fields freely.
 */
#include "platform/ui/UIText.h"

#include <cmath>

#include "platform/ui/Fonts.h"

void UIText::Refresh() const {
    // A style value that affects the layout must be both compared here and copied below, or a
    // change to it would leave a stale measure. The initial font size of -1 makes the first call
    // lay out even an empty text.
    if (measuredText_ == text && measuredFontSize_ == style.fontSize && measuredBold_ == style.bold &&
        measuredMaxWidth_ == style.maxWidth && measuredLineSpacing_ == style.lineSpacing &&
        measuredMinFontSize_ == style.minFontSize && measuredMaxLines_ == style.maxLines) {
        return;
    }
    measuredText_ = text;
    measuredFontSize_ = style.fontSize;
    measuredBold_ = style.bold;
    measuredMaxWidth_ = style.maxWidth;
    measuredLineSpacing_ = style.lineSpacing;
    measuredMinFontSize_ = style.minFontSize;
    measuredMaxLines_ = style.maxLines;
    const int px = static_cast<int>(std::lround(style.fontSize));
    const int maxWidth = static_cast<int>(std::lround(style.maxWidth));
    // Shrinking needs both a lower size and a width: FitWidth on a size of 30 with a scale of 0.5
    // allows sizes from 30 down to 15. The line limit counts only in this branch.
    if (style.minFontSize > 0 && maxWidth > 0) {
        fittedFontSize_ = static_cast<float>(
            layout_.LayFitting(style.bold, px, static_cast<int>(std::lround(style.minFontSize)), text,
                               maxWidth, style.maxLines));
    } else {
        layout_.Lay(Fonts::Shared().Get(style.bold, px), px, text, maxWidth);
        fittedFontSize_ = style.fontSize;
    }
    // An empty text measures zero both ways, whatever height the layout gives.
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

float UIText::FittedFontSize() const {
    Refresh();
    return fittedFontSize_;
}

bool UIText::CutsAWord() const {
    Refresh();
    return layout_.cutAWord();
}
