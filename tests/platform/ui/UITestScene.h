#pragma once

#include <SDL.h>

#include "platform/runtime/GameObject.h"
#include "platform/runtime/Scene.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICanvas.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UIScrollStrip.h"
#include "platform/ui/UIText.h"

// Another component on the same object.
template <class T>
T* Part(const Component& c) {
    return c.gameObject().GetComponent<T>();
}

// A portrait scene with a canvas, stepped at the frame rate, with taps and drags as a player makes them.
struct UITestScene {
    Scene scene{7};
    UIBuilder ui{scene};
    UICanvas& canvas = ui.Canvas();
    UIEventSystem& events = *canvas.gameObject().GetComponent<UIEventSystem>();

    Transform& root() { return canvas.transform(); }
    void Frame() { scene.Step(1.0f / FRAME_RATE); }
    void Down(Vector2 p, int finger = 0) {
        scene.input().AddTouch({TouchEvent::Phase::Down, p, finger});
        Frame();
    }
    void Up(Vector2 p, int finger = 0) {
        scene.input().AddTouch({TouchEvent::Phase::Up, p, finger});
        Frame();
    }
    void MoveTo(Vector2 p) {
        scene.input().MoveTouch(p);
        Frame();
    }
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // A box of a plain colour, placed by its centre.
    UIImage& Box(Transform& parent, const char* name, Vector2 centre, Vector2 size,
                 Color color = Color::White()) {
        UIImage& image = ui.Image(parent, name, "", size);
        image.color = color;
        image.gameObject().GetComponent<UIRect>()->SetLocalPosition(centre);
        return image;
    }
    // A button counting its clicks, placed by its centre.
    UIButton& Button(Transform& parent, const char* name, Vector2 centre, Vector2 size, int& clicks) {
        UIButton& b = ui.Button(parent, name, name, size);
        b.gameObject().GetComponent<UIRect>()->SetLocalPosition(centre);
        b.onClick = [&clicks] { ++clicks; };
        return b;
    }
};

// An offscreen software canvas: SDL draws into a surface, no display needed.
struct Offscreen {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

    Offscreen() { Clear(); }
    ~Offscreen() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Clear() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
    }
    // The pixel at a screen point (y up from the bottom), as 0xAARRGGBB.
    uint32_t At(Vector2 p) const {
        const int x = static_cast<int>(p.x);
        const int y = surface->h - 1 - static_cast<int>(p.y);
        return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
    }
    int Red(Vector2 p) const { return static_cast<int>((At(p) >> 16) & 0xFF); }
    int Green(Vector2 p) const { return static_cast<int>((At(p) >> 8) & 0xFF); }
    // How many pixels are not the cleared black.
    int LitPixels() const {
        int lit = 0;
        const auto* px = static_cast<const uint32_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y) {
            for (int x = 0; x < surface->w; ++x)
                lit += (px[y * (surface->pitch / 4) + x] & 0x00FFFFFFu) != 0 ? 1 : 0;
        }
        return lit;
    }
};
