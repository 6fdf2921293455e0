#pragma once

#include <map>
#include <string>

// Where the economy keeps its balances between runs.
class BalanceStorage {
public:
    virtual ~BalanceStorage() = default;

    // Every stored balance by item id.
    virtual std::map<std::string, int> LoadAll() = 0;
    // Makes one balance durable at once; false when the storage refused it.
    virtual bool Store(const std::string& itemId, int balance) = 0;
};
