/*
 * Picks a name and font size by measuring a probe text: the full name is tried once, then the
 * short one is shrunk.
 */
#include "store/CardName.h"

#include "platform/ui/UIText.h"

namespace {

// Below this a name is no longer read from a phone at arm's length.
constexpr float LEAST_SIZE = 10;
constexpr float SIZE_STEP = 0.5f;

}  // namespace

float CardName::Width(const std::string& text, TextStyle style, float fontSize) {
    style.fontSize = fontSize;
    // Wrapping and shrinking limits are cleared so the probe gives the natural width.
    style.maxWidth = 0;
    style.minFontSize = 0;
    style.maxLines = 0;
    const UIText probe(text, style);
    return probe.MeasuredWidth();
}

CardName CardName::For(const std::string& fullName, const std::string& shortName, const TextStyle& style,
                       float width) {
    if (Width(fullName, style, style.fontSize) <= width) return {fullName, style.fontSize};
    // From 12 the sizes tried are 12, 11.5, 11 and 10.5; 10 is taken unmeasured.
    float size = style.fontSize;
    while (size > LEAST_SIZE && Width(shortName, style, size) > width) size -= SIZE_STEP;
    return {shortName, size};
}
