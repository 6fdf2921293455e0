#pragma once

#include <string>
#include <string_view>
#include <vector>

// The persistent key-value store: 32-bit integers and texts by key, with an explicit save.
// Reads see unsaved writes; a value of the other type reads as the reader's default. Reads take the
// key as a view, so that a read on a steady path (every frame) never builds a string.
class KeyValueStore {
public:
    struct Entry {
        std::string key;
        bool isInt;
        int intValue;
        std::string textValue;
    };

    virtual ~KeyValueStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(std::string_view key, const std::string& defaultValue = "") const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    // Makes every write so far durable, all at once.
    virtual void Save() = 0;
    // A batch makes the saves inside it wait for its end; batches nest. Use SaveBatch
    // (platform/save/SaveBatch.h), which pairs the two calls.
    virtual void BeginBatch() {}
    virtual void EndBatch() {}
    // Every key with its value, sorted by key.
    virtual std::vector<Entry> All() const = 0;
};
