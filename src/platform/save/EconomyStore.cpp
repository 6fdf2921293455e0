/*
 * Holds the catalogue and a balance for each item that is not a pack. Initialize must run first,
 * as it filters the catalogue, indexes it by id and loads the balances; until then Give and Take
 * find no item and return false. Both turn a pack into its contents and pass a signed amount to
 * Change, which updates the balance, stores it and then tells the listeners. A count of running
 * notifications keeps the subscription list and the catalogue steady while listeners call back in.
 */
#include "platform/save/EconomyStore.h"

#include <algorithm>
#include <climits>
#include <iostream>

namespace {

// CategoryItems returns a reference, so its empty answer has to outlive the call.
const std::vector<std::string> NO_ITEMS;

void Report(const std::string& what) {
    std::cerr << "zintara: economy catalogue: " << what << "\n";
}

}  // namespace

EconomyStore* EconomyStore::instance = nullptr;

EconomyStore::EconomyStore(std::unique_ptr<BalanceStorage> storage) : storage_(std::move(storage)) {
    instance = this;
}

EconomyStore::~EconomyStore() {
    // A store made later may have taken over the pointer, and destroying an older one must not
    // clear it.
    if (instance == this) instance = nullptr;
}

void EconomyStore::AddItem(const EconomyItem& item) {
    if (item.itemId.empty()) {
        Report("an item named \"" + item.name + "\" has no id and is left out");
        return;
    }
    // Currencies and goods share one index, so an id must be unique across both. Currencies are
    // added first, so a currency wins over a good with the same id.
    const bool known = std::any_of(catalog_.currencies.begin(), catalog_.currencies.end(),
                                   [&](const EconomyItem& c) { return c.itemId == item.itemId; }) ||
                       std::any_of(catalog_.goods.begin(), catalog_.goods.end(),
                                   [&](const EconomyItem& g) { return g.itemId == item.itemId; });
    if (known) {
        Report("the id \"" + item.itemId + "\" is used twice; the first entry is kept");
        return;
    }
    if (item.kind == EconomyItemKind::Currency) {
        catalog_.currencies.push_back(item);
    } else {
        catalog_.goods.push_back(item);
    }
}

void EconomyStore::Initialize(const EconomyCatalog& catalog) {
    // Listeners are running with a reference to an item inside catalog_, which a new catalogue
    // would destroy under them.
    if (notifying_ > 0) {
        Report("a new catalogue cannot be taken while balance changes are being told; it is ignored");
        return;
    }
    // The index points into catalog_, so it is emptied before those entries go.
    items_.clear();
    catalog_ = EconomyCatalog{};
    catalog_.version = catalog.version;
    for (EconomyItem currency : catalog.currencies) {
        // The list an entry came in decides here, whatever kind it carried.
        currency.kind = EconomyItemKind::Currency;
        AddItem(currency);
    }
    for (const EconomyItem& good : catalog.goods) AddItem(good);

    // A pack is usable only when it holds a positive amount of an item that has a balance.
    auto unusable = [&](const EconomyItem& good) {
        if (good.kind != EconomyItemKind::SingleUsePack) return false;
        auto holds = [&](const EconomyItem& other) {
            // A pack inside a pack does not count, which lets Balanced stop after one step.
            return other.itemId == good.contentsItemId && other.kind != EconomyItemKind::SingleUsePack;
        };
        const bool ok = good.contentsAmount > 0 &&
                        (std::any_of(catalog_.currencies.begin(), catalog_.currencies.end(), holds) ||
                         std::any_of(catalog_.goods.begin(), catalog_.goods.end(), holds));
        if (!ok) {
            Report("the pack \"" + good.itemId + "\" holds no usable item (\"" + good.contentsItemId +
                   "\" x " + std::to_string(good.contentsAmount) + ") and is left out");
        }
        return !ok;
    };
    std::erase_if(catalog_.goods, unusable);

    // Addresses are taken only now that both lists are final; a later insertion or removal could
    // move the entries and leave the index dangling.
    for (const EconomyItem& item : catalog_.currencies) items_[item.itemId] = &item;
    for (const EconomyItem& item : catalog_.goods) items_[item.itemId] = &item;

    for (const EconomyCategory& category : catalog.categories) {
        EconomyCategory kept{category.name, {}};
        for (const std::string& id : category.itemIds) {
            // Packs dropped above are missing from the index too, so they also leave their
            // categories.
            if (items_.contains(id)) {
                kept.itemIds.push_back(id);
            } else {
                Report("the category \"" + category.name + "\" names the unknown item \"" + id + "\"");
            }
        }
        catalog_.categories.push_back(std::move(kept));
    }

    balances_.clear();
    const std::map<std::string, int> stored =
        storage_ != nullptr ? storage_->LoadAll() : std::map<std::string, int>{};
    for (const auto& [id, item] : items_) {
        if (item->kind == EconomyItemKind::SingleUsePack) continue;
        auto it = stored.find(id);
        // Stored values are brought into range: -3 reads as 0, and a lifetime good stored as 5
        // reads as 1. An item with nothing stored starts at 0, and stored ids outside the
        // catalogue are passed over.
        int balance = it != stored.end() ? std::max(it->second, 0) : 0;
        if (item->kind == EconomyItemKind::LifetimeGood) balance = std::min(balance, 1);
        balances_[id] = balance;
    }
    initialized_ = true;
}

// The pointer leads into catalog_ and holds only until the next Initialize.
const EconomyItem* EconomyStore::FindItem(const std::string& itemId) const {
    auto it = items_.find(itemId);
    return it != items_.end() ? it->second : nullptr;
}

// Finds the item whose balance really moves: a pack's contents, or the item itself.
const EconomyItem* EconomyStore::Balanced(const EconomyItem* item) const {
    if (item == nullptr || item->kind != EconomyItemKind::SingleUsePack) return item;
    return FindItem(item->contentsItemId);
}

int EconomyStore::GetBalance(const std::string& itemId) const {
    const EconomyItem* item = FindItem(itemId);
    if (item == nullptr || item->kind == EconomyItemKind::SingleUsePack) return 0;
    auto it = balances_.find(itemId);
    return it != balances_.end() ? it->second : 0;
}

bool EconomyStore::Give(const std::string& itemId, int amount) {
    const EconomyItem* item = FindItem(itemId);
    const EconomyItem* target = Balanced(item);
    if (target == nullptr || amount < 1) return false;
    const long long each = item->kind == EconomyItemKind::SingleUsePack ? item->contentsAmount : 1;
    // Giving 3 packs of 10 coins adds 30 coins. The product is 64-bit, so two large int factors do
    // not overflow.
    return Change(*target, each * amount);
}

bool EconomyStore::Take(const std::string& itemId, int amount) {
    const EconomyItem* item = FindItem(itemId);
    const EconomyItem* target = Balanced(item);
    if (target == nullptr || amount < 1) return false;
    const long long each = item->kind == EconomyItemKind::SingleUsePack ? item->contentsAmount : 1;
    // Taking 3 packs of 10 needs 30 coins; with 29 Change refuses the whole amount and takes none.
    return Change(*target, -each * amount);
}

bool EconomyStore::Change(const EconomyItem& item, long long delta) {
    auto it = balances_.find(item.itemId);
    if (it == balances_.end()) return false;
    const int current = it->second;
    const long long wanted = current + delta;
    if (wanted < 0) return false;
    const long long cap = item.kind == EconomyItemKind::LifetimeGood ? 1 : INT_MAX;
    // The sum is capped before it is narrowed to int. Giving 3 of an unowned lifetime good wants 3
    // and ends at 1; giving it again changes nothing and returns false.
    const int balance = static_cast<int>(std::min(wanted, cap));
    if (balance == current) return false;
    it->second = balance;
    if (storage_ != nullptr) storage_->Store(item.itemId, balance);
    // The balance is already updated, so a listener that reads it or gives more starts from the
    // new value. It hears the real change, 1 in the example above, not the 3 asked for.
    Notify(item, balance, balance - current);
    return true;
}

void EconomyStore::Notify(const EconomyItem& item, int balance, int amountAdded) {
    const bool currency = item.kind == EconomyItemKind::Currency;
    // A depth rather than a flag, because a listener may call Give or Take and start another round
    // inside this one.
    ++notifying_;
    // Indexing, not iterators: listeners may subscribe or unsubscribe while being told.
    for (size_t i = 0; i < subscriptions_.size(); ++i) {
        if (subscriptions_[i].currency != currency || !subscriptions_[i].active) continue;
        subscriptions_[i].listener(item, balance, amountAdded);
    }
    // Only the outermost round tidies the list, as outer loops still hold indexes into it.
    // Listeners added meanwhile join here and first hear of later changes.
    if (--notifying_ == 0) {
        std::erase_if(subscriptions_, [](const Subscription& s) { return !s.active; });
        for (Subscription& s : added_) subscriptions_.push_back(std::move(s));
        added_.clear();
    }
}

EconomyStore::Token EconomyStore::Subscribe(bool currency, Listener listener) {
    // Real tokens start at 1, so 0 matches no subscription and can be passed to Unsubscribe
    // without effect.
    if (!listener) return 0;
    const Token token = nextToken_++;
    // While listeners are being told, a new one waits so the one running is never moved.
    (notifying_ > 0 ? added_ : subscriptions_).push_back({token, currency, std::move(listener), true});
    return token;
}

EconomyStore::Token EconomyStore::SubscribeGoodBalanceChanged(Listener listener) {
    return Subscribe(false, std::move(listener));
}

EconomyStore::Token EconomyStore::SubscribeCurrencyBalanceChanged(Listener listener) {
    return Subscribe(true, std::move(listener));
}

void EconomyStore::Unsubscribe(Token token) {
    // Waiting entries are not being run, so they can be erased at once even during a round.
    std::erase_if(added_, [&](const Subscription& s) { return s.token == token; });
    for (auto it = subscriptions_.begin(); it != subscriptions_.end(); ++it) {
        if (it->token != token) continue;
        if (notifying_ > 0) {
            // Only marked: the entry may be the one running now, and its listener must outlive the call.
            it->active = false;
        } else {
            subscriptions_.erase(it);
        }
        // Tokens are unique, so the search ends here, before the loop could step an iterator that
        // erase has made invalid.
        return;
    }
}

const std::vector<std::string>& EconomyStore::CategoryItems(const std::string& categoryName) const {
    for (const EconomyCategory& category : catalog_.categories) {
        if (category.name == categoryName) return category.itemIds;
    }
    return NO_ITEMS;
}

const EconomyCategory* EconomyStore::CategoryOf(const std::string& itemId) const {
    for (const EconomyCategory& category : catalog_.categories) {
        // If several categories list the id, the first in catalogue order is returned.
        if (std::find(category.itemIds.begin(), category.itemIds.end(), itemId) != category.itemIds.end()) {
            return &category;
        }
    }
    return nullptr;
}
