#include "platform/ui/UIPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Fonts.h"
#include "platform/ui/UIRect.h"

namespace {

Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

float FitBorder(float a, float b, float length) {
    // Borders wider than the box shrink together, keeping their proportion.
    const float sum = a + b;
    return sum > length && sum > 0 ? a * length / sum : a;
}

}  // namespace

UIPainter::UIPainter(SDL_Renderer* renderer)
    : renderer_(renderer), boxes_(renderer), copy_(renderer), seeThrough_(renderer) {}

int UIPainter::keptTints() const {
    return static_cast<int>(std::count_if(keptTints_.begin(), keptTints_.end(),
                                          [](const KeptTint& k) { return k.texture != nullptr; }));
}

UIPainter::~UIPainter() {
    for (const KeptTint& k : keptTints_) {
        if (k.texture != nullptr) SDL_DestroyTexture(k.texture);
    }
}

void UIPainter::BeginFrame(Vector2 screenSize) {
    ++frame_;
    screenSize_ = {std::max(screenSize.x, 1.0f), std::max(screenSize.y, 1.0f)};
    // A frame drawn only in part starts inside that part's limit: kept, it holds when a texture made
    // along the way changes the target, and what lies wholly outside is passed over.
    clip_ = {};
    if (renderer_ != nullptr && SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE) {
        SDL_Rect r{};
        SDL_RenderGetClipRect(renderer_, &r);
        clip_ = Clip{true, r.x, r.y, r.w, r.h};
    }
    int w = 0, h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        outputScale_ = {1, 1};
        return;
    }
    outputScale_ = {w / screenSize_.x, h / screenSize_.y};
}

Placement UIPainter::Place(const UIRect& rect) const {
    const Vector2 p = rect.ScreenPosition();
    const Vector2 s = rect.ScreenScale();
    return {p.x * outputScale_.x, (screenSize_.y - p.y) * outputScale_.y, s.x * outputScale_.x,
            s.y * outputScale_.y, -static_cast<double>(rect.ScreenRotation())};
}

Placement UIPainter::PlaceAt(Vector2 p) const {
    return {p.x * outputScale_.x, (screenSize_.y - p.y) * outputScale_.y, outputScale_.x, outputScale_.y, 0};
}

bool UIPainter::Destination(ScreenRect local, const Placement& at, SDL_FRect& dst) {
    const float x0 = at.pivotX + local.x * at.scaleX;
    const float x1 = at.pivotX + local.right() * at.scaleX;
    // Local y goes up, output y down.
    const float y0 = at.pivotY - local.top() * at.scaleY;
    const float y1 = at.pivotY - local.y * at.scaleY;
    dst = SDL_FRect{std::min(x0, x1), std::min(y0, y1), std::fabs(x1 - x0), std::fabs(y1 - y0)};
    if (dst.w <= 0 || dst.h <= 0) return false;
    if (at.angle == 0) {
        // Unrotated quads sit on whole pixels, keeping texts and edges sharp. Both edges are rounded
        // (not the start and the size), so the pieces of a nine-slice meet without a seam.
        const float right = std::round(dst.x + dst.w);
        const float bottom = std::round(dst.y + dst.h);
        dst.x = std::round(dst.x);
        dst.y = std::round(dst.y);
        dst.w = right - dst.x;
        dst.h = bottom - dst.y;
    }
    return dst.w > 0 && dst.h > 0;
}

void UIPainter::Quad(SDL_Texture* texture, const SDL_Rect* source, ScreenRect local, const Placement& at,
                     Color tint) {
    if (texture == nullptr || renderer_ == nullptr) return;
    const Uint8 alpha = ToByte(tint.a);
    if (alpha == 0) return;
    SDL_FRect dst{};
    if (!Destination(local, at, dst)) return;
    const SDL_FPoint center{at.pivotX - dst.x, at.pivotY - dst.y};
    int flip = SDL_FLIP_NONE;
    if (at.scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (at.scaleY < 0) flip |= SDL_FLIP_VERTICAL;
    const Uint8 r = ToByte(tint.r), g = ToByte(tint.g), b = ToByte(tint.b);
    if (at.angle == 0 && alpha == 255 && r == 255 && g == 255 && b == 255) {
        copy_.Copy(texture, source, dst, flip);
        return;
    }
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, alpha);
    // Unturned, stretched whole and tinted on the one-to-one copy: a clip then cuts it at the very
    // pixels it shows unclipped (a frame drawn only in part matches the whole one).
    if (at.angle == 0 && copy_.software()) {
        copy_.Copy(texture, source, dst, flip);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        return;
    }
    if (flip != SDL_FLIP_NONE || !copy_.Turn(texture, source, dst, at.angle, center))
        SDL_RenderCopyExF(renderer_, texture, source, &dst, at.angle, &center,
                          static_cast<SDL_RendererFlip>(flip));
    // Picture textures are shared with the world's sprites: leave them as found.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

void UIPainter::Fill(const SDL_FRect& dst, Color tint, int texelAlpha, const SDL_Rect* hole) {
    // What a tinted copy of a texel of this opacity puts down, so that both draw the same pixels.
    const int alpha = texelAlpha * ToByte(tint.a) / 255;
    if (alpha == 0) return;
    SDL_SetRenderDrawBlendMode(renderer_, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b),
                           static_cast<Uint8>(alpha));
    const SDL_Color colour{ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), static_cast<Uint8>(alpha)};
    SDL_FRect cut{};
    const SDL_FRect inside = hole != nullptr
                                 ? SDL_FRect{static_cast<float>(hole->x), static_cast<float>(hole->y),
                                             static_cast<float>(hole->w), static_cast<float>(hole->h)}
                                 : SDL_FRect{};
    if (hole == nullptr || SDL_IntersectFRect(&dst, &inside, &cut) == SDL_FALSE) {
        FillRect(dst, colour);
    } else {
        // Around the hole: the bands above and below it, then beside it.
        const SDL_FRect around[4] = {
            {dst.x, dst.y, dst.w, cut.y - dst.y},
            {dst.x, cut.y + cut.h, dst.w, dst.y + dst.h - cut.y - cut.h},
            {dst.x, cut.y, cut.x - dst.x, cut.h},
            {cut.x + cut.w, cut.y, dst.x + dst.w - cut.x - cut.w, cut.h},
        };
        for (const SDL_FRect& r : around) {
            if (r.w > 0 && r.h > 0) FillRect(r, colour);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void UIPainter::FillRect(const SDL_FRect& dst, SDL_Color colour) {
    // The pixels SDL's fill takes: the corner truncated, at least one pixel each way.
    const SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y),
                         std::max(static_cast<int>(dst.w), 1), std::max(static_cast<int>(dst.h), 1)};
    if (seeThrough_.Fill(whole, colour)) return;
    SDL_RenderFillRectF(renderer_, &dst);
}

bool UIPainter::OpaqueInside(ScreenRect local, const Placement& at, float cornerRadius,
                             SDL_Rect& inside) const {
    if (at.angle != 0) return false;
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(local.width, local.height) * 0.5f);
    const ScreenRect middle{local.x + radius, local.y + radius, local.width - 2 * radius,
                            local.height - 2 * radius};
    SDL_FRect dst{};
    if (!Destination(middle, at, dst)) return false;
    inside = {static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
              static_cast<int>(dst.h)};
    return true;
}

bool UIPainter::FillPiece(const BoxTexture& box, int piece, const SDL_Rect& s, ScreenRect local,
                          const Placement& at, Color tint, const SDL_Rect* hole) {
    // Only the software renderer stretches slowly; elsewhere a stretched copy is one textured quad,
    // which batches with the rest of the interface.
    if (renderer_ == nullptr || !copy_.software() || at.angle != 0) return false;
    // A piece's colours are read off the texture's middle column or row, which it must cross.
    const int middle = static_cast<int>(box.middleColumn.size()) / 2;
    const bool crossesColumn = s.x <= middle && middle < s.x + s.w;
    const bool crossesRow = s.y <= middle && middle < s.y + s.h;
    const PieceShape shape = box.shapes[static_cast<size_t>(piece)];
    if (shape == PieceShape::Varied) return false;
    SDL_FRect dst{};
    if (!Destination(local, at, dst)) return true;
    // SDL cuts a stretched copy at a clip by its own rounding, a line more or less than a fill.
    if (!InsideClip(dst)) return false;
    if (shape == PieceShape::Flat && (crossesColumn || crossesRow)) {
        Fill(dst, tint,
             crossesColumn ? box.middleColumn[static_cast<size_t>(s.y)]
                           : box.middleRow[static_cast<size_t>(s.x)],
             hole);
        return true;
    }
    // A band of rows (or columns) is filled a line at a time, where each line of the output is one of
    // the texture's: not flipped, nor scaled across the band.
    if (shape == PieceShape::Rows && crossesColumn && at.scaleY > 0) {
        if (static_cast<int>(dst.h) != s.h) return false;
        for (int k = 0; k < s.h; ++k)
            Fill({dst.x, dst.y + static_cast<float>(k), dst.w, 1}, tint,
                 box.middleColumn[static_cast<size_t>(s.y + k)]);
        return true;
    }
    if (shape == PieceShape::Columns && crossesRow && at.scaleX > 0) {
        if (static_cast<int>(dst.w) != s.w) return false;
        for (int k = 0; k < s.w; ++k)
            Fill({dst.x + static_cast<float>(k), dst.y, 1, dst.h}, tint,
                 box.middleRow[static_cast<size_t>(s.x + k)]);
        return true;
    }
    return false;
}

bool UIPainter::InsideClip(const SDL_FRect& dst) const {
    // By the pushed limits alone: a frame drawn in part makes the choices the whole frame makes, so
    // that its pixels are the same (a fill SDL clips to the area is exact).
    if (!clip_.ownEnabled) return true;
    const SDL_Rect& own = clip_.own;
    return dst.x >= static_cast<float>(own.x) && dst.y >= static_cast<float>(own.y) &&
           dst.x + dst.w <= static_cast<float>(own.x + own.w) &&
           dst.y + dst.h <= static_cast<float>(own.y + own.h);
}

bool UIPainter::OutsideClip(ScreenRect local, const Placement& at) const {
    SDL_FRect dst{};
    if (!clip_.enabled || at.angle != 0 || !Destination(local, at, dst)) return false;
    return dst.x + dst.w <= static_cast<float>(clip_.x) || dst.y + dst.h <= static_cast<float>(clip_.y) ||
           dst.x >= static_cast<float>(clip_.x + clip_.w) || dst.y >= static_cast<float>(clip_.y + clip_.h);
}

void UIPainter::NineSlice(SDL_Texture* texture, int tw, int th, SliceBorders src, SliceBorders dst,
                          ScreenRect local, const Placement& at, Color tint, bool centre,
                          const BoxTexture* box, const SDL_Rect* hole) {
    if (texture == nullptr) return;
    // A stretched texel is the slowest thing the software renderer draws, by the pixel: the pieces of
    // a box are filled where they are of one colour, or of one colour a line.
    const auto draw = [&](int piece, const SDL_Rect& s, ScreenRect d) {
        if (box != nullptr && FillPiece(*box, piece, s, d, at, tint, hole)) return;
        if (SDL_Texture* tinted = box != nullptr ? TintedBox(*box, tint) : nullptr) {
            Quad(tinted, &s, d, at, Color{1, 1, 1, 1});
            return;
        }
        Quad(texture, &s, d, at, tint);
    };
    if (!src.any()) {
        // All centre: a square box, or a full-screen dim.
        if (centre) draw(4, SDL_Rect{0, 0, tw, th}, local);
        return;
    }
    const float l = FitBorder(dst.left, dst.right, local.width);
    const float r = FitBorder(dst.right, dst.left, local.width);
    const float b = FitBorder(dst.bottom, dst.top, local.height);
    const float t = FitBorder(dst.top, dst.bottom, local.height);
    // Columns and rows: source in texture pixels (y down), destination in local units (y up).
    const int sx[4] = {0, static_cast<int>(src.left), tw - static_cast<int>(src.right), tw};
    const int sy[4] = {0, static_cast<int>(src.top), th - static_cast<int>(src.bottom), th};
    const float dx[4] = {local.x, local.x + l, local.right() - r, local.right()};
    const float dy[4] = {local.top(), local.top() - t, local.y + b, local.y};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            const ScreenRect d{dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]};
            if (s.w <= 0 || s.h <= 0 || d.width <= 0 || d.height <= 0) continue;
            if (!centre && row == 1 && col == 1) continue;
            draw(row * 3 + col, s, d);
        }
    }
}

void UIPainter::Box(ScreenRect local, const Placement& at, float cornerRadius, Color color,
                    const SDL_Rect* hole) {
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(local.width, local.height) * 0.5f);
    // Made at the output's scale (not the element's animated one, which would make a texture a frame).
    const int px = std::min(static_cast<int>(std::lround(radius * outputScale_.y)), BoxTextures::MAX_RADIUS);
    const BoxTexture& box = boxes_.Box(px);
    const int size = 2 * px + 2;
    const auto border = static_cast<float>(px);
    NineSlice(box.texture, size, size, {border, border, border, border}, {radius, radius, radius, radius},
              local, at, color, true, &box, hole);
}

void UIPainter::Shadow(ScreenRect local, const Placement& at, float cornerRadius, const SoftShadow& shadow,
                       float alpha, bool underOpaqueBox) {
    if (!shadow.on) return;
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(local.width, local.height) * 0.5f);
    const float blur = std::max(shadow.blur, 0.0f);
    const int rpx = std::min(static_cast<int>(std::lround(radius * outputScale_.y)), BoxTextures::MAX_RADIUS);
    const int bpx = std::min(static_cast<int>(std::lround(blur * outputScale_.y)), BoxTextures::MAX_BLUR);
    const BoxTexture& tex = boxes_.Shadow(rpx, bpx);
    const int size = 2 * (rpx + bpx) + 2;
    const auto srcBorder = static_cast<float>(rpx + bpx);
    const float dstBorder = radius + blur;
    const ScreenRect grown{local.x - blur, local.y - blur, local.width + 2 * blur, local.height + 2 * blur};
    // The offset is on the screen, whatever the element's rotation.
    Placement moved = at;
    moved.pivotX += shadow.offset.x * outputScale_.x;
    moved.pivotY -= shadow.offset.y * outputScale_.y;
    Color c = shadow.color;
    c.a *= alpha;
    // The centre piece is the box inset by its corner radius, moved by the offset: while the offset
    // stays a pixel inside the radius, the box's opaque inside covers it whole.
    const float offsetX = std::fabs(shadow.offset.x * outputScale_.x);
    const float offsetY = std::fabs(shadow.offset.y * outputScale_.y);
    const bool hidden = underOpaqueBox && at.angle == 0 && offsetX + 1 <= radius * std::fabs(at.scaleX) &&
                        offsetY + 1 <= radius * std::fabs(at.scaleY);
    NineSlice(tex.texture, size, size, {srcBorder, srcBorder, srcBorder, srcBorder},
              {dstBorder, dstBorder, dstBorder, dstBorder}, grown, moved, c, !hidden, &tex);
}

void UIPainter::Free(TextTexture& text) {
    if (text.texture != nullptr) SDL_DestroyTexture(text.texture);
    if (text.dressed.texture != nullptr) SDL_DestroyTexture(text.dressed.texture);
    for (const TextTexture::Tinted& t : text.tinted) {
        if (t.texture != nullptr) SDL_DestroyTexture(t.texture);
    }
    text = TextTexture{};
}

namespace {
uint32_t TintKey(Color tint) {
    return (uint32_t{ToByte(tint.r)} << 24) | (uint32_t{ToByte(tint.g)} << 16) |
           (uint32_t{ToByte(tint.b)} << 8) | ToByte(tint.a);
}
}  // namespace

SDL_Texture* UIPainter::MakeTinted(SDL_Texture* source, Color tint) {
    int w = 0;
    int h = 0;
    if (SDL_QueryTexture(source, nullptr, nullptr, &w, &h) != 0) return nullptr;
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (made == nullptr) return nullptr;
    // The source copied in the tint without blending: each texel as a tinted copy would blend it.
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, made) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(source, ToByte(tint.a));
    SDL_RenderCopy(renderer_, source, nullptr, nullptr);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Changing target forgets the clip.
    if (clip_.enabled) {
        const SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
        SDL_RenderSetClipRect(renderer_, &r);
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
}

SDL_Texture* UIPainter::PreTinted(const TextTexture& text, Color tint) {
    if (!copy_.software() || text.texture == nullptr) return nullptr;
    // A text this large (the ticker's strip, drawn large) shows only a part at a time: a copy of it
    // all would cost more memory than tinting that part costs time.
    if (static_cast<long>(text.width) * text.height > MAX_TINTED_TEXT_PIXELS) return nullptr;
    const uint32_t key = TintKey(tint);
    TextTexture::Tinted* free = nullptr;
    for (TextTexture::Tinted& t : text.tinted) {
        if (t.texture != nullptr && t.tint == key) return t.texture;
        if (t.texture == nullptr && free == nullptr) free = &t;
    }
    if (free == nullptr) return nullptr;
    SDL_Texture* made = MakeTinted(text.texture, tint);
    if (made != nullptr) *free = {made, key};
    return made;
}

SDL_Texture* UIPainter::TintedBox(const BoxTexture& box, Color tint) {
    if (!copy_.software() || box.texture == nullptr) return nullptr;
    const uint32_t key = TintKey(tint);
    KeptTint* oldest = &keptTints_[0];
    for (KeptTint& k : keptTints_) {
        if (k.source == box.texture && k.tint == key) {
            if (k.texture == nullptr && k.lastFrame == frame_ - 1) k.texture = MakeTinted(box.texture, tint);
            k.lastFrame = frame_;
            return k.texture;
        }
        if (k.lastFrame < oldest->lastFrame) oldest = &k;
    }
    // Seen for the first time: kept only if it comes again next frame.
    if (oldest->texture != nullptr) SDL_DestroyTexture(oldest->texture);
    *oldest = {box.texture, key, nullptr, frame_};
    return nullptr;
}

uint32_t UIPainter::InkOf(const TextStyle& style) {
    // The outline tints the glyphs in its own colour: it needs them white.
    if (style.outline.a > 0) return 0xFFFFFFu;
    return (uint32_t{ToByte(style.color.r)} << 16) | (uint32_t{ToByte(style.color.g)} << 8) |
           ToByte(style.color.b);
}

void UIPainter::Glyphs(const TextTexture& text, ScreenRect block, const Placement& at, Color tint,
                       bool steady) {
    // Glyphs already in the tint's colour take only its opacity; black (a shadow) is black whatever
    // the ink.
    const uint32_t rgb = TintKey(tint) >> 8;
    if (rgb == text.ink) tint = {1, 1, 1, tint.a};
    if (ToByte(tint.a) == 255 && (TintKey(tint) >> 8) == 0xFFFFFFu) {
        Quad(text.texture, nullptr, block, at, tint);
        return;
    }
    // A fading text changes its tint every frame: that is left to SDL's tinted copy.
    if (SDL_Texture* tinted = steady ? PreTinted(text, tint) : nullptr) {
        Quad(tinted, nullptr, block, at, Color{1, 1, 1, 1});
        return;
    }
    Quad(text.texture, nullptr, block, at, tint);
}

void UIPainter::MakeText(TextTexture& into, TextLayout& layout, std::string_view text,
                         const TextStyle& style) {
    Free(into);
    into.ink = InkOf(style);
    if (renderer_ == nullptr || text.empty()) return;
    int px = static_cast<int>(std::lround(style.fontSize * outputScale_.y));
    const int maxWidth = static_cast<int>(std::lround(style.maxWidth * outputScale_.x));
    // Fitted at the output's own size, where a word must not be cut either.
    if (style.minFontSize > 0 && maxWidth > 0) {
        px = layout.LayFitting(style.bold, px,
                               static_cast<int>(std::lround(style.minFontSize * outputScale_.y)), text,
                               maxWidth, style.maxLines);
    }
    TTF_Font* font = Fonts::Shared().Get(style.bold, px);
    if (font == nullptr) return;
    if (style.minFontSize <= 0 || maxWidth <= 0) layout.Lay(font, px, text, maxWidth);
    const int w = layout.width();
    const int h = layout.Height(style.lineSpacing);
    if (w <= 0 || h <= 0) return;
    const uint32_t ink = into.ink;
    const SDL_Color inkColour{static_cast<Uint8>(ink >> 16), static_cast<Uint8>(ink >> 8),
                              static_cast<Uint8>(ink), 255};
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (block == nullptr) return;
    // Clear in the ink, so that a text drawn smoothed larger or smaller keeps its colour at its edges.
    SDL_FillRect(block, nullptr, ink);
    const int skip = layout.LineSkip(style.lineSpacing);
    int y = 0;
    for (const TextLine& line : layout.lines()) {
        if (line.length > 0) {
            lineScratch_.assign(text.substr(line.start, line.length));
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, lineScratch_.c_str(), inkColour);
            if (glyphs != nullptr) {
                int x = 0;
                if (style.align == TextAlign::Center) x = (w - line.width) / 2;
                if (style.align == TextAlign::Right) x = w - line.width;
                SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                SDL_Rect to{x, y, glyphs->w, glyphs->h};
                SDL_BlitSurface(glyphs, nullptr, block, &to);
                SDL_FreeSurface(glyphs);
            }
        }
        y += skip;
    }
    // The coverage is kept only for a text that can be composed with its dress (see Dressed).
    if (static_cast<long>(w) * h <= MAX_DRESSED_TEXT_PIXELS) {
        into.coverage.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
        for (int row = 0; row < h; ++row) {
            const auto* texels = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(block->pixels) + static_cast<ptrdiff_t>(row) * block->pitch);
            for (int x = 0; x < w; ++x) into.coverage[static_cast<size_t>(row) * w + x] = texels[x] >> 24;
        }
    }
    into.texture = SDL_CreateTextureFromSurface(renderer_, block);
    SDL_FreeSurface(block);
    if (into.texture == nullptr) return;
    SDL_SetTextureBlendMode(into.texture, SDL_BLENDMODE_BLEND);
    into.width = w;
    into.height = h;
}

ScreenRect UIPainter::TextBlock(const TextTexture& text, ScreenRect local, const TextStyle& style) const {
    const float w = static_cast<float>(text.width) / outputScale_.x;
    const float h = static_cast<float>(text.height) / outputScale_.y;
    float x = local.x;
    if (style.align == TextAlign::Center) x = local.x + (local.width - w) * 0.5f;
    if (style.align == TextAlign::Right) x = local.right() - w;
    float y = local.y + (local.height - h) * 0.5f;
    if (style.vAlign == TextVAlign::Top) y = local.top() - h;
    if (style.vAlign == TextVAlign::Bottom) y = local.y;
    return {x, y, w, h};
}

void UIPainter::Text(const TextTexture& text, ScreenRect local, const TextStyle& style, const Placement& at,
                     float alpha) {
    if (text.texture == nullptr || alpha <= 0) return;
    const ScreenRect block = TextBlock(text, local, style);
    // Steady and at its own size, one composed copy; a pop or a fade is drawn by the copies.
    if ((style.shadow || style.outline.a > 0) && alpha >= 1 && at.angle == 0 && at.scaleX == outputScale_.x &&
        at.scaleY == outputScale_.y) {
        // Each copy's offset on whole pixels, as the copy would round its place.
        const float x0 = at.pivotX + block.x * at.scaleX;
        const float y0 = at.pivotY - block.top() * at.scaleY;
        const auto whole = [](float from, float by) {
            return static_cast<int>(std::round(from + by) - std::round(from));
        };
        const float away = std::max(1.0f, style.fontSize / 20.0f);
        TextDress dress;
        if (style.shadow) {
            dress.shadowX = whole(x0, away * outputScale_.x);
            dress.shadowY = whole(y0, away * outputScale_.y);
        }
        for (int i = 0; style.outline.a > 0 && i < 8; ++i) {
            const float angle = static_cast<float>(i) * 0.785398f;
            dress.rimX[i] = whole(x0, away * std::cos(angle) * outputScale_.x);
            dress.rimY[i] = whole(y0, away * std::sin(angle) * outputScale_.y);
        }
        if (const TextTexture::Dressed* d = Dressed(text, style, dress)) {
            const float padX = static_cast<float>(d->pad) / outputScale_.x;
            const float padY = static_cast<float>(d->pad) / outputScale_.y;
            const ScreenRect padded{block.x - padX, block.y - padY, block.width + 2 * padX,
                                    block.height + 2 * padY};
            Quad(d->texture, nullptr, padded, at, Color{1, 1, 1, 1});
            return;
        }
    }
    if (style.shadow) {
        // About a twentieth of the letter size down and right: readable without looking doubled.
        const float offset = std::max(1.0f, style.fontSize / 20.0f);
        Placement under = at;
        under.pivotX += offset * outputScale_.x;
        under.pivotY += offset * outputScale_.y;
        Glyphs(text, block, under, Color{0, 0, 0, 0.55f * alpha}, alpha >= 1);
    }
    if (style.outline.a > 0) {
        // Eight dark copies round the letters, a twentieth of their size away.
        const float d = std::max(1.0f, style.fontSize / 20.0f);
        Color rim = style.outline;
        rim.a *= alpha;
        for (int i = 0; i < 8; ++i) {
            const float angle = static_cast<float>(i) * 0.785398f;
            Placement around = at;
            around.pivotX += d * std::cos(angle) * outputScale_.x;
            around.pivotY += d * std::sin(angle) * outputScale_.y;
            Quad(text.texture, nullptr, block, around, rim);
        }
    }
    Color c = style.color;
    c.a = alpha;
    Glyphs(text, block, at, c, alpha >= 1);
}

namespace {
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0f), 0L, 255L));
}
}  // namespace

const TextTexture::Dressed* UIPainter::Dressed(const TextTexture& text, const TextStyle& style,
                                               const TextDress& dress) {
    if (!copy_.software() || text.coverage.empty()) return nullptr;
    const int w = text.width;
    const int h = text.height;
    if (text.coverage.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return nullptr;
    // A text this large shows a part at a time (the ticker's strip): composing it whole takes a
    // frame's time each time it lands on other whole pixels, and it scrolls.
    if (static_cast<long>(w) * h > MAX_DRESSED_TEXT_PIXELS) return nullptr;
    const bool rim = style.outline.a > 0;
    const uint32_t inkTint = TintKey(style.color);
    const uint32_t rimTint = TintKey(style.outline);
    TextTexture::Dressed& kept = text.dressed;
    if (kept.texture != nullptr && kept.ink == inkTint && kept.rim == rimTint &&
        kept.shadow == style.shadow && kept.offsets == dress)
        return &kept;
    // A text whose copies keep landing on other whole pixels (one scrolling by fractions of a pixel)
    // would be composed every frame: it is left to the copies.
    if (kept.remade >= MOST_DRESSINGS) {
        if (kept.texture != nullptr) SDL_DestroyTexture(kept.texture);
        kept.texture = nullptr;
        return nullptr;
    }
    const int remade = kept.remade + 1;
    if (kept.texture != nullptr) SDL_DestroyTexture(kept.texture);
    kept = {};
    int pad = std::max(std::abs(dress.shadowX), std::abs(dress.shadowY));
    for (int i = 0; i < 8; ++i) pad = std::max({pad, std::abs(dress.rimX[i]), std::abs(dress.rimY[i])});
    pad += 1;
    const int pw = w + 2 * pad;
    const int ph = h + 2 * pad;
    const auto cover = [&](int x, int y) -> float {
        // The letters' coverage at a pixel of the padded picture.
        x -= pad;
        y -= pad;
        if (x < 0 || y < 0 || x >= w || y >= h) return 0.0f;
        return static_cast<float>(text.coverage[static_cast<size_t>(y) * w + x]) / 255.0f;
    };
    std::vector<uint32_t> texels(static_cast<size_t>(pw) * static_cast<size_t>(ph));
    const Color ink = style.color;
    const Color edge = style.outline;
    for (int y = 0; y < ph; ++y) {
        for (int x = 0; x < pw; ++x) {
            // Blended from the bottom up as the copies were: each over what lies under it.
            float a = style.shadow ? 0.55f * cover(x - dress.shadowX, y - dress.shadowY) : 0.0f;
            float r = 0, g = 0, b = 0;
            if (rim) {
                float clear = 1;
                for (int i = 0; i < 8; ++i)
                    clear *= 1.0f - edge.a * cover(x - dress.rimX[i], y - dress.rimY[i]);
                const float ra = 1.0f - clear;
                const float under = a * (1.0f - ra);
                a = ra + under;
                if (a > 0) {
                    r = (edge.r * ra + r * under) / a;
                    g = (edge.g * ra + g * under) / a;
                    b = (edge.b * ra + b * under) / a;
                }
            }
            const float la = cover(x, y);
            const float under = a * (1.0f - la);
            const float all = la + under;
            if (all > 0) {
                r = (ink.r * la + r * under) / all;
                g = (ink.g * la + g * under) / all;
                b = (ink.b * la + b * under) / all;
            }
            texels[static_cast<size_t>(y) * pw + x] =
                (uint32_t{Byte(all)} << 24) | (uint32_t{Byte(r)} << 16) | (uint32_t{Byte(g)} << 8) | Byte(b);
        }
    }
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pw, ph);
    if (made == nullptr) return nullptr;
    SDL_UpdateTexture(made, nullptr, texels.data(), pw * 4);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    kept = {made, inkTint, rimTint, style.shadow, pad, dress, remade};
    return &kept;
}

UIPainter::Clip UIPainter::PushClip(ScreenRect screen) {
    Clip previous;
    if (renderer_ == nullptr) return previous;
    previous.enabled = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect old{};
    SDL_RenderGetClipRect(renderer_, &old);
    previous.x = old.x;
    previous.y = old.y;
    previous.w = old.w;
    previous.h = old.h;
    previous.ownEnabled = clip_.ownEnabled;
    previous.own = clip_.own;
    SDL_Rect want{static_cast<int>(std::floor(screen.x * outputScale_.x)),
                  static_cast<int>(std::floor((screenSize_.y - screen.top()) * outputScale_.y)),
                  static_cast<int>(std::ceil(screen.width * outputScale_.x)),
                  static_cast<int>(std::ceil(screen.height * outputScale_.y))};
    SDL_Rect own = want;
    if (clip_.ownEnabled && SDL_IntersectRect(&clip_.own, &want, &own) == SDL_FALSE)
        own = SDL_Rect{0, 0, 0, 0};
    if (previous.enabled) {
        SDL_Rect both{};
        if (SDL_IntersectRect(&old, &want, &both) == SDL_FALSE) both = SDL_Rect{0, 0, 0, 0};
        want = both;
    }
    // An empty clip rectangle would mean "no clip" to SDL: keep a one-pixel one off to the side instead.
    if (want.w <= 0 || want.h <= 0) want = SDL_Rect{-10, -10, 1, 1};
    SDL_RenderSetClipRect(renderer_, &want);
    clip_ = Clip{true, want.x, want.y, want.w, want.h, true, own};
    return previous;
}

void UIPainter::PopClip(const Clip& previous) {
    if (renderer_ == nullptr) return;
    clip_ = previous;
    if (!previous.enabled) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_Rect r{previous.x, previous.y, previous.w, previous.h};
    SDL_RenderSetClipRect(renderer_, &r);
}
