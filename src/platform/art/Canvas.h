#pragma once

#include <string_view>

#include <cairo.h>

#include "platform/art/Picture.h"
#include "platform/runtime/Color.h"

// A Cairo image surface to paint one picture on. y grows downwards, as in Cairo.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The drawing context; nullptr when the surface could not be made (the picture stays empty).
    cairo_t* cr() const { return cr_; }

    void SetColor(const Color& c) const;
    void RoundedRect(double x, double y, double w, double h, double radius) const;
    // Text centred on (cx, cy), fitted into maxWidth when it would be wider.
    void CentredText(std::string_view text, double cx, double cy, double size, double maxWidth,
                     bool bold = true) const;

    // The pixels with straight alpha; pivot and scale are the picture's own.
    Picture ToPicture(float pivotX, float pivotY, float pixelsPerUnit) const;

private:
    int width_;
    int height_;
    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
};
