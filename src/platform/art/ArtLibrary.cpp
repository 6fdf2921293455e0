/*
 * Turns a picture name into a painted picture, doing the work only on demand. The name is split
 * into folder and frame, the folder's sheet is found or built from the first registered painter
 * that knows it, and the frame is painted into its place there. Each frame's Paint state decides
 * whether a request paints, repaints, returns the kept picture or gives nothing. Callers hold
 * plain pointers into the sheets, so neither a sheet nor its pictures may move before the folder
 * is unloaded.
 */
#include "platform/art/ArtLibrary.h"

#include <utility>

namespace {

std::string_view WithoutTrailingSlash(std::string_view folder) {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    return folder;
}

// The part of folder below prefix, or false when the prefix does not cover it.
bool Covers(std::string_view prefix, std::string_view folder, std::string_view& rest) {
    if (!prefix.empty() && prefix.back() == '/') {
        // The folder must be longer than the prefix: "Teams/" covers "Teams/sheetIN1" with the
        // rest "sheetIN1", but not "Teams" itself.
        if (folder.size() <= prefix.size() || folder.substr(0, prefix.size()) != prefix) return false;
        rest = folder.substr(prefix.size());
        return true;
    }
    if (folder != prefix) return false;
    rest = {};
    return true;
}

}  // namespace

void ArtLibrary::Register(std::string prefix, std::shared_ptr<const FolderPainter> painter) {
    if (painter == nullptr) return;
    for (auto& [known, existing] : painters_) {
        if (known == prefix) {
            // The new painter takes the old one's place in the search order. Sheets already built
            // keep the painter they were made with until they are unloaded.
            existing = std::move(painter);
            return;
        }
    }
    painters_.emplace_back(std::move(prefix), std::move(painter));
}

void ArtLibrary::AddSearchFolder(std::string folder) {
    searchFolders_.emplace_back(WithoutTrailingSlash(folder));
}

ArtLibrary::Sheet* ArtLibrary::SheetOf(std::string_view folder) {
    folder = WithoutTrailingSlash(folder);
    if (auto it = sheets_.find(folder); it != sheets_.end()) return &it->second;
    for (const auto& [prefix, painter] : painters_) {
        std::string_view rest;
        if (!Covers(prefix, folder, rest)) continue;
        std::vector<std::string> frames = painter->Frames(rest);
        // Lets a later painter answer for the folder. An unknown folder is not remembered, so
        // painters registered afterwards still get their chance.
        if (frames.empty()) continue;
        Sheet sheet;
        sheet.painter = painter;
        sheet.rest = std::string(rest);
        for (std::string& frame : frames) {
            // A repeated frame name keeps its first place. Skipping it in all the lists keeps one
            // index valid for names, frames, pictures and painted.
            if (sheet.byFrame.contains(frame)) continue;
            sheet.byFrame.emplace(frame, sheet.frames.size());
            sheet.names.push_back(std::string(folder) + "/" + frame);
            sheet.frames.push_back(std::move(frame));
        }
        sheet.pictures.resize(sheet.frames.size());
        sheet.painted.assign(sheet.frames.size(), Paint::NotYet);
        // A std::map does not move its entries when others are added, so this pointer holds even
        // if a painter causes another sheet to be built.
        return &sheets_.emplace(std::string(folder), std::move(sheet)).first->second;
    }
    return nullptr;
}

const Picture* ArtLibrary::FindIn(std::string_view folder, std::string_view frame, bool withPixels) {
    Sheet* sheet = SheetOf(folder);
    if (sheet == nullptr) return nullptr;
    const auto it = sheet->byFrame.find(frame);
    if (it == sheet->byFrame.end()) return nullptr;
    const size_t i = it->second;
    if (sheet->painted[i] == Paint::Released) {
        if (!withPixels) return &sheet->pictures[i];
        // Painted again in its place and under its version: holders of its pointer see the same picture.
        Picture& kept = sheet->pictures[i];
        Picture picture;
        // Only the pixels are replaced, so they must fit the size that holders already know. If
        // painting fails or the size differs, the state stays Released and the next request tries
        // again.
        if (sheet->painter->Paint(sheet->rest, sheet->frames[i], picture) && picture.width == kept.width &&
            picture.height == kept.height) {
            kept.pixels = std::move(picture.pixels);
            sheet->painted[i] = Paint::Done;
        }
        return sheet->painted[i] == Paint::Done ? &kept : nullptr;
    }
    if (sheet->painted[i] == Paint::NotYet) {
        // Marked first: a painter that asks for this same picture while painting it gets nothing.
        sheet->painted[i] = Paint::Painting;
        Picture picture;
        const bool ok = sheet->painter->Paint(sheet->rest, sheet->frames[i], picture) && picture.width > 0 &&
                        picture.height > 0;
        if (ok) sheet->pictures[i] = std::move(picture);
        // A failure is remembered: the frame is not tried again until its folder is unloaded and
        // its sheet rebuilt.
        sheet->painted[i] = ok ? Paint::Done : Paint::Failed;
    }
    return sheet->painted[i] == Paint::Done ? &sheet->pictures[i] : nullptr;
}

const Picture* ArtLibrary::Find(std::string_view name) {
    return Look(name, false);
}

const Picture* ArtLibrary::Painted(std::string_view name) {
    return Look(name, true);
}

const Picture* ArtLibrary::Look(std::string_view name, bool withPixels) {
    // Split at the last slash, because folders can be nested: "a/b/c" is frame "c" in folder
    // "a/b".
    const size_t slash = name.rfind('/');
    if (slash != std::string_view::npos)
        return FindIn(name.substr(0, slash), name.substr(slash + 1), withPixels);
    for (const std::string& folder : searchFolders_) {
        if (const Picture* p = FindIn(folder, name, withPixels)) return p;
    }
    return nullptr;
}

void ArtLibrary::Release(std::string_view name) {
    // Looked up without painting: a picture never painted has nothing to free.
    auto release = [&](std::string_view folder, std::string_view frame) {
        const auto it = sheets_.find(WithoutTrailingSlash(folder));
        if (it == sheets_.end()) return false;
        Sheet& sheet = it->second;
        const auto at = sheet.byFrame.find(frame);
        if (at == sheet.byFrame.end() || sheet.painted[at->second] != Paint::Done) return false;
        // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
        std::vector<uint32_t>().swap(sheet.pictures[at->second].pixels);
        sheet.painted[at->second] = Paint::Released;
        return true;
    };
    const size_t slash = name.rfind('/');
    if (slash != std::string_view::npos) {
        release(name.substr(0, slash), name.substr(slash + 1));
        return;
    }
    for (const std::string& folder : searchFolders_) {
        // Stops at the first folder that had pixels to free; a folder without the frame, or with
        // it unpainted, is passed over.
        if (release(folder, name)) return;
    }
}

std::vector<std::string> ArtLibrary::List(std::string_view folder) {
    const Sheet* sheet = SheetOf(folder);
    return sheet != nullptr ? sheet->names : std::vector<std::string>{};
}

void ArtLibrary::Unload(std::string_view folder) {
    folder = WithoutTrailingSlash(folder);
    for (auto it = sheets_.lower_bound(folder); it != sheets_.end();) {
        const std::string& name = it->first;
        const bool same = name == folder;
        const bool below = name.size() > folder.size() && name.compare(0, folder.size(), folder) == 0 &&
                           name[folder.size()] == '/';
        if (!same && !below) {
            // Names that only share the opening letters can sort between a folder and its
            // subfolders: "Field-x" comes after "Field" but before "Field/a". They are stepped
            // over, and the loop ends at the first name without those letters.
            if (name.compare(0, folder.size(), folder) != 0) break;
            ++it;
            continue;
        }
        it = sheets_.erase(it);
    }
}
