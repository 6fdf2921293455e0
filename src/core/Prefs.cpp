/*
 * Carries out the reads and writes by name that the typed Get and Set end in. A key's minimum is
 * applied in the typed Get, so a direct GetInt can return a value below it. The store may be null,
 * and each method tests for that first.
 */
#include "core/Prefs.h"

#include "platform/save/KeyValueStore.h"

int Prefs::GetInt(std::string_view name, int defaultValue) const {
    return store_ != nullptr ? store_->GetInt(name, defaultValue) : defaultValue;
}

void Prefs::SetInt(std::string_view name, int value) const {
    if (store_ == nullptr) return;
    store_->SetInt(std::string(name), value);
    store_->Save();
}

std::string Prefs::GetString(std::string_view name, std::string_view defaultValue) const {
    const std::string fallback(defaultValue);
    return store_ != nullptr ? store_->GetString(name, fallback) : fallback;
}

void Prefs::SetString(std::string_view name, std::string_view value) const {
    if (store_ == nullptr) return;
    store_->SetString(std::string(name), std::string(value));
    store_->Save();
}

// Tells a stored value from a default, which the Get methods cannot. With no store, no key is
// present.
bool Prefs::HasKey(std::string_view name) const {
    return store_ != nullptr && store_->HasKey(name);
}
