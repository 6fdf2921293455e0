/*
 * Draws scaled, flipped or turned textures on SDL's software renderer by way of intermediate
 * pictures, and hands other copies to SDL. Copy and Turn both start from TwinOf, which finds or
 * makes an unblended duplicate of the texture, and stretch that duplicate first. Copy stretches
 * into the picture of kept copies or, failing that, into the scratch, and blends from there; Turn
 * reads the scratch back, turns the pixels in memory and blends them from a streaming picture. The
 * render target is switched along the way, so its state is saved before and put back before
 * anything is drawn to the caller's target. The copies_ counter, stepped by each TwinOf call, is
 * the clock by which old twins are dropped.
 */
#include "platform/render/UnturnedCopy.h"

#include "platform/render/PixelTurn.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string_view>
#include <vector>

namespace {
// Twins not used for this many copies belong to textures gone or no longer drawn this way.
constexpr uint64_t TWIN_IDLE_COPIES = 20000;
// The idle limit is only tested on these multiples, so a twin outlives it a little: one last used
// at copy 500 is 19980 copies old at the sweep of copy 20480 and stays until the one at 24576.
constexpr uint64_t SWEEP_EVERY_COPIES = 4096;
// Twins are a second copy of every picture drawn scaled: about 2 MB of them at most, the pictures
// of a screen.
constexpr long TWIN_PIXEL_BUDGET = 512L * 1024;
// Slots of the table of kept copies (a power of two), at most half of them used.
constexpr size_t KEPT_SLOTS = 1024;

// Gives only the slot where the search starts; KeptCopy compares the full key and walks on from
// there. The cast through uint32_t keeps a negative source coordinate from spreading its sign over
// the upper half of the hash. The final mask works only while KEPT_SLOTS is a power of two.
size_t KeptSlot(uint64_t mark, const SDL_Rect& source, int w, int h, int flip) {
    uint64_t k = mark * 0x9E3779B97F4A7C15ull;
    for (const int v : {source.x, source.y, source.w, source.h, w, h, flip})
        k = (k ^ static_cast<uint64_t>(static_cast<uint32_t>(v))) * 0x100000001B3ull;
    return static_cast<size_t>(k ^ (k >> 29)) & (KEPT_SLOTS - 1);
}

// The mark lives in the texture's user data, so nothing else may use that field on textures drawn
// here: any value but null is taken as a mark. Numbering starts at 1 because 0 means unmarked here
// and an empty slot in the kept table. The counter is shared by all UnturnedCopy objects, so a
// texture drawn through two of them has one mark in both.
uint64_t MarkOf(SDL_Texture* texture) {
    static std::atomic<uint64_t> next{1};
    auto mark = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
    if (mark == 0) {
        mark = static_cast<uintptr_t>(next.fetch_add(1));
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(mark));
    }
    return mark;
}

// Expects rows packed without padding, w pixels each. Both flips may be asked together.
void FlipRows(std::vector<Uint32>& pixels, int w, int h, int flip) {
    if ((flip & SDL_FLIP_HORIZONTAL) != 0) {
        for (int y = 0; y < h; ++y) std::reverse(pixels.begin() + y * w, pixels.begin() + (y + 1) * w);
    }
    if ((flip & SDL_FLIP_VERTICAL) != 0) {
        // Stopping at half the height swaps each pair once; going on would swap them back. With h
        // = 5, rows 0 and 4 then 1 and 3 change places, and row 2 stays.
        for (int y = 0; y < h / 2; ++y)
            std::swap_ranges(pixels.begin() + y * w, pixels.begin() + (y + 1) * w,
                             pixels.begin() + (h - 1 - y) * w);
    }
}

// What a render target holds besides its pixels, which changing target forgets.
struct TargetState {
    SDL_Texture* target = nullptr;
    SDL_Rect viewport{};
    SDL_Rect clip{};
    bool clipped = false;
    float scaleX = 1;
    float scaleY = 1;

    // Must be built before the target is changed, since it reads whatever is current.
    explicit TargetState(SDL_Renderer* renderer) : target(SDL_GetRenderTarget(renderer)) {
        SDL_RenderGetViewport(renderer, &viewport);
        clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
        SDL_RenderGetClipRect(renderer, &clip);
        SDL_RenderGetScale(renderer, &scaleX, &scaleY);
    }

    // The target goes first because the other settings apply to the current target. The scale
    // precedes the viewport and clip because SDL takes those two in scaled units, which is also
    // how they were read.
    void Restore(SDL_Renderer* renderer) const {
        SDL_SetRenderTarget(renderer, target);
        // Going back to the window SDL restores these itself, in the window's own terms.
        if (target == nullptr) return;
        SDL_RenderSetScale(renderer, scaleX, scaleY);
        SDL_RenderSetViewport(renderer, &viewport);
        SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    }
};
}  // namespace

// A negative height counts as 0, and with 0 rows KeptCopy turns down every copy, so all stretches
// go through the scratch.
UnturnedCopy::UnturnedCopy(SDL_Renderer* renderer, int keptHeight)
    : renderer_(renderer), software_(OnSoftwareRenderer(renderer)), keptHeight_(std::max(0, keptHeight)) {}

// The renderer is not owned, but it must still exist here: SDL frees a renderer's textures
// together with it.
UnturnedCopy::~UnturnedCopy() {
    for (auto& [key, twin] : twins_) SDL_DestroyTexture(twin.texture);
    if (keptPicture_ != nullptr) SDL_DestroyTexture(keptPicture_);
    for (const Kept& k : turnedPictures_) {
        if (k.texture != nullptr) SDL_DestroyTexture(k.texture);
    }
    if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
}

bool UnturnedCopy::OnSoftwareRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
           std::string_view(info.name) == "software";
}

bool UnturnedCopy::Fits(const SDL_FRect& dst) const {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    return dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= static_cast<float>(w) &&
           dst.y + dst.h <= static_cast<float>(h);
}

// Tests only alignment and size, not where dst lies, so a copy wholly inside or wholly outside can
// pass too.
bool UnturnedCopy::PastEdge(const SDL_FRect& dst) const {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    const auto whole = [](float v) { return std::floor(v) == v; };
    return whole(dst.x) && whole(dst.y) && whole(dst.w) && whole(dst.h) && dst.w <= static_cast<float>(w) &&
           dst.h <= static_cast<float>(h);
}

// A failed size query answers Larger, the answer that makes Copy leave the work to SDL. On an 800
// x 600 output, a 20 wide copy at x = 790 is Partly and at x = 800 Outside; one 900 wide at x =
// -50 is Larger.
UnturnedCopy::Reach UnturnedCopy::ReachOf(const SDL_FRect& dst) const {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return Reach::Larger;
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    if (dst.x >= fw || dst.y >= fh || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return Reach::Outside;
    if (dst.x >= 0 && dst.y >= 0 && dst.x + dst.w <= fw && dst.y + dst.h <= fh) return Reach::Inside;
    // Larger than the output, its stretch would cost more than the part shown.
    return dst.w <= fw && dst.h <= fh ? Reach::Partly : Reach::Larger;
}

void UnturnedCopy::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, int flip,
                        bool reachPast) {
    if (renderer_ == nullptr || texture == nullptr) return;
    int w = 0;
    int h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return;
    const SDL_Rect whole = source != nullptr ? *source : SDL_Rect{0, 0, w, h};
    // Unflipped one to one, the software renderer blends quickly anyway and without allocating.
    const bool scaled = static_cast<float>(whole.w) != dst.w || static_cast<float>(whole.h) != dst.h;
    // A flipped copy that crosses the edge gets in only through reachPast; an unflipped one also
    // does when it lies on whole pixels.
    if (software_ && (scaled || flip != SDL_FLIP_NONE) &&
        (Fits(dst) || (flip == SDL_FLIP_NONE && PastEdge(dst)) ||
         (reachPast && ReachOf(dst) == Reach::Partly))) {
        SDL_Texture* twin = TwinOf(texture);
        // The twin is drawn plain; the texture's tint goes on the stretched copy's last step.
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        // Stretch returns false only before it has drawn to the caller's target, so falling
        // through to SDL cannot blend the picture twice.
        if (twin != nullptr && Stretch(MarkOf(texture), twin, whole, dst, flip, SDL_Color{r, g, b, a}))
            return;
    }
    // SDL's software renderer takes any copy asked with a flip, even none, through its slow
    // path that makes scratch pictures: a plain copy is asked as one.
    if (flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, texture, source, &dst);
        return;
    }
    SDL_RenderCopyExF(renderer_, texture, source, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

bool UnturnedCopy::Stretch(uint64_t mark, SDL_Texture* twin, const SDL_Rect& source, const SDL_FRect& dst,
                           int flip, SDL_Color tint) {
    // On whole pixels, both edges rounded: a mirrored figure then covers the very pixels the
    // unmirrored one does. The stretched copy is that size, so the second copy is one to one.
    const int x = static_cast<int>(std::lround(dst.x));
    const int y = static_cast<int>(std::lround(dst.y));
    // The width comes from the rounded edges, not from rounding dst.w: x = 10.4 with w = 5.2 runs
    // from 10 to 16, 6 pixels, where 5.2 alone would round to 5. Copies that share an edge
    // therefore meet without a gap or overlap.
    const int w = static_cast<int>(std::lround(dst.x + dst.w)) - x;
    const int h = static_cast<int>(std::lround(dst.y + dst.h)) - y;
    // A copy that covers no whole pixel counts as done, so Copy does not pass it on to SDL.
    if (w <= 0 || h <= 0) return true;
    const SDL_Rect at{x, y, w, h};
    if (const Stretched* kept = KeptCopy(mark, twin, source, w, h, flip)) {
        CopyTinted(keptPicture_, kept->at, at, tint);
        return true;
    }
    // Reached when the copy is too large to keep or the kept picture could not be made or painted.
    if (!EnsureScratch(w, h)) return false;
    const SDL_Rect region{0, 0, w, h};
    if (!StretchInto(scratch_, region, twin, source, flip)) return false;
    CopyTinted(scratch_, region, at, tint);
    return true;
}

// The tint is applied only here, so the stretched pixels stay untinted and one kept copy serves a
// texture in whatever tint it is drawn next.
void UnturnedCopy::CopyTinted(SDL_Texture* from, const SDL_Rect& region, const SDL_Rect& at, SDL_Color tint) {
    SDL_SetTextureColorMod(from, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(from, tint.a);
    SDL_RenderCopy(renderer_, from, &region, &at);
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
}

// The twin does not blend, so the region is overwritten, alpha included, and needs no clearing
// first. On failure the region may be half done, but the caller's target is back in place.
bool UnturnedCopy::StretchInto(SDL_Texture* target, const SDL_Rect& region, SDL_Texture* twin,
                               const SDL_Rect& source, int flip) {
    const TargetState state(renderer_);
    if (SDL_SetRenderTarget(renderer_, target) != 0 ||
        SDL_RenderCopy(renderer_, twin, &source, &region) != 0) {
        state.Restore(renderer_);
        return false;
    }
    if (flip != SDL_FLIP_NONE) {
        // Flipped by rows of our own once stretched, as SDL's flipped copy does: SDL's own way builds
        // three scratch pictures every time.
        flipped_.resize(static_cast<size_t>(region.w) * static_cast<size_t>(region.h));
        const int pitch = region.w * static_cast<int>(sizeof(Uint32));
        // Reads from the current target, so this has to come before the state is restored.
        if (SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_ARGB8888, flipped_.data(), pitch) != 0) {
            state.Restore(renderer_);
            return false;
        }
        FlipRows(flipped_, region.w, region.h, flip);
        SDL_UpdateTexture(target, &region, flipped_.data(), pitch);
    }
    state.Restore(renderer_);
    return true;
}

const UnturnedCopy::Stretched* UnturnedCopy::KeptCopy(uint64_t mark, SDL_Texture* twin,
                                                      const SDL_Rect& source, int w, int h, int flip) {
    // The height test also guarantees that the copy fits once the picture has been started afresh.
    if (keptUnavailable_ || w > KEPT_WIDTH || h > keptHeight_) return nullptr;
    if (kept_.empty()) kept_.resize(KEPT_SLOTS);
    size_t slot = KeptSlot(mark, source, w, h, flip);
    // Walks to the next slot on a clash, from 1023 round to 0. It is sure to end because at most
    // half the slots are filled. On a miss, slot is left at the empty place where the new entry
    // will go.
    for (;; slot = (slot + 1) & (KEPT_SLOTS - 1)) {
        const Stretched& k = kept_[slot];
        if (k.mark == 0) break;
        if (k.mark == mark && k.w == w && k.h == h && k.flip == flip && k.source.x == source.x &&
            k.source.y == source.y && k.source.w == source.w && k.source.h == source.h) {
            ++keptHits_;
            return &k;
        }
    }
    if (keptPicture_ == nullptr) {
        keptPicture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         KEPT_WIDTH, keptHeight_);
        if (keptPicture_ == nullptr) {
            // Remembered so that a failed creation is not tried again on each later copy.
            keptUnavailable_ = true;
            return nullptr;
        }
        SDL_SetTextureBlendMode(keptPicture_, SDL_BLENDMODE_BLEND);
    }
    // A new shelf when this row is full; everything afresh when the picture or the table is.
    if (shelfX_ + w > KEPT_WIDTH) {
        // Shelves are as tall as their tallest copy: after copies 30 and 50 high, the next shelf
        // starts 50 rows lower. With shelfX_ at 1000, a copy 40 wide would end at 1040, past 1024,
        // and so opens one.
        shelfY_ += shelfH_;
        shelfX_ = 0;
        shelfH_ = 0;
    }
    if (shelfY_ + h > keptHeight_ || keptCount_ >= KEPT_SLOTS / 2) {
        ForgetKept();
        // The search must start again from the emptied table: the old slot may lie beyond its
        // starting slot, and lookups stop at the first empty one, so an entry put there would
        // never be found.
        slot = KeptSlot(mark, source, w, h, flip);
    }
    const SDL_Rect region{shelfX_, shelfY_, w, h};
    // The shelf position, the count and the table change only after this succeeds, so a failure
    // uses up no room and leaves no entry pointing at unpainted pixels.
    if (!StretchInto(keptPicture_, region, twin, source, flip)) return nullptr;
    shelfX_ += w;
    shelfH_ = std::max(shelfH_, h);
    ++keptCount_;
    ++keptMade_;
    kept_[slot] = Stretched{mark, source, w, h, flip, region};
    return &kept_[slot];
}

// The old pixels may stay, since each new copy overwrites its own region. Filling instead of
// clearing keeps the table's size and memory.
void UnturnedCopy::ForgetKept() {
    std::fill(kept_.begin(), kept_.end(), Stretched{});
    keptCount_ = 0;
    shelfX_ = 0;
    shelfY_ = 0;
    shelfH_ = 0;
}

bool UnturnedCopy::Turn(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect& dst, double angle,
                        SDL_FPoint centre) {
    int outW = 0;
    int outH = 0;
    int w = 0;
    int h = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    // Nearest scaling is left to SDL as well. Each false return in this method comes before the
    // final RenderCopy, so the caller can safely draw the copy another way.
    if (!software_ || renderer_ == nullptr || texture == nullptr ||
        SDL_GetRendererOutputSize(renderer_, &outW, &outH) != 0 ||
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
        SDL_GetTextureBlendMode(texture, &blend) != 0 || SDL_GetTextureScaleMode(texture, &scale) != 0 ||
        blend != SDL_BLENDMODE_BLEND || scale == SDL_ScaleModeNearest)
        return false;
    // Where SDL puts the copy: its rectangle cut to whole pixels toward zero.
    const SDL_Rect at{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                      static_cast<int>(dst.h)};
    if (at.w <= 0 || at.h <= 0 || at.w > outW || at.h > outH) return false;
    const bool still = angle == 0;
    const PixelTurn turn(at.w, at.h, angle, centre);
    if (!still && turn.quarterTurn()) return false;
    const PixelTurn::Box box = still ? PixelTurn::Box{0, 0, at.w, at.h} : turn.box();
    if (box.width <= 0 || box.height <= 0 || box.width > outW || box.height > outH) return false;
    Uint8 r = 255;
    Uint8 g = 255;
    Uint8 b = 255;
    Uint8 a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    // Bit 1 is colour and bit 2 alpha, which gives the index 0 to 3 into turnedPictures_. The
    // three channels ANDed are 255 only if each one is: 255, 200, 255 with alpha 128 gives 3.
    const int kind = ((r & g & b) != 255 ? 1 : 0) | (a != 255 ? 2 : 0);
    // The twin is made (once) of the texture's own texels, not tinted.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Texture* twin = TwinOf(texture);
    // Put back before the results are checked, so an early return leaves the texture's tint as it
    // was.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    SDL_Texture* picture = TurnedPicture(kind, box.width, box.height);
    const SDL_Rect whole = source != nullptr ? *source : SDL_Rect{0, 0, w, h};
    if (twin == nullptr || picture == nullptr || !StretchAndRead(twin, whole, at.w, at.h)) return false;
    const Uint32* pixels = turnFrom_.data();
    if (!still) {
        turned_.resize(static_cast<size_t>(box.width) * static_cast<size_t>(box.height));
        turn.Turn(turnFrom_.data(), turned_.data());
        pixels = turned_.data();
    }
    const SDL_Rect region{0, 0, box.width, box.height};
    // Only the corner is written, as the picture may be larger than the box; the copy below reads
    // that same region.
    SDL_UpdateTexture(picture, &region, pixels, box.width * static_cast<int>(sizeof(Uint32)));
    SDL_SetTextureColorMod(picture, r, g, b);
    SDL_SetTextureAlphaMod(picture, a);
    // The box is relative to the unturned copy's corner: for a copy at 100, 50 and a box at -8,
    // -5, the turned picture lands at 92, 45.
    const SDL_Rect to{at.x + box.x, at.y + box.y, box.width, box.height};
    SDL_RenderCopy(renderer_, picture, &region, &to);
    return true;
}

bool UnturnedCopy::StretchIntoScratch(SDL_Texture* twin, const SDL_Rect& source, int w, int h) {
    if (!EnsureScratch(w, h) || SDL_SetRenderTarget(renderer_, scratch_) != 0) return false;
    const SDL_Rect region{0, 0, w, h};
    return SDL_RenderCopy(renderer_, twin, &source, &region) == 0;
}

// The state is taken before the scratch becomes the target, and the pixels are read while it still
// is.
bool UnturnedCopy::StretchAndRead(SDL_Texture* twin, const SDL_Rect& source, int w, int h) {
    const TargetState state(renderer_);
    if (!StretchIntoScratch(twin, source, w, h)) {
        state.Restore(renderer_);
        return false;
    }
    const SDL_Rect region{0, 0, w, h};
    turnFrom_.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    const bool read = SDL_RenderReadPixels(renderer_, &region, SDL_PIXELFORMAT_ARGB8888, turnFrom_.data(),
                                           w * static_cast<int>(sizeof(Uint32))) == 0;
    state.Restore(renderer_);
    return read;
}

// Grows each side on its own and never shrinks: a 100 x 40 picture asked for 60 x 80 becomes 100 x
// 80. The old one is destroyed only once the new one exists, so a failure keeps it usable.
SDL_Texture* UnturnedCopy::TurnedPicture(int kind, int w, int h) {
    Kept& k = turnedPictures_[static_cast<size_t>(kind)];
    if (k.texture != nullptr && w <= k.w && h <= k.h) return k.texture;
    const int newW = std::max(w, k.w);
    const int newH = std::max(h, k.h);
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, newW, newH);
    if (made == nullptr) return nullptr;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    if (k.texture != nullptr) SDL_DestroyTexture(k.texture);
    k = {made, newW, newH};
    return made;
}

// Growing loses the scratch's contents, which is harmless because each user stretches into it
// afresh.
bool UnturnedCopy::EnsureScratch(int w, int h) {
    if (scratch_ != nullptr && w <= scratchW_ && h <= scratchH_) return true;
    const int newW = std::max(w, scratchW_);
    const int newH = std::max(h, scratchH_);
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, newW, newH);
    if (made == nullptr) return false;
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
    scratch_ = made;
    scratchW_ = newW;
    scratchH_ = newH;
    return true;
}

SDL_Texture* UnturnedCopy::TwinOf(SDL_Texture* texture) {
    ++copies_;
    // The sweep runs before the lookup, so it cannot free the twin about to be returned.
    if (copies_ % SWEEP_EVERY_COPIES == 0) ForgetUnused();
    const uint64_t key = MarkOf(texture);
    auto found = twins_.find(key);
    if (found == twins_.end()) {
        // Trimming comes before the new twin is made, so the total may pass the budget by that
        // twin until the next miss: 500000 pixels kept plus a 200 x 200 twin makes 540000, over
        // the 524288 allowed.
        KeepWithinBudget();
        SDL_Texture* made = MakeTwin(texture);
        if (made == nullptr) return nullptr;
        int w = 0;
        int h = 0;
        SDL_QueryTexture(made, nullptr, nullptr, &w, &h);
        const long pixels = static_cast<long>(w) * h;
        twinPixels_ += pixels;
        found = twins_.emplace(key, Twin{made, copies_, pixels}).first;
    }
    found->second.lastUse = copies_;
    return found->second.texture;
}

// The twin is copied once and then found by mark alone, so it shows the texels the texture had at
// this moment. Pixels written to the same texture later do not reach it.
SDL_Texture* UnturnedCopy::MakeTwin(SDL_Texture* texture) {
    int w = 0;
    int h = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 ||
        SDL_GetTextureBlendMode(texture, &blend) != 0 || SDL_GetTextureScaleMode(texture, &scale) != 0)
        return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (made == nullptr) return nullptr;
    const TargetState state(renderer_);
    bool ok = SDL_SetRenderTarget(renderer_, made) == 0;
    if (ok) {
        // The twin holds the texture's own texels: any tint goes on where it is drawn.
        Uint8 r = 255, g = 255, b = 255, a = 255;
        SDL_GetTextureColorMod(texture, &r, &g, &b);
        SDL_GetTextureAlphaMod(texture, &a);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        // Without blending the texels arrive unchanged, alpha included, instead of mixing with the
        // new target's undefined contents. The texture's own mode and tint are put back whether or
        // not the copy works.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        ok = SDL_RenderCopy(renderer_, texture, nullptr, nullptr) == 0;
        SDL_SetTextureBlendMode(texture, blend);
        SDL_SetTextureColorMod(texture, r, g, b);
        SDL_SetTextureAlphaMod(texture, a);
    }
    // The target is restored first so that a failed twin is not destroyed while it is being drawn
    // to.
    state.Restore(renderer_);
    if (!ok) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    // StretchInto and StretchIntoScratch rely on this to replace what their target held. The
    // texture's scale mode is carried over so that the stretch filters as the texture itself
    // would.
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(made, scale);
    return made;
}

void UnturnedCopy::ForgetUnused() {
    for (auto it = twins_.begin(); it != twins_.end();) {
        if (copies_ - it->second.lastUse > TWIN_IDLE_COPIES) {
            SDL_DestroyTexture(it->second.texture);
            twinPixels_ -= it->second.pixels;
            it = twins_.erase(it);
        } else {
            ++it;
        }
    }
}

// Searches all twins for each one dropped, which is bearable because it runs only when a twin is
// missing. Kept stretched copies stay valid afterwards: they have their own pixels, and the
// texture's mark does not change.
void UnturnedCopy::KeepWithinBudget() {
    while (twinPixels_ > TWIN_PIXEL_BUDGET && !twins_.empty()) {
        auto oldest = twins_.begin();
        for (auto it = twins_.begin(); it != twins_.end(); ++it) {
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        }
        SDL_DestroyTexture(oldest->second.texture);
        twinPixels_ -= oldest->second.pixels;
        twins_.erase(oldest);
    }
}
