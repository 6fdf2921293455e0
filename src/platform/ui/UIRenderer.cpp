#include "platform/ui/UIRenderer.h"

#include <algorithm>
#include <cmath>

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

// A disabled component counts as absent, so callers need just one null test.
template <class T>
const T* Drawn(const GameObject& o) {
    const T* c = o.GetComponent<T>();
    return c != nullptr && c->enabled() ? c : nullptr;
}

ScreenRect Intersection(const ScreenRect& a, const ScreenRect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    return {x, y, std::max(0.0f, std::min(a.right(), b.right()) - x),
            std::max(0.0f, std::min(a.top(), b.top()) - y)};
}

ScreenRect Union(const ScreenRect& a, const ScreenRect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// The colour an image is drawn in, with every opacity over it.
Color DrawnTint(const UIImage& image, float opacity) {
    Color tint = image.color;
    // The button's tint replaces the image's colour first, so the opacities below apply to
    // whichever colour was chosen.
    if (const UIButton* button = Drawn<UIButton>(image.gameObject())) tint = button->DisplayTint(tint);
    tint.a = std::clamp(tint.a * opacity * image.opacity, 0.0f, 1.0f);
    return tint;
}

}  // namespace

UIRenderer::UIRenderer(SDL_Renderer* renderer, TextureCache* pictures)
    : painter_(renderer), pictures_(pictures), gui_(&painter_) {}

UIRenderer::~UIRenderer() {
    // The destructor body runs before the members are destroyed, so the textures are freed while
    // painter_ still exists.
    for (auto& [id, cached] : texts_) UIPainter::Free(cached.texture);
}

void UIRenderer::Draw(UICanvas& canvas) {
    // What this frame shows is what later frames are compared with. Drawn in several areas, a frame
    // is drawn more than once as taken, and counts once; drawn in a frame without being taken, what
    // it shows is unknown, and the next frame is drawn whole.
    const int64_t sceneFrame = canvas.scene().time().frameCount;
    const bool again = !partsTaken_ && drawnFrame_ == sceneFrame;
    if (!again) ++frame_;
    if (partsTaken_) {
        drawnParts_.Swap(parts_);
        drawnFrame_ = sceneFrame;
    } else if (drawnFrame_ != sceneFrame) {
        drawnParts_.Clear();
    }
    partsTaken_ = false;
    // Drawn in part, the texts outside the areas were passed over, not given up.
    const bool inPart = SDL_RenderIsClipEnabled(painter_.renderer()) == SDL_TRUE;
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
    if (!inPart) SweepTexts();
}

void UIRenderer::AddDrawnState(UICanvas& canvas, DrawnState& state) {
    parts_.Clear();
    partsTaken_ = true;
    stateTop_ = nullptr;
    canvas.SyncScreenSize();
    DrawnState whole;
    whole.Add(canvas.size());
    whole.Add(canvas.gameObject().activeInHierarchy());
    if (canvas.gameObject().activeInHierarchy()) {
        const GameObject* top = canvas.scene().TopScreen();
        whole.Add(top != nullptr ? top->id() : uint64_t{0});
        stateTop_ = top != nullptr ? &top->transform : nullptr;
        // A GUI pass may draw anything anywhere, anew each frame.
        if (canvas.RunsGui()) whole.Add(static_cast<uint64_t>(frame_));
    }
    parts_.Add(0, whole.value(), nullptr);
    state.Add(whole.value());
    if (!canvas.gameObject().activeInHierarchy()) return;
    for (const Transform* child : canvas.transform().children()) AddTreeState(*child, state, nullptr);
}

bool UIRenderer::ChangedAreas(DrawnParts::Areas& areas) const {
    areas.count = 0;
    return partsTaken_ && !drawnParts_.empty() && parts_.ChangedAreas(drawnParts_, areas);
}

void UIRenderer::AddTreeState(const Transform& t, DrawnState& state, const ScreenRect* confinedTo) {
    const GameObject& o = t.gameObject();
    if (!o.activeSelf() || o.destroyed()) return;
    // The screen on top is drawn last, outside its parents' clips.
    if (&t == stateTop_) confinedTo = nullptr;
    DrawnState own;
    own.Add(o.id());
    const UIRect* rect = o.GetComponent<UIRect>();
    if (rect != nullptr) {
        own.Add(rect->opacity);
        if (rect->opacity > 0) AddElementState(o, *rect, own);
    }
    // Drawn where no parent clips it, it is confined to what its own drawing covers, where that is
    // known.
    ScreenRect covers{};
    if (confinedTo == nullptr && rect != nullptr && rect->opacity > 0 && Covers(o, *rect, covers)) {
        parts_.Add(o.id(), own.value(), &covers);
    } else {
        parts_.Add(o.id(), own.value(), confinedTo);
    }
    state.Add(own.value());
    if (rect != nullptr && rect->opacity <= 0) return;
    // Children of an element that clips them draw nowhere else.
    ScreenRect clip{};
    if (rect != nullptr && rect->clipChildren) {
        clip = rect->ScreenBounds();
        if (confinedTo != nullptr) clip = Intersection(clip, *confinedTo);
        confinedTo = &clip;
    }
    for (const Transform* child : t.children()) AddTreeState(*child, state, confinedTo);
}

ScreenRect UIRenderer::AroundLocal(const UIRect& rect, ScreenRect local, float margin) {
    const ScreenRect r = rect.ScreenBoundsOf(local);
    return {r.x - margin, r.y - margin, r.width + 2 * margin, r.height + 2 * margin};
}

bool UIRenderer::Covers(const GameObject& o, const UIRect& rect, ScreenRect& covers) const {
    // A pixel more each way for rounding and smoothing at the edges.
    constexpr float EDGE = 2;
    covers = {};
    const ScreenRect local = rect.LocalRect();
    const Vector2 scale = rect.ScreenScale();
    const float most = std::max(std::fabs(scale.x), std::fabs(scale.y));
    bool any = false;
    if (const UIImage* image = Drawn<UIImage>(o)) {
        float margin = EDGE;
        if (image->shadow.on)
            margin += std::max(image->shadow.blur, 0.0f) * most +
                      std::max(std::fabs(image->shadow.offset.x), std::fabs(image->shadow.offset.y));
        covers = AroundLocal(rect, local, margin);
        any = true;
    }
    if (const UIText* text = Drawn<UIText>(o); text != nullptr && !text->text.empty()) {
        // Where its rendered block lands, known only while the block drawn last still serves.
        const auto found = texts_.find(o.id());
        if (found == texts_.end()) return false;
        const CachedText& cached = found->second;
        if (cached.texture.texture == nullptr || cached.text != text->text ||
            !SameGlyphs(cached.style, text->style) || cached.outputScale != painter_.outputScale().y)
            return false;
        const TextStyle& style = text->style;
        const ScreenRect at = painter_.TextBlock(cached.texture, local, style);
        // Its shadow and outline lie a twentieth of the letter size away.
        const float around =
            (style.shadow || style.outline.a > 0) ? std::max(1.0f, style.fontSize / 20.0f) : 0;
        const ScreenRect block = AroundLocal(rect, at, EDGE + around);
        covers = any ? Union(covers, block) : block;
        any = true;
    }
    return true;
}

void UIRenderer::AddElementState(const GameObject& o, const UIRect& rect, DrawnState& state) {
    const ScreenRect local = rect.LocalRect();
    state.Add(Vector2{local.x, local.y});
    state.Add(Vector2{local.width, local.height});
    state.Add(rect.ScreenPosition());
    state.Add(rect.ScreenScale());
    state.Add(rect.ScreenRotation());
    state.Add(rect.clipChildren);
    if (const UIImage* image = Drawn<UIImage>(o)) {
        state.Add(image->picture);
        state.Add(DrawnTint(*image, 1));
        state.Add(image->opacity);
        state.Add(image->preserveAspect);
        state.Add(Vector2{image->slice.left, image->slice.right});
        state.Add(Vector2{image->slice.top, image->slice.bottom});
        state.Add(image->cornerRadius);
        state.Add(image->shadow.on);
        state.Add(image->shadow.offset);
        state.Add(image->shadow.blur);
        state.Add(image->shadow.color);
        if (pictures_ != nullptr && !image->picture.empty())
            state.Add(static_cast<uint64_t>(pictures_->DrawnVersion(image->picture)));
    }
    if (const UIText* text = Drawn<UIText>(o)) {
        state.Add(text->text);
        state.Add(text->opacity);
        const TextStyle& style = text->style;
        state.Add(style.fontSize);
        state.Add(style.bold);
        state.Add(static_cast<int>(style.align));
        state.Add(static_cast<int>(style.vAlign));
        state.Add(style.color);
        state.Add(style.maxWidth);
        state.Add(style.minFontSize);
        state.Add(style.maxLines);
        state.Add(style.lineSpacing);
        state.Add(style.shadow);
        state.Add(style.outline);
    }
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

    // Wholly outside the clip, shadow and all, it draws nothing (a frame drawn in part passes over
    // most of the screen).
    if (image.picture.empty()) {
        const Vector2 scale = rect.ScreenScale();
        const float least = std::max(std::min(std::fabs(scale.x), std::fabs(scale.y)), 0.01f);
        const float margin =
            image.shadow.on
                ? std::max(image.shadow.blur, 0.0f) +
                      (std::fabs(image.shadow.offset.x) + std::fabs(image.shadow.offset.y)) / least
                : 0.0f;
        constexpr float EDGE = 2;
        const ScreenRect reach{local.x - margin - EDGE, local.y - margin - EDGE,
                               local.width + 2 * (margin + EDGE), local.height + 2 * (margin + EDGE)};
        if (painter_.OutsideClip(reach, at)) return;
    }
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

// Repeats the tests and opacity product that DrawTree and DrawImage apply to the element. Keep
// them in step: if this said yes for a box that is then not drawn opaque, the hole left in the dim
// would show.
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
        // A text last drawn in frame 10 is kept through frame 130 and freed in frame 131.
        if (frame_ - it->second.lastUsed > UNUSED_FRAMES) {
            UIPainter::Free(it->second.texture);
            // erase hands back the next entry, as the erased iterator can no longer be advanced.
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}
