#pragma once

#include <memory>

#include "platform/store/BalanceStorage.h"
#include "platform/store/SaveFile.h"

// Balances in their own table of the save file, each change committed on its own.
class SqliteBalanceStorage : public BalanceStorage {
public:
    explicit SqliteBalanceStorage(std::shared_ptr<SaveFile> save);

    std::map<std::string, int> LoadAll() override;
    bool Store(const std::string& itemId, int balance) override;

private:
    std::shared_ptr<SaveFile> save_;
    bool reportedFailure_ = false;
};
