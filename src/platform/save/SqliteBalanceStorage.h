#pragma once

#include <map>
#include <memory>

#include "platform/save/BalanceStorage.h"
#include "platform/save/SaveFile.h"

// Balances in their own table of the save file. A change is committed at once, in the same transaction
// as any key writes waiting to be saved; inside a batch it waits for the batch's end.
class SqliteBalanceStorage : public BalanceStorage, private SaveFile::Writer {
public:
    explicit SqliteBalanceStorage(std::shared_ptr<SaveFile> save);
    SqliteBalanceStorage(const SqliteBalanceStorage&) = delete;
    SqliteBalanceStorage& operator=(const SqliteBalanceStorage&) = delete;
    ~SqliteBalanceStorage() override;

    std::map<std::string, int> LoadAll() override;
    // False when the file refused the commit; the balance is then kept and saved with the next commit.
    bool Store(const std::string& itemId, int balance) override;

private:
    bool HasPending() const override { return !pending_.empty(); }
    bool WritePending(sqlite3* db, bool everything) override;
    void Committed() override;

    std::shared_ptr<SaveFile> save_;
    // The balances as the file holds them (as read, and committed since), and those still to commit.
    std::map<std::string, int> saved_;
    std::map<std::string, int> pending_;
};
