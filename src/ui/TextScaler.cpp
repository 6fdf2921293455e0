#include "ui/TextScaler.h"

#include <algorithm>

#include "core/Keys.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"
#include "ui/TickerControl.h"

void TextScaler::Awake() {
    prefs_ = Prefs(scene().services().prefs);
}

void TextScaler::LateUpdate() {
    // Only when objects come or go: a steady frame does nothing here.
    if (scene().structureVersion() != seenVersion_) Apply();
}

void TextScaler::Apply() {
    on_ = prefs_.Get(Keys::LargerText) == 1 && scale > 1.0f;
    seenVersion_ = scene().structureVersion();
    // The ticker sizes its words to the screen's width and scrolls them by their measure: left as it is.
    const auto* ticker = scene().FindComponent<TickerControl>();
    const UIText* scrolling = ticker != nullptr ? ticker->label : nullptr;
    for (const auto& o : scene().objects()) {
        if (o->destroyed()) continue;
        UIText* text = o->GetComponent<UIText>();
        if (text == nullptr || text == scrolling) continue;
        auto [at, fresh] = own_.try_emplace(text);
        Own& own = at->second;
        // A text seen for the first time, or resized by its own screen since: what it has now is its own.
        if (fresh || text->style.fontSize != own.given) {
            own = {text->style.fontSize, text->style.minFontSize, text->style.maxWidth, text->style.maxLines,
                   std::max(1, text->LineCount())};
            // With no width of its own it keeps to its rectangle, or to its parent's (a button's, a
            // card's), where it fits at its own size: a text running past both is left free, and so is one
            // still empty without a rectangle of its own (a ticker's, filled later).
            if (own.maxWidth <= 0) {
                const float width = BoxWidth(*o, !text->text.empty());
                if (width > 0 && text->MeasuredWidth() <= width) own.maxWidth = -width;
            }
        }
        Scale(*text, own);
    }
}

float TextScaler::BoxWidth(const GameObject& o, bool orParents) {
    const UIRect* rect = o.GetComponent<UIRect>();
    if (rect != nullptr && rect->size.x > 0) return rect->size.x;
    if (!orParents) return 0;
    const Transform* parent = o.transform.parent();
    const UIRect* outer = parent != nullptr ? parent->gameObject().GetComponent<UIRect>() : nullptr;
    return outer != nullptr ? outer->size.x : 0;
}

void TextScaler::Scale(UIText& text, Own& own) const {
    TextStyle& style = text.style;
    if (!on_) {
        style.fontSize = own.fontSize;
        style.minFontSize = own.minFontSize;
        style.maxWidth = std::max(0.0f, own.maxWidth);
        style.maxLines = own.maxLines;
        own.given = style.fontSize;
        return;
    }
    style.fontSize = own.fontSize * scale;
    // A negative width is the rectangle's, kept only while the text is larger.
    const float width = own.maxWidth < 0 ? -own.maxWidth : own.maxWidth;
    if (width > 0) {
        style.maxWidth = width;
        style.maxLines = own.maxLines > 0 ? own.maxLines : own.lines;
        style.minFontSize = own.minFontSize > 0 ? own.minFontSize : own.fontSize;
    }
    own.given = style.fontSize;
}
