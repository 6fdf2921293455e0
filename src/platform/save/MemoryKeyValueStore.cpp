/*
 * Keeps ints and strings in one map of variants, so a key has one type at a time and the latest
 * write decides it. Nothing reaches a disk: Save only counts, and the batch depth with the wanted
 * flag folds the saves of a batch into one count.
 */
#include "platform/save/MemoryKeyValueStore.h"

int MemoryKeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A value of the other type reads as the default, unconverted: after SetString("a", "5"),
    // GetInt("a", 0) gives 0.
    const int* v = std::get_if<int>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

void MemoryKeyValueStore::SetInt(const std::string& key, int value) {
    values_[key] = value;
}

std::string MemoryKeyValueStore::GetString(std::string_view key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

void MemoryKeyValueStore::SetString(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool MemoryKeyValueStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void MemoryKeyValueStore::DeleteKey(const std::string& key) {
    values_.erase(key);
}

std::vector<KeyValueStore::Entry> MemoryKeyValueStore::All() const {
    std::vector<Entry> all;
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            all.push_back({key, true, *i, {}});
        } else {
            all.push_back({key, false, 0, std::get<std::string>(value)});
        }
    }
    return all;
}

void MemoryKeyValueStore::Save() {
    if (batchDepth_ > 0) {
        saveWanted_ = true;
    } else {
        ++saves_;
    }
}

void MemoryKeyValueStore::EndBatch() {
    // The first test keeps an unmatched call from taking the depth below zero. From depth 2, one
    // call stops at 1 and the next reaches 0 and may count.
    if (batchDepth_ == 0 || --batchDepth_ > 0 || !saveWanted_) return;
    saveWanted_ = false;
    ++saves_;
}
