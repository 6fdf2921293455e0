#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/render/DrawnState.h"
#include "platform/ui/DrawnParts.h"
#include "platform/ui/Gui.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UIPainter.h"

struct SDL_Renderer;
class Scene;
class TextureCache;
class GameObject;
class Transform;
class UICanvas;
class UIImage;
class UIRect;
class UIText;

// Draws a canvas's UI tree over the world, in tree order (parents before children, children in
// order; the scene's screen on top last), then runs the GUI pass. Owns every texture it makes (texts,
// boxes), so it must go before its SDL renderer does; texts are rendered again only when their words
// or look change.
class UIRenderer {
public:
    // pictures may be nullptr: named pictures are then not drawn.
    UIRenderer(SDL_Renderer* renderer, TextureCache* pictures);
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;
    ~UIRenderer();

    // The app's frame calls this after drawing the world.
    void Draw(UICanvas& canvas);
    // Folds in what Draw(canvas) would read: each shown element's place, opacity, colour, picture
    // and text. A GUI pass draws anew each frame, so while one runs no frame matches the last.
    void AddDrawnState(UICanvas& canvas, DrawnState& state);
    // After AddDrawnState: the screen areas (bottom-left origin) holding every change since the
    // frame drawn last, none when nothing changed; false when the whole canvas is to be drawn (the
    // changes may show anywhere, elements came or went, or the last frame drawn was not taken).
    bool ChangedAreas(DrawnParts::Areas& areas) const;
    // Asks the texture cache to paint ahead every picture the scene's interface shows, hidden
    // screens' too: a screen's first opening would otherwise paint and upload all it shows at once.
    void WantPicturesOf(const Scene& scene);

    // How many rendered texts are kept (for tests and benchmarks).
    int cachedTextCount() const { return static_cast<int>(texts_.size()); }

private:
    struct CachedText {
        std::string text;
        TextStyle style;
        float outputScale = 0;
        TextTexture texture;
        int64_t lastUsed = 0;
    };

    // next: the sibling drawn after t, if any.
    void DrawTree(const Transform& t, float parentOpacity, const Transform* next);
    void DrawImage(const UIImage& image, const UIRect& rect, float opacity, const Transform* next,
                   float parentOpacity);
    // The output pixels an element will cover with an opaque box (a panel's plate over its dim).
    bool CoversOpaquely(const Transform& t, float parentOpacity, SDL_Rect& inside) const;
    void DrawText(const UIText& text, const UIRect& rect, float opacity);
    void AddTreeState(const Transform& t, DrawnState& state, const ScreenRect* confinedTo);
    // The screen area an element's own drawing covers (bottom-left origin); false when unknown.
    bool Covers(const GameObject& o, const UIRect& rect, ScreenRect& covers) const;
    static ScreenRect AroundLocal(const UIRect& rect, ScreenRect local, float margin);
    void AddElementState(const GameObject& o, const UIRect& rect, DrawnState& state);
    void SweepTexts();

    UIPainter painter_;
    TextureCache* pictures_;
    // The screen on top while the tree is drawn around it.
    const Transform* onTop_ = nullptr;
    Gui gui_;
    TextLayout layout_;
    // By the text's object id: ids are never reused, so a destroyed text can never be confused with
    // a new one, and its texture goes in the sweep.
    std::map<uint64_t, CachedText> texts_;
    int64_t frame_ = 0;
    // Each element's look, as taken for this frame and as last drawn.
    DrawnParts parts_;
    DrawnParts drawnParts_;
    bool partsTaken_ = false;
    int64_t drawnFrame_ = -1;
    const Transform* stateTop_ = nullptr;
};
