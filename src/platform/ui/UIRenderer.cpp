#include "platform/ui/UIRenderer.h"

#include <algorithm>

#include <SDL.h>

#include "platform/art/Picture.h"
#include "platform/render/TextureCache.h"
#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIText.h"

namespace {

// A text not drawn for this many frames (hidden, or gone) gives its texture back.
constexpr int64_t UNUSED_FRAMES = 120;

bool SameGlyphs(const TextStyle& a, const TextStyle& b) {
    // Colour and opacity are applied when drawing; these change the rendered glyphs.
    return a.fontSize == b.fontSize && a.bold == b.bold && a.align == b.align && a.maxWidth == b.maxWidth &&
           a.lineSpacing == b.lineSpacing && a.minFontSize == b.minFontSize && a.maxLines == b.maxLines;
}

template <class T>
const T* Drawn(const GameObject& o) {
    const T* c = o.GetComponent<T>();
    return c != nullptr && c->enabled() ? c : nullptr;
}

// The colour an image is drawn in, with every opacity over it.
Color DrawnTint(const UIImage& image, float opacity) {
    Color tint = image.color;
    if (const UIButton* button = Drawn<UIButton>(image.gameObject())) tint = button->DisplayTint(tint);
    tint.a = std::clamp(tint.a * opacity * image.opacity, 0.0f, 1.0f);
    return tint;
}

}  // namespace

UIRenderer::UIRenderer(SDL_Renderer* renderer, TextureCache* pictures)
    : painter_(renderer), pictures_(pictures), gui_(&painter_) {}

UIRenderer::~UIRenderer() {
    for (auto& [id, cached] : texts_) UIPainter::Free(cached.texture);
}

void UIRenderer::Draw(UICanvas& canvas) {
    ++frame_;
    canvas.SyncScreenSize();
    painter_.BeginFrame(canvas.size());
    if (canvas.gameObject().activeInHierarchy()) {
        // A screen on top is left out of the tree's order and drawn over everything after it.
        const GameObject* top = canvas.scene().TopScreen();
        onTop_ = top != nullptr && top->transform.IsUnder(canvas.transform()) ? &top->transform : nullptr;
        const auto& children = canvas.transform().children();
        for (size_t i = 0; i < children.size(); ++i)
            DrawTree(*children[i], 1, i + 1 < children.size() ? children[i + 1] : nullptr);
        if (const Transform* t = onTop_) {
            onTop_ = nullptr;
            float opacity = 1;
            for (const Transform* up = t->parent(); up != nullptr; up = up->parent()) {
                if (const UIRect* rect = up->gameObject().GetComponent<UIRect>())
                    opacity *= std::clamp(rect->opacity, 0.0f, 1.0f);
            }
            DrawTree(*t, opacity, nullptr);
        }
        gui_.BeginPass(frame_);
        canvas.RunGuiPass(gui_);
        gui_.EndPass();
    }
    SweepTexts();
}

void UIRenderer::WantPicturesOf(const Scene& scene) {
    if (pictures_ == nullptr) return;
    for (const auto& object : scene.objects()) {
        for (const auto& c : object->components()) {
            if (const auto* image = dynamic_cast<const UIImage*>(c.get()); image != nullptr)
                pictures_->WantSoon(image->picture);
        }
    }
}

void UIRenderer::DrawTree(const Transform& t, float parentOpacity, const Transform* next) {
    const GameObject& o = t.gameObject();
    if (!o.activeSelf() || o.destroyed() || &t == onTop_) return;
    const UIRect* rect = o.GetComponent<UIRect>();
    const float opacity = parentOpacity * (rect != nullptr ? std::clamp(rect->opacity, 0.0f, 1.0f) : 1.0f);
    // Nothing under a fully faded element can show.
    if (opacity <= 0) return;
    if (rect != nullptr) {
        if (const UIImage* image = Drawn<UIImage>(o)) DrawImage(*image, *rect, opacity, next, parentOpacity);
        if (const UIText* text = Drawn<UIText>(o)) DrawText(*text, *rect, opacity);
    }
    const bool clip = rect != nullptr && rect->clipChildren;
    UIPainter::Clip previous;
    if (clip) previous = painter_.PushClip(rect->ScreenBounds());
    const auto& children = t.children();
    for (size_t i = 0; i < children.size(); ++i)
        DrawTree(*children[i], opacity, i + 1 < children.size() ? children[i + 1] : nullptr);
    if (clip) painter_.PopClip(previous);
}

void UIRenderer::DrawImage(const UIImage& image, const UIRect& rect, float opacity, const Transform* next,
                           float parentOpacity) {
    const float alpha = opacity * image.VisibleAlpha();
    if (alpha <= 0) return;
    const Color tint = DrawnTint(image, opacity);
    const Placement at = painter_.Place(rect);
    ScreenRect local = rect.LocalRect();

    // A plain box is opaque inside when its tint is.
    const bool opaqueBox = image.picture.empty() && tint.a >= 1.0f;
    painter_.Shadow(local, at, image.cornerRadius, image.shadow, tint.a, opaqueBox);
    if (image.picture.empty()) {
        // A see-through box (a dim behind a panel) need not blend where the next element's opaque
        // box will cover it: on the software renderer that is most of a full-screen blend.
        SDL_Rect hole{};
        const bool covered = !opaqueBox && next != nullptr && CoversOpaquely(*next, parentOpacity, hole);
        painter_.Box(local, at, image.cornerRadius, tint, covered ? &hole : nullptr);
        return;
    }
    // A card scrolled out of its strip is not asked for: its picture would be painted and uploaded
    // for nothing (the first opening of a strip of seventy cards).
    if (pictures_ == nullptr || painter_.OutsideClip(local, at)) return;
    const Picture* picture = nullptr;
    SDL_Texture* texture = pictures_->Texture(image.picture, &picture);
    if (texture == nullptr || picture == nullptr || picture->width <= 0 || picture->height <= 0) return;
    if (image.slice.any()) {
        painter_.NineSlice(texture, picture->width, picture->height, image.slice, image.slice, local, at,
                           tint);
        return;
    }
    if (image.preserveAspect) {
        const float fit = std::min(local.width / picture->width, local.height / picture->height);
        const float w = picture->width * fit;
        const float h = picture->height * fit;
        local = {local.x + (local.width - w) * 0.5f, local.y + (local.height - h) * 0.5f, w, h};
    }
    painter_.Quad(texture, nullptr, local, at, tint);
}

bool UIRenderer::CoversOpaquely(const Transform& t, float parentOpacity, SDL_Rect& inside) const {
    const GameObject& o = t.gameObject();
    if (!o.activeSelf() || o.destroyed()) return false;
    const UIRect* rect = o.GetComponent<UIRect>();
    const UIImage* image = Drawn<UIImage>(o);
    if (rect == nullptr || image == nullptr || !image->picture.empty()) return false;
    const float opacity = parentOpacity * std::clamp(rect->opacity, 0.0f, 1.0f);
    if (DrawnTint(*image, opacity).a < 1.0f) return false;
    return painter_.OpaqueInside(rect->LocalRect(), painter_.Place(*rect), image->cornerRadius, inside);
}

void UIRenderer::DrawText(const UIText& text, const UIRect& rect, float opacity) {
    const float alpha = opacity * text.VisibleAlpha();
    if (alpha <= 0 || text.text.empty()) return;
    // A text may run past its rectangle: passed over only when it is its own size and more away.
    const ScreenRect local = rect.LocalRect();
    const Placement at = painter_.Place(rect);
    const ScreenRect reach{local.x - local.width, local.y - local.height, local.width * 3, local.height * 3};
    if (painter_.OutsideClip(reach, at)) return;
    CachedText& cached = texts_[text.gameObject().id()];
    cached.lastUsed = frame_;
    const float scale = painter_.outputScale().y;
    if (cached.outputScale != scale || cached.text != text.text || !SameGlyphs(cached.style, text.style) ||
        cached.texture.ink != UIPainter::InkOf(text.style)) {
        cached.text = text.text;
        cached.style = text.style;
        cached.outputScale = scale;
        painter_.MakeText(cached.texture, layout_, text.text, text.style);
    }
    painter_.Text(cached.texture, local, text.style, at, alpha);
}

void UIRenderer::SweepTexts() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > UNUSED_FRAMES) {
            UIPainter::Free(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}
