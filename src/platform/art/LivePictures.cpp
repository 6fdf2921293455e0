/*
 * Puts pictures made at run time in front of another source: a live name hides the art's picture
 * of the same name, and other lookups pass through. Without an art source only live pictures are
 * found.
 */
#include "platform/art/LivePictures.h"

Picture& LivePictures::Slot(const std::string& name) {
    auto& slot = live_[name];
    // The lookup above adds a null entry for a new name, so it is filled before use.
    if (slot == nullptr) slot = std::make_unique<Picture>();
    return *slot;
}

const Picture* LivePictures::Find(std::string_view name) {
    if (const auto it = live_.find(name); it != live_.end()) return it->second.get();
    return art_ != nullptr ? art_->Find(name) : nullptr;
}

std::vector<std::string> LivePictures::List(std::string_view folder) {
    return art_ != nullptr ? art_->List(folder) : std::vector<std::string>{};
}

void LivePictures::Release(std::string_view name) {
    if (art_ != nullptr && !live_.contains(name)) art_->Release(name);
}

const Picture* LivePictures::Painted(std::string_view name) {
    if (const auto it = live_.find(name); it != live_.end()) return it->second.get();
    return art_ != nullptr ? art_->Painted(name) : nullptr;
}

void LivePictures::Unload(std::string_view folder) {
    // Live pictures stay, even under this folder's name.
    if (art_ != nullptr) art_->Unload(folder);
}
