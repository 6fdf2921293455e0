#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/save/BalanceStorage.h"
#include "platform/save/EconomyCatalog.h"

// The virtual economy: balances of the catalogue's items, given and taken by item id, with
// balance-changed events. Without a storage the balances live only as long as the object.
class EconomyStore {
public:
    // The item whose balance changed, its new balance and the amount added (negative when taken).
    using Listener = std::function<void(const EconomyItem& item, int balance, int amountAdded)>;
    using Token = int;

    // The live economy of the game (the last one made that still exists).
    static EconomyStore* instance;

    explicit EconomyStore(std::unique_ptr<BalanceStorage> storage = nullptr);
    EconomyStore(const EconomyStore&) = delete;
    EconomyStore& operator=(const EconomyStore&) = delete;
    ~EconomyStore();

    // Takes the catalogue and reads the stored balances. Faulty entries (no id, a repeated id, a pack
    // of nothing) are reported once on stderr and left out.
    void Initialize(const EconomyCatalog& catalog);
    bool initialized() const { return initialized_; }

    // The balance of an item; 0 for an id the catalogue does not know and for packs.
    int GetBalance(const std::string& itemId) const;
    // Adds amount (a pack adds its contents, a lifetime good stops at 1). False when nothing could be
    // given: an unknown id, an amount below 1, or a lifetime good already owned.
    bool Give(const std::string& itemId, int amount);
    // Removes amount; refused (false, balance unchanged) when the balance would drop below 0, for an
    // unknown id or an amount below 1.
    bool Take(const std::string& itemId, int amount);

    // Calls the listener after every balance change of a good (or of a currency). The token ends it.
    Token SubscribeGoodBalanceChanged(Listener listener);
    Token SubscribeCurrencyBalanceChanged(Listener listener);
    // Ends a subscription; safe from inside a listener and for tokens already ended.
    void Unsubscribe(Token token);

    // The catalogue entry of an id (currency or good); null when there is none.
    const EconomyItem* FindItem(const std::string& itemId) const;
    // The item ids of a category in order; empty for an unknown category.
    const std::vector<std::string>& CategoryItems(const std::string& categoryName) const;
    // The category holding an item id; null when none does.
    const EconomyCategory* CategoryOf(const std::string& itemId) const;
    const EconomyCatalog& catalog() const { return catalog_; }
    int version() const { return catalog_.version; }

private:
    struct Subscription {
        Token token;
        bool currency;
        Listener listener;
        // Cleared when ended while listeners are being told; the entry is removed afterwards.
        bool active = true;
    };

    Token Subscribe(bool currency, Listener listener);
    const EconomyItem* Balanced(const EconomyItem* item) const;
    bool Change(const EconomyItem& item, long long delta);
    void Notify(const EconomyItem& item, int balance, int amountAdded);
    void AddItem(const EconomyItem& item);

    std::unique_ptr<BalanceStorage> storage_;
    EconomyCatalog catalog_;
    // Index into catalog_ by id: currencies first, then goods.
    std::map<std::string, const EconomyItem*> items_;
    std::map<std::string, int> balances_;
    std::vector<Subscription> subscriptions_;
    std::vector<Subscription> added_;
    Token nextToken_ = 1;
    int notifying_ = 0;
    bool initialized_ = false;
};
