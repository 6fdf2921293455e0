/*
 * Draws labels and boxes through a painter and keeps label textures from frame to frame. BeginPass
 * sets the frame number and rewinds the records, Label records its text and finds or makes the
 * texture, stamping it with that frame, and EndPass frees those left unused too long. Without a
 * painter, labels are still recorded but nothing is drawn.
 */
#include "platform/ui/Gui.h"

#include <algorithm>

namespace {

// A label not drawn for this many frames gives its texture back.
constexpr int64_t UNUSED_FRAMES = 30;

bool SameLook(const TextStyle& a, const TextStyle& b) {
    // The colour is applied when drawing; everything else changes the glyphs.
    return a.fontSize == b.fontSize && a.bold == b.bold && a.align == b.align && a.maxWidth == b.maxWidth &&
           a.lineSpacing == b.lineSpacing;
}

}  // namespace

Gui::~Gui() {
    for (Cached& c : cache_) UIPainter::Free(c.texture);
}

void Gui::BeginPass(int64_t frame) {
    frame_ = frame;
    labelCount_ = 0;
}

void Gui::EndPass() {
    for (Cached& c : cache_) {
        // A label last drawn in frame 100 is kept through frame 130 and freed in 131.
        if (frame_ - c.lastUsed > UNUSED_FRAMES) UIPainter::Free(c.texture);
    }
    // Entries without a texture go whatever their age, so a text that got none is tried again in
    // the next pass.
    std::erase_if(cache_, [](const Cached& c) { return c.texture.texture == nullptr; });
}

const TextTexture* Gui::TextureFor(std::string_view text, const TextStyle& style) {
    for (Cached& c : cache_) {
        if (c.text == text && SameLook(c.style, style) && c.texture.ink == UIPainter::InkOf(style)) {
            c.lastUsed = frame_;
            return &c.texture;
        }
    }
    Cached& made = cache_.emplace_back();
    made.text.assign(text);
    made.style = style;
    made.lastUsed = frame_;
    painter_->MakeText(made.texture, layout_, text, style);
    return &made.texture;
}

void Gui::Label(ScreenRect rect, std::string_view text, const TextStyle& style) {
    // records_ is not emptied between passes: the first labelCount_ entries are current, and older
    // slots are overwritten in place.
    if (static_cast<size_t>(labelCount_) == records_.size()) records_.emplace_back();
    LabelRecord& record = records_[static_cast<size_t>(labelCount_++)];
    record.rect = rect;
    record.text.assign(text);
    if (painter_ == nullptr || text.empty() || style.color.a <= 0) return;
    const TextTexture* texture = TextureFor(text, style);
    if (texture == nullptr || texture->texture == nullptr) return;
    const UIPainter::Clip previous = painter_->PushClip(rect);
    const Placement at = painter_->PlaceAt({rect.x, rect.y});
    painter_->Text(*texture, {0, 0, rect.width, rect.height}, style, at, style.color.a);
    painter_->PopClip(previous);
}

void Gui::Box(ScreenRect rect, Color color, float cornerRadius) {
    if (painter_ == nullptr || color.a <= 0) return;
    // The rectangle starts at 0, 0 because the placement already carries its position.
    painter_->Box({0, 0, rect.width, rect.height}, painter_->PlaceAt({rect.x, rect.y}), cornerRadius, color);
}
