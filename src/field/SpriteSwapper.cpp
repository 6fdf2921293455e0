/*
 * Turns short sprite names into a sheet's full picture names and reports when the shown one
 * changes.
 */
#include "field/SpriteSwapper.h"

namespace {
// "Teams/sheetIN1/Batsman_Front" is the sprite "Batsman_Front".
bool IsNamed(const std::string& picture, const std::string& name) {
    if (picture.size() < name.size()) return false;
    const size_t start = picture.size() - name.size();
    if (picture.compare(start, name.size(), name) != 0) return false;
    // The match must be a whole last path part: "Front" does not match
    // "Teams/sheetIN1/Batsman_Front", because an underscore precedes it.
    return start == 0 || picture[start - 1] == '/';
}
}  // namespace

void SpriteSwapper::Load(const std::vector<std::string>& pictures) {
    pictures_ = pictures;
    lastName_.clear();
}

bool SpriteSwapper::Apply(const std::string& wanted) {
    if (wanted.empty() || wanted == lastName_) return false;
    const std::string* picture = Find(wanted);
    // A name that is not found is not remembered, so it is searched for again on the next call.
    if (picture == nullptr) return false;
    lastName_ = wanted;
    if (*picture == shown_) return false;
    shown_ = *picture;
    return true;
}

const std::string* SpriteSwapper::Find(const std::string& name) const {
    for (const std::string& p : pictures_) {
        if (IsNamed(p, name)) return &p;
    }
    return nullptr;
}
