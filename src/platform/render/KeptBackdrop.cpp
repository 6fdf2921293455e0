/*
 * Keeps a drawn backdrop in a texture and decides when it must be drawn again. For each frame
 * Prepare comes first and records what is wanted; if UpToDate then says no, the drawing goes
 * between BeginRedraw and EndRedraw, and Copy puts the picture on the output. What is wanted
 * becomes what is shown only in EndRedraw, so a redraw that fails or is dropped is never mistaken
 * for a finished picture.
 */
#include "platform/render/KeptBackdrop.h"

#include "platform/render/GroundRenderer.h"
#include "platform/runtime/Transform.h"

namespace {

// Compared exactly, without tolerance: the slightest camera movement counts as a new view and
// costs a redraw, never a stale picture.
bool SameView(const CameraProjection& a, const CameraProjection& b) {
    return a.position == b.position && a.rotation.x == b.rotation.x && a.rotation.y == b.rotation.y &&
           a.rotation.z == b.rotation.z && a.rotation.w == b.rotation.w && a.fieldOfView == b.fieldOfView &&
           a.nearClip == b.nearClip && a.farClip == b.farClip && a.screen == b.screen;
}

}  // namespace

KeptBackdrop::KeptBackdrop(SDL_Renderer* renderer, bool fillOwnRows)
    : renderer_(renderer), fillOwnRows_(fillOwnRows) {}

// SDL frees a renderer's textures along with it, so this object has to go before its renderer
// does.
KeptBackdrop::~KeptBackdrop() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
}

bool KeptBackdrop::Prepare(const CameraProjection& view, Color background, Color horizon,
                           const std::vector<const GroundRenderer*>& grounds) {
    // Kept only where the copy lands pixel for pixel with no scaling, in the very format the ground
    // would have been drawn in: a target texture of the output's size, or a known unscaled output.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    Uint32 format = 0;
    int w = 0;
    int h = 0;
    if (target != nullptr) {
        if (SDL_QueryTexture(target, &format, nullptr, &w, &h) != 0) return false;
    } else {
        int lw = 0;
        int lh = 0;
        float sx = 0;
        float sy = 0;
        SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
        SDL_RenderGetScale(renderer_, &sx, &sy);
        if (outputFormat_ == 0 || lw != 0 || lh != 0 || sx != 1.0f || sy != 1.0f) return false;
        format = outputFormat_;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
    }
    if (!(Vector2{static_cast<float>(w), static_cast<float>(h)} == view.screen)) return false;
    // Recorded only once the output is known to suit. After a Prepare that returned false,
    // UpToDate does not speak for the view just passed.
    wantedView_ = view;
    wantedBackground_ = background;
    wantedHorizon_ = horizon;
    wantedGrounds_.clear();
    for (const GroundRenderer* g : grounds) {
        // circleSegments is a public field that can change without touching the version, so it is
        // part of the key. The grounds' order counts too, as the lists are compared item by item.
        wantedGrounds_.push_back(
            {g, g->version(), g->transform().position(), g->patches().size(), g->circleSegments});
    }
    // Without an alpha channel (a window's own pixels) the rows are laid out alike; what they put in
    // its unused byte is never shown.
    ownRows_ = fillOwnRows_ && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888);
    const int access = ownRows_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_TARGET;
    if (texture_ != nullptr) {
        Uint32 keptFormat = 0;
        int keptAccess = 0;
        int kw = 0;
        int kh = 0;
        SDL_QueryTexture(texture_, &keptFormat, &keptAccess, &kw, &kh);
        // Access is checked as well as format and size, since a streaming texture can be locked
        // but not drawn into, and a target texture the reverse.
        if (keptFormat != format || keptAccess != access || kw != w || kh != h) {
            SDL_DestroyTexture(texture_);
            texture_ = nullptr;
            valid_ = false;
        }
    }
    if (texture_ == nullptr) {
        texture_ = SDL_CreateTexture(renderer_, format, access, w, h);
        if (texture_ == nullptr) return false;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    }
    return true;
}

bool KeptBackdrop::UpToDate() const {
    return valid_ && SameView(view_, wantedView_) && background_ == wantedBackground_ &&
           horizon_ == wantedHorizon_ && grounds_ == wantedGrounds_;
}

bool KeptBackdrop::BeginRedraw(PixelRows** rows) {
    // Cleared before anything can fail, so the old picture is not reused once it may be partly
    // overwritten.
    valid_ = false;
    *rows = nullptr;
    if (ownRows_) {
        void* pixels = nullptr;
        int pitch = 0;
        // SDL does not promise that locked memory holds the old picture, so the drawing must cover
        // every pixel.
        if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(texture_, nullptr, nullptr, &w, &h);
        rows_.emplace(pixels, pitch, w, h);
        *rows = &*rows_;
        return true;
    }
    savedTarget_ = SDL_GetRenderTarget(renderer_);
    // A frame drawn only in part keeps its limit when the target comes back.
    savedClipped_ = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &savedClip_);
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) {
        RestoreTarget();
        return false;
    }
    return true;
}

void KeptBackdrop::EndRedraw() {
    if (ownRows_) {
        // The rows point into the locked memory, which is no longer ours after the unlock, so they
        // go first.
        rows_.reset();
        SDL_UnlockTexture(texture_);
    } else {
        RestoreTarget();
    }
    valid_ = true;
    view_ = wantedView_;
    background_ = wantedBackground_;
    horizon_ = wantedHorizon_;
    grounds_ = wantedGrounds_;
}

void KeptBackdrop::RestoreTarget() {
    // The target comes first: switching it makes SDL replace the clip, which would undo a clip set
    // earlier. A null clip turns clipping off.
    SDL_SetRenderTarget(renderer_, savedTarget_);
    SDL_RenderSetClipRect(renderer_, savedClipped_ ? &savedClip_ : nullptr);
}

bool KeptBackdrop::Copy() {
    // Prepare made the sizes equal, so whole onto whole copies without scaling, and the texture's
    // blend mode of none overwrites what was there.
    return SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) == 0;
}
