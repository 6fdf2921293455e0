#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/PrefKey.h"
#include "platform/save/SaveBatch.h"

// The game's way to its stored keys: reads fall back to the key's default, every write is saved at
// once. Without a store (a run with no save) reads give the defaults and writes are dropped.
class Prefs {
public:
    explicit Prefs(KeyValueStore* store = nullptr) : store_(store) {}

    int Get(IntKey key) const { return std::max(key.minimum, GetInt(key.name, key.defaultValue)); }
    // The reader's own default, for keys whose default is a scene value.
    int Get(IntKey key, int defaultValue) const {
        return std::max(key.minimum, GetInt(key.name, defaultValue));
    }
    std::string Get(TextKey key) const { return GetString(key.name, key.defaultValue); }
    void Set(IntKey key, int value) const { SetInt(key.name, value); }
    void Set(TextKey key, std::string_view value) const { SetString(key.name, value); }
    bool Has(IntKey key) const { return HasKey(key.name); }
    bool Has(TextKey key) const { return HasKey(key.name); }

    // For the keys whose names are built (objective slots and counters).
    int GetInt(std::string_view name, int defaultValue) const;
    void SetInt(std::string_view name, int value) const;
    std::string GetString(std::string_view name, std::string_view defaultValue) const;
    void SetString(std::string_view name, std::string_view value) const;
    bool HasKey(std::string_view name) const;

    // Saves every write made while the batch lives in one transaction at its end (see SaveBatch):
    // `const auto batch = prefs_.Batch();`
    SaveBatch Batch() const { return SaveBatch(store_); }

    KeyValueStore* store() const { return store_; }

private:
    KeyValueStore* store_;
};
