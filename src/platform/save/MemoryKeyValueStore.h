#pragma once

#include <map>
#include <variant>

#include "platform/save/KeyValueStore.h"

// A store that lives only as long as the object: for tests and for runs without a save.
class MemoryKeyValueStore : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(std::string_view key, const std::string& defaultValue = "") const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(const std::string& key) override;
    // Inside a batch the saves asked for count as one, at the batch's end.
    void Save() override;
    std::vector<Entry> All() const override;
    void BeginBatch() override { ++batchDepth_; }
    void EndBatch() override;

    int saveCount() const { return saves_; }

private:
    std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
    int saves_ = 0;
    int batchDepth_ = 0;
    bool saveWanted_ = false;
};
