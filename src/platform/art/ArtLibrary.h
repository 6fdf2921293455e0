#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/art/FolderPainter.h"
#include "platform/art/Picture.h"
#include "platform/art/PictureSource.h"

// Every picture the art code can make, by name "folder/frame". A picture is painted the first time
// it is asked for, then kept until its folder is unloaded: a new team or screen costs a frame only
// the pictures it shows then, not its whole folder at once. Listing a folder paints nothing. Pointers
// from Find stay valid until their folder is unloaded.
class ArtLibrary : public PictureSource {
public:
    // Folders equal to the prefix (without its trailing '/'), or starting with a prefix that ends
    // in '/', are painted by this painter. A later registration of the same prefix replaces it.
    void Register(std::string prefix, std::shared_ptr<const FolderPainter> painter);
    // A name without a folder is looked for in these folders, in order ("Umpire_Out" in "Field").
    void AddSearchFolder(std::string folder);

    const Picture* Find(std::string_view name) override;
    std::vector<std::string> List(std::string_view folder) override;
    // Frees the folder and every folder below it.
    void Unload(std::string_view folder) override;
    // Frees a painted picture's pixels; Find still gives its size and pivot.
    void Release(std::string_view name) override;
    const Picture* Painted(std::string_view name) override;

    // How many folders are painted and held now.
    size_t LoadedFolderCount() const { return sheets_.size(); }

private:
    // Released: painted, its pixels freed since.
    enum class Paint : uint8_t { NotYet, Painting, Done, Failed, Released };
    struct Sheet {
        std::shared_ptr<const FolderPainter> painter;
        std::string rest;                // the folder as its painter knows it
        std::vector<std::string> names;  // full names, in clip order
        std::vector<std::string> frames;
        // One place per frame, made with the sheet, so pointers to painted ones stay put.
        std::vector<Picture> pictures;
        std::vector<Paint> painted;
        std::map<std::string, size_t, std::less<>> byFrame;
    };

    Sheet* SheetOf(std::string_view folder);
    // withPixels: a released picture is painted again.
    const Picture* FindIn(std::string_view folder, std::string_view frame, bool withPixels);
    // Find or Painted, by withPixels.
    const Picture* Look(std::string_view name, bool withPixels);

    std::vector<std::pair<std::string, std::shared_ptr<const FolderPainter>>> painters_;
    std::vector<std::string> searchFolders_;
    std::map<std::string, Sheet, std::less<>> sheets_;
};
