/*
 * Keeps its pictures in one flat list searched from the front, so of two entries with the same
 * folder and name the first is painted.
 */
#include "platform/art/PictureTable.h"

void PictureTable::Add(std::string folder, std::string name, Painting paint) {
    // Calling an empty std::function throws, so one is never stored.
    if (!paint) return;
    entries_.push_back({std::move(folder), std::move(name), std::move(paint)});
}

std::vector<std::string> PictureTable::Frames(std::string_view folder) const {
    std::vector<std::string> names;
    for (const Entry& e : entries_) {
        if (e.folder == folder) names.push_back(e.name);
    }
    return names;
}

bool PictureTable::Paint(std::string_view folder, std::string_view frame, Picture& out) const {
    for (const Entry& e : entries_) {
        if (e.folder == folder && e.name == frame) {
            out = e.paint();
            return out.width > 0 && out.height > 0;
        }
    }
    return false;
}
