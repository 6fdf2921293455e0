#pragma once

#include <cstdint>

#include <SDL.h>

// Turns a 0xAARRGGBB picture about a point to the very pixels SDL's software renderer gives a turned
// copy: the box it lands in, and each texel sampled between its four neighbours by SDL's own
// fixed-point arithmetic. SDL makes three scratch surfaces for every turned copy; with this the
// turning is done in kept memory and only the finished picture is handed to SDL, copied one to one.
class PixelTurn {
public:
    // Where the turned picture lies, relative to the copy's own (unturned) top-left corner.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    // A width x height picture turned clockwise by angle degrees about centre (from its top-left).
    PixelTurn(int width, int height, double angle, SDL_FPoint centre);

    const Box& box() const { return box_; }
    // Whether this is a quarter turn (or none): SDL draws those by a way of its own, not this one.
    bool quarterTurn() const { return quarterTurn_; }
    // Turns source (width x height, rows of width) into out (box().width x box().height, rows of
    // box().width), writing every pixel: where no texel lands, it is clear.
    void Turn(const uint32_t* source, uint32_t* out) const;

private:
    int width_;
    int height_;
    double centreX_;
    double centreY_;
    Box box_;
    int sine_ = 0;
    int cosine_ = 0;
    bool quarterTurn_ = false;
};
