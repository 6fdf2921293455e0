/*
 * Works out the addresses shown to players from services.json, falling back to a local README for
 * the homepage. The download address is derived from the final homepage, so the fallback has to be
 * settled first.
 */
#include "scene/ProjectPages.h"

#include <filesystem>
#include <system_error>

#include "platform/runtime/DataFile.h"

namespace {

// The README that comes with the game, as a file address, or empty when there is none.
std::string ReadmeBesideData() {
    const std::filesystem::path data = DataFile::Directory();
    for (const std::filesystem::path& readme :
         {data / ".." / "README.md", data / ".." / "doc" / "zintara" / "README.md"}) {
        // With an error code a missing or unreadable path is skipped instead of throwing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(readme, error)) continue;
        // Folds the ".." away, so /game/data/../README.md becomes /game/README.md; if that fails
        // the unfolded path is used.
        const std::filesystem::path full = std::filesystem::weakly_canonical(readme, error);
        return "file://" + (error ? readme : full).string();
    }
    return "";
}

bool OnTheWeb(const std::string& address) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

}  // namespace

ProjectPages ProjectPages::Load() {
    const DataFile services = DataFile::Load("services.json");
    ProjectPages pages;
    pages.homepage = services.Get<std::string>("homepage", "");
    if (pages.homepage.empty()) pages.homepage = ReadmeBesideData();
    pages.download = OnTheWeb(pages.homepage) ? pages.homepage : "";
    pages.supportEmail = services.Get<std::string>("supportEmail", "");
    return pages;
}
