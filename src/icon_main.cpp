// Draws the game's icon as a PNG: zintara-icon SIZE FILE. Run by the build for the icon sizes the
// desktop uses, so that the installed icons are the game's own art.
#include <charconv>
#include <cstdio>
#include <string>

#include <cairo.h>

#include "platform/art/Canvas.h"
#include "platform/runtime/DataFile.h"
#include "ui/art/AppIconPainter.h"
#include "ui/art/ArtData.h"

int main(int argc, char** argv) {
    int size = 0;
    const std::string sizeText = argc == 3 ? argv[1] : "";
    const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (argc != 3 || ec != std::errc() || end != sizeText.data() + sizeText.size() || size < 16 ||
        size > 4096) {
        std::fprintf(stderr, "usage: zintara-icon SIZE FILE  (SIZE in pixels, 16 to 4096)\n");
        return 2;
    }
    const ArtData art = ArtData::Load();
    if (!DataFile::Faults().empty()) return 2;
    const Canvas canvas(size, size);
    if (canvas.cr() == nullptr) return 1;
    PaintAppIcon(canvas, art);
    cairo_surface_flush(cairo_get_target(canvas.cr()));
    if (cairo_surface_write_to_png(cairo_get_target(canvas.cr()), argv[2]) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "zintara-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
